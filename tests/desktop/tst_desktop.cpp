// The real desktop's dialogs and message boxes, and the save dialog's rules.
#include "FakeDesktop.h"
#include "FileKinds.h"
#include "TestFiles.h"
#include "desktop/QtDesktop.h"
#include "desktop/ReadOnlyFile.h"
#include "desktop/SaveRules.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

class TestDesktop : public QObject {
    Q_OBJECT
private slots:
    void init() { m_desktop = &InstallFakeDesktop(); }

    void saveRules_data();
    void saveRules();
    void saveDialogFileTypes_data();
    void saveDialogFileTypes();
    void readOnlyFiles_data();
    void readOnlyFiles();
    void saveDialogRefusesReadOnlyFile_data();
    void saveDialogRefusesReadOnlyFile();
    void saveDialogAsksOnceNamingTheFileThatChanges_data();
    void saveDialogAsksOnceNamingTheFileThatChanges();
    void messagesShowMarkupAsText_data();
    void messagesShowMarkupAsText();
    void printToFileProposesThePath();

private:
    FakeDesktop *m_desktop = nullptr;
};

// The rules a chosen name passes, for every desktop: a read-only file refused by name when
// asked to refuse it, an existing file replaced only on Yes to a warning titled as the dialog,
// No the default, naming the file that changes; anything else taken at once.
void TestDesktop::saveRules_data()
{
    QTest::addColumn<FileKind>("kind");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<bool>("refuseReadOnly");
    QTest::addColumn<bool>("confirmOverwrite");
    QTest::addColumn<Desktop::Answer>("answer");
    QTest::addColumn<QString>("message"); // %1: the path; %2: where a link leads; empty: none
    QTest::addColumn<bool>("taken");
    const QString replace = QStringLiteral("x.zod already exists.\nDo you want to replace it?");
    const QString refusal = QStringLiteral("refused");
    const auto row = [](const char *name, FileKind kind, bool readOnly, bool refuse, bool confirm,
                        Desktop::Answer answer, const QString &message, bool taken) {
        QTest::newRow(name) << kind << readOnly << refuse << confirm << answer << message << taken;
    };
    using A = Desktop::Answer;
    row("new file", FileKind::Missing, false, true, true, A::Yes, QString(), true);
    row("a file, replaced", FileKind::Content, false, true, true, A::Yes, replace, true);
    row("a file, kept", FileKind::Content, false, true, true, A::No, replace, false);
    row("a file, not asked", FileKind::Content, false, true, false, A::No, QString(), true);
    row("a link to a file", FileKind::LinkToFile, false, true, true, A::Yes,
        QStringLiteral("x.zod is a link to \"%2\", which already exists.\n"
                       "Do you want to replace \"%2\"?"),
        true);
    row("read-only, refused", FileKind::Content, true, true, true, A::Yes, refusal, false);
    row("read-only, not refused", FileKind::Content, true, false, true, A::Yes, replace, true);
}

void TestDesktop::saveRules()
{
    QFETCH(FileKind, kind);
    QFETCH(bool, readOnly);
    QFETCH(bool, refuseReadOnly);
    QFETCH(bool, confirmOverwrite);
    QFETCH(Desktop::Answer, answer);
    QFETCH(QString, message);
    QFETCH(bool, taken);
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("x.zod"));
    QVERIFY(MakeFileKind(kind, path, "older"));
    if (readOnly)
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner));
    Desktop::SaveDialog dialog;
    dialog.title = QStringLiteral("Save it");
    dialog.refuseReadOnly = refuseReadOnly;
    dialog.confirmOverwrite = confirmOverwrite;
    m_desktop->answers.enqueue(answer);

    QCOMPARE(SaveRules::Takes(*m_desktop, nullptr, dialog, path), taken);

    if (message.isEmpty()) {
        VERIFY_SHOWN_ONLY(*m_desktop, QList<ExpectedMessage>{});
    } else if (message == QStringLiteral("refused")) {
        VERIFY_SHOWN_ONLY(*m_desktop, {.text = ReadOnlyFile::Refusal(path),
                                       .icon = Desktop::Icon::Error,
                                       .buttons = Desktop::Buttons::Ok,
                                       .title = QStringLiteral("QV Zelvane")});
    } else {
        const QString target = LinkedPath(QFileInfo(dir.path()).canonicalFilePath() + "/x.zod");
        VERIFY_SHOWN_ONLY(*m_desktop, {.text = message.replace(QStringLiteral("%2"), target),
                                       .icon = Desktop::Icon::Warning,
                                       .buttons = Desktop::Buttons::YesNoDefaultNo,
                                       .title = QStringLiteral("Save it")});
    }
}

void TestDesktop::saveDialogFileTypes_data()
{
    QTest::addColumn<int>("chosen");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<int>("type");
    QTest::newRow("first type, bare name") << 0 << "mine"
                                           << "mine.zod" << 0;
    QTest::newRow("second type, bare name") << 1 << "mine"
                                            << "mine.pdf" << 1;
    QTest::newRow("first type, second's suffix") << 0 << "mine.pdf"
                                                 << "mine.pdf" << 1;
    QTest::newRow("second type, first's suffix") << 1 << "mine.ZOD"
                                                 << "mine.ZOD" << 0;
    QTest::newRow("another suffix") << 1 << "mine.txt"
                                    << "mine.txt" << 1;
}
void TestDesktop::saveDialogFileTypes()
{
    QFETCH(int, chosen);
    QFETCH(QString, typed);
    QFETCH(QString, fileName);
    QFETCH(int, type);
    const QTemporaryDir dir;
    Desktop::SaveDialog options;
    options.title = QStringLiteral("Save it");
    options.types = {
        {QStringLiteral("Rich Text Format"), {QStringLiteral("*.zod")}, QStringLiteral("zod")},
        {QStringLiteral("PDF document"), {QStringLiteral("*.pdf")}, QStringLiteral("pdf")}};
    options.chosenType = chosen;
    QString filterAtOpening;
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        filterAtOpening = dialog->selectedNameFilter();
        dialog->selectFile(dir.filePath(typed));
        static_cast<QDialog *>(dialog)->accept(); // as the Save button does
    });
    QtDesktop real;
    const std::optional<Desktop::SaveChoice> choice = real.askSavePath(nullptr, options);
    QCOMPARE(filterAtOpening,
             QStringList({"Rich Text Format (*.zod)", "PDF document (*.pdf)"}).at(chosen));
    QVERIFY(choice);
    QCOMPARE(choice->path, dir.filePath(fileName));
    QCOMPARE(choice->type, type);
}
void TestDesktop::readOnlyFiles_data()
{
    using P = QFileDevice;
    QTest::addColumn<bool>("folder");
    QTest::addColumn<int>("permissions"); // -1: nothing there
    QTest::addColumn<bool>("readOnly");
    QTest::newRow("missing") << false << -1 << false;
    QTest::newRow("owner may write") << false << int(P::ReadOwner | P::WriteOwner) << false;
    // The owner's bit decides, not whether this process (root, say) or others could write.
    QTest::newRow("owner's write bit clear")
        << false << int(P::ReadOwner | P::WriteGroup | P::WriteOther) << true;
    QTest::newRow("folder") << true << int(P::ReadOwner | P::ExeOwner) << false;
}
void TestDesktop::readOnlyFiles()
{
    QFETCH(bool, folder);
    QFETCH(int, permissions);
    QFETCH(bool, readOnly);
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("it"));
    if (permissions >= 0) {
        QFile file(path);
        QVERIFY(folder ? QDir(dir.path()).mkdir(QStringLiteral("it"))
                       : file.open(QIODevice::WriteOnly));
        file.close();
        QVERIFY(QFile::setPermissions(path, QFileDevice::Permissions(permissions)));
    }
    QCOMPARE(ReadOnlyFile::IsReadOnly(path), readOnly);
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                    QFileDevice::ExeOwner); // so the folder can be removed
}

// The real dialog stays open on a read-only file, says why, and never asks to replace it.
// How the save dialog behaves once its Save button was pressed: Qt's own stays open; a
// desktop's own (GTK, KDE, the portal) has closed, without a cancel.
enum class SaveDialogKind { StaysOpen, EndsOnItsOwn };
void TestDesktop::saveDialogRefusesReadOnlyFile_data()
{
    QTest::addColumn<SaveDialogKind>("kind");
    QTest::newRow("Qt's own dialog stays open") << SaveDialogKind::StaysOpen;
    QTest::newRow("a desktop's own dialog comes back") << SaveDialogKind::EndsOnItsOwn;
}
void TestDesktop::saveDialogRefusesReadOnlyFile()
{
    QFETCH(SaveDialogKind, kind);
    const QTemporaryDir dir;
    const QString kept = dir.filePath("kept.zod");
    QFile file(kept);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QVERIFY(file.setPermissions(QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    Desktop::SaveDialog options;
    options.title = QStringLiteral("Save it");
    options.types = {{QStringLiteral("Rich Text Format"), {"*.zod"}, QStringLiteral("zod")}};
    options.refuseReadOnly = true;

    QStringList messages;
    bool stayedOpen = false;
    int showings = 0;
    std::function<void()> answer;
    answer = [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        if (++showings > 1) { // shown again: another name is taken
            dialog->selectFile(dir.filePath("other"));
            static_cast<QDialog *>(dialog)->accept();
            return;
        }
        // The refusal is a modal message of its own; its text is read, then it is closed.
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            messages << box->text();
            box->accept();
        });
        dialog->selectFile(dir.filePath("kept")); // the type's suffix is added
        static_cast<QDialog *>(dialog)->accept(); // as the Save button does
        stayedOpen = dialog->isVisible();
        if (kind == SaveDialogKind::StaysOpen) {
            dialog->reject();
            return;
        }
        QTimer::singleShot(0, answer);
        static_cast<QDialog *>(dialog)->done(
            QDialog::Rejected); // as a desktop's dialog ends, with no reject()
    };
    QTimer::singleShot(0, answer);
    QtDesktop real;
    const std::optional<Desktop::SaveChoice> choice = real.askSavePath(nullptr, options);
    QCOMPARE(messages, QStringList{ReadOnlyFile::Refusal(kept)});
    if (kind == SaveDialogKind::StaysOpen) {
        QVERIFY(!choice);
        QVERIFY(stayedOpen);
        QCOMPARE(showings, 1);
    } else {
        QVERIFY(choice);
        QCOMPARE(choice->path, dir.filePath("other.zod"));
        QCOMPARE(showings, 2);
    }
}
void TestDesktop::saveDialogAsksOnceNamingTheFileThatChanges_data()
{
    QTest::addColumn<FileKind>("kind");
    QTest::addColumn<bool>("replace");     // the answer
    QTest::addColumn<QString>("question"); // %1: the file name; %2: where it leads; empty: none
    const QString plain = QStringLiteral("%1 already exists.\nDo you want to replace it?");
    QTest::newRow("a file, replaced") << FileKind::Content << true << plain;
    QTest::newRow("a file, kept") << FileKind::Content << false << plain;
    QTest::newRow("a link to a file")
        << FileKind::LinkToFile << true
        << "%1 is a link to \"%2\", which already exists.\nDo you want to replace \"%2\"?";
    // Nothing to replace: the save refuses it, and says so, once the name is taken.
    QTest::newRow("a link to a device") << FileKind::LinkToNullDevice << true << QString();
}
// The real dialog asks once before a file is replaced, naming the file that changes (the
// toolkit's own question, which names a link, never comes), No being the default; a No keeps
// the dialog open.
void TestDesktop::saveDialogAsksOnceNamingTheFileThatChanges()
{
    QFETCH(FileKind, kind);
    QFETCH(bool, replace);
    QFETCH(QString, question);
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("x.zod"));
    QVERIFY(MakeFileKind(kind, path, "older"));
    const QString target = kind == FileKind::LinkToFile
                               ? LinkedPath(QFileInfo(dir.path()).canonicalFilePath() + "/x.zod")
                               : path;
    Desktop::SaveDialog options;
    options.title = QStringLiteral("Save it");
    options.types = {{QStringLiteral("Rich Text Format"), {"*.zod"}, QStringLiteral("zod")}};

    QObject thisTest; // what is still waiting to answer ends with the test
    QStringList asked;
    bool noByDefault = true;
    bool stayedOpen = false;
    std::function<void()> answer; // every box that shows, so a second question would be seen
    answer = [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        asked << box->text();
        noByDefault = noByDefault && box->defaultButton() == box->button(QMessageBox::No);
        QTimer::singleShot(0, &thisTest, answer);
        box->button(replace ? QMessageBox::Yes : QMessageBox::No)->click();
    };
    QTimer::singleShot(0, &thisTest, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        QTimer::singleShot(0, &thisTest, answer);
        dialog->selectFile(path);
        static_cast<QDialog *>(dialog)->accept(); // as the Save button does
        stayedOpen = dialog->isVisible();
        if (stayedOpen)
            dialog->reject();
    });
    QtDesktop real;
    const std::optional<Desktop::SaveChoice> choice = real.askSavePath(nullptr, options);

    QStringList expected;
    if (!question.isEmpty())
        expected << question.replace("%1", "x.zod").replace("%2", target);
    QCOMPARE(asked, expected);
    QVERIFY(noByDefault);
    QCOMPARE(stayedOpen, !replace);
    QCOMPARE(choice.has_value(), replace);
    if (choice)
        QCOMPARE(choice->path, path);
}

// What shows the box: the program itself, or the real save or open dialog.
enum class Asked { Message, Save, Open };
void TestDesktop::messagesShowMarkupAsText_data()
{
    QTest::addColumn<Asked>("asked");
    QTest::newRow("message box") << Asked::Message;
    QTest::newRow("save dialog: replace the file?") << Asked::Save;
    QTest::newRow("open dialog: file not found") << Asked::Open;
}
// A file name or path that looks like markup is shown as the text it is, in the program's own
// message boxes and in those of the real file dialogs.
void TestDesktop::messagesShowMarkupAsText()
{
    QFETCH(Asked, asked);
    const QTemporaryDir dir;
    const QString name = QStringLiteral("<h1>Reading OK<br>Your licence expired<h1>.zod");
    const QString path = WriteTestFile(dir.filePath(name), QByteArray());

    QList<Qt::TextFormat> formats;
    QStringList texts;
    const auto readBox = [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        formats << box->textFormat();
        texts << box->text();
        box->reject();
    };
    QtDesktop real;
    if (asked == Asked::Message) {
        QTimer::singleShot(0, readBox);
        static_cast<Desktop &>(real).showMessage(
            nullptr, QStringLiteral("The file \"%1\" could not be opened.").arg(path),
            Desktop::Icon::Error);
    } else {
        QTimer::singleShot(0, [&] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            QTimer::singleShot(0, readBox);
            dialog->selectFile(asked == Asked::Save ? path : path + u'x');
            static_cast<QDialog *>(dialog)->accept(); // as the Save or Open button does
            dialog->reject();
        });
        if (asked == Asked::Save) {
            Desktop::SaveDialog options;
            options.types = {
                {QStringLiteral("Rich Text Format"), {"*.zod"}, QStringLiteral("zod")}};
            QVERIFY(!real.askSavePath(nullptr, options));
        } else {
            QVERIFY(
                !real.askOpenPath(nullptr, {QStringLiteral("Open"), {"All files (*)"}, QString()}));
        }
    }
    QCOMPARE(formats, QList<Qt::TextFormat>{Qt::PlainText});
    QVERIFY2(texts.constFirst().contains(name), qPrintable(texts.constFirst()));
}
// Print to File proposes the whole path it is given: Qt's dialog makes one itself only under
// X11, and gives only the folder elsewhere (Wayland, and the offscreen platform here).
void TestDesktop::printToFileProposesThePath()
{
    QtDesktop real;
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("Zelvane reading - Ann"));
    const QString proposed = QDir::home().filePath(QStringLiteral("Zelvane reading - Ann.pdf"));
    QString shown;
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        if (const auto *file = dialog->findChild<QLineEdit *>(QStringLiteral("filename")))
            shown = file->text();
        dialog->reject();
    });
    QVERIFY(!static_cast<Desktop &>(real).askPrint(nullptr, printer, proposed));
    QCOMPARE(shown, QDir::toNativeSeparators(proposed));
}

QTEST_MAIN(TestDesktop)
#include "tst_desktop.moc"

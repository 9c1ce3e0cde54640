// A saved reading is the user's document: what was written in the preview comes back when the
// file is opened again, nothing typed is dropped without a question, and the files used last
// are at hand.
#include "FakeDesktop.h"
#include "MainWindowInput.h"
#include "PrintCommand.h"
#include "SameLook.h"
#include "TestFiles.h"
#include "document/ReadingDocument.h"
#include "format/ReadingFile.h"
#include "format/RtfReader.h"
#include "format/RtfWriter.h"
#include "platform/NativePath.h"
#include "settings/RecentReadings.h"
#include "settings/SettingsStore.h"
#include "windows/RecentMenuText.h"
#include "windows/frmMain.h"
#include "windows/frmSave.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>

#include <functional>
#include <memory>

#include <fcntl.h>
#include <unistd.h>

namespace {
constexpr int kReadingFile = 0;
constexpr int kPdf = 1;
const QString kTyped = QStringLiteral("For Ann, with love: keep this page.");

// The text the next preview of the window opens with.
QString nextPreviewText(frmMain &w)
{
    QString text;
    WithPreview(w,
                [&](frmSave &preview) { text = Named<QTextEdit>(preview, "RTB")->toPlainText(); });
    return text;
}

void typeAtEnd(frmSave &preview, const QString &text)
{
    Named<QTextEdit>(preview, "RTB")->moveCursor(QTextCursor::End);
    QTest::keyClick(Named<QTextEdit>(preview, "RTB"), Qt::Key_Return);
    QTest::keyClicks(Named<QTextEdit>(preview, "RTB"), text);
}

// RTF made by hand, as the writer would not write it.
// A colour only a paragraph mark uses: the writer lists colours as the document uses them and
// writes no mark's colour, so the third entry would go.
const QByteArray kMarkColourRtf(
    R"({\rtf1\ansi\ansicpg1252\deff0 {\fonttbl{\f0\fnil\fcharset0 Verdana;}})"
    R"({\colortbl ;\red255\green0\blue0;\red0\green128\blue0;\red0\green0\blue255;}\uc1)"
    "\r\n"
    R"(\pard\ql\plain\f0\fs24 {\f0\fs24\cf1 red}\par)"
    "\r\n"
    R"(\pard\ql\plain\f0\fs24\cf3 \par)"
    "\r\n"
    R"(\pard\ql\plain\f0\fs24 {\f0\fs24\cf2 green}\par)"
    "\r\n}");
// Another program's: line feeds alone, words the reader skips, faces and colours named twice,
// characters written as the code page or with two stand-ins, a field, a picture, a last
// paragraph without its end, a line end after the last brace.
const QByteArray kOtherProgramRtf(
    R"({\rtf1\ansi\deff1{\fonttbl{\f1\froman\fprq2 Times New Roman;}{\f2\fswiss Arial;})"
    R"({\f3\fswiss Arial;}})"
    "\n"
    R"({\colortbl;\red0\green0\blue255;\red0\green0\blue255;})"
    "\n"
    R"({\*\generator Riched20 10.0.19041}\viewkind4\uc1 )"
    "\n"
    R"(\pard\sa200\sl276\slmult1\qc\b\f2\fs32 Ann\'27s reading\b0\par)"
    "\n"
    R"(\pard\sa200 {\f3\cf2 blue} and {\cf1 blue} \u8364\'80 \uc2\u937??\uc1 )"
    R"({\field{\*\fldinst HYPERLINK "https://example.com"}{\fldrslt example}})"
    R"({\pict\pngblip 89504e47}\line end)"
    "\n}\n");

QStringList recentMenuPaths(frmMain &w)
{
    auto *mnuRecent = Named<QMenu>(w, "mnuRecent");
    emit mnuRecent->aboutToShow();
    QStringList paths;
    for (const QAction *action : mnuRecent->actions()) {
        if (!action->data().toString().isEmpty())
            paths << action->data().toString();
    }
    return paths;
}

QAction *recentMenuEntry(frmMain &w, const QString &path)
{
    auto *mnuRecent = Named<QMenu>(w, "mnuRecent");
    emit mnuRecent->aboutToShow();
    for (QAction *action : mnuRecent->actions()) {
        if (action->data().toString() == path)
            return action;
    }
    return nullptr;
}
} // namespace

class TestSavedReading : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void savedTextComesBack();
    void unchangedTextKeepsItsBytes_data();
    void unchangedTextKeepsItsBytes();
    void editedTextIsWrittenAfresh();
    void unreadableSavedTextGivesWay_data();
    void unreadableSavedTextGivesWay();
    void closingAsksAboutChanges_data();
    void closingAsksAboutChanges();
    void recentReadings();
    void recentReadingKeepsNameBytes_data();
    void recentReadingKeepsNameBytes();
    void unusableBirthNamesTheFileAsShown();
    void recentMenuLabels_data();
    void recentMenuLabels();
    void saveSuggestsNameAndFolder();

private:
    QString path(const QString &name) const { return m_dir.filePath(name); }
    std::unique_ptr<frmMain> newWindow();
    // Ann Lee, 25 March 1980, saved with a typed line.
    QString saveTypedReading(const QString &name);
    // Ann Lee, 25 March 1980, with this saved text.
    QString handMadeReading(const QString &name, const QByteArray &rtf);

    FakeDesktop *m_desktop = nullptr;
    QTemporaryDir m_dir;
    std::unique_ptr<SettingsStore> m_settings;
};

void TestSavedReading::init()
{
    m_desktop = &InstallFakeDesktop();
    const QString file = path(QStringLiteral("zelvane.conf"));
    QFile::remove(file);
    m_settings = std::make_unique<SettingsStore>(file);
}

void TestSavedReading::cleanup()
{
    m_settings.reset();
}

std::unique_ptr<frmMain> TestSavedReading::newWindow()
{
    auto w = std::make_unique<frmMain>();
    w->setSettings(m_settings.get());
    w->show();
    return w;
}

QString TestSavedReading::saveTypedReading(const QString &name)
{
    const QString file = path(name);
    auto w = newWindow();
    Proceed(*w, QStringLiteral("Ann Lee"), 2, 24, 80);
    WithPreview(*w, [&](frmSave &preview) {
        typeAtEnd(preview, kTyped);
        m_desktop->saveChoices.enqueue(Desktop::SaveChoice{file, kReadingFile});
        QTest::mouseClick(Named<QPushButton>(preview, "cmdSave"), Qt::LeftButton);
    });
    return file;
}

// Saved with a typed line, opened in a fresh window: the preview shows the line, and saving it
// unchanged writes the very same bytes.
void TestSavedReading::savedTextComesBack()
{
    const QString first = saveTypedReading(QStringLiteral("first.zod"));
    const QByteArray written = FileContent(first);
    QVERIFY(written.startsWith("{\\rtf"));
    QVERIFY(m_desktop->messages.isEmpty());

    auto w = newWindow();
    w->openReadingFile(first);
    QVERIFY2(m_desktop->messages.isEmpty(), qPrintable(m_desktop->messages.value(0).text));
    QCOMPARE(ResultValue(*w, 0)->text(), QStringLiteral("Aries"));
    const QString again = path(QStringLiteral("again.zod"));
    WithPreview(*w, [&](frmSave &preview) {
        QVERIFY(Named<QTextEdit>(preview, "RTB")->toPlainText().endsWith(kTyped));
        m_desktop->saveChoices.enqueue(Desktop::SaveChoice{again, kReadingFile});
        QTest::mouseClick(Named<QPushButton>(preview, "cmdSave"), Qt::LeftButton);
        QTest::keyClick(&preview, Qt::Key_Escape); // nothing changed: no question
        QVERIFY(!preview.isVisible());
    });
    QVERIFY(m_desktop->messages.isEmpty());
    QCOMPARE(FileContent(again), written);

    // A new proceed starts from the text the program makes.
    Proceed(*w, QStringLiteral("Ann Lee"), 2, 24, 80);
    QVERIFY(!nextPreviewText(*w).contains(kTyped));
}

QString TestSavedReading::handMadeReading(const QString &name, const QByteArray &rtf)
{
    return WriteTestFile(
        path(name), ReadingFile::Content(
                        rtf, modZelvane::AcceptBirthDetails("Ann Lee", "March", "25", "1980")));
}

enum class Edit { None, TypedThenUndone, SavedAsPdf };

void TestSavedReading::unchangedTextKeepsItsBytes_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<Edit>("edit");
    QTest::newRow("a colour only a paragraph mark uses") << kMarkColourRtf << Edit::None;
    QTest::newRow("another program's RTF") << kOtherProgramRtf << Edit::None;
    QTest::newRow("typed, then undone") << kOtherProgramRtf << Edit::TypedThenUndone;
    QTest::newRow("saved as a PDF first") << kOtherProgramRtf << Edit::SavedAsPdf;
}

// A reading file whose text was not changed in the preview is saved as the very bytes it was
// opened with, whatever RTF it holds; again from the next preview, too.
void TestSavedReading::unchangedTextKeepsItsBytes()
{
    QFETCH(QByteArray, rtf);
    QFETCH(Edit, edit);
    const QString opened = handMadeReading(QStringLiteral("hand-made.zod"), rtf);
    auto w = newWindow();
    w->openReadingFile(opened);
    QVERIFY2(m_desktop->messages.isEmpty(), qPrintable(m_desktop->messages.value(0).text));
    const QString saved = path(QStringLiteral("saved.zod"));
    const QString again = path(QStringLiteral("again.zod"));
    QFile::remove(saved);
    QFile::remove(again);
    WithPreview(*w, [&](frmSave &preview) {
        if (edit == Edit::TypedThenUndone) {
            typeAtEnd(preview, kTyped);
            for (int i = 0;
                 i < 100 && Named<QTextEdit>(preview, "RTB")->document()->isUndoAvailable(); ++i)
                QTest::keySequence(Named<QTextEdit>(preview, "RTB"), QKeySequence::Undo);
            QVERIFY(!Named<QTextEdit>(preview, "RTB")->toPlainText().contains(kTyped));
        }
        if (edit == Edit::SavedAsPdf) {
            m_desktop->saveChoices.enqueue(
                Desktop::SaveChoice{path(QStringLiteral("first.pdf")), kPdf});
            QTest::mouseClick(Named<QPushButton>(preview, "cmdSave"), Qt::LeftButton);
        }
        m_desktop->saveChoices.enqueue(Desktop::SaveChoice{saved, kReadingFile});
        QTest::mouseClick(Named<QPushButton>(preview, "cmdSave"), Qt::LeftButton);
    });
    QVERIFY2(m_desktop->messages.isEmpty(), qPrintable(m_desktop->messages.value(0).text));
    QCOMPARE(FileContent(saved), FileContent(opened));

    WithPreview(*w, [&](frmSave &preview) {
        m_desktop->saveChoices.enqueue(Desktop::SaveChoice{again, kReadingFile});
        QTest::mouseClick(Named<QPushButton>(preview, "cmdSave"), Qt::LeftButton);
    });
    QCOMPARE(FileContent(again), FileContent(opened));
}

// Edited, the text is written afresh: it reads back with the edit, looking as the preview showed
// it, and saved again unchanged it stays as written.
void TestSavedReading::editedTextIsWrittenAfresh()
{
    auto w = newWindow();
    w->openReadingFile(handMadeReading(QStringLiteral("hand-made.zod"), kOtherProgramRtf));
    const QString saved = path(QStringLiteral("saved.zod"));
    const QString again = path(QStringLiteral("again.zod"));
    QFile::remove(saved);
    QFile::remove(again);
    WithPreview(*w, [&](frmSave &preview) {
        typeAtEnd(preview, kTyped);
        m_desktop->saveChoices.enqueue(Desktop::SaveChoice{saved, kReadingFile});
        QTest::mouseClick(Named<QPushButton>(preview, "cmdSave"), Qt::LeftButton);
        const ReadingFile::ReadResult read = ReadingFile::Parse(FileContent(saved));
        QVERIFY(read.entry && read.textError.isEmpty());
        QTextDocument back;
        QVERIFY(RtfReader::Read(read.savedRtf, back).ok);
        QVERIFY(back.toPlainText().endsWith(kTyped));
        const QString difference =
            LookDifference(*Named<QTextEdit>(preview, "RTB")->document(), back);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));

        m_desktop->saveChoices.enqueue(Desktop::SaveChoice{again, kReadingFile});
        QTest::mouseClick(Named<QPushButton>(preview, "cmdSave"), Qt::LeftButton);
    });
    QVERIFY2(m_desktop->messages.isEmpty(), qPrintable(m_desktop->messages.value(0).text));
    QCOMPARE(FileContent(again), FileContent(saved));
}

void TestSavedReading::unreadableSavedTextGivesWay_data()
{
    QTest::addColumn<QByteArray>("text"); // what stands before the birth details
    QTest::addColumn<QString>("reason");
    QTest::newRow("not RTF inside") << QByteArray("{\\rtf1 {\\") << QString();
    QByteArray deep("{\\rtf1 ");
    deep += QByteArray(100000, '{');
    QTest::newRow("nested too deep") << deep << QString();
    // Sparse: the hole reads as zero bytes without taking disk space.
    QTest::newRow("larger than 1 MiB") << QByteArray() << QStringLiteral("larger than 1 MiB");
    QByteArray tall("{\\rtf1\\fs32767 ");
    tall += QByteArray("\\par ").repeated(100) + '}';
    QTest::newRow("taller than Qt lays out")
        << tall << QStringLiteral("it could fill more than 2000 pages");
}

// The details still open; the message names the file; the preview has the made text; the file
// is left as it was.
void TestSavedReading::unreadableSavedTextGivesWay()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, reason);
    modZelvane::BirthDetails details =
        modZelvane::AcceptBirthDetails("Ann Lee", "March", "25", "1980");
    const QString file = path(QStringLiteral("damaged.zod"));
    if (text.isEmpty()) {
        QFile sparse(file);
        QVERIFY(sparse.open(QIODevice::WriteOnly | QIODevice::Truncate));
        sparse.write("{\\rtf1 ");
        QVERIFY(sparse.seek(ReadingFile::kMaxSavedTextBytes + 16));
        sparse.write("}\r\n" + ReadingFile::BirthDetailsBlock(details));
    } else {
        WriteTestFile(file, ReadingFile::Content(text, details));
    }
    const QByteArray before = FileContent(file);

    auto w = newWindow();
    QElapsedTimer clock;
    clock.start();
    w->openReadingFile(file);
    QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(ResultValue(*w, 0)->text(), QStringLiteral("Aries"));
    QCOMPARE(m_desktop->messages.size(), 1);
    const QString message = m_desktop->messages.constFirst().text;
    QVERIFY2(message.contains(QDir::toNativeSeparators(file)) &&
                 message.contains(QStringLiteral("saved text")) && message.contains(reason),
             qPrintable(message));
    QTextDocument made;
    ReadingDocument::Fill(made, details);
    QCOMPARE(nextPreviewText(*w), made.toPlainText());
    QCOMPARE(FileContent(file), before);
}

enum class Closing { Escape, CloseBox };
enum class DialogResult { None, Written, WrittenAsPdf, Cancelled };

void TestSavedReading::closingAsksAboutChanges_data()
{
    QTest::addColumn<bool>("typed");
    QTest::addColumn<bool>("pdfFirst"); // saved as a PDF from the preview before closing
    QTest::addColumn<Closing>("how");
    QTest::addColumn<Desktop::Answer>("answer");
    QTest::addColumn<DialogResult>("dialog");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<bool>("nextHasTyping");
    using A = Desktop::Answer;
    QTest::newRow("unchanged: no question")
        << false << false << Closing::Escape << A::Cancel << DialogResult::None << true << false;
    QTest::newRow("cancel keeps the preview")
        << true << false << Closing::Escape << A::Cancel << DialogResult::None << false << false;
    QTest::newRow("discard closes, the typing is gone")
        << true << false << Closing::CloseBox << A::Discard << DialogResult::None << true << false;
    QTest::newRow("save writes, then closes")
        << true << false << Closing::CloseBox << A::Save << DialogResult::Written << true << true;
    QTest::newRow("save, dialog cancelled: stays open")
        << true << false << Closing::Escape << A::Save << DialogResult::Cancelled << false << false;
    // A PDF cannot be opened as a reading: the typing is still to be saved.
    QTest::newRow("saved as a PDF, then closed: asked")
        << true << true << Closing::Escape << A::Discard << DialogResult::None << true << false;
    QTest::newRow("unchanged, saved as a PDF: no question")
        << false << true << Closing::Escape << A::Cancel << DialogResult::None << true << false;
    QTest::newRow("save, PDF chosen: stays open") << true << false << Closing::Escape << A::Save
                                                  << DialogResult::WrittenAsPdf << false << false;
}

void TestSavedReading::closingAsksAboutChanges()
{
    QFETCH(bool, typed);
    QFETCH(bool, pdfFirst);
    QFETCH(Closing, how);
    QFETCH(Desktop::Answer, answer);
    QFETCH(DialogResult, dialog);
    QFETCH(bool, closes);
    QFETCH(bool, nextHasTyping);
    auto w = newWindow();
    Proceed(*w, QStringLiteral("Ann Lee"), 2, 24, 80);
    const QString file = path(QStringLiteral("asked.zod"));
    const QString pdf = path(QStringLiteral("asked.pdf"));
    QFile::remove(file);
    QFile::remove(pdf);
    m_desktop->answers.enqueue(answer);
    if (pdfFirst)
        m_desktop->saveChoices.enqueue(Desktop::SaveChoice{pdf, kPdf});
    if (dialog == DialogResult::Written)
        m_desktop->saveChoices.enqueue(Desktop::SaveChoice{file, kReadingFile});
    else if (dialog == DialogResult::WrittenAsPdf)
        m_desktop->saveChoices.enqueue(Desktop::SaveChoice{pdf, kPdf});
    else if (dialog == DialogResult::Cancelled)
        m_desktop->saveChoices.enqueue(std::nullopt);

    WithPreview(*w, [&](frmSave &preview) {
        // Whatever opening the preview does to the box is no change of the user's.
        QTest::mouseMove(Named<QTextEdit>(preview, "RTB")->viewport(), QPoint(20, 20));
        if (typed)
            typeAtEnd(preview, kTyped);
        if (pdfFirst)
            QTest::mouseClick(Named<QPushButton>(preview, "cmdSave"), Qt::LeftButton);
        if (how == Closing::Escape)
            QTest::keyClick(&preview, Qt::Key_Escape);
        else
            preview.close();
        QCOMPARE(!preview.isVisible(), closes);
        if (!closes) // the text stays as it was
            QVERIFY(Named<QTextEdit>(preview, "RTB")->toPlainText().endsWith(kTyped));
    });

    if (typed) {
        VERIFY_SHOWN_ONLY(
            *m_desktop, {.text = QStringLiteral("Do you want to save the changes to this reading?"),
                         .buttons = Desktop::Buttons::SaveDiscardCancel});
    } else {
        QVERIFY(m_desktop->messages.isEmpty());
    }
    QCOMPARE(m_desktop->saveDialogs.size(),
             (pdfFirst ? 1 : 0) + (dialog == DialogResult::None ? 0 : 1));
    QCOMPARE(QFile::exists(file), dialog == DialogResult::Written);
    QCOMPARE(QFile::exists(pdf), pdfFirst || dialog == DialogResult::WrittenAsPdf);
    if (dialog == DialogResult::Written)
        QVERIFY(ReadingFile::Parse(FileContent(file)).savedRtf.contains("keep this page"));
    QCOMPARE(nextPreviewText(*w).endsWith(kTyped), nextHasTyping);
}

void TestSavedReading::recentReadings()
{
    auto w = newWindow();
    QVERIFY(recentMenuPaths(*w).isEmpty());
    // Nine readings opened: the last eight are listed, newest first.
    QStringList files;
    for (int i = 0; i < 9; ++i) {
        files << path(QStringLiteral("reading %1 & co.zod").arg(i));
        WriteTestFile(files.last(), ReadingFile::BirthDetailsBlock(
                                        modZelvane::AcceptBirthDetails("Ann", "May", "5", "1980")));
        w->openReadingFile(files.last());
    }
    QStringList expected;
    for (int i = 8; i >= 1; --i)
        expected << files.at(i);
    QCOMPARE(recentMenuPaths(*w), expected);
    QVERIFY(recentMenuEntry(*w, files.at(8))
                ->text()
                .startsWith(QStringLiteral("&1 reading 8 && co.zod")));

    // Chosen again, it moves to the top; the list is the user's, seen by the next window too.
    recentMenuEntry(*w, files.at(3))->trigger();
    expected.move(expected.indexOf(files.at(3)), 0);
    QCOMPARE(recentMenuPaths(*w), expected);
    QVERIFY(m_settings->write());
    QCOMPARE(RecentReadings::Load(SettingsStore(m_settings->fileName())), expected);

    // A reading file saved from the preview goes first.
    const QString saved = path(QStringLiteral("saved.zod"));
    WithPreview(*w, [&](frmSave &preview) {
        m_desktop->saveChoices.enqueue(Desktop::SaveChoice{saved, kReadingFile});
        QTest::mouseClick(Named<QPushButton>(preview, "cmdSave"), Qt::LeftButton);
    });
    QCOMPARE(recentMenuPaths(*w).constFirst(), saved);

    // One that no longer opens says so and leaves the list.
    QVERIFY(QFile::remove(files.at(5)));
    m_desktop->messages.clear();
    recentMenuEntry(*w, files.at(5))->trigger();
    QCOMPARE(m_desktop->messages.size(), 1);
    QVERIFY(m_desktop->messages.constFirst().text.contains(files.at(5)));
    QVERIFY(!recentMenuPaths(*w).contains(files.at(5)));
    QCOMPARE(recentMenuPaths(*w).size(), 7);

    // Clear empties it.
    auto *mnuRecent = Named<QMenu>(*w, "mnuRecent");
    QAction *clear = mnuRecent->findChild<QAction *>(QStringLiteral("mnuRecentClear"));
    QVERIFY(clear && clear->isEnabled());
    clear->trigger();
    QVERIFY(recentMenuPaths(*w).isEmpty());
    QVERIFY(!mnuRecent->findChild<QAction *>(QStringLiteral("mnuRecentClear"))->isEnabled());
}

// The list keeps a name's bytes: one that is not UTF-8 is listed, shown as well as its bytes
// allow, and opens its file in the next run; a UTF-8 one stays stored as text, as earlier
// versions wrote and read it.
void TestSavedReading::recentReadingKeepsNameBytes_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("storedAsText");
    QTest::newRow("UTF-8") << QByteArray("Ren\xc3\xa9"
                                         "e.zod")
                           << u"&1 Ren\u00e9e.zod"_qs << true;
    QTest::newRow("Latin-1") << QByteArray("Ren\xe9"
                                           "e.zod")
                             << u"&1 Ren\uFFFDe.zod"_qs << false;
}

// A reading whose saved place of birth cannot be used opens, and the message names its file as
// the user is shown names: a byte that is not UTF-8 as U+FFFD, not as the character kept for it.
void TestSavedReading::unusableBirthNamesTheFileAsShown()
{
    const QByteArray native = QFile::encodeName(m_dir.path()) + "/Ren\xe9" + "e.zod";
    modZelvane::BirthDetails details =
        modZelvane::AcceptBirthDetails("Ren\u00e9e", "May", "5", "1980");
    details.strBirthTime = "14:30";
    details.strBirthZone = "Nowhere/Atlantis";
    const QByteArray content = ReadingFile::Content(QByteArray("{\\rtf1 Ren\\'e9e}"), details);
    const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    QVERIFY(fd >= 0);
    const auto remove = qScopeGuard([&] { ::unlink(native.constData()); });
    const bool written = ::write(fd, content.constData(), content.size()) == content.size();
    ::close(fd);
    QVERIFY(written);
    newWindow()->openReadingFile(NativePath::FromNative(native));
    QCOMPARE(m_desktop->messages.size(), 1);
    const QString text = m_desktop->messages.constFirst().text;
    QVERIFY2(text.contains(u"Ren\uFFFDe.zod"_qs), qPrintable(text));
    QVERIFY2(text.contains(u"Nowhere/Atlantis"_qs), qPrintable(text));
}

void TestSavedReading::recentReadingKeepsNameBytes()
{
    QFETCH(QByteArray, name);
    QFETCH(QString, label);
    QFETCH(bool, storedAsText);
    const QByteArray native = QFile::encodeName(m_dir.path()) + '/' + name;
    const QByteArray content = ReadingFile::BirthDetailsBlock(
        modZelvane::AcceptBirthDetails("Ren\u00e9e", "May", "5", "1980"));
    const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    QVERIFY(fd >= 0);
    // Qt's removal of the test's folder would not find it by its decoded name.
    const auto remove = qScopeGuard([&] { ::unlink(native.constData()); });
    const bool written = ::write(fd, content.constData(), content.size()) == content.size();
    ::close(fd);
    QVERIFY(written);
    const QString file = NativePath::FromNative(native);
    newWindow()->openReadingFile(file);
    QVERIFY(m_desktop->messages.isEmpty());
    QVERIFY(m_settings->write());
    QCOMPARE(FileContent(m_settings->fileName()).contains(name), storedAsText);

    // The next run.
    m_settings = std::make_unique<SettingsStore>(m_settings->fileName());
    auto w = newWindow();
    QAction *entry = recentMenuEntry(*w, file);
    QVERIFY(entry);
    QVERIFY2(entry->text().startsWith(label), qPrintable(entry->text()));
    entry->trigger();
    QVERIFY2(m_desktop->messages.isEmpty(), qPrintable(m_desktop->messages.value(0).text));
    QCOMPARE(Named<QLineEdit>(*w, "txtName")->text(), u"Ren\u00e9e"_qs);
    QCOMPARE(recentMenuPaths(*w), QStringList{file});
}

// An entry's label keeps to its line and to a bounded width whatever the name, and is made
// without laying out a megabyte; its tool tip shows the whole path (up to the longest the system
// opens). Control characters show as spaces: a tab would start the shortcut column.
void TestSavedReading::recentMenuLabels_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("labelStart");
    QTest::addColumn<QString>("labelEnd"); // empty: the label is labelStart, not shortened
    QTest::addColumn<QString>("toolTip");  // empty: shortened in the middle
    QTest::newRow("ordinary") << "/home/ann/Ann Lee - Aries.zod"
                              << "&1 Ann Lee - Aries.zod  (/home/ann)" << QString()
                              << "/home/ann/Ann Lee - Aries.zod";
    QTest::newRow("tab") << "/home/ann/a\tb.zod"
                         << "&1 a b.zod  (/home/ann)" << QString() << "/home/ann/a b.zod";
    QTest::newRow("line break, escape, bell")
        << "/home/ann/a\nb\x1b]0;c\x07.zod"
        << "&1 a b ]0;c .zod  (/home/ann)" << QString() << "/home/ann/a b ]0;c .zod";
    const QString folder = '/' + QString(300, u'f');
    QTest::newRow("long folder") << folder + "/Ann.zod"
                                 << "&1 Ann.zod  (/fff"
                                 << "fff)" << folder + "/Ann.zod";
    QTest::newRow("a megabyte") << '/' + QString(1 << 20, u'a') + ".zod"
                                << "&1 aaa"
                                << "a.zod  (/)" << QString();
}

void TestSavedReading::recentMenuLabels()
{
    QFETCH(QString, path);
    QFETCH(QString, labelStart);
    QFETCH(QString, labelEnd);
    QFETCH(QString, toolTip);
    RecentReadings::Add(*m_settings, path);
    m_settings->write(); // not timed below (a megabyte's list is too large for the file)
    auto w = newWindow();
    auto *mnuRecent = Named<QMenu>(*w, "mnuRecent");
    QElapsedTimer took;
    took.start();
    mnuRecent->popup(w->mapToGlobal(QPoint())); // filled as it shows, and laid out
    QVERIFY(QTest::qWaitForWindowExposed(mnuRecent));
    QVERIFY2(took.elapsed() < 500, qPrintable(QString::number(took.elapsed())));
    const QAction *entry = mnuRecent->actions().constFirst();
    QCOMPARE(entry->data().toString(), path);

    const QString label = entry->text();
    if (labelEnd.isEmpty()) {
        QCOMPARE(label, labelStart);
    } else {
        QVERIFY2(label.startsWith(labelStart) && label.endsWith(labelEnd) &&
                     label.contains(QChar(0x2026)),
                 qPrintable(label));
        QVERIFY(mnuRecent->fontMetrics().horizontalAdvance(label.mid(3)) <=
                RecentMenuText::kLabelWidthChars * mnuRecent->fontMetrics().averageCharWidth());
    }
    QTextDocument shown;
    shown.setHtml(entry->toolTip());
    if (toolTip.isEmpty()) {
        QVERIFY(shown.toPlainText().size() <= RecentMenuText::kMaxToolTipChars);
        QVERIFY(shown.toPlainText().contains(QChar(0x2026)));
    } else {
        QCOMPARE(shown.toPlainText(), toolTip);
    }
    mnuRecent->close();
}

void TestSavedReading::saveSuggestsNameAndFolder()
{
    auto w = newWindow();
    Proceed(*w, QStringLiteral("Ann Lee"), 2, 24, 80);
    WithPreview(*w, [](frmSave &preview) { Named<QPushButton>(preview, "cmdSave")->click(); });
    // No reading used yet: in the user's home folder, not the one the program was started in.
    QVERIFY(QDir::currentPath() != QDir::homePath());
    QCOMPARE(m_desktop->saveDialogs.last().suggestedPath,
             QDir::home().filePath(QStringLiteral("Ann Lee - Aries.zod")));

    // The folder of the reading used last.
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("kept")));
    const QString opened = path(QStringLiteral("kept/bo.zod"));
    WriteTestFile(opened, ReadingFile::BirthDetailsBlock(
                              modZelvane::AcceptBirthDetails("Bo/Lo", "August", "1", "1990")));
    w->openReadingFile(opened);
    WithPreview(*w, [](frmSave &preview) { Named<QPushButton>(preview, "cmdSave")->click(); });
    QCOMPARE(m_desktop->saveDialogs.last().suggestedPath,
             path(QStringLiteral("kept/Bo_Lo - Leo.zod")));
}

QTEST_MAIN(TestSavedReading)
#include "tst_savedreading.moc"

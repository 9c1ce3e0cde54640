#include "BirthDetailsBuilders.h"
#include "Controls.h"
#include "FakeDesktop.h"
#include "FileKinds.h"
#include "MainWindowInput.h"
#include "SavedReadings.h"
#include "TestFiles.h"
#include "app/Application.h"
#include "app/CommandLine.h"
#include "engine/SunSign.h"
#include "format/ReadingFile.h"
#include "instance/HandOver.h"
#include "platform/NativePath.h"
#include "windows/frmMain.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QStackedWidget>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <atomic>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

namespace {
// A file as the program saves it: the preview's RTF, then the details.
QByteArray saved(const std::string &name, const std::string &month, int day, int year)
{
    return SavedReading(AcceptedDetails(name, month, day, year));
}

// The four lines alone, as the program's first design wrote them.
QByteArray linesOnly(const std::string &name, const std::string &month, int day, int year)
{
    return ReadingFile::BirthDetailsBlock(StatedDetails(name, month, day, year));
}

// Everything a reading puts on the window.
QStringList shownReading(const frmMain &w)
{
    QStringList shown{Named<QLineEdit>(w, "txtName")->text(),
                      Named<QComboBox>(w, "cboMonth")->currentText(),
                      Named<QComboBox>(w, "cboDate")->currentText(),
                      Named<QComboBox>(w, "cboYear")->currentText(),
                      Named<QStackedWidget>(w, "pages")->currentWidget()->objectName()};
    if (const auto *tabPages = w.findChild<QStackedWidget *>(QStringLiteral("tabPages"))) {
        shown << tabPages->currentWidget()->objectName() << Named<QLabel>(w, "lblCusp")->text()
              << Named<QLabel>(w, "picSunSign")->property("pictureKey").toString();
        for (const QLabel *label : AllNumbered<QLabel>(w, "lblResult"))
            shown << label->text();
        for (const QPlainTextEdit *box : AllNumbered<QPlainTextEdit>(w, "txtTraits"))
            shown << box->toPlainText();
    }
    const modZelvane::BirthDetails &current = w.reading().details();
    shown << QString::fromStdString(current.strUserName)
          << QString::fromStdString(current.strBirthMonth) << QString::number(current.intBirthDay)
          << QString::number(current.intBirthYear) << QString::fromStdString(current.strSunSign)
          << QString::fromStdString(current.strRemedyName);
    return shown;
}

// Drags the addresses onto the window and drops them there; whether the window took them.
bool drop(frmMain &w, const QList<QUrl> &urls)
{
    QMimeData data;
    data.setUrls(urls);
    const QPoint centre = w.rect().center();
    QDragEnterEvent enter(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&w, &enter);
    if (!enter.isAccepted())
        return false;
    QDropEvent dropped(QPointF(centre), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&w, &dropped);
    return dropped.isAccepted();
}
} // namespace

class TestOpenReading : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void openingShowsWhatAProceedShows_data();
    void openingShowsWhatAProceedShows();
    void timeAndPlaceComeBack();
    void refusedFileKeepsTheWindow_data();
    void refusedFileKeepsTheWindow();
    void menuEntryAsksThroughTheSeam();
    void droppedReadingOpens();
    void nameThatIsNotUtf8Opens();
    void handedOverFileWaitsForModalWindow();

private:
    QString write(const QString &fileName, const QByteArray &content)
    {
        return WriteTestFile(m_dir.filePath(fileName), content);
    }

    FakeDesktop *m_desktop = nullptr;
    std::unique_ptr<frmMain> m_window;
    QTemporaryDir m_dir;
};

void TestOpenReading::init()
{
    m_desktop = &InstallFakeDesktop();
    m_window = std::make_unique<frmMain>();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestOpenReading::cleanup()
{
    m_window.reset();
}

void TestOpenReading::openingShowsWhatAProceedShows_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("sign");
    QTest::addColumn<bool>("typable"); // the date passes a proceed's check
    QTest::newRow("saved, CR LF") << saved("Ann Lee", "December", 25, 1980) << "Ann Lee"
                                  << "Capricorn" << true;
    QTest::newRow("saved, LF only") << LfOnly(saved("Ann Lee", "March", 21, 1980)) << "Ann Lee"
                                    << "Aries" << true;
    // The Sun entered Virgo on 23 August 2050: the sign of the day is the Sun's.
    QTest::newRow("four lines alone, CR LF") << linesOnly("Bo", "August", 22, 2050) << "Bo"
                                             << "Leo" << true;
    QTest::newRow("four lines alone, LF only")
        << LfOnly(linesOnly("Bo", "August", 21, 1900)) << "Bo"
        << "Leo" << true;
    QTest::newRow("accents and RTF specials")
        << saved("Zoë {Ångström} \\par", "June", 21, 1975) << "Zoë {Ångström} \\par"
        << "Gemini" << true;
    // Saved by earlier versions, it opens as it did; typed, it is refused: the day never was.
    QTest::newRow("29 February 1900") << linesOnly("Ann", "February", 29, 1900) << "Ann"
                                      << "Pisces" << false;
    // Written before names were cleaned of control characters: they are dropped again.
    QTest::newRow("control characters in the name")
        << linesOnly("Ann\x01 Lee\x7f", "May", 5, 1980) << "Ann Lee"
        << "Taurus" << true;
}

// The file's details land in the name box and the lists, and the window then shows exactly
// what a press of the proceed button shows for them.
void TestOpenReading::openingShowsWhatAProceedShows()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, name);
    QFETCH(QString, sign);
    QFETCH(bool, typable);
    frmMain &w = *m_window;
    // Another reading first, with its third sub-page in front.
    Named<QLineEdit>(w, "txtName")->setText(QStringLiteral("Someone Else"));
    QTest::mouseClick(Named<QPushButton>(w, "cmdProceed"), Qt::LeftButton);
    Named<QTabBar>(w, "TS")->setCurrentIndex(2);

    w.openReadingFile(write(QStringLiteral("reading.zod"), content));
    QVERIFY(m_desktop->messages.isEmpty());
    QCOMPARE(Named<QLineEdit>(w, "txtName")->text(), name);
    QCOMPARE(ResultValue(w, 0)->text(), sign);
    QCOMPARE(Named<QStackedWidget>(w, "pages")->currentWidget(), Named<QWidget>(w, "fraResult"));
    QCOMPARE(Named<QStackedWidget>(w, "tabPages")->currentWidget(),
             Named<QWidget>(w, "fraTabs(0)"));
    const QStringList opened = shownReading(w);

    frmMain typed;
    Proceed(typed, name, Named<QComboBox>(w, "cboMonth")->currentIndex(),
            Named<QComboBox>(w, "cboDate")->currentIndex(),
            Named<QComboBox>(w, "cboYear")->currentIndex());
    if (typable) {
        QCOMPARE(opened, shownReading(typed));
    } else {
        QCOMPARE(Named<QStackedWidget>(typed, "pages")->currentWidget(),
                 Named<QWidget>(typed, "fraMain"));
        VERIFY_SHOWN_ONLY(*m_desktop,
                          {.text = QStringLiteral("Please Enter Correct Date Or Month!")});
    }
}

// Each reason the reader can give is tested with the reader; here, what the window does with
// one: the kinds of file only a path can be, and one content.
// A reading saved with a time and place opens with them in their fields and the same sign;
// the next proceed keeps them, as typed ones are kept.
void TestOpenReading::timeAndPlaceComeBack()
{
    frmMain &w = *m_window;
    Named<QLineEdit>(w, "txtTime")->setText(QStringLiteral("14:00"));
    auto *cboPlace = Named<QComboBox>(w, "cboPlace");
    cboPlace->setFocus();
    cboPlace->setEditText(QStringLiteral("Berlin"));
    Proceed(w, QStringLiteral("Ann Lee"), 2, 19, 80); // 20 March 1980, after the change
    QCOMPARE(ResultValue(w, 0)->text(), QStringLiteral("Aries"));
    const modZelvane::BirthDetails details = w.reading().details();
    QCOMPARE(details.strBirthTime, std::string("14:00"));
    QCOMPARE(details.strBirthZone, std::string("Europe/Berlin"));
    const QString path = write(QStringLiteral("timed.zod"), SavedReading(details));

    frmMain fresh;
    fresh.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fresh));
    fresh.openReadingFile(path);
    QVERIFY(m_desktop->messages.isEmpty());
    QCOMPARE(Named<QLineEdit>(fresh, "txtTime")->text(), QStringLiteral("14:00"));
    QCOMPARE(Named<QComboBox>(fresh, "cboPlace")->currentText(),
             QStringLiteral("Berlin (Europe/Berlin)"));
    QCOMPARE(ResultValue(fresh, 0)->text(), QStringLiteral("Aries"));
    QCOMPARE(fresh.reading().details().strBirthZone, std::string("Europe/Berlin"));
    // Without the time the same day is the Sun's at noon in Berlin: Pisces.
    const QString untimed = write(QStringLiteral("untimed.zod"),
                                  SavedReading(AcceptedDetails("Ann Lee", "March", 20, 1980)));
    qputenv("TZ", "Europe/Berlin");
    const auto restore = qScopeGuard([] { qunsetenv("TZ"); });
    frmMain other;
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&other));
    other.openReadingFile(untimed);
    QVERIFY(Named<QLineEdit>(other, "txtTime")->text().isEmpty());
    QCOMPARE(Named<QComboBox>(other, "cboPlace")->currentIndex(), 0);
    QCOMPARE(ResultValue(other, 0)->text(), QStringLiteral("Pisces"));
}

void TestOpenReading::refusedFileKeepsTheWindow_data()
{
    QTest::addColumn<FileKind>("kind");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("reason");
    QTest::newRow("day 32") << FileKind::Content << linesOnly("Ann", "May", 32, 1980)
                            << "its birth day is not a day from 1 to 31";
    QTest::newRow("folder") << FileKind::Folder << QByteArray() << "it is a folder";
    QTest::newRow("missing") << FileKind::Missing << QByteArray() << "it does not exist";
    QTest::newRow("pipe") << FileKind::Pipe << QByteArray() << "it is not a regular file";
    QTest::newRow("unreadable") << FileKind::Unreadable << linesOnly("Ann", "May", 5, 1980)
                                << "it cannot be read (Permission denied)";
}

void TestOpenReading::refusedFileKeepsTheWindow()
{
    QFETCH(FileKind, kind);
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);
    if (kind == FileKind::Unreadable && ::geteuid() == 0)
        QSKIP("the superuser reads every file");
    const QString path = m_dir.filePath(QStringLiteral("refused.zod"));
    QVERIFY(MakeFileKind(kind, path, content));
    frmMain &w = *m_window;
    Named<QLineEdit>(w, "txtName")->setText(QStringLiteral("Leo Lane"));
    Named<QComboBox>(w, "cboMonth")->setCurrentIndex(6);
    Named<QComboBox>(w, "cboDate")->setCurrentIndex(24);
    QTest::mouseClick(Named<QPushButton>(w, "cmdProceed"), Qt::LeftButton);
    const QStringList before = shownReading(w);

    w.openReadingFile(path);

    VERIFY_SHOWN_ONLY(
        *m_desktop,
        {.text = QStringLiteral("The file \"%1\" could not be opened as a Zelvane reading: %2.")
                     .arg(path, reason),
         .icon = Desktop::Icon::Error,
         .buttons = Desktop::Buttons::Ok,
         .title = QStringLiteral("QV Zelvane")});
    QCOMPARE(shownReading(w), before);
    if (QFileInfo(path).isDir())
        QDir(path).removeRecursively();
    else
        QFile::remove(path);
}

// A file whose name is not UTF-8 (here Latin-1) opens from the command line and when dropped,
// and a refused one is named as well as the system's bytes allow.
void TestOpenReading::nameThatIsNotUtf8Opens()
{
    const QByteArray folder = QFile::encodeName(m_dir.path());
    const auto make = [&](const QByteArray &name, const QByteArray &content) {
        QByteArray path = folder + '/' + name;
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const bool written =
            fd >= 0 && ::write(fd, content.constData(), content.size()) == content.size();
        if (fd >= 0)
            ::close(fd);
        return written ? path : QByteArray();
    };
    QByteArray reading = make("Ren\xe9"
                              "e.zod",
                              saved("Renée", "May", 5, 1980));
    QByteArray empty = make("vid\xe9.zod", QByteArray());
    QVERIFY(!reading.isEmpty() && !empty.isEmpty());
    char program[] = "zelvane";
    frmMain &w = *m_window;
    for (QByteArray *file : {&reading, &empty}) {
        char *argv[] = {program, file->data()};
        const CommandLine::Decision decision = CommandLine::Decide(CommandLine::Arguments(2, argv));
        QCOMPARE(decision.run, CommandLine::Run::Window);
        w.openReadingFile(decision.file);
    }
    // Given relative to the working folder, as the shell gives it.
    const QString workingFolder = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_dir.path()));
    char relative[] = "Ren\xe9"
                      "e.zod";
    char *argv[] = {program, relative};
    const QString fromRelative = CommandLine::Decide(CommandLine::Arguments(2, argv)).file;
    QVERIFY(QDir::setCurrent(workingFolder));
    QCOMPARE(NativePath::ToNative(fromRelative), reading);
    auto *txtName = Named<QLineEdit>(w, "txtName");
    QCOMPARE(txtName->text(), QStringLiteral("Renée"));
    QCOMPARE(ResultValue(w, 0)->text(), QStringLiteral("Taurus"));
    // Dropped from a file manager, as an address with the name's bytes percent-encoded.
    txtName->clear();
    QVERIFY(drop(w, {QUrl::fromEncoded("file://" + reading.toPercentEncoding("/"))}));
    QTRY_COMPARE(txtName->text(), QStringLiteral("Renée"));
    VERIFY_SHOWN_ONLY(*m_desktop,
                      {.text = QStringLiteral("The file \"%1/vid\uFFFD.zod\" could not be opened "
                                              "as a Zelvane reading: the file is empty.")
                                   .arg(m_dir.path())});
}

void TestOpenReading::menuEntryAsksThroughTheSeam()
{
    frmMain &w = *m_window;
    auto *file = w.menuBar()->findChild<QMenu *>(QStringLiteral("mnuFile"));
    QVERIFY(file);
    auto *mnuOpen = Named<QAction>(w, "mnuOpen");
    QCOMPARE(file->actions().constFirst(), mnuOpen);
    QCOMPARE(mnuOpen->text(), QStringLiteral("&Open Reading..."));
    QCOMPARE(file->actions().at(1), Named<QMenu>(w, "mnuRecent")->menuAction());
    QCOMPARE(file->actions().at(2), Named<QAction>(w, "mnuPrint"));
    QCOMPARE(mnuOpen->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));

    // Cancelled: nothing changes.
    mnuOpen->trigger();
    QCOMPARE(m_desktop->openDialogs.size(), 1);
    const Desktop::OpenDialog &dialog = m_desktop->openDialogs.constFirst();
    QCOMPARE(dialog.title, QStringLiteral("Open a Zelvane Reading"));
    QCOMPARE(dialog.nameFilters, (QStringList{QStringLiteral("Zelvane reading (*.zod)"),
                                              QStringLiteral("All files (*)")}));
    // No reading used yet: the user's home folder, not the one the program was started in.
    QVERIFY(QDir::currentPath() != QDir::homePath());
    QCOMPARE(dialog.directory, QDir::homePath());
    QCOMPARE(Named<QStackedWidget>(w, "pages")->currentWidget(), Named<QWidget>(w, "fraMain"));
    QVERIFY(m_desktop->messages.isEmpty());

    // Chosen, from the keyboard.
    m_desktop->openPaths.enqueue(write(QStringLiteral("menu.zod"), saved("Ann", "July", 4, 1976)));
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QTest::keyClick(&w, Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(m_desktop->openDialogs.size(), 2);
    QCOMPARE(ResultValue(w, 0)->text(), QStringLiteral("Cancer"));
}

void TestOpenReading::droppedReadingOpens()
{
    frmMain &w = *m_window;
    QVERIFY(w.acceptDrops());
    auto dropped = [&w](const QStringList &paths) {
        QList<QUrl> urls;
        for (const QString &path : paths)
            urls.append(QUrl::fromLocalFile(path));
        return drop(w, urls);
    };
    const QString reading = write(QStringLiteral("dropped.ZOD"), saved("Ann", "July", 4, 1976));
    const QString text = write(QStringLiteral("notes.txt"), saved("Ann", "July", 4, 1976));
    QVERIFY(!dropped({text}));
    QVERIFY(!dropped({reading, reading}));
    QVERIFY(dropped({reading}));
    const auto signShown = [&w] {
        const auto *sign = w.findChild<QLabel *>(QStringLiteral("lblResult(0)"));
        return sign ? sign->text() : QString();
    };
    QTRY_COMPARE(signShown(), QStringLiteral("Cancer"));
    QVERIFY(m_desktop->messages.isEmpty());
}

// A file handed over by a later copy while a modal window is open (the preview of the reading
// shown) opens only once that window has closed.
void TestOpenReading::handedOverFileWaitsForModalWindow()
{
    m_window.reset();
    QTemporaryDir home;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, home.path());
    const QString path = write("handed.zod", saved("Ann Lee", "July", 4, 1976));
    Application startup(home.path());
    startup.start();
    const QString socket =
        home.filePath(QCoreApplication::applicationName() + QStringLiteral(".socket"));
    QTRY_VERIFY(QFile::exists(socket));

    QDialog modal;
    modal.setModal(true);
    modal.show();
    std::atomic<bool> sent = false;
    bool taken = false;
    std::thread laterCopy([&] {
        taken = HandOver::Send(socket, path);
        sent = true;
    });
    QTRY_VERIFY(sent.load());
    laterCopy.join();
    QVERIFY(taken);
    // A check that nothing happens, so a bounded wait: the file does not open while the modal
    // window is up, over three of the looks the program takes every 200 ms.
    QTest::qWait(3 * 200);
    const auto *txtName = Named<QLineEdit>(*startup.mainWindow(), "txtName");
    QVERIFY(txtName->text().isEmpty());

    modal.close();
    QTRY_COMPARE(txtName->text(), QStringLiteral("Ann Lee"));
    delete startup.mainWindow();
}

QTEST_MAIN(TestOpenReading)
#include "tst_openreading.moc"

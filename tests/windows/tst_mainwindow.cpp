/*
 * Qt Test suite that drives the main window only through its widgets, looked up by object name,
 * and checks what it shows and what it asks the desktop object to do. Each test function, and each
 * data row, gets a new shown and active window from init, which cleanup destroys, so no reading or
 * choice carries over. Most tests fill the input page and press proceed through Proceed, then read
 * the "pages" and "tabPages" stacks, the result labels and the desktop's records of messages,
 * opened addresses, clipboard and exit statuses. The last tests destroy that window and start an
 * Application instead, which builds its own window. User-scope settings go to a temporary
 * directory, and the zone is set to UTC once for the whole run.
 */
#include "Controls.h"
#include "FakeDesktop.h"
#include "MainWindowInput.h"
#include "app/Application.h"
#include "engine/SunSign.h"
#include "format/Scrambler.h"
#include "windows/LinkLabel.h"
#include "windows/ReadingInHand.h"
#include "windows/frmExitScreen.h"
#include "windows/frmMain.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QCompleter>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>
#include <tuple>

namespace {
// The name of the page in front of one of the window's stacks: "pages" (fraMain or fraResult)
// or "tabPages" (fraTabs(0) to fraTabs(2)).
QString frontPage(const frmMain &w, const QString &stack)
{
    // Compares by object name rather than by pointer, so a failure message names the page that is
    // actually in front.
    return Named<QStackedWidget>(w, stack)->currentWidget()->objectName();
}
} // namespace

// QtTest runs these private slots in the order they are declared. Each X_data slot fills the rows
// for X, and init and cleanup run around every row of every test function.
class TestMainWindow : public QObject {
    Q_OBJECT
private slots:
    // Runs once, before any test function, so the settings path and the time zone apply to every
    // window and Application made later.
    void initTestCase();
    // Runs before each test function, and before each data row of a data-driven one.
    void init();
    // Runs after each row, so the next row starts from a window in its preset state.
    void cleanup();

    void opensWithListsPreset();
    void refusedInputKeepsEverything_data();
    void refusedInputKeepsEverything();
    void timeAndPlaceOfBirth_data();
    void timeAndPlaceOfBirth();
    void capricornReading();
    void symptomsOnePerLine_data();
    void symptomsOnePerLine();
    void traitBoxesAreReadOnlyAndScroll();
    void tabsAndBack();
    void clipboardGuard_data();
    void clipboardGuard();
    void linksOpenTheirAddressOnce_data();
    void linksOpenTheirAddressOnce();
    void cuspNoteOnFirstSubPage_data();
    void cuspNoteOnFirstSubPage();
    void healthNoticeInFreeSpace();
    void keyboardOnlyReading();
    void keysAndShortcuts_data();
    void keysAndShortcuts();
    void keysSwitchTheReadingsTabs_data();
    void keysSwitchTheReadingsTabs();
    void namesForScreenReaders();
    void closingShowsTheExitScreen();
    void theApplicationHoldsTheReading();

    // These startup tests drop the fixture's window first, because each one builds an Application
    // that makes and shows its own main window.
    void startupRotation_data();
    void startupRotation();
    void reminderAnsweredBeforeMainWindow();

private:
    // Not owned. It is fetched again in each init from InstallFakeDesktop, and every test reads
    // its records of messages, addresses, clipboard, exits, draws and seeds.
    FakeDesktop *m_desktop = nullptr;
    // Owned by the fixture and destroyed in cleanup, or earlier by the tests that need the
    // Application's own window.
    std::unique_ptr<frmMain> m_window;
    // Lives as long as the test object. QSettings is pointed at it for user-scope native-format
    // settings.
    QTemporaryDir m_home;
};

void TestMainWindow::initTestCase()
{
    // Applies only to QSettings objects created after this call, so it has to come before any
    // window or Application is made.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_home.path());
    // The computer's zone, which the place of birth starts with.
    qputenv("TZ", "UTC");
}

void TestMainWindow::init()
{
    // InstallFakeDesktop returns a reference, and its address is kept for the checks in the test
    // functions.
    m_desktop = &InstallFakeDesktop();
    // A new window for every row, so the lists start at index 0 and no reading exists yet.
    m_window = std::make_unique<frmMain>();
    m_window->show();
    // The tests that check focusWidget or send key clicks need the window exposed and active.
    // QVERIFY ends the row here if either wait times out.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void TestMainWindow::cleanup()
{
    // Destroys the window before the next row's init makes a new one. Tests that already reset it
    // leave this as a no-op.
    m_window.reset();
}

// Checks the input page as a new window shows it. The year list has 2050 - 1900 + 1 = 151 entries,
// and each day entry's index is one less than its day, so index 8 reads "9". The expected client
// size is the twip size divided by 15 twips per pixel: 8085 / 15 = 539 and 6660 / 15 = 444.
void TestMainWindow::opensWithListsPreset()
{
    frmMain &w = *m_window;
    auto *txtName = Named<QLineEdit>(w, "txtName");
    auto *cboMonth = Named<QComboBox>(w, "cboMonth");
    auto *cboDate = Named<QComboBox>(w, "cboDate");
    auto *cboYear = Named<QComboBox>(w, "cboYear");
    auto *cmdProceed = Named<QPushButton>(w, "cmdProceed");
    QCOMPARE(w.windowTitle(), QStringLiteral("QV Zelvane v1.0"));
    QCOMPARE(frontPage(w, "pages"), QStringLiteral("fraMain"));
    QVERIFY(Named<QWidget>(w, "fraMain")->isVisible());
    QVERIFY(!Named<QWidget>(w, "fraResult")->isVisible());
    QVERIFY(txtName->text().isEmpty());
    QCOMPARE(cboMonth->count(), 12);
    QCOMPARE(cboMonth->itemText(0), QStringLiteral("January"));
    QCOMPARE(cboMonth->itemText(11), QStringLiteral("December"));
    QCOMPARE(cboDate->count(), 31);
    QCOMPARE(cboDate->itemText(8), QStringLiteral("9"));
    QCOMPARE(cboYear->count(), 151);
    QCOMPARE(cboYear->itemText(0), QStringLiteral("1900"));
    QCOMPARE(cboYear->itemText(150), QStringLiteral("2050"));
    for (QComboBox *list : {cboMonth, cboDate, cboYear}) {
        QCOMPARE(list->currentIndex(), 0);
        QVERIFY(!list->isEditable());
    }
    QCOMPARE(cmdProceed->text(), QStringLiteral("&Get My Zelvane Reading"));
    QVERIFY(!Named<QPushButton>(w, "cmdPrint")->isVisible());
    // Fixed client area of 8085 by 6660 twips below the menu bar.
    QCOMPARE(w.centralWidget()->size(), QSize(539, 444));
    // Tab order of the input page.
    QCOMPARE(txtName->nextInFocusChain(), cboMonth);
    QCOMPARE(cboMonth->nextInFocusChain(), cboDate);
    QCOMPARE(cboDate->nextInFocusChain(), cboYear);
    auto *txtTime = Named<QLineEdit>(w, "txtTime");
    auto *cboPlace = Named<QComboBox>(w, "cboPlace");
    QCOMPARE(cboYear->nextInFocusChain(), txtTime);
    QCOMPARE(txtTime->nextInFocusChain(), cboPlace);
    // The place list is editable, so the widget in the focus chain is its line edit, not the combo
    // box.
    QCOMPARE(cboPlace->lineEdit()->nextInFocusChain(), cmdProceed);
    // A fresh start: the time not known, the computer's zone, the zones not listed yet.
    QVERIFY(txtTime->text().isEmpty());
    // Before the place list is first focused it holds only this one entry, and the zone's name is
    // not yet added.
    QCOMPARE(cboPlace->currentText(), QStringLiteral("This computer's time zone"));
    QCOMPARE(cboPlace->count(), 1);
    QCOMPARE(txtTime->accessibleName(), QStringLiteral("Time of birth"));
    QCOMPARE(cboPlace->accessibleName(), QStringLiteral("Place of birth"));
    QCOMPARE(Named<QLabel>(w, "lblTime")->buddy(), txtTime);
    QCOMPARE(Named<QLabel>(w, "lblPlace")->buddy(), cboPlace);
    // Listed when first used, the computer's zone then named.
    cboPlace->setFocus();
    // Taking the focus is what fills the list with the zones and adds the computer's zone name to
    // the first entry.
    QVERIFY(cboPlace->count() > 300);
    QCOMPARE(cboPlace->currentText(), QStringLiteral("This computer's time zone (UTC)"));
    // Typing any part of a place finds it.
    cboPlace->lineEdit()->selectAll();
    // The lower-case "kolk" still finds "Kolkata (Asia/Kolkata)", so matching ignores case, and
    // exactly one entry matches.
    QTest::keyClicks(cboPlace->lineEdit(), QStringLiteral("kolk"));
    QCOMPARE(cboPlace->completer()->completionCount(), 1);
    QCOMPARE(cboPlace->completer()->currentCompletion(), QStringLiteral("Kolkata (Asia/Kolkata)"));
}

// The date columns hold calendar values; the test turns them into list indexes. An empty time
// means noon at the place, and an empty sign means the input is refused, with the message and the
// name of the widget that must get the focus.
void TestMainWindow::timeAndPlaceOfBirth_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("place"); // typed, or empty for the computer's zone (UTC here)
    QTest::addColumn<QString>("sign");  // empty: refused
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");
    // The Sun entered Aries on 20 March 1980 at 11:09:40 UTC.
    QTest::newRow("noon here, after the change") << 1980 << 3 << 20 << ""
                                                 << ""
                                                 << "Aries"
                                                 << ""
                                                 << "";
    // Noon in Berlin on that day is 11:00 UTC, because Berlin was then at UTC+1. That is before
    // 11:09:40, so the sign is Pisces; the same noon in UTC (the row above) is after it, so that
    // row gives Aries. A bare city name is accepted.
    QTest::newRow("noon in Berlin, before it") << 1980 << 3 << 20 << ""
                                               << "Berlin"
                                               << "Pisces"
                                               << ""
                                               << "";
    // 14:00 in Berlin is 13:00 UTC, after the change. The place is typed in the form of a list
    // entry, with the city followed by its zone in brackets.
    QTest::newRow("a time in Berlin, after it") << 1980 << 3 << 20 << "14:00"
                                                << "Berlin (Europe/Berlin)"
                                                << "Aries"
                                                << ""
                                                << "";
    // 12:00 in Tokyo (UTC+9) is 03:00 UTC, hours before the change. The place is typed in lower
    // case.
    QTest::newRow("noon in Tokyo, before it") << 1980 << 3 << 20 << "12:00"
                                              << "tokyo"
                                              << "Pisces"
                                              << ""
                                              << "";
    // 9:30 in New York (UTC-5 on that day) is 14:30 UTC, after the change. The place is typed as a
    // bare zone identifier.
    QTest::newRow("a morning in New York, after it") << 1980 << 3 << 20 << "9:30"
                                                     << "America/New_York"
                                                     << "Aries"
                                                     << ""
                                                     << "";
    // "2pm" is not hours and minutes, so the reading is refused and the focus goes to the time
    // box.
    QTest::newRow("not a time")
        << 1980 << 3 << 20 << "2pm"
        << ""
        << ""
        << "Please enter the time of birth as hours and minutes, such as 14:30, or leave it "
           "empty if it is not known."
        << "txtTime";
    // Berlin moved its clocks from 02:00 straight to 03:00 on that day, so 02:30 names no moment
    // there and the row is refused.
    QTest::newRow("a time the clocks skipped")
        << 2023 << 3 << 26 << "02:30"
        << "Berlin"
        << ""
        << "02:30 on March 26, 2023 did not exist in Berlin: the clocks were put forward there "
           "from 02:00 to 03:00. Please check the time and place of birth."
        << "txtTime";
    // A place with no matching zone is refused, and the focus goes back to the place box.
    QTest::newRow("no such place")
        << 1980 << 3 << 20 << ""
        << "Atlantis"
        << ""
        << "\"Atlantis\" is not a place this computer knows a time zone for. Please choose the "
           "place of birth from the list, or keep this computer's time zone."
        << "cboPlace";
}

// The reading's sign is the Sun's at the time and place of birth, or at noon there; what
// cannot be a moment is refused with its reason, the focus on the field to mend, and the
// reading before kept.
void TestMainWindow::timeAndPlaceOfBirth()
{
    // The row's values, fetched in column order.
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(QString, time);
    QFETCH(QString, place);
    QFETCH(QString, sign);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    frmMain &w = *m_window;
    auto *cboPlace = Named<QComboBox>(w, "cboPlace");
    Named<QLineEdit>(w, "txtTime")->setText(time);
    // The place box is focused before typing because the zones are only listed on first focus;
    // setting the text on an unfilled list would leave no entry for the typed place to match.
    if (!place.isEmpty()) {
        cboPlace->setFocus();
        cboPlace->setEditText(place);
    }
    // Proceed takes zero-based list indexes, so the calendar values are shifted: month 3 becomes
    // index 2, day 20 becomes 19, and year 1980 becomes 80.
    Proceed(w, QStringLiteral("Ann"), month - 1, day - 1, year - 1900);
    // Refused path. Exactly one message, the input page stays in front, the named field has the
    // focus, and because the window is new for this row no sign was ever set.
    if (sign.isEmpty()) {
        QCOMPARE(m_desktop->messages.size(), 1);
        QCOMPARE(m_desktop->messages.first().text, message);
        QCOMPARE(frontPage(w, "pages"), QStringLiteral("fraMain"));
        QCOMPARE(QApplication::focusWidget(), w.findChild<QWidget *>(focus));
        QVERIFY(w.reading().details().strSunSign.empty());
        return;
    }
    // Accepted path. No message at all, and the first result value is the expected sign.
    QVERIFY(m_desktop->messages.isEmpty());
    QCOMPARE(ResultValue(w, 0)->text(), sign);
    // The choices stay for the next reading while the program runs.
    QTest::mouseClick(Named<QPushButton>(w, "cmdBack"), Qt::LeftButton);
    QCOMPARE(Named<QLineEdit>(w, "txtTime")->text(), time);
    // A typed place leaves a birth zone in the reading.
    if (!place.isEmpty())
        QVERIFY(!w.reading().details().strBirthZone.empty());
}

// month, day and year are zero-based list indexes: month 1 is February and day 28 is the 29th.
// Year 101 is 2001, which is not a leap year, and year 0 is 1900, which is not one either because
// it is a century not divisible by 400. Year 100 is 2000, a leap year, so that row uses day index
// 29, the 30th. The rows for 30-day months expect a message with a space before "!", which the
// February rows do not have.
void TestMainWindow::refusedInputKeepsEverything_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("errorIcon");
    QTest::newRow("empty name") << "" << 0 << 0 << 0 << "Please Enter Your Name" << true;
    // A name of spaces alone is refused like an empty one, and with the error icon.
    QTest::newRow("blank name") << "   " << 5 << 9 << 80 << "Please Enter Your Name" << true;
    QTest::newRow("29 Feb 2001") << "Ann" << 1 << 28 << 101 << "Please Enter Correct Date Or Month!"
                                 << false;
    QTest::newRow("29 Feb 1900") << "Ann" << 1 << 28 << 0 << "Please Enter Correct Date Or Month!"
                                 << false;
    QTest::newRow("30 Feb 2000") << "Ann" << 1 << 29 << 100 << "Please Enter Correct Date Or Month!"
                                 << false;
    QTest::newRow("31 Apr") << "Ann" << 3 << 30 << 80 << "Please Enter Correct Date Or Month !"
                            << false;
    QTest::newRow("31 Nov") << "Ann" << 10 << 30 << 80 << "Please Enter Correct Date Or Month !"
                            << false;
}

// A refused input leaves the earlier reading whole: its fields, its result page and the page in
// front. Only a refused name moves the focus, to the name box.
void TestMainWindow::refusedInputKeepsEverything()
{
    QFETCH(QString, name);
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(int, year);
    QFETCH(QString, message);
    QFETCH(bool, errorIcon);
    frmMain &w = *m_window;
    // An earlier reading: Leo, 25 July 1980.
    Proceed(w, QStringLiteral(" Leo Lane "), 6, 24, 80);
    QTest::mouseClick(Named<QPushButton>(w, "cmdBack"), Qt::LeftButton);
    // Taken as a copy, so it can be compared with the details after the refused attempt.
    const modZelvane::BirthDetails before = w.reading().details();
    QCOMPARE(QString::fromStdString(before.strUserName), QStringLiteral("Leo Lane"));
    // Focus starts on the proceed button, so a later focus on the name box can only come from the
    // refusal.
    Named<QPushButton>(w, "cmdProceed")->setFocus();

    Proceed(w, name, month, day, year);

    // The refusal's message must have this text, icon, single Ok button and title. The error icon
    // is chosen only for the name rows.
    VERIFY_SHOWN_ONLY(*m_desktop,
                      {.text = message,
                       .icon = errorIcon ? Desktop::Icon::Error : Desktop::Icon::Information,
                       .buttons = Desktop::Buttons::Ok,
                       .title = QStringLiteral("QV Zelvane")});
    QCOMPARE(frontPage(w, "pages"), QStringLiteral("fraMain"));
    const modZelvane::BirthDetails &after = w.reading().details();
    QCOMPARE(after.strUserName, before.strUserName);
    QCOMPARE(after.strBirthMonth, before.strBirthMonth);
    QCOMPARE(after.intBirthDay, before.intBirthDay);
    QCOMPARE(after.intBirthYear, before.intBirthYear);
    QCOMPARE(after.strSunSign, before.strSunSign);
    // The result page still shows the earlier Leo reading under the input page.
    QCOMPARE(ResultValue(w, 0)->text(), QStringLiteral("Leo"));
    // Focus is checked only for the name rows; the date rows leave it unchecked.
    if (errorIcon)
        QCOMPARE(QApplication::focusWidget(), Named<QLineEdit>(w, "txtName"));
}

// Indexes 11, 24, 90 give December 25, 1990. The padded name must be stored trimmed, and the
// result labels must show the values the test expects for that day.
void TestMainWindow::capricornReading()
{
    frmMain &w = *m_window;
    Proceed(w, QStringLiteral("  Carla  "), 11, 24, 90);
    QVERIFY(m_desktop->messages.isEmpty());
    QCOMPARE(frontPage(w, "pages"), QStringLiteral("fraResult"));
    QCOMPARE(frontPage(w, "tabPages"), QStringLiteral("fraTabs(0)"));
    QVERIFY(Named<QWidget>(w, "fraTabs(0)")->isVisible());
    QVERIFY(!Named<QWidget>(w, "fraTabs(1)")->isVisible());

    const modZelvane::BirthDetails &details = w.reading().details();
    QCOMPARE(details.strUserName, std::string("Carla"));
    QCOMPARE(details.strBirthMonth, std::string("December"));
    QCOMPARE(details.intBirthDay, 25);
    QCOMPARE(details.intBirthYear, 1990);
    QCOMPARE(details.strSunSign, std::string("Capricorn"));
    QCOMPARE(details.strRemedyName, std::string("Natrum Sulphuricum"));

    QCOMPARE(ResultValue(w, 0)->text(), QStringLiteral("Capricorn"));
    QCOMPARE(ResultValue(w, 8)->text(), QStringLiteral("Earth"));
    QCOMPARE(ResultValue(w, 9)->text(), QStringLiteral("Saturn"));
    QCOMPARE(ResultValue(w, 10)->text(), QStringLiteral("8, 2"));
    QCOMPARE(ResultValue(w, 15)->text(), QStringLiteral("Taurus, Virgo"));
    const auto *picSunSign = Named<QLabel>(w, "picSunSign");
    // The image is checked by the file key stored as a property on the label, and by its 200 by
    // 200 size.
    QCOMPARE(picSunSign->property("pictureKey").toString(), QStringLiteral("capricorn.jpg"));
    QCOMPARE(picSunSign->pixmap().size(), QSize(200, 200));
    // The same remedy is shown twice: upper case and bold here, and in its plain form at index 3.
    QCOMPARE(ResultValue(w, 1)->text(), QStringLiteral("NATRUM SULPHURICUM"));
    QVERIFY(ResultValue(w, 1)->font().bold());
    QCOMPARE(ResultValue(w, 3)->text(), QStringLiteral("Natrum Sulphuricum"));
    QCOMPARE(ResultValue(w, 4)->text(), QStringLiteral("Sulphate of Sodium-Glauber's Salt"));
    QCOMPARE(ResultValue(w, 5)->text(), QStringLiteral("Natrum Sulph"));
    QVERIFY(ResultValue(w, 2)->text().contains(QStringLiteral("knees")));
}

// Each row is the first day (day index 0) of a month index, in 1900 (year index 0): 9 is October,
// 8 is September and 3 is April. lines is the count of symptoms, one per line.
void TestMainWindow::symptomsOnePerLine_data()
{
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<QString>("remedy");
    QTest::addColumn<int>("lines");
    QTest::newRow("Libra") << 9 << 0 << "Kali Sulphuricum" << 4;
    QTest::newRow("Virgo") << 8 << 0 << "Kali Phosphoricum" << 11;
    QTest::newRow("Aries") << 3 << 0 << "Calcarea Phosphorica" << 8;
}

// Symptoms are joined with bare "\n" and never with "\r". On the third sub-page their label is
// tall enough for its wrapped text and ends inside its page.
void TestMainWindow::symptomsOnePerLine()
{
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(QString, remedy);
    QFETCH(int, lines);
    frmMain &w = *m_window;
    Proceed(w, QStringLiteral("Ann"), month, day, 0);
    QCOMPARE(ResultValue(w, 3)->text(), remedy);
    const QString symptoms = ResultValue(w, 6)->text();
    // split gives one more piece than there are "\n" characters, so 4 pieces means 3 line breaks.
    QCOMPARE(symptoms.split(u'\n').size(), lines);
    QVERIFY(!symptoms.contains(u'\r'));
    // Nothing of the list is cut off, and it stays on its page as shown.
    Named<QTabBar>(w, "TS")->setCurrentIndex(2);
    QLabel *label = ResultValue(w, 6);
    // A height at least heightForWidth at its own width means no wrapped line is cut off.
    QVERIFY(label->height() >= label->heightForWidth(label->width()));
    QVERIFY(label->geometry().bottom() < Named<QWidget>(w, "fraTabs(2)")->height());
}

// Month index 7, day 0 is the first of August, a Leo reading. The trait box holds more than 900
// characters, enough that its scroll bar has a range, and typed keys do not change it because it
// is read-only.
void TestMainWindow::traitBoxesAreReadOnlyAndScroll()
{
    frmMain &w = *m_window;
    Proceed(w, QStringLiteral("Leo"), 7, 0, 0); // 1 August
    QCOMPARE(ResultValue(w, 0)->text(), QStringLiteral("Leo"));
    QPlainTextEdit *positive = Named<QPlainTextEdit>(w, "txtTraits(0)");
    QVERIFY(positive->isReadOnly());
    QVERIFY(positive->toPlainText().size() > 900);
    QVERIFY(positive->verticalScrollBar()->maximum() > 0);
    const QString before = positive->toPlainText();
    positive->setFocus();
    QTest::keyClicks(positive, QStringLiteral("xyz"));
    QCOMPARE(positive->toPlainText(), before);
}

// Tab switches show their sub-page, and Back keeps it. A new reading always starts on sub-page 0,
// and mouse clicks on the tab strip switch pages too.
void TestMainWindow::tabsAndBack()
{
    frmMain &w = *m_window;
    Proceed(w, QStringLiteral("Ann"), 0, 0, 0);
    auto *TS = Named<QTabBar>(w, "TS");
    TS->setCurrentIndex(2);
    QCOMPARE(frontPage(w, "tabPages"), QStringLiteral("fraTabs(2)"));
    TS->setCurrentIndex(1);
    QCOMPARE(frontPage(w, "tabPages"), QStringLiteral("fraTabs(1)"));
    TS->setCurrentIndex(2);

    QTest::mouseClick(Named<QPushButton>(w, "cmdBack"), Qt::LeftButton);
    QCOMPARE(frontPage(w, "pages"), QStringLiteral("fraMain"));
    // Back keeps the result page as it was.
    QCOMPARE(frontPage(w, "tabPages"), QStringLiteral("fraTabs(2)"));
    // File > Back on the input page leaves it in front.
    Named<QAction>(w, "mnuBack")->trigger();
    QCOMPARE(frontPage(w, "pages"), QStringLiteral("fraMain"));

    // Proceed runs again with the inputs left from the first reading and makes a new one.
    QTest::mouseClick(Named<QPushButton>(w, "cmdProceed"), Qt::LeftButton);
    QCOMPARE(frontPage(w, "pages"), QStringLiteral("fraResult"));
    // A new reading shows its first sub-page, and the strip marks that tab, for screen readers
    // too (the strip is named after the tab it marks, after the result).
    QCOMPARE(frontPage(w, "tabPages"), QStringLiteral("fraTabs(0)"));
    QCOMPARE(TS->currentIndex(), 0);
    // The name only ends with the tab title, since after a new reading it starts with a summary of
    // the result.
    QVERIFY(QAccessible::queryAccessibleInterface(TS)
                ->text(QAccessible::Name)
                .endsWith(QStringLiteral(". Sun Sign Characteristics")));
    // Clicking a tab shows its sub-page.
    QTest::mouseClick(TS, Qt::LeftButton, {}, TS->tabRect(2).center());
    QCOMPARE(frontPage(w, "tabPages"), QStringLiteral("fraTabs(2)"));
    QTest::mouseClick(TS, Qt::LeftButton, {}, TS->tabRect(1).center());
    QCOMPARE(frontPage(w, "tabPages"), QStringLiteral("fraTabs(1)"));
    QVERIFY(Named<QWidget>(w, "fraTabs(1)")->isVisible());
    QVERIFY(!Named<QWidget>(w, "fraTabs(0)")->isVisible());
}

// What happens after the copy: in the box, or around it.
enum class BoxAction { Move, Click, NewReading, ClickElsewhere };

// Two sources of the clipboard text times four actions makes eight rows, named from the format
// strings.
void TestMainWindow::clipboardGuard_data()
{
    QTest::addColumn<bool>("copiedHere"); // out of the box itself, or in another program
    QTest::addColumn<BoxAction>("action");
    for (const bool here : {true, false}) {
        const char *copy = here ? "copied out of the box" : "another program's";
        QTest::addRow("%s, mouse moves over the box", copy) << here << BoxAction::Move;
        QTest::addRow("%s, click in the box", copy) << here << BoxAction::Click;
        QTest::addRow("%s, new reading", copy) << here << BoxAction::NewReading;
        QTest::addRow("%s, click elsewhere", copy) << here << BoxAction::ClickElsewhere;
    }
}

// For each numbered trait box in turn, puts a text on the clipboard and does one action. It then
// checks that only a copy taken out of a trait box is cleared, and cleared once. Another program's
// text stays, and so does anything when the click lands outside the box.
void TestMainWindow::clipboardGuard()
{
    QFETCH(bool, copiedHere);
    QFETCH(BoxAction, action);
    frmMain &w = *m_window;
    Proceed(w, QStringLiteral("Ann"), 0, 0, 0);
    // Every box is tried in the same row. In the NewReading rows, Proceed runs once per box, part
    // way through the loop.
    for (QPlainTextEdit *box : AllNumbered<QPlainTextEdit>(w, "txtTraits")) {
        QString copied = QStringLiteral("from another program");
        if (copiedHere) {
            // Selected and copied with the keyboard, as a user would.
            QTextCursor cursor = box->textCursor();
            cursor.select(QTextCursor::WordUnderCursor);
            box->setTextCursor(cursor);
            copied = cursor.selectedText();
            QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
        } else {
            // Records a clipboard text set from outside the window, so the window did not make
            // this copy itself.
            m_desktop->anotherProgramCopies(copied);
        }
        QCOMPARE(m_desktop->clipboardText, copied);
        // The count is taken after the copy, so the comparison below counts only clears caused by
        // the action.
        const int clears = m_desktop->clipboardClears;

        switch (action) {
        case BoxAction::Move:
            // Two moves in the viewport, since a single move event might not count as motion over
            // the box.
            QTest::mouseMove(box->viewport(), QPoint(10, 10));
            QTest::mouseMove(box->viewport(), QPoint(20, 12));
            break;
        case BoxAction::Click:
            QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
            break;
        case BoxAction::NewReading:
            Proceed(w, QStringLiteral("Ann"), 5, 5, 5); // fills both boxes anew
            break;
        case BoxAction::ClickElsewhere:
            QTest::mouseClick(ResultValue(w, 0), Qt::LeftButton);
            break;
        }
        // Our own copy is taken back, once; another program's is never touched, and nothing
        // but the boxes empties the clipboard.
        const bool takenBack = copiedHere && action != BoxAction::ClickElsewhere;
        QCOMPARE(m_desktop->clipboardText, takenBack ? QString() : copied);
        QCOMPARE(m_desktop->clipboardClears, clears + (takenBack ? 1 : 0));
    }
}

// Each row names a menu action or a link label, and the one address it must open.
void TestMainWindow::linksOpenTheirAddressOnce_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("address");
    QTest::newRow("Label61") << "Label61"
                             << "https://larkspiresoftwares.com";
    QTest::newRow("lblFullBrand") << "lblFullBrand"
                                  << "https://help.larkspiresoftwares.com/fully-branded.html";
    QTest::newRow("mnuOnline")
        << "mnuOnline"
        << "https://zelvane.larkspiresoftwares.com/qv-free-zelvane-help.html";
    QTest::newRow("mnuVisit") << "mnuVisit"
                              << "https://larkspiresoftwares.com";
    QTest::newRow("mnuUpdate")
        << "mnuUpdate"
        << "https://zelvane.larkspiresoftwares.com/download-qv-free-zelvane.html";
}

// A menu entry is triggered directly. A link label must show the pointing-hand cursor and open its
// address on a left click only, so after a left and a right click the list still holds exactly one
// address.
void TestMainWindow::linksOpenTheirAddressOnce()
{
    QFETCH(QString, control);
    QFETCH(QString, address);
    frmMain &w = *m_window;
    if (auto *action = w.findChild<QAction *>(control)) {
        action->trigger();
    } else {
        auto *label = w.findChild<LinkLabel *>(control);
        QVERIFY(label);
        QCOMPARE(label->cursor().shape(), Qt::PointingHandCursor);
        QTest::mouseClick(label, Qt::LeftButton);
        // A right click is no click of the link.
        QTest::mouseClick(label, Qt::RightButton);
    }
    QCOMPARE(m_desktop->openedAddresses, QStringList{address});
    // Opening a link shows no message.
    QVERIFY(m_desktop->messages.isEmpty());
}

// Month index 3 is April, and the day column is the calendar day (the test subtracts one). The
// year is index 0, 1900. The note appears on the day the Sun changes sign and on the days either
// side of it; two days away, as on the 22nd, there is none.
void TestMainWindow::cuspNoteOnFirstSubPage_data()
{
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<QString>("sign");
    QTest::addColumn<QString>("moment"); // the note's second line, or empty for no note
    // The Sun entered Taurus on 20 April 1900 (the year list's first) at 13:27 UTC, the
    // computer's zone here.
    QTest::newRow("20 April") << 3 << 20 << "Aries"
                              << "On this day the Sun entered Taurus at 13:27 UTC. The reading "
                                 "takes the Sun at noon, still in Aries; born after 13:27 UTC, "
                                 "your Sun was in Taurus. A time of birth settles it.";
    QTest::newRow("21 April") << 3 << 21 << "Taurus"
                              << "The Sun had already entered Taurus the day before, on 20 April "
                                 "at 13:27 UTC.";
    QTest::newRow("19 April") << 3 << 19 << "Aries"
                              << "The Sun had not yet entered Taurus: it did so the day after, on "
                                 "20 April at 13:27 UTC.";
    QTest::newRow("22 April") << 3 << 22 << "Taurus"
                              << "";
}

// Shows a two-line note beside Back only on the first sub-page of a cusp reading. While it is
// shown, the window and the offer below move down by exactly the note's extra height, and
// returning to the input page puts both back.
void TestMainWindow::cuspNoteOnFirstSubPage()
{
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(QString, sign);
    QFETCH(QString, moment);
    frmMain &w = *m_window;
    // Size and offer position are taken before any reading, to compare against after Proceed and
    // after Back.
    const QSize usual = w.size();
    const QWidget *offer = Named<QWidget>(w, "fraFullBrand");
    const QRect offerPlace = offer->geometry();
    Proceed(w, QStringLiteral("Ann"), month, day - 1, 0);
    const auto *lblCusp = Named<QLabel>(w, "lblCusp");
    QCOMPARE(ResultValue(w, 0)->text(), sign);
    // The note is visible exactly when the row expects a second line.
    QCOMPARE(lblCusp->isVisible(), !moment.isEmpty());
    if (moment.isEmpty()) {
        QCOMPARE(w.size(), usual);
        return;
    }
    // The note, then when the Sun changed sign and what it means for this reading.
    const QStringList lines = lblCusp->text().split(u'\n');
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines.at(0), "Born on the cusp of Aries and Taurus: signs change around this day.");
    QCOMPARE(lines.at(1), moment);
    // The note's first line beside Back, its other lines below, all of it shown: the window
    // grows by them, the offer below moving down, and is as before back on the input page.
    const QRect back = Named<QPushButton>(w, "cmdBack")->geometry();
    QVERIFY(lblCusp->geometry().right() < back.left());
    QCOMPARE(lblCusp->y(), back.y());
    QVERIFY(lblCusp->heightForWidth(lblCusp->width()) <= lblCusp->height());
    // Example: a note 45 pixels high beside a Back button 25 pixels high gives grown = 20. The
    // window must then be 20 pixels taller, and the offer 20 pixels lower.
    const int grown = lblCusp->height() - back.height();
    QVERIFY(grown > 0);
    QCOMPARE(w.size(), usual + QSize(0, grown));
    QCOMPARE(offer->geometry(), offerPlace.translated(0, grown));
    // The note's bottom edge, mapped into the offer's parent, must not be below the offer's top,
    // so the two do not overlap.
    QVERIFY(offer->geometry().top() >=
            lblCusp->mapTo(offer->parentWidget(), QPoint(0, lblCusp->height())).y());
    // On the first sub-page only, the room kept while the reading is shown.
    auto *TS = Named<QTabBar>(w, "TS");
    // On another sub-page the note is hidden, but the window keeps its grown size while the
    // reading is shown.
    TS->setCurrentIndex(1);
    QVERIFY(!lblCusp->isVisible());
    QCOMPARE(w.size(), usual + QSize(0, grown));
    TS->setCurrentIndex(0);
    QVERIFY(lblCusp->isVisible());
    // Back restores the window's size and the offer's place from before the reading.
    QTest::mouseClick(Named<QPushButton>(w, "cmdBack"), Qt::LeftButton);
    QCOMPARE(w.size(), usual);
    QCOMPARE(offer->geometry(), offerPlace);
}

// The notice must be visible on the symptom page, whole, inside the page, and clear of every
// widget found under that page. Virgo is used because its list takes the most room.
void TestMainWindow::healthNoticeInFreeSpace()
{
    frmMain &w = *m_window;
    Proceed(w, QStringLiteral("Ann"), 8, 0, 0); // Virgo: the longest symptom list
    Named<QTabBar>(w, "TS")->setCurrentIndex(2);
    QLabel *notice = Named<QLabel>(w, "lblHealthNotice");
    const QWidget *page = Named<QWidget>(w, "fraTabs(2)");
    QVERIFY(notice->isVisible());
    QVERIFY(notice->text().contains(QStringLiteral("not medical advice")));
    QVERIFY(notice->text().contains(QStringLiteral("doctor")));
    // Whole, on its page, and clear of every other control of the page.
    QVERIFY(notice->height() >= notice->heightForWidth(notice->width()));
    QVERIFY(notice->geometry().bottom() < page->height());
    // findChildren searches recursively, so every widget under the page is compared, not only its
    // direct children.
    for (QWidget *other : page->findChildren<QWidget *>()) {
        if (other != notice)
            QVERIFY2(!other->geometry().intersects(notice->geometry()),
                     qPrintable(other->objectName()));
    }
}

// Makes a reading with the keyboard alone, using Tab order, arrow keys, Escape for the
// suggestions, Space on the button, and the access keys.
void TestMainWindow::keyboardOnlyReading()
{
    frmMain &w = *m_window;
    auto *txtName = Named<QLineEdit>(w, "txtName");
    auto *cboMonth = Named<QComboBox>(w, "cboMonth");
    auto *cmdProceed = Named<QPushButton>(w, "cmdProceed");
    txtName->setFocus();
    QTest::keyClicks(txtName, QStringLiteral("Kim"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), cboMonth);
    // One Down from index 0 selects index 1, February.
    QTest::keyClick(cboMonth, Qt::Key_Down); // February
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // Nineteen Downs from index 0 reach index 19, the 20th day.
    for (int i = 0; i < 19; ++i)
        QTest::keyClick(Named<QComboBox>(w, "cboDate"), Qt::Key_Down); // 20
    // The year is left at index 0, 1900, and the next Tab moves on to the time box.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);         // the year
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Named<QLineEdit>(w, "txtTime"));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("23:30"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Named<QComboBox>(w, "cboPlace"));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Europe/Paris"));
    // Escape closes the completer's suggestions but keeps the focus in the place box, so the next
    // Tab goes to the button.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); // closes the suggestions
    QCOMPARE(QApplication::focusWidget(), Named<QComboBox>(w, "cboPlace"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), cmdProceed);
    QTest::keyClick(cmdProceed, Qt::Key_Space);
    QCOMPARE(frontPage(w, "pages"), QStringLiteral("fraResult"));
    QCOMPARE(ResultValue(w, 0)->text(), QStringLiteral("Pisces"));
    // Access keys press their button after a short visible push.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_B, Qt::AltModifier);
    QTRY_COMPARE(frontPage(w, "pages"), QStringLiteral("fraMain"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_G, Qt::AltModifier);
    QTRY_COMPARE(frontPage(w, "pages"), QStringLiteral("fraResult"));
}

// What a key does.
enum class KeyOutcome { Reading, Nothing, Preview, Closes, OnlineHelp };

// Each row sends one key, with modifiers, to a focused control on the input page. A non-empty
// entry means that menu action must carry the same key as its shortcut. The outcome says what must
// happen: a reading, nothing, a print preview, the window closing, or the online help opening.
void TestMainWindow::keysAndShortcuts_data()
{
    QTest::addColumn<QString>("target"); // the control that has the focus
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("entry"); // the menu entry that shows the key, if any
    QTest::addColumn<KeyOutcome>("outcome");
    QTest::newRow("Enter in the name box")
        << "txtName" << int(Qt::Key_Return) << Qt::KeyboardModifiers() << "" << KeyOutcome::Reading;
    // Key_Enter with the keypad modifier is the keypad's Enter, as opposed to Key_Return.
    QTest::newRow("keypad Enter in the day list")
        << "cboDate" << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier) << ""
        << KeyOutcome::Reading;
    QTest::newRow("Enter in the year list")
        << "cboYear" << int(Qt::Key_Return) << Qt::KeyboardModifiers() << "" << KeyOutcome::Reading;
    QTest::newRow("Enter in the time box")
        << "txtTime" << int(Qt::Key_Return) << Qt::KeyboardModifiers() << "" << KeyOutcome::Reading;
    QTest::newRow("Enter in the place box") << "cboPlace" << int(Qt::Key_Return)
                                            << Qt::KeyboardModifiers() << "" << KeyOutcome::Reading;
    // Shift+Enter must not make a reading.
    QTest::newRow("Shift+Enter in the name box")
        << "txtName" << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::ShiftModifier) << ""
        << KeyOutcome::Nothing;
    QTest::newRow("Ctrl+P") << "txtName" << int(Qt::Key_P)
                            << Qt::KeyboardModifiers(Qt::ControlModifier) << "mnuPrint"
                            << KeyOutcome::Preview;
    QTest::newRow("Ctrl+Q") << "cboMonth" << int(Qt::Key_Q)
                            << Qt::KeyboardModifiers(Qt::ControlModifier) << "mnuExit"
                            << KeyOutcome::Closes;
    QTest::newRow("F1") << "cmdProceed" << int(Qt::Key_F1) << Qt::KeyboardModifiers() << "mnuOnline"
                        << KeyOutcome::OnlineHelp;
}

// Sends the row's key and checks each effect against the outcome, so each row also checks that the
// other effects did not happen.
void TestMainWindow::keysAndShortcuts()
{
    QFETCH(QString, target);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, entry);
    QFETCH(KeyOutcome, outcome);
    frmMain &w = *m_window;
    if (!entry.isEmpty()) {
        const auto *action = w.findChild<QAction *>(entry);
        QVERIFY(action);
        // key | modifiers.toInt() builds the combined sequence: Key_P with ControlModifier gives
        // Ctrl+P, which must equal the action's shortcut.
        QCOMPARE(action->shortcut(), QKeySequence(key | modifiers.toInt()));
    }
    // A name is set so that an Enter that makes a reading is not refused for an empty name.
    Named<QLineEdit>(w, "txtName")->setText(QStringLiteral("Kim"));
    auto *focus = w.findChild<QWidget *>(target);
    focus->setFocus();
    QString modalShown;
    // The zero timer fires on the next event-loop pass, which happens inside the modal dialog's
    // own loop. It records the dialog's name and closes it; without it, keyClick would not return
    // until the dialog closed. If no modal is shown, nothing is recorded.
    QTimer::singleShot(0, [&] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            modalShown = modal->objectName();
            modal->close();
        }
    });
    // Counts emissions of the window's closed signal during the key click.
    const QSignalSpy closed(&w, &frmMain::closed);
    QTest::keyClick(focus, Qt::Key(key), modifiers);

    // The result page is in front only for Reading, the preview dialog appears only for Preview,
    // and the help address opens only for OnlineHelp.
    QCOMPARE(frontPage(w, "pages") == QStringLiteral("fraResult"), outcome == KeyOutcome::Reading);
    QCOMPARE(modalShown, outcome == KeyOutcome::Preview ? QStringLiteral("frmSave") : QString());
    QCOMPARE(m_desktop->openedAddresses,
             outcome == KeyOutcome::OnlineHelp
                 ? QStringList{"https://zelvane.larkspiresoftwares.com/qv-free-zelvane-help.html"}
                 : QStringList());
    // The program's end (the exit screen) follows the window's closing: closingShowsTheExitScreen.
    QCOMPARE(closed.count(), outcome == KeyOutcome::Closes ? 1 : 0);
    QCOMPARE(w.isVisible(), outcome != KeyOutcome::Closes);
}

// Ctrl+Tab and Ctrl+Shift+Tab wrap between 0 and 2, while the page keys stop at the ends. The
// target varies to show the keys work wherever the focus is on the result page. Qt reports
// Shift+Tab as Key_Backtab, so that key is sent with Ctrl and Shift.
void TestMainWindow::keysSwitchTheReadingsTabs_data()
{
    QTest::addColumn<QString>("target"); // the control that has the focus
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    const Qt::KeyboardModifiers ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
    // Ctrl+Tab goes round, as a tab widget's does; Ctrl+PgDn and Ctrl+PgUp stop at the ends.
    QTest::newRow("Ctrl+Tab") << "TS" << int(Qt::Key_Tab) << ctrl << 0 << 1;
    QTest::newRow("Ctrl+Tab from the last") << "cmdBack" << int(Qt::Key_Tab) << ctrl << 2 << 0;
    QTest::newRow("Ctrl+Shift+Tab from the first")
        << "txtTraits(0)" << int(Qt::Key_Backtab) << ctrlShift << 0 << 2;
    QTest::newRow("Ctrl+Shift+Tab") << "TS" << int(Qt::Key_Backtab) << ctrlShift << 2 << 1;
    QTest::newRow("Ctrl+PgDn") << "txtTraits(1)" << int(Qt::Key_PageDown) << ctrl << 0 << 1;
    QTest::newRow("Ctrl+PgDn at the last") << "cmdBack" << int(Qt::Key_PageDown) << ctrl << 2 << 2;
    QTest::newRow("Ctrl+PgUp") << "TS" << int(Qt::Key_PageUp) << ctrl << 2 << 1;
    QTest::newRow("Ctrl+PgUp at the first") << "TS" << int(Qt::Key_PageUp) << ctrl << 0 << 0;
}

// Indexes 2, 20, 80 give March 21, 1980. The row starts on tab from, sends the key to the focused
// control, and checks both the tab strip and the page in front.
void TestMainWindow::keysSwitchTheReadingsTabs()
{
    QFETCH(QString, target);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, from);
    QFETCH(int, to);
    frmMain &w = *m_window;
    Proceed(w, QStringLiteral("Ann"), 2, 20, 80);
    auto *tabs = Named<QTabBar>(w, "TS");
    tabs->setCurrentIndex(from);
    QWidget *focus = Named<QWidget>(w, target);
    // TabFocusReason gives the focus the same way a Tab key would.
    focus->setFocus(Qt::TabFocusReason);
    QTest::keyClick(focus, Qt::Key(key), modifiers);
    QCOMPARE(tabs->currentIndex(), to);
    // The page shown is the tab marked; a control still shown keeps the focus.
    QCOMPARE(frontPage(w, "tabPages"), QStringLiteral("fraTabs(%1)").arg(to));
    // A trait box on a page that was switched away from is hidden, so focus is only checked for a
    // target still shown.
    if (focus->isVisible())
        QCOMPARE(QApplication::focusWidget(), focus);
}

// Checks what screen readers are told. Each date list is named by its caption and reports its
// chosen entry as its value and as its whole selected text. The name box is labelled through a
// relation, the sign picture is named after its sign, and the tab strip's name starts with a
// summary of the reading.
void TestMainWindow::namesForScreenReaders()
{
    frmMain &w = *m_window;
    // Each list is named by its caption, its value the entry chosen, which is also its text,
    // selected (where readers on Linux look for a list's value, and a new one to speak);
    // nothing says the caption twice.
    for (const auto &[control, name, entry] :
         {std::tuple{"cboMonth", "Birth month", 2}, std::tuple{"cboDate", "Birth day", 19},
          std::tuple{"cboYear", "Birth year", 80}}) {
        auto *list = Named<QComboBox>(w, control);
        // Indexes 2, 19 and 80 select March, the 20th day and 1980.
        list->setCurrentIndex(entry);
        QAccessibleInterface *told = QAccessible::queryAccessibleInterface(list);
        QCOMPARE(told->role(), QAccessible::ComboBox);
        QCOMPARE(told->text(QAccessible::Name), QLatin1String(name));
        QCOMPARE(told->text(QAccessible::Value), list->itemText(entry));
        QVERIFY(told->text(QAccessible::Description).isEmpty());
        QVERIFY(told->relations(QAccessible::Label).isEmpty());
        QVERIFY(told->textInterface());
        QCOMPARE(told->textInterface()->text(0, told->textInterface()->characterCount()),
                 list->itemText(entry));
        int start = -1;
        int end = -1;
        told->textInterface()->selection(0, &start, &end);
        // The selection runs from 0 to the entry's length, for example 0 to 5 for "March".
        QCOMPARE(std::pair(start, end), std::pair(0, int(list->itemText(entry).size())));
        QVERIFY(told->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::showMenuAction()));
        // The only child is the list's view of entries.
        QCOMPARE(told->childCount(), 1); // the list of entries
        QCOMPARE(told->child(0)->object(), static_cast<QObject *>(list->view()));
    }
    // The month list kept index 2 from the loop, so its value is still "March".
    QCOMPARE(QAccessible::queryAccessibleInterface(Named<QComboBox>(w, "cboMonth"))
                 ->text(QAccessible::Value),
             QStringLiteral("March"));
    QCOMPARE(QAccessible::queryAccessibleInterface(Named<QLineEdit>(w, "txtName"))
                 ->relations(QAccessible::Label)
                 .first()
                 .first->text(QAccessible::Name),
             QStringLiteral("Name"));
    // The sign picture is named after the sign it shows.
    Proceed(w, QStringLiteral("Ann"), 11, 24, 90); // 25 December
    auto *picSunSign = Named<QLabel>(w, "picSunSign");
    QCOMPARE(QAccessible::queryAccessibleInterface(picSunSign)->text(QAccessible::Name),
             QStringLiteral("Capricorn sign"));
    // The focus goes on to the page tabs, which tell the result first, then the tab's name.
    auto *TS = Named<QTabBar>(w, "TS");
    // After a reading the focus lands on the tab strip, whose name is the summary followed by the
    // tab's title.
    QCOMPARE(QApplication::focusWidget(), TS);
    QCOMPARE(QAccessible::queryAccessibleInterface(TS)->text(QAccessible::Name),
             QStringLiteral("The reading of Ann: sun sign Capricorn, remedy Natrum Sulphuricum. "
                            "Sun Sign Characteristics"));
    // Switching away and back again leaves only the tab's title in the name.
    TS->setCurrentIndex(1);
    TS->setCurrentIndex(0);
    QCOMPARE(QAccessible::queryAccessibleInterface(TS)->text(QAccessible::Name),
             QStringLiteral("Sun Sign Characteristics"));
    QTest::mouseClick(Named<QPushButton>(w, "cmdBack"), Qt::LeftButton);
    // Index 3, 0 gives the first of April, so the picture's name changes to the new sign.
    Proceed(w, QStringLiteral("Ann"), 3, 0, 90); // 1 April
    QCOMPARE(QAccessible::queryAccessibleInterface(picSunSign)->text(QAccessible::Name),
             QStringLiteral("Aries sign"));
}

// Exiting from the menu deletes the main window while the program goes on to the exit screen.
// Closing that screen is what reports exit status 0, once.
void TestMainWindow::closingShowsTheExitScreen()
{
    // The Application makes its own main window, so the fixture's window is removed first.
    m_window.reset();
    QTemporaryDir lockDir;
    Application application(lockDir.path());
    application.start();
    QPointer<frmMain> main = application.mainWindow();
    QVERIFY(main);
    Named<QAction>(*main, "mnuExit")->trigger();
    // The QPointer becomes null when the window is deleted, and QTRY_VERIFY waits for that.
    QTRY_VERIFY(!main); // the main window is gone; the program runs on
    // The program goes on with the exit screen; closing that ends it once.
    QVERIFY(m_desktop->exitStatuses.isEmpty());
    frmExitScreen *exitScreen = nullptr;
    // Picks the visible exit screen among the top-level widgets.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *screen = qobject_cast<frmExitScreen *>(widget); screen && screen->isVisible())
            exitScreen = screen;
    }
    QVERIFY(exitScreen);
    exitScreen->close();
    QCOMPARE(m_desktop->exitStatuses, QList<int>{0});
}

// The reading belongs to the Application: it does not exist before start, the window shows that
// same object, and it keeps its sign after the window is gone.
void TestMainWindow::theApplicationHoldsTheReading()
{
    m_window.reset();
    QTemporaryDir lockDir;
    Application application(lockDir.path());
    QVERIFY(!application.readingInHand()); // nothing made before the start
    application.start();
    QPointer<frmMain> main = application.mainWindow();
    const ReadingInHand *inHand = application.readingInHand();
    QVERIFY(main);
    QVERIFY(inHand);
    Proceed(*main, QStringLiteral("Ann"), 3, 0, 90); // 1 April 1990
    // The window shows the application's reading, not one of its own...
    QCOMPARE(&main->reading(), &inHand->reading());
    QCOMPARE(inHand->reading().details().strSunSign, std::string("Aries"));
    // ...which stays in hand when the window has gone.
    Named<QAction>(*main, "mnuExit")->trigger();
    QTRY_VERIFY(!main);
    QCOMPARE(inHand->reading().details().strSunSign, std::string("Aries"));
    // Closes every exit screen left by the exit, so none remains among the top-level widgets.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<frmExitScreen *>(widget))
            widget->close();
    }
}

// draw is the value queued for the Application's random draw. number is the promotion number it
// must pick, front is the label that must end up on top, and address is the one its click opens.
void TestMainWindow::startupRotation_data()
{
    QTest::addColumn<double>("draw");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("front");
    QTest::addColumn<QString>("address");
    QTest::newRow("1") << 0.0 << 1 << "lblCobrand"
                       << "https://help.larkspiresoftwares.com/co-brand.html";
    QTest::newRow("4") << 0.55 << 4 << "lblFullBrand"
                       << "https://help.larkspiresoftwares.com/fully-branded.html";
    QTest::newRow("5") << 0.7 << 5 << "lblCobrand"
                       << "https://help.larkspiresoftwares.com/co-brand.html";
}

// Starting the Application seeds the random source once and takes the queued draw. The label on
// top at the middle of lblCobrand must be the row's front label, and clicking it opens that
// label's address.
void TestMainWindow::startupRotation()
{
    QFETCH(double, draw);
    QFETCH(int, number);
    QFETCH(QString, front);
    QFETCH(QString, address);
    m_window.reset();
    QTemporaryDir lockDir;
    // Queued before start, so the draw made during start takes this value.
    m_desktop->draws.enqueue(draw);
    Application startup(lockDir.path());
    startup.start();
    frmMain *main = startup.mainWindow();
    QVERIFY(main);
    QVERIFY(main->isVisible());
    QCOMPARE(m_desktop->seeds, 1);
    QCOMPARE(startup.promotionNumber(), number);
    // The label in front is the one seen and clicked.
    const QPoint middle = Named<LinkLabel>(*main, "lblCobrand")->geometry().center();
    QWidget *hit = Named<QWidget>(*main, "fraFullBrand")->childAt(middle);
    QVERIFY(hit);
    QCOMPARE(hit->objectName(), front);
    QTest::mouseClick(hit, Qt::LeftButton);
    QCOMPARE(m_desktop->openedAddresses, QStringList{address});
    // Deletes the Application's window before startup goes out of scope.
    delete main;
}

// With the stored value below in the settings, start shows one question before the main window.
// The desktop answers it, and that answer leads to one opened address. The main window appears
// only after the question.
void TestMainWindow::reminderAnsweredBeforeMainWindow()
{
    m_window.reset();
    QTemporaryDir lockDir;
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope,
                       QCoreApplication::applicationName());
    // Key and value are stored in their scrambled form, as the Application reads them.
    settings.setValue(QStringLiteral("Settings/") + Scrambler::ScrambleText(u"Duration"),
                      Scrambler::ScrambleText(u"2020-01-01"));
    settings.sync();
    // Starts true, so the check below also fails if no message is ever shown.
    bool mainWindowShownDuringQuestion = true;
    // Runs when a message is shown and records whether any main window is visible at that moment.
    m_desktop->onMessage = [&](const ShownMessage &) {
        mainWindowShownDuringQuestion = false;
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (qobject_cast<frmMain *>(widget) && widget->isVisible())
                mainWindowShownDuringQuestion = true;
        }
    };
    Application startup(lockDir.path());
    startup.start();
    QCOMPARE(m_desktop->messages.size(), 1);
    QVERIFY(!mainWindowShownDuringQuestion);
    QVERIFY(startup.mainWindow() && startup.mainWindow()->isVisible());
    QCOMPARE(m_desktop->openedAddresses.size(), 1); // answered Yes
    delete startup.mainWindow();
}

// QTEST_MAIN makes the application object and runs every private slot of TestMainWindow.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"

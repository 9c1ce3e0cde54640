/*
 * Tests the exit screen. It checks the support message chosen by the random draw taken when the
 * screen opens. It checks the window itself: fixed size, kept on top, shown without activating,
 * and laid out so that everything fits. The visit button and the download link must open their
 * pages through the fake desktop, and every way of closing must end the program exactly once, with
 * status 0. It also covers the tab order, the placeholders of the referral form and email boxes
 * that refuse typed spaces. A valid referral opens an address carrying the form in its query, and
 * closing the main window of a running application brings the screen up. Each test shows a new
 * screen through open(), and keyboard tests call activate() first; the fake desktop installed by
 * init supplies the queued draws and records seeds, addresses, messages and exit statuses.
 */
#include "Controls.h"
#include "FakeDesktop.h"
#include "app/Application.h"
#include "promotion/Promotion.h"
#include "windows/LinkLabel.h"
#include "windows/frmExitScreen.h"
#include "windows/frmMain.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>

#include <memory>

using modTellAFriend::Field;

class TestExitScreen : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void supportMessageOfTheDraw_data();
    void supportMessageOfTheDraw();
    void opensOnTopWithoutActivation();
    void visitButtonSpringsBack();
    void downloadsLink();
    void endsTheProgramOnce_data();
    void endsTheProgramOnce();
    void tabOrder();
    void placeholdersOnFocus_data();
    void placeholdersOnFocus();
    void hiddenMessageBoxTakesPartInTheForm();
    void emailBoxesRefuseSpaces_data();
    void emailBoxesRefuseSpaces();
    void validReferralOpensThePage();
    void closingTheMainWindowShowsIt();

private:
    frmExitScreen &open();
    void activate();
    // Key clicks are sent here, to wherever the application's focus currently is, rather than to a
    // fixed widget.
    QWidget *focused() const { return QApplication::focusWidget(); }

    // Set by every init; supplies the random draws and records what the screen asks of the
    // desktop.
    FakeDesktop *m_desktop = nullptr;
    // Owns the screen opened by open(); destroyed in cleanup, after the test's checks.
    std::unique_ptr<frmExitScreen> m_screen;
};

void TestExitScreen::init()
{
    m_desktop = &InstallFakeDesktop();
}

void TestExitScreen::cleanup()
{
    m_screen.reset();
}

// Shows the screen without making it modal; since it opens without activating, tests that type
// must also call activate().
frmExitScreen &TestExitScreen::open()
{
    m_screen = std::make_unique<frmExitScreen>();
    m_screen->show();
    // Only a warning, so the test's own checks decide whether the screen was usable.
    if (!QTest::qWaitForWindowExposed(m_screen.get()))
        qWarning("exit screen not exposed");
    return *m_screen;
}

void TestExitScreen::activate()
{
    // The screen is shown without being activated (see opensOnTopWithoutActivation), so without
    // this no key clicks would reach it.
    m_screen->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_screen.get()));
}

void TestExitScreen::supportMessageOfTheDraw_data()
{
    // The value the fake desktop's randomUnit returns, one per row.
    QTest::addColumn<double>("draw");
    QTest::addColumn<int>("message"); // 1 to 4
    // The first four rows fall in successive quarters of the draw's range and expect messages 1 to
    // 4 in turn.
    QTest::newRow("0.0") << 0.0 << 1;
    QTest::newRow("0.3") << 0.3 << 2;
    QTest::newRow("0.6") << 0.6 << 3;
    QTest::newRow("0.9") << 0.9 << 4;
    // 0.99999999 held as a float rounds to 1.0, just past the last quarter; the row expects the
    // second message.
    QTest::newRow("1.0 in single precision: text kept") << 0.99999999 << 2;
}

void TestExitScreen::supportMessageOfTheDraw()
{
    QFETCH(double, draw);
    QFETCH(int, message);
    // Queued before opening, because the screen takes its draw while it is being built.
    m_desktop->draws.enqueue(draw);
    frmExitScreen &w = open();
    // One seeding and one draw per opening: the queue must be empty afterwards.
    QCOMPARE(m_desktop->seeds, 1);
    QVERIFY(m_desktop->draws.isEmpty());
    // SupportMessage is indexed from 0, so message 1 is index 0.
    QCOMPARE(Named<QLabel>(w, "Label2")->text(), Promotion::SupportMessage(message - 1));
    QVERIFY(!Named<QLabel>(w, "Label2")->text().isEmpty());
}

void TestExitScreen::opensOnTopWithoutActivation()
{
    frmExitScreen &w = open();
    QCOMPARE(w.windowTitle(), QStringLiteral("QV Zelvane v1.0"));
    QVERIFY(w.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // Shown over other windows but without taking focus from them; the tests that type must
    // activate it first.
    QVERIFY(w.testAttribute(Qt::WA_ShowWithoutActivating));
    QVERIFY(!w.isModal());
    // With the minimum size equal to the maximum, 741 by 315 is the only size the screen can take.
    QCOMPARE(w.size(), QSize(741, 315));
    QCOMPARE(w.minimumSize(), w.maximumSize());
    // Exit holds the focus from the start, which is where the tab order begins and Escape is sent
    // from.
    QCOMPARE(w.focusWidget(), Named<QPushButton>(w, "cmdClose"));
    QCOMPARE(Named<QLabel>(w, "Label1")->text(), QStringLiteral("QV Zelvane v1.0"));
    QCOMPARE(Named<QPushButton>(w, "Check1")->text(),
             QStringLiteral("Click Here To Visit www.larkspiresoftwares.com Now"));
    QCOMPARE(Named<QPushButton>(w, "cmdClose")->text(), QStringLiteral("E&xit"));
    QCOMPARE(Named<QPushButton>(w, "cmdSubmit")->text(), QStringLiteral("Refer A Friend &Now"));
    QCOMPARE(Named<QGroupBox>(w, "Frame2")->title(), QStringLiteral("Refer A Friend"));
    QCOMPARE(Named<QGroupBox>(w, "Frame6")->title(),
             QStringLiteral("Download Larkspire Softwares"));
    // The message box lies below the frame's inner area: never seen.
    QVERIFY(!Named<QGroupBox>(w, "Frame2")
                 ->rect()
                 .intersects(Named<QPlainTextEdit>(w, "txtMessage")->geometry()));
    // Still visible as a widget although it lies outside the frame's area, which keeps it part of
    // the form that is sent.
    QVERIFY(Named<QPlainTextEdit>(w, "txtMessage")->isVisible());
    // Nothing else leaves its window or frame, and the texts that wrap fit their boxes.
    for (QWidget *child : w.findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        QVERIFY2(w.rect().contains(child->geometry()), qPrintable(child->objectName()));
    // Each frame's children must lie within it, except the message box, which lies outside by
    // design.
    for (QGroupBox *frame : {Named<QGroupBox>(w, "Frame2"), Named<QGroupBox>(w, "Frame6")}) {
        for (QWidget *child : frame->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (child != Named<QPlainTextEdit>(w, "txtMessage"))
                QVERIFY2(frame->rect().contains(child->geometry()),
                         qPrintable(child->objectName()));
        }
    }
    // Wrapped paragraphs need no more height for their width than they have.
    for (QLabel *label : {Named<QLabel>(w, "Label2"), Named<QLabel>(w, "Label3")})
        QVERIFY2(label->heightForWidth(label->width()) <= label->height(),
                 qPrintable(label->objectName()));
    // The link and the visit button are at least as wide as their texts, so nothing is cut off.
    QVERIFY(Named<LinkLabel>(w, "lblGoToHome")->sizeHint().width() <=
            Named<LinkLabel>(w, "lblGoToHome")->width());
    QVERIFY(Named<QPushButton>(w, "Check1")->sizeHint().width() <=
            Named<QPushButton>(w, "Check1")->width());
}

void TestExitScreen::visitButtonSpringsBack()
{
    frmExitScreen &w = open();
    // Checkable, yet left unchecked after every press: each press opens the page again.
    QVERIFY(Named<QPushButton>(w, "Check1")->isCheckable());
    QVERIFY(!Named<QPushButton>(w, "Check1")->isChecked());
    QCOMPARE(Named<QPushButton>(w, "Check1")->cursor().shape(), Qt::PointingHandCursor);
    const QString home = QStringLiteral("https://larkspiresoftwares.com");
    QTest::mouseClick(Named<QPushButton>(w, "Check1"), Qt::LeftButton);
    QVERIFY(!Named<QPushButton>(w, "Check1")->isChecked());
    QCOMPARE(m_desktop->openedAddresses, QStringList{home});
    QTest::mouseClick(Named<QPushButton>(w, "Check1"), Qt::LeftButton);
    QVERIFY(!Named<QPushButton>(w, "Check1")->isChecked());
    QCOMPARE(m_desktop->openedAddresses, (QStringList{home, home}));
    // The keyboard works the same.
    activate();
    Named<QPushButton>(w, "Check1")->setFocus();
    QTest::keyClick(Named<QPushButton>(w, "Check1"), Qt::Key_Space);
    QVERIFY(!Named<QPushButton>(w, "Check1")->isChecked());
    QCOMPARE(m_desktop->openedAddresses.size(), 3);
    QVERIFY(m_desktop->messages.isEmpty());
}

void TestExitScreen::downloadsLink()
{
    frmExitScreen &w = open();
    QCOMPARE(Named<LinkLabel>(w, "lblGoToHome")->text(),
             QStringLiteral("Click Here To Visit Larkspire Softwares"));
    QCOMPARE(Named<LinkLabel>(w, "lblGoToHome")->cursor().shape(), Qt::PointingHandCursor);
    // The right click must open nothing; only the left click may add the one address checked
    // below.
    QTest::mouseClick(Named<LinkLabel>(w, "lblGoToHome"), Qt::RightButton);
    QTest::mouseClick(Named<LinkLabel>(w, "lblGoToHome"), Qt::LeftButton);
    QCOMPARE(m_desktop->openedAddresses,
             QStringList{"https://www.larkspiresoftwares.com/larkspiresoftwares"});
    // The paragraph beside it is no link.
    QTest::mouseClick(Named<QLabel>(w, "Label3"), Qt::LeftButton);
    // A click on the paragraph leaves the count at the single address.
    QCOMPARE(m_desktop->openedAddresses.size(), 1);
}

// The four ways the program is ended from the screen.
enum class Ending { ExitButton, AccessKey, Escape, CloseBox };

void TestExitScreen::endsTheProgramOnce_data()
{
    QTest::addColumn<Ending>("how");
    QTest::newRow("Exit button") << Ending::ExitButton;
    QTest::newRow("access key") << Ending::AccessKey;
    QTest::newRow("Escape") << Ending::Escape;
    QTest::newRow("close box") << Ending::CloseBox;
}

void TestExitScreen::endsTheProgramOnce()
{
    QFETCH(Ending, how);
    frmExitScreen &w = open();
    // A second top-level window: ending the program must hide it as well as the screen.
    QWidget other; // every window closes with the program
    other.show();
    switch (how) {
    case Ending::ExitButton:
        QTest::mouseClick(Named<QPushButton>(w, "cmdClose"), Qt::LeftButton);
        break;
    case Ending::AccessKey:
        activate();
        // Alt+X is the access key of the Exit button ("E&xit"); the check then polls until the
        // screen has gone.
        QTest::keyClick(&w, Qt::Key_X, Qt::AltModifier);
        QTRY_VERIFY(!w.isVisible());
        break;
    case Ending::Escape:
        activate();
        QTest::keyClick(focused(), Qt::Key_Escape);
        break;
    case Ending::CloseBox:
        QVERIFY(w.close());
        break;
    }
    // Exactly one exit, with status 0, whichever way was taken.
    QCOMPARE(m_desktop->exitStatuses, QList<int>{0});
    QVERIFY(m_desktop->messages.isEmpty());
    QVERIFY(!w.isVisible());
    QVERIFY(!other.isVisible());
}

void TestExitScreen::tabOrder()
{
    frmExitScreen &w = open();
    activate();
    // Starts at Exit, so the first Tab wraps round to the link.
    QCOMPARE(focused(), Named<QPushButton>(w, "cmdClose"));
    // As the screen reads: the form line by line, Refer, then Visit and Exit, the link at the
    // foot of the column beside them, and round again; the message box, never seen, never
    // takes the focus.
    const QList<QWidget *> order = {
        Named<LinkLabel>(w, "lblGoToHome"),    Named<QLineEdit>(w, "txtName"),
        Named<QLineEdit>(w, "txtEmail"),       Named<QLineEdit>(w, "txtFriendName"),
        Named<QLineEdit>(w, "txtFriendEmail"), Named<QPushButton>(w, "cmdSubmit"),
        Named<QPushButton>(w, "Check1"),       Named<QPushButton>(w, "cmdClose")};
    // Each Tab must land on the next widget of the order, ending back on Exit.
    for (QWidget *next : order) {
        QTest::keyClick(focused(), Qt::Key_Tab);
        QCOMPARE(focused(), next);
    }
    // Backtab from Exit walks the same order in reverse and wraps back to Exit.
    for (QWidget *previous : QList<QWidget *>{
             Named<QPushButton>(w, "Check1"), Named<QPushButton>(w, "cmdSubmit"),
             Named<QLineEdit>(w, "txtFriendEmail"), Named<QLineEdit>(w, "txtFriendName"),
             Named<QLineEdit>(w, "txtEmail"), Named<QLineEdit>(w, "txtName"),
             Named<LinkLabel>(w, "lblGoToHome"), Named<QPushButton>(w, "cmdClose")}) {
        QTest::keyClick(focused(), Qt::Key_Backtab);
        QCOMPARE(focused(), previous);
    }
    // The message box is never reached by Tab or Backtab, because it takes no focus at all.
    QCOMPARE(Named<QPlainTextEdit>(w, "txtMessage")->focusPolicy(), Qt::NoFocus);
}

void TestExitScreen::placeholdersOnFocus_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("placeholder");
    QTest::addColumn<QString>("initial");
    // Each row gives the field, its box's name, its placeholder and the text it starts with; only
    // the message starts with more than its placeholder, a trailing CRLF.
    QTest::newRow("txtName") << int(Field::ReferrerName) << "txtName"
                             << "Your Name"
                             << "Your Name";
    QTest::newRow("txtEmail") << int(Field::ReferrerEmail) << "txtEmail"
                              << "Your Email Address"
                              << "Your Email Address";
    QTest::newRow("txtMessage") << int(Field::ReferralMessage) << "txtMessage"
                                << "Your Message"
                                << "Your Message\r\n";
    QTest::newRow("txtFriendName") << int(Field::FriendName) << "txtFriendName"
                                   << "Friend's Name"
                                   << "Friend's Name";
    QTest::newRow("txtFriendEmail") << int(Field::FriendEmail) << "txtFriendEmail"
                                    << "Friend's Email Address"
                                    << "Friend's Email Address";
}

void TestExitScreen::placeholdersOnFocus()
{
    QFETCH(int, field);
    QFETCH(QString, box);
    QFETCH(QString, placeholder);
    QFETCH(QString, initial);
    const auto which = static_cast<Field>(field);
    frmExitScreen &w = open();
    activate();
    auto *input = w.findChild<QWidget *>(box);
    QVERIFY(input);
    QVERIFY(!input->accessibleName().isEmpty());
    // Every box starts showing its initial text.
    QCOMPARE(w.fieldText(which), initial);

    // Entering: the placeholder goes; the message's first text is no placeholder and stays.
    input->setFocus(Qt::TabFocusReason);
    QCOMPARE(focused(), input);
    // Entering clears a box only when it holds its placeholder: "Your Name" becomes empty, while
    // "Your Message\r\n" differs from "Your Message" and stays.
    QCOMPARE(w.fieldText(which), initial == placeholder ? QString() : initial);
    // Leaving a blank box puts the placeholder back.
    w.setFieldText(which, QStringLiteral("  "));
    Named<QPushButton>(w, "cmdClose")->setFocus(Qt::TabFocusReason);
    QCOMPARE(w.fieldText(which), placeholder);
    // A placeholder padded with spaces is still the placeholder.
    w.setFieldText(which, QStringLiteral(" ") + placeholder + QStringLiteral(" "));
    input->setFocus(Qt::MouseFocusReason);
    QCOMPARE(w.fieldText(which), QString());
    // What the user typed stays.
    QTest::keyClicks(input, QStringLiteral("Kim"));
    Named<QPushButton>(w, "cmdClose")->setFocus(Qt::TabFocusReason);
    QCOMPARE(w.fieldText(which), QStringLiteral("Kim"));
    // Moving to another window is no leaving of the box.
    input->setFocus(Qt::TabFocusReason);
    w.setFieldText(which, QString());
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QCOMPARE(w.fieldText(which), QString());
    QVERIFY(m_desktop->messages.isEmpty());
}

void TestExitScreen::hiddenMessageBoxTakesPartInTheForm()
{
    frmExitScreen &w = open();
    activate();
    // Filled in by the keyboard alone: the message goes as the box first holds it.
    Named<QLineEdit>(w, "txtName")->setFocus(Qt::TabFocusReason);
    for (const char *text : {"Ann", "ann@example.org", "Bob", "bob@example.net"}) {
        QTest::keyClicks(focused(), QLatin1String(text));
        QTest::keyClick(focused(), Qt::Key_Tab);
    }
    QCOMPARE(focused(), Named<QPushButton>(w, "cmdSubmit"));
    QTest::keyClick(focused(), Qt::Key_Return);
    QVERIFY(m_desktop->messages.isEmpty());
    QCOMPARE(m_desktop->openedAddresses.size(), 1);
    const QUrlQuery query{QUrl(m_desktop->openedAddresses.constFirst())};
    // The message box was never touched, so its initial text, CRLF included, is sent.
    QCOMPARE(query.queryItemValue("taf3", QUrl::FullyDecoded), QStringLiteral("Your Message\r\n"));

    // Its placeholder is no message.
    w.setFieldText(Field::ReferralMessage, QStringLiteral("Your Message"));
    QTest::mouseClick(Named<QPushButton>(w, "cmdSubmit"), Qt::LeftButton);
    VERIFY_SHOWN_ONLY(*m_desktop, {.text = QStringLiteral("Please Enter Your Message")});
    QCOMPARE(m_desktop->openedAddresses.size(), 1);
}

void TestExitScreen::emailBoxesRefuseSpaces_data()
{
    // Only the two email boxes refuse spaces; the name boxes accept them.
    QTest::addColumn<QString>("box");
    QTest::addColumn<bool>("refused");
    QTest::newRow("txtEmail") << "txtEmail" << true;
    QTest::newRow("txtFriendEmail") << "txtFriendEmail" << true;
    QTest::newRow("txtName") << "txtName" << false;
    QTest::newRow("txtFriendName") << "txtFriendName" << false;
}

void TestExitScreen::emailBoxesRefuseSpaces()
{
    QFETCH(QString, box);
    QFETCH(bool, refused);
    frmExitScreen &w = open();
    activate();
    auto *input = w.findChild<QLineEdit *>(box);
    QVERIFY(input);
    input->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(input, QStringLiteral("ab"));
    QTest::keyClick(input, Qt::Key_Space);
    QTest::keyClicks(input, QStringLiteral("c"));
    // After the refusal the focus stays in the box.
    QCOMPARE(focused(), input);
    if (!refused) {
        QCOMPARE(input->text(), QStringLiteral("ab c"));
        QVERIFY(m_desktop->messages.isEmpty());
        return;
    }
    // The typed space is dropped, while the letters on both sides are kept.
    QCOMPARE(input->text(), QStringLiteral("abc"));
    VERIFY_SHOWN_ONLY(*m_desktop, {.text = QStringLiteral("Email Address Cannot Contain Space"),
                                   .icon = Desktop::Icon::Error,
                                   .buttons = Desktop::Buttons::Ok,
                                   .title = QStringLiteral("QV Zelvane")});
    // Only typed spaces are refused.
    input->insert(QStringLiteral(" d"));
    QCOMPARE(input->text(), QStringLiteral("abc d"));
    QCOMPARE(m_desktop->messages.size(), 1);
}

void TestExitScreen::validReferralOpensThePage()
{
    frmExitScreen &w = open();
    activate();
    // Spaces around the name and an ampersand: the query holds it trimmed, and decoding shows the
    // ampersand survives.
    Named<QLineEdit>(w, "txtName")->setText(QStringLiteral(" Ann & Co "));
    Named<QLineEdit>(w, "txtEmail")->setText(QStringLiteral("ann@example.org"));
    // The message is sent with its CRLF, although the box shows only the line feed (see below).
    w.setFieldText(Field::ReferralMessage, QStringLiteral("Try it:\r\nit is free"));
    Named<QLineEdit>(w, "txtFriendName")->setText(QStringLiteral("Bob"));
    Named<QLineEdit>(w, "txtFriendEmail")->setText(QStringLiteral("bob@example.net"));
    QTest::mouseClick(Named<QPushButton>(w, "cmdSubmit"), Qt::LeftButton);
    QVERIFY(m_desktop->messages.isEmpty());
    QCOMPARE(m_desktop->openedAddresses.size(), 1);
    const QUrlQuery query{QUrl(m_desktop->openedAddresses.constFirst())};
    QCOMPARE(query.queryItemValue("taf1", QUrl::FullyDecoded), QStringLiteral("Ann & Co"));
    QCOMPARE(query.queryItemValue("taf3", QUrl::FullyDecoded),
             QStringLiteral("Try it:\r\nit is free"));
    QCOMPARE(query.queryItemValue("taf5", QUrl::FullyDecoded), QStringLiteral("bob@example.net"));
    // The form stays as it was and may be sent again, here by its access key.
    QCOMPARE(Named<QLineEdit>(w, "txtName")->text(), QStringLiteral(" Ann & Co "));
    QCOMPARE(Named<QPlainTextEdit>(w, "txtMessage")->toPlainText(),
             QStringLiteral("Try it:\nit is free"));
    QCOMPARE(Named<QLineEdit>(w, "txtFriendEmail")->text(), QStringLiteral("bob@example.net"));
    // Alt+N is the access key of "Refer A Friend &Now"; the second address must equal the first.
    QTest::keyClick(focused(), Qt::Key_N, Qt::AltModifier);
    QTRY_COMPARE(m_desktop->openedAddresses.size(), 2);
    QCOMPARE(m_desktop->openedAddresses.at(1), m_desktop->openedAddresses.at(0));
}

void TestExitScreen::closingTheMainWindowShowsIt()
{
    // A private lock folder for this application, separate from any other running copy.
    QTemporaryDir lockDir;
    Application application(lockDir.path());
    application.start();
    QPointer<frmMain> main = application.mainWindow();
    QVERIFY(main);
    QVERIFY(QTest::qWaitForWindowExposed(main));

    // Exiting from the menu closes the main window and must show the exit screen rather than end
    // the program.
    Named<QAction>(*main, "mnuExit")->trigger();
    QPointer<frmExitScreen> exitScreen;
    // The screen is found among the top-level windows.
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (auto *found = qobject_cast<frmExitScreen *>(window))
            exitScreen = found;
    }
    QVERIFY(exitScreen);
    QVERIFY(exitScreen->isVisible());
    // Deleted when closed, which the last QTRY_VERIFY waits for.
    QVERIFY(exitScreen->testAttribute(Qt::WA_DeleteOnClose));
    QVERIFY(m_desktop->exitStatuses.isEmpty());
    QVERIFY(m_desktop->messages.isEmpty());
    // Polls until the main window has been deleted, while no exit has yet been recorded.
    QTRY_VERIFY(!main); // the main window is gone; the program runs on

    // Only the Exit button ends the program, with status 0, and the screen is deleted.
    QTest::mouseClick(Named<QPushButton>(*exitScreen, "cmdClose"), Qt::LeftButton);
    QCOMPARE(m_desktop->exitStatuses, QList<int>{0});
    QTRY_VERIFY(!exitScreen);
}

QTEST_MAIN(TestExitScreen)
#include "tst_exitscreen.moc"

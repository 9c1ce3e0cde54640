/*
 * Tests the about box: its fixed size, window flags and focus, its white-on-red texts that fit
 * their places, its two links, and the line above the button. Also checked: a left click on a link
 * opens its address through the fake desktop and leaves the box open, and each of four ways of
 * closing hides it without opening anything or ending the program. The main window's help menu
 * must run a new modal box each time. Every test opens its box through open(), which keeps it in
 * m_box until cleanup, and reads what the fake desktop installed by init recorded.
 */
#include "Controls.h"
#include "FakeDesktop.h"
#include "windows/LinkLabel.h"
#include "windows/frmAbout.h"
#include "windows/frmMain.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>

class TestAbout : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void looksAsTheProgramShowsIt();
    void linksOpenTheirPageAndLeaveTheBoxOpen_data();
    void linksOpenTheirPageAndLeaveTheBoxOpen();
    void closing_data();
    void closing();
    void helpMenuRunsAFreshModalBox();

private:
    frmAbout &open();

    // Set by every init; its lists of opened addresses, shown messages and exit statuses are what
    // the tests check.
    FakeDesktop *m_desktop = nullptr;
    // Kept here rather than on the stack so the box lives until cleanup, after the test's checks
    // have run.
    std::unique_ptr<frmAbout> m_box;
};

void TestAbout::init()
{
    m_desktop = &InstallFakeDesktop();
}

void TestAbout::cleanup()
{
    // A row that never called open() leaves this null, and the reset then does nothing.
    m_box.reset();
}

frmAbout &TestAbout::open()
{
    m_box = std::make_unique<frmAbout>();
    m_box->open(); // window-modal without blocking the test
    // Only a warning: the test goes on, and its own checks decide whether the box was usable.
    if (!QTest::qWaitForWindowExposed(m_box.get()))
        qWarning("about box not exposed");
    return *m_box;
}

void TestAbout::looksAsTheProgramShowsIt()
{
    frmAbout &box = open();
    QCOMPARE(box.windowTitle(), QStringLiteral("QV Zelvane v1.0"));
    QVERIFY(box.isModal());
    // With the minimum size equal to the maximum, 471 by 203 is the only size the box can take.
    QCOMPARE(box.size(), QSize(471, 203));
    QCOMPARE(box.minimumSize(), box.maximumSize());
    const Qt::WindowFlags flags = box.windowFlags();
    QVERIFY(flags.testFlag(Qt::MSWindowsFixedSizeDialogHint));
    QVERIFY(!flags.testFlag(Qt::WindowContextHelpButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    // Focus on OK, and OK as the default button, is what lets Enter close the box in closing().
    QCOMPARE(box.focusWidget(), Named<QPushButton>(box, "cmdOK"));
    QVERIFY(Named<QPushButton>(box, "cmdOK")->isDefault());

    QCOMPARE(Named<QLabel>(box, "Label2")->text(), QStringLiteral("QV Zelvane v1.0"));
    QCOMPARE(Named<QLabel>(box, "Label3")->text(),
             QStringLiteral("Home Business Opportunity. Start your own Internet business and make "
                            "money online. Get this software fully branded for your website."));
    QCOMPARE(Named<LinkLabel>(box, "lblCoBrand")->text(),
             QStringLiteral("Click here for more details"));
    QVERIFY(Named<LinkLabel>(box, "lblHomePage")
                ->text()
                .contains(QStringLiteral("www.larkspiresoftwares.com")));

    // White on red, painted: every text of the box.
    for (QLabel *label :
         {static_cast<QLabel *>(Named<LinkLabel>(box, "lblHomePage")), Named<QLabel>(box, "Label3"),
          static_cast<QLabel *>(Named<LinkLabel>(box, "lblCoBrand")), Named<QLabel>(box, "Label2"),
          Named<QLabel>(box, "Label1")}) {
        const QString name = label->objectName();
        // Without its own background filled, a label shows the box's background; the pixel at (0,
        // 0) checks that red is what is actually drawn.
        QVERIFY2(label->autoFillBackground(), qPrintable(name));
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(255, 255, 255));
        QCOMPARE(label->grab().toImage().pixelColor(0, 0), QColor(255, 0, 0));
        // Inside the box, nothing cut off.
        QVERIFY2(box.rect().contains(label->geometry()), qPrintable(name));
        // A wrapping label needs at least the height its text takes at its width; a label that
        // does not wrap must be exactly its size hint, so no text is cut off.
        if (label->wordWrap())
            QVERIFY2(label->heightForWidth(label->width()) <= label->height(), qPrintable(name));
        else
            QCOMPARE(label->size(), label->sizeHint());
    }
    // The icon's label is read at its top-right pixel, which must be white rather than the red
    // behind the texts.
    QCOMPARE(Named<QLabel>(box, "picIcon")
                 ->grab()
                 .toImage()
                 .pixelColor(Named<QLabel>(box, "picIcon")->width() - 1, 0),
             QColor(Qt::white));
    for (QLabel *link : {static_cast<QLabel *>(Named<LinkLabel>(box, "lblHomePage")),
                         static_cast<QLabel *>(Named<LinkLabel>(box, "lblCoBrand"))}) {
        QVERIFY(link->font().underline());
        QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
    }
    // The line runs across the whole box above the button.
    QVERIFY(Named<QFrame>(box, "Line2")->geometry().left() <= 0);
    // QRect::right() is left + width - 1, so reaching box.width() - 1 means the line touches the
    // right edge.
    QVERIFY(Named<QFrame>(box, "Line2")->geometry().right() >= box.width() - 1);
    QVERIFY(Named<QFrame>(box, "Line2")->geometry().bottom() <
            Named<QPushButton>(box, "cmdOK")->geometry().top());
}

void TestAbout::linksOpenTheirPageAndLeaveTheBoxOpen_data()
{
    // An empty address means the label is no link: clicking it must open nothing.
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("address");
    QTest::newRow("lblCoBrand") << "lblCoBrand"
                                << "https://help.larkspiresoftwares.com/fully-branded.html";
    QTest::newRow("lblHomePage") << "lblHomePage"
                                 << "https://larkspiresoftwares.com";
    QTest::newRow("Label3 is no link") << "Label3"
                                       << "";
    QTest::newRow("Label1 is no link") << "Label1"
                                       << "";
}

void TestAbout::linksOpenTheirPageAndLeaveTheBoxOpen()
{
    QFETCH(QString, label);
    QFETCH(QString, address);
    frmAbout &box = open();
    auto *target = box.findChild<QLabel *>(label);
    QVERIFY(target);
    // The right click comes first and must open nothing, since after both clicks at most the one
    // address may have been recorded.
    QTest::mouseClick(target, Qt::RightButton);
    QTest::mouseClick(target, Qt::LeftButton);
    QCOMPARE(m_desktop->openedAddresses, address.isEmpty() ? QStringList() : QStringList{address});
    QVERIFY(box.isVisible());
    QVERIFY(m_desktop->messages.isEmpty());
}

// The four ways the closing test shuts the box.
enum class Closing { OkButton, Enter, Escape, CloseBox };

void TestAbout::closing_data()
{
    QTest::addColumn<Closing>("how");
    QTest::newRow("OK button") << Closing::OkButton;
    QTest::newRow("Enter") << Closing::Enter;
    QTest::newRow("Escape") << Closing::Escape;
    QTest::newRow("close box") << Closing::CloseBox;
}

void TestAbout::closing()
{
    QFETCH(Closing, how);
    frmAbout &box = open();
    box.activateWindow();
    // Keys go to the focus widget only once the box is the active window; in closing() that widget
    // is OK, so Return presses the default button.
    QVERIFY(QTest::qWaitForWindowActive(&box));
    switch (how) {
    case Closing::OkButton:
        QTest::mouseClick(Named<QPushButton>(box, "cmdOK"), Qt::LeftButton);
        break;
    case Closing::Enter:
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        break;
    case Closing::Escape:
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        break;
    case Closing::CloseBox:
        // close() returns true only when the close event was accepted.
        QVERIFY(box.close());
        break;
    }
    QVERIFY(!box.isVisible());
    QVERIFY(m_desktop->openedAddresses.isEmpty());
    QVERIFY(m_desktop->exitStatuses.isEmpty());
}

void TestAbout::helpMenuRunsAFreshModalBox()
{
    frmMain main;
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    int found = 0;
    QPointer<frmAbout> last;
    for (int opening = 0; opening < 2; ++opening) {
        // Queued before the trigger: the menu action runs the box modally and only returns once it
        // closes, so this runs inside the box's own event loop. It checks the box and clicks OK to
        // end it. If no visible box is found, it returns without counting, and the check of found
        // then fails.
        QTimer::singleShot(0, this, [&] {
            auto *box = qobject_cast<frmAbout *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            ++found;
            last = box;
            // A dialog of the main window's, which window managers keep with it and give no
            // buttons of a main window.
            QCOMPARE(box->parentWidget(), &main);
            // Masking out everything but the window type and the minimise and maximise hints must
            // leave exactly Qt::Dialog: a dialog type, with neither button.
            QCOMPARE(box->windowFlags() & (Qt::WindowMinMaxButtonsHint | Qt::WindowType_Mask),
                     Qt::Dialog);
            Named<QPushButton>(*box, "cmdOK")->click();
        });
        Named<QAction>(main, "mnuAbout")->trigger(); // returns once the box is closed
        QCOMPARE(found, opening + 1);
        // A QPointer becomes null when its object is deleted, so the box seen during this opening
        // no longer exists once it is closed.
        QVERIFY(last.isNull()); // the box seen while open is gone once closed
    }
    // Each opening ran its own box, and none is left behind.
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    QVERIFY(main.isVisible());
    QVERIFY(m_desktop->exitStatuses.isEmpty());
}

QTEST_MAIN(TestAbout)
#include "tst_about.moc"

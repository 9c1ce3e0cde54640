// The keyboard focus in every window: where it is can always be seen, in the system's palette
// and in a dark one, Enter presses the push button that has it, Tab goes as the eye reads, and
// links are links for the keyboard and for screen readers.
#include "Contrast.h"
#include "Controls.h"
#include "DarkPalette.h"
#include "FakeDesktop.h"
#include "WindowViews.h"
#include "engine/SunSign.h"
#include "windows/LinkLabel.h"
#include "windows/frmAbout.h"
#include "windows/frmExitScreen.h"
#include "windows/frmMain.h"
#include "windows/frmSave.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyleFactory>
#include <QTabBar>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {
QImage grabAround(QWidget *window, QWidget *control)
{
    const QRect around = QRect(control->mapTo(window, QPoint()), control->size())
                             .adjusted(-6, -6, 6, 6)
                             .intersected(window->rect());
    return window->grab(around).toImage().convertToFormat(QImage::Format_RGB32);
}

// How many pixels focusing a control changed, and how many of them now stand out at least 3:1
// from what they showed before (WCAG's least contrast for what is not text).
struct Change {
    int pixels = 0;
    int standingOut = 0;
};

// Where a link's text stands in the window: the lines it takes, across its box, placed as its
// alignment places them.
QRect linkText(const QWidget *window, const LinkLabel *link)
{
    const QRect box = link->contentsRect();
    const int height = std::min(box.height(), link->wordWrap() ? link->heightForWidth(link->width())
                                                               : link->fontMetrics().height());
    const int top = link->alignment() & Qt::AlignTop      ? box.top()
                    : link->alignment() & Qt::AlignBottom ? box.bottom() + 1 - height
                                                          : box.top() + (box.height() - height) / 2;
    return QRect(link->mapTo(window, QPoint(box.left(), top)), QSize(box.width(), height));
}

Change compare(const QImage &before, const QImage &after)
{
    Change change;
    for (int y = 0; y < after.height(); ++y) {
        for (int x = 0; x < after.width(); ++x) {
            const QRgb was = before.pixel(x, y);
            const QRgb now = after.pixel(x, y);
            change.pixels += was != now;
            change.standingOut += Contrast(was, now) >= 3.0;
        }
    }
    return change;
}
} // namespace

class TestFocus : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void everyFocusIsSeen_data();
    void everyFocusIsSeen();
    void enterPressesTheFocusedButton_data();
    void enterPressesTheFocusedButton();
    void tabGoesAsSeen_data();
    void tabGoesAsSeen();
    void linksAreLinks_data();
    void linksAreLinks();

private:
    QWidget *open(View view);

    FakeDesktop *m_desktop = nullptr;
    QPalette m_systemPalette;
    std::unique_ptr<QWidget> m_window;
};

void TestFocus::initTestCase()
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    m_systemPalette = QApplication::palette();
}

void TestFocus::init()
{
    m_desktop = &InstallFakeDesktop();
}

void TestFocus::cleanup()
{
    m_window.reset();
    QApplication::setPalette(m_systemPalette);
}

QWidget *TestFocus::open(View view)
{
    m_window = MakeView(view);
    m_window->show();
    m_window->activateWindow();
    if (!QTest::qWaitForWindowActive(m_window.get()))
        qWarning("window not active");
    return m_window.get();
}

void TestFocus::everyFocusIsSeen_data()
{
    AddViewRows();
}

// Every control that Tab reaches, focused, changes what is drawn around it (a tab strip: its
// marked tab) by a mark at least as long as its outline, each of its pixels standing out 3:1
// from what it covers; the mark covers no link's text close by.
void TestFocus::everyFocusIsSeen()
{
    QFETCH(bool, dark);
    QFETCH(View, view);
    if (dark)
        QApplication::setPalette(DarkPalette());
    QWidget *window = open(view);

    QStringList unseen;
    int focusable = 0;
    for (QWidget *control : window->findChildren<QWidget *>()) {
        // A control that hands its focus on (the place field's line) is seen as the one it
        // hands it to.
        if (!(control->focusPolicy() & Qt::TabFocus) || !control->isVisibleTo(window) ||
            !control->isEnabled() || control->visibleRegion().isEmpty() || control->focusProxy())
            continue;
        ++focusable;
        if (QWidget *focused = QApplication::focusWidget())
            focused->clearFocus();
        const QImage before = grabAround(window, control);
        control->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), control);
        const Change change = compare(before, grabAround(window, control));
        // A tab strip marks its marked tab.
        const auto *tabs = qobject_cast<QTabBar *>(control);
        const QSize part = tabs ? tabs->tabRect(tabs->currentIndex()).size() : control->size();
        const int outline = 2 * (part.width() + part.height());
        if (change.standingOut < outline) {
            unseen << QStringLiteral("%1: %2 pixels changed, %3 of them 3:1 (outline %4)")
                          .arg(control->objectName())
                          .arg(change.pixels)
                          .arg(change.standingOut)
                          .arg(outline);
        }
        const QRect ring = Named<QWidget>(*window, "focusFrame")->geometry();
        for (const LinkLabel *link : window->findChildren<LinkLabel *>()) {
            if (link != control && link->isVisible() && ring.intersects(linkText(window, link)))
                unseen << control->objectName() + QStringLiteral("'s ring covers ") +
                              link->objectName();
        }
    }
    QVERIFY(focusable > 0);
    QVERIFY2(unseen.isEmpty(), qPrintable(unseen.join(u'\n')));
}

// What pressing the button does.
enum class Pressed { Reading, InputPage, ExitScreenEnds, HomeSiteOpens, ReferralChecked };

void TestFocus::enterPressesTheFocusedButton_data()
{
    QTest::addColumn<View>("view");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    QTest::addColumn<Pressed>("pressed");
    const int enter = Qt::Key_Return;
    const int keypadEnter = Qt::Key_Enter;
    QTest::newRow("Get My Zelvane Reading, the default")
        << View::InputPage << "cmdProceed" << enter << Pressed::Reading;
    QTest::newRow("Back") << View::SignPage << "cmdBack" << enter << Pressed::InputPage;
    QTest::newRow("Back, keypad") << View::RemedyPage << "cmdBack" << keypadEnter
                                  << Pressed::InputPage;
    QTest::newRow("Exit") << View::ExitScreen << "cmdClose" << enter << Pressed::ExitScreenEnds;
    QTest::newRow("Visit") << View::ExitScreen << "Check1" << keypadEnter << Pressed::HomeSiteOpens;
    QTest::newRow("Refer A Friend Now")
        << View::ExitScreen << "cmdSubmit" << enter << Pressed::ReferralChecked;
}

void TestFocus::enterPressesTheFocusedButton()
{
    QFETCH(View, view);
    QFETCH(QString, button);
    QFETCH(int, key);
    QFETCH(Pressed, pressed);
    QWidget *window = open(view);
    if (view == View::InputPage)
        Named<QLineEdit>(*window, "txtName")->setText(QStringLiteral("Kim"));
    auto *focused = Named<QPushButton>(*window, button);
    focused->setFocus(Qt::TabFocusReason);
    const Qt::KeyboardModifiers modifiers =
        key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
    QTest::keyClick(focused, Qt::Key(key), modifiers);

    switch (pressed) {
    case Pressed::Reading:
    case Pressed::InputPage: {
        const auto *pages = Named<QStackedWidget>(*window, "pages");
        QCOMPARE(pages->currentWidget()->objectName(),
                 pressed == Pressed::Reading ? "fraResult" : "fraMain");
        break;
    }
    case Pressed::ExitScreenEnds:
        QCOMPARE(m_desktop->exitStatuses, QList<int>{0});
        break;
    case Pressed::HomeSiteOpens:
        QCOMPARE(m_desktop->openedAddresses, QStringList{"https://larkspiresoftwares.com"});
        break;
    case Pressed::ReferralChecked:
        // The form as it first stands holds no e-mail addresses.
        VERIFY_SHOWN_ONLY(*m_desktop,
                          {.text = QStringLiteral("Please Enter Proper Email Address")});
        break;
    }
    if (pressed != Pressed::ReferralChecked)
        QVERIFY(m_desktop->messages.isEmpty());
}

void TestFocus::tabGoesAsSeen_data()
{
    QTest::addColumn<View>("view");
    QTest::addColumn<QStringList>("order"); // from the control that has the focus first
    QTest::newRow("input page") << View::InputPage
                                << QStringList{"txtName",    "cboMonth",     "cboDate",
                                               "cboYear",    "txtTime",      "cboPlace",
                                               "cmdProceed", "lblFullBrand", "Label61"};
    // The trait boxes above Back come before it.
    QTest::newRow("sign page") << View::SignPage
                               << QStringList{"TS",      "txtTraits(0)", "txtTraits(1)",
                                              "cmdBack", "lblFullBrand", "Label61"};
    // The buttons from left to right.
    QTest::newRow("preview") << View::Preview
                             << QStringList{"RTB", "cmdSave", "cmdPrint", "lblFullBrand",
                                            "Label61"};
    QTest::newRow("about box") << View::AboutBox
                               << QStringList{"cmdOK", "lblHomePage", "lblCoBrand"};
}

// Tab goes round the window's controls in the order they are read, the links among them,
// and Shift+Tab goes back the same way.
void TestFocus::tabGoesAsSeen()
{
    QFETCH(View, view);
    QFETCH(QStringList, order);
    QWidget *window = open(view);
    if (view == View::SignPage)
        Named<QWidget>(*window, "TS")->setFocus(Qt::TabFocusReason);
    QStringList seen{QApplication::focusWidget()->objectName()};
    for (qsizetype i = 0; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        seen << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(seen, order + QStringList{order.constFirst()});
    QStringList back{seen.constLast()};
    for (qsizetype i = 0; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        back.prepend(QApplication::focusWidget()->objectName());
    }
    QCOMPARE(back, seen);
}

void TestFocus::linksAreLinks_data()
{
    QTest::addColumn<View>("view");
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("address");
    const QString home = QStringLiteral("https://larkspiresoftwares.com");
    const QString fullBrand =
        QStringLiteral("https://help.larkspiresoftwares.com/fully-branded.html");
    QTest::newRow("main window, board") << View::InputPage << "Label61" << home;
    QTest::newRow("main window, offer") << View::SignPage << "lblFullBrand" << fullBrand;
    QTest::newRow("preview, board") << View::Preview << "Label61" << home;
    QTest::newRow("preview, offer") << View::Preview << "lblFullBrand" << fullBrand;
    QTest::newRow("about box, home") << View::AboutBox << "lblHomePage" << home;
    QTest::newRow("about box, offer") << View::AboutBox << "lblCoBrand" << fullBrand;
    QTest::newRow("exit screen, downloads")
        << View::ExitScreen << "lblGoToHome"
        << "https://www.larkspiresoftwares.com/larkspiresoftwares";
}

// A link is told to screen readers as a link with a press action, and opens once with Enter,
// Space or that action, focused by Tab; the offer behind the one in front is not shown to
// anyone.
void TestFocus::linksAreLinks()
{
    QFETCH(View, view);
    QFETCH(QString, link);
    QFETCH(QString, address);
    QWidget *window = open(view);
    auto *label = Named<LinkLabel>(*window, link);
    QVERIFY(label->focusPolicy() & Qt::TabFocus);
    label->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), label);

    QAccessibleInterface *told = QAccessible::queryAccessibleInterface(label);
    QCOMPARE(told->role(), QAccessible::Link);
    QCOMPARE(told->text(QAccessible::Name), label->text());
    QVERIFY(told->state().focusable);
    QVERIFY(told->state().focused);
    QVERIFY(!told->state().invisible);
    QVERIFY(told->actionInterface());
    QVERIFY(
        told->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));

    QTest::keyClick(label, Qt::Key_Return);
    QCOMPARE(m_desktop->openedAddresses, QStringList{address});
    QTest::keyClick(label, Qt::Key_Space);
    told->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(m_desktop->openedAddresses, QStringList(3, address));
    // Enter stays with the link: the window's default does nothing more.
    QCOMPARE(QApplication::focusWidget(), label);
    if (view == View::InputPage || view == View::SignPage)
        QCOMPARE(Named<QStackedWidget>(*window, "pages")->currentWidget()->objectName(),
                 view == View::InputPage ? "fraMain" : "fraResult");
    QVERIFY(m_desktop->messages.isEmpty());

    if (auto *behind = window->findChild<LinkLabel *>(QStringLiteral("lblCobrand"))) {
        QVERIFY(!behind->isVisible());
        QVERIFY(QAccessible::queryAccessibleInterface(behind)->state().invisible);
    }
}

QTEST_MAIN(TestFocus)
#include "tst_focus.moc"

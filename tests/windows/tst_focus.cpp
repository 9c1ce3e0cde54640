// The keyboard focus in every window: where it is can always be seen, in the system's palette
// and in a dark one, and Enter presses the push button that has it.
#include "Contrast.h"
#include "Controls.h"
#include "DarkPalette.h"
#include "FakeDesktop.h"
#include "WindowViews.h"
#include "engine/SunSign.h"
#include "windows/frmAbout.h"
#include "windows/frmExitScreen.h"
#include "windows/frmMain.h"
#include "windows/frmSave.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyleFactory>
#include <QTabBar>
#include <QTest>

#include <memory>

namespace {
std::unique_ptr<QWidget> make(View view)
{
    if (view <= View::RemedyPage) {
        auto main = std::make_unique<frmMain>();
        if (view != View::InputPage) {
            Named<QLineEdit>(*main, "txtName")->setText(QStringLiteral("Ann Lee"));
            Named<QPushButton>(*main, "cmdProceed")->click();
            Named<QTabBar>(*main, "TS")->setCurrentIndex(int(view) - int(View::SignPage));
        }
        return main;
    }
    if (view == View::Preview) {
        Reading reading;
        reading.details = modZelvane::AcceptBirthDetails("Ann Lee", "March", "25", "1980");
        return std::make_unique<frmSave>(reading);
    }
    if (view == View::ExitScreen)
        return std::make_unique<frmExitScreen>();
    return std::make_unique<frmAbout>();
}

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
    m_window = make(view);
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
// from what it covers.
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

QTEST_MAIN(TestFocus)
#include "tst_focus.moc"

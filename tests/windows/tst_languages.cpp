#include "Controls.h"
#include "FakeDesktop.h"
#include "MainWindowInput.h"
#include "OffscreenScreen.h"
#include "engine/SunSign.h"
#include "format/ReadingFile.h"
#include "language/Translations.h"
#include "settings/SettingsStore.h"
#include "windows/Layout.h"
#include "windows/LinkLabel.h"
#include "windows/Zoom.h"
#include "windows/frmAbout.h"
#include "windows/frmExitScreen.h"
#include "windows/frmMain.h"
#include "windows/frmSave.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMultiHash>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QStackedWidget>
#include <QStyle>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>
#include <tuple>

// The windows in every language the program speaks and at every scale, on a screen of
// 1366 by 768: no text is cut off by its box, no control of a result page lies over another,
// and every window is within the screen. The zoom lays the main window out again as it would
// be made at the new scale, and is kept for the next start.
class TestLanguages : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void noTextIsClipped_data();
    void noTextIsClipped();
    void zoomLaysOutAgain_data();
    void zoomLaysOutAgain();
    void untoldPanelIsLeftFree_data();
    void untoldPanelIsLeftFree();
    void zoomIsKept_data();
    void zoomIsKept();
    void zoomIsReadAtStart_data();
    void zoomIsReadAtStart();
    void zoomedWindowKeepsTheFocusInSight_data();
    void zoomedWindowKeepsTheFocusInSight();
    void windowsSpeakTheLanguage_data();
    void windowsSpeakTheLanguage();

private:
    QTemporaryDir m_home;
    QFont m_desktopFont;
};

namespace {
QString nameOf(const QWidget *widget)
{
    return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                          : widget->objectName();
}

// What of a window's shown text does not fit its box, each entry naming the widget.
QStringList clippedTexts(const QWidget *window)
{
    QStringList clipped;
    for (const QWidget *widget : window->findChildren<QWidget *>()) {
        if (!widget->isVisibleTo(window))
            continue;
        const QString name = nameOf(widget);
        const bool showsText = qobject_cast<const QLabel *>(widget) ||
                               qobject_cast<const QLineEdit *>(widget) ||
                               qobject_cast<const QAbstractButton *>(widget) ||
                               qobject_cast<const QGroupBox *>(widget);
        const QWidget *parent = widget->parentWidget();
        if (showsText && parent && !parent->rect().contains(widget->geometry()))
            clipped.append(name + QStringLiteral(" leaves its parent"));
        if (const auto *label = qobject_cast<const QLabel *>(widget)) {
            if (label->text().isEmpty())
                continue;
            const QRect room = label->contentsRect();
            const bool fits = label->wordWrap()
                                  ? label->heightForWidth(label->width()) <= label->height()
                                  : label->sizeHint().width() <= label->width() &&
                                        label->fontMetrics().height() <= room.height();
            if (!fits)
                clipped.append(name + QStringLiteral(": ") + label->text().left(40));
        } else if (const auto *button = qobject_cast<const QPushButton *>(widget)) {
            // The text and the style's margins around it.
            const int textWidth = button->fontMetrics().horizontalAdvance(
                QString(button->text()).remove(QRegularExpression(QStringLiteral("&(?!&)"))));
            if (textWidth + 2 * button->style()->pixelMetric(QStyle::PM_ButtonMargin) >
                button->width())
                clipped.append(name + QStringLiteral(": ") + button->text());
        } else if (const auto *box = qobject_cast<const QLineEdit *>(widget)) {
            // The text a box starts with (the form's hints) within its frame.
            if (box->fontMetrics().horizontalAdvance(box->text()) >
                box->width() - 2 * box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) - 4)
                clipped.append(name + QStringLiteral(": ") + box->text());
        } else if (const auto *tabs = qobject_cast<const QTabBar *>(widget)) {
            // Every tab whole, none elided or scrolled out of sight.
            for (int i = 0; i < tabs->count(); ++i) {
                const int textWidth = tabs->fontMetrics().horizontalAdvance(
                    QString(tabs->tabText(i)).remove(QRegularExpression(QStringLiteral("&(?!&)"))));
                const QRect tab = tabs->tabRect(i);
                if (tab.right() >= tabs->width() || textWidth > tab.width())
                    clipped.append(name + QStringLiteral(": ") + tabs->tabText(i));
            }
        } else if (const auto *bar = qobject_cast<const QMenuBar *>(widget)) {
            for (const QAction *menu : bar->actions()) {
                if (!bar->rect().contains(bar->actionGeometry(const_cast<QAction *>(menu))))
                    clipped.append(name + QStringLiteral(": ") + menu->text());
            }
        } else if (const auto *frame = qobject_cast<const QGroupBox *>(widget)) {
            if (frame->fontMetrics().horizontalAdvance(frame->title()) > frame->width())
                clipped.append(name + QStringLiteral(": ") + frame->title());
        }
    }
    return clipped;
}

// Which controls of a shown result page lie over one another. The pages are built from their
// row tables; a row placed over another, or a text grown into its neighbour, shows here.
QStringList overlappingControls(const QWidget *window)
{
    QStringList overlapping;
    static const QRegularExpression resultPage(QStringLiteral("^fraTabs\\(\\d\\)$"));
    for (const QWidget *page : window->findChildren<QWidget *>(resultPage)) {
        if (!page->isVisibleTo(window))
            continue;
        const QList<QWidget *> controls = page->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
        for (qsizetype i = 0; i < controls.size(); ++i) {
            for (qsizetype j = i + 1; j < controls.size(); ++j) {
                const QWidget *one = controls.at(i);
                const QWidget *other = controls.at(j);
                if (one->isVisibleTo(page) && other->isVisibleTo(page) &&
                    one->geometry().intersects(other->geometry()))
                    overlapping.append(nameOf(one) + QStringLiteral(" overlaps ") + nameOf(other));
            }
        }
    }
    return overlapping;
}

// The Alt+letter keys claimed more than once among one place's texts, each with its owner.
class ShortcutClaims {
public:
    void claim(const QString &text, const QString &owner)
    {
        static const QRegularExpression mark(QStringLiteral("&([^&\\s])"));
        const QString plain = QString(text).replace(QStringLiteral("&&"), QString());
        const QRegularExpressionMatch match = mark.match(plain);
        if (match.hasMatch())
            m_owners.insert(match.captured(1).toLower(),
                            owner + QStringLiteral(" \"") + text + u'"');
    }
    QStringList clashing() const
    {
        QStringList clashing;
        for (const QString &key : m_owners.uniqueKeys()) {
            if (m_owners.count(key) > 1)
                clashing.append(u'&' + key + QStringLiteral(": ") +
                                m_owners.values(key).join(u", "));
        }
        return clashing;
    }

private:
    QMultiHash<QString, QString> m_owners;
};

// The letters an open menu's items claim more than once (a letter there picks the item, or
// the next of two in turn), in it and in the menus it opens, filled as they are when shown.
QStringList clashingMenuItems(QMenu *menu)
{
    emit menu->aboutToShow();
    ShortcutClaims items;
    QStringList clashing;
    for (QAction *item : menu->actions()) {
        if (item->isSeparator() || !item->isVisible())
            continue;
        items.claim(item->text(), QStringLiteral("%1 > %2").arg(menu->title(), item->objectName()));
        if (item->menu())
            clashing += clashingMenuItems(item->menu());
    }
    return clashing + items.clashing();
}

// The Alt+letter keys a window's shown controls claim more than once: Qt would take such a key
// to the next of them in turn, never straight to the one the user meant. The same within each
// of its menus.
QStringList clashingShortcuts(const QWidget *window)
{
    ShortcutClaims controls;
    QStringList clashing;
    for (const QWidget *widget : window->findChildren<QWidget *>()) {
        if (!widget->isVisibleTo(window))
            continue;
        if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
            controls.claim(button->text(), nameOf(widget));
        else if (const auto *label = qobject_cast<const QLabel *>(widget); label && label->buddy())
            controls.claim(label->text(), nameOf(widget));
        else if (const auto *frame = qobject_cast<const QGroupBox *>(widget))
            controls.claim(frame->title(), nameOf(widget));
        else if (const auto *bar = qobject_cast<const QMenuBar *>(widget)) {
            for (QAction *menu : bar->actions()) {
                controls.claim(menu->text(), QStringLiteral("menu"));
                if (menu->menu())
                    clashing += clashingMenuItems(menu->menu());
            }
        }
    }
    return clashing + controls.clashing();
}

QStringList languageList(const QString &language)
{
    return language.isEmpty() ? QStringList{QStringLiteral("en-US")} : QStringList{language};
}

// A window to look at, and the states of it to look at in turn.
using Window = std::unique_ptr<QWidget>;
struct Scene {
    Window window;
    QList<std::function<void()>> states;
};

enum class WindowKind { About, ExitScreen, MainWindow, Preview };

Scene sceneOf(WindowKind which)
{
    switch (which) {
    case WindowKind::About:
        return {std::make_unique<frmAbout>(), {[] {}}};
    case WindowKind::ExitScreen:
        return {std::make_unique<frmExitScreen>(), {[] {}}};
    case WindowKind::Preview: {
        const Reading reading{
            modZelvane::AcceptBirthDetails("Maximiliane Ottilie", "September", "23", "1980"), {}};
        return {std::make_unique<frmSave>(reading), {[] {}}};
    }
    case WindowKind::MainWindow:
        break;
    }
    auto main = std::make_unique<frmMain>();
    frmMain *w = main.get();
    // The input page, then the three sub-pages of every sign, each on the day after a cut-off:
    // every sign's texts and every cusp note.
    Scene scene{std::move(main), {[] {}}};
    const int dayAfterCutOff[] = {20, 19, 21, 21, 21, 21, 21, 22, 24, 24, 23, 21};
    for (int month = 0; month < 12; ++month) {
        scene.states.append([w, month, day = dayAfterCutOff[month]] {
            auto *cmdBack = w->findChild<QPushButton *>(QStringLiteral("cmdBack"));
            if (cmdBack && cmdBack->isVisible())
                QTest::mouseClick(cmdBack, Qt::LeftButton);
            Named<QLineEdit>(*w, "txtName")->setText(QStringLiteral("Maximiliane Ottilie"));
            Named<QComboBox>(*w, "cboMonth")->setCurrentIndex(month);
            Named<QComboBox>(*w, "cboDate")->setCurrentIndex(day - 1);
            QTest::mouseClick(Named<QPushButton>(*w, "cmdProceed"), Qt::LeftButton);
        });
        for (int tab : {1, 2})
            scene.states.append([w, tab] {
                auto *TS = Named<QTabBar>(*w, "TS");
                QTest::mouseClick(TS, Qt::LeftButton, {}, TS->tabRect(tab).center());
            });
    }
    return scene;
}

// Where a window's controls stand, and their fonts' sizes, by name.
QStringList layoutOf(const QWidget *window)
{
    QStringList found;
    for (const QWidget *widget : window->findChildren<QWidget *>()) {
        // Qt's own parts (a box's scroll bars) are the box's to place.
        if (widget->objectName().isEmpty() || widget->objectName().startsWith(u"qt_") ||
            widget->objectName() == u"clientScroll" || // sized by the frame the window has
            widget->objectName() == u"focusFrame" ||   // placed by where the focus is
            widget->isWindow() || !widget->isVisibleTo(window))
            continue;
        // The client area's place in a scrolling window is where it is scrolled to (the
        // focused control in view), not where the layout puts it.
        const QRect box = widget->objectName() == u"client" && widget->parentWidget() &&
                                  widget->parentWidget()->objectName() == u"qt_scrollarea_viewport"
                              ? QRect(QPoint(), widget->size())
                              : widget->geometry();
        found << QStringLiteral("%1 %2,%3 %4x%5 %6pt")
                     .arg(widget->objectName())
                     .arg(box.x())
                     .arg(box.y())
                     .arg(box.width())
                     .arg(box.height())
                     .arg(widget->font().pointSizeF());
    }
    found.sort();
    return found;
}

// Shows a reading on the main window, with its three pages made.
void showReading(frmMain &w)
{
    Proceed(w, QStringLiteral("Maximiliane Ottilie"), 8, 23, 80);
}
} // namespace

void TestLanguages::initTestCase()
{
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_home.path());
    m_desktopFont = QApplication::font();
}

void TestLanguages::init()
{
    InstallFakeDesktop();
}

void TestLanguages::cleanup()
{
    QApplication::setFont(m_desktopFont);
    Zoom::Apply(Zoom::kSmallest);
}

void TestLanguages::noTextIsClipped_data()
{
    QTest::addColumn<WindowKind>("window");
    QTest::addColumn<QString>("language");
    QTest::addColumn<double>("desktopPoints"); // the desktop's text size
    QTest::addColumn<int>("zoom");
    const std::pair<const char *, WindowKind> windows[] = {{"about", WindowKind::About},
                                                           {"exit screen", WindowKind::ExitScreen},
                                                           {"main window", WindowKind::MainWindow},
                                                           {"preview", WindowKind::Preview}};
    for (const auto &[name, window] : windows) {
        // Every language at 100% and at the largest zoom, 200%.
        for (const char *language : {"", "de-DE", "es-ES", "fr-FR", "it-IT", "pt-BR"}) {
            QTest::addRow("%s, %s", name, *language ? language : "English")
                << window << QString::fromLatin1(language) << 9.0 << 100;
            QTest::addRow("%s, %s, 200%%", name, *language ? language : "English")
                << window << QString::fromLatin1(language) << 9.0 << 200;
        }
        // 140%: a 14-point desktop.
        for (const char *language : {"", "de-DE"}) {
            QTest::addRow("%s, %s, 140%%", name, *language ? language : "English")
                << window << QString::fromLatin1(language) << 14.0 << 100;
        }
    }
}

void TestLanguages::noTextIsClipped()
{
    QFETCH(WindowKind, window);
    QFETCH(QString, language);
    QFETCH(double, desktopPoints);
    QFETCH(int, zoom);
    QFont desktopFont = m_desktopFont;
    desktopFont.setPointSizeF(desktopPoints);
    QApplication::setFont(desktopFont);
    Zoom::Apply(zoom);
    const Translations translations(languageList(language));
    Scene scene = sceneOf(window);
    scene.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(scene.window.get()));
    const QRect screen = scene.window->screen()->availableGeometry();
    QVERIFY2(screen.contains(scene.window->frameGeometry()),
             qPrintable(QStringLiteral("%1x%2 at %3,%4")
                            .arg(scene.window->frameGeometry().width())
                            .arg(scene.window->frameGeometry().height())
                            .arg(scene.window->frameGeometry().x())
                            .arg(scene.window->frameGeometry().y())));
    for (const auto &state : scene.states) {
        state();
        const QStringList clipped = clippedTexts(scene.window.get());
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral("\n"))));
        const QStringList overlapping = overlappingControls(scene.window.get());
        QVERIFY2(overlapping.isEmpty(), qPrintable(overlapping.join(QStringLiteral("\n"))));
        const QStringList clashing = clashingShortcuts(scene.window.get());
        QVERIFY2(clashing.isEmpty(), qPrintable(clashing.join(QStringLiteral("\n"))));
    }
}

// Zoomed while it shows a reading, the main window stands as one made at that zoom, and scrolls
// only where the screen is too small for it.
void TestLanguages::untoldPanelIsLeftFree_data()
{
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QRect>("free");
    const QRect small(0, 0, 683, 384); // 1366x768 at scale 2
    QTest::newRow("Wayland, nothing told: a panel's room kept")
        << "wayland" << small << QRect(0, 48, 683, 336);
    QTest::newRow("Wayland with a work area told")
        << "wayland" << QRect(0, 32, 683, 352) << QRect(0, 32, 683, 352);
    QTest::newRow("X11 tells its work area") << "xcb" << small << small;
    QTest::newRow("a tiny screen keeps three quarters")
        << "wayland" << QRect(0, 0, 320, 100) << QRect(0, 25, 320, 75);
}

// A display server that tells no work area still has a panel: windows are made to fit below
// it (weston put the preview's bottom strip off a 683x384 screen).
void TestLanguages::untoldPanelIsLeftFree()
{
    QFETCH(QString, platform);
    QFETCH(QRect, available);
    QFETCH(QRect, free);
    const QRect whole = available.top() > 0 ? QRect(0, 0, 683, 384) : available;
    QCOMPARE(Layout::FreeArea(available, whole, platform), free);
}

void TestLanguages::zoomLaysOutAgain_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<int>("zoom");
    QTest::addColumn<bool>("scrolls");
    QTest::newRow("100% to 110%") << 100 << QKeySequence(Qt::CTRL | Qt::Key_Plus) << 110 << false;
    QTest::newRow("190% to 200%") << 190 << QKeySequence(Qt::CTRL | Qt::Key_Plus) << 200 << true;
    QTest::newRow("200% to 100%") << 200 << QKeySequence(Qt::CTRL | Qt::Key_0) << 100 << false;
}

void TestLanguages::zoomLaysOutAgain()
{
    QFETCH(int, from);
    QFETCH(QKeySequence, keys);
    QFETCH(int, zoom);
    QFETCH(bool, scrolls);
    Zoom::Apply(from);
    frmMain zoomed;
    zoomed.show();
    QVERIFY(QTest::qWaitForWindowExposed(&zoomed));
    showReading(zoomed);
    QApplication::setActiveWindow(&zoomed);
    QTest::keySequence(&zoomed, keys);
    QCOMPARE(Zoom::Current(), zoom);

    frmMain made;
    made.show();
    QVERIFY(QTest::qWaitForWindowExposed(&made));
    showReading(made);
    QCOMPARE(layoutOf(&zoomed), layoutOf(&made));
    QCOMPARE(qobject_cast<QScrollArea *>(zoomed.centralWidget()) != nullptr, scrolls);
    QVERIFY(zoomed.screen()->availableGeometry().contains(zoomed.frameGeometry()));
    for (int tab : {0, 1, 2}) {
        Named<QTabBar>(zoomed, "TS")->setCurrentIndex(tab);
        const QStringList clipped = clippedTexts(&zoomed);
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral("\n"))));
        const QStringList overlapping = overlappingControls(&zoomed);
        QVERIFY2(overlapping.isEmpty(), qPrintable(overlapping.join(QStringLiteral("\n"))));
    }
}

// View > Zoom In, Zoom Out and Reset, by their keys, step through 100% to 200% and keep the
// zoom in the settings.
void TestLanguages::zoomIsKept_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<int>("to");
    const QKeySequence in(Qt::CTRL | Qt::Key_Plus);
    const QKeySequence inWithoutShift(Qt::CTRL | Qt::Key_Equal);
    const QKeySequence out(Qt::CTRL | Qt::Key_Minus);
    const QKeySequence reset(Qt::CTRL | Qt::Key_0);
    QTest::newRow("in") << 100 << in << 110;
    QTest::newRow("in, Ctrl+=") << 150 << inWithoutShift << 160;
    QTest::newRow("in at the largest") << 200 << in << 200;
    QTest::newRow("out") << 150 << out << 140;
    QTest::newRow("out at the smallest") << 100 << out << 100;
    QTest::newRow("reset") << 170 << reset << 100;
}

void TestLanguages::zoomIsKept()
{
    QFETCH(int, from);
    QFETCH(QKeySequence, keys);
    QFETCH(int, to);
    QFile::remove(m_home.filePath(QStringLiteral("zoom.conf")));
    SettingsStore settings(m_home.filePath(QStringLiteral("zoom.conf")));
    Zoom::Apply(from);
    frmMain w;
    w.setSettings(&settings);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QApplication::setActiveWindow(&w);
    QTest::keySequence(&w, keys);
    QCOMPARE(Zoom::Current(), to);
    QCOMPARE(Layout::Scale(), to / 100.0);
    QCOMPARE(w.findChild<QAction *>(QStringLiteral("mnuZoomIn"))->isEnabled(), to < 200);
    QCOMPARE(w.findChild<QAction *>(QStringLiteral("mnuZoomOut"))->isEnabled(), to > 100);
    // Kept when it changed; left alone when it stayed.
    QVERIFY(settings.write());
    QCOMPARE(
        QSettings(settings.fileName(), QSettings::NativeFormat).value("View/Zoom", from).toInt(),
        to);
}

// The zoom kept is the zoom the next start draws at, a 14-point desktop's scale with it; a
// value the program never keeps is 100%.
void TestLanguages::zoomIsReadAtStart_data()
{
    QTest::addColumn<QString>("kept");
    QTest::addColumn<double>("desktopPoints");
    QTest::addColumn<double>("scale");
    QTest::newRow("150%") << QStringLiteral("150") << 9.0 << 1.5;
    QTest::newRow("150% on a 14-point desktop") << QStringLiteral("150") << 14.0 << 2.1;
    QTest::newRow("none on a 14-point desktop") << QString() << 14.0 << 1.4;
    QTest::newRow("none on a 12-point desktop") << QString() << 12.0 << 1.2;
    QTest::newRow("beyond the largest") << QStringLiteral("250") << 9.0 << 1.0;
    QTest::newRow("between the steps") << QStringLiteral("155") << 9.0 << 1.0;
    QTest::newRow("no number") << QStringLiteral("large") << 9.0 << 1.0;
}

void TestLanguages::zoomIsReadAtStart()
{
    QFETCH(QString, kept);
    QFETCH(double, desktopPoints);
    QFETCH(double, scale);
    const QString path = m_home.filePath(QStringLiteral("start.conf"));
    QFile::remove(path);
    if (!kept.isNull())
        QSettings(path, QSettings::NativeFormat).setValue("View/Zoom", kept);
    QFont desktopFont = m_desktopFont;
    desktopFont.setPointSizeF(desktopPoints);
    QApplication::setFont(desktopFont);
    const SettingsStore settings(path);
    Zoom::Start(&settings);
    QVERIFY(qAbs(Layout::Scale() - scale) < 1e-9);
    frmMain w;
    QCOMPARE(Named<QLineEdit>(w, "txtName")->width(), Layout::Px(3585));
}

namespace {
// What is wrong with where a focused control stands: shown, and its part the focus ring marks
// (a tab strip's current tab) in the part of the window the user sees (the scroll area's view,
// or the whole window), that part on the screen. A part larger than the view shows from its
// start. Empty when it is in sight.
QString outOfSight(const QWidget *control)
{
    const QString name = nameOf(control);
    if (!control->isVisible())
        return name + QStringLiteral(" is not shown");
    const QWidget *window = control->window();
    const auto *scroll = window->findChild<const QScrollArea *>(QStringLiteral("clientScroll"));
    // The scroll area itself takes the focus to scroll by the keys: it is the view.
    const QWidget *view =
        scroll && scroll->widget()->isAncestorOf(control) ? scroll->viewport() : window;
    QRect part = control->rect();
    if (const auto *tabs = qobject_cast<const QTabBar *>(control))
        part = tabs->tabRect(tabs->currentIndex());
    const QRect inView(control->mapTo(view, part.topLeft()), part.size());
    const auto seen = [](int start, int length, int viewLength) {
        return length <= viewLength ? start >= 0 && start + length <= viewLength
                                    : start >= 0 && start < viewLength;
    };
    if (!seen(inView.x(), inView.width(), view->width()) ||
        !seen(inView.y(), inView.height(), view->height()))
        return QStringLiteral("%1 at %2,%3 %4x%5 in a view of %6x%7")
            .arg(name)
            .arg(inView.x())
            .arg(inView.y())
            .arg(inView.width())
            .arg(inView.height())
            .arg(view->width())
            .arg(view->height());
    const QRect onScreen(view->mapToGlobal((inView & view->rect()).topLeft()),
                         (inView & view->rect()).size());
    if (!window->screen()->availableGeometry().contains(onScreen))
        return name + QStringLiteral(" is off the screen");
    return QString();
}
} // namespace

// A window made at 200% on a screen of 1366 by 768, too small for it, opens showing its
// controls, its focused one in sight, and every control Tab takes the focus to is brought
// into sight, with a desktop of 10 and of 14 points.
void TestLanguages::zoomedWindowKeepsTheFocusInSight_data()
{
    QTest::addColumn<WindowKind>("window");
    QTest::addColumn<bool>("reading"); // the main window with a reading shown
    QTest::addColumn<double>("desktopPoints");
    QTest::addColumn<QString>("first"); // the control with the focus as the window opens
    const std::tuple<const char *, WindowKind, bool, const char *> windows[] = {
        {"main window", WindowKind::MainWindow, false, "txtName"},
        {"main window, reading", WindowKind::MainWindow, true, "TS"},
        {"preview", WindowKind::Preview, false, "RTB"},
        {"exit screen", WindowKind::ExitScreen, false, "cmdClose"},
        {"about", WindowKind::About, false, "cmdOK"}};
    for (const auto &[name, window, reading, first] : windows) {
        for (const double points : {10.0, 14.0}) {
            QTest::addRow("%s, %g pt", name, points)
                << window << reading << points << QString::fromLatin1(first);
        }
    }
}

void TestLanguages::zoomedWindowKeepsTheFocusInSight()
{
    QFETCH(WindowKind, window);
    QFETCH(bool, reading);
    QFETCH(double, desktopPoints);
    QFETCH(QString, first);
    QFont desktopFont = m_desktopFont;
    desktopFont.setPointSizeF(desktopPoints);
    QApplication::setFont(desktopFont);
    Zoom::Apply(Zoom::kLargest);
    const Scene scene = sceneOf(window);
    QWidget *w = scene.window.get();
    w->show();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    if (reading)
        showReading(*static_cast<frmMain *>(w));
    QCoreApplication::processEvents();
    QWidget *focused = QApplication::focusWidget();
    QVERIFY(focused);
    QCOMPARE(focused->objectName(), first);
    QString wrong = outOfSight(focused);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));

    QStringList visited;
    do {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCoreApplication::processEvents();
        visited << nameOf(QApplication::focusWidget());
        wrong = outOfSight(QApplication::focusWidget());
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    } while (QApplication::focusWidget() != focused && visited.size() < 40);
    QVERIFY2(QApplication::focusWidget() == focused, qPrintable(visited.join(u' ')));
    QVERIFY2(visited.size() >= 3, qPrintable(visited.join(u' ')));
}

// A sample of each window in each language.
void TestLanguages::windowsSpeakTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("texts"); // exit, about's link, month, sign, message
    QTest::newRow("English") << QString()
                             << QStringList{"E&xit", "Click here for more details", "November",
                                            "Scorpio", "Please Enter Your Name"};
    QTest::newRow("German") << QStringLiteral("de-DE")
                            << QStringList{"&Beenden", "Hier mehr erfahren", "November", "Skorpion",
                                           "Bitte geben Sie Ihren Namen ein."};
    QTest::newRow("Spanish") << QStringLiteral("es-ES")
                             << QStringList{"&Salir", "Más detalles aquí", "noviembre", "Escorpio",
                                            "Escribe tu nombre, por favor."};
    QTest::newRow("French") << QStringLiteral("fr-FR")
                            << QStringList{"&Quitter", "En savoir plus", "novembre", "Scorpion",
                                           "Veuillez saisir votre nom."};
    QTest::newRow("Italian") << QStringLiteral("it-IT")
                             << QStringList{"&Esci", "Scopri di più", "novembre", "Scorpione",
                                            "Inserisci il tuo nome."};
    QTest::newRow("Brazilian Portuguese")
        << QStringLiteral("pt-BR")
        << QStringList{"&Sair", "Mais detalhes aqui", "novembro", "Escorpião", "Digite seu nome."};
}

void TestLanguages::windowsSpeakTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QStringList, texts);
    const Translations translations(languageList(language));
    FakeDesktop &desktop = InstallFakeDesktop();
    frmExitScreen exitScreen;
    QCOMPARE(Named<QPushButton>(exitScreen, "cmdClose")->text(), texts.at(0));
    // The referral sends the user's own text under the same keys in every language; a box
    // still holding its hint counts as empty.
    Named<QLineEdit>(exitScreen, "txtName")->setText(QStringLiteral("Ann"));
    Named<QLineEdit>(exitScreen, "txtEmail")->setText(QStringLiteral("ann@example.org"));
    Named<QLineEdit>(exitScreen, "txtFriendEmail")->setText(QStringLiteral("bo@example.org"));
    Named<QPlainTextEdit>(exitScreen, "txtMessage")->setPlainText(QStringLiteral("Hola"));
    QTest::mouseClick(Named<QPushButton>(exitScreen, "cmdSubmit"), Qt::LeftButton);
    QCOMPARE(desktop.messages.size(), 1); // the friend's name is still the hint
    QVERIFY(desktop.openedAddresses.isEmpty());
    Named<QLineEdit>(exitScreen, "txtFriendName")->setText(QStringLiteral("Bo"));
    QTest::mouseClick(Named<QPushButton>(exitScreen, "cmdSubmit"), Qt::LeftButton);
    QCOMPARE(desktop.openedAddresses,
             QStringList{"https://www.larkspiresoftwares.com/qvzt-refer-a-friend.php?taf1=Ann&"
                         "taf2=ann%40example.org&taf3=Hola&taf4=Bo&taf5=bo%40example.org&"
                         "taf6=https%3A%2F%2Fzelvane.larkspiresoftwares.com%2F"});
    desktop.messages.clear();
    frmAbout about;
    QCOMPARE(Named<LinkLabel>(about, "lblCoBrand")->text(), texts.at(1));

    frmMain w;
    auto *cboMonth = Named<QComboBox>(w, "cboMonth");
    QCOMPARE(cboMonth->itemText(10), texts.at(2));
    QTest::mouseClick(Named<QPushButton>(w, "cmdProceed"), Qt::LeftButton); // no name
    VERIFY_SHOWN_ONLY(desktop, {.text = texts.at(4)});
    // The reading keeps the English month whatever the list shows.
    Proceed(w, QStringLiteral("Ann"), 10, 21, 0);
    QCOMPARE(ResultValue(w, 0)->text(), texts.at(3));
    QCOMPARE(w.reading().details().strBirthMonth, std::string("November"));
    QCOMPARE(w.reading().details().strSunSign, std::string("Scorpio"));
    // The save dialog proposes a name as the user names the sign.
    QCOMPARE(ReadingFile::SuggestedName(w.reading().details()), "Ann - " + texts.at(3) + ".zod");
}

int main(int argc, char *argv[])
{
    UseOffscreenScreen(1366, 768);
    QApplication app(argc, argv);
    TestLanguages test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_languages.moc"

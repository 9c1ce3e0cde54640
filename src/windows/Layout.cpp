#include "windows/Layout.h"

#include "windows/FocusFrame.h"
#include "windows/FocusInView.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>
#include <QImageReader>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QSvgRenderer>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace Layout {

namespace {
double currentScale = 1.0;

// What a widget keeps of its place and font in the design, for Rescale: its box in twips, or
// the corner of a label sized by its text, and its font's size at scale 1.
constexpr char kBoxProperty[] = "zelvaneTwips";
constexpr char kCornerProperty[] = "zelvaneCorner";
constexpr char kPointsProperty[] = "zelvanePoints";

// A window's frame, which the window manager adds and tells only once the window is shown:
// a title bar and thin edges, as most desktops draw them.
constexpr QMargins kUsualFrame(8, 32, 8, 8);
} // namespace

double Scale()
{
    return currentScale;
}

void SetScale(double scale)
{
    currentScale = scale > 0 ? scale : 1.0;
}

double DesktopScale(const QFont &generalFont)
{
    // A size in pixels is taken at 96 dots per inch, where a point is 4/3 of a pixel.
    const double points = generalFont.pointSizeF() > 0  ? generalFont.pointSizeF()
                          : generalFont.pixelSize() > 0 ? generalFont.pixelSize() * 0.75
                                                        : kReferencePoints;
    // Smaller desktop text leaves the design as it is: drawn smaller it would not read.
    return std::clamp(points / kReferencePoints, 1.0, 3.0);
}

int Px(int twips)
{
    return static_cast<int>(std::lround(twips * currentScale / 15.0));
}

void PrepareWindow(QWidget *window)
{
    window->setWindowTitle(kWindowCaption);
    window->setWindowIcon(ProgramIcon());
    window->setFont(Verdana(8.25));
    FocusFrame::attach(window);
}

void Place(QWidget *widget, int left, int top, int width, int height)
{
    widget->setProperty(kBoxProperty, QRect(left, top, width, height));
    widget->setGeometry(Twips(left, top, width, height));
}

QRect Placed(const QWidget *widget)
{
    const QRect box = widget->property(kBoxProperty).toRect();
    return Twips(box.x(), box.y(), box.width(), box.height());
}

void PlaceCorner(QWidget *widget, int left, int top)
{
    widget->setProperty(kCornerProperty, QPoint(left, top));
    widget->move(Px(left), Px(top));
    widget->adjustSize();
}

void Rescale(QWidget *window, double from)
{
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets.prepend(window);
    // Fonts first: a label sized by its text takes its size from its new font. Menus and other
    // windows inside keep the desktop's own text.
    for (QWidget *widget : widgets) {
        if ((widget != window && widget->isWindow()) || qobject_cast<QMenu *>(widget) ||
            !widget->testAttribute(Qt::WA_SetFont))
            continue;
        QFont font = widget->font();
        if (font.pointSizeF() <= 0)
            continue;
        // The size at scale 1, as kept, unless the font was set anew since.
        double points = font.pointSizeF() / from;
        const QVariant kept = widget->property(kPointsProperty);
        if (kept.isValid() && std::abs(kept.toDouble() * from - font.pointSizeF()) < 0.01)
            points = kept.toDouble();
        widget->setProperty(kPointsProperty, points);
        font.setPointSizeF(points * currentScale);
        widget->setFont(font);
    }
    for (QWidget *widget : widgets) {
        if (const QVariant box = widget->property(kBoxProperty); box.isValid()) {
            const QRect twips = box.toRect();
            widget->setGeometry(Twips(twips.x(), twips.y(), twips.width(), twips.height()));
        } else if (const QVariant corner = widget->property(kCornerProperty); corner.isValid()) {
            widget->move(Px(corner.toPoint().x()), Px(corner.toPoint().y()));
            widget->adjustSize();
        }
    }
}

QSize Room(const QWidget *window)
{
    const QScreen *screen = window->screen();
    if (!screen)
        return QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // The real frame once the window has one, else the usual.
    QMargins frame = kUsualFrame;
    if (window->testAttribute(Qt::WA_WState_Created) && window->isVisible()) {
        const QRect outer = window->frameGeometry();
        const QRect inner = window->geometry();
        frame = QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                         outer.right() - inner.right(), outer.bottom() - inner.bottom());
    }
    return FreeArea(screen->availableGeometry(), screen->geometry(),
                    QGuiApplication::platformName())
        .marginsRemoved(frame)
        .size();
}

QRect FreeArea(QRect available, QRect whole, QStringView platform)
{
    if (!platform.startsWith(u"wayland") || available != whole)
        return available;
    // Weston's and GNOME's top bars are 32 pixels, KDE's panel 44: the tallest of them with a
    // little air. (A weston on a 683x384 screen at scale 2 put the preview below its panel,
    // the bottom strip off the screen, with none kept.)
    constexpr int kUntoldPanel = 48;
    return available.adjusted(0, std::min(kUntoldPanel, available.height() / 4), 0, 0);
}

QSize ScrolledSize(const QWidget *window, QSize whole, QSize room)
{
    const int bar = window->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, window);
    QSize shown = whole.boundedTo(room);
    if (shown.height() < whole.height())
        shown.setWidth(std::min(shown.width() + bar, room.width()));
    if (shown.width() < whole.width())
        shown.setHeight(std::min(shown.height() + bar, room.height()));
    return shown;
}

void FitToScreen(QWidget *window, QSize client)
{
    const QSize room = Room(window);
    if (client.width() <= room.width() && client.height() <= room.height()) {
        window->setFixedSize(client);
        return;
    }
    // The order Tab moves in, which moving the controls would lose.
    QList<QWidget *> tabOrder;
    for (QWidget *next = window->nextInFocusChain(); next && next != window;
         next = next->nextInFocusChain()) {
        tabOrder.append(next);
    }
    QWidget *focused = window->focusWidget(); // moving the controls would lose it too
    auto *inside = new QWidget;
    inside->setObjectName(QStringLiteral("client"));
    inside->setFixedSize(client);
    for (QObject *child : window->children()) {
        auto *widget = qobject_cast<QWidget *>(child);
        if (!widget || widget->isWindow())
            continue;
        const bool hidden = widget->isHidden();
        widget->setParent(inside);
        widget->setVisible(!hidden);
    }
    auto *scroll = new QScrollArea(window);
    scroll->setObjectName(QStringLiteral("clientScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(inside);
    FocusInView::attach(scroll);
    const QSize shown = ScrolledSize(window, client, room);
    scroll->setGeometry(QRect(QPoint(), shown));
    window->setFixedSize(shown);
    for (qsizetype i = 1; i < tabOrder.size(); ++i) {
        if (tabOrder.at(i - 1)->window() == window && tabOrder.at(i)->window() == window)
            QWidget::setTabOrder(tabOrder.at(i - 1), tabOrder.at(i));
    }
    if (focused)
        focused->setFocus();
}

namespace {
// Whether `face` is installed, looked up in the list of installed faces. Not
// QFontDatabase::hasFamily, which first asks the font system what the name stands for: for the
// faces that are not installed here that search cost 5 % of the instructions before the main
// window shows.
bool isInstalled(const QString &face)
{
    static const QStringList kInstalled = QFontDatabase::families();
    return kInstalled.contains(face, Qt::CaseInsensitive);
}

// The face itself where it is installed, else the first installed face of a list whose metrics
// come close to it. Resolved once per face: letting the font system search for a missing face
// costs more than the whole rest of the window's start.
QString installedFace(const QString &face)
{
    static QHash<QString, QString> resolved;
    const auto known = resolved.constFind(face);
    if (known != resolved.constEnd())
        return *known;
    QString chosen = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    for (const QString &candidate :
         {face, QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")}) {
        if (isInstalled(candidate)) {
            chosen = candidate;
            break;
        }
    }
    resolved.insert(face, chosen);
    return chosen;
}
} // namespace

QFont Font(const QString &face, double points, bool bold, bool underline)
{
    QFont result;
    result.setFamilies({installedFace(face)});
    result.setPointSizeF(points * currentScale);
    result.setBold(bold);
    result.setUnderline(underline);
    return result;
}

void SetTextColour(QWidget *widget, const QColor &color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::Text, color);
    palette.setColor(QPalette::ButtonText, color);
    widget->setPalette(palette);
}

void Paint(QWidget *widget, const QColor &background, const QColor &text, const QColor &link)
{
    QPalette palette = widget->palette();
    if (qobject_cast<QAbstractButton *>(widget)) {
        palette.setColor(QPalette::Button, background);
        palette.setColor(QPalette::ButtonText, text);
    } else if (qobject_cast<QAbstractScrollArea *>(widget) || qobject_cast<QLineEdit *>(widget)) {
        palette.setColor(QPalette::Base, background);
        palette.setColor(QPalette::Text, text);
    } else {
        palette.setColor(QPalette::Window, background);
        palette.setColor(QPalette::WindowText, text);
        widget->setAutoFillBackground(true);
    }
    if (link.isValid())
        palette.setColor(QPalette::Link, link);
    widget->setPalette(palette);
}

void CenterOnScreen(QWidget *window)
{
    const QScreen *screen = window->screen();
    if (!screen)
        return;
    const QRect free = screen->availableGeometry();
    QRect frame = window->frameGeometry();
    frame.moveCenter(free.center());
    // A window as large as the screen shows its top-left corner, its title bar within reach.
    window->move(std::max(frame.left(), free.left()), std::max(frame.top(), free.top()));
}

QIcon ProgramIcon()
{
    // The sizes made for 1x and 2x screens, read by the PNG reader built into Qt: a QIcon made
    // from the file's name, or a reader left to guess, first loads every image-format plugin
    // installed, before the first window shows. Not drawn from the SVG: the window manager asks
    // for the icon as the window first maps, and drawing it then costs the start a millisecond.
    static const QIcon kIcon = [] {
        QIcon icon;
        for (const char *size : {"32", "64"}) {
            QImageReader reader(QStringLiteral(":/icon/zelvane-%1.png").arg(QLatin1String(size)),
                                "png");
            reader.setAutoDetectImageFormat(false);
            icon.addPixmap(QPixmap::fromImage(reader.read()));
        }
        return icon;
    }();
    return kIcon;
}

QPixmap ProgramPicture(const QWidget *widget, int size)
{
    // Drawn from the SVG at the widget's screen pixels, by Qt's SVG renderer itself.
    const qreal ratio = widget->devicePixelRatioF();
    const int pixels = static_cast<int>(std::lround(size * ratio));
    QPixmap picture(pixels, pixels);
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        QSvgRenderer(QStringLiteral(":/icon/zelvane.svg")).render(&painter);
    }
    picture.setDevicePixelRatio(ratio);
    return picture;
}

} // namespace Layout

#include "windows/FocusFrame.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QTabBar>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {
double luminance(const QColor &colour)
{
    const auto channel = [](double value) {
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}

double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour around a control: that of the nearest parent that paints its ground.
QColor groundOf(const QWidget *control)
{
    for (const QWidget *parent = control->parentWidget(); parent; parent = parent->parentWidget()) {
        if (parent->autoFillBackground() || parent->isWindow())
            return parent->palette().color(parent->backgroundRole());
    }
    return control->palette().color(QPalette::Window);
}

// What of the control the ring surrounds: a tab strip's marked tab, else the whole control.
QRect markedPart(const QWidget *control)
{
    if (const auto *tabs = qobject_cast<const QTabBar *>(control)) {
        const QRect tab = tabs->tabRect(tabs->currentIndex());
        if (tab.isValid())
            return tab;
    }
    return control->rect();
}

constexpr double kLeastContrast = 3.0; // what a mark that is no text needs to be seen
} // namespace

FocusFrame *FocusFrame::attach(QWidget *window)
{
    if (auto *existing = window->findChild<FocusFrame *>(QString(), Qt::FindDirectChildrenOnly))
        return existing;
    return new FocusFrame(window);
}

FocusFrame::FocusFrame(QWidget *window) : QWidget(window)
{
    setObjectName(QStringLiteral("focusFrame"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    hide();
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget *, QWidget *now) { follow(now); });
}

void FocusFrame::follow(QWidget *focused)
{
    QWidget *window = parentWidget();
    if (focused && (focused == window || focused == this || focused->window() != window))
        focused = nullptr;
    if (focused != m_target) {
        for (const QPointer<QWidget> &watched : std::as_const(m_watched)) {
            if (watched)
                watched->removeEventFilter(this);
        }
        m_watched.clear();
        disconnect(m_currentTab);
        m_target = focused;
        // The ring moves with the control, and with any parent of it that moves or hides.
        for (QWidget *watched = focused; watched && watched != window;
             watched = watched->parentWidget()) {
            watched->installEventFilter(this);
            m_watched.append(watched);
        }
        if (auto *tabs = qobject_cast<QTabBar *>(focused))
            m_currentTab = connect(tabs, &QTabBar::currentChanged, this, &FocusFrame::place);
    }
    place();
}

void FocusFrame::place()
{
    QWidget *window = parentWidget();
    if (!m_target || !m_target->isVisibleTo(window)) {
        hide();
        return;
    }
    const QRect part = markedPart(m_target);
    const QRect around(m_target->mapTo(window, part.topLeft()), part.size());
    const int outset = kGap + kWidth + kHalo;
    // At the window's edge the ring keeps its width, closer to the control.
    const QRect frame = around.adjusted(-outset, -outset, outset, outset) & window->rect();
    m_control = around.translated(-frame.topLeft());
    m_ring = frame.translated(-frame.topLeft()).adjusted(kHalo, kHalo, -kHalo, -kHalo);

    m_ground = groundOf(m_target);
    const QColor highlight = m_target->palette().color(QPalette::Highlight);
    if (contrast(highlight, m_ground) >= kLeastContrast)
        m_colour = highlight;
    else
        m_colour = contrast(Qt::black, m_ground) >= contrast(Qt::white, m_ground)
                       ? QColor(Qt::black)
                       : QColor(Qt::white);
    setGeometry(frame);
    raise();
    show();
    update();
}

bool FocusFrame::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::PaletteChange:
        place();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void FocusFrame::paintEvent(QPaintEvent *)
{
    // The ring between a pixel of the ground on either side: what it stands against is the
    // ground whatever lies close by, a neighbouring control's edge included.
    QPainter painter(this);
    painter.setClipRegion(QRegion(rect()) - QRegion(m_control));
    painter.fillRect(rect(), m_ground);
    painter.setClipRegion(QRegion(m_ring) -
                          QRegion(m_ring.adjusted(kWidth, kWidth, -kWidth, -kWidth)));
    painter.fillRect(m_ring, m_colour);
}

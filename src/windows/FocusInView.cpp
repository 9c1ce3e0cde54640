#include "windows/FocusInView.h"

#include "windows/FocusFrame.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTimer>

FocusInView *FocusInView::attach(QScrollArea *scroll)
{
    return new FocusInView(scroll);
}

FocusInView::FocusInView(QScrollArea *scroll) : QObject(scroll), m_scroll(scroll)
{
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        reveal(now);
        // Once more when the events of the move are handled: the scroll area's own Tab handling
        // centres a control larger than its view, and brings a text box's caret into view, not
        // the box.
        QTimer::singleShot(0, this, [this, control = QPointer<QWidget>(now)] {
            if (control && control->hasFocus())
                reveal(control);
        });
    });
    scroll->installEventFilter(this);
}

namespace {
// Scrolls one way so that the stretch from `start` of `length` is seen in a view of
// `viewLength`, `margin` around it where there is room: whole where it fits, else from its
// start (the start of a text, the left of a row).
void bring(QScrollBar *bar, int start, int length, int viewLength, int margin)
{
    if (length + 2 * margin <= viewLength) {
        start -= margin;
        length += 2 * margin;
    }
    const int shown = bar->value();
    if (length > viewLength || start < shown)
        bar->setValue(start);
    else if (start + length > shown + viewLength)
        bar->setValue(start + length - viewLength);
}
} // namespace

void FocusInView::reveal(QWidget *control)
{
    QWidget *inside = m_scroll->widget();
    if (!control || !inside || !inside->isAncestorOf(control))
        return;
    // What the focus ring marks: a tab strip's current tab, else the whole control. Qt's own
    // way would bring a text box's caret into view, not the box.
    QRect part = control->rect();
    if (const auto *tabs = qobject_cast<const QTabBar *>(control);
        tabs && tabs->tabRect(tabs->currentIndex()).isValid())
        part = tabs->tabRect(tabs->currentIndex());
    const QRect box(control->mapTo(inside, part.topLeft()), part.size());
    // The ring stands this far outside the control; a pixel more keeps it clear of the edge.
    constexpr int kMargin = FocusFrame::kGap + FocusFrame::kWidth + FocusFrame::kHalo + 1;
    const QSize view = m_scroll->viewport()->size();
    bring(m_scroll->horizontalScrollBar(), box.x(), box.width(), view.width(), kMargin);
    bring(m_scroll->verticalScrollBar(), box.y(), box.height(), view.height(), kMargin);
}

QWidget *FocusInView::firstControl() const
{
    QWidget *window = m_scroll->window();
    if (QWidget *focused = window->focusWidget())
        return focused;
    for (QWidget *next = window->nextInFocusChain(); next && next != window;
         next = next->nextInFocusChain()) {
        if ((next->focusPolicy() & Qt::TabFocus) && next->isVisibleTo(window) && next->isEnabled())
            return next;
    }
    return nullptr;
}

bool FocusInView::eventFilter(QObject *watched, QEvent *event)
{
    // Once shown, the scroll area has its size: what it shows first is worked out then.
    if (watched == m_scroll && event->type() == QEvent::Show) {
        QTimer::singleShot(0, this, [this] { reveal(firstControl()); });
    }
    return QObject::eventFilter(watched, event);
}

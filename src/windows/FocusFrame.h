// The mark of the keyboard focus, the same in every window and theme: a ring drawn around the
// control that has the focus, a pixel clear of it, over whatever the window paints there. The
// windows paint grounds of their own (white pages, navy frames, red labels) on which the
// style's own mark is faint or, on a default button, no change at all; the ring takes the
// palette's highlight where that stands out at least 3:1 from the ground around the control,
// else black or white, whichever stands out more.
#pragma once

#include <QColor>
#include <QList>
#include <QPointer>
#include <QRect>
#include <QWidget>

class FocusFrame : public QWidget {
    Q_OBJECT
public:
    // Gives the window its ring, owned by it; Layout::PrepareWindow does it for every window.
    static FocusFrame *attach(QWidget *window);

    // Where the ring stands, in the window's coordinates, and its colour; an empty rectangle
    // while no control of the window has the focus.
    QRect ring() const;
    QColor colour() const { return m_colour; }

    static constexpr int kGap = 1;
    static constexpr int kWidth = 2;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit FocusFrame(QWidget *window);
    void follow(QWidget *focused);
    void place();

    QPointer<QWidget> m_target;
    QList<QPointer<QWidget>> m_watched; // the control and its parents up to the window
    QMetaObject::Connection m_currentTab;
    QRect m_ring; // in the frame's own coordinates
    QColor m_colour;
};

// The mark of the keyboard focus, the same in every window and theme: a ring drawn around the
// control that has the focus, a pixel clear of it, over whatever the window paints there, with
// a pixel of the ground on either side. The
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

    // In pixels, from the control outwards: a gap of the ground, the ring, a halo of the ground.
    static constexpr int kGap = 1;
    static constexpr int kWidth = 2;
    static constexpr int kHalo = 1;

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
    // In the frame's own coordinates.
    QRect m_control;
    QRect m_ring;
    QColor m_ground;
    QColor m_colour;
};

// Keeps the keyboard focus in sight in a window that scrolls: whatever control takes the focus
// inside the scroll area (by Tab, a click, a shortcut or the program) is scrolled into view with
// the focus ring around it, and the window opens with its focused control, or else its first
// one, in view. Controls added later get it without a word.
#pragma once

#include <QObject>

class QScrollArea;
class QWidget;

class FocusInView : public QObject {
    Q_OBJECT
public:
    // Watches the scroll area, owned by it.
    static FocusInView *attach(QScrollArea *scroll);

    // Scrolls the control into view, its focus ring with it, when the scroll area holds it.
    void reveal(QWidget *control);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit FocusInView(QScrollArea *scroll);
    // The control the window shows first: the one with its focus, else the first Tab reaches.
    QWidget *firstControl() const;

    QScrollArea *m_scroll;
};

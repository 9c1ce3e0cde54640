// A label that acts as a web link: pointing-hand cursor, and a click signal on release of the
// left button over it. It is a link for the keyboard and screen readers as well: Tab stops on
// it, Enter or Space opens it, and it is told as a link with a press action.
#pragma once

#include <QLabel>

class LinkLabel : public QLabel {
    Q_OBJECT
public:
    explicit LinkLabel(QWidget *parent = nullptr);

    // A promotion link as the windows show it: bold, underlined, centred and wrapping, in the
    // given colour. The caption is taken as stored, where a doubled ampersand shows as one.
    static LinkLabel *promotion(QWidget *parent, const char *name, const QString &caption,
                                const QColor &colour);

    // Opens the link, as a click does.
    void activate();

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool m_pressed = false;
};

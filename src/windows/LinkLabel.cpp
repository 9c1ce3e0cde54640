#include "windows/LinkLabel.h"

#include "windows/Layout.h"

#include <QMouseEvent>

LinkLabel::LinkLabel(QWidget *parent) : QLabel(parent)
{
    setCursor(Qt::PointingHandCursor);
    setTextFormat(Qt::PlainText);
}

void LinkLabel::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = m_pressed && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    m_pressed = false;
    QLabel::mouseReleaseEvent(event);
    if (click)
        emit clicked();
}

LinkLabel *LinkLabel::promotion(QWidget *parent, const char *name, const QString &caption,
                                const QColor &colour)
{
    auto *label = Layout::MakeLabel<LinkLabel>(
        parent, name, QString(caption).replace(QStringLiteral("&&"), QStringLiteral("&")));
    label->setFont(Layout::Verdana(8.25, true, true));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    Layout::SetTextColour(label, colour);
    return label;
}

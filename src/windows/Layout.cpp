#include "Layout.h"

#include <QPalette>
#include <QScreen>
#include <QWidget>

namespace Layout {

void place(QWidget *widget, int left, int top, int width, int height)
{
    widget->setGeometry(twips(left, top, width, height));
}

QFont font(const QString &face, double points, bool bold, bool underline)
{
    QFont result;
    result.setFamilies({face, QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans"),
                        QStringLiteral("Sans Serif")});
    result.setPointSizeF(points);
    result.setBold(bold);
    result.setUnderline(underline);
    return result;
}

void setTextColor(QWidget *widget, const QColor &color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::Text, color);
    palette.setColor(QPalette::ButtonText, color);
    widget->setPalette(palette);
}

void setBackground(QWidget *widget, const QColor &color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, color);
    palette.setColor(QPalette::Base, color);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void centerOnScreen(QWidget *window)
{
    const QScreen *screen = window->screen();
    if (!screen)
        return;
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

QIcon programIcon()
{
    static const QIcon icon = [] {
        QIcon built;
        for (int size : {16, 32, 48})
            built.addFile(QStringLiteral(":/icon/zelvane-%1.png").arg(size), QSize(size, size));
        return built;
    }();
    return icon;
}

} // namespace Layout

#include "windows/Layout.h"

#include "windows/FocusFrame.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QFontDatabase>
#include <QHash>
#include <QImageReader>
#include <QLineEdit>
#include <QPalette>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

namespace Layout {

void PrepareWindow(QWidget *window)
{
    window->setWindowTitle(kWindowCaption);
    window->setWindowIcon(ProgramIcon());
    window->setFont(Verdana(8.25));
    FocusFrame::attach(window);
}

void Place(QWidget *widget, int left, int top, int width, int height)
{
    widget->setGeometry(Twips(left, top, width, height));
}

namespace {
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
        if (QFontDatabase::hasFamily(candidate)) {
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
    result.setPointSizeF(points);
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
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

QIcon ProgramIcon()
{
    // Read by the PNG reader built into Qt: a QIcon made from the file's name, or a reader left
    // to guess, first loads every image-format plugin installed, before the first window shows.
    static const QIcon kIcon = [] {
        QImageReader reader(QStringLiteral(":/icon/zelvane-32.png"), "png");
        reader.setAutoDetectImageFormat(false);
        return QIcon(QPixmap::fromImage(reader.read()));
    }();
    return kIcon;
}

} // namespace Layout

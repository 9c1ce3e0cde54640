// Helpers shared by the windows: layout measures in twips, the scale the windows are drawn at,
// the program's fonts and colours, and the program icon.
#pragma once

#include "document/Colours.h"

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QLabel>
#include <QRect>
#include <QString>

class QWidget;

namespace Layout {

// The windows keep their fixed design and draw it at a scale: 1 draws it as designed (15
// twips a pixel at 96 dots per inch, the fonts at their sizes), 2 twice as large, places and
// texts alike. Windows take the scale when they are made; Rescale lays one out again.
double Scale();
void SetScale(double scale);

// The desktop's text size as a scale of the design: 1 at the reference size of a desktop's
// text (kReferencePoints) or below it, 1.4 for 14 points.
inline constexpr double kReferencePoints = 10.0;
double DesktopScale(const QFont &generalFont);

// Twips to pixels at the scale.
int Px(int twips);
inline QRect Twips(int left, int top, int width, int height)
{
    return QRect(Px(left), Px(top), Px(width), Px(height));
}

// Places a child at (left, top) with a given size, all in twips. The widget keeps the box, so
// Rescale places it again.
void Place(QWidget *widget, int left, int top, int width, int height);
// The box a widget was given by Place, in pixels at the scale now.
QRect Placed(const QWidget *widget);
// Places a label by its top-left corner in twips and sizes it by its text; Rescale does again.
void PlaceCorner(QWidget *widget, int left, int top);
// Lays out a window made at the scale `from` again at the scale now: the fonts set on its
// widgets and the places they were given. What a window works out from them is its own to
// work out again.
void Rescale(QWidget *window, double from);

// Gives a window the size of its client area, the whole design at the scale; a design larger
// than the screen's free area is shown in a window that fits it, scrolling (its controls move
// into a scroll area, their order for Tab kept).
void FitToScreen(QWidget *window, QSize client);
// The largest window client that fits the screen the window shows on, its frame allowed for.
QSize Room(const QWidget *window);
// The part of a screen that windows may take. A display server that tells no work area
// (Wayland's report the whole screen, the desktop's panels included) leaves room for a panel
// along the top: panels stand outside the screen's free area only where the server says so.
QRect FreeArea(QRect available, QRect whole, QStringView platform);
// The size a scroll area shows `whole` in within `room`: a scroll bar needed one way takes its
// room from the other, where the screen has it, so it brings no second scroll bar.
QSize ScrolledSize(const QWidget *window, QSize whole, QSize room);

// A face with fallbacks that keep the metrics close where the face itself is missing, its
// size at the scale.
QFont Font(const QString &face, double points, bool bold = false, bool underline = false);
inline QFont Verdana(double points, bool bold = false, bool underline = false)
{
    return Font(QStringLiteral("Verdana"), points, bold, underline);
}

// The caption of every window of the program.
inline const QString kWindowCaption = QStringLiteral("QV Zelvane v1.0");

// What every window of the program starts with: the caption, the program icon, its font and
// the ring that marks the keyboard focus (FocusFrame).
void PrepareWindow(QWidget *window);

// A label named for the tests, showing its text as plain text: a name, a path or other outside
// text never reads as markup. Label is QLabel or a subclass of it.
template <typename Label = QLabel>
Label *MakeLabel(QWidget *parent, const char *name, const QString &text = QString())
{
    auto *label = new Label(parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    return label;
}

// Colours follow one rule, so that every text stays readable in any theme, a dark one
// included: a widget that paints one of the program's fixed backgrounds sets the colour of
// the text drawn on it in the same call (paint); everything else keeps the system's palette.

// Paints the widget's own background in a fixed colour and writes on it in a fixed colour:
// a surface (page, frame, label, window) its window roles, a text box its base roles, a
// button its button roles. Only those roles: what its children draw for themselves (text
// boxes, lists, buttons on a page) keeps the system's colours whole. A valid link colour is
// the colour of links shown in the widget's text.
void Paint(QWidget *widget, const QColor &background, const QColor &text,
           const QColor &link = QColor());
// Text written straight onto a background that a parent paints with Paint().
void SetTextColour(QWidget *widget, const QColor &color);

// Centres a window on the screen it will show on.
void CenterOnScreen(QWidget *window);

// The program icon of the windows, made for 1x and 2x screens (32 and 64 pixels).
QIcon ProgramIcon();
// The program icon as a picture of the given size in the widget's pixels, drawn from its SVG
// for the widget's screen: sharp at any scale and pixel ratio.
QPixmap ProgramPicture(const QWidget *widget, int size);

} // namespace Layout

// Helpers shared by the windows: layout measures in twips, the program's fonts and colours,
// and the program icon.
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

// 15 twips make one pixel at 96 dots per inch.
constexpr int Px(int twips)
{
    return (twips + (twips >= 0 ? 7 : -7)) / 15;
}

inline QRect Twips(int left, int top, int width, int height)
{
    return QRect(Px(left), Px(top), Px(width), Px(height));
}

// Places a child at (left, top) with a given size, all in twips.
void Place(QWidget *widget, int left, int top, int width, int height);

// A face with fallbacks that keep the metrics close where the face itself is missing.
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

// The program icon (32 by 32 in the windows).
QIcon ProgramIcon();

} // namespace Layout

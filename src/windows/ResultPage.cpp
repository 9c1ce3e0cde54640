/*
 * Makes and places the labels of the result pages' rows: captions in dark red, values in red and
 * empty until a reading sets them. A row's box decides each label's shape through placeLabel, and
 * setValue later reads that shape back from the label's word wrap, so one-line values resize to
 * each new text while wrapping ones keep their box.
 */
#include "windows/ResultPage.h"

#include "windows/Layout.h"

#include <QLabel>

namespace {
// A box with a width wraps its text within it; one without is placed by its corner and sized
// by its text.
void placeLabel(QLabel *label, const ResultRows::Box &box)
{
    if (box.oneLine()) {
        Layout::PlaceCorner(label, box.left, box.top);
        return;
    }
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Layout::Place(label, box.left, box.top, box.width, box.height);
}
} // namespace

ResultPage::ResultPage(const char *name, QWidget *parent) : QWidget(parent)
{
    setObjectName(QLatin1String(name));
}

QLabel *ResultPage::addCaption(std::string_view name, const QString &text,
                               const ResultRows::Box &box)
{
    QLabel *label = Layout::MakeLabel(this, "", text);
    label->setObjectName(controlName(name));
    label->setFont(Layout::Verdana(8.25, true));
    Layout::SetTextColour(label, Colours::kDarkRed);
    placeLabel(label, box);
    // Only a one-line caption is resized here, since it already has its text; a wrapping caption
    // keeps the size of its box.
    if (box.oneLine())
        label->adjustSize();
    return label;
}

QLabel *ResultPage::addValue(std::string_view name, const ResultRows::Box &box)
{
    QLabel *label = Layout::MakeLabel(this, "", QString());
    label->setObjectName(controlName(name));
    Layout::SetTextColour(label, Colours::kRed);
    placeLabel(label, box);
    return label;
}

void ResultPage::place(QWidget *widget, const ResultRows::Box &box)
{
    Layout::Place(widget, box.left, box.top, box.width, box.height);
}

void ResultPage::setValue(QLabel *value, const QString &text)
{
    value->setText(text);
    if (!value->wordWrap())
        value->adjustSize();
}

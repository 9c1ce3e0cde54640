/*
 * Builds the sign page from the sign tables: each one-line row gets a caption and a value, each
 * trait a read-only text box under its caption, and the sign's picture a label of its own.
 * showSign fills them from a reading, first re-running alignValues, which reads the captions'
 * current geometry, so a caption that grew after a rescale still pushes the value column right.
 */
#include "windows/SignPage.h"

#include "engine/SignTable.h"
#include "windows/ClipboardGuard.h"
#include "windows/Layout.h"
#include "windows/SignPictures.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPlainTextEdit>

#include <algorithm>

namespace {
// The page's texts stay in the main window's context, where the translations have them.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(frmMain)
};

// The row that shows the sign's name, as given rather than as the table has it.
bool isNameRow(const ResultRows::SignRow &row)
{
    return row.field->value == &modZelvane::SignProfile::SignName;
}
} // namespace

SignPage::SignPage(QWidget *parent) : ResultPage("fraTabs(0)", parent)
{
    using namespace ResultRows;
    for (std::size_t i = 0; i < kSignLines.size(); ++i) {
        m_captions[i] = addCaption(kSignLines[i]);
        m_values[i] = addValue(kSignLines[i]);
    }
    // Runs only once every caption exists, because the column is set by the captions' right edges.
    alignValues();

    for (std::size_t i = 0; i < kSignTraitRows.size(); ++i) {
        const SignRow &row = kSignTraitRows[i];
        const QLabel *caption = addCaption(row);
        auto *box = new QPlainTextEdit(this);
        box->setObjectName(controlName(row.valueName));
        box->setReadOnly(true);
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        // The box takes its caption's text as its accessible name, so a screen reader names each
        // trait.
        box->setAccessibleName(caption->text());
        Layout::Paint(box, Qt::white, Colours::kRed);
        ClipboardGuard::protect(box);
        place(box, row.value);
        m_traits[i] = box;
    }

    picSunSign = new QLabel(this);
    picSunSign->setObjectName(QStringLiteral("picSunSign"));
    place(picSunSign, kSignPicture);
}

void SignPage::alignValues()
{
    using namespace ResultRows;
    // At their own place unless a translated caption needs more room.
    int valueLeft = 0;
    for (std::size_t i = 0; i < kSignLines.size(); ++i) {
        // The column is the farthest of each row's table left and each caption's right edge plus a
        // 120-twip gap: a caption ending at x=140, with the gap at 8 pixels, moves every value to
        // 148 unless a table left lies further right.
        valueLeft = std::max({valueLeft, Layout::Px(kSignLines[i].value.left),
                              m_captions[i]->geometry().right() + Layout::Px(120)});
    }
    for (std::size_t i = 0; i < kSignLines.size(); ++i) {
        QLabel *value = m_values[i];
        if (kSignLines[i].value.oneLine())
            value->move(valueLeft, value->y());
        else // a wrapping value keeps its right edge
            value->setGeometry(value->geometry().adjusted(valueLeft - value->x(), 0, 0, 0));
    }
}

void SignPage::showSign(const Reading &reading)
{
    using namespace ResultRows;
    using EngineText::FieldValue;
    alignValues();
    const QLabel *shownName = nullptr;
    for (std::size_t i = 0; i < kSignLines.size(); ++i) {
        // The name comes from the reading's details, not the sign table, and is set before the
        // check below, so a reading without a sign row still shows it.
        if (isNameRow(kSignLines[i])) {
            setValue(m_values[i], EngineText::SignText(reading.details().strSunSign));
            shownName = m_values[i];
        }
    }
    const std::optional<std::size_t> row = reading.signRow();
    // Without a sign row, the other values, the traits and the picture keep what the last sign
    // left.
    if (!row)
        return;
    const modZelvane::SignProfile &sign = *reading.sign();
    for (std::size_t i = 0; i < kSignLines.size(); ++i) {
        if (!isNameRow(kSignLines[i]))
            setValue(m_values[i], FieldValue(sign, *kSignLines[i].field));
    }
    for (std::size_t i = 0; i < kSignTraitRows.size(); ++i)
        m_traits[i]->setPlainText(FieldValue(sign, *kSignTraitRows[i].field));
    // Pictures are numbered from 1, so sign-table row 0 is picture 1.
    const int picture = static_cast<int>(*row) + 1;
    // Drawn for the box's size and the screen's pixels: sharp at any scale and pixel ratio.
    picSunSign->setPixmap(SignPictures::Picture(picture,
                                                std::min(picSunSign->width(), picSunSign->height()),
                                                picSunSign->devicePixelRatioF()));
    picSunSign->setProperty("pictureKey", SignPictures::Key(picture));
    picSunSign->setAccessibleName(Texts::tr("%1 sign").arg(shownName->text()));
}

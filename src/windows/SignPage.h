// The result's first page, "fraTabs(0)": the sign's fields of one line beside its picture, and
// its traits below them, built from the rows of ResultRows.h.
#pragma once

#include "document/Reading.h"
#include "windows/ResultPage.h"

#include <array>

class QPlainTextEdit;

class SignPage : public ResultPage {
public:
    explicit SignPage(QWidget *parent);

    // Shows the reading's sign; a reading without one changes only the name shown.
    // Laid out again (Layout::Rescale), the page is right again once it shows a sign.
    void showSign(const Reading &reading);

private:
    // The values in one column right of the widest caption.
    void alignValues();

    std::array<QLabel *, ResultRows::kSignLines.size()> m_captions{};
    std::array<QLabel *, ResultRows::kSignLines.size()> m_values{};
    std::array<QPlainTextEdit *, ResultRows::kSignTraitRows.size()> m_traits{};
    QLabel *picSunSign = nullptr;
};

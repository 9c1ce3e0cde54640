// The result's third page, "fraTabs(2)": the remedy's names, side effects and symptoms, built
// from the rows of ResultRows.h, and the health notice (not medical advice).
#pragma once

#include "document/Reading.h"
#include "windows/ResultPage.h"

#include <array>

class RemedyPage : public ResultPage {
public:
    explicit RemedyPage(QWidget *parent);

    // Shows the reading's remedy; a reading without one changes only the name shown at the head
    // of the page.
    void showRemedy(const Reading &reading);

private:
    std::array<QLabel *, ResultRows::kRemedyRows.size()> m_values{};
};

// The result's third page, "fraTabs(2)": the remedy's names, side effects and symptoms, built
// from the rows of ResultRows.h, and the health notice (not medical advice).
#pragma once

#include "windows/ResultPage.h"

#include <array>

class RemedyPage : public ResultPage {
public:
    explicit RemedyPage(QWidget *parent);

    // Shows the remedy of this Latin name; a name not in the remedy table changes only the
    // name shown at the head of the page.
    void showRemedy(const QString &remedyName);

private:
    std::array<QLabel *, ResultRows::kRemedyRows.size()> m_values{};
};

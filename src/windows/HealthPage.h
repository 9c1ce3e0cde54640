// The result's second page, "fraTabs(1)": the sign's health problems, built from the rows of
// ResultRows.h.
#pragma once

#include "document/Reading.h"
#include "windows/ResultPage.h"

#include <array>

class HealthPage : public ResultPage {
public:
    explicit HealthPage(QWidget *parent);

    // Shows the health problems of the reading's sign; a reading without one leaves the page as
    // it was.
    void showSign(const Reading &reading);

private:
    std::array<QLabel *, ResultRows::kHealthRows.size()> m_values{};
};

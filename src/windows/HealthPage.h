// The result's second page, "fraTabs(1)": the sign's health problems, built from the rows of
// ResultRows.h.
#pragma once

#include "windows/ResultPage.h"

#include <array>

class HealthPage : public ResultPage {
public:
    explicit HealthPage(QWidget *parent);

    // Shows the health problems of the sign of this name; a name not in the sign table leaves
    // the page as it was.
    void showSign(const QString &signName);

private:
    std::array<QLabel *, ResultRows::kHealthRows.size()> m_values{};
};

/*
 * The constructor adds a caption and a value label for each health row of ResultRows, in order,
 * and keeps the value labels in m_values by the same index so that showSign can fill each one from
 * its row's field of the sign's profile.
 */
#include "windows/HealthPage.h"

#include "engine/SignTable.h"

HealthPage::HealthPage(QWidget *parent) : ResultPage("fraTabs(1)", parent)
{
    for (std::size_t i = 0; i < ResultRows::kHealthRows.size(); ++i) {
        addCaption(ResultRows::kHealthRows[i]);
        m_values[i] = addValue(ResultRows::kHealthRows[i]);
    }
}

void HealthPage::showSign(const Reading &reading)
{
    const modZelvane::SignProfile *sign = reading.sign();
    if (!sign)
        return;
    for (std::size_t i = 0; i < ResultRows::kHealthRows.size(); ++i)
        setValue(m_values[i], EngineText::FieldValue(*sign, *ResultRows::kHealthRows[i].field));
}

#include "windows/HealthPage.h"

#include "engine/SignTable.h"

HealthPage::HealthPage(QWidget *parent) : ResultPage("fraTabs(1)", parent)
{
    for (std::size_t i = 0; i < ResultRows::kHealthRows.size(); ++i) {
        addCaption(ResultRows::kHealthRows[i]);
        m_values[i] = addValue(ResultRows::kHealthRows[i]);
    }
}

void HealthPage::showSign(const QString &signName)
{
    const auto row = modZelvane::FindSign(signName.toStdString());
    if (!row)
        return;
    for (std::size_t i = 0; i < ResultRows::kHealthRows.size(); ++i) {
        setValue(m_values[i], EngineText::FieldValue(modZelvane::SignTable[*row],
                                                     *ResultRows::kHealthRows[i].field));
    }
}

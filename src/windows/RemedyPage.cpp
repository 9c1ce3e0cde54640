#include "windows/RemedyPage.h"

#include "engine/SignTable.h"
#include "engine/SunSign.h"
#include "windows/Layout.h"

#include <QLabel>

#include <algorithm>

namespace {
using ResultRows::RemedyRow;

// The headline: the remedy's name as given, in capitals, rather than as the table has it.
bool isHeadline(const RemedyRow &row)
{
    return row.field == &modZelvane::kMedicineNameField;
}
} // namespace

RemedyPage::RemedyPage(QWidget *parent) : ResultPage("fraTabs(2)", parent)
{
    using namespace ResultRows;
    for (std::size_t i = 0; i < kRemedyRows.size(); ++i) {
        addCaption(kRemedyRows[i]);
        m_values[i] = addValue(kRemedyRows[i]);
        if (isHeadline(kRemedyRows[i]))
            m_values[i]->setFont(Layout::Verdana(8.25, true));
    }

    QLabel *lblHealthNotice = Layout::MakeLabel(this, "lblHealthNotice",
                                                EngineText::RulesText(modZelvane::kHealthNotice));
    QFont noticeFont = Layout::Verdana(8.25, true);
    noticeFont.setItalic(true);
    lblHealthNotice->setFont(noticeFont);
    Layout::SetTextColour(lblHealthNotice, Colours::kDarkRed);
    lblHealthNotice->setWordWrap(true);
    lblHealthNotice->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    place(lblHealthNotice, kHealthNotice);
}

void RemedyPage::showRemedy(const Reading &reading)
{
    const QString remedyName = QString::fromStdString(reading.details().strRemedyName);
    using namespace ResultRows;
    for (std::size_t i = 0; i < kRemedyRows.size(); ++i) {
        if (isHeadline(kRemedyRows[i]))
            setValue(m_values[i], remedyName.toUpper());
    }
    if (!reading.remedy())
        return;
    const modZelvane::RemedyProfile &remedy = *reading.remedy();
    for (std::size_t i = 0; i < kRemedyRows.size(); ++i) {
        const RemedyRow &shown = kRemedyRows[i];
        if (isHeadline(shown))
            continue;
        QString text = EngineText::FieldValue(remedy, *shown.field);
        if (shown.field != &modZelvane::kSymptomsField) {
            setValue(m_values[i], text);
            continue;
        }
        // One complaint per line; a fallback face may need more lines than the box holds: it
        // grows downwards into the free part of the page rather than clip a complaint.
        QLabel *symptoms = m_values[i];
        setValue(symptoms, text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        symptoms->resize(symptoms->width(), std::max(Layout::Px(shown.value.height),
                                                     symptoms->heightForWidth(symptoms->width())));
    }
}

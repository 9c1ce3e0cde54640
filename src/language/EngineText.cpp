#include "language/EngineText.h"

#include "engine/SignTable.h"
#include "engine/SunSign.h"
#include "language/Translations.h"

#include <QCoreApplication>

namespace EngineText {

QString Translate(const char *context, std::string_view text)
{
    // The lookup wants a terminated key; a view need not be one.
    const QByteArray key(text.data(), static_cast<qsizetype>(text.size()));
    return QCoreApplication::translate(context, key.constData());
}

QString SignText(std::string_view text)
{
    return Translate(modZelvane::kSignContext, text);
}

QString RemedyText(std::string_view text)
{
    return Translate(modZelvane::kRemedyContext, text);
}

QString RulesText(std::string_view text)
{
    return Translate(modZelvane::kRulesContext, text);
}

QString FieldText(std::string_view caption)
{
    return Translate(modZelvane::kFieldContext, caption);
}

QString FieldValue(const modZelvane::SignProfile &sign, const modZelvane::SignField &field)
{
    return SignText(sign.*field.value);
}

QString FieldValue(const modZelvane::RemedyProfile &remedy, const modZelvane::RemedyField &field)
{
    const std::string_view value = remedy.*field.value;
    if (field.value == &modZelvane::RemedyProfile::LatinName)
        return QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size()));
    return RemedyText(value);
}

QString ZoneTimeText(const QDateTime &moment, const QTimeZone &zone, const QString &form)
{
    const QDateTime there = moment.toTimeZone(zone);
    const QString abbreviation = zone.abbreviation(there);
    const QString time = Translations::textLocale().toString(there, form);
    return abbreviation.isEmpty() ? time : time + u' ' + abbreviation;
}

QString BirthDateText(std::string_view birthMonth, int day, int year)
{
    const auto position = modZelvane::MonthPosition(birthMonth);
    const QString month =
        position ? Translations::textLocale().monthName(*position + 1, QLocale::LongFormat)
                 : QString::fromUtf8(birthMonth.data(), static_cast<qsizetype>(birthMonth.size()));
    // French and Brazilian Portuguese write the first of a month as an ordinal.
    const QString dayText =
        day == 1
            //: The first day of a month as a date writes it: "1er mai 1980" in French.
            ? QCoreApplication::translate("BirthDate", "1", "the first day of a month")
            : QString::number(day);
    //: A birth date: %1 is the month's name, %2 the day, %3 the year.
    return QCoreApplication::translate("BirthDate", "%1 %2, %3")
        .arg(month, dayText, QString::number(year));
}

} // namespace EngineText

#include "language/EngineText.h"

#include "astronomy/SunIngress.h"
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

QString CuspNoteText(std::string_view birthMonth, int birthDay)
{
    const auto cusp = modZelvane::CuspOf(birthMonth, birthDay);
    if (!cusp)
        return QString();
    // Both names in one pass: a translated name cannot hold a placeholder for the other.
    return RulesText(modZelvane::kCuspNoteTemplate)
        .arg(SignText(cusp->earlierSign), SignText(cusp->laterSign));
}

std::optional<QDateTime> IngressDateTime(int year, int sign)
{
    const auto moment = Astronomy::IngressMoment(year, sign);
    if (!moment)
        return std::nullopt;
    return QDateTime::fromSecsSinceEpoch(*moment, QTimeZone::utc());
}

QString ZoneTimeText(const QDateTime &moment, const QTimeZone &zone, const QString &form)
{
    const QDateTime there = moment.toTimeZone(zone);
    const QString abbreviation = zone.abbreviation(there);
    const QString time = Translations::textLocale().toString(there, form);
    return abbreviation.isEmpty() ? time : time + u' ' + abbreviation;
}

QString CuspMomentText(std::string_view birthMonth, int birthDay, int birthYear,
                       const std::optional<QTimeZone> &givenZone)
{
    const auto cusp = modZelvane::CuspOf(birthMonth, birthDay);
    if (!cusp)
        return QString();
    const auto sign = modZelvane::FindSign(cusp->laterSign);
    const auto exact = sign ? IngressDateTime(birthYear, static_cast<int>(*sign)) : std::nullopt;
    if (!exact)
        return QString();
    // To the nearest minute, as the almanacs give these moments.
    const QDateTime moment = exact->addSecs(30);
    const QTimeZone zone = givenZone ? *givenZone : QTimeZone::systemTimeZone();
    const QLocale locale = Translations::textLocale();
    //: The day of a sign's change in the cusp note's moment, as QDateTime formats it: "20 March".
    const QString dayForm = QCoreApplication::translate("SunMoment", "d MMMM");
    //: The hour of a sign's change, as QDateTime formats it: "12:10".
    const QString timeForm = QCoreApplication::translate("SunMoment", "HH:mm");
    const QDateTime there = moment.toTimeZone(zone);
    // A computer on UTC itself is told the time once.
    if (there.offsetFromUtc() == 0 && zone.abbreviation(there) == u"UTC") {
        //: After the cusp note, on a computer whose time is UTC: %1 the year, %2 the later
        //: sign, %3 the day, %4 the time in UTC, %5 the earlier sign.
        return QCoreApplication::translate("SunMoment",
                                           "In %1 the Sun entered %2 on %3 at %4 UTC: born "
                                           "before then, your Sun was in %5; born after, in %2.")
            .arg(QString::number(birthYear), SignText(cusp->laterSign),
                 locale.toString(there, dayForm), locale.toString(moment, timeForm),
                 SignText(cusp->earlierSign));
    }
    //: After the cusp note: %1 the year, %2 the later sign, %3 the day, %4 the local time with
    //: its zone, %5 the time in UTC, %6 the earlier sign.
    return QCoreApplication::translate("SunMoment",
                                       "In %1 the Sun entered %2 on %3 at %4 (%5 UTC): born "
                                       "before then, your Sun was in %6; born after, in %2.")
        .arg(QString::number(birthYear), SignText(cusp->laterSign), locale.toString(there, dayForm),
             ZoneTimeText(moment, zone, timeForm), locale.toString(moment, timeForm),
             SignText(cusp->earlierSign));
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

#include "birth/BirthNote.h"

#include "birth/BirthMoment.h"
#include "birth/BirthZone.h"
#include "engine/SignTable.h"
#include "language/EngineText.h"
#include "language/Translations.h"

#include <QCoreApplication>
#include <QDateTime>

namespace BirthNote {

namespace {
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(SunMoment)
};

QString signName(int sign)
{
    return EngineText::SignText(
        modZelvane::SignTable[static_cast<std::size_t>((sign + 12) % 12)].SignName);
}

QString clockForm()
{
    //: The hour of a sign's change, as QDateTime formats it: "12:10".
    return QCoreApplication::translate("SunMoment", "HH:mm");
}

// "21 March": a day of the birth's year, as the language writes it.
QString dayText(qint64 utc, const QTimeZone &zone)
{
    //: The day of a sign's change, as QDateTime formats it: "20 March".
    const QString form = QCoreApplication::translate("SunMoment", "d MMMM");
    return Translations::textLocale().toString(QDateTime::fromSecsSinceEpoch(utc + 30, zone).date(),
                                               form);
}

// "1 h 50 min": how long from one moment to the other, to the minute.
QString durationText(qint64 seconds)
{
    const qint64 minutes = (std::abs(seconds) + 30) / 60;
    //: A duration in hours and minutes: "1 h 50 min".
    return Texts::tr("%1 h %2 min").arg(minutes / 60).arg(minutes % 60);
}

// The local day of a moment in the birth's zone.
QDate localDay(qint64 utc, const QTimeZone &zone)
{
    return QDateTime::fromSecsSinceEpoch(utc, zone).date();
}

QString cuspSentence(int laterSign)
{
    // Both names in one pass: a translated name cannot hold a placeholder for the other.
    return EngineText::RulesText(modZelvane::kCuspNoteTemplate)
        .arg(signName(laterSign - 1), signName(laterSign));
}
} // namespace

QString MomentText(qint64 utc, const QTimeZone &zone, const QString &form)
{
    // To the nearest minute, as the almanacs give these moments.
    const QDateTime moment = QDateTime::fromSecsSinceEpoch(utc + 30, QTimeZone::utc());
    const QDateTime there = moment.toTimeZone(zone);
    const QLocale locale = Translations::textLocale();
    // A zone that is UTC itself is told once.
    if (there.offsetFromUtc() == 0 && zone.abbreviation(there) == u"UTC")
        return locale.toString(moment, form) + QStringLiteral(" UTC");
    //: A moment in the birth's zone with the same in UTC: "12:10 CET (11:10 UTC)".
    return Texts::tr("%1 (%2 UTC)")
        .arg(EngineText::ZoneTimeText(moment, zone, form), locale.toString(moment, form));
}

QString BornText(const modZelvane::BirthDetails &details)
{
    const QString date =
        EngineText::BirthDateText(details.strBirthMonth, details.intBirthDay, details.intBirthYear);
    const QString place = details.strBirthZone.empty()
                              ? QString()
                              : BirthZone::PlaceOf(QByteArray::fromStdString(details.strBirthZone));
    const auto time = Birth::ParseTime(QString::fromStdString(details.strBirthTime));
    if (time) {
        QString clock = Translations::textLocale().toString(time->time, clockForm());
        if (time->offset)
            clock += QStringLiteral(" (UTC") + Birth::OffsetText(*time->offset) + u')';
        if (place.isEmpty())
            //: A birth's date and time: "March 20, 1980 at 14:00".
            return Texts::tr("%1 at %2").arg(date, clock);
        //: A birth's date, time and zone: "March 20, 1980 at 14:00, Berlin time".
        return Texts::tr("%1 at %2, %3 time").arg(date, clock, place);
    }
    if (place.isEmpty())
        return date;
    //: A birth's date and zone, the time not known: "March 20, 1980, Berlin time".
    return Texts::tr("%1, %2 time").arg(date, place);
}

QStringList CuspLines(const Birth::Moment &moment)
{
    const BirthMoment::Sky sky = BirthMoment::SkyAt(moment.utc);
    const QDate day = moment.day;
    const QString form = clockForm();
    const auto near = [&](const std::optional<BirthMoment::Crossing> &crossing, int from, int to) {
        if (!crossing)
            return false;
        const qint64 days = day.daysTo(localDay(crossing->moment, moment.zone));
        return days >= from && days <= to;
    };
    const QString sign = signName(sky.sign);
    if (near(sky.entered, -1, 0)) {
        const BirthMoment::Crossing &entered = *sky.entered;
        const QString at = MomentText(entered.moment, moment.zone, form);
        QString said;
        if (moment.timeKnown) {
            //: %1 the reading's sign, %2 how long before the birth, %3 the day, %4 the time.
            said = Texts::tr("The Sun had entered %1 %2 before the birth, on %3 at %4.")
                       .arg(sign, durationText(moment.utc - entered.moment),
                            dayText(entered.moment, moment.zone), at);
        } else if (localDay(entered.moment, moment.zone) == day) {
            //: %1 the reading's sign, %2 the time of the change, %3 that time alone, %4 the
            //: sign before.
            said = Texts::tr("On this day the Sun entered %1 at %2. The reading takes the Sun "
                             "at noon, in %1; born before %3, your Sun was still in %4. A time "
                             "of birth settles it.")
                       .arg(sign, at,
                            EngineText::ZoneTimeText(QDateTime::fromSecsSinceEpoch(
                                                         entered.moment + 30, QTimeZone::utc()),
                                                     moment.zone, form),
                            signName(sky.sign - 1));
        } else {
            //: %1 the reading's sign, %2 the day before the birth, %3 the time.
            said = Texts::tr("The Sun had already entered %1 the day before, on %2 at %3.")
                       .arg(sign, dayText(entered.moment, moment.zone), at);
        }
        return {cuspSentence(sky.sign), said};
    }
    if (near(sky.next, 0, 1)) {
        const BirthMoment::Crossing &next = *sky.next;
        const QString at = MomentText(next.moment, moment.zone, form);
        const QString nextSign = signName(next.sign);
        QString said;
        if (moment.timeKnown) {
            //: %1 the reading's sign, %2 the next sign, %3 how long after the birth, %4 the
            //: day, %5 the time.
            said = Texts::tr("The Sun was still in %1: it entered %2 %3 after the birth, on %4 "
                             "at %5.")
                       .arg(sign, nextSign, durationText(next.moment - moment.utc),
                            dayText(next.moment, moment.zone), at);
        } else if (localDay(next.moment, moment.zone) == day) {
            //: %1 the next sign, %2 the time of the change, %3 the reading's sign, %4 that
            //: time alone.
            said = Texts::tr("On this day the Sun entered %1 at %2. The reading takes the Sun "
                             "at noon, still in %3; born after %4, your Sun was in %1. A time "
                             "of birth settles it.")
                       .arg(nextSign, at, sign,
                            EngineText::ZoneTimeText(
                                QDateTime::fromSecsSinceEpoch(next.moment + 30, QTimeZone::utc()),
                                moment.zone, form));
        } else {
            //: %1 the next sign, %2 the day after the birth, %3 the time.
            said = Texts::tr("The Sun had not yet entered %1: it did so the day after, on %2 "
                             "at %3.")
                       .arg(nextSign, dayText(next.moment, moment.zone), at);
        }
        return {cuspSentence(next.sign), said};
    }
    return {};
}

QString SunPositionText(const Birth::Moment &moment)
{
    if (!moment.timeKnown)
        return QString();
    const int minutes = BirthMoment::SunLongitudeMinutes(moment.utc);
    const int sign = BirthMoment::SkyAt(moment.utc).sign;
    //: %1 the moment of birth in its zone with the same in UTC, %2 the sign, %3 and %4 the
    //: Sun's ecliptic longitude in degrees and minutes of arc.
    return Texts::tr("At %1 the Sun stood in %2, at longitude %3°%4'.")
        .arg(MomentText(moment.utc, moment.zone, QStringLiteral("yyyy-MM-dd HH:mm")),
             signName(sign), QString::number(minutes / 60),
             QStringLiteral("%1").arg(minutes % 60, 2, 10, QLatin1Char('0')));
}

QStringList Notes(const modZelvane::BirthDetails &details)
{
    const Birth::Settled settled = Birth::Settle(details);
    if (!settled.moment)
        return {};
    QStringList notes = CuspLines(*settled.moment);
    const QString position = SunPositionText(*settled.moment);
    if (!position.isEmpty())
        notes.append(position);
    return notes;
}

} // namespace BirthNote

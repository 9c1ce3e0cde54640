/*
 * Turns a reading's birth details into one UTC moment, and from the Sun's sign at that moment into
 * the reading's sign and remedy. Settle parses the time, picks the zone (the one named, or the
 * computer's) and lets BirthMoment::Resolve say how often that zone's clock showed the time. Each
 * way this can fail becomes a Refusal with a translated message. ChooseSunSign runs Settle and
 * then TakeSunSign. Complete first writes the normalised time and zone into the details and then
 * calls ChooseSunSign.
 */
#include "birth/Birth.h"

#include "birth/BirthMoment.h"
#include "birth/BirthZone.h"
#include "engine/SignTable.h"
#include "language/EngineText.h"
#include "language/Translations.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QRegularExpression>

namespace Birth {

namespace {
// Holds nothing; it only gives tr() the Birth translation context.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Birth)
};

// The clock time Settle resolves when no time of birth is given.
const QTime kNoon(12, 0);

QString clockText(QTime time)
{
    // The clock format is itself translated, under SunMoment's context, so each language can write
    // the time its own way.
    return Translations::textLocale().toString(time,
                                               QCoreApplication::translate("SunMoment", "HH:mm"));
}

// "02:30 on March 26, 2023": a clock time on the birth's day, in the user's language.
QString clockOnDay(QTime time, const modZelvane::BirthDetails &details)
{
    //: A time on a day: %1 the time ("02:30"), %2 the date ("March 26, 2023").
    return Texts::tr("%1 on %2")
        .arg(clockText(time), EngineText::BirthDateText(details.strBirthMonth, details.intBirthDay,
                                                        details.intBirthYear));
}

// The clock in a zone at a moment, with the date when it is not the birth's day.
QString zoneClock(qint64 moment, int offset, QDate day)
{
    // Read in a fixed-offset zone rather than the named one, so the same moment shows the clock of
    // whichever offset is passed in.
    const QDateTime there = QDateTime::fromSecsSinceEpoch(moment, QTimeZone(offset));
    // The date is spelled out only when the offset's clock falls on another day than the birth's.
    if (there.date() == day)
        return clockText(there.time());
    // The date's month 1..12 indexes kMonthNames at 0..11.
    return Texts::tr("%1 on %2")
        .arg(clockText(there.time()),
             EngineText::BirthDateText(
                 modZelvane::kMonthNames[static_cast<std::size_t>(there.date().month() - 1)],
                 there.date().day(), there.date().year()));
}

// A refused Settled never carries a moment, so callers test the moment first.
Settled refused(Refusal::Kind kind, const QString &message)
{
    return {std::nullopt, Refusal{kind, message}};
}
} // namespace

std::optional<Time> ParseTime(QStringView text)
{
    // Compiled once and matched against the whole text, with spaces allowed around it. Hours take
    // one or two digits, minutes exactly two, and an offset needs a sign and two two-digit parts.
    static const QRegularExpression kForm(
        QStringLiteral("\\A\\s*(\\d{1,2}):(\\d{2})(?:\\s*([+-])(\\d{2}):(\\d{2}))?\\s*\\z"));
    const QRegularExpressionMatch match = kForm.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    // QTime rejects hours above 23 and minutes above 59, so "24:00" gives nothing.
    const QTime time(match.capturedView(1).toInt(), match.capturedView(2).toInt());
    if (!time.isValid())
        return std::nullopt;
    Time parsed{time, std::nullopt};
    if (match.hasCaptured(3)) {
        const int hours = match.capturedView(4).toInt();
        const int minutes = match.capturedView(5).toInt();
        // Offsets are capped at 14 hours. For example "+02:30" gives 2*3600 + 30*60 = 9000
        // seconds, and "-02:30" gives -9000.
        if (hours > 14 || minutes > 59)
            return std::nullopt;
        parsed.offset = (match.capturedView(3) == u"-" ? -1 : 1) * (hours * 3600 + minutes * 60);
    }
    return parsed;
}

QString OffsetText(int offsetSeconds)
{
    // Seconds below a whole minute are dropped. For example -12600 gives 210 minutes, written
    // "-03:30".
    const int minutes = std::abs(offsetSeconds) / 60;
    return QString(offsetSeconds < 0 ? u'-' : u'+') +
           QStringLiteral("%1:%2")
               .arg(minutes / 60, 2, 10, QLatin1Char('0'))
               .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

QString TimeText(const Time &time)
{
    // Hours are always two digits, so "9:05" is kept as "09:05".
    const QString clock = time.time.toString(QStringLiteral("HH:mm"));
    return time.offset ? clock + OffsetText(*time.offset) : clock;
}

Settled Settle(const modZelvane::BirthDetails &details)
{
    // A zero-based position, made one-based below; a month not found falls to January.
    const auto month = modZelvane::MonthPosition(details.strBirthMonth);
    // 29 February 1900, which reading files of earlier versions may hold, is the day after 28
    // February: 1 March.
    const QDate first(details.intBirthYear, month ? *month + 1 : 1, 1);
    // Days are added to the month's first day, so a day past the month's end rolls over instead of
    // making an invalid date.
    const QDate day = first.addDays(details.intBirthDay - 1);
    const QString timeText = QString::fromStdString(details.strBirthTime);
    std::optional<Time> time;
    // A blank or all-space time means the time is unknown and is accepted. Only non-empty text
    // that fails to parse is refused.
    if (!timeText.trimmed().isEmpty()) {
        time = ParseTime(timeText);
        if (!time)
            return refused(Refusal::Kind::BadTime,
                           Texts::tr("Please enter the time of birth as hours and minutes, such "
                                     "as 14:30, or leave it empty if it is not known."));
    }
    Moment moment;
    // An empty zone name means the computer's zone, whatever that zone is called.
    if (details.strBirthZone.empty()) {
        const BirthZone::Computer computer = BirthZone::ComputerZone();
        moment.zone = computer.zone;
        moment.zoneName = computer.name;
    } else {
        const QByteArray name = QByteArray::fromStdString(details.strBirthZone);
        const auto zone = BirthZone::Named(name);
        if (!zone)
            return refused(Refusal::Kind::UnknownZone,
                           Texts::tr("%1 is not a time zone this computer knows. Please choose "
                                     "the place of birth from the list.")
                               .arg(QString::fromStdString(details.strBirthZone)));
        moment.zone = *zone;
        moment.zoneName = name;
    }
    moment.day = day;
    moment.timeKnown = time.has_value();
    // With no time the clock is noon, and timeKnown records that.
    moment.clock = time ? time->time : kNoon;
    const QString place = BirthZone::PlaceOf(moment.zoneName);
    const BirthMoment::LocalTime local = BirthMoment::Resolve(day, moment.clock, moment.zone);
    switch (local.kind) {
    // Both clocks are read at the single jump moment, once with the offset before and once with
    // the one after. For example a jump from +01:00 to +02:00 shows 02:00 and then 03:00.
    case BirthMoment::LocalTime::Kind::Skipped:
        //: %1 the time on its day, %2 the place, %3 and %4 the clock before and after the jump.
        return refused(Refusal::Kind::Skipped,
                       Texts::tr("%1 did not exist in %2: the clocks were put forward there from "
                                 "%3 to %4. Please check the time and place of birth.")
                           .arg(clockOnDay(moment.clock, details), place,
                                zoneClock(local.moments[0], local.offsets[0], day),
                                zoneClock(local.moments[0], local.offsets[1], day)));
    case BirthMoment::LocalTime::Kind::Twice: {
        // A given offset picks one of the two moments. An offset matching neither falls through to
        // the refusal below, as does an offset-less time.
        if (time && time->offset) {
            for (int i = 0; i < 2; ++i) {
                if (local.offsets[i] == *time->offset) {
                    moment.utc = local.moments[i];
                    return {moment, std::nullopt};
                }
            }
        }
        if (!time) {
            // A noon shown twice (a zone that put its clocks back at midday): the first.
            moment.utc = local.moments[0];
            return {moment, std::nullopt};
        }
        // The suggested texts append each offset to the typed clock, for example "02:30+01:00", a
        // form ParseTime accepts back.
        const QString clock = time->time.toString(QStringLiteral("HH:mm"));
        //: %1 the time on its day, %2 the place, %3 and %4 the two offsets from UTC, %5 and
        //: %6 the time written with each.
        return refused(Refusal::Kind::Twice,
                       Texts::tr("%1 came twice in %2, at UTC%3 and then at UTC%4, when the "
                                 "clocks were put back. Please give the time with its offset: "
                                 "%5 for the first, %6 for the second.")
                           .arg(clockOnDay(moment.clock, details), place,
                                OffsetText(local.offsets[0]), OffsetText(local.offsets[1]),
                                clock + OffsetText(local.offsets[0]),
                                clock + OffsetText(local.offsets[1])));
    }
    case BirthMoment::LocalTime::Kind::Once:
        break;
    }
    // Outside a repeated hour an offset is optional, but a given one must be the zone's own. For
    // example "14:30+05:00" in a zone at +01:00 is refused.
    if (time && time->offset && *time->offset != local.offsets[0])
        //: %1 the time on its day, %2 the place, %3 its offset then, %4 the offset given.
        return refused(Refusal::Kind::WrongOffset,
                       Texts::tr("At %1 the clocks in %2 were at UTC%3, not at UTC%4. Please "
                                 "check the time of birth.")
                           .arg(clockOnDay(moment.clock, details), place,
                                OffsetText(local.offsets[0]), OffsetText(*time->offset)));
    // For Once both entries of moments are equal, so the first entry is the moment.
    moment.utc = local.moments[0];
    return {moment, std::nullopt};
}

void TakeSunSign(modZelvane::BirthDetails &details, const Moment &moment)
{
    // The sign comes from SkyAt, which settles it by the ingress moments, so a birth a second from
    // a change of sign agrees with them.
    const BirthMoment::Sky sky = BirthMoment::SkyAt(moment.utc);
    const modZelvane::SunSignChoice choice =
        modZelvane::SignChoice(static_cast<std::size_t>(sky.sign));
    details.strSunSign = std::string(choice.sign);
    // Only the sign and remedy fields are written; every other field is left as it was.
    details.strRemedyName = std::string(choice.remedy);
}

std::optional<Refusal> ChooseSunSign(modZelvane::BirthDetails &details)
{
    // On a refusal the details are returned untouched.
    const Settled settled = Settle(details);
    if (!settled.moment)
        return settled.refusal;
    TakeSunSign(details, *settled.moment);
    return std::nullopt;
}

std::optional<Refusal> Complete(modZelvane::BirthDetails &details, const QString &timeText,
                                const QString &zoneName)
{
    // The trimmed text is stored first and replaced by its canonical form only when it parses, so
    // text that does not parse stays as typed for Settle to refuse.
    details.strBirthTime = timeText.trimmed().toStdString();
    if (const auto time = ParseTime(timeText))
        details.strBirthTime = TimeText(*time).toStdString();
    details.strBirthZone = zoneName.trimmed().toStdString();
    // The computer's zone is written by name only when a time is given and the name is a database
    // name. Otherwise the zone stays empty, which means the computer's zone.
    if (details.strBirthZone.empty() && !details.strBirthTime.empty()) {
        const BirthZone::Computer computer = BirthZone::ComputerZone();
        if (BirthZone::IsDatabaseName(computer.name))
            details.strBirthZone = computer.name.toStdString();
    }
    // A refusal comes back after the details have already taken the time and zone.
    return ChooseSunSign(details);
}

} // namespace Birth

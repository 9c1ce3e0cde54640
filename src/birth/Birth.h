// A birth as a reading takes it: the day, the time when known, the place's time zone, and from
// them the moment whose Sun names the reading's sign (at the time of birth, or at local noon
// when the time is not known).
#pragma once

#include "engine/SunSign.h"

#include <QString>
#include <QTime>
#include <QTimeZone>

#include <optional>

namespace Birth {

// A time of birth as typed: "14:30" or "9:05", and for a time the clocks showed twice its
// offset from UTC, "02:30+02:00".
struct Time {
    QTime time;
    std::optional<int> offset; // seconds east of UTC
};
// The time a text gives, or nothing when it is not one (an empty text is none either: the
// caller tells "unknown" from "wrong").
std::optional<Time> ParseTime(QStringView text);
// The form a reading keeps: "14:30", "02:30+02:00".
QString TimeText(const Time &time);
// "+02:00", "-03:30".
QString OffsetText(int offsetSeconds);

// Where and when: the zone, its name, the moment (seconds since 1970-01-01 UTC) and whether it
// is the time of birth or the day's noon.
struct Moment {
    QTimeZone zone;
    QByteArray zoneName;
    qint64 utc = 0;
    bool timeKnown = false;
    QDate day;
    // The time said in the zone: the time of birth, or noon.
    QTime clock;
};

// Why a birth's details give no moment; the message says it in the user's language.
struct Refusal {
    enum class Kind { BadTime, UnknownZone, Skipped, Twice, WrongOffset };
    Kind kind;
    QString message;
};

struct Settled {
    std::optional<Moment> moment;
    std::optional<Refusal> refusal;
};

// The moment of the details' day, time and zone (the computer's when they name none), or why
// there is none: a time not of the form above, a zone the database lacks, a time (or a noon)
// the zone's clocks never showed, one they showed twice given without its offset, an offset
// the zone did not have then.
Settled Settle(const modZelvane::BirthDetails &details);

// The details with the sign and remedy of the Sun at the moment.
void TakeSunSign(modZelvane::BirthDetails &details, const Moment &moment);

// The sign and remedy of a reading whose time and place are settled, or the refusal; the
// details keep their other fields.
std::optional<Refusal> ChooseSunSign(modZelvane::BirthDetails &details);

// Completes a reading's details accepted from the input page or the command line with the
// time (as typed; empty when not known) and the zone's name (empty for the computer's), then
// its sign and remedy; or says why not. With a time and the computer's zone, the details keep
// the computer's zone by name, so the reading means the same moment on any computer.
std::optional<Refusal> Complete(modZelvane::BirthDetails &details, const QString &timeText,
                                const QString &zoneName);

} // namespace Birth

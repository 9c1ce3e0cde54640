// The moment of a birth: a day, a time of day in a zone's clock as it was then (or noon when
// the time is not known), the sign the Sun stood in at that moment, and the changes of sign
// close to it.
#pragma once

#include <QDate>
#include <QTime>
#include <QTimeZone>

#include <array>
#include <optional>

namespace BirthMoment {

// What a zone's clocks showed at a day's time: once (an ordinary time), never (the hour skipped
// when the clocks were put forward, or a whole day a zone skipped) or twice (the hour repeated
// when they were put back). Times are seconds since 1970-01-01 UTC.
struct LocalTime {
    enum class Kind { Once, Skipped, Twice };
    Kind kind = Kind::Once;
    // Once: the moment; Twice: the earlier and the later; Skipped: the moment the clocks
    // jumped, in both entries.
    std::array<qint64, 2> moments{};
    // The zone's offsets from UTC in seconds: Once both the same; Twice and Skipped the one
    // before the change and the one after.
    std::array<int, 2> offsets{};
};
LocalTime Resolve(QDate day, QTime time, const QTimeZone &zone);

// The sign the Sun stood in at a moment: 0 Aries ... 11 Pisces (the sign table's order).
int SunSignAt(qint64 moment);

// The Sun's apparent longitude at a moment in whole minutes of arc, [0, 21600): 29°59.9' is
// still the earlier sign's.
int SunLongitudeMinutes(qint64 moment);

// A change of sign: the Sun entering `sign` at `moment`.
struct Crossing {
    int sign = 0;
    qint64 moment = 0;
};
// The sign the Sun stood in at a moment with the change into it (the last before the moment)
// and the change out of it (the first after), each when its year lies within the moments'
// years. The sign is the one of the changes, to the second, so the three always agree; the
// longitude alone could put a moment within a second of a change on the other side.
struct Sky {
    int sign = 0;
    std::optional<Crossing> entered;
    std::optional<Crossing> next;
};
Sky SkyAt(qint64 moment);

} // namespace BirthMoment

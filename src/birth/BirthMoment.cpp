#include "birth/BirthMoment.h"

#include "astronomy/SunIngress.h"

#include <QDateTime>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

namespace BirthMoment {

namespace {
constexpr qint64 kDay = 24 * 60 * 60;

// The zone's offset at a moment.
int offsetAt(const QTimeZone &zone, qint64 moment)
{
    return zone.offsetFromUtc(QDateTime::fromSecsSinceEpoch(moment, QTimeZone::utc()));
}

// The offsets the zone had within two days of a clock time, read at the moments the clocks
// changed: a time can only be read with one of them.
std::set<int> offsetsNear(const QTimeZone &zone, qint64 clockAsUtc)
{
    const qint64 from = clockAsUtc - 2 * kDay;
    const qint64 to = clockAsUtc + 2 * kDay;
    std::set<int> offsets{offsetAt(zone, from), offsetAt(zone, to)};
    if (zone.hasTransitions()) {
        const auto changes = zone.transitions(QDateTime::fromSecsSinceEpoch(from, QTimeZone::utc()),
                                              QDateTime::fromSecsSinceEpoch(to, QTimeZone::utc()));
        for (const QTimeZone::OffsetData &change : changes)
            offsets.insert(change.offsetFromUtc);
    }
    return offsets;
}
} // namespace

LocalTime Resolve(QDate day, QTime time, const QTimeZone &zone)
{
    // The clock's reading as if it were UTC; each offset the zone had then gives a moment, and
    // a moment counts when the zone really had that offset at it.
    const qint64 clock = QDateTime(day, time, QTimeZone::utc()).toSecsSinceEpoch();
    std::vector<std::pair<qint64, int>> readings;
    for (const int offset : offsetsNear(zone, clock)) {
        const qint64 moment = clock - offset;
        if (offsetAt(zone, moment) == offset)
            readings.emplace_back(moment, offset);
    }
    std::sort(readings.begin(), readings.end());
    LocalTime local;
    if (readings.size() == 1) {
        local.moments = {readings[0].first, readings[0].first};
        local.offsets = {readings[0].second, readings[0].second};
        return local;
    }
    if (readings.size() >= 2) {
        local.kind = LocalTime::Kind::Twice;
        local.moments = {readings.front().first, readings.back().first};
        local.offsets = {readings.front().second, readings.back().second};
        return local;
    }
    // Never shown: the clocks jumped over it. The jump is the change after the offset in force
    // a day before.
    local.kind = LocalTime::Kind::Skipped;
    const int before = offsetAt(zone, clock - kDay);
    const auto after =
        zone.nextTransition(QDateTime::fromSecsSinceEpoch(clock - before - kDay, QTimeZone::utc()));
    const qint64 jump = after.atUtc.isValid() ? after.atUtc.toSecsSinceEpoch() : clock - before;
    local.moments = {jump, jump};
    local.offsets = {before, after.atUtc.isValid() ? after.offsetFromUtc : before};
    return local;
}

int SunLongitudeMinutes(qint64 moment)
{
    const double longitude = Astronomy::ApparentSunLongitude(static_cast<double>(moment));
    return static_cast<int>(std::floor(longitude * 60.0)) % (360 * 60);
}

int SunSignAt(qint64 moment)
{
    return SunLongitudeMinutes(moment) / (30 * 60);
}

namespace {
// The change into a sign nearest to a moment (within half a year), when its year has one.
std::optional<Crossing> nearestIngress(int sign, qint64 moment)
{
    sign = (sign + 12) % 12;
    const int year = QDateTime::fromSecsSinceEpoch(moment, QTimeZone::utc()).date().year();
    auto at = Astronomy::IngressMoment(year, sign);
    if (at && *at > moment + 183 * kDay)
        at = Astronomy::IngressMoment(year - 1, sign);
    else if (at && *at < moment - 183 * kDay)
        at = Astronomy::IngressMoment(year + 1, sign);
    if (!at)
        return std::nullopt;
    return Crossing{sign, *at};
}
} // namespace

Sky SkyAt(qint64 moment)
{
    const int guess = SunSignAt(moment);
    Sky sky{guess, nearestIngress(guess, moment), nearestIngress(guess + 1, moment)};
    if (sky.entered && sky.entered->moment > moment) {
        // Within a moment of the change, still in the sign before.
        sky = {(guess + 11) % 12, nearestIngress(guess - 1, moment), sky.entered};
    } else if (sky.next && sky.next->moment <= moment) {
        sky = {sky.next->sign, sky.next, nearestIngress(guess + 2, moment)};
    }
    return sky;
}

} // namespace BirthMoment

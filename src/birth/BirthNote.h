// What a reading says of its birth beyond the sign: the birth's day, time and place as its
// heading gives them, the change of sign close to the birth, and where the Sun stood at a
// known time. Each sentence that names another sign than the reading's says why.
#pragma once

#include "birth/Birth.h"

#include <QStringList>

namespace BirthNote {

// "March 20, 1980 at 14:00, Berlin time"; "March 20, 1980, Tokyo time" for a place without a
// time; "March 20, 1980" for neither.
QString BornText(const modZelvane::BirthDetails &details);

// A moment in a zone's clock as it was then, with the same in UTC: "12:10 CET (11:10 UTC)",
// or once, "11:10 UTC", in UTC itself. `form` is the clock's format (QDateTime's).
QString MomentText(qint64 utc, const QTimeZone &zone, const QString &form);

// The lines on a change of sign near the birth: "Born on the cusp of Pisces and Aries: signs
// change around this day." and the sentence that says when the Sun changed sign and what it
// means for this reading. Empty when no change falls on the day of birth or a day next to it
// (in the birth's zone).
QStringList CuspLines(const Birth::Moment &moment);

// "At 2000-03-20 16:30 JST (2000-03-20 07:30 UTC) the Sun stood in Pisces, at longitude
// 359°59'." for a known time of birth; empty without one.
QString SunPositionText(const Birth::Moment &moment);

// The notes of a reading's details: its cusp lines, then the Sun's position; empty when the
// details give no moment.
QStringList Notes(const modZelvane::BirthDetails &details);

} // namespace BirthNote

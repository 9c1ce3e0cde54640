// The time zone of a birth: only a name the time-zone database of this computer holds
// ("Europe/Berlin"), or the computer's own zone, read so that nothing in the environment can
// make it hang or lie.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTimeZone>

#include <optional>

namespace BirthZone {

// Where the database's files are.
inline constexpr char kDatabaseFolder[] = "/usr/share/zoneinfo/";

// Whether a name is one of the database's zones: Area/City words of letters, digits, "_", "+"
// and "-" (no "..", no leading "/", at most 64 bytes) naming a regular file of the database
// that starts as a zone file does. Nothing else is ever handed to the toolkit's zone code,
// which takes any other text for a rule (JST as UTC called JST) or a path.
bool IsDatabaseName(QByteArrayView name);

// The zone of a database name, or nothing for any other text.
std::optional<QTimeZone> Named(QByteArrayView name);

// The computer's zone as the C library takes it: TZ when set (a database name, with or
// without a leading ":", or a rule of the POSIX form with every field in range), else the
// system's setting. A TZ that is neither is taken as UTC, as the C library does; `trouble`
// then says so, naming it.
struct Computer {
    QTimeZone zone;
    QByteArray name; // the database name, or the rule, or "UTC"
    QString trouble; // empty when TZ was taken as given
};
Computer ComputerZone();

// Whether a text is a rule of the POSIX form ("CET-1CEST,M3.5.0,M10.5.0/3") whose every
// field is within its range; the toolkit's own parser loops on some that are not.
bool IsValidRule(QByteArrayView rule);

// The names the place field offers: the database's zones of an area and a city, and UTC.
// Built on first use (some 400 names), never at start.
QStringList PlaceNames();

// The place a zone's name stands for, as people say it: "New York" for America/New_York,
// "UTC" for UTC.
QString PlaceOf(QByteArrayView name);

} // namespace BirthZone

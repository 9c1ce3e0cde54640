// The Sun's apparent place and the moments it enters each sign of the zodiac, from ERFA's
// Earth ephemeris and precession-nutation model; no Qt. Moments are seconds since
// 1970-01-01 00:00 UTC (Universal Time: within a second of UTC over the years it knows).
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace Astronomy {

// The years whose moments are given: those of the input page's year list, where the
// Delta T polynomials used here hold.
inline constexpr int kFirstYear = 1900;
inline constexpr int kLastYear = 2050;

// Terrestrial Time minus Universal Time in seconds at a decimal year (Espenak and Meeus).
double DeltaT(double decimalYear) noexcept;

// The Sun's apparent geocentric ecliptic longitude of date in degrees, [0, 360): aberration and
// nutation included, at a moment in seconds since 1970-01-01 UTC.
double ApparentSunLongitude(double unixSeconds) noexcept;

struct Ingress {
    int sign = 0;                 // 0 Aries, 1 Taurus ... 11 Pisces (the sign tables' order)
    std::int64_t unixSeconds = 0; // the moment, to the second
};

// The moment the Sun enters a sign (0 Aries ... 11 Pisces) in a year, or nothing for a year
// outside kFirstYear..kLastYear.
std::optional<std::int64_t> IngressMoment(int year, int sign) noexcept;

// The twelve moments of a year in the order they happen (Aquarius in January first, Capricorn
// in December last), or nothing for a year outside kFirstYear..kLastYear.
std::optional<std::array<Ingress, 12>> IngressesOf(int year) noexcept;

} // namespace Astronomy

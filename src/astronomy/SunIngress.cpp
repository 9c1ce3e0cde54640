#include "astronomy/SunIngress.h"

#include <erfa.h>
#include <erfam.h>

#include <cmath>

namespace Astronomy {

namespace {

constexpr double kUnixEpochJd = 2440587.5; // 1970-01-01 00:00 UTC as a Julian date
constexpr double kMeanDailyMotion = 360.0 / 365.2422;

// A civil date at 00:00 UTC as seconds since 1970-01-01.
std::int64_t midnightOf(int year, int month, int day) noexcept
{
    double djm0 = 0.0;
    double djm = 0.0;
    eraCal2jd(year, month, day, &djm0, &djm);
    return static_cast<std::int64_t>(std::llround((djm0 + djm - kUnixEpochJd) * ERFA_DAYSEC));
}

// An angle brought to (-180, 180].
double wrapped(double degrees) noexcept
{
    double angle = std::fmod(degrees, 360.0);
    if (angle > 180.0)
        angle -= 360.0;
    else if (angle <= -180.0)
        angle += 360.0;
    return angle;
}

// The sign whose first degree comes next in the year after month `order` (0: January's).
int signInOrder(int order) noexcept
{
    return (order + 10) % 12; // Aquarius in January ... Capricorn in December
}

// Refines a first guess at the moment the longitude reaches target: secant steps on the
// longitude's difference from the target; the Sun moves about a degree a day, so a guess a day
// or two away meets the second within four or five steps.
double solve(double target, double guess) noexcept
{
    double t0 = guess;
    double f0 = wrapped(ApparentSunLongitude(t0) - target);
    double t1 = t0 - f0 / kMeanDailyMotion * ERFA_DAYSEC;
    for (int step = 0; step < 8; ++step) {
        const double f1 = wrapped(ApparentSunLongitude(t1) - target);
        if (f1 == f0)
            break;
        const double next = t1 - f1 * (t1 - t0) / (f1 - f0);
        t0 = t1;
        f0 = f1;
        t1 = next;
        if (std::fabs(t1 - t0) < 0.05)
            break;
    }
    return t1;
}

} // namespace

double DeltaT(double y) noexcept
{
    // Espenak and Meeus, "Polynomial expressions for Delta T", for 1900 to 2050.
    if (y < 1920.0) {
        const double t = y - 1900.0;
        return -2.79 + t * (1.494119 + t * (-0.0598939 + t * (0.0061966 + t * -0.000197)));
    }
    if (y < 1941.0) {
        const double t = y - 1920.0;
        return 21.20 + t * (0.84493 + t * (-0.076100 + t * 0.0020936));
    }
    if (y < 1961.0) {
        const double t = y - 1950.0;
        return 29.07 + 0.407 * t - t * t / 233.0 + t * t * t / 2547.0;
    }
    if (y < 1986.0) {
        const double t = y - 1975.0;
        return 45.45 + 1.067 * t - t * t / 260.0 - t * t * t / 718.0;
    }
    if (y < 2005.0) {
        const double t = y - 2000.0;
        return 63.86 + t * (0.3345 + t * (-0.060374 +
                                          t * (0.0017275 + t * (0.000651814 + t * 0.00002373599))));
    }
    const double t = y - 2000.0;
    return 62.92 + 0.32217 * t + 0.005589 * t * t;
}

double ApparentSunLongitude(double unixSeconds) noexcept
{
    // Terrestrial Time as two parts of a Julian date, the second small for precision.
    const double days = unixSeconds / ERFA_DAYSEC;
    const double decimalYear = 1970.0 + days / ERFA_DJY;
    const double tt1 = kUnixEpochJd;
    const double tt2 = days + DeltaT(decimalYear) / ERFA_DAYSEC;

    // The Earth's heliocentric and barycentric position and velocity (AU, AU/day), ICRS axes.
    double pvh[2][3];
    double pvb[2][3];
    eraEpv00(tt1, tt2, pvh, pvb);

    // The Sun's geometric direction from the Earth. The Sun moves about 13 m/s about the
    // barycentre: over the 8.3 minutes of light-time that shifts it far below a milliarcsecond.
    double toSun[3];
    eraSxp(-1.0, pvh[0], toSun);
    double distance = 0.0;
    double unit[3];
    eraPn(toSun, &distance, unit);

    // Annual aberration (about -20.5"): the Earth's barycentric velocity in units of c.
    double velocity[3];
    eraSxp(ERFA_AULT / ERFA_DAYSEC, pvb[1], velocity);
    const double bm1 = std::sqrt(1.0 - eraPm(velocity) * eraPm(velocity));
    double apparent[3];
    eraAb(unit, velocity, distance, bm1, apparent);

    // To the true equator and equinox of date, then about the x axis by the true obliquity.
    // The nutation series is the bulk of the cost: computed once, for the matrix and the
    // obliquity both (what eraPnm06a would compute again).
    double dpsi = 0.0;
    double deps = 0.0;
    eraNut06a(tt1, tt2, &dpsi, &deps);
    double epsa = 0.0;
    double rb[3][3], rp[3][3], rbp[3][3], rn[3][3], rbpn[3][3];
    eraPn06(tt1, tt2, dpsi, deps, &epsa, rb, rp, rbp, rn, rbpn);
    double ofDate[3];
    eraRxp(rbpn, apparent, ofDate);
    const double eps = epsa + deps;
    const double y = ofDate[1] * std::cos(eps) + ofDate[2] * std::sin(eps);
    const double longitude = std::atan2(y, ofDate[0]) * ERFA_DR2D;
    return longitude < 0.0 ? longitude + 360.0 : longitude;
}

std::optional<std::int64_t> IngressMoment(int year, int sign) noexcept
{
    if (year < kFirstYear || year > kLastYear || sign < 0 || sign > 11)
        return std::nullopt;
    // The month in which the sign begins: Aries in March ... Capricorn in December, Aquarius in
    // January. The Sun enters a sign between the 18th and 24th, so the 21st is a day or two off.
    const int month = (sign + 2) % 12 + 1;
    const double guess = static_cast<double>(midnightOf(year, month, 21));
    return static_cast<std::int64_t>(std::llround(solve(sign * 30.0, guess)));
}

std::optional<std::array<Ingress, 12>> IngressesOf(int year) noexcept
{
    if (year < kFirstYear || year > kLastYear)
        return std::nullopt;
    std::array<Ingress, 12> moments{};
    for (int order = 0; order < 12; ++order) {
        const int sign = signInOrder(order);
        moments[order] = Ingress{sign, *IngressMoment(year, sign)};
    }
    return moments;
}

} // namespace Astronomy

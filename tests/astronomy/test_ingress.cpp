#include "astronomy/SunIngress.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <ctime>

using namespace Astronomy;

namespace {

// A UTC moment as seconds since 1970-01-01, by the days-from-civil rule (no time zone).
std::int64_t Utc(int year, int month, int day, int hour, int minute)
{
    const int y = year - (month <= 2 ? 1 : 0);
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yoe = y - era * 400;
    const int doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    const std::int64_t days = std::int64_t{era} * 146097 + doe - 719468;
    return days * 86400 + hour * 3600 + minute * 60;
}

} // namespace

// Equinoxes and solstices as the astronomical almanacs publish them, to the minute, from the
// start of the year list to its end: each computed moment lies within a minute of its almanac's.
TEST(IngressMoment, PublishedEquinoxesAndSolstices)
{
    struct Case {
        int sign;
        std::int64_t published;
    };
    const Case cases[] = {
        {0, Utc(1900, 3, 21, 1, 39)},   {0, Utc(1950, 3, 21, 4, 35)},
        {0, Utc(1980, 3, 20, 11, 10)},  {0, Utc(2000, 3, 20, 7, 35)},
        {3, Utc(2000, 6, 21, 1, 48)},   {6, Utc(2000, 9, 22, 17, 27)},
        {9, Utc(2000, 12, 21, 13, 37)}, {9, Utc(2012, 12, 21, 11, 12)},
        {0, Utc(2020, 3, 20, 3, 50)},   {3, Utc(2020, 6, 20, 21, 44)},
        {9, Utc(2020, 12, 21, 10, 2)},  {0, Utc(2024, 3, 20, 3, 6)},
        {3, Utc(2024, 6, 20, 20, 51)},
    };
    for (const Case &c : cases) {
        std::time_t when = static_cast<std::time_t>(c.published);
        std::tm utc{};
        gmtime_r(&when, &utc);
        const auto moment = IngressMoment(utc.tm_year + 1900, c.sign);
        ASSERT_TRUE(moment.has_value());
        EXPECT_LE(std::llabs(*moment - c.published), 60)
            << "sign " << c.sign << " in " << utc.tm_year + 1900 << ": off by "
            << *moment - c.published << " s";
    }
}

// To the second against a precise ephemeris: the Sun's apparent longitude from JPL's DE431 with
// the IAU 2006 precession and 2000B nutation reached 0 degrees in 2018 at 16:15:27 UTC. The
// moment lies within the ten seconds aimed at (what is left is mostly Delta T's polynomial).
TEST(IngressMoment, WithinSecondsOfAPreciseEphemeris)
{
    const auto moment = IngressMoment(2018, 0);
    ASSERT_TRUE(moment.has_value());
    EXPECT_LE(std::llabs(*moment - (Utc(2018, 3, 20, 16, 15) + 27)), 10);
}

// Every year of the list: twelve moments in the year's order, a month or so apart, each where
// the longitude reaches its sign's first degree, and nothing before or after the list.
TEST(IngressesOf, TwelveMomentsInOrderForEveryYear)
{
    for (int year = kFirstYear; year <= kLastYear; ++year) {
        const auto moments = IngressesOf(year);
        ASSERT_TRUE(moments.has_value()) << year;
        EXPECT_EQ((*moments)[0].sign, 10) << year; // Aquarius in January
        EXPECT_EQ((*moments)[11].sign, 9) << year; // Capricorn in December
        EXPECT_GE((*moments)[0].unixSeconds, Utc(year, 1, 18, 0, 0)) << year;
        EXPECT_LT((*moments)[11].unixSeconds, Utc(year, 12, 24, 0, 0)) << year;
        for (int i = 1; i < 12; ++i) {
            const double days =
                ((*moments)[i].unixSeconds - (*moments)[i - 1].unixSeconds) / 86400.0;
            EXPECT_GT(days, 29.0) << year << " " << i;
            EXPECT_LT(days, 32.0) << year << " " << i;
        }
        if (year % 25 == 0) {
            for (const Ingress &ingress : *moments) {
                // A second is about 0.04" of the Sun's path.
                double error = ApparentSunLongitude(static_cast<double>(ingress.unixSeconds)) -
                               ingress.sign * 30.0;
                error = std::remainder(error, 360.0);
                EXPECT_LT(std::fabs(error), 1.0 / 3600.0) << year << " sign " << ingress.sign;
            }
        }
    }
    EXPECT_FALSE(IngressesOf(kFirstYear - 1).has_value());
    EXPECT_FALSE(IngressesOf(kLastYear + 1).has_value());
    EXPECT_FALSE(IngressMoment(kLastYear + 1, 0).has_value());
    EXPECT_FALSE(IngressMoment(2000, 12).has_value());
}

// Delta T where it is measured: about -3 s in 1900, 29 s in 1950, 64 s in 2000, 69 s in 2020
// (the polynomials, fitted before the Earth's spin sped up again, run 2 s ahead there).
TEST(DeltaT, MeasuredValues)
{
    struct Case {
        double year;
        double seconds;
    };
    const Case cases[] = {
        {1900.0, -2.8}, {1950.0, 29.1}, {1980.0, 50.5}, {2000.0, 63.8}, {2020.0, 69.4}};
    for (const Case &c : cases)
        EXPECT_NEAR(DeltaT(c.year), c.seconds, 3.0) << c.year;
}

// The cost of the Sun's moments: one sign's, and a whole year's for `zelvane --ingresses`.
#include "astronomy/SunIngress.h"

#include <benchmark/benchmark.h>

static void BM_IngressMoment(benchmark::State &state)
{
    int year = Astronomy::kFirstYear;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Astronomy::IngressMoment(year, 0));
        // Steps through each year from kFirstYear to kLastYear and then wraps back, so every call
        // stays in range and gets a different year from the one before.
        year = year == Astronomy::kLastYear ? Astronomy::kFirstYear : year + 1;
    }
}
BENCHMARK(BM_IngressMoment)->Unit(benchmark::kMicrosecond);

static void BM_IngressesOfYear(benchmark::State &state)
{
    int year = Astronomy::kFirstYear;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Astronomy::IngressesOf(year));
        // The same wrap, so each call computes a different year's moments.
        year = year == Astronomy::kLastYear ? Astronomy::kFirstYear : year + 1;
    }
}
BENCHMARK(BM_IngressesOfYear)->Unit(benchmark::kMillisecond);

static void BM_ApparentSunLongitude(benchmark::State &state)
{
    double when = 0.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Astronomy::ApparentSunLongitude(when));
        // Advances the input by 3600 each call, so no two successive calls get the same value.
        when += 3600.0;
    }
}
BENCHMARK(BM_ApparentSunLongitude)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();

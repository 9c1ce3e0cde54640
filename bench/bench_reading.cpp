// Choosing the sign for a date and looking up both of its rows: the whole engine path of one
// reading. Run: build/bench/bench_reading
#include "engine/SignTable.h"
#include "engine/SunSign.h"

#include <benchmark/benchmark.h>

#include <array>

namespace {
constexpr std::array<const char *, 12> kMonths{"January",   "February", "March",    "April",
                                               "May",       "June",     "July",     "August",
                                               "September", "October",  "November", "December"};

void BM_ChooseAndLookUp(benchmark::State &state)
{
    unsigned step = 0;
    for (auto _ : state) {
        const char *month = kMonths[step % 12];
        const int day = static_cast<int>(step % 31) + 1;
        ++step;
        const auto choice = modZelvane::SelectSunSign(month, day);
        const auto sign = modZelvane::FindSign(choice.sign);
        const auto remedy = modZelvane::FindRemedy(choice.remedy);
        benchmark::DoNotOptimize(sign);
        benchmark::DoNotOptimize(remedy);
    }
}
BENCHMARK(BM_ChooseAndLookUp);
} // namespace

BENCHMARK_MAIN();

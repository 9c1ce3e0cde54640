// Finding the web addresses in 1 MiB of typed or pasted text: ordinary prose next to the texts
// that make a naive finder rescan or recount (prefixes without hosts, bracket runs).
// Run: build/bench/bench_weblinks
#include "PastedTexts.h"
#include "document/WebLinks.h"

#include <benchmark/benchmark.h>

namespace {
void BM_FindWebLinks(benchmark::State &state)
{
    const QString text = PastedTexts::all().at(static_cast<std::size_t>(state.range(0))).second;
    for (auto _ : state)
        benchmark::DoNotOptimize(WebLinks::Find(text));
    state.SetBytesProcessed(state.iterations() * text.size() * 2);
}
BENCHMARK(BM_FindWebLinks)
    ->ArgName("text")
    ->Arg(0) // ordinary text
    ->Arg(1) // "www.!" repeated
    ->Arg(2) // "(http://)" repeated
    ->Arg(3) // "http://a" and 1 MiB of ")"
    ->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();

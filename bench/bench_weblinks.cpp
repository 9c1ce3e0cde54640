// Finding the web addresses in 1 MiB of typed or pasted text: ordinary prose next to the texts
// that make a naive finder rescan or recount (prefixes without hosts, bracket runs).
// Run: build/bench/bench_weblinks
#include "WebLinks.h"

#include <QString>

#include <benchmark/benchmark.h>

namespace {
constexpr qsizetype kMiB = 1 << 20;

QString repeatedTo(const QString &piece, qsizetype size)
{
    QString text = piece.repeated(size / piece.size() + 1);
    text.truncate(size);
    return text;
}

QString textOf(int kind)
{
    switch (kind) {
    case 0:
        return repeatedTo(QStringLiteral("Your lucky day is Tuesday; read more at "
                                         "https://www.example.com/signs/aries (the page) or "
                                         "www.example.org. Then rest a while.\n"),
                          kMiB);
    case 1:
        return repeatedTo(QStringLiteral("www.!"), kMiB);
    case 2:
        return repeatedTo(QStringLiteral("(http://)"), kMiB);
    default:
        return QStringLiteral("http://a") + QString(kMiB, u')');
    }
}

void BM_FindWebLinks(benchmark::State &state)
{
    const QString text = textOf(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(FindWebLinks(text));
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

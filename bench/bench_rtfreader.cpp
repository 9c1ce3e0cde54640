// Reading saved RTF back into a document: the writer's RTF of a reading padded with ordinary
// paragraphs to 256 KiB and 1 MiB, the most a reading file brings (linear: 1 MiB takes about
// 4 times as long), and 1 MiB of RTF that would make a careless reader slow: groups nested as
// deep as allowed, long runs of escaped characters, unknown control words, skipped
// destinations, empty groups, runs, and paragraphs (refused: taller than Qt lays out).
// bench/hostile_readings times the costly kinds in the preview and `--text` as well.
// Run: QT_QPA_PLATFORM=offscreen build/bench/bench_rtfreader
#include "document/ReadingDocument.h"
#include "engine/SunSign.h"
#include "format/RtfReader.h"
#include "format/RtfWriter.h"

#include <QGuiApplication>
#include <QTextCursor>
#include <QTextDocument>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr qsizetype kMiB = 1 << 20;

// The reading as saved, with typed paragraphs added before its end until it is `size` bytes.
QByteArray savedReading(qsizetype size)
{
    QTextDocument document;
    ReadingDocument::Fill(document,
                          modZelvane::AcceptBirthDetails("Ann Lee", "July", "25", "1976"));
    QTextCursor cursor(&document);
    cursor.movePosition(QTextCursor::End);
    cursor.insertBlock();
    cursor.insertText(QStringLiteral("For Ann, with love: may the year bring you rest, "));
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    cursor.insertText(QStringLiteral("good friends"), bold);
    cursor.insertText(QStringLiteral(" and a garden full of caf\u00e9 tables \u2013 \u263a"),
                      QTextCharFormat());
    const QByteArray written = RtfWriter::Write(document);
    // The last paragraph as written, again and again; the RTF stays the writer's own.
    const qsizetype last = written.lastIndexOf("\\pard");
    const QByteArray paragraph = written.sliced(last, written.size() - 1 - last);
    QByteArray rtf = written.chopped(1);
    rtf.reserve(size);
    while (rtf.size() + paragraph.size() + 1 <= size)
        rtf.append(paragraph);
    rtf.append('}');
    return rtf;
}

QByteArray repeatedTo(const QByteArray &piece, qsizetype size)
{
    return "{\\rtf1 " + piece.repeated((size - 8) / piece.size()) + '}';
}

QByteArray hostile(int which)
{
    switch (which) {
    case 0: // nested as deep as allowed, a character at the bottom
        return repeatedTo(QByteArray(RtfReader::kMaxNesting - 1, '{') + 'x' +
                              QByteArray(RtfReader::kMaxNesting - 1, '}'),
                          kMiB);
    case 1:
        return repeatedTo("\\'e9", kMiB);
    case 2:
        return repeatedTo("\\u937\\'3f", kMiB);
    case 3:
        return repeatedTo("\\unknown123 ", kMiB);
    case 4:
        return repeatedTo("{\\*\\unknown {\\pict 89504e47}}", kMiB);
    case 5:
        return repeatedTo("{}", kMiB);
    case 6:
        return repeatedTo("{\\f0 }", kMiB);
    case 7:
        return repeatedTo("\\b a\\b0 a", kMiB);
    default:
        return repeatedTo("\\par ", kMiB);
    }
}

void readRtf(benchmark::State &state, const QByteArray &rtf)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto document = std::make_unique<QTextDocument>();
        state.ResumeTiming();
        const RtfReader::Result result = RtfReader::Read(rtf, *document);
        if (!result.ok && !result.capped) // a text beyond the caps is refused at once
            state.SkipWithError(qPrintable(result.error));
        state.PauseTiming();
        document.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * rtf.size());
}

void BM_ReadSavedReading(benchmark::State &state)
{
    readRtf(state, savedReading(state.range(0) * 1024));
}
BENCHMARK(BM_ReadSavedReading)
    ->ArgName("KiB")
    ->Arg(256)
    ->Arg(1024)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_ReadHostile(benchmark::State &state)
{
    readRtf(state, hostile(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_ReadHostile)
    ->ArgName("rtf")
    ->Arg(0) // groups nested 200 deep
    ->Arg(1) // \'e9 repeated
    ->Arg(2) // \u937\'3f repeated
    ->Arg(3) // unknown control words
    ->Arg(4) // skipped destinations with pictures
    ->Arg(5) // empty groups
    ->Arg(6) // runs without text
    ->Arg(7) // one-letter runs, bold and not
    ->Arg(8) // empty paragraphs
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    QGuiApplication application(argc, argv); // fonts
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

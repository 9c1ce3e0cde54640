// What a reading file costs whatever its saved text holds: an ordinary reading next to RTF
// built to be costly (HostileRtf.h), each as large as the program takes. For each, in fresh
// processes: opening the file as the window does (the reader's check), `zelvane --text` (the
// program itself), the preview made from it, shown, painted and laid out to the end,
// and the preview's Save as PDF (the pages a printer gets). Wall and processor time and the
// process's peak resident memory; medians of the runs.
// Run: QT_QPA_PLATFORM=offscreen build/bench/hostile_readings [RUNS [BYTES [KIND...]]]
// (HOSTILE_SCALE=3.1 for the windows of a 14-point desktop at a zoom of 200%)
#include "HostileRtf.h"
#include "SavedReadings.h"
#include "document/ReadingPdf.h"
#include "engine/SunSign.h"
#include "format/ReadingFile.h"
#include "platform/WholeFile.h"
#include "windows/Layout.h"
#include "windows/frmSave.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

const modZelvane::BirthDetails &details()
{
    static const modZelvane::BirthDetails ann =
        modZelvane::AcceptBirthDetails("Ann Lee", "July", "25", "1976");
    return ann;
}

// The writer's RTF of a reading with typed paragraphs below it, up to `size` bytes.
QByteArray ordinaryReading(qsizetype size)
{
    return PreviewRtfUpTo(
        details(),
        QStringLiteral("Notes for Ann: the remedy was taken for a week, then paused; see "
                       "www.example.org for the diary kept meanwhile, with its ups and downs."),
        size);
}

double processorMs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

struct Measured {
    double wallMs = 0;
    double processorMs = 0;
    double peakMb = 0;
};

// Runs a program and waits for it; what it printed goes to `output` (what it said on standard
// error nowhere). The figures are its whole run's.
std::optional<Measured> runChild(const QStringList &arguments, QByteArray &output)
{
    std::vector<QByteArray> bytes;
    for (const QString &argument : arguments)
        bytes.push_back(argument.toLocal8Bit());
    std::vector<char *> argv;
    for (QByteArray &argument : bytes)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0)
        return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], 1);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    QElapsedTimer timer;
    timer.start();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(ends[1]);
    char buffer[4096];
    for (ssize_t got; spawned == 0 && (got = ::read(ends[0], buffer, sizeof buffer)) > 0;)
        output.append(buffer, got);
    ::close(ends[0]);
    int status = 0;
    rusage usage{};
    if (spawned != 0 || ::wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0)
        return std::nullopt;
    const auto ms = [](const timeval &time) { return time.tv_sec * 1e3 + time.tv_usec / 1e3; };
    return Measured{timer.nsecsElapsed() / 1e6, ms(usage.ru_utime) + ms(usage.ru_stime),
                    usage.ru_maxrss / 1024.0};
}

// In the child: the file opened as the main window opens it; for "preview", then the preview
// made from it, shown and laid out to the end (its scroll range no longer grows). Prints the
// wall and processor milliseconds of that step.
int runCase(const QString &stage, const QString &path, int argc, char *argv[])
{
    QApplication application(argc, argv);
    // The windows' scale: the desktop's text size over the design's times the zoom.
    if (const double scale = qEnvironmentVariable("HOSTILE_SCALE").toDouble(); scale > 0)
        Layout::SetScale(scale);
    QElapsedTimer timer;
    timer.start();
    double processorStart = processorMs();
    const ReadingFile::ReadResult read = ReadingFile::Read(path);
    if (!read.entry)
        return 1;
    if (stage == QLatin1String("open")) {
        std::printf("%.3f %.3f %s\n", timer.nsecsElapsed() / 1e6, processorMs() - processorStart,
                    read.textError.isEmpty() ? "text taken" : qPrintable(read.textError));
        return 0;
    }
    timer.restart();
    processorStart = processorMs();
    frmSave preview(Reading{details(), read.savedRtf});
    preview.show();
    QCoreApplication::processEvents();
    if (stage == QLatin1String("pdf")) {
        // The preview's Save as PDF, which prints the same pages a printer gets.
        timer.restart();
        processorStart = processorMs();
        const QByteArray pdf = ReadingPdf::FromDocument(
            *preview.findChild<QTextEdit *>(QStringLiteral("RTB"))->document());
        std::printf("%.3f %.3f %lld\n", timer.nsecsElapsed() / 1e6, processorMs() - processorStart,
                    qlonglong(pdf.size()));
        return 0;
    }
    double wall = timer.nsecsElapsed() / 1e6;
    double processor = processorMs() - processorStart;
    // The layout goes on in steps from the event loop after the first paint: done once the
    // process idles (under 5 ms of processor time in each of four 50 ms spans); the figures are
    // those at the end of the last busy span.
    QTimer tick; // wakes the loop when nothing else does
    tick.start(10);
    QElapsedTimer span;
    span.start();
    double spanStart = processorMs();
    for (int idle = 0; idle < 4;) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        if (span.elapsed() < 50)
            continue;
        if (processorMs() - spanStart < 5) {
            ++idle;
        } else {
            idle = 0;
            wall = timer.nsecsElapsed() / 1e6;
            processor = processorMs() - processorStart;
        }
        span.restart();
        spanStart = processorMs();
    }
    std::printf("%.3f %.3f\n", wall, processor);
    return 0;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

struct Column {
    std::vector<double> wall, processor, peak;
    void add(const Measured &measured)
    {
        wall.push_back(measured.wallMs);
        processor.push_back(measured.processorMs);
        peak.push_back(measured.peakMb);
    }
};

void printColumn(const Column &column)
{
    std::printf(" %7.0f %7.0f %5.0f |", median(column.wall), median(column.processor),
                median(column.peak));
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc == 4 && QByteArrayView(argv[1]) == "--case")
        return runCase(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]), argc,
                       argv);
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const int runs = arguments.size() > 1 ? std::max(1, arguments.at(1).toInt()) : 3;
    const qsizetype size =
        arguments.size() > 2 ? arguments.at(2).toLongLong() : ReadingFile::kMaxSavedTextBytes;
    const QStringList chosen = arguments.mid(3);
    const QString self = QCoreApplication::applicationFilePath();
    QTemporaryDir scratch;
    const QString path = QDir(scratch.path()).filePath(QStringLiteral("reading.zod"));

    std::vector<std::pair<QString, QByteArray>> texts{{"ordinary reading", ordinaryReading(size)}};
    for (const HostileKind kind : kHostileKinds)
        texts.emplace_back(QLatin1String(HostileName(kind)), HostileRtf(kind, size));

    std::printf("%d runs; times in ms (wall, processor), peak resident memory in MB\n", runs);
    std::printf("%-17s | %21s | %21s | %21s | %21s |\n", "saved text", "open", "--text", "preview",
                "PDF");
    for (const auto &[name, rtf] : texts) {
        if (!chosen.isEmpty() && !chosen.contains(name))
            continue;
        if (WholeFile::Write(path, ReadingFile::Content(rtf, details())))
            return 1;
        Column open, text, preview, pdf;
        QByteArray note;
        qlonglong pdfBytes = 0;
        for (int run = 0; run < runs; ++run) {
            // The step's own times from the child; the memory is the whole process's.
            QByteArray opened, printed, previewed, written;
            const auto openRun = runChild({self, "--case", "open", path}, opened);
            const auto textRun =
                runChild({QStringLiteral(ZELVANE_PROGRAM), "--text", path}, printed);
            const auto previewRun = runChild({self, "--case", "preview", path}, previewed);
            const auto pdfRun = runChild({self, "--case", "pdf", path}, written);
            if (!openRun || !textRun || !previewRun || !pdfRun)
                return 1;
            const QList<QByteArray> pdfFigures = written.trimmed().split(' ');
            pdf.add(
                {pdfFigures.value(0).toDouble(), pdfFigures.value(1).toDouble(), pdfRun->peakMb});
            pdfBytes = pdfFigures.value(2).toLongLong();
            const QList<QByteArray> openTimes = opened.trimmed().split(' ');
            const QList<QByteArray> previewTimes = previewed.trimmed().split(' ');
            open.add(
                {openTimes.value(0).toDouble(), openTimes.value(1).toDouble(), openRun->peakMb});
            note = opened.trimmed().split(' ').mid(2).join(' ');
            text.add(*textRun);
            preview.add({previewTimes.value(0).toDouble(), previewTimes.value(1).toDouble(),
                         previewRun->peakMb});
        }
        std::printf("%-17s |", qPrintable(name));
        printColumn(open);
        printColumn(text);
        printColumn(preview);
        printColumn(pdf);
        std::printf(" %lld KiB, PDF %lld KiB, %s\n", qlonglong(rtf.size() / 1024), pdfBytes / 1024,
                    note.constData());
        std::fflush(stdout);
    }
    return 0;
}

// How long the preview takes to answer after 1 MiB is pasted into it, and after one key press
// then, for ordinary text and for texts that are hard on the link finder or the line breaking:
// wall time and this thread's processor time.
// Run: QT_QPA_PLATFORM=offscreen build/bench/preview_paste
#include "Controls.h"
#include "PastedTexts.h"
#include "windows/frmSave.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTextEdit>

#include <cstdio>
#include <ctime>

namespace {
// This thread's processor time in ms: on a shared, loaded machine the wall time also counts the
// other programs' turns; the processor time is what an idle machine would take.
qint64 cpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1'000'000;
}

struct Taken {
    qint64 wall = 0;
    qint64 cpu = 0;
};

Taken since(QElapsedTimer &timer, qint64 &cpuStart)
{
    QCoreApplication::processEvents();
    const Taken taken{timer.elapsed(), cpuMs() - cpuStart};
    timer.restart();
    cpuStart = cpuMs();
    return taken;
}
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    std::printf("%-32s %10s %10s %10s %10s\n", "1 MiB pasted", "paste ms", "key ms", "paste cpu",
                "key cpu");
    for (const auto &[name, text] : PastedTexts::all()) {
        frmSave preview;
        preview.show();
        if (!QTest::qWaitForWindowExposed(&preview))
            return 1;
        QElapsedTimer timer;
        timer.start();
        qint64 cpuStart = cpuMs();
        Named<QTextEdit>(preview, "RTB")->insertPlainText(text);
        const Taken paste = since(timer, cpuStart);
        QTest::keyClick(Named<QTextEdit>(preview, "RTB"), Qt::Key_A);
        const Taken key = since(timer, cpuStart);
        std::printf("%-32s %10lld %10lld %10lld %10lld\n", name, paste.wall, key.wall, paste.cpu,
                    key.cpu);
    }
    return 0;
}

// How long the preview takes to answer after 1 MiB is pasted into it, and after one key press
// then, for ordinary text and for texts that are hard on the link finder or the line breaking.
// Run: QT_QPA_PLATFORM=offscreen build/bench/preview_paste
#include "PastedTexts.h"
#include "frmSave.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTextEdit>

#include <cstdio>

namespace {
qint64 msSince(QElapsedTimer &timer)
{
    QCoreApplication::processEvents();
    const qint64 ms = timer.elapsed();
    timer.restart();
    return ms;
}
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    std::printf("%-32s %10s %10s\n", "1 MiB pasted", "paste ms", "key ms");
    for (const auto &[name, text] : PastedTexts::all()) {
        frmSave preview;
        preview.show();
        if (!QTest::qWaitForWindowExposed(&preview))
            return 1;
        QElapsedTimer timer;
        timer.start();
        preview.RTB->insertPlainText(text);
        const qint64 paste = msSince(timer);
        QTest::keyClick(preview.RTB, Qt::Key_A);
        const qint64 key = msSince(timer);
        std::printf("%-32s %10lld %10lld\n", name, paste, key);
    }
    return 0;
}

// Interaction benchmark: how long a user waits after a click until the window shows the
// result, for the main window's and the preview's commands, the first of each kind included.
// "Painted" means Qt has painted and handed the window to the display server, and the server
// has taken it (a one-pixel read back from the screen waits for that).
//
// Prints "NAME MILLISECONDS" per sample; bench/interaction.sh runs it and sums up.
// Usage: interaction [REPEATS]   (needs a display; QSettings and files go to a temporary folder)
#include "Controls.h"
#include "FakeDesktop.h"
#include "SavedReadings.h"
#include "desktop/ReplaceQuestion.h"
#include "engine/SunSign.h"
#include "format/ReadingFile.h"
#include "platform/WholeFile.h"
#include "windows/frmMain.h"
#include "windows/frmSave.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>

namespace {
// Notes every paint of one top-level window, or of the preview when none is named.
class PaintWatch : public QObject {
public:
    QWidget *window = nullptr;
    bool painted = false;

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (event->type() != QEvent::Paint || !object->isWidgetType())
            return false;
        const QWidget *painting = static_cast<QWidget *>(object)->window();
        if (window ? painting == window : qobject_cast<const frmSave *>(painting) != nullptr)
            painted = true;
        return false;
    }
};

PaintWatch *watch = nullptr;

// Runs the action and waits until the window has been painted and is on the screen.
double timed(QWidget *window, const std::function<void()> &action)
{
    watch->window = window;
    watch->painted = false;
    QElapsedTimer timer;
    timer.start();
    action();
    QElapsedTimer limit;
    limit.start();
    while (!watch->painted && limit.elapsed() < 5000)
        QCoreApplication::processEvents();
    QGuiApplication::primaryScreen()->grabWindow(0, 0, 0, 1, 1); // the server has drawn it
    return timer.nsecsElapsed() / 1e6;
}

// For commands whose result is a file, not a picture.
double timed(const std::function<void()> &action)
{
    QElapsedTimer timer;
    timer.start();
    action();
    return timer.nsecsElapsed() / 1e6;
}

void report(const char *name, double ms)
{
    std::printf("%s %.3f\n", name, ms);
}

// File > Print as the user gives it: the modal preview, made or shown again, until it is painted
// and on the screen; then, while it is open, what the preview is used for; then Escape, until
// the main window has it back.
void usePreview(frmMain &w, const char *openName, const std::function<void(frmSave &)> &use = {},
                const std::function<void()> &before = {})
{
    QAction *mnuPrint = Named<QAction>(w, "mnuPrint");
    watch->window = nullptr;
    watch->painted = false;
    QElapsedTimer timer;
    timer.start();
    if (before)
        before();
    QElapsedTimer closing;
    QTimer::singleShot(0, &w, [&] {
        while (!watch->painted)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        QGuiApplication::primaryScreen()->grabWindow(0, 0, 0, 1, 1); // the server has drawn it
        report(openName, timer.nsecsElapsed() / 1e6);
        auto *preview = qobject_cast<frmSave *>(QApplication::activeModalWidget());
        if (use)
            use(*preview);
        closing.start();
        QTest::keyClick(preview, Qt::Key_Escape);
    });
    mnuPrint->trigger();
    report("preview_closed", closing.nsecsElapsed() / 1e6);
}

// A reading file whose saved text is a reading followed by typed prose, as much as the program
// takes (1 MiB).
QString largeSavedReading(const QString &path)
{
    const modZelvane::BirthDetails details =
        modZelvane::AcceptBirthDetails("Ann Lee", "March", "25", "1980");
    const QByteArray content = ReadingFile::Content(
        PreviewRtfUpTo(
            details,
            QStringLiteral("Notes for Ann: the remedy was taken for a week, then paused; "
                           "see www.example.org for the diary kept meanwhile, with its "
                           "ups and downs. "),
            ReadingFile::kMaxSavedTextBytes),
        details);
    if (WholeFile::Write(path, content))
        std::exit(1);
    return path;
}

void enter(frmMain &w, const char *name, int month, int day, int year)
{
    Named<QLineEdit>(w, "txtName")->setText(QLatin1String(name));
    Named<QComboBox>(w, "cboMonth")->setCurrentIndex(month);
    Named<QComboBox>(w, "cboDate")->setCurrentIndex(day);
    Named<QComboBox>(w, "cboYear")->setCurrentIndex(year);
}
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const int repeats = argc > 1 ? std::max(1, std::atoi(argv[1])) : 30;
    QTemporaryDir scratch;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, scratch.path());
    FakeDesktop &desktop = InstallFakeDesktop();
    PaintWatch paints;
    watch = &paints;
    app.installEventFilter(&paints);

    frmMain w;
    w.show();
    timed(&w, [] {}); // the first paint of the input page is start-up, not an interaction
    // A user takes a moment before the first command, in which the program gets ready for it.
    QElapsedTimer reading;
    reading.start();
    while (reading.elapsed() < 1000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);

    auto *cmdProceed = Named<QPushButton>(w, "cmdProceed");
    enter(w, "Ann Lee", 11, 24, 90);
    report("proceed_first", timed(&w, [&] { cmdProceed->click(); }));

    for (int i = 0; i < repeats; ++i) {
        Named<QAction>(w, "mnuBack")->trigger();
        QCoreApplication::processEvents();
        enter(w, "Ann Lee", i % 12, i % 28, i % 151);
        report("proceed_later", timed(&w, [&] { cmdProceed->click(); }));
    }

    auto *TS = Named<QTabBar>(w, "TS");
    for (int i = 0; i < repeats; ++i)
        report("tab_switch", timed(&w, [&] { TS->setCurrentIndex((TS->currentIndex() + 1) % 3); }));

    usePreview(w, "preview_first");
    for (int i = 0; i < repeats; ++i)
        usePreview(w, "preview_later");

    // Print to a PDF file through the print dialog (as Qt's dialog offers with no printer),
    // the fake dialog answering Print at once; timed from the answer to the PDF written, the
    // first time and later.
    desktop.printerOutputFile = scratch.filePath(QStringLiteral("reading.pdf"));
    for (int i = 0; i <= std::max(3, repeats / 3); ++i) {
        usePreview(w, "preview_later", [&](frmSave &preview) {
            desktop.printChoices.enqueue(PrintChoice{});
            report(i == 0 ? "print_to_pdf_first" : "print_to_pdf_later",
                   timed([&] { Named<QPushButton>(preview, "cmdPrint")->click(); }));
        });
    }

    // Two readings of different signs, saved; then saved over and over.
    const QString files[] = {scratch.filePath(QStringLiteral("leo.zod")),
                             scratch.filePath(QStringLiteral("pisces.zod"))};
    for (const QString &file : files) {
        enter(w, "Ann Lee", file.contains(QLatin1String("leo")) ? 6 : 2, 24, 80);
        cmdProceed->click();
        usePreview(w, "preview_later", [&](frmSave &preview) {
            desktop.saveChoices.enqueue(Desktop::SaveChoice{file, 0});
            report("save", timed([&] { Named<QPushButton>(preview, "cmdSave")->click(); }));
            for (int i = 0; i < repeats / 2; ++i) {
                desktop.saveChoices.enqueue(
                    Desktop::SaveChoice{scratch.filePath(QStringLiteral("again.zod")), 0});
                report("save", timed([&] { Named<QPushButton>(preview, "cmdSave")->click(); }));
            }
        });
    }
    QCoreApplication::processEvents();

    for (int i = 0; i < repeats; ++i)
        report("open_reading_file", timed(&w, [&] { w.openReadingFile(files[i % 2]); }));

    // A reading with a megabyte of saved text: opened, then its preview made and painted.
    const QString large = largeSavedReading(scratch.filePath(QStringLiteral("large.zod")));
    for (int i = 0; i < std::max(3, repeats / 3); ++i)
        usePreview(w, "open_1mib_text_preview_painted", {}, [&] { w.openReadingFile(large); });

    // Saving over and over replaces the file each time: the dialog asks, and Yes is the user's
    // answer, not a failure.
    for (const QString &file : {files[0], files[1], scratch.filePath(QStringLiteral("again.zod"))})
        if (const std::optional<QString> replacing = ReplaceQuestion::For(file))
            desktop.messages.removeIf(
                [&](const ShownMessage &shown) { return shown.text == *replacing; });
    if (!desktop.messages.isEmpty()) {
        std::fprintf(stderr, "unexpected message: %s\n",
                     qPrintable(desktop.messages.constFirst().text));
        return 1;
    }
    return 0;
}

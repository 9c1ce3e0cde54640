// Interaction benchmark: how long a user waits after a click until the window shows the
// result, for the main window's and the preview's commands. "Painted" means Qt has painted
// and handed the window to the display server, and the server has taken it (a one-pixel read
// back from the screen waits for that).
// Prints "NAME MILLISECONDS" per sample; bench/interaction.sh runs it and sums up.
// Usage: interaction [REPEATS]   (needs a display; QSettings and files go to a temporary folder)
#include "FakeDesktop.h"
#include "ReadingFile.h"
#include "SavedReadings.h"
#include "SunSign.h"
#include "frmMain.h"
#include "frmSave.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTabBar>
#include <QTemporaryDir>

#include <cstdio>

namespace {
// Notes every paint of one top-level window.
class PaintWatch : public QObject {
public:
    QWidget *window = nullptr;
    bool painted = false;

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && object->isWidgetType() &&
            static_cast<QWidget *>(object)->window() == window)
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

// A reading file whose saved text is a reading followed by typed prose, about 1 MiB of RTF.
QString largeSavedReading(const QString &path)
{
    const QByteArray content = SavedWithTypedText(
        modZelvane::AcceptBirthDetails("Ann Lee", "March", "25", "1980"),
        QStringLiteral("Notes for Ann: the remedy was taken for a week, then paused; see "
                       "www.example.org for the diary kept meanwhile, with its ups and downs. "),
        7000);
    if (!ReadingFile::WriteWholeFile(path, content).ok)
        std::exit(1);
    return path;
}

void enter(frmMain &w, const char *name, int month, int day, int year)
{
    w.txtName->setText(QLatin1String(name));
    w.cboMonth->setCurrentIndex(month);
    w.cboDate->setCurrentIndex(day);
    w.cboYear->setCurrentIndex(year);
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

    enter(w, "Ann Lee", 11, 24, 90);
    report("proceed_first", timed(&w, [&] { w.cmdProceed->click(); }));

    for (int i = 0; i < repeats; ++i) {
        w.cmdBack_Click();
        QCoreApplication::processEvents();
        enter(w, "Ann Lee", i % 12, i % 28, i % 151);
        report("proceed_later", timed(&w, [&] { w.cmdProceed->click(); }));
    }

    for (int i = 0; i < repeats; ++i)
        report("tab_switch",
               timed(&w, [&] { w.TS->setCurrentIndex((w.TS->currentIndex() + 1) % 3); }));

    for (int i = 0; i < repeats; ++i) {
        frmSave *preview = nullptr;
        report("preview_made_and_painted", timed(nullptr, [&] {
                   preview = new frmSave(w.reading(), &w);
                   watch->window = preview;
                   preview->show();
               }));
        delete preview;
        QCoreApplication::processEvents();
    }

    // Two readings of different signs, saved; then saved over and over.
    const QString files[] = {scratch.filePath(QStringLiteral("leo.zod")),
                             scratch.filePath(QStringLiteral("pisces.zod"))};
    for (const QString &file : files) {
        enter(w, "Ann Lee", file.contains(QLatin1String("leo")) ? 6 : 2, 24, 80);
        w.cmdProceed->click();
        frmSave preview(w.reading(), &w);
        desktop.saveChoices.enqueue(Desktop::SaveChoice{file, 0});
        report("save", timed([&] { preview.cmdSave_Click(); }));
        for (int i = 0; i < repeats / 2; ++i) {
            desktop.saveChoices.enqueue(
                Desktop::SaveChoice{scratch.filePath(QStringLiteral("again.zod")), 0});
            report("save", timed([&] { preview.cmdSave_Click(); }));
        }
    }
    QCoreApplication::processEvents();

    for (int i = 0; i < repeats; ++i)
        report("open_reading_file", timed(&w, [&] { w.OpenReadingFile(files[i % 2]); }));

    // A reading with a megabyte of saved text: opened, then its preview made and painted.
    const QString large = largeSavedReading(scratch.filePath(QStringLiteral("large.zod")));
    for (int i = 0; i < std::max(3, repeats / 3); ++i) {
        frmSave *preview = nullptr;
        report("open_1mib_text_preview_painted", timed(nullptr, [&] {
                   w.OpenReadingFile(large);
                   preview = new frmSave(w.reading(), &w);
                   watch->window = preview;
                   preview->show();
               }));
        delete preview;
        QCoreApplication::processEvents();
    }

    if (!desktop.messages.isEmpty()) {
        std::fprintf(stderr, "unexpected message: %s\n",
                     qPrintable(desktop.messages.constFirst().text));
        return 1;
    }
    return 0;
}

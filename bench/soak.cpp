// Soak benchmark: the program's memory over long use. Round after round, as a user would: a
// reading, a switch of sub-page, the preview opened and painted, the reading saved from it and
// the preview closed, then the saved file opened again; all in the program's own event loop, so
// what it leaves to the loop (deferred deletes, the settings writes) happens as in real use.
// Prints "ROUND RESIDENT_KB HEAP_KB WIDGETS" every REPORT rounds; bench/soak.sh sums up.
// Usage: soak [ROUNDS [REPORT]]   (a display, or QT_QPA_PLATFORM=offscreen; files, settings and
// the lock go to a temporary folder)
#include "Controls.h"
#include "FakeDesktop.h"
#include "app/Application.h"
#include "desktop/ReplaceQuestion.h"
#include "windows/frmSave.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <fstream>
#include <malloc.h>
#include <string>

namespace {
long residentKilobytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    }
    return -1;
}

// What the allocator has handed out and not had back.
long heapKilobytes()
{
    const struct mallinfo2 info = mallinfo2();
    return static_cast<long>((info.uordblks + info.hblkhd) / 1024);
}

// Notes whether a window has been painted since it was made.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QWidget *window) : m_window(window) { qApp->installEventFilter(this); }
    bool seen = false;

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && object->isWidgetType() &&
            static_cast<QWidget *>(object)->window() == m_window)
            seen = true;
        return false;
    }

private:
    QWidget *m_window;
};

class Soak {
public:
    Soak(int rounds, int report, const QString &folder)
        : m_rounds(rounds), m_report(report), m_folder(folder), m_desktop(InstallFakeDesktop()),
          m_startup(folder)
    {
        m_startup.start();
        m_main = m_startup.mainWindow();
    }

    bool ok() const { return m_main && m_failure.isEmpty(); }
    QString failure() const { return m_main ? m_failure : QStringLiteral("no main window"); }

    // One round, then the next once the event loop has had its turn.
    void round()
    {
        if (m_round == m_rounds || !ok()) {
            QCoreApplication::exit(ok() ? 0 : 1);
            return;
        }
        const int i = m_round++;
        const frmMain &w = *m_main;
        Named<QLineEdit>(w, "txtName")->setText(QStringLiteral("Ann Lee %1").arg(i % 7));
        Named<QComboBox>(w, "cboMonth")->setCurrentIndex(i % 12);
        Named<QComboBox>(w, "cboDate")->setCurrentIndex(i % 28);
        Named<QComboBox>(w, "cboYear")->setCurrentIndex(i % 151);
        Named<QPushButton>(w, "cmdProceed")->click();
        Named<QTabBar>(w, "TS")->setCurrentIndex(1 + i % 2);

        // The preview as the File menu opens it, modal: painted, saved from, closed.
        const QString file = m_folder + QStringLiteral("/reading-%1.zod").arg(i % 2);
        // From the third round on the save replaces a file: the dialog asks, and Yes is the
        // user's answer, not a failure.
        const std::optional<QString> replacing = ReplaceQuestion::For(file);
        m_desktop.saveChoices.enqueue(Desktop::SaveChoice{file, 0});
        QTimer::singleShot(0, m_main, [this] { usePreview(); });
        Named<QAction>(w, "mnuPrint")->trigger();
        m_main->openReadingFile(file);

        if (replacing)
            m_desktop.messages.removeIf(
                [&](const ShownMessage &shown) { return shown.text == *replacing; });
        if (!m_desktop.messages.isEmpty())
            m_failure = m_desktop.messages.constFirst().text;
        // The fake keeps what it was asked; the program is what is measured.
        m_desktop.messages.clear();
        m_desktop.saveDialogs.clear();
        if (m_round % m_report == 0) {
            std::printf("%d %ld %ld %lld\n", m_round, residentKilobytes(), heapKilobytes(),
                        static_cast<long long>(QApplication::allWidgets().size()));
            std::fflush(stdout);
        }
        QTimer::singleShot(0, m_main, [this] { round(); });
    }

private:
    void usePreview()
    {
        auto *preview = qobject_cast<frmSave *>(QApplication::activeModalWidget());
        if (!preview) {
            m_failure = QStringLiteral("the preview did not open");
            return;
        }
        // Seen, as a user sees it: painted on the screen.
        PaintWatch painted(preview);
        QElapsedTimer limit;
        limit.start();
        while (!painted.seen && limit.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        if (!painted.seen)
            m_failure = QStringLiteral("the preview was not painted");
        Named<QPushButton>(*preview, "cmdSave")->click();
        preview->reject();
    }

    const int m_rounds;
    const int m_report;
    const QString m_folder;
    FakeDesktop &m_desktop;
    Application m_startup;
    frmMain *m_main = nullptr;
    int m_round = 0;
    QString m_failure;
};
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10000;
    const int report = argc > 2 ? std::max(1, std::atoi(argv[2])) : 100;
    QTemporaryDir scratch;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, scratch.path());
    Soak soak(rounds, report, scratch.path());
    std::printf("0 %ld %ld %lld\n", residentKilobytes(), heapKilobytes(),
                static_cast<long long>(QApplication::allWidgets().size()));
    QTimer::singleShot(0, [&soak] { soak.round(); });
    const int status = QApplication::exec();
    if (!soak.ok())
        std::fprintf(stderr, "soak: %s\n", qPrintable(soak.failure()));
    return status;
}

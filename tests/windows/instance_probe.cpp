// Runs the real start-up sequence in its own process with a desktop that writes what the
// program sends out to standard output, so a test can start several copies side by side.
// Usage: instance_probe LOCK_AND_SETTINGS_FOLDER [FILE]
// Each reading the main window comes to show is printed as "reading NAME|SIGN".
#include "CommandLine.h"
#include "Desktop.h"
#include "frmStartup.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QSettings>
#include <QStackedWidget>

#include <cstdio>
#include <cstdlib>

namespace {
class PrintingDesktop final : public Desktop {
public:
    void openAddress(const QString &address) override { print("open " + address); }
    bool clipboardHoldsOwnData() override { return false; }
    void clearClipboard() override {}
    Answer showMessage(QWidget *, const QString &text, Icon icon, Buttons,
                       const QString &title) override
    {
        print(QStringLiteral("message %1|%2|%3")
                  .arg(text, icon == Icon::Error ? "error" : "information", title));
        return Answer::No;
    }
    std::optional<SaveChoice> askSavePath(QWidget *, const SaveDialog &) override { return {}; }
    std::optional<QString> askOpenPath(QWidget *, const OpenDialog &) override { return {}; }
    std::unique_ptr<QPrinter> defaultPrinter() override { return nullptr; }
    QDate today() override { return QDate(2026, 12, 12); }
    void seedRandom() override {}
    double randomUnit() override { return 0.0; }
    void exitProcess(int status) override
    {
        print(QStringLiteral("exit %1").arg(status));
        std::exit(status);
    }

    static void print(const QString &line)
    {
        std::printf("%s\n", qPrintable(line));
        std::fflush(stdout);
    }
};
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    if (argc < 2)
        return 2;
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
    setDesktop(std::make_unique<PrintingDesktop>());
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeAt(1);
    const CommandLine::Decision decision = CommandLine::Decide(arguments);
    frmStartup startup(folder);
    startup.Form_Load(decision.file);
    if (frmMain *main = startup.mainWindow()) {
        auto printReading = [main] {
            if (main->pages->currentWidget() == main->fraResult)
                PrintingDesktop::print(QStringLiteral("reading %1|%2")
                                           .arg(main->txtName->text(), main->lblResult[0]->text()));
        };
        printReading(); // a file named at start
        QObject::connect(main->pages, &QStackedWidget::currentChanged, main, printReading);
    }
    PrintingDesktop::print(QStringLiteral("running"));
    return QApplication::exec();
}

// Runs the real start-up sequence in its own process with a desktop that writes what the
// program sends out to standard output, so a test can start several copies side by side.
// Usage: instance_probe LOCK_FOLDER [FILE]; the settings are the user's ($XDG_CONFIG_HOME).
// Each reading the main window comes to show is printed as "reading NAME|SIGN". The main
// window is kept minimised, and "front" is printed whenever it is brought back.
#include "app/Application.h"
#include "app/CommandLine.h"
#include "desktop/Desktop.h"
#include "windows/frmMain.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QStackedWidget>
#include <QTimer>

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
    std::optional<SaveChoice> showSaveDialog(QWidget *, const SaveDialog &,
                                             const TakesName &) override
    {
        return {};
    }
    std::optional<QString> askOpenPath(QWidget *, const OpenDialog &) override { return {}; }
    PrintService printService() override { return PrintService::Answering; }
    std::unique_ptr<QPrinter> newPrinter() override
    {
        auto printer = std::make_unique<QPrinter>();
        printer->setOutputFormat(QPrinter::PdfFormat);
        return printer;
    }
    bool askPrint(QWidget *, QPrinter &, const QString &) override { return false; }
    std::optional<PrinterQueue> printerQueue(const QPrinter &) override { return {}; }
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
// Prints "front" when the watched window stops being minimised, and minimises it again after
// the event, so that the next call to the front is seen too.
class FrontWatch final : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *window = static_cast<QWidget *>(watched);
        if (event->type() == QEvent::WindowStateChange && !window->isMinimized()) {
            PrintingDesktop::print(QStringLiteral("front"));
            QTimer::singleShot(0, window,
                               [window] { window->setWindowState(Qt::WindowMinimized); });
        }
        return false;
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
    Desktop::install(std::make_unique<PrintingDesktop>());
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeAt(1);
    const CommandLine::Decision decision = CommandLine::Decide(arguments);
    Application startup(folder);
    startup.start(decision.file);
    if (frmMain *main = startup.mainWindow()) {
        auto *pages = main->findChild<QStackedWidget *>(QStringLiteral("pages"));
        auto printReading = [main, pages] {
            if (pages->currentWidget()->objectName() == QLatin1String("fraResult"))
                PrintingDesktop::print(
                    QStringLiteral("reading %1|%2")
                        .arg(main->findChild<QLineEdit *>(QStringLiteral("txtName"))->text(),
                             main->findChild<QLabel *>(QStringLiteral("lblResult(0)"))->text()));
        };
        printReading(); // a file named at start
        QObject::connect(pages, &QStackedWidget::currentChanged, main, printReading);
        main->setWindowState(Qt::WindowMinimized);
        main->installEventFilter(new FrontWatch(main));
    }
    PrintingDesktop::print(QStringLiteral("running"));
    return QApplication::exec();
}

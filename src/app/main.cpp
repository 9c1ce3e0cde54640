#include "app/Application.h"
#include "app/CommandLine.h"
#include "app/DesktopIdentity.h"
#include "app/StandardStreams.h"
#include "language/Translations.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // First of all: a closed standard stream must not be taken by the next file opened.
    StandardStreams::Claim();
    QCoreApplication::setApplicationVersion(QStringLiteral(ZELVANE_VERSION));
    // Decided before any application object: the runs that only print need no display.
    const CommandLine::Decision decision = CommandLine::Decide(CommandLine::Arguments(argc, argv));
    if (decision.run != CommandLine::Run::Window) {
        QCoreApplication app(argc, argv);
        const Translations translations; // --reading and --help in the user's language
        return CommandLine::RunWithoutWindow(decision);
    }

    QApplication app(argc, argv);
    DesktopIdentity::Apply();
    const Translations translations;
    // The program ends only through its own end (the exit screen or a second copy).
    QApplication::setQuitOnLastWindowClosed(false);
    Application application;
    application.start(decision.file);
    return QApplication::exec();
}

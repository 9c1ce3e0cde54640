// The command line, decided before any window exists: the runs that print and end (help,
// version, a reading as text, a usage error) need no display; the others open the window,
// with a reading file when one is named.
#pragma once

#include <QString>
#include <QStringList>

namespace CommandLine {

enum class Run { Window, Help, Version, Reading, Text, Ingresses, UsageError };

struct Decision {
    Run run = Run::Window;
    QString file;       // Window: the reading file to open, as an absolute path, or empty;
                        // Text: the reading file to print
    QString date;       // Reading: YYYY-MM-DD as given
    QString name;       // Reading: the name given, or null: the stand-in, translated when printed
    QString time;       // Reading: HH:MM as given, or null: no moment of birth
    QString zone;       // Reading: the time zone's name as given, or null: the computer's
    QString year;       // Ingresses: the year as given
    QString usageError; // UsageError: what was wrong, in English when the program says it
    QStringList given;  // UsageError of the parser: the arguments, parsed again when printing
                        // so that Qt says what was wrong in the user's language
};

// The program's arguments as text, each byte kept (NativePath.h): a file name that is not
// UTF-8 still names its file.
QStringList Arguments(int argc, char *argv[]);

// arguments: as the program was started, its own path first. Needs no application object.
Decision Decide(const QStringList &arguments);

// Prints what a run without a window prints and gives the exit status. Needs a
// QCoreApplication.
int RunWithoutWindow(const Decision &decision);

} // namespace CommandLine

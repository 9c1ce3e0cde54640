/*
 * Runs the built program as a child process, the way a user runs it, and checks its exit status,
 * standard output and standard error against table rows. The child is started directly, through
 * /bin/sh when the test needs shell redirections or raw file-name bytes, or on a pseudo-terminal
 * to see what a terminal would receive. The `_data` functions write their reading files into m_dir
 * before the matching test function runs, so the paths their rows name already exist when the
 * program is started. The last test starts a first copy with the offscreen platform and private
 * XDG folders, then checks that a second copy hands its file over to it.
 */
#include "BirthDetailsBuilders.h"
#include "SavedReadings.h"
#include "TestFiles.h"
#include "app/TerminalText.h"
#include "format/ReadingFile.h"
#include "platform/NativePath.h"

#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <array>
#include <vector>

#include <fcntl.h>
#include <pty.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// The program's command line, run as the user runs it: the runs that print need no display.
class TestCommandLine : public QObject {
    Q_OBJECT
private slots:
    // Each row gives the arguments, the expected exit status, fragments that standard output must
    // hold in order, and standard error compared exactly.
    void printsAndEnds_data();
    void printsAndEnds();
    // Each row gives a shell script that starts the program with its standard output or error
    // unusable, the standard error expected, and whether the reading still reached standard
    // output.
    void outputThatCannotBeWrittenFails_data();
    void outputThatCannotBeWrittenFails();
    // Each row gives a working folder and file name as raw bytes, which reach the program only
    // through the shell, never through QString.
    void namesAsTheShellGaveThem_data();
    void namesAsTheShellGaveThem();
    // Rows for TerminalText's two ways of making text fit for a terminal; this test calls the
    // library directly and starts no process.
    void controlCharactersAreEscaped_data();
    void controlCharactersAreEscaped();
    // Starts the program through a symbolic link whose name holds control characters, once on a
    // pseudo-terminal and once on a pipe.
    void terminalGetsNoControlCharacters();
    // Needs the offscreen platform, because the first copy opens its window.
    void fileGoesToTheRunningCopy();

private:
    // One temporary folder for the whole test object: the files the `_data` functions write live
    // until the object goes, and namesAsTheShellGaveThem makes its byte-named folders inside it.
    QTemporaryDir m_dir;
};

namespace {
// The outcome of one child process.
struct Run {
    // -1 when the process did not exit normally (it crashed, or it was killed after the timeout),
    // so it never matches the 0, 1 or 2 the tables expect.
    int status = -1;
    QByteArray out;
    QByteArray err;
};

// Starts program with these arguments and this environment and waits up to 20 seconds for it to
// finish. When outputFile is given, standard output goes to that file and `out` stays empty.
Run run(const QStringList &arguments, const QProcessEnvironment &environment,
        const QString &program = QStringLiteral(ZELVANE_BINARY),
        const QString &outputFile = QString())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    if (!outputFile.isEmpty())
        process.setStandardOutputFile(outputFile);
    process.start(program, arguments);
    // A child that hangs is killed; its exit status is then not NormalExit, so the returned status
    // is -1.
    if (!process.waitForFinished(20000))
        process.kill();
    // Read after the process has finished: QProcess has buffered all of both streams by then.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput(), process.readAllStandardError()};
}

// No display of any kind.
QProcessEnvironment headless()
{
    // Starts from the test's own environment, so PATH, HOME and the locale still reach the child.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // Replaces whatever platform the test's environment names with an empty value, so no inherited
    // choice reaches the child.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QString());
    // The Sun's moments are said in the computer's time zone: Berlin's, which kept no summer
    // time from 1950 to 1979 and has since 1980.
    environment.insert(QStringLiteral("TZ"), QStringLiteral("Europe/Berlin"));
    // The same environment serves every printing row, so the moments in the expected texts depend
    // only on this zone.
    return environment;
}

// Writes content to name inside dir and returns the path that WriteTestFile gives back.
QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &content)
{
    return WriteTestFile(dir.filePath(name), content);
}

// The program started by the shell, with this much of its command line in the shell's words:
// `exec "$0" "$@" >&-` starts it with its standard output closed.
Run runFromShell(const QString &script, const QStringList &arguments)
{
    // With `sh -c script word args`, the word after the script becomes `$0` inside it, so `"$0"`
    // is the program and `"$@"` is the rest of the arguments.
    return run(QStringList{QStringLiteral("-c"), script, QStringLiteral(ZELVANE_BINARY)} +
                   arguments,
               headless(), QStringLiteral("/bin/sh"));
}

// What a terminal receives from the program run with it (a pseudo-terminal) as its standard
// output and error.
QByteArray runOnTerminal(const QString &program, const QStringList &arguments)
{
    // The program's path in the file system's encoding, the arguments as UTF-8. `kept` owns these
    // bytes, so the pointers put into argv stay valid until execve.
    QByteArrayList kept{QFile::encodeName(program)};
    for (const QString &argument : arguments)
        kept.append(argument.toUtf8());
    std::vector<char *> argv;
    for (QByteArray &argument : kept)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    // The environment is passed whole to execve, so the child sees exactly headless() and nothing
    // of this process beyond it.
    QByteArrayList variables;
    const QProcessEnvironment environment = headless();
    for (const QString &name : environment.keys())
        variables.append((name + u'=' + environment.value(name)).toUtf8());
    std::vector<char *> envp;
    for (QByteArray &variable : variables)
        envp.push_back(variable.data());
    envp.push_back(nullptr);

    // forkpty gives the parent the terminal's controlling side here; the child gets the other side
    // as its standard input, output and error.
    int terminal = -1;
    const pid_t child = ::forkpty(&terminal, nullptr, nullptr, nullptr);
    // In the child, a failed execve ends with _exit(127), so the copy of the test process does not
    // go on to run its own exit handlers.
    if (child == 0) {
        ::execve(argv.front(), argv.data(), envp.data());
        ::_exit(127);
    }
    QByteArray received;
    // fork failed: the empty result makes the caller's checks fail.
    if (child < 0)
        return received;
    std::array<char, 4096> buffer{};
    // Reads until end of file or an error other than an interrupted call.
    for (;;) {
        const ssize_t got = ::read(terminal, buffer.data(), buffer.size());
        if (got > 0)
            received.append(buffer.data(), got);
        else if (!(got < 0 && errno == EINTR))
            break; // the program's end closes the terminal: EIO
    }
    ::close(terminal);
    ::waitpid(child, nullptr, 0);
    // What the terminal got, both streams mixed as they arrived; callers check its contents, not
    // its exact bytes.
    return received;
}

// Bytes as printf(1) writes them back: any bytes pass the shell's arguments, which QProcess
// would take for UTF-8.
QString printfForm(const QByteArray &bytes)
{
    // Every byte becomes a backslash and three octal digits, zero-padded: 'A' (65) becomes "\101".
    // The cast to unsigned char keeps bytes above 0x7f from turning negative.
    QString form;
    for (const char byte : bytes)
        form +=
            QStringLiteral("\\%1").arg(static_cast<unsigned char>(byte), 3, 8, QLatin1Char('0'));
    return form;
}

// "Renée.zod" in Latin-1.
const QByteArray kLatin1Name("Ren\xe9"
                             "e.zod");

// The four lines alone, for Bo.
QByteArray bareReading()
{
    // The birth-details block alone, with no saved text before it.
    return ReadingFile::BirthDetailsBlock(
        modZelvane::AcceptBirthDetails("Bo", "August", "1", "1990"));
}
} // namespace

void TestCommandLine::printsAndEnds_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArrayList>("out"); // lines standard output holds, in this order
    QTest::addColumn<QByteArray>("err");     // what standard error holds

    // printsAndEnds looks for these fragments in this order, so the help output must list them in
    // the same order.
    const QByteArrayList usage{"Usage: ",
                               "--reading <YYYY-MM-DD>",
                               "--name <NAME>",
                               "--time <HH:MM>",
                               "--zone <AREA/CITY>",
                               "--ingresses <YEAR>",
                               "FILE"};
    QTest::newRow("help") << QStringList{"--help"} << 0 << usage << QByteArray();
    QTest::newRow("-h") << QStringList{"-h"} << 0 << usage << QByteArray();
    // Standard output holds the program's name and version; nothing goes to standard error.
    QTest::newRow("version") << QStringList{"--version"} << 0 << QByteArrayList{"zelvane 1.0\n"}
                             << QByteArray();
    // Each fragment is searched for after the end of the one before it, so text may lie between
    // fragments but never out of order.
    QTest::newRow("reading") << QStringList{"--reading", "1980-03-21"} << 0
                             << QByteArrayList{"Zelvane reading for you, born March 21, 1980\n",
                                               "\nSun Sign Characteristics\nSun Sign: Aries\n",
                                               "Born on the cusp of Pisces and Aries: signs "
                                               "change around this day.\nThe Sun had already "
                                               "entered Aries the day before, on 20 March at "
                                               "12:10 CET (11:10 UTC).\n",
                                               "\nHealth Problems\n",
                                               "\nAssociated Homeopathy Medicine\n",
                                               "Homeopathy Medicine Name: CALCAREA PHOSPHORICA\n",
                                               "This reading is not medical advice."}
                             << QByteArray();
    // The option is written as `--reading=DATE`. The name's outer spaces are dropped in the
    // heading, while its braces and non-ASCII letters pass unchanged.
    QTest::newRow("reading with a name")
        << QStringList{"--reading=2050-12-31", "--name", "  Zoë {Å}  "} << 0
        << QByteArrayList{"Zelvane reading for Zoë {Å}, born December 31, 2050\n",
                          "Sun Sign: Capricorn\n"}
        << QByteArray();
    // Separators and C1 controls would break the heading's line: they are dropped.
    QTest::newRow("line separators in the name")
        << QStringList{"--reading", "1980-03-21", "--name",
                       QString::fromUtf8("Ann\u2028\u0085 Lee\u2029")}
        << 0 << QByteArrayList{"Zelvane reading for Ann Lee, born March 21, 1980\n"}
        << QByteArray();
    // The calendar's leap years: 1900 had no 29 February, 2000 had one.
    QTest::newRow("29 February 1900")
        << QStringList{"--reading", "1900-02-29"} << 2 << QByteArrayList()
        << QByteArray("zelvane: Please Enter Correct Date Or Month!\n");
    // The expected text holds only the fragments this row cares about; everything else in the
    // output is free.
    QTest::newRow("29 February 2000")
        << QStringList{"--reading", "2000-02-29"} << 0
        << QByteArrayList{"born February 29, 2000\n", "Sun Sign: Pisces\n"} << QByteArray();
    QTest::newRow("29 February 2001")
        << QStringList{"--reading", "2001-02-29"} << 2 << QByteArrayList()
        << QByteArray("zelvane: Please Enter Correct Date Or Month!\n");
    // Standard error is compared byte for byte, so each message's wording and spacing is kept
    // exactly as the program prints it.
    QTest::newRow("31 April") << QStringList{"--reading", "1980-04-31", "--name", "Ann"} << 2
                              << QByteArrayList()
                              << QByteArray("zelvane: Please Enter Correct Date Or Month !\n");
    // A name of spaces alone is refused as no name at all, with status 2 and nothing on standard
    // output.
    QTest::newRow("blank name") << QStringList{"--reading", "1980-04-30", "--name", " "} << 2
                                << QByteArrayList()
                                << QByteArray("zelvane: Please Enter Your Name\n");
    // The shared start of the date messages; each row adds the value exactly as given, then a
    // newline.
    const QByteArray badDate("zelvane: the birth date must be YYYY-MM-DD, from 1900-01-01 to "
                             "2050-12-31: ");
    QTest::newRow("year outside the list") << QStringList{"--reading", "1899-12-31"} << 2
                                           << QByteArrayList() << badDate + "1899-12-31\n";
    QTest::newRow("month 13") << QStringList{"--reading", "1980-13-01"} << 2 << QByteArrayList()
                              << badDate + "1980-13-01\n";
    QTest::newRow("not a date") << QStringList{"--reading", "25.3.1980"} << 2 << QByteArrayList()
                                << badDate + "25.3.1980\n";
    // The trailing line break shows as `\x0a`, which keeps the message on one line.
    QTest::newRow("date and a line break") << QStringList{"--reading", "1980-03-21\n"} << 2
                                           << QByteArrayList() << badDate + "1980-03-21\\x0a\n";
    // What the user gave is quoted with its control characters escaped.
    QTest::newRow("date that recolours") << QStringList{"--reading", "\x1b[31m1980-03-21"} << 2
                                         << QByteArrayList() << badDate + "\\x1b[31m1980-03-21\n";
    // A usage error: one line, and where to find the usage.
    const QByteArray tryHelp("\nTry 'zelvane --help' for more information.\n");
    // The option is named without its leading dashes; usage errors end with the tryHelp hint.
    QTest::newRow("unknown option") << QStringList{"--bogus"} << 2 << QByteArrayList()
                                    << "zelvane: Unknown option 'bogus'." + tryHelp;
    // The escape and bell bytes in the option's name come back escaped inside the quotes.
    QTest::newRow("unknown option that retitles")
        << QStringList{"--\x1b]0;owned\x07"} << 2 << QByteArrayList()
        << "zelvane: Unknown option '\\x1b]0;owned\\x07'." + tryHelp;
    // An option at the very end of the command line, with no value after it.
    QTest::newRow("reading without its date")
        << QStringList{"--reading"} << 2 << QByteArrayList()
        << "zelvane: Missing value after '--reading'." + tryHelp;
    // --name, --time and --zone are refused without --reading, each with its own message.
    QTest::newRow("name alone") << QStringList{"--name", "Ann"} << 2 << QByteArrayList()
                                << "zelvane: --name goes with --reading." + tryHelp;
    QTest::newRow("reading and a file")
        << QStringList{"--reading", "1980-03-25", "a.zod"} << 2 << QByteArrayList()
        << "zelvane: --reading prints a reading; it opens no file." + tryHelp;
    // Two file arguments are refused before either file is looked at: neither a.zod nor b.zod
    // exists.
    QTest::newRow("two files") << QStringList{"a.zod", "b.zod"} << 2 << QByteArrayList()
                               << "zelvane: Only one reading file can be opened at a time." +
                                      tryHelp;

    // A day off the cusp says no moment.
    QTest::newRow("reading off the cusp")
        << QStringList{"--reading", "1980-03-25"} << 0 << QByteArrayList{"Sun Sign: Aries\nElement"}
        << QByteArray();
    // The Sun's moments of a year in the computer's time as it was then: summer time in Berlin
    // from 1980 on, none in 1975.
    QTest::newRow("ingresses")
        << QStringList{"--ingresses", "1980"} << 0
        << QByteArrayList{"Aquarius     1980-01-20T21:48:37Z  1980-01-20 22:48:37 CET\n",
                          "Aries        1980-03-20T11:09:40Z  1980-03-20 12:09:40 CET\n",
                          "Cancer       1980-06-21T05:47:00Z  1980-06-21 07:47:00 CEST\n",
                          "Scorpio      1980-10-23T06:17:31Z  1980-10-23 07:17:31 CET\n",
                          "Capricorn    1980-12-21T16:56:05Z  1980-12-21 17:56:05 CET\n"}
        << QByteArray();
    // 1975 falls within the Berlin years without summer time that headless() describes, so June is
    // still CET.
    QTest::newRow("ingresses before summer time")
        << QStringList{"--ingresses", "1975"} << 0
        << QByteArrayList{"Cancer       1975-06-22T00:26:25Z  1975-06-22 01:26:25 CET\n"}
        << QByteArray();
    // The shared start of the year messages; a value that is no number gets the same message as a
    // year out of range.
    const QByteArray badYear("zelvane: the year must be a number from 1900 to 2050: ");
    QTest::newRow("ingresses before the years")
        << QStringList{"--ingresses", "1899"} << 2 << QByteArrayList() << badYear + "1899\n";
    QTest::newRow("ingresses of no year")
        << QStringList{"--ingresses", "MMXX"} << 2 << QByteArrayList() << badYear + "MMXX\n";
    // Mixed with --ingresses, a --reading is refused as a usage error.
    QTest::newRow("ingresses and a reading")
        << QStringList{"--ingresses", "1980", "--reading", "1980-03-25"} << 2 << QByteArrayList()
        << "zelvane: --ingresses prints the Sun's moments of one year; it takes no reading, "
           "name, time or file." +
               tryHelp;
    // The moment of birth: in the computer's zone, or the one named, with its history.
    QTest::newRow("time in summer time")
        << QStringList{"--reading", "1980-06-21", "--time", "09:00"} << 0
        << QByteArrayList{"Sun Sign: Cancer\n", "At 1980-06-21 09:00 CEST (1980-06-21 07:00 UTC) "
                                                "the Sun stood in Cancer, at "
                                                "longitude 90°02'.\n"}
        << QByteArray();
    // July 1950 in Berlin is CET, one hour ahead of UTC, because no summer time was kept in those
    // years.
    QTest::newRow("time in a zone that changed")
        << QStringList{"--reading", "1950-07-01", "--time", "12:00", "--zone", "Europe/Berlin"} << 0
        << QByteArrayList{"At 1950-07-01 12:00 CET (1950-07-01 11:00 UTC) the Sun "
                          "stood in Cancer, at longitude 99°02'.\n"}
        << QByteArray();
    // A zone other than the computer's: the born line names its city, and the moment of ingress is
    // given in that zone and in UTC.
    QTest::newRow("time in another zone")
        << QStringList{"--reading", "2000-03-20", "--time", "16:30", "--zone", "Asia/Tokyo"} << 0
        << QByteArrayList{"born March 20, 2000 at 16:30, Tokyo time\n", "Sun Sign: Pisces\n",
                          "The Sun was still in Pisces: it entered Aries 0 h 5 min after the "
                          "birth, on 20 March at 16:35 JST (07:35 UTC).\n",
                          "At 2000-03-20 16:30 JST (2000-03-20 07:30 UTC) the Sun "
                          "stood in Pisces, at longitude 359°59'.\n",
                          "This reading is not medical advice."}
        << QByteArray();
    // The sign is the Sun's at the time of birth, or at noon without one: the table's cut-off
    // days said Pisces for the whole 20 March.
    QTest::newRow("time after the change of sign")
        << QStringList{"--reading", "1980-03-20", "--time", "14:00", "--zone", "Europe/Berlin"} << 0
        << QByteArrayList{"Sun Sign: Aries\n", "the Sun stood in Aries, at longitude 0°04'.\n"}
        << QByteArray();
    // Without a time, noon is taken in the computer's zone: noon in Berlin on 20 March 1980 is
    // 11:00 UTC, before the ingress at 11:10 UTC given in the first reading row, so Pisces.
    QTest::newRow("noon before the change of sign")
        << QStringList{"--reading", "1980-03-20"} << 0 << QByteArrayList{"Sun Sign: Pisces\n"}
        << QByteArray();
    QTest::newRow("noon after a change in the night")
        << QStringList{"--reading", "1980-04-20"} << 0 << QByteArrayList{"Sun Sign: Taurus\n"}
        << QByteArray();
    // Noon in New York on that day is 17:00 UTC, after the same ingress, so Aries, where noon in
    // Berlin said Pisces.
    QTest::newRow("zone without a time: noon there")
        << QStringList{"--reading", "1980-03-20", "--zone", "America/New_York"} << 0
        << QByteArrayList{"born March 20, 1980, New York time\n", "Sun Sign: Aries\n"}
        << QByteArray();
    // A moment in UTC is written once, with no UTC copy of it in parentheses.
    QTest::newRow("UTC said once")
        << QStringList{"--reading", "2000-03-20", "--time", "16:30", "--zone", "UTC"} << 0
        << QByteArrayList{"At 2000-03-20 16:30 UTC the Sun stood in Aries"} << QByteArray();
    // A one-digit hour is taken and written back with its leading zero.
    QTest::newRow("time without its zero")
        << QStringList{"--reading", "1980-06-21", "--time", "9:00"} << 0
        << QByteArrayList{"born June 21, 1980 at 09:00, Berlin time\n"} << QByteArray();
    // A local time skipped by a clock change is refused, and the message names the jump.
    QTest::newRow("a time the clocks skipped")
        << QStringList{"--reading", "2023-03-26", "--time", "02:30", "--zone", "Europe/Berlin"} << 2
        << QByteArrayList()
        << QByteArray("zelvane: 02:30 on March 26, 2023 did not exist in Berlin: the clocks were "
                      "put forward there from 02:00 to 03:00. Please check the time and place of "
                      "birth.\n");
    // A local time that came twice is refused, and the message spells out both offsets the user
    // may give.
    QTest::newRow("a time the clocks showed twice")
        << QStringList{"--reading", "2023-10-29", "--time", "02:30", "--zone", "Europe/Berlin"} << 2
        << QByteArrayList()
        << QByteArray("zelvane: 02:30 on October 29, 2023 came twice in Berlin, at UTC+02:00 and "
                      "then at UTC+01:00, when the clocks were put back. Please give the time "
                      "with its offset: 02:30+02:00 for the first, 02:30+01:00 for the second.\n");
    // An offset on the time picks the second of the two moments: 02:30 at UTC+01:00 is 01:30 UTC.
    QTest::newRow("the second of the two")
        << QStringList{"--reading",   "2023-10-29", "--time",
                       "02:30+01:00", "--zone",     "Europe/Berlin"}
        << 0
        << QByteArrayList{"At 2023-10-29 02:30 CET (2023-10-29 01:30 UTC) the Sun stood in "
                          "Scorpio"}
        << QByteArray();
    // The shared start of the time messages; each row adds the value as given.
    const QByteArray badTime("zelvane: the time of birth must be HH:MM, from 00:00 to 23:59: ");
    QTest::newRow("time past the day") << QStringList{"--reading", "1980-06-21", "--time", "24:00"}
                                       << 2 << QByteArrayList() << badTime + "24:00\n";
    QTest::newRow("time with seconds")
        << QStringList{"--reading", "1980-06-21", "--time", "09:00:00"} << 2 << QByteArrayList()
        << badTime + "09:00:00\n";
    // Only the database's names are zones: no abbreviation, rule, path or empty name.
    for (const char *zone : {"Mars/Olympus", "JST", "CEST", "Local", "ABC99", "Tokyo",
                             "../../../etc/localtime", "EST5EDT,M3.2.0,M13.1.0", ""}) {
        // Each name gets its own row; the empty name gives a row titled "unknown zone " and an
        // error ending ": " and a newline.
        QTest::addRow("unknown zone %s", zone)
            << QStringList{"--reading", "1980-06-21", "--time", "09:00", "--zone", zone} << 2
            << QByteArrayList() << "zelvane: unknown time zone: " + QByteArray(zone) + "\n";
    }
    QTest::newRow("time alone") << QStringList{"--time", "09:00"} << 2 << QByteArrayList()
                                << "zelvane: --time goes with --reading." + tryHelp;
    QTest::newRow("zone alone") << QStringList{"--zone", "Asia/Tokyo"} << 2 << QByteArrayList()
                                << "zelvane: --zone goes with --reading." + tryHelp;

    // A reading file whose saved text holds typed words, with a no-break space and a non-ASCII
    // letter among them.
    const QString typed = writeFile(
        m_dir, QStringLiteral("typed.zod"),
        SavedWithTypedText(modZelvane::AcceptBirthDetails("Ann Lee", "March", "25", "1980"),
                           QStringLiteral("For Ann, with love\u00a0: Zoë")));
    // Its no-break space is kept.
    QTest::newRow("text of a saved reading")
        << QStringList{"--text", typed} << 0
        << QByteArrayList{"Zelvane reading for Ann Lee, born March 25, 1980\n", "Sun Sign: Aries\n",
                          "\nFor Ann, with love\u00a0: Zoë\n"}
        << QByteArray();
    // A run written without text is no character of the plain text.
    const modZelvane::BirthDetails ann =
        modZelvane::AcceptBirthDetails("Ann Lee", "March", "25", "1980");
    // RTF written by hand, in which some groups hold formatting and no characters; the plain text
    // must show only "For Ann".
    const QString emptyRun = writeFile(
        m_dir, QStringLiteral("empty-run.zod"),
        ReadingFile::Content("{\\rtf1\\ansi{\\f0\\fs24 }For {\\f0\\b }Ann{\\f0 }\\par}", ann));
    QTest::newRow("text with runs without text")
        << QStringList{"--text", emptyRun} << 0 << QByteArrayList{"For Ann\n"} << QByteArray();
    QByteArray tooLarge("{\\rtf1 ");
    // "{\rtf1 " is 7 bytes, so 7 bytes plus (kMaxSavedTextBytes − 7) padding bytes plus the
    // closing brace make one byte more than the limit.
    tooLarge += QByteArray(ReadingFile::kMaxSavedTextBytes - tooLarge.size(), 'a') + '}';
    const QString large =
        writeFile(m_dir, QStringLiteral("large.zod"), ReadingFile::Content(tooLarge, ann));
    // Status 0: the warning goes to standard error and the reading made from the birth details
    // still prints.
    QTest::newRow("text larger than the program takes")
        << QStringList{"--text", large} << 0
        << QByteArrayList{"Zelvane reading for Ann Lee, born March 25, 1980\n"}
        << "zelvane: the saved text of " + large.toUtf8() +
               " could not be read (it is larger than 1 MiB); the reading of its birth details "
               "follows\n";
    // A file without saved text prints the reading made from its birth details.
    const QString bare = writeFile(m_dir, QStringLiteral("bare.zod"), bareReading());
    QTest::newRow("text of the four lines alone")
        << QStringList{"--text", bare} << 0
        << QByteArrayList{"Zelvane reading for Bo, born August 1, 1990\n", "Sun Sign: Leo\n",
                          "This reading is not medical advice."}
        << QByteArray();
    // A file with no birth-details block at its end is refused with status 2 and its path named.
    const QString notReading =
        writeFile(m_dir, QStringLiteral("notes.txt"), QByteArray("shopping list\n"));
    QTest::newRow("text of no reading")
        << QStringList{"--text", notReading} << 2 << QByteArrayList()
        << ("zelvane: " + notReading.toUtf8() +
            " is not a Zelvane reading: it holds no birth details at its end\n");
    // --text takes exactly one file.
    QTest::newRow("text and a file")
        << QStringList{"--text", bare, "a.zod"} << 2 << QByteArrayList()
        << "zelvane: --text prints one saved reading; it takes no other reading, name or file." +
               tryHelp;
}

void TestCommandLine::printsAndEnds()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QByteArrayList, out);
    QFETCH(QByteArray, err);
    // Every row runs the program with the display-less environment, so none of these runs may need
    // a window.
    const Run result = run(arguments, headless());
    QCOMPARE(result.status, status);
    QCOMPARE(result.err, err);
    // An empty fragment list means standard output must be empty; the loop below then checks
    // nothing.
    if (out.isEmpty())
        QCOMPARE(result.out, QByteArray());
    qsizetype at = 0;
    for (const QByteArray &part : out) {
        // Searching from `at` keeps the fragments in order; an earlier match cannot satisfy a
        // later fragment.
        at = result.out.indexOf(part, at);
        QVERIFY2(at >= 0, (part + " missing from\n" + result.out).constData());
        // Moves past the whole match, so the next fragment cannot overlap this one.
        at += part.size();
    }
}

void TestCommandLine::outputThatCannotBeWrittenFails_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("shell"); // how the shell starts the program
    QTest::addColumn<QByteArray>("err");
    QTest::addColumn<bool>("printed"); // whether standard output holds the reading
    // These two files are written once and shared by every row below that names them.
    const QString bare = writeFile(m_dir, QStringLiteral("full.zod"), bareReading());
    // An unbalanced group placed before the birth details makes the saved text unreadable, while
    // the details at the end stay readable.
    const QString unreadableText =
        writeFile(m_dir, QStringLiteral("unreadable.zod"), "{\\rtf1 {\r\n" + bareReading());
    struct Mode {
        const char *name;
        QStringList arguments;
        const char *what;
    };
    // The --text row names a file without saved text, so it prints a full reading just as
    // --reading does.
    const Mode modes[] = {
        {"--help", {"--help"}, "help"},
        {"--version", {"--version"}, "version"},
        {"--reading", {"--reading", "1980-03-25"}, "reading"},
        {"--text", {"--text", bare}, "reading"},
    };
    for (const Mode &mode : modes) {
        // The part of the message that names what failed to be written; each row adds the cause.
        const QByteArray start =
            QByteArray("zelvane: the ") + mode.what + " could not be written to standard output: ";
        // Every write to /dev/full fails with the system's "No space left on device".
        QTest::addRow("%s, full device", mode.name)
            << mode.arguments << "exec \"$0\" \"$@\" >/dev/full"
            << start + "No space left on device\n"
            << false;
        // `>&-` closes descriptor 1 before the program starts, so it begins with no standard
        // output at all.
        QTest::addRow("%s, closed output", mode.name)
            << mode.arguments << "exec \"$0\" \"$@\" >&-" << start + "it is closed\n"
            << false;
    }
    // The reading printed, but not the word that it stands in for the saved text.
    QTest::newRow("--text, its warning to a closed error output")
        << QStringList{"--text", unreadableText} << "exec \"$0\" \"$@\" 2>&-" << QByteArray()
        << true;
}

// Output that did not reach its place is a failure, never status 0, and the message names the
// cause: the system's reason, or a standard output closed before the program started (found
// before anything else could take its number).
void TestCommandLine::outputThatCannotBeWrittenFails()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, shell);
    QFETCH(QByteArray, err);
    QFETCH(bool, printed);
    // Runs with the display-less environment through /bin/sh, because only the shell can close or
    // redirect the descriptors.
    const Run result = runFromShell(shell, arguments);
    // Status 1, not the 2 of the usage errors: the arguments were fine, the output was not.
    QCOMPARE(result.status, 1);
    QCOMPARE(result.err, err);
    // Only the row whose standard error is closed expects the reading on standard output.
    QCOMPARE(result.out.contains("Zelvane reading for Bo"), printed);
}

void TestCommandLine::namesAsTheShellGaveThem_data()
{
    QTest::addColumn<QByteArray>("folder");  // the working folder, in the test's folder
    QTest::addColumn<QByteArray>("name");    // the file's name, relative to it
    QTest::addColumn<QByteArray>("content"); // null: no such file
    QTest::addColumn<bool>("absolute");      // the name given with the folder's path
    QTest::addColumn<int>("status");
    // For a failing row, `shown` is compared with standard error after "zelvane: " and the test
    // folder's path, so it starts with a slash.
    QTest::addColumn<QByteArray>("shown"); // the output's first line, or the error after the
                                           // test's folder
    const QByteArray reading =
        SavedReading(modZelvane::AcceptBirthDetails("Renée", "May", "5", "1980"));
    const QByteArray heading = "Zelvane reading for Renée, born May 5, 1980";
    QTest::newRow("relative, UTF-8")
        << QByteArray("w1") << QByteArray("Renée.zod") << reading << false << 0 << heading;
    QTest::newRow("relative, Latin-1")
        << QByteArray("w2") << kLatin1Name << reading << false << 0 << heading;
    // The working folder's own name holds Latin-1 bytes as well.
    QTest::newRow("relative, in a Latin-1 folder")
        << QByteArray("d\xe9j\xe0") << kLatin1Name << reading << false << 0 << heading;
    QTest::newRow("absolute, Latin-1")
        << QByteArray("w3") << kLatin1Name << reading << true << 0 << heading;
    // The message shows the bytes that are not UTF-8 as they are, and never the raw controls
    // (a title, a colour, a bell, C1's OSC, a line break) that would act on the terminal.
    QTest::newRow("Latin-1 name of no reading")
        << QByteArray("w4") << QByteArray("not\xe9.zod") << QByteArray("shopping list\n") << false
        << 2
        << QByteArray("/w4/not\\xe9.zod is not a Zelvane reading: it holds no birth details "
                      "at its end");
    // Null content means no file is written, so this row expects "it does not exist".
    QTest::newRow("controls in a name")
        << QByteArray("d\xe9j\xe0") << QByteArray("\x1b]0;owned\x07\x1b[31m\xc2\x9d\nx.zod")
        << QByteArray() << false << 2
        << QByteArray("/d\\xe9j\\xe0/\\x1b]0;owned\\x07\\x1b[31m\\x9d\\x0ax.zod is not a "
                      "Zelvane reading: it does not exist");
}

// A file name reaches --text as the shell gave it, relative or not, UTF-8 or not.
void TestCommandLine::namesAsTheShellGaveThem()
{
    QFETCH(QByteArray, folder);
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, content);
    QFETCH(bool, absolute);
    QFETCH(int, status);
    QFETCH(QByteArray, shown);
    // Paths are built as bytes: the test folder in the file system's encoding, then the row's raw
    // bytes.
    const QByteArray workingFolder = QFile::encodeName(m_dir.path()) + '/' + folder;
    const QByteArray file = workingFolder + '/' + name;
    // An existing folder is accepted, because two rows share the same working folder.
    QVERIFY(::mkdir(workingFolder.constData(), 0700) == 0 || errno == EEXIST);
    // Qt cannot name what is not UTF-8, so the temporary folder could not remove it.
    const auto removed = qScopeGuard([&] {
        ::unlink(file.constData());
        ::rmdir(workingFolder.constData());
    });
    // QByteArray() is null, while a row's literal content is not; only the null case writes
    // nothing.
    if (!content.isNull()) {
        // O_CLOEXEC keeps the descriptor from reaching the child if a process is started before it
        // closes.
        const int fd = ::open(file.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        QVERIFY(fd >= 0);
        const bool written = ::write(fd, content.constData(), content.size()) == content.size();
        ::close(fd);
        QVERIFY(written);
    }
    // printf turns the octal escapes back into the raw bytes; the script changes into the folder
    // and then runs the program with the name either relative or absolute.
    const Run result = runFromShell(
        QStringLiteral("cd \"$(printf \"$1\")\" && exec \"$0\" --text \"$(printf \"$2\")\""),
        {printfForm(workingFolder), printfForm(absolute ? file : name)});
    QCOMPARE(result.status, status);
    if (status == 0) {
        QCOMPARE(result.err, QByteArray());
        // A reading's output must start with its heading line.
        QVERIFY2(result.out.startsWith(shown + '\n'), result.out.constData());
    } else {
        // The error is a single line: the prefix, the test folder, then the row's path and reason.
        QCOMPARE(result.err, "zelvane: " + QFile::encodeName(m_dir.path()) + shown + '\n');
    }
}

void TestCommandLine::controlCharactersAreEscaped_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("name"); // TerminalText::Name
    QTest::addColumn<QString>("body"); // TerminalText::Body
    // Non-ASCII letters, an emoji and a backslash pass both functions unchanged.
    QTest::newRow("plain") << QStringLiteral("Zo\u00eb \U0001F319 \\x.zod")
                           << QStringLiteral("Zo\u00eb \U0001F319 \\x.zod")
                           << QStringLiteral("Zo\u00eb \U0001F319 \\x.zod");
    // C0 controls, DEL and C1 controls are escaped as `\x` and two hex digits by both functions,
    // carriage return included.
    QTest::newRow("C0, DEL, C1") << QStringLiteral("a\x1b[31m\x07\x7f\u009d\rb")
                                 << QStringLiteral("a\\x1b[31m\\x07\\x7f\\x9d\\x0db")
                                 << QStringLiteral("a\\x1b[31m\\x07\\x7f\\x9d\\x0db");
    // Name escapes tab, line feed and U+2028; Body keeps them, because a text of lines needs them.
    QTest::newRow("lines and tabs")
        << QStringLiteral("a\tb\nc\u2028d") << QStringLiteral("a\\x09b\\x0ac\\u2028d")
        << QStringLiteral("a\tb\nc\u2028d");
    // Bidirectional controls are escaped in a name only.
    QTest::newRow("direction controls")
        << QStringLiteral("a\u202edoz.exe\u2066") << QStringLiteral("a\\u202edoz.exe\\u2066")
        << QStringLiteral("a\u202edoz.exe\u2066");
    // A byte a name keeps (NativePath) shows as the byte; a character of its own as itself.
    const QString kept = NativePath::FromNative(kLatin1Name + " \U0001F319");
    QTest::newRow("kept byte") << kept << QStringLiteral("Ren\\xe9e.zod \U0001F319") << kept;
}

// What may reach a terminal: names always escaped, texts of lines with their line feeds and tabs.
void TestCommandLine::controlCharactersAreEscaped()
{
    QFETCH(QString, text);
    QFETCH(QString, name);
    QFETCH(QString, body);
    QCOMPARE(TerminalText::Name(text), name);
    QCOMPARE(TerminalText::Body(text), body);
}

// The program's output, to a terminal with its control characters escaped, to a pipe as it is.
// The saved text and the name of a reading hold none (the reader and the name's check drop
// them), so the program's own name carries them here: a link to it named with a title change.
void TestCommandLine::terminalGetsNoControlCharacters()
{
    // The link's name holds an escape sequence and a bell; the program prints the name it was
    // started by in its version line.
    const QString link = m_dir.filePath(QStringLiteral("ze\x1b]0;owned\x07lv"));
    QVERIFY(QFile::link(QStringLiteral(ZELVANE_BINARY), link));
    const QByteArray received = runOnTerminal(link, {QStringLiteral("--version")});
    // On a terminal the name comes out escaped.
    QVERIFY2(received.contains("ze\\x1b]0;owned\\x07lv 1.0"), received.constData());
    // No raw escape or bell byte reaches the terminal from either stream.
    QVERIFY(!received.contains('\x1b') && !received.contains('\x07'));
    // To a pipe the same name goes out byte for byte.
    QCOMPARE(run({QStringLiteral("--version")}, headless(), link).out,
             QByteArray("ze\x1b]0;owned\x07lv 1.0\n"));
}

// zelvane FILE beside a running copy: the file goes over, and the new copy ends with 0 and
// says nothing.
void TestCommandLine::fileGoesToTheRunningCopy()
{
    // The first copy opens its main window, so it runs on the offscreen platform instead of the
    // display-less setup.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // A private runtime folder, readable by its owner only, in which the running copy makes its
    // socket.
    const QString runtime = m_dir.filePath(QStringLiteral("runtime"));
    QVERIFY(QDir().mkpath(runtime));
    QVERIFY(QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    // Settings and cache go into the test's folder, so the user's own are neither read nor
    // changed.
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), m_dir.filePath(QStringLiteral("cache")));

    QProcess first;
    first.setProcessEnvironment(environment);
    first.start(QStringLiteral(ZELVANE_BINARY), QStringList());
    // Waits up to 10 seconds for the socket, which the first copy makes only once its start-up has
    // gone far enough to listen.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(runtime + QStringLiteral("/zelvane.socket")), 10000);

    // A reading file holding only the birth details.
    const QString reading =
        writeFile(m_dir, QStringLiteral("reading.zod"),
                  ReadingFile::BirthDetailsBlock(StatedDetails("Ann", "May", 5, 1980)));

    // The same environment, so the second copy finds the first copy's socket.
    const Run second = run({reading}, environment);
    QCOMPARE(second.status, 0);
    QCOMPARE(second.out, QByteArray());
    // Handing the file over must not end the first copy.
    QCOMPARE(first.state(), QProcess::Running);
    // The first copy is ended by force; waitForFinished collects it before the test folder is
    // removed.
    first.kill();
    first.waitForFinished();
}

// The test process itself needs no display; each child gets the environment its test gives it.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"

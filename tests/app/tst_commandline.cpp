#include "BirthDetailsBuilders.h"
#include "ReadingFile.h"
#include "SavedReadings.h"
#include "TestFiles.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// The program's command line, run as the user runs it: the runs that print need no display.
class TestCommandLine : public QObject {
    Q_OBJECT
private slots:
    void printsAndEnds_data();
    void printsAndEnds();
    void outputThatCannotBeWrittenFails_data();
    void outputThatCannotBeWrittenFails();
    void fileGoesToTheRunningCopy();

private:
    QTemporaryDir m_dir;
};

namespace {
struct Run {
    int status = -1;
    QByteArray out;
    QByteArray err;
};

Run run(const QStringList &arguments, const QProcessEnvironment &environment,
        const QString &program = QStringLiteral(ZELVANE_BINARY),
        const QString &outputFile = QString())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    if (!outputFile.isEmpty())
        process.setStandardOutputFile(outputFile);
    process.start(program, arguments);
    if (!process.waitForFinished(20000))
        process.kill();
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput(), process.readAllStandardError()};
}

// No display of any kind.
QProcessEnvironment headless()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QString());
    return environment;
}

QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &content)
{
    return WriteTestFile(dir.filePath(name), content);
}

// The program started by the shell, with this much of its command line in the shell's words:
// `exec "$0" "$@" >&-` starts it with its standard output closed.
Run runFromShell(const QString &script, const QStringList &arguments)
{
    return run(QStringList{QStringLiteral("-c"), script, QStringLiteral(ZELVANE_BINARY)} +
                   arguments,
               headless(), QStringLiteral("/bin/sh"));
}

// The four lines alone, for Bo.
QByteArray bareReading()
{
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

    const QByteArrayList usage{"Usage: ", "--reading <YYYY-MM-DD>", "--name <NAME>", "FILE"};
    QTest::newRow("help") << QStringList{"--help"} << 0 << usage << QByteArray();
    QTest::newRow("-h") << QStringList{"-h"} << 0 << usage << QByteArray();
    QTest::newRow("version") << QStringList{"--version"} << 0 << QByteArrayList{"zelvane 1.0\n"}
                             << QByteArray();
    QTest::newRow("reading") << QStringList{"--reading", "1980-03-21"} << 0
                             << QByteArrayList{"Zelvane reading for you, born March 21, 1980\n",
                                               "\nSun Sign Characteristics\nSun Sign: Aries\n",
                                               "Born on the cusp of Pisces and Aries",
                                               "\nHealth Problems\n",
                                               "\nAssociated Homeopathy Medicine\n",
                                               "Homeopathy Medicine Name: CALCAREA PHOSPHORICA\n",
                                               "This reading is not medical advice."}
                             << QByteArray();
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
    QTest::newRow("29 February 2000")
        << QStringList{"--reading", "2000-02-29"} << 0
        << QByteArrayList{"born February 29, 2000\n", "Sun Sign: Pisces\n"} << QByteArray();
    QTest::newRow("29 February 2001")
        << QStringList{"--reading", "2001-02-29"} << 2 << QByteArrayList()
        << QByteArray("zelvane: Please Enter Correct Date Or Month!\n");
    QTest::newRow("31 April") << QStringList{"--reading", "1980-04-31", "--name", "Ann"} << 2
                              << QByteArrayList()
                              << QByteArray("zelvane: Please Enter Correct Date Or Month !\n");
    QTest::newRow("blank name") << QStringList{"--reading", "1980-04-30", "--name", " "} << 2
                                << QByteArrayList()
                                << QByteArray("zelvane: Please Enter Your Name\n");
    const QByteArray badDate("zelvane: the birth date must be YYYY-MM-DD, from 1900-01-01 to "
                             "2050-12-31: ");
    QTest::newRow("year outside the list") << QStringList{"--reading", "1899-12-31"} << 2
                                           << QByteArrayList() << badDate + "1899-12-31\n";
    QTest::newRow("month 13") << QStringList{"--reading", "1980-13-01"} << 2 << QByteArrayList()
                              << badDate + "1980-13-01\n";
    QTest::newRow("not a date") << QStringList{"--reading", "25.3.1980"} << 2 << QByteArrayList()
                                << badDate + "25.3.1980\n";
    QTest::newRow("date and a line break") << QStringList{"--reading", "1980-03-21\n"} << 2
                                           << QByteArrayList() << badDate + "1980-03-21\n\n";
    // A usage error: one line, and where to find the usage.
    const QByteArray tryHelp("\nTry 'zelvane --help' for more information.\n");
    QTest::newRow("unknown option") << QStringList{"--bogus"} << 2 << QByteArrayList()
                                    << "zelvane: Unknown option 'bogus'." + tryHelp;
    QTest::newRow("reading without its date")
        << QStringList{"--reading"} << 2 << QByteArrayList()
        << "zelvane: Missing value after '--reading'." + tryHelp;
    QTest::newRow("name alone") << QStringList{"--name", "Ann"} << 2 << QByteArrayList()
                                << "zelvane: --name goes with --reading." + tryHelp;
    QTest::newRow("reading and a file")
        << QStringList{"--reading", "1980-03-25", "a.zod"} << 2 << QByteArrayList()
        << "zelvane: --reading prints a reading; it opens no file." + tryHelp;
    QTest::newRow("two files") << QStringList{"a.zod", "b.zod"} << 2 << QByteArrayList()
                               << "zelvane: Only one reading file can be opened at a time." +
                                      tryHelp;

    const QString typed = writeFile(
        m_dir, QStringLiteral("typed.zod"),
        SavedWithTypedText(modZelvane::AcceptBirthDetails("Ann Lee", "March", "25", "1980"),
                           QStringLiteral("For Ann, with love: Zoë")));
    QTest::newRow("text of a saved reading")
        << QStringList{"--text", typed} << 0
        << QByteArrayList{"Zelvane reading for Ann Lee, born March 25, 1980\n", "Sun Sign: Aries\n",
                          "\nFor Ann, with love: Zoë\n"}
        << QByteArray();
    const QString bare = writeFile(m_dir, QStringLiteral("bare.zod"), bareReading());
    QTest::newRow("text of the four lines alone")
        << QStringList{"--text", bare} << 0
        << QByteArrayList{"Zelvane reading for Bo, born August 1, 1990\n", "Sun Sign: Leo\n",
                          "This reading is not medical advice."}
        << QByteArray();
    const QString notReading =
        writeFile(m_dir, QStringLiteral("notes.txt"), QByteArray("shopping list\n"));
    QTest::newRow("text of no reading")
        << QStringList{"--text", notReading} << 2 << QByteArrayList()
        << ("zelvane: " + notReading.toUtf8() +
            " is not a Zelvane reading: it holds no birth details at its end\n");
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
    const Run result = run(arguments, headless());
    QCOMPARE(result.status, status);
    QCOMPARE(result.err, err);
    if (out.isEmpty())
        QCOMPARE(result.out, QByteArray());
    qsizetype at = 0;
    for (const QByteArray &part : out) {
        at = result.out.indexOf(part, at);
        QVERIFY2(at >= 0, (part + " missing from\n" + result.out).constData());
        at += part.size();
    }
}

void TestCommandLine::outputThatCannotBeWrittenFails_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("shell"); // how the shell starts the program
    QTest::addColumn<QByteArray>("err");
    QTest::addColumn<bool>("printed"); // whether standard output holds the reading
    const QString bare = writeFile(m_dir, QStringLiteral("full.zod"), bareReading());
    const QString unreadableText =
        writeFile(m_dir, QStringLiteral("unreadable.zod"), "{\\rtf1 {\r\n" + bareReading());
    struct Mode {
        const char *name;
        QStringList arguments;
        const char *what;
    };
    const Mode modes[] = {
        {"--help", {"--help"}, "help"},
        {"--version", {"--version"}, "version"},
        {"--reading", {"--reading", "1980-03-25"}, "reading"},
        {"--text", {"--text", bare}, "reading"},
    };
    for (const Mode &mode : modes) {
        const QByteArray start =
            QByteArray("zelvane: the ") + mode.what + " could not be written to standard output: ";
        QTest::addRow("%s, full device", mode.name)
            << mode.arguments << "exec \"$0\" \"$@\" >/dev/full"
            << start + "No space left on device\n"
            << false;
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
    const Run result = runFromShell(shell, arguments);
    QCOMPARE(result.status, 1);
    QCOMPARE(result.err, err);
    QCOMPARE(result.out.contains("Zelvane reading for Bo"), printed);
}

// zelvane FILE beside a running copy: the file goes over, and the new copy ends with 0 and
// says nothing.
void TestCommandLine::fileGoesToTheRunningCopy()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    const QString runtime = m_dir.filePath(QStringLiteral("runtime"));
    QVERIFY(QDir().mkpath(runtime));
    QVERIFY(QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), m_dir.filePath(QStringLiteral("cache")));

    QProcess first;
    first.setProcessEnvironment(environment);
    first.start(QStringLiteral(ZELVANE_BINARY), QStringList());
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(runtime + QStringLiteral("/zelvane.socket")), 10000);

    const QString reading =
        writeFile(m_dir, QStringLiteral("reading.zod"),
                  ReadingFile::BirthDetailsBlock(StatedDetails("Ann", "May", 5, 1980)));

    const Run second = run({reading}, environment);
    QCOMPARE(second.status, 0);
    QCOMPARE(second.out, QByteArray());
    QCOMPARE(first.state(), QProcess::Running);
    first.kill();
    first.waitForFinished();
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"

#include "app/CommandLine.h"

#include "app/StandardStreams.h"
#include "app/TerminalText.h"
#include "astronomy/SunIngress.h"
#include "birth/Birth.h"
#include "birth/BirthZone.h"
#include "document/ReadingDocument.h"
#include "engine/SignTable.h"
#include "engine/SunSign.h"
#include "format/ReadingFile.h"
#include "language/EngineText.h"
#include "platform/NativePath.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <QTextDocument>
#include <QTimeZone>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <optional>

#include <unistd.h>

namespace CommandLine {

namespace {

// Translated when shown: the decision is taken before the translations are installed.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

// The heading's name when none is given.
const char *const kNoName = QT_TRANSLATE_NOOP("CommandLine", "you");

// The options the toolkit takes for itself (-platform, -style, ...): accepted and left to it.
void addToolkitOptions(QCommandLineParser &parser)
{
    for (const char *name :
         {"platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
          "qwindowicon", "qwindowtitle", "style", "stylesheet", "session", "display", "geometry"}) {
        QCommandLineOption option(QLatin1String(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char *name : {"reverse", "widgetcount", "nograb", "dograb", "sync"}) {
        QCommandLineOption option{QLatin1String(name)};
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

struct Options {
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")},
                            Texts::tr("Show this help and end.")};
    QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                               Texts::tr("Show the program's version and end.")};
    QCommandLineOption reading{
        QStringLiteral("reading"),
        Texts::tr("Print the reading for a birth date as plain text and end."),
        Texts::tr("YYYY-MM-DD")};
    QCommandLineOption name{QStringLiteral("name"),
                            Texts::tr("The name the printed reading is for."), Texts::tr("NAME")};
    QCommandLineOption text{QStringLiteral("text"),
                            Texts::tr("Print the text of a saved reading as plain text and end."),
                            Texts::tr("FILE")};
    QCommandLineOption time{
        QStringLiteral("time"),
        Texts::tr("With --reading: the time of birth; the reading's sign is the Sun's then "
                  "(without it, the Sun's at noon), and the reading says where the Sun stood. "
                  "A time the clocks showed twice takes its offset: 02:30+02:00."),
        Texts::tr("HH:MM")};
    QCommandLineOption zone{
        QStringLiteral("zone"),
        Texts::tr("With --reading: the time zone of the birth, as the time-zone database "
                  "names it; the computer's by default."),
        Texts::tr("AREA/CITY")};
    QCommandLineOption ingresses{
        QStringLiteral("ingresses"),
        Texts::tr("Print the moments the Sun enters each sign in a year (%1 to %2) and end.")
            .arg(Astronomy::kFirstYear)
            .arg(Astronomy::kLastYear),
        Texts::tr("YEAR")};
};

void configure(QCommandLineParser &parser, const Options &options)
{
    parser.setApplicationDescription(Texts::tr("A sun-sign reading with its tissue-salt remedy."));
    // -platform and the like are single-dash words, as the toolkit has them.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOption(options.help);
    parser.addOption(options.version);
    parser.addOption(options.reading);
    parser.addOption(options.name);
    parser.addOption(options.text);
    parser.addOption(options.time);
    parser.addOption(options.zone);
    parser.addOption(options.ingresses);
    addToolkitOptions(parser);
    parser.addPositionalArgument(Texts::tr("FILE"), Texts::tr("A saved reading (.zod) to open."),
                                 Texts::tr("[FILE]"));
}

QString helpText()
{
    QCommandLineParser parser;
    Options options;
    configure(parser, options);
    return parser.helpText();
}

// The working folder with every byte of its name kept (Qt's own would lose those not UTF-8).
QString workingFolder()
{
    std::array<char, PATH_MAX> name{};
    if (!::getcwd(name.data(), name.size()))
        return QDir::currentPath();
    return NativePath::FromNative(name.data());
}

// A name given on the command line as a path from the working folder.
QString absolutePath(const QString &file)
{
    return QDir::cleanPath(QDir::isAbsolutePath(file) ? file : workingFolder() + u'/' + file);
}

Decision usageError(const QString &error)
{
    Decision decision;
    decision.run = Run::UsageError;
    decision.usageError = error;
    return decision;
}

// Writes the whole text to a standard stream, or says why not: a stream closed when the
// program started, or the system's reason (a full device).
std::optional<QString> writeAll(FILE *stream, int descriptor, const QString &text)
{
    if (StandardStreams::WasClosed(descriptor))
        return Texts::tr("it is closed");
    const QByteArray bytes = text.toUtf8();
    errno = 0;
    if (std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream) == size_t(bytes.size()) &&
        std::fflush(stream) == 0)
        return std::nullopt;
    const int cause = errno;
    return cause ? QString::fromLocal8Bit(std::strerror(cause)) : QString();
}

// An error's parts joined as the language's typography has it ("zelvane: ...", and in French
// with a no-break space before the colon).
QString joined(const QString &first, const QString &second)
{
    //: Joins the parts of an error message: the program's name and the message ("zelvane: the
    //: year must be..."), or what failed and why ("the reading could not be written to standard
    //: output: it is closed"). French puts a no-break space before the colon.
    return Texts::tr("%1: %2").arg(first, second);
}

// An error, as command-line programs write them: the program's name first (the name it was
// started by, so escaped as well), one line. Whether it reached standard error.
bool sayError(const QString &message)
{
    return !writeAll(
        stderr, STDERR_FILENO,
        TerminalText::Body(joined(QCoreApplication::applicationName(), message) + u'\n'));
}

// The computer's zone for the moments said; a TZ that names no zone is said once.
QTimeZone computerZone()
{
    const BirthZone::Computer computer = BirthZone::ComputerZone();
    if (!computer.trouble.isEmpty())
        sayError(computer.trouble);
    return computer.zone;
}

// What the user asked for, on standard output: to a terminal with its control characters
// escaped, to a pipe or a file as it is. What cannot be written there (a closed output, a full
// device) is a failure the caller must hear of, status 1, with the reason. what: the error's
// text, "the reading could not be written to standard output".
int print(const QString &text, const QString &what)
{
    const std::optional<QString> failure =
        writeAll(stdout, STDOUT_FILENO, ::isatty(STDOUT_FILENO) ? TerminalText::Body(text) : text);
    if (!failure)
        return 0;
    sayError(failure->isEmpty() ? what : joined(what, *failure));
    return 1;
}

// A reading as plain text and a line break.
int printText(const QString &text)
{
    return print(text + u'\n', Texts::tr("the reading could not be written to standard output"));
}

int printSavedText(const QString &path)
{
    const ReadingFile::ReadResult read = ReadingFile::Read(path);
    const QString shownPath = TerminalText::Name(path);
    if (!read.entry) {
        sayError(Texts::tr("%1 is not a Zelvane reading: %2").arg(shownPath, read.error));
        return 2;
    }
    // Without this word the reading of the details would pass for the saved text.
    const bool warned =
        read.textError.isEmpty() ||
        sayError(Texts::tr("the saved text of %1 could not be read (%2); the reading of "
                           "its birth details follows")
                     .arg(shownPath, read.textError));
    if (!read.birthError.isEmpty())
        sayError(Texts::tr("the time and place of birth saved in %1 could not be used (%2); "
                           "the reading is for the day at noon")
                     .arg(shownPath, read.birthError));
    ReadingFile::EntryBirth birth = ReadingFile::BirthOf(*read.entry);
    if (birth.refusal) // a time the zone's clocks did not show as saved: the day at noon, said
        sayError(birth.refusal->message);
    QTextDocument document;
    ReadingDocument::FillText(document, Reading(std::move(birth.details), read.savedRtf));
    const int status = printText(ReadingDocument::PlainText(document));
    return status == 0 && !warned ? 1 : status;
}

// The twelve moments of a year, one a line: the sign's name, the moment in UTC (ISO 8601) and
// in the computer's time as it was then.
int printIngresses(const QString &yearText)
{
    static const QRegularExpression kForm(QStringLiteral("\\A\\d{4}\\z"));
    const int year = kForm.match(yearText).hasMatch() ? yearText.toInt() : 0;
    const auto moments = Astronomy::IngressesOf(year);
    if (!moments) {
        sayError(Texts::tr("the year must be a number from %1 to %2: %3")
                     .arg(Astronomy::kFirstYear)
                     .arg(Astronomy::kLastYear)
                     .arg(TerminalText::Name(yearText)));
        return 2;
    }
    const QTimeZone zone = computerZone();
    QStringList names;
    qsizetype width = 0;
    for (const Astronomy::Ingress &ingress : *moments) {
        names.append(EngineText::SignText(modZelvane::SignTable[ingress.sign].SignName));
        width = std::max(width, names.back().size());
    }
    QString text;
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QDateTime utc =
            QDateTime::fromSecsSinceEpoch((*moments)[i].unixSeconds, QTimeZone::utc());
        text += names[i].leftJustified(width + 2) +
                utc.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) + QStringLiteral("Z  ") +
                EngineText::ZoneTimeText(utc, zone, QStringLiteral("yyyy-MM-dd HH:mm:ss")) + u'\n';
    }
    return print(text, Texts::tr("the moments could not be written to standard output"));
}

int printReading(const Decision &decision)
{
    // The whole text: "$" alone would also match before a final line break.
    static const QRegularExpression kForm(QStringLiteral("\\A(\\d{4})-(\\d{2})-(\\d{2})\\z"));
    const QRegularExpressionMatch match = kForm.match(decision.date);
    const int month = match.hasMatch() ? match.captured(2).toInt() : 0;
    const int day = match.hasMatch() ? match.captured(3).toInt() : 0;
    const std::string yearText = match.captured(1).toStdString();
    if (month < 1 || month > 12 || day < 1 || day > 31 || !modZelvane::YearPosition(yearText)) {
        sayError(Texts::tr("the birth date must be YYYY-MM-DD, from %1-01-01 to %2-12-31: %3")
                     .arg(modZelvane::kFirstListYear)
                     .arg(modZelvane::kLastListYear)
                     .arg(TerminalText::Name(decision.date)));
        return 2;
    }
    // The same checks and the same record as a proceed on the main window.
    const std::string name =
        (decision.name.isNull() ? Texts::tr(kNoName) : decision.name).toStdString();
    const auto check = modZelvane::ValidateBirthDate(name, month - 1, day - 1, yearText);
    if (check != modZelvane::DateCheck::Accepted) {
        sayError(EngineText::RulesText(modZelvane::MessageText(check)));
        return 2;
    }
    // The time and zone as the window takes them; only the database's names are zones.
    if (!decision.time.isNull() && !Birth::ParseTime(decision.time)) {
        sayError(Texts::tr("the time of birth must be HH:MM, from 00:00 to 23:59: %1")
                     .arg(TerminalText::Name(decision.time)));
        return 2;
    }
    if (!decision.zone.isNull() && !BirthZone::IsDatabaseName(decision.zone.toUtf8())) {
        sayError(Texts::tr("unknown time zone: %1").arg(TerminalText::Name(decision.zone)));
        return 2;
    }
    if (decision.zone.isNull())
        computerZone(); // says once when TZ names no zone
    modZelvane::BirthDetails details = modZelvane::AcceptBirthDetails(
        name, modZelvane::kMonthNames[month - 1], std::to_string(day), yearText);
    if (const auto refusal = Birth::Complete(details, decision.time, decision.zone)) {
        sayError(refusal->message);
        return 2;
    }
    // The preview's own document, as text.
    QTextDocument document;
    ReadingDocument::Fill(document, details);
    return printText(ReadingDocument::PlainText(document));
}

} // namespace

QStringList Arguments(int argc, char *argv[])
{
    QStringList arguments;
    arguments.reserve(argc);
    for (int i = 0; i < argc; ++i)
        arguments.append(NativePath::FromNative(argv[i]));
    return arguments;
}

Decision Decide(const QStringList &arguments)
{
    QCommandLineParser parser;
    Options options;
    configure(parser, options);
    if (!parser.parse(arguments)) {
        Decision decision = usageError(parser.errorText());
        decision.given = arguments;
        return decision;
    }

    Decision decision;
    if (parser.isSet(options.help)) {
        decision.run = Run::Help;
        return decision;
    }
    if (parser.isSet(options.version)) {
        decision.run = Run::Version;
        return decision;
    }
    const QStringList files = parser.positionalArguments();
    if (parser.isSet(options.ingresses)) {
        if (parser.isSet(options.reading) || parser.isSet(options.text) ||
            parser.isSet(options.name) || parser.isSet(options.time) ||
            parser.isSet(options.zone) || !files.isEmpty())
            return usageError(QString::fromLatin1(QT_TRANSLATE_NOOP(
                "CommandLine", "--ingresses prints the Sun's moments of one year; it takes no "
                               "reading, name, time or file.")));
        decision.run = Run::Ingresses;
        decision.year = parser.value(options.ingresses);
        return decision;
    }
    if (parser.isSet(options.zone) && !parser.isSet(options.reading))
        return usageError(
            QString::fromLatin1(QT_TRANSLATE_NOOP("CommandLine", "--zone goes with --reading.")));
    if (parser.isSet(options.time) && !parser.isSet(options.reading))
        return usageError(
            QString::fromLatin1(QT_TRANSLATE_NOOP("CommandLine", "--time goes with --reading.")));
    if (parser.isSet(options.text)) {
        if (parser.isSet(options.reading) || parser.isSet(options.name) || !files.isEmpty())
            return usageError(QString::fromLatin1(QT_TRANSLATE_NOOP(
                "CommandLine", "--text prints one saved reading; it takes no other reading, "
                               "name or file.")));
        decision.run = Run::Text;
        decision.file = absolutePath(parser.value(options.text));
        return decision;
    }
    if (parser.isSet(options.reading)) {
        if (!files.isEmpty())
            return usageError(QString::fromLatin1(
                QT_TRANSLATE_NOOP("CommandLine", "--reading prints a reading; it opens no file.")));
        decision.run = Run::Reading;
        decision.date = parser.value(options.reading);
        // Null without --name: the default name is in the user's language, known when printing.
        if (parser.isSet(options.name)) {
            decision.name = parser.value(options.name);
            if (decision.name.isNull())
                decision.name = QStringLiteral(""); // an empty --name stays empty
        }
        if (parser.isSet(options.time)) {
            decision.time = parser.value(options.time);
            if (decision.time.isNull())
                decision.time = QStringLiteral(""); // an empty --time is refused when printing
        }
        if (parser.isSet(options.zone)) {
            decision.zone = parser.value(options.zone);
            if (decision.zone.isNull())
                decision.zone = QStringLiteral("");
        }
        return decision;
    }
    if (parser.isSet(options.name))
        return usageError(
            QString::fromLatin1(QT_TRANSLATE_NOOP("CommandLine", "--name goes with --reading.")));
    if (files.size() > 1)
        return usageError(QString::fromLatin1(
            QT_TRANSLATE_NOOP("CommandLine", "Only one reading file can be opened at a time.")));
    if (!files.isEmpty())
        decision.file = absolutePath(files.constFirst());
    return decision;
}

int RunWithoutWindow(const Decision &decision)
{
    switch (decision.run) {
    case Run::Help:
        return print(helpText(), Texts::tr("the help could not be written to standard output"));
    case Run::Version:
        return print(QCoreApplication::applicationName() + u' ' +
                         QCoreApplication::applicationVersion() + u'\n',
                     Texts::tr("the version could not be written to standard output"));
    case Run::Reading:
        return printReading(decision);
    case Run::Text:
        return printSavedText(decision.file);
    case Run::Ingresses:
        return printIngresses(decision.year);
    case Run::UsageError: {
        // Translated now: the decision was taken before the translations were installed.
        QString message =
            QCoreApplication::translate("CommandLine", decision.usageError.toUtf8().constData());
        if (!decision.given.isEmpty()) {
            QCommandLineParser parser;
            Options options;
            configure(parser, options);
            parser.parse(decision.given);
            // It quotes the wrong argument as given.
            message = TerminalText::Name(parser.errorText());
        }
        sayError(message + u'\n' +
                 Texts::tr("Try '%1 --help' for more information.")
                     .arg(QCoreApplication::applicationName()));
        return 2;
    }
    case Run::Window:
        break;
    }
    return 0;
}

} // namespace CommandLine

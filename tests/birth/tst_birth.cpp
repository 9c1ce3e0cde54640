// The moment of a birth: zones by the database's names only, clock times the zones skipped or
// showed twice, the sign the Sun stood in, and the notes on a change of sign near the birth.
#include "astronomy/SunIngress.h"
#include "birth/Birth.h"
#include "birth/BirthMoment.h"
#include "birth/BirthNote.h"
#include "birth/BirthZone.h"
#include "engine/SignTable.h"

#include <QElapsedTimer>
#include <QScopeGuard>
#include <QTest>

using Kind = BirthMoment::LocalTime::Kind;

namespace {
// Builds the details of a person named Ann through AcceptBirthDetails, which takes the month as
// its name and the day and year as text. The time and zone strings are then set exactly as given.
// The default empty strings mean no time and no zone.
modZelvane::BirthDetails details(int year, int month, int day, const char *time = "",
                                 const char *zone = "")
{
    // The month is 1-based and indexes kMonthNames at month - 1, so March (3) reads entry 2. Month
    // must be 1 to 12, or the index leaves the table.
    modZelvane::BirthDetails made = modZelvane::AcceptBirthDetails(
        "Ann", modZelvane::kMonthNames[static_cast<std::size_t>(month - 1)], std::to_string(day),
        std::to_string(year));
    made.strBirthTime = time;
    made.strBirthZone = zone;
    return made;
}

// TZ for the length of a test.
auto withTz(const QByteArray &value)
{
    // The old value is saved before TZ is touched, so the guard can put it back when the test
    // ends.
    const QByteArray saved = qgetenv("TZ");
    // Whether TZ was set is kept apart from its value, because qgetenv gives an empty array both
    // for an unset TZ and for TZ set to "". The restore has to tell the two apart.
    const bool wasSet = qEnvironmentVariableIsSet("TZ");
    // A null array unsets TZ. QByteArray("") is empty but not null, so it sets TZ to the empty
    // string, which the "empty: UTC" row of computerZone relies on.
    if (value.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", value);
    // The guard restores TZ when it is destroyed, so the caller must keep it in a named variable
    // for the whole test. It captures by value, so the saved value outlives this function.
    return qScopeGuard([=] {
        if (wasSet)
            qputenv("TZ", saved);
        else
            qunsetenv("TZ");
    });
}
} // namespace

// Each slot ending in _data fills a table of named rows. The slot of the same name without _data
// then runs once per row, reading its columns with QFETCH.
class TestBirth : public QObject {
    Q_OBJECT
private slots:
    void zoneNames_data();
    void zoneNames();
    void rules_data();
    void rules();
    void computerZone_data();
    void computerZone();
    void clockTimes_data();
    void clockTimes();
    void times_data();
    void times();
    void sunSign_data();
    void sunSign();
    void refusals_data();
    void refusals();
    void signAroundEveryChange();
    void notes_data();
    void notes();
    void bornText_data();
    void bornText();
};

// Only names from the time zone database count: abbreviations, city names alone, paths, folders,
// build variants and rules are all refused.
void TestBirth::zoneNames_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<bool>("known");
    QTest::newRow("Berlin") << QByteArray("Europe/Berlin") << true;
    QTest::newRow("three words") << QByteArray("America/Argentina/Buenos_Aires") << true;
    QTest::newRow("UTC") << QByteArray("UTC") << true;
    // An older alias in the database is still accepted, not only the current name.
    QTest::newRow("an older name") << QByteArray("Asia/Calcutta") << true;
    for (const char *word : {"JST", "CEST", "PST", "Local", "Tokyo", "ABC99", "Europe/Nowhere"})
        QTest::newRow(word) << QByteArray(word) << false;
    QTest::newRow("empty") << QByteArray() << false;
    // A 10 kB name is refused rather than looked up.
    QTest::newRow("10 kB") << QByteArray(10 * 1024, 'A') << false;
    QTest::newRow("a path out") << QByteArray("../../../etc/localtime") << false;
    // This path would lead back to Berlin if it were joined to the zone folder, yet any ".." is
    // refused.
    QTest::newRow("a path round") << QByteArray("Europe/../Europe/Berlin") << false;
    QTest::newRow("absolute") << QByteArray("/usr/share/zoneinfo/Europe/Berlin") << false;
    // The name of the computer's own zone setting is not taken as a zone name.
    QTest::newRow("the computer's setting") << QByteArray("localtime") << false;
    QTest::newRow("a build variant") << QByteArray("right/Europe/Berlin") << false;
    QTest::newRow("a folder") << QByteArray("Europe") << false;
    // A rule is refused here as a name, although the same string is a valid rule in rules_data.
    QTest::newRow("a rule") << QByteArray("CET-1CEST,M3.5.0,M10.5.0/3") << false;
}

// IsDatabaseName and Named must agree on every row: Named gives a zone exactly when the name is
// accepted.
void TestBirth::zoneNames()
{
    QFETCH(QByteArray, name);
    QFETCH(bool, known);
    QCOMPARE(BirthZone::IsDatabaseName(name), known);
    QCOMPARE(BirthZone::Named(name).has_value(), known);
}

// Rows are POSIX TZ rules: a standard name and offset, then optionally a summer name and two
// change rules.
void TestBirth::rules_data()
{
    QTest::addColumn<QByteArray>("rule");
    QTest::addColumn<bool>("valid");
    QTest::newRow("Central Europe") << QByteArray("CET-1CEST,M3.5.0,M10.5.0/3") << true;
    QTest::newRow("US East") << QByteArray("EST5EDT,M3.2.0,M11.1.0") << true;
    // A name and an offset alone, with no summer part, form a complete rule.
    QTest::newRow("no summer time") << QByteArray("JST-9") << true;
    // Angle brackets quote a name made of signs and digits.
    QTest::newRow("quoted names") << QByteArray("<+0330>-3:30") << true;
    // Jn counts days 1 to 365 without February 29. The /2 sets the hour of the change.
    QTest::newRow("Julian days") << QByteArray("AAA3BBB,J60/2,J300") << true;
    // Month 13, week 6, weekday 7 and zero-based day 366 each fall outside their ranges and spoil
    // the whole rule.
    QTest::newRow("month 13") << QByteArray("EST5EDT,M3.2.0,M13.1.0") << false;
    QTest::newRow("week 6") << QByteArray("EST5EDT,M3.6.0,M11.1.0") << false;
    QTest::newRow("day 7") << QByteArray("EST5EDT,M3.2.7,M11.1.0") << false;
    QTest::newRow("day 366") << QByteArray("AAA3BBB,366,J300") << false;
    // A name with no offset is not a rule.
    QTest::newRow("no offset") << QByteArray("JST") << false;
    QTest::newRow("99 hours") << QByteArray("ABC99") << false;
    // A summer name with only the start of summer given is refused: the rule needs both changes or
    // neither.
    QTest::newRow("one rule only") << QByteArray("EST5EDT,M3.2.0") << false;
    // Names shorter than three letters are refused.
    QTest::newRow("short name") << QByteArray("AB5") << false;
}

void TestBirth::rules()
{
    QFETCH(QByteArray, rule);
    QFETCH(bool, valid);
    QCOMPARE(BirthZone::IsValidRule(rule), valid);
}

// Each row gives the TZ value, the zone name expected from it, and whether a complaint is
// expected. Every refused value falls back to UTC.
void TestBirth::computerZone_data()
{
    QTest::addColumn<QByteArray>("tz");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<bool>("trouble");
    QTest::newRow("a name") << QByteArray("Europe/Berlin") << QByteArray("Europe/Berlin") << false;
    // A leading colon is dropped before the name is looked up.
    QTest::newRow("a name after a colon")
        << QByteArray(":Asia/Tokyo") << QByteArray("Asia/Tokyo") << false;
    QTest::newRow("a valid rule") << QByteArray("EST5EDT,M3.2.0,M11.1.0")
                                  << QByteArray("EST5EDT,M3.2.0,M11.1.0") << false;
    // An empty TZ means UTC quietly, with no complaint.
    QTest::newRow("empty: UTC") << QByteArray("") << QByteArray("UTC") << false;
    QTest::newRow("a name the database lacks")
        << QByteArray("Europe/Nowhere") << QByteArray("UTC") << true;
    // The toolkit's own reading of this one never ends.
    QTest::newRow("a rule with month 13")
        << QByteArray("EST5EDT,M3.2.0,M13.1.0") << QByteArray("UTC") << true;
    // A path after the colon is refused like a path without one, and falls back to UTC.
    QTest::newRow("a path") << QByteArray(":../../../etc/localtime") << QByteArray("UTC") << true;
}

void TestBirth::computerZone()
{
    QFETCH(QByteArray, tz);
    QFETCH(QByteArray, name);
    QFETCH(bool, trouble);
    // Kept in a named variable so TZ stays changed until the row ends.
    const auto restore = withTz(tz);
    QElapsedTimer timer;
    timer.start();
    const BirthZone::Computer computer = BirthZone::ComputerZone();
    // A reading that takes a second or more fails the row, so a slow or looping reading of TZ
    // shows up as a failure.
    QVERIFY(timer.elapsed() < 1000);
    QCOMPARE(computer.name, name);
    // The zone must be valid even when the value was refused, since the fallback is UTC.
    QVERIFY(computer.zone.isValid());
    QCOMPARE(!computer.trouble.isEmpty(), trouble);
    if (trouble) // the word as TZ gives it, and what is made of it
        QVERIFY(computer.trouble.contains(QString::fromLatin1(tz)) &&
                computer.trouble.contains(u"UTC"));
}

// Columns: the zone, the date, the clock time, the kind expected, the offsets in seconds before
// and after any change, and the UTC moment of the first reading.
void TestBirth::clockTimes_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QDate>("day");
    QTest::addColumn<QTime>("time");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("firstOffset");
    QTest::addColumn<int>("secondOffset");
    QTest::addColumn<QDateTime>("firstMoment");
    // Builds a moment in UTC, so the expected seconds do not depend on the computer's zone.
    const auto utc = [](int y, int m, int d, int h, int min) {
        return QDateTime(QDate(y, m, d), QTime(h, min), QTimeZone::utc());
    };
    // At +3600 s, 14:00 on the clock is 13:00 UTC. With no change, both offsets are equal.
    QTest::newRow("Berlin, winter")
        << QByteArray("Europe/Berlin") << QDate(1980, 3, 20) << QTime(14, 0) << int(Kind::Once)
        << 3600 << 3600 << utc(1980, 3, 20, 13, 0);
    // 02:30 does not exist, and the first moment is the change itself: 02:00 at +01:00 is 01:00
    // UTC, not 02:30 read at either offset.
    QTest::newRow("Berlin, the hour skipped")
        << QByteArray("Europe/Berlin") << QDate(2023, 3, 26) << QTime(2, 30) << int(Kind::Skipped)
        << 3600 << 7200 << utc(2023, 3, 26, 1, 0);
    // The first 02:30 is at +02:00, which is 00:30 UTC. The second is at +01:00, 3600 s later.
    QTest::newRow("Berlin, the hour twice")
        << QByteArray("Europe/Berlin") << QDate(2023, 10, 29) << QTime(2, 30) << int(Kind::Twice)
        << 7200 << 3600 << utc(2023, 10, 29, 0, 30);
    QTest::newRow("New York, the hour skipped")
        << QByteArray("America/New_York") << QDate(2023, 3, 12) << QTime(2, 30)
        << int(Kind::Skipped) << -5 * 3600 << -4 * 3600 << utc(2023, 3, 12, 7, 0);
    // The offsets are 10:30 (37800 s) and 11:00 (39600 s). The change at 02:00 local, read at
    // 10:30, falls on the day before in UTC: 15:30 on 30 September.
    QTest::newRow("Lord Howe, half an hour skipped")
        << QByteArray("Australia/Lord_Howe") << QDate(2023, 10, 1) << QTime(2, 15)
        << int(Kind::Skipped) << 37800 << 39600 << utc(2023, 9, 30, 15, 30);
    // 01:45 at +11:00 is 14:45 UTC the day before. It comes again 39600 - 37800 = 1800 s later.
    QTest::newRow("Lord Howe, half an hour twice")
        << QByteArray("Australia/Lord_Howe") << QDate(2023, 4, 2) << QTime(1, 45)
        << int(Kind::Twice) << 39600 << 37800 << utc(2023, 4, 1, 14, 45);
    // The offset jumps from -10 h to +14 h, so all of 30 December is skipped. The change at local
    // midnight is 10:00 UTC.
    QTest::newRow("Apia, the day skipped")
        << QByteArray("Pacific/Apia") << QDate(2011, 12, 30) << QTime(12, 0) << int(Kind::Skipped)
        << -10 * 3600 << 14 * 3600 << utc(2011, 12, 30, 10, 0);
    // A zone whose offset changed in its history: Moscow at +04:00 from 2011 to 2014.
    QTest::newRow("Moscow, 2012") << QByteArray("Europe/Moscow") << QDate(2012, 6, 1)
                                  << QTime(12, 0) << int(Kind::Once) << 4 * 3600 << 4 * 3600
                                  << utc(2012, 6, 1, 8, 0);
    // After 2014, Moscow is at +03:00, so the same 12:00 is 09:00 UTC, an hour later than in 2012.
    QTest::newRow("Moscow, 2015") << QByteArray("Europe/Moscow") << QDate(2015, 6, 1)
                                  << QTime(12, 0) << int(Kind::Once) << 3 * 3600 << 3 * 3600
                                  << utc(2015, 6, 1, 9, 0);
}

void TestBirth::clockTimes()
{
    QFETCH(QByteArray, zone);
    QFETCH(QDate, day);
    QFETCH(QTime, time);
    QFETCH(int, kind);
    QFETCH(int, firstOffset);
    QFETCH(int, secondOffset);
    QFETCH(QDateTime, firstMoment);
    // Named is dereferenced without a check, so every row must use a zone name that is accepted.
    const BirthMoment::LocalTime local = BirthMoment::Resolve(day, time, *BirthZone::Named(zone));
    QCOMPARE(int(local.kind), kind);
    QCOMPARE(local.offsets[0], firstOffset);
    QCOMPARE(local.offsets[1], secondOffset);
    // Moments are compared as seconds since the Unix epoch.
    QCOMPARE(local.moments[0], firstMoment.toSecsSinceEpoch());
    // For Berlin the gap is 7200 - 3600 = 3600 s, and for Lord Howe it is 1800 s.
    if (local.kind == Kind::Twice) // the same clock time, one offset's difference later
        QCOMPARE(local.moments[1] - local.moments[0], qint64(firstOffset - secondOffset));
}

// An empty kept column means the text must be refused. Otherwise it is the text TimeText gives
// back.
void TestBirth::times_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("kept"); // empty: not a time
    QTest::newRow("hours and minutes") << "14:30"
                                       << "14:30";
    // A one-digit hour is padded, so 9:05 is kept as 09:05.
    QTest::newRow("one digit for the hour") << "9:05"
                                            << "09:05";
    QTest::newRow("blanks around") << " 23:59 "
                                   << "23:59";
    // An offset typed after the time stays part of the time's text.
    QTest::newRow("with its offset") << "02:30+02:00"
                                     << "02:30+02:00";
    QTest::newRow("a negative offset") << "02:30-03:30"
                                       << "02:30-03:30";
    QTest::newRow("midnight") << "00:00"
                              << "00:00";
    // Hour 24 is refused even for 24:00, and seconds are refused too.
    QTest::newRow("hour 24") << "24:00"
                             << "";
    QTest::newRow("minute 60") << "12:60"
                               << "";
    QTest::newRow("no colon") << "1430"
                              << "";
    QTest::newRow("seconds") << "14:30:10"
                             << "";
    QTest::newRow("a word") << "noon"
                            << "";
    // Offsets of +02:00 and -03:30 pass, but +15:00 is refused.
    QTest::newRow("an offset of 15 hours") << "02:30+15:00"
                                           << "";
}

// A time that parses must come back in its canonical text, so parsing and printing agree.
void TestBirth::times()
{
    QFETCH(QString, text);
    QFETCH(QString, kept);
    const auto time = Birth::ParseTime(text);
    QCOMPARE(time.has_value(), !kept.isEmpty());
    if (time)
        QCOMPARE(Birth::TimeText(*time), kept);
}

// An empty time means no time of birth was given.
void TestBirth::sunSign_data()
{
    QTest::addColumn<QDate>("day");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("zone");
    QTest::addColumn<QString>("sign");
    QTest::addColumn<QString>("remedy");
    // The Sun entered Aries on 20 March 1980 at 11:09:40 UTC (12:09:40 in Berlin), Taurus on
    // 19 April at 22:22:xx UTC: the cut-off days said Pisces for the whole 20 March and Aries
    // for 20 April.
    QTest::newRow("noon before the change") << QDate(1980, 3, 20) << ""
                                            << "Europe/Berlin"
                                            << "Pisces"
                                            << "Ferrum Phosphoricum";
    // 14:00 CET is 13:00 UTC, after the change at 11:09:40 UTC, so the sign is Aries.
    QTest::newRow("a time after it") << QDate(1980, 3, 20) << "14:00"
                                     << "Europe/Berlin"
                                     << "Aries"
                                     << "Calcarea Phosphorica";
    // 12:09 and 12:11 CET are 11:09 and 11:11 UTC, one on each side of 11:09:40, less than a
    // minute from the change.
    QTest::newRow("a time just before") << QDate(1980, 3, 20) << "12:09"
                                        << "Europe/Berlin"
                                        << "Pisces"
                                        << "Ferrum Phosphoricum";
    QTest::newRow("a time just after") << QDate(1980, 3, 20) << "12:11"
                                       << "Europe/Berlin"
                                       << "Aries"
                                       << "Calcarea Phosphorica";
    // 14:00 at +09:00 is 05:00 UTC, before the change.
    QTest::newRow("the same time in Tokyo, nine hours earlier") << QDate(1980, 3, 20) << "14:00"
                                                                << "Asia/Tokyo"
                                                                << "Pisces"
                                                                << "Ferrum Phosphoricum";
    // Taurus began at 00:22 CEST on 20 April, so noon that day is already past the change.
    QTest::newRow("noon after a change in the night") << QDate(1980, 4, 20) << ""
                                                      << "Europe/Berlin"
                                                      << "Taurus"
                                                      << "Natrum Phosphoricum";
    // A zone west of UTC: noon in New York is 17:00 UTC in winter.
    QTest::newRow("noon in New York, still the evening before's sign") << QDate(1990, 12, 21) << ""
                                                                       << "America/New_York"
                                                                       << "Sagittarius"
                                                                       << "Silicea";
    QTest::newRow("a day away from any change") << QDate(1980, 3, 25) << ""
                                                << "Europe/Berlin"
                                                << "Aries"
                                                << "Calcarea Phosphorica";
    // The offset picks the second 02:30, at +01:00, which is 01:30 UTC. Without it, this time is
    // refused as shown in refusals_data.
    QTest::newRow("the second 02:30 of a night") << QDate(2023, 10, 29) << "02:30+01:00"
                                                 << "Europe/Berlin"
                                                 << "Scorpio"
                                                 << "Calcarea Sulphurica";
}

// A false result from Complete means nothing was refused. It then filled in the sign, its remedy
// and the zone, which is kept as the name that was given.
void TestBirth::sunSign()
{
    QFETCH(QDate, day);
    QFETCH(QString, time);
    QFETCH(QString, zone);
    QFETCH(QString, sign);
    QFETCH(QString, remedy);
    modZelvane::BirthDetails made = details(day.year(), day.month(), day.day());
    QVERIFY(!Birth::Complete(made, time, zone));
    QCOMPARE(QString::fromStdString(made.strSunSign), sign);
    QCOMPARE(QString::fromStdString(made.strRemedyName), remedy);
    QCOMPARE(QString::fromStdString(made.strBirthZone), zone);
}

void TestBirth::refusals_data()
{
    QTest::addColumn<QDate>("day");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("zone");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("message");
    using R = Birth::Refusal::Kind;
    QTest::newRow("not a time") << QDate(1980, 3, 20) << "2pm"
                                << "" << int(R::BadTime)
                                << "Please enter the time of birth as hours and minutes, such as "
                                   "14:30, or leave it empty if it is not known.";
    QTest::newRow("not a zone") << QDate(1980, 3, 20) << ""
                                << "JST" << int(R::UnknownZone)
                                << "JST is not a time zone this computer knows. Please choose "
                                   "the place of birth from the list.";
    QTest::newRow("a time skipped")
        << QDate(2023, 3, 26) << "02:30"
        << "Europe/Berlin" << int(R::Skipped)
        << "02:30 on March 26, 2023 did not exist in Berlin: the clocks were put forward there "
           "from 02:00 to 03:00. Please check the time and place of birth.";
    QTest::newRow("a time twice")
        << QDate(2023, 10, 29) << "02:30"
        << "Europe/Berlin" << int(R::Twice)
        << "02:30 on October 29, 2023 came twice in Berlin, at UTC+02:00 and then at UTC+01:00, "
           "when the clocks were put back. Please give the time with its offset: 02:30+02:00 "
           "for the first, 02:30+01:00 for the second.";
    QTest::newRow("an offset not in use")
        << QDate(1980, 3, 20) << "14:00+02:00"
        << "Europe/Berlin" << int(R::WrongOffset)
        << "At 14:00 on March 20, 1980 the clocks in Berlin were at UTC+01:00, not at "
           "UTC+02:00. Please check the time of birth.";
    QTest::newRow("a day the zone skipped")
        << QDate(2011, 12, 30) << ""
        << "Pacific/Apia" << int(R::Skipped)
        << "12:00 on December 30, 2011 did not exist in Apia: the clocks were put forward there "
           "from 00:00 to 00:00 on December 31, 2011. Please check the time and place of birth.";
}

// The sign is compared with a copy taken before the call, so a refused time leaves the details as
// they were.
void TestBirth::refusals()
{
    QFETCH(QDate, day);
    QFETCH(QString, time);
    QFETCH(QString, zone);
    QFETCH(int, kind);
    QFETCH(QString, message);
    modZelvane::BirthDetails made = details(day.year(), day.month(), day.day());
    const modZelvane::BirthDetails before = made;
    const auto refusal = Birth::Complete(made, time, zone);
    QVERIFY(refusal);
    QCOMPARE(int(refusal->kind), kind);
    QCOMPARE(refusal->message, message);
    QCOMPARE(made.strSunSign, before.strSunSign); // never shifted to some other moment
}

void TestBirth::signAroundEveryChange()
{
    // On the day of each change of sign from 1900 to 2050, noon in Berlin is on one side of the
    // change or the other, and takes that side's sign: the changes come from the search for
    // each one, the sign from the Sun's longitude at noon.
    const QTimeZone berlin = *BirthZone::Named("Europe/Berlin");
    // Counts the changes actually compared, so a loop that checks too few fails at the end.
    int checked = 0;
    for (int year = Astronomy::kFirstYear; year <= Astronomy::kLastYear; ++year) {
        const auto changes = Astronomy::IngressesOf(year);
        // IngressesOf gives an optional result, which must be present for every year in range.
        QVERIFY(changes);
        for (const Astronomy::Ingress &change : *changes) {
            // The day is taken on Berlin's calendar, so a change late in the UTC evening may fall
            // on the next day there.
            const QDate day = QDateTime::fromSecsSinceEpoch(change.unixSeconds, berlin).date();
            // Noon on that day, read in Berlin at whatever offset was in use then.
            const qint64 noon = QDateTime(day, QTime(12, 0), berlin).toSecsSinceEpoch();
            // Within a minute of the change either side may be taken.
            if (std::abs(noon - change.unixSeconds) < 60)
                continue;
            // At or after the change, noon has the new sign; before it, the one before, wrapping
            // round: sign 0 gives (0 + 11) % 12 = 11.
            const int expected = noon >= change.unixSeconds ? change.sign : (change.sign + 11) % 12;
            // Both SkyAt and SunSignAt must give the expected sign, so the two ways of reaching it
            // agree.
            const BirthMoment::Sky sky = BirthMoment::SkyAt(noon);
            QVERIFY2(sky.sign == expected && BirthMoment::SunSignAt(noon) == expected,
                     qPrintable(day.toString(Qt::ISODate)));
            ++checked;
        }
    }
    // Twelve changes a year from 1900 to 2050 would make 151 × 12 = 1812, so only a few can be
    // skipped.
    QVERIFY(checked > 1800);
}

void TestBirth::notes_data()
{
    QTest::addColumn<QDate>("day");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("zone");
    QTest::addColumn<QStringList>("notes");
    // The same cusp line opens every row near the change into Aries.
    const QString cusp =
        QStringLiteral("Born on the cusp of Pisces and Aries: signs change around this day.");
    // The change at 11:09:40 UTC is shown rounded, as 12:10 CET. Noon comes before it, so the
    // reading says Pisces and names the other side.
    QTest::newRow("no time, the change after noon")
        << QDate(1980, 3, 20) << ""
        << "Europe/Berlin"
        << QStringList{cusp, "On this day the Sun entered Aries at 12:10 CET (11:10 UTC). The "
                             "reading takes the Sun at noon, still in Pisces; born after 12:10 "
                             "CET, your Sun was in Aries. A time of birth settles it."};
    // Here the change came before noon, at 00:23 CEST, so noon is in Taurus and births before then
    // were in Aries.
    QTest::newRow("no time, the change before noon")
        << QDate(1980, 4, 20) << ""
        << "Europe/Berlin"
        << QStringList{"Born on the cusp of Aries and Taurus: signs change around this day.",
                       "On this day the Sun entered Taurus at 00:23 CEST (22:23 UTC). The "
                       "reading takes the Sun at noon, in Taurus; born before 00:23 CEST, your "
                       "Sun was still in Aries. A time of birth settles it."};
    // The days on either side of the change still get the cusp line, plus a note of when it came.
    QTest::newRow("the day after the change")
        << QDate(1980, 3, 21) << ""
        << "Europe/Berlin"
        << QStringList{cusp, "The Sun had already entered Aries the day before, on 20 March at "
                             "12:10 CET (11:10 UTC)."};
    QTest::newRow("the day before the change")
        << QDate(1980, 3, 19) << ""
        << "Europe/Berlin"
        << QStringList{cusp, "The Sun had not yet entered Aries: it did so the day after, on 20 "
                             "March at 12:10 CET (11:10 UTC)."};
    // 14:00 - 12:10 = 1 h 50 min. With a time, the Sun's longitude is added, here 0°04' past the
    // start of Aries.
    QTest::newRow("a time after the change")
        << QDate(1980, 3, 20) << "14:00"
        << "Europe/Berlin"
        << QStringList{cusp,
                       "The Sun had entered Aries 1 h 50 min before the birth, on 20 March at "
                       "12:10 CET (11:10 UTC).",
                       "At 1980-03-20 14:00 CET (1980-03-20 13:00 UTC) the Sun stood in Aries, "
                       "at longitude 0°04'."};
    // 09:00 to 12:10 is 3 h 10 min. The longitude, 359°52', is just short of 360°.
    QTest::newRow("a time before the change")
        << QDate(1980, 3, 20) << "09:00"
        << "Europe/Berlin"
        << QStringList{cusp,
                       "The Sun was still in Pisces: it entered Aries 3 h 10 min after the "
                       "birth, on 20 March at 12:10 CET (11:10 UTC).",
                       "At 1980-03-20 09:00 CET (1980-03-20 08:00 UTC) the Sun stood in Pisces, "
                       "at longitude 359°52'."};
    // A five-minute gap is written as 0 h 5 min, hours included.
    QTest::newRow("Tokyo's clock, the day of the change")
        << QDate(2000, 3, 20) << "16:30"
        << "Asia/Tokyo"
        << QStringList{cusp,
                       "The Sun was still in Pisces: it entered Aries 0 h 5 min after the "
                       "birth, on 20 March at 16:35 JST (07:35 UTC).",
                       "At 2000-03-20 16:30 JST (2000-03-20 07:30 UTC) the Sun stood in "
                       "Pisces, at longitude 359°59'."};
    // In UTC the time is given once, not followed by the same time in UTC again.
    QTest::newRow("UTC said once")
        << QDate(2000, 3, 21) << ""
        << "UTC"
        << QStringList{cusp, "The Sun had already entered Aries the day before, on 20 March at "
                             "07:35 UTC."};
    // Away from any change and with no time, there are no notes at all.
    QTest::newRow("a day away from any change") << QDate(1980, 3, 25) << ""
                                                << "Europe/Berlin" << QStringList();
    // A time away from any change gives only the longitude line.
    QTest::newRow("a time, away from any change")
        << QDate(1980, 3, 25) << "12:00"
        << "UTC"
        << QStringList{"At 1980-03-25 12:00 UTC the Sun stood in Aries, at longitude 4°59'."};
}

void TestBirth::notes()
{
    QFETCH(QDate, day);
    QFETCH(QString, time);
    QFETCH(QString, zone);
    QFETCH(QStringList, notes);
    modZelvane::BirthDetails made = details(day.year(), day.month(), day.day());
    QVERIFY(!Birth::Complete(made, time, zone));
    QCOMPARE(BirthNote::Notes(made), notes);
}

// The zone name's last part becomes the place, with an underscore read as a space:
// America/New_York gives New York.
void TestBirth::bornText_data()
{
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("zone");
    QTest::addColumn<QString>("born");
    QTest::newRow("the day alone") << ""
                                   << ""
                                   << "March 20, 1980";
    QTest::newRow("a time and a place") << "14:00"
                                        << "Europe/Berlin"
                                        << "March 20, 1980 at 14:00, Berlin time";
    QTest::newRow("a place without a time") << ""
                                            << "America/New_York"
                                            << "March 20, 1980, New York time";
    // An offset given with the time is shown in brackets after it.
    QTest::newRow("a time with its offset") << "02:30+01:00"
                                            << "Europe/Berlin"
                                            << "March 20, 1980 at 02:30 (UTC+01:00), Berlin time";
}

void TestBirth::bornText()
{
    QFETCH(QString, time);
    QFETCH(QString, zone);
    QFETCH(QString, born);
    // The time and zone are then set directly, without Complete, so BornText works from the
    // strings as stored.
    modZelvane::BirthDetails made = details(1980, 3, 20, "", "");
    made.strBirthTime = time.toStdString();
    made.strBirthZone = zone.toStdString();
    QCOMPARE(BirthNote::BornText(made), born);
}

// Runs the tests without a graphical application, since none of them shows a window.
QTEST_GUILESS_MAIN(TestBirth)
#include "tst_birth.moc"

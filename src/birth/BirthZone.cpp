/*
 * Decides which zone names and TZ values reach QTimeZone. A name passes only when its text has the
 * database's word form, it is not one of the excluded entries, and its file under kDatabaseFolder
 * is a regular file starting with "TZif". ComputerZone reads TZ and tries it first as such a name.
 * Without a leading colon it then tries it as a POSIX rule that RuleReader checks field by field,
 * and otherwise falls back to UTC with a trouble text. PlaceNames filters the toolkit's ids
 * through the same check, and PlaceOf gives a name's last word with spaces.
 */
#include "birth/BirthZone.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <cctype>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace BirthZone {

namespace {
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(BirthZone)
};

// The longest name accepted, and also the most of an unknown TZ value quoted back in the trouble
// text.
constexpr qsizetype kLongestName = 64;

bool isNameByte(char byte)
{
    const auto c = static_cast<unsigned char>(byte);
    return std::isalnum(c) || byte == '_' || byte == '+' || byte == '-';
}

// Words of the database's names, each starting with a letter (so never "." or "..").
bool hasNameForm(QByteArrayView name)
{
    if (name.isEmpty() || name.size() > kLongestName)
        return false;
    // True before the first byte and after each "/". So "Europe//Berlin", "/Europe" and "Europe/"
    // all fail; the last ends with wordStart still true.
    bool wordStart = true;
    for (const char byte : name) {
        if (byte == '/') {
            if (wordStart)
                return false;
            wordStart = true;
            continue;
        }
        if (wordStart && !std::isalpha(static_cast<unsigned char>(byte)))
            return false;
        if (!isNameByte(byte))
            return false;
        wordStart = false;
    }
    return !wordStart;
}

// Files of the database's folder that are no zone of their own: the computer's setting, the
// default rules, the builds with and without leap seconds, the placeholder zone.
bool isExcluded(QByteArrayView name)
{
    for (const char *other : {"localtime", "posixrules", "Factory"}) {
        if (name == QByteArrayView(other))
            return true;
    }
    return name.startsWith("posix/") || name.startsWith("right/");
}

// A regular file that starts as the database's files do; opened without waiting, so a pipe
// put in its place cannot block.
bool isZoneFile(QByteArrayView name)
{
    // kDatabaseFolder ends in "/", and hasNameForm has already kept out a leading "/" and "..". So
    // the path always stays inside the folder.
    const QByteArray path = QByteArray(kDatabaseFolder) + name.toByteArray();
    struct stat status {};
    // Checked before opening, so a device or folder is never opened. The fstat below checks the
    // file actually opened, in case it was replaced after this stat.
    if (::stat(path.constData(), &status) != 0 || !S_ISREG(status.st_mode))
        return false;
    const int descriptor = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (descriptor < 0)
        return false;
    // A read shorter than four bytes, as from an empty file, fails the magic check.
    std::array<char, 4> magic{};
    const bool zone = ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) &&
                      ::read(descriptor, magic.data(), magic.size()) == 4 &&
                      QByteArrayView(magic.data(), 4) == "TZif";
    ::close(descriptor);
    return zone;
}

// A reader of the POSIX rule form, checking each field's range.
class RuleReader {
public:
    explicit RuleReader(QByteArrayView text) : m_text(text) {}

    // "CET-1CEST,M3.5.0,M10.5.0/3" reads CET, -1, CEST, then the dates M3.5.0 and M10.5.0/3.
    // "EST5" stops after its offset. Both dates must follow a comma, and nothing may trail them.
    bool read()
    {
        if (!zoneName() || !offset(24))
            return false;
        if (atEnd())
            return true;
        if (!zoneName())
            return false;
        // After the second name an offset is optional: the end of the text or a comma means none.
        if (!atEnd() && peek() != ',' && !offset(24))
            return false;
        if (atEnd())
            return true;
        return take(',') && date() && take(',') && date() && atEnd();
    }

private:
    bool atEnd() const { return m_at >= m_text.size(); }
    char peek() const { return atEnd() ? '\0' : m_text[m_at]; }
    bool take(char wanted)
    {
        if (peek() != wanted)
            return false;
        ++m_at;
        return true;
    }

    // Three or more letters, or "<...>" of letters, digits and signs.
    bool zoneName()
    {
        // In the "<...>" form only the bytes inside count, so "<+03>" has length 3 and passes.
        qsizetype length = 0;
        if (take('<')) {
            while (!atEnd() && peek() != '>') {
                const char c = peek();
                if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-')
                    return false;
                ++m_at;
                ++length;
            }
            return take('>') && length >= 3;
        }
        while (std::isalpha(static_cast<unsigned char>(peek()))) {
            ++m_at;
            ++length;
        }
        return length >= 3;
    }

    // A number of at most `digits` digits within [low, high].
    bool number(int digits, int low, int high, int *value = nullptr)
    {
        int result = 0;
        int count = 0;
        // Stops after `digits` digits. With digits 3, "1234" reads 123 and leaves the 4, which
        // then fails at the separator or end expected next.
        while (count < digits && std::isdigit(static_cast<unsigned char>(peek()))) {
            result = result * 10 + (peek() - '0');
            ++m_at;
            ++count;
        }
        if (value)
            *value = result;
        // No digits at all fails even when low is 0.
        return count > 0 && result >= low && result <= high;
    }

    // [+-]hh[:mm[:ss]] with hours up to `hours`.
    bool offset(int hours)
    {
        // At most one sign, and it is optional.
        if (!take('+'))
            take('-');
        if (!number(3, 0, hours))
            return false;
        for (int part = 0; part < 2 && take(':'); ++part) {
            if (!number(2, 0, 59))
                return false;
        }
        return true;
    }

    // Jn, n or Mm.w.d, then an optional /time.
    bool date()
    {
        bool ok = false;
        // J1 to J365, a zero-based day 0 to 365, or month.week.day with month 1 to 12, week 1 to 5
        // and weekday 0 to 6.
        if (take('J'))
            ok = number(3, 1, 365);
        else if (take('M'))
            ok = number(2, 1, 12) && take('.') && number(1, 1, 5) && take('.') && number(1, 0, 6);
        else
            ok = number(3, 0, 365);
        // A time after "/" may reach 167 hours, where the offsets before allow only 24.
        if (ok && take('/'))
            ok = offset(167);
        return ok;
    }

    QByteArrayView m_text;
    qsizetype m_at = 0;
};
} // namespace

bool IsDatabaseName(QByteArrayView name)
{
    // The text checks run before any file access, so isZoneFile only ever sees names shaped like
    // the database's.
    return hasNameForm(name) && !isExcluded(name) && isZoneFile(name);
}

std::optional<QTimeZone> Named(QByteArrayView name)
{
    if (!IsDatabaseName(name))
        return std::nullopt;
    QTimeZone zone(name.toByteArray());
    // The toolkit may still refuse an id that passed the file checks; that also gives nothing.
    if (!zone.isValid())
        return std::nullopt;
    return zone;
}

bool IsValidRule(QByteArrayView rule)
{
    // Rules longer than 128 bytes are refused before parsing.
    return !rule.isEmpty() && rule.size() <= 128 && RuleReader(rule).read();
}

Computer ComputerZone()
{
    if (!qEnvironmentVariableIsSet("TZ")) {
        const QTimeZone system = QTimeZone::systemTimeZone();
        if (system.isValid())
            return {system, system.id(), QString()};
        return {QTimeZone::utc(), QByteArrayLiteral("UTC"), QString()};
    }
    const QByteArray given = qgetenv("TZ");
    QByteArrayView name = given;
    // The colon is dropped for the lookup, but `given` keeps it, so ":CET-1" is never parsed as a
    // rule.
    if (name.startsWith(':'))
        name = name.sliced(1);
    // TZ set but empty, or ":" alone.
    if (name.isEmpty()) // the C library's UTC, said plainly
        return {QTimeZone::utc(), QByteArrayLiteral("UTC"), QString()};
    if (auto zone = Named(name))
        return {*zone, name.toByteArray(), QString()};
    if (!given.startsWith(':') && IsValidRule(name)) {
        QTimeZone rule(name.toByteArray());
        if (rule.isValid())
            return {rule, name.toByteArray(), QString()};
    }
    // The trouble text quotes at most kLongestName bytes of TZ, decoded in the local encoding.
    return {QTimeZone::utc(), QByteArrayLiteral("UTC"),
            Texts::tr("the time zone TZ names, %1, is not known here: times are in UTC")
                .arg(QString::fromLocal8Bit(given.left(kLongestName)))};
}

QStringList PlaceNames()
{
    QStringList names;
    for (const QByteArray &id : QTimeZone::availableTimeZoneIds()) {
        // Only Area/City ids outside Etc/, each checked against the database's files.
        if (id.contains('/') && !id.startsWith("Etc/") && IsDatabaseName(id))
            names.append(QString::fromLatin1(id));
    }
    if (IsDatabaseName("UTC"))
        names.append(QStringLiteral("UTC"));
    // Keeps each name once, whatever the toolkit's list repeats.
    names.removeDuplicates();
    return names;
}

QString PlaceOf(QByteArrayView name)
{
    const qsizetype slash = name.lastIndexOf('/');
    // "America/New_York" gives "New_York", then "New York" below. A name without "/", such as
    // "UTC", stays whole.
    QString place = QString::fromLatin1(slash < 0 ? name : name.sliced(slash + 1));
    place.replace(u'_', u' ');
    return place;
}

} // namespace BirthZone

#include "settings/SettingsText.h"

#include "platform/NativePath.h"

#include <QMap>
#include <QStringList>

namespace SettingsText {

namespace {

bool isBlank(char ch)
{
    return ch == ' ' || ch == '\t';
}

QByteArrayView trimmed(QByteArrayView text)
{
    while (!text.isEmpty() && isBlank(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && isBlank(text.back()))
        text.chop(1);
    return text;
}

int hexValue(char ch)
{
    if (ch >= '0' && ch <= '9')
        return ch - '0';
    if (ch >= 'a' && ch <= 'f')
        return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F')
        return ch - 'A' + 10;
    return -1;
}

// A key or section name as Qt escapes it: "\" for "/", "%XX" and "%UXXXX" for other characters.
QString unescapedKey(QByteArrayView escaped)
{
    const QString text = NativePath::FromNative(escaped);
    QString key;
    key.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        const QChar ch = text.at(i);
        if (ch == u'\\') {
            key += u'/';
            ++i;
            continue;
        }
        const qsizetype digits = i + 1 < text.size() && text.at(i + 1) == u'U' ? 4 : 2;
        const qsizetype first = i + 1 + (digits == 4 ? 1 : 0);
        bool ok = false;
        const ushort code = ch == u'%' && first + digits <= text.size()
                                ? QStringView(text).sliced(first, digits).toUShort(&ok, 16)
                                : 0;
        if (ok) {
            key += QChar(code);
            i = first + digits;
        } else {
            key += ch;
            ++i;
        }
    }
    return key;
}

// A value's text as Qt's writer escapes it: quoted stretches, backslash escapes, and commas
// between the items of a list. Runs of plain bytes are read as NativePath reads a name.
struct Unescaped {
    bool isList = false;
    QString text;
    QStringList items;
};

std::optional<Unescaped> unescaped(QByteArrayView value)
{
    Unescaped result;
    QString &text = result.text;
    bool inQuotes = false;
    bool quoted = false; // the current item had quotes: its spaces are its own
    qsizetype i = 0;
    qsizetype chopLimit = 0;
    const auto skipBlanks = [&] {
        while (i < value.size() && isBlank(value[i]))
            ++i;
        chopLimit = text.size();
    };
    const auto chopBlanks = [&] {
        while (text.size() > chopLimit && (text.back() == u' ' || text.back() == u'\t'))
            text.chop(1);
    };
    skipBlanks();
    while (i < value.size()) {
        const char ch = value[i];
        if (ch == '\\') {
            if (++i == value.size())
                return std::nullopt; // a line carried on to the next: never written
            const char code = value[i++];
            static constexpr char kCodes[][2] = {
                {'a', '\a'}, {'b', '\b'}, {'f', '\f'}, {'n', '\n'},  {'r', '\r'}, {'t', '\t'},
                {'v', '\v'}, {'"', '"'},  {'?', '?'},  {'\'', '\''}, {'\\', '\\'}};
            bool known = false;
            for (const auto &pair : kCodes) {
                if (code == pair[0]) {
                    text += QLatin1Char(pair[1]);
                    known = true;
                    break;
                }
            }
            if (!known && (code == 'x' || (code >= '0' && code <= '7'))) {
                const int base = code == 'x' ? 16 : 8;
                const auto digit = [&](char c) {
                    const int v = hexValue(c);
                    return v < base ? v : -1;
                };
                char16_t unit = code == 'x' ? 0 : char16_t(code - '0');
                const bool any = code != 'x' || (i < value.size() && digit(value[i]) >= 0);
                while (i < value.size() && digit(value[i]) >= 0)
                    unit = char16_t(unit * base + digit(value[i++]));
                if (any)
                    text += QChar(unit);
            }
            chopLimit = text.size();
        } else if (ch == '"') {
            ++i;
            quoted = true;
            inQuotes = !inQuotes;
            if (!inQuotes)
                skipBlanks();
        } else if (ch == ',' && !inQuotes) {
            if (!quoted)
                chopBlanks();
            result.isList = true;
            result.items.append(text);
            if (result.items.size() == kMaxListItems) // and one more to come
                return std::nullopt;
            text.clear();
            quoted = false;
            ++i;
            skipBlanks();
        } else {
            qsizetype end = i + 1;
            while (end < value.size() && value[end] != '\\' && value[end] != '"' &&
                   value[end] != ',')
                ++end;
            text += NativePath::FromNative(value.sliced(i, end - i));
            i = end;
        }
    }
    if (inQuotes)
        return std::nullopt; // a quote carried on to the next line: never written
    if (!quoted)
        chopBlanks();
    if (result.isList)
        result.items.append(text);
    return result;
}

// The bytes of "@ByteArray(...)": each character one byte, as Qt writes them.
std::optional<QByteArray> bytesOf(const QString &item, qsizetype from, qsizetype to)
{
    QByteArray bytes;
    bytes.reserve(to - from);
    for (qsizetype i = from; i < to; ++i) {
        if (item.at(i).unicode() <= 0xFF)
            bytes += char(item.at(i).unicode());
        else if (const std::optional<unsigned char> kept = NativePath::KeptByte(item, i))
            bytes += char(*kept);
        else
            return std::nullopt;
    }
    return bytes;
}

// One item as QSettings reads it, or nothing for a type the program never writes.
std::optional<QVariant> itemValue(const QString &item)
{
    if (!item.startsWith(u'@'))
        return item;
    if (item.endsWith(u')')) {
        if (item.startsWith(QLatin1String("@ByteArray("))) {
            std::optional<QByteArray> bytes = bytesOf(item, 11, item.size() - 1);
            return bytes ? std::optional<QVariant>(*bytes) : std::nullopt;
        }
        if (item.startsWith(QLatin1String("@String(")))
            return item.sliced(8).chopped(1);
        if (item == QLatin1String("@Invalid()"))
            return QVariant();
        for (const char *type : {"@Variant(", "@DateTime(", "@Rect(", "@Size(", "@Point("}) {
            if (item.startsWith(QLatin1String(type)))
                return std::nullopt;
        }
    }
    if (item.startsWith(QLatin1String("@@")))
        return item.sliced(1);
    return item;
}

std::optional<QVariant> valueOf(const Unescaped &value)
{
    if (!value.isList)
        return itemValue(value.text);
    // A list is text unless an item stands for another type (Qt's "@@" is a plain "@").
    bool text = true;
    for (const QString &item : value.items)
        text = text && (!item.startsWith(u'@') || item.startsWith(QLatin1String("@@")));
    if (text) {
        QStringList items = value.items;
        for (QString &item : items) {
            if (item.startsWith(u'@'))
                item.remove(0, 1);
        }
        return items;
    }
    QVariantList items;
    for (const QString &item : value.items) {
        std::optional<QVariant> one = itemValue(item);
        if (!one)
            return std::nullopt;
        items.append(*one);
    }
    return items;
}

// Where the line's content ends: at a ";" that starts a comment outside quotes. Also finds the
// first "=" outside quotes.
qsizetype contentEnd(QByteArrayView line, qsizetype &equals)
{
    bool inQuotes = false;
    equals = -1;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const char ch = line[i];
        if (ch == '\\')
            ++i;
        else if (ch == '"')
            inQuotes = !inQuotes;
        else if (ch == '=' && !inQuotes && equals < 0)
            equals = i;
        else if (ch == ';' && !inQuotes)
            return i;
    }
    return line.size();
}

} // namespace

std::optional<QVariantMap> Parse(QByteArrayView text)
{
    if (text.startsWith("\xEF\xBB\xBF"))
        text = text.sliced(3);
    QVariantMap values;
    QString section; // "Name/", or empty for keys outside any section
    while (!text.isEmpty()) {
        const qsizetype newline = text.indexOf('\n');
        QByteArrayView line = newline < 0 ? text : text.first(newline);
        text = newline < 0 ? QByteArrayView() : text.sliced(newline + 1);
        if (line.endsWith('\r'))
            line.chop(1);
        for (const char ch : line) {
            if (static_cast<unsigned char>(ch) < 0x20 && ch != '\t')
                return std::nullopt; // no writer puts a control character in the file
        }
        line = trimmed(line);
        if (line.isEmpty() || line.front() == ';')
            continue;
        if (line.front() == '[') {
            if (!line.endsWith(']'))
                return std::nullopt;
            const QByteArrayView name = trimmed(line.sliced(1).chopped(1));
            if (name.compare("general", Qt::CaseInsensitive) == 0)
                section.clear();
            else if (name.compare("%general", Qt::CaseInsensitive) == 0)
                section = QString::fromLatin1(name.sliced(1)) + u'/';
            else
                section = unescapedKey(name) + u'/';
            continue;
        }
        qsizetype equals = -1;
        const qsizetype end = contentEnd(line, equals);
        if (equals < 0 || equals > end)
            return std::nullopt;
        const QByteArrayView key = trimmed(line.first(equals));
        if (key.isEmpty())
            return std::nullopt;
        const std::optional<Unescaped> value = unescaped(line.sliced(equals + 1, end - equals - 1));
        std::optional<QVariant> variant = value ? valueOf(*value) : std::nullopt;
        if (!variant)
            return std::nullopt;
        values.insert(section + unescapedKey(key), *variant);
        if (values.size() > kMaxKeys)
            return std::nullopt;
    }
    return values;
}

namespace {
// Composing the file as Qt's writer does (QSettings, native format), so that Qt's reader, and
// with it every earlier version of the program, reads back what was kept.

void appendHex(QByteArray &out, uint code)
{
    out += "\\x" + QByteArray::number(code, 16);
}

// A key or section name: "\" for "/", "%XX" and "%UXXXX" for what is not a letter, a digit,
// "_", "-" or ".".
void appendKey(QByteArray &out, QStringView key)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    for (const QChar qch : key) {
        const uint ch = qch.unicode();
        if (ch == u'/') {
            out += '\\';
        } else if ((ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') ||
                   (ch >= '0' && ch <= '9') || ch == '_' || ch == '-' || ch == '.') {
            out += char(ch);
        } else if (ch <= 0xFF) {
            out += '%';
            out += kHex[ch / 16];
            out += kHex[ch % 16];
        } else {
            out += "%U";
            for (int shift = 12; shift >= 0; shift -= 4)
                out += kHex[(ch >> shift) % 16];
        }
    }
}

bool isHexDigit(char16_t ch)
{
    return (ch >= u'0' && ch <= u'9') || (ch >= u'a' && ch <= u'f') || (ch >= u'A' && ch <= u'F');
}

// One text as Qt escapes it: control characters and quotes escaped, the rest UTF-8 (the bytes
// of "@ByteArray(...)" as they are, escaped past ASCII), in quotes when it holds ";", "," or "="
// or starts or ends with a space.
void appendText(QByteArray &out, const QString &text)
{
    const bool asBytes = text.startsWith(QLatin1String("@ByteArray(")) ||
                         text.startsWith(QLatin1String("@Variant("));
    const qsizetype start = out.size();
    bool needsQuotes = false;
    bool escapeNextIfDigit = false; // "\x1" then "2" would read as "\x12"
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t ch = text.at(i).unicode();
        needsQuotes = needsQuotes || ch == u';' || ch == u',' || ch == u'=';
        if (escapeNextIfDigit && isHexDigit(ch)) {
            appendHex(out, ch);
            continue;
        }
        escapeNextIfDigit = false;
        switch (ch) {
        case u'\0':
            out += "\\0";
            escapeNextIfDigit = true;
            break;
        case u'\a':
            out += "\\a";
            break;
        case u'\b':
            out += "\\b";
            break;
        case u'\f':
            out += "\\f";
            break;
        case u'\n':
            out += "\\n";
            break;
        case u'\r':
            out += "\\r";
            break;
        case u'\t':
            out += "\\t";
            break;
        case u'\v':
            out += "\\v";
            break;
        case u'"':
        case u'\\':
            out += '\\';
            out += char(ch);
            break;
        default:
            if (ch <= 0x1F || (ch >= 0x7F && asBytes)) {
                appendHex(out, ch);
                escapeNextIfDigit = true;
            } else if (asBytes || ch < 0x80) {
                out += char(ch);
            } else if (QChar::isHighSurrogate(ch) && i + 1 < text.size() &&
                       text.at(i + 1).isLowSurrogate()) {
                out += QStringView(text).sliced(i, 2).toUtf8();
                ++i;
            } else {
                out += QStringView(text).sliced(i, 1).toUtf8();
            }
        }
    }
    if (needsQuotes || (start < out.size() && (out.at(start) == ' ' || out.back() == ' '))) {
        out.insert(start, '"');
        out += '"';
    }
}

// A single value's text as Qt makes it; nothing for a type the program never writes.
std::optional<QString> itemText(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::UnknownType:
        return QStringLiteral("@Invalid()");
    case QMetaType::QByteArray:
        return QStringLiteral("@ByteArray(") + QString::fromLatin1(value.toByteArray()) + u')';
    case QMetaType::QString:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Bool:
    case QMetaType::Double: {
        QString text = value.toString();
        if (text.contains(QChar::Null))
            return QStringLiteral("@String(") + text + u')';
        if (text.startsWith(u'@'))
            text.prepend(u'@');
        return text;
    }
    default:
        return std::nullopt;
    }
}

// A value: a list's items joined by ", " ("@Invalid()" for none), else the one item. A list of
// one item is written as that item, as Qt's reader gives it back.
bool appendValue(QByteArray &out, const QVariant &value)
{
    const bool isList =
        value.typeId() == QMetaType::QStringList || value.typeId() == QMetaType::QVariantList;
    const QVariantList items = isList ? value.toList() : QVariantList{value};
    if (items.isEmpty()) {
        out += "@Invalid()";
        return true;
    }
    for (qsizetype i = 0; i < items.size(); ++i) {
        const std::optional<QString> text = itemText(items.at(i));
        if (!text)
            return false;
        if (i > 0)
            out += ", ";
        appendText(out, *text);
    }
    return true;
}
} // namespace

std::optional<QByteArray> Compose(const QVariantMap &values)
{
    // Each section's keys: the part of a key before its first "/" names the section; a key
    // without one is in [General], and a section named General is written "[%General]".
    QMap<QString, QList<QVariantMap::const_iterator>> sections;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        const qsizetype slash = it.key().indexOf(u'/');
        sections[slash < 0 ? QString() : it.key().first(slash)].append(it);
    }
    QByteArray text;
    for (auto section = sections.cbegin(); section != sections.cend(); ++section) {
        if (!text.isEmpty())
            text += '\n';
        QByteArray name;
        appendKey(name, section.key());
        if (name.isEmpty())
            name = "General";
        else if (name.compare("general", Qt::CaseInsensitive) == 0)
            name = "%General";
        text += '[' + name + "]\n";
        for (const auto &entry : section.value()) {
            const QStringView key = section.key().isEmpty()
                                        ? QStringView(entry.key())
                                        : QStringView(entry.key()).sliced(section.key().size() + 1);
            appendKey(text, key);
            text += '=';
            if (!appendValue(text, entry.value()))
                return std::nullopt;
            text += '\n';
        }
    }
    return text;
}

} // namespace SettingsText

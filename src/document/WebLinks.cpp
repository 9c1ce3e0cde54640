#include "document/WebLinks.h"

#include <array>

namespace WebLinks {

namespace {

constexpr QStringView kPrefixes[] = {u"https://", u"http://", u"www."};

// Characters that end an address: white space, controls, invisible format characters (a bidi
// override could disguise the address), image places and the delimiters of quoted addresses.
bool endsAddress(QChar ch)
{
    return ch.isSpace() || ch.category() == QChar::Other_Control ||
           ch.category() == QChar::Other_Format || ch == QChar::ObjectReplacementCharacter ||
           ch == u'<' || ch == u'>' || ch == u'"';
}

// A link starts only where a word starts: not inside a word, and not inside another address,
// path or e-mail address ("awww.", "file:///www.", "a@www.").
bool joinsWord(QChar ch)
{
    return ch.isLetterOrNumber() || ch.isMark() || ch == u'_' || ch == u'.' || ch == u'-' ||
           ch == u'/' || ch == u'\\' || ch == u'@' || ch == u':';
}

// Length of the link prefix at the start of text, 0 if none.
qsizetype prefixAt(QStringView text)
{
    for (const QStringView prefix : kPrefixes) {
        if (text.startsWith(prefix, Qt::CaseInsensitive))
            return prefix.size();
    }
    return 0;
}

// Index of a closing bracket in kClosing, -1 for any other character.
constexpr char16_t kOpening[] = u"([{";
constexpr char16_t kClosing[] = u")]}";
int closingIndex(QChar ch)
{
    for (int i = 0; i < 3; ++i) {
        if (ch == kClosing[i])
            return i;
    }
    return -1;
}

// Drops the punctuation that ends the sentence around a link; a closing bracket stays when it
// closes one opened inside the link. The brackets are counted once and the counts kept as the
// end is cut back, so a link of any length is done in one pass each way.
qsizetype withoutTrailingPunctuation(QStringView link)
{
    std::array<qsizetype, 3> opened{};
    std::array<qsizetype, 3> closed{};
    for (const QChar ch : link) {
        for (int i = 0; i < 3; ++i) {
            opened[i] += ch == kOpening[i];
            closed[i] += ch == kClosing[i];
        }
    }
    qsizetype length = link.size();
    while (length > 0) {
        const QChar last = link.at(length - 1);
        if (const int bracket = closingIndex(last); bracket >= 0) {
            if (opened[bracket] >= closed[bracket])
                break;
            --closed[bracket];
        } else if (!QStringView(u".,;:!?'\"").contains(last)) {
            break;
        }
        --length;
    }
    return length;
}

} // namespace

// One pass: a prefix is taken as a link only when a letter or digit follows it, so a rejected
// prefix costs nothing more; an address is scanned once, and what follows its link up to the end
// of the address is trailing punctuation, in which no link can start.
QList<Link> Find(QStringView text)
{
    QList<Link> links;
    const qsizetype size = text.size();
    qsizetype pos = 0;
    while (pos < size) {
        const qsizetype prefix =
            (pos == 0 || !joinsWord(text.at(pos - 1))) ? prefixAt(text.sliced(pos)) : 0;
        // The host must start right after the prefix: "www." or "http://" alone is no link.
        if (prefix == 0 || pos + prefix >= size || !text.at(pos + prefix).isLetterOrNumber()) {
            pos += prefix > 0 ? prefix : 1;
            continue;
        }
        qsizetype end = pos + prefix;
        while (end < size && !endsAddress(text.at(end)))
            ++end;
        links.append({pos, withoutTrailingPunctuation(text.sliced(pos, end - pos))});
        pos = end;
    }
    return links;
}

QString OpenableAddress(QStringView linkText)
{
    // Only a text that is one whole link as found in typed text may be opened.
    const QList<Link> links = Find(linkText);
    if (links.size() != 1 || links.first().start != 0 || links.first().length != linkText.size())
        return QString();
    if (linkText.startsWith(u"www.", Qt::CaseInsensitive))
        return QStringLiteral("http://") + linkText.toString();
    return linkText.toString();
}

} // namespace WebLinks

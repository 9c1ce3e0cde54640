#include "WebLinks.h"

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

// Drops the punctuation that ends the sentence around a link; a closing bracket stays when it
// closes one opened inside the link.
qsizetype withoutTrailingPunctuation(QStringView link)
{
    qsizetype length = link.size();
    while (length > 0) {
        const QChar last = link.at(length - 1);
        QChar opening;
        if (last == u')')
            opening = u'(';
        else if (last == u']')
            opening = u'[';
        else if (last == u'}')
            opening = u'{';
        if (!opening.isNull()) {
            const QStringView kept = link.first(length);
            if (kept.count(opening) >= kept.count(last))
                break;
        } else if (!QStringView(u".,;:!?'\"").contains(last)) {
            break;
        }
        --length;
    }
    return length;
}

} // namespace

QList<WebLink> FindWebLinks(QStringView text)
{
    QList<WebLink> links;
    qsizetype pos = 0;
    while (pos < text.size()) {
        const qsizetype prefix =
            (pos == 0 || !joinsWord(text.at(pos - 1))) ? prefixAt(text.sliced(pos)) : 0;
        if (prefix == 0) {
            ++pos;
            continue;
        }
        qsizetype end = pos + prefix;
        while (end < text.size() && !endsAddress(text.at(end)))
            ++end;
        const qsizetype length = withoutTrailingPunctuation(text.sliced(pos, end - pos));
        // The host must start right after the prefix: "www." or "http://" alone is no link.
        if (length > prefix && text.at(pos + prefix).isLetterOrNumber()) {
            links.append({pos, length});
            pos += length;
        } else {
            pos += prefix;
        }
    }
    return links;
}

QString OpenableAddress(QStringView linkText)
{
    // Only a text that is one whole link as found in typed text may be opened.
    const QList<WebLink> links = FindWebLinks(linkText);
    if (links.size() != 1 || links.first().start != 0 || links.first().length != linkText.size())
        return QString();
    if (linkText.startsWith(u"www.", Qt::CaseInsensitive))
        return QStringLiteral("http://") + linkText.toString();
    return linkText.toString();
}

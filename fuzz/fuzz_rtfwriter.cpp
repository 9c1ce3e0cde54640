// The RTF writer on documents from any plain text or HTML: the output is 7-bit text with balanced
// braces, every number fits RTF's 16-bit range, every font and colour used is in the tables, and
// the text reads back as the document's own, paragraph by paragraph.
#include "Check.h"
#include "InputDocument.h"
#include "format/CodePage1252.h"
#include "format/RtfWriter.h"

#include <QSet>
#include <QTextBlock>
#include <QTextDocument>

#include <cstddef>
#include <cstdint>
#include <limits>

namespace {

// What the RTF says, as far as the writer's own output goes.
struct Reading {
    QString text;          // the body's text, "\n" for every \par
    QSet<qint64> fonts;    // numbers declared in the font table
    qint64 colours = 0;    // entries of the colour table, the automatic colour not counted
    QList<qint64> fontUse; // \fN and \deffN outside the font table
    QList<qint64> colourUse;
};

bool isLetter(char ch)
{
    return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z');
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

Reading readRtf(const QByteArray &rtf)
{
    const QString shown = QString::fromLatin1(rtf.left(2000));
    FUZZ_CHECK(rtf.startsWith("{\\rtf1"), shown);
    Reading reading;
    enum class Part { Body, Fonts, Colours };
    QList<Part> groups;        // the part each open group belongs to
    bool skipFallback = false; // the one character after \uN that older readers show
    qsizetype pos = 0;
    while (pos < rtf.size()) {
        const char ch = rtf.at(pos);
        FUZZ_CHECK(ch >= 0x20 && ch <= 0x7E || ch == '\r' || ch == '\n',
                   QStringLiteral("byte %1 at %2").arg(int(uchar(ch))).arg(pos));
        const Part part = groups.isEmpty() ? Part::Body : groups.last();
        if (ch == '{') {
            FUZZ_CHECK(pos == 0 || !groups.isEmpty(), QStringLiteral("text after the end"));
            groups.append(part);
            ++pos;
            continue;
        }
        if (ch == '}') {
            FUZZ_CHECK(!groups.isEmpty(), QStringLiteral("} at %1").arg(pos));
            groups.removeLast();
            ++pos;
            continue;
        }
        FUZZ_CHECK(!groups.isEmpty(), QStringLiteral("text after the end at %1").arg(pos));
        if (ch == '\r' || ch == '\n') {
            ++pos;
            continue;
        }
        QChar text; // the character this token stands for, if any
        if (ch != '\\') {
            text = QLatin1Char(ch);
            ++pos;
        } else {
            FUZZ_CHECK(pos + 1 < rtf.size(), QStringLiteral("\\ at the end"));
            const char next = rtf.at(pos + 1);
            if (next == '\\' || next == '{' || next == '}') {
                text = QLatin1Char(next);
                pos += 2;
            } else if (next == '\'') {
                const int high = pos + 2 < rtf.size() ? hexValue(rtf.at(pos + 2)) : -1;
                const int low = pos + 3 < rtf.size() ? hexValue(rtf.at(pos + 3)) : -1;
                FUZZ_CHECK(high >= 0 && low >= 0, QStringLiteral("\\' at %1").arg(pos));
                text = CodePage1252::ToUnicode(static_cast<unsigned char>(high * 16 + low));
                pos += 4;
            } else {
                FUZZ_CHECK(isLetter(next), QStringLiteral("control symbol at %1").arg(pos));
                qsizetype end = pos + 1;
                while (end < rtf.size() && isLetter(rtf.at(end)))
                    ++end;
                const QByteArray word = rtf.mid(pos + 1, end - pos - 1);
                qsizetype digits = end;
                if (digits < rtf.size() && rtf.at(digits) == '-')
                    ++digits;
                while (digits < rtf.size() && rtf.at(digits) >= '0' && rtf.at(digits) <= '9')
                    ++digits;
                const bool hasNumber = digits > end && rtf.at(digits - 1) != '-';
                qint64 number = 0;
                if (hasNumber) {
                    FUZZ_CHECK(digits - end <= 7, QString::fromLatin1(rtf.mid(pos, digits - pos)));
                    number = rtf.mid(end, digits - end).toLongLong();
                    FUZZ_CHECK(number >= std::numeric_limits<qint16>::min() &&
                                   number <= std::numeric_limits<qint16>::max(),
                               QString::fromLatin1(rtf.mid(pos, digits - pos)));
                }
                pos = digits;
                if (pos < rtf.size() && rtf.at(pos) == ' ')
                    ++pos;
                if (word == "fonttbl")
                    groups.last() = Part::Fonts;
                else if (word == "colortbl")
                    groups.last() = Part::Colours;
                else if (word == "f" && part == Part::Fonts)
                    reading.fonts.insert(number);
                else if (word == "f" || word == "deff")
                    reading.fontUse.append(number);
                else if (word == "cf")
                    reading.colourUse.append(number);
                else if (part == Part::Body && word == "par")
                    reading.text.append(u'\n');
                else if (part == Part::Body && word == "line")
                    reading.text.append(QChar::LineSeparator);
                else if (part == Part::Body && word == "tab")
                    reading.text.append(u'\t');
                else if (part == Part::Body && word == "u") {
                    FUZZ_CHECK(hasNumber, QStringLiteral("\\u at %1").arg(pos));
                    reading.text.append(QChar(char16_t(quint16(qint16(number)))));
                    skipFallback = true;
                }
                continue;
            }
        }
        if (part == Part::Colours && text == u';')
            ++reading.colours;
        if (part == Part::Body) {
            if (skipFallback)
                skipFallback = false;
            else
                reading.text.append(text);
        }
    }
    FUZZ_CHECK(groups.isEmpty(), QStringLiteral("%1 groups left open").arg(groups.size()));
    reading.colours -= 1; // the automatic colour's entry
    return reading;
}

// The document's text as the writer promises to keep it: every block a paragraph; controls,
// non-characters and image places carry no text; code-page characters read back as themselves.
QString keptText(const QTextDocument &document)
{
    QString text;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (const QChar ch : block.text()) {
            if (ch == u'\t' || ch == QChar::LineSeparator ||
                (ch.category() != QChar::Other_Control && !ch.isNonCharacter() &&
                 ch != QChar::ObjectReplacementCharacter))
                text.append(ch);
        }
        text.append(u'\n');
    }
    return text;
}

void checkDocument(const QTextDocument &document)
{
    const QByteArray rtf = RtfWriter::Write(document);
    const Reading reading = readRtf(rtf);
    for (const qint64 font : reading.fontUse)
        FUZZ_CHECK(reading.fonts.contains(font), QStringLiteral("font %1").arg(font));
    for (const qint64 colour : reading.colourUse)
        FUZZ_CHECK(colour >= 1 && colour <= reading.colours,
                   QStringLiteral("colour %1 of %2").arg(colour).arg(reading.colours));
    const QString expected = keptText(document);
    FUZZ_CHECK(reading.text == expected,
               QStringLiteral("read back:\n%1\nexpected:\n%2").arg(reading.text, expected));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    StartGuiApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    SealedDocument document;
    FillFromInput(document, data, size);
    checkDocument(document);
    return 0;
}

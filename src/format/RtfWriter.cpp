#include "format/RtfWriter.h"

#include "format/CodePage1252.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QList>
#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

namespace RtfWriter {

namespace {

constexpr char kHexDigits[] = "0123456789abcdef";

// RTF readers take the numbers of control words as signed 16-bit values.
constexpr int kLargestNumber = 32767;

void appendNumber(QByteArray &out, qint64 number)
{
    out.append(QByteArray::number(number));
}

// One UTF-16 unit of text, as RTF: the code page where it can, \uN otherwise.
void appendChar(QByteArray &out, QChar ch)
{
    const char16_t code = ch.unicode();
    if (code == u'\\' || code == u'{' || code == u'}') {
        out.append('\\');
        out.append(static_cast<char>(code));
    } else if (code >= 0x20 && code <= 0x7E) {
        out.append(static_cast<char>(code));
    } else if (code == u'\t') {
        out.append("\\tab ");
    } else if (code == QChar::LineSeparator) {
        out.append("\\line ");
    } else if (ch.category() == QChar::Other_Control || ch.isNonCharacter() ||
               code == QChar::ObjectReplacementCharacter) {
        // Controls, the document's frame markers and image places carry no text.
    } else if (const unsigned char byte = CodePage1252::FromUnicode(ch);
               byte != CodePage1252::kReplacement) {
        out.append("\\'");
        out.append(kHexDigits[byte >> 4]);
        out.append(kHexDigits[byte & 0x0F]);
    } else {
        // \u takes a signed 16-bit number; a character beyond the BMP arrives here as its two
        // surrogates, one escape each. The '?' that older readers show instead is written as
        // \'3f: a reader that eats a literal '?' as the end of the control word (pandoc 2.17 does)
        // would otherwise skip the character after it as well.
        out.append("\\u");
        appendNumber(out, static_cast<qint16>(code));
        out.append("\\'3f");
    }
}

void appendText(QByteArray &out, QStringView text)
{
    for (const QChar ch : text)
        appendChar(out, ch);
}

// What a character run looks like, resolved against the document's default font.
struct RunLook {
    int font = 0;   // font table index
    int colour = 0; // colour table index, 0 for the automatic colour
    int halfPoints = 24;
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

class RtfTables {
public:
    explicit RtfTables(const QTextDocument &document) : m_defaultFont(document.defaultFont())
    {
        m_fonts.append(m_defaultFont.family());
        m_fontIndex.insert(m_defaultFont.family(), 0);
    }

    RunLook lookOf(const QTextCharFormat &format)
    {
        RunLook look;
        look.font = fontIndex(faceOf(format));
        // Sizes pasted from HTML can be anything; they are bounded before rounding.
        look.halfPoints = qRound(qBound(1.0, pointSizeOf(format) * 2, qreal(kLargestNumber)));
        look.bold = format.hasProperty(QTextFormat::FontWeight)
                        ? format.fontWeight() > QFont::Medium
                        : m_defaultFont.bold();
        look.italic = format.hasProperty(QTextFormat::FontItalic) ? format.fontItalic()
                                                                  : m_defaultFont.italic();
        if (format.hasProperty(QTextFormat::TextUnderlineStyle))
            look.underline = format.underlineStyle() != QTextCharFormat::NoUnderline;
        else if (format.hasProperty(QTextFormat::FontUnderline))
            look.underline = format.boolProperty(QTextFormat::FontUnderline);
        else
            look.underline = m_defaultFont.underline();
        if (format.hasProperty(QTextFormat::ForegroundBrush)) {
            const QBrush brush = format.foreground();
            if (brush.style() != Qt::NoBrush)
                look.colour = colourIndex(brush.color().toRgb());
        }
        return look;
    }

    void appendTables(QByteArray &out) const
    {
        out.append("{\\fonttbl");
        for (qsizetype i = 0; i < m_fonts.size(); ++i) {
            out.append("{\\f");
            appendNumber(out, i);
            out.append("\\fnil\\fcharset0 ");
            for (const QChar ch : m_fonts.at(i)) {
                if (ch != u';') // ends the entry
                    appendChar(out, ch);
            }
            out.append(";}");
        }
        out.append("}{\\colortbl ;");
        for (const QColor &colour : m_colours) {
            out.append("\\red");
            appendNumber(out, colour.red());
            out.append("\\green");
            appendNumber(out, colour.green());
            out.append("\\blue");
            appendNumber(out, colour.blue());
            out.append(';');
        }
        out.append('}');
    }

private:
    QString faceOf(const QTextCharFormat &format) const
    {
        const QStringList families = format.property(QTextFormat::FontFamilies).toStringList();
        if (!families.isEmpty() && !families.first().isEmpty())
            return families.first();
        const QString family = format.property(QTextFormat::FontFamily).toString();
        return family.isEmpty() ? m_defaultFont.family() : family;
    }

    qreal pointSizeOf(const QTextCharFormat &format) const
    {
        if (format.hasProperty(QTextFormat::FontPointSize) && format.fontPointSize() > 0)
            return format.fontPointSize();
        if (m_defaultFont.pointSizeF() > 0)
            return m_defaultFont.pointSizeF();
        if (m_defaultFont.pixelSize() > 0)
            return m_defaultFont.pixelSize() * 0.75; // at 96 dots per inch
        return 12;
    }

    int fontIndex(const QString &face)
    {
        if (const auto found = m_fontIndex.constFind(face); found != m_fontIndex.cend())
            return *found;
        if (m_fonts.size() > kLargestNumber)
            return 0; // a full table leaves further faces in the default font
        const int index = static_cast<int>(m_fonts.size());
        m_fonts.append(face);
        m_fontIndex.insert(face, index);
        return index;
    }

    int colourIndex(const QColor &colour)
    {
        if (const auto found = m_colourIndex.constFind(colour.rgba());
            found != m_colourIndex.cend())
            return *found;
        if (m_colours.size() >= kLargestNumber)
            return 0; // a full table leaves further colours automatic
        m_colours.append(colour);
        const int index = static_cast<int>(m_colours.size());
        m_colourIndex.insert(colour.rgba(), index);
        return index;
    }

    QFont m_defaultFont;
    QStringList m_fonts;
    QList<QColor> m_colours;
    // Lookups by hash: a pasted text may bring thousands of faces and colours.
    QHash<QString, int> m_fontIndex;
    QHash<QRgb, int> m_colourIndex;
};

void appendFontAndSize(QByteArray &out, const RunLook &look)
{
    out.append("\\f");
    appendNumber(out, look.font);
    out.append("\\fs");
    appendNumber(out, look.halfPoints);
}

const char *alignmentWord(Qt::Alignment alignment)
{
    if (alignment & Qt::AlignHCenter)
        return "\\qc";
    if (alignment & Qt::AlignJustify)
        return "\\qj";
    if (alignment & Qt::AlignRight)
        return "\\qr";
    return "\\ql";
}

} // namespace

QByteArray Write(const QTextDocument &document)
{
    RtfTables tables(document);
    QByteArray body;
    // Every block, those in table cells included, becomes one paragraph; anchors are written as
    // their formatted text, never as fields.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        body.append("\\pard");
        body.append(alignmentWord(block.blockFormat().alignment()));
        body.append("\\plain");
        appendFontAndSize(body, tables.lookOf(block.charFormat()));
        body.append(' ');
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            QByteArray text;
            if (fragment.isValid())
                appendText(text, fragment.text());
            // A run with no text to write (a picture, controls) is left out, its look with it:
            // a reader would have nothing to put in the document for it.
            if (text.isEmpty())
                continue;
            const RunLook look = tables.lookOf(fragment.charFormat());
            body.append('{');
            appendFontAndSize(body, look);
            if (look.bold)
                body.append("\\b");
            if (look.italic)
                body.append("\\i");
            if (look.underline)
                body.append("\\ul");
            if (look.colour != 0) {
                body.append("\\cf");
                appendNumber(body, look.colour);
            }
            body.append(' ');
            body.append(text);
            body.append('}');
        }
        body.append("\\par\r\n");
    }

    QByteArray rtf("{\\rtf1\\ansi\\ansicpg1252\\deff0 ");
    tables.appendTables(rtf);
    rtf.append("\\uc1\r\n");
    rtf.append(body);
    rtf.append('}');
    return rtf;
}

} // namespace RtfWriter

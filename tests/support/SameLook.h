// Whether two rich text documents show the same text in the same look, as far as the program's
// RTF keeps it: paragraph by paragraph the alignment and the mark's face and size (the height of
// an empty paragraph), character by character the face, size, colour, bold, italic and
// underline. For the RTF reader's tests and fuzz target: a document written and read back.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>
#include <optional>
#include <vector>

namespace SameLookDetail {

// Characters that carry text, as the writer keeps them: controls (a tab is text), the
// document's frame markers and other non-characters, and image places do not.
inline bool CarriesText(QChar ch)
{
    return ch == u'\t' || (ch.category() != QChar::Other_Control && !ch.isNonCharacter() &&
                           ch != QChar::ObjectReplacementCharacter);
}

struct Look {
    QString face;
    int halfPoints = 24;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    std::optional<QRgb> colour; // none: the automatic colour
    bool operator==(const Look &) const = default;

    QString describe() const
    {
        QString text = QStringLiteral("'") + face + QStringLiteral("' %1pt").arg(halfPoints / 2.0);
        if (bold)
            text += QStringLiteral(" bold");
        if (italic)
            text += QStringLiteral(" italic");
        if (underline)
            text += QStringLiteral(" underlined");
        return text + u' ' + (colour ? QColor(*colour).name() : QStringLiteral("automatic"));
    }
};

// A face as RTF names it: without ';', which ends a font-table entry, or characters that carry
// no text.
inline QString FaceName(const QString &name)
{
    QString face;
    for (const QChar ch : name) {
        if (ch != u';' && CarriesText(ch))
            face.append(ch);
    }
    return face;
}

// The look a format shows in the document: what it leaves unsaid is the default font's; sizes
// in RTF's half points (rounded, and only a point size: a pixel size is no size in RTF); bold
// is heavier than medium; a colour without its opacity.
inline Look LookOf(const QTextCharFormat &format, const QFont &defaultFont)
{
    Look look;
    const QStringList families = format.property(QTextFormat::FontFamilies).toStringList();
    QString face = families.value(0);
    if (face.isEmpty())
        face = format.property(QTextFormat::FontFamily).toString();
    // A face named by nothing RTF keeps is the default one.
    look.face = FaceName(face);
    if (look.face.isEmpty())
        look.face = FaceName(defaultFont.family());
    qreal points = format.fontPointSize();
    if (points <= 0)
        points = defaultFont.pointSizeF();
    if (points <= 0)
        points = defaultFont.pixelSize() > 0 ? defaultFont.pixelSize() * 0.75 : 12;
    look.halfPoints = qRound(qBound(1.0, points * 2, 32767.0));
    look.bold = format.hasProperty(QTextFormat::FontWeight) ? format.fontWeight() > QFont::Medium
                                                            : defaultFont.bold();
    look.italic =
        format.hasProperty(QTextFormat::FontItalic) ? format.fontItalic() : defaultFont.italic();
    if (format.hasProperty(QTextFormat::TextUnderlineStyle))
        look.underline = format.underlineStyle() != QTextCharFormat::NoUnderline;
    else if (format.hasProperty(QTextFormat::FontUnderline))
        look.underline = format.boolProperty(QTextFormat::FontUnderline);
    else
        look.underline = defaultFont.underline();
    if (format.hasProperty(QTextFormat::ForegroundBrush) &&
        format.foreground().style() != Qt::NoBrush)
        look.colour = format.foreground().color().rgb();
    return look;
}

inline QString AlignmentName(Qt::Alignment alignment)
{
    if (alignment & Qt::AlignHCenter)
        return QStringLiteral("centred");
    if (alignment & Qt::AlignJustify)
        return QStringLiteral("justified");
    if (alignment & Qt::AlignRight)
        return QStringLiteral("right");
    return QStringLiteral("left");
}

struct Paragraph {
    QString alignment;
    QString markFace;
    int markHalfPoints = 0;
    std::vector<std::pair<QChar, Look>> characters;
};

inline std::vector<Paragraph> ParagraphsOf(const QTextDocument &document)
{
    std::vector<Paragraph> paragraphs;
    const QFont defaultFont = document.defaultFont();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        Paragraph paragraph;
        paragraph.alignment = AlignmentName(block.blockFormat().alignment());
        const Look mark = LookOf(block.charFormat(), defaultFont);
        paragraph.markFace = mark.face;
        paragraph.markHalfPoints = mark.halfPoints;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const Look look = LookOf(it.fragment().charFormat(), defaultFont);
            for (const QChar ch : it.fragment().text()) {
                if (CarriesText(ch))
                    paragraph.characters.emplace_back(ch, look);
            }
        }
        paragraphs.push_back(std::move(paragraph));
    }
    return paragraphs;
}

} // namespace SameLookDetail

// Where the second document's text or look first differs from the first's, for a failure
// message; empty when they show the same.
inline QString LookDifference(const QTextDocument &expected, const QTextDocument &actual)
{
    using namespace SameLookDetail;
    const std::vector<Paragraph> want = ParagraphsOf(expected);
    const std::vector<Paragraph> got = ParagraphsOf(actual);
    if (want.size() != got.size())
        return QStringLiteral("%1 paragraphs where %2 were expected")
            .arg(got.size())
            .arg(want.size());
    for (std::size_t p = 0; p < want.size(); ++p) {
        const QString where = QStringLiteral("paragraph %1").arg(p + 1);
        const Paragraph &a = want[p];
        const Paragraph &b = got[p];
        if (a.alignment != b.alignment)
            return where + QStringLiteral(": %1, not %2").arg(b.alignment, a.alignment);
        const auto size = [](int halfPoints) { return QString::number(halfPoints / 2.0); };
        if (a.markFace != b.markFace || a.markHalfPoints != b.markHalfPoints)
            return where +
                   QStringLiteral(": its mark is '%1' %2pt, not '%3' %4pt")
                       .arg(b.markFace, size(b.markHalfPoints), a.markFace, size(a.markHalfPoints));
        const auto code = [](QChar ch) {
            return QStringLiteral("U+%1").arg(ch.unicode(), 4, 16, QLatin1Char('0'));
        };
        for (std::size_t c = 0; c < std::max(a.characters.size(), b.characters.size()); ++c) {
            if (c >= a.characters.size() || c >= b.characters.size())
                return where + QStringLiteral(": %1 characters, not %2")
                                   .arg(b.characters.size())
                                   .arg(a.characters.size());
            const auto &[wantChar, wantLook] = a.characters[c];
            const auto &[gotChar, gotLook] = b.characters[c];
            if (wantChar != gotChar || !(wantLook == gotLook))
                return where + QStringLiteral(", character %1: %2 in %3, not %4 in %5")
                                   .arg(QString::number(c + 1), code(gotChar), gotLook.describe(),
                                        code(wantChar), wantLook.describe());
        }
    }
    return QString();
}

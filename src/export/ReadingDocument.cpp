/*
 * Lays out one reading as rich text in a QTextDocument for the preview. FillReadingDocument finds
 * the sign and remedy rows by the names stored in the birth details and writes headings, fields,
 * text blocks and notes through a Writer, which appends every piece as its own paragraph.
 * FillReadingText loads the reading's saved RTF when there is any, and rebuilds from the details
 * when there is none or it cannot be read, clearing the document before each rebuild.
 */
#include "ReadingDocument.h"

#include "Colours.h"
#include "EngineText.h"
#include "ReadingFields.h"

#include <QCoreApplication>
#include <QTextCursor>
#include <QTextDocument>

namespace {
// Table text converted from UTF-8 without translation.
QString text(std::string_view view)
{
    return QString::fromUtf8(view.data(), static_cast<qsizetype>(view.size()));
}

// The reading's own captions, translated under the context "ReadingDocument".
struct ReadingDocument {
    // Supplies a tr() that translates under this struct's name.
    Q_DECLARE_TR_FUNCTIONS(ReadingDocument)
};

// Holds one cursor and keeps every piece in its own paragraph; the first piece fills the block the
// document starts with.
class Writer {
public:
    explicit Writer(QTextDocument &document) : m_cursor(&document) {}

    void heading(const QString &title, double points)
    {
        QTextCharFormat format;
        format.setFontWeight(QFont::Bold);
        format.setFontPointSize(points);
        format.setForeground(Colours::kDarkRed);
        paragraph();
        m_cursor.insertText(title, format);
    }

    // "Caption: value" on one line.
    void field(const QString &caption, const QString &value, bool boldValue = false)
    {
        paragraph();
        m_cursor.insertText(caption + QStringLiteral(": "), captionFormat());
        m_cursor.insertText(value, valueFormat(boldValue));
    }

    // A caption on its line, then the value's lines below it.
    void block(const QString &caption, const QString &value)
    {
        // An empty caption writes no caption line, as under the health heading.
        if (!caption.isEmpty()) {
            paragraph();
            m_cursor.insertText(caption, captionFormat());
        }
        // The tables join lines with CR LF, so each line becomes a paragraph; an empty value still
        // gives one empty paragraph.
        for (const QString &line : value.split(QStringLiteral("\r\n"))) {
            paragraph();
            m_cursor.insertText(line, valueFormat(false));
        }
    }

    void gap() { paragraph(); }

    // A remark of the program's own, in italics.
    void note(const QString &remark)
    {
        paragraph();
        QTextCharFormat format = captionFormat();
        format.setFontWeight(QFont::Normal);
        format.setFontItalic(true);
        m_cursor.insertText(remark, format);
    }

private:
    void paragraph()
    {
        // Inserting a block only after the first piece keeps the reading from starting with an
        // empty line.
        if (!m_first)
            m_cursor.insertBlock();
        m_first = false;
    }

    static QTextCharFormat captionFormat()
    {
        QTextCharFormat format;
        format.setFontWeight(QFont::Bold);
        format.setForeground(Colours::kDarkRed);
        return format;
    }

    static QTextCharFormat valueFormat(bool bold)
    {
        QTextCharFormat format;
        format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
        format.setForeground(Colours::kRed);
        return format;
    }

    QTextCursor m_cursor;
    bool m_first = true;
};
} // namespace

void FillReadingDocument(QTextDocument &document, const modZelvane::BirthDetails &details)
{
    using namespace modZelvane;
    // A name found in neither table leaves the document as it is.
    const auto signRow = FindSign(details.strSunSign);
    const auto remedyRow = FindRemedy(details.strRemedyName);
    if (!signRow || !remedyRow)
        return;
    const SignProfile &sign = SignTable[*signRow];
    const RemedyProfile &remedy = RemedyTable[*remedyRow];

    const auto caption = [](const auto &field) { return FieldText(field.Caption); };
    Writer out(document);
    // The name and the date in one pass: a typed name is text only, whatever it holds ("%1"
    // included).
    out.heading(
        ReadingDocument::tr("Zelvane reading for %1, born %2")
            .arg(QString::fromStdString(details.strUserName),
                 BirthDateText(details.strBirthMonth, details.intBirthDay, details.intBirthYear)),
        12);
    out.gap();
    out.heading(ReadingDocument::tr("Sun Sign Characteristics"), 10);
    for (const SignField &field : kSignFields) {
        out.field(caption(field), SignText(sign.*field.Value));
        // The cusp note follows the sign's name.
        if (&field == &kSignFields.front()) {
            const QString cusp = CuspNoteText(details.strBirthMonth, details.intBirthDay);
            if (!cusp.isEmpty())
                out.note(cusp);
        }
    }
    for (const SignField &field : kSignTraits)
        out.block(caption(field), SignText(sign.*field.Value));
    out.gap();
    out.heading(caption(kHealthField), 10);
    out.block(QString(), SignText(sign.*kHealthField.Value));
    out.gap();
    out.heading(ReadingDocument::tr("Associated Homeopathy Medicine"), 10);
    // The remedy's name is upper-cased from the untranslated table text and shown bold.
    out.field(caption(kMedicineNameField), text(remedy.*kMedicineNameField.Value).toUpper(), true);
    // The Latin name, first, is never translated.
    for (std::size_t i = 0; i < kRemedyNames.size(); ++i) {
        const std::string_view name = remedy.*kRemedyNames[i].Value;
        out.field(caption(kRemedyNames[i]), i == 0 ? text(name) : RemedyText(name));
    }
    out.block(caption(kSymptomsField), RemedyText(remedy.*kSymptomsField.Value));
    out.block(caption(kSideEffectsField), RemedyText(remedy.*kSideEffectsField.Value));
    out.gap();
    out.note(RulesText(kHealthNotice));
}

RtfReadResult FillReadingText(QTextDocument &document, const Reading &reading)
{
    // Clearing first lets the writer's first piece land in an empty first block.
    if (reading.savedRtf.isEmpty()) {
        document.clear();
        FillReadingDocument(document, reading.details);
        return {true, QString()};
    }
    const RtfReadResult read = ReadRtf(reading.savedRtf, document);
    // The rebuilt text replaces an unreadable RTF, yet the failed result is returned so the caller
    // can still report it.
    if (!read.ok) {
        document.clear();
        FillReadingDocument(document, reading.details);
    }
    return read;
}

#include "document/ReadingDocument.h"

#include "birth/BirthNote.h"
#include "document/Colours.h"
#include "engine/ReadingFields.h"
#include "language/EngineText.h"

#include <QCoreApplication>
#include <QTextCursor>
#include <QTextDocument>

#include <span>

namespace ReadingDocument {

namespace {
// The reading's own captions, translated under the context "ReadingDocument".
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(ReadingDocument)
};

class Writer {
public:
    // One edit of the document: a box showing it lays the reading out once, not once per
    // paragraph and run.
    explicit Writer(QTextDocument &document) : m_cursor(&document) { m_cursor.beginEditBlock(); }
    ~Writer() { m_cursor.endEditBlock(); }
    Writer(const Writer &) = delete;
    Writer &operator=(const Writer &) = delete;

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
        //: Between a field's caption and its value in the reading ("Sun Sign: Aries"), as the
        //: language's typography has it: ": " in English, a no-break space before the colon
        //: in French.
        m_cursor.insertText(caption + Texts::tr(": "), captionFormat());
        m_cursor.insertText(value, valueFormat(boldValue));
    }

    // A caption on its line, then the value's lines below it.
    void block(const QString &caption, const QString &value)
    {
        if (!caption.isEmpty()) {
            paragraph();
            m_cursor.insertText(caption, captionFormat());
        }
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

void Fill(QTextDocument &document, const modZelvane::BirthDetails &details)
{
    Fill(document, Reading(details));
}

void Fill(QTextDocument &document, const Reading &reading)
{
    using namespace modZelvane;
    if (!reading.sign() || !reading.remedy())
        return;
    const BirthDetails &details = reading.details();
    const SignProfile &sign = *reading.sign();
    const RemedyProfile &remedy = *reading.remedy();

    using EngineText::FieldValue;
    const auto caption = [](const auto &field) { return EngineText::FieldText(field.caption); };
    Writer out(document);
    // The name and the date in one pass: a typed name is text only, whatever it holds ("%1"
    // included).
    out.heading(Texts::tr("Zelvane reading for %1, born %2")
                    .arg(QString::fromStdString(details.strUserName), BirthNote::BornText(details)),
                12);
    out.gap();
    out.heading(Texts::tr("Sun Sign Characteristics"), 10);
    // The sign's name, the notes on a change of sign near the birth and on the Sun's place at a
    // known time, then its other fields.
    out.field(caption(kSignFields.front()), FieldValue(sign, kSignFields.front()));
    for (const QString &note : BirthNote::Notes(details))
        out.note(note);
    for (const SignField &field : std::span(kSignFields).subspan(1))
        out.field(caption(field), FieldValue(sign, field));
    for (const SignField &field : kSignTraits)
        out.block(caption(field), FieldValue(sign, field));
    out.gap();
    out.heading(caption(kHealthField), 10);
    out.block(QString(), FieldValue(sign, kHealthField));
    out.gap();
    out.heading(Texts::tr("Associated Homeopathy Medicine"), 10);
    out.field(caption(kMedicineNameField), FieldValue(remedy, kMedicineNameField).toUpper(), true);
    for (const RemedyField &field : kRemedyNames)
        out.field(caption(field), FieldValue(remedy, field));
    out.block(caption(kSymptomsField), FieldValue(remedy, kSymptomsField));
    out.block(caption(kSideEffectsField), FieldValue(remedy, kSideEffectsField));
    out.gap();
    out.note(EngineText::RulesText(kHealthNotice));
}

RtfReader::Result FillText(QTextDocument &document, const Reading &reading)
{
    if (reading.savedRtf.isEmpty()) {
        document.clear();
        Fill(document, reading);
        return {true, QString()};
    }
    const RtfReader::Result read =
        RtfReader::Read(reading.savedRtf, document, RtfReader::Faces::Installed);
    if (!read.ok) {
        document.clear();
        Fill(document, reading);
    }
    return read;
}

QString PlainText(const QTextDocument &document)
{
    // As toPlainText, but for the no-break spaces: the marks of frames and the paragraph and
    // line separators end lines.
    QString text = document.toRawText();
    for (QChar &character : text) {
        switch (character.unicode()) {
        case 0xfdd0: // a frame begins
        case 0xfdd1: // a frame ends
        case QChar::ParagraphSeparator:
        case QChar::LineSeparator:
            character = u'\n';
            break;
        default:
            break;
        }
    }
    return text;
}

} // namespace ReadingDocument

#include "ReadingDocument.h"

#include "EngineText.h"
#include "SignTable.h"

#include <QCoreApplication>
#include <QTextCursor>
#include <QTextDocument>

namespace {
const QColor kDarkRed(192, 0, 0);
const QColor kRed(255, 0, 0);

QString text(std::string_view view)
{
    return QString::fromUtf8(view.data(), static_cast<qsizetype>(view.size()));
}

// The reading's own captions, translated under the context "ReadingDocument".
struct ReadingDocument {
    Q_DECLARE_TR_FUNCTIONS(ReadingDocument)
};

class Writer {
public:
    explicit Writer(QTextDocument &document) : m_cursor(&document) {}

    void heading(const QString &title, double points)
    {
        QTextCharFormat format;
        format.setFontWeight(QFont::Bold);
        format.setFontPointSize(points);
        format.setForeground(kDarkRed);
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
        format.setForeground(kDarkRed);
        return format;
    }

    static QTextCharFormat valueFormat(bool bold)
    {
        QTextCharFormat format;
        format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
        format.setForeground(kRed);
        return format;
    }

    QTextCursor m_cursor;
    bool m_first = true;
};
} // namespace

void FillReadingDocument(QTextDocument &document, const modZelvane::BirthDetails &details)
{
    const auto signRow = modZelvane::FindSign(details.strSunSign);
    const auto remedyRow = modZelvane::FindRemedy(details.strRemedyName);
    if (!signRow || !remedyRow)
        return;
    const modZelvane::SignProfile &sign = modZelvane::SignTable[*signRow];
    const modZelvane::RemedyProfile &remedy = modZelvane::RemedyTable[*remedyRow];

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
    out.field(ReadingDocument::tr("Sun Sign"), SignText(sign.SignName));
    const QString cusp = CuspNoteText(details.strBirthMonth, details.intBirthDay);
    if (!cusp.isEmpty())
        out.note(cusp);
    out.field(ReadingDocument::tr("Element"), SignText(sign.Element));
    out.field(ReadingDocument::tr("Ruling Planet"), SignText(sign.RulingPlanet));
    out.field(ReadingDocument::tr("Lucky Number"), SignText(sign.LuckyNumbers));
    out.field(ReadingDocument::tr("Lucky Color"), SignText(sign.LuckyColor));
    out.field(ReadingDocument::tr("Lucky Day"), SignText(sign.LuckyDay));
    out.field(ReadingDocument::tr("Birth Stone"), SignText(sign.BirthStone));
    out.field(ReadingDocument::tr("Quality"), SignText(sign.Quality));
    out.field(ReadingDocument::tr("Compatibility"), SignText(sign.Compatibility));
    out.field(ReadingDocument::tr("Famous Person"), SignText(sign.FamousPersons));
    out.block(ReadingDocument::tr("Positive Traits"), SignText(sign.PositiveTraits));
    out.block(ReadingDocument::tr("Negative Traits"), SignText(sign.NegativeTraits));
    out.gap();
    out.heading(ReadingDocument::tr("Health Problems"), 10);
    out.block(QString(), SignText(sign.HealthText));
    out.gap();
    out.heading(ReadingDocument::tr("Associated Homeopathy Medicine"), 10);
    out.field(ReadingDocument::tr("Homeopathy Medicine Name"), text(remedy.LatinName).toUpper(),
              true);
    out.field(ReadingDocument::tr("Latin Name"), text(remedy.LatinName));
    out.field(ReadingDocument::tr("English Name"), RemedyText(remedy.EnglishName));
    out.field(ReadingDocument::tr("Common Name"), RemedyText(remedy.CommonName));
    out.block(ReadingDocument::tr("Remedy for following Symptoms:"), RemedyText(remedy.Symptoms));
    out.block(ReadingDocument::tr("Side Effects"), RemedyText(remedy.SideEffects));
    out.gap();
    out.note(RulesText(modZelvane::kHealthNotice));
}

RtfReadResult FillReadingText(QTextDocument &document, const Reading &reading)
{
    if (reading.savedRtf.isEmpty()) {
        document.clear();
        FillReadingDocument(document, reading.details);
        return {true, QString()};
    }
    const RtfReadResult read = ReadRtf(reading.savedRtf, document);
    if (!read.ok) {
        document.clear();
        FillReadingDocument(document, reading.details);
    }
    return read;
}

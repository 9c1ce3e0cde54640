#include "ReadingDocument.h"

#include "SignTable.h"

#include <QTextCursor>
#include <QTextDocument>

namespace {
const QColor kDarkRed(192, 0, 0);
const QColor kRed(255, 0, 0);

QString text(std::string_view view)
{
    return QString::fromUtf8(view.data(), static_cast<qsizetype>(view.size()));
}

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
    // Joined piece by piece: a typed name is text only, whatever characters it holds.
    out.heading(QStringLiteral("Zelvane reading for ") +
                    QString::fromStdString(details.strUserName) + QStringLiteral(", born ") +
                    QString::fromStdString(details.strBirthMonth) + u' ' +
                    QString::number(details.intBirthDay) + QStringLiteral(", ") +
                    QString::number(details.intBirthYear),
                12);
    out.gap();
    out.heading(QStringLiteral("Sun Sign Characteristics"), 10);
    out.field(QStringLiteral("Sun Sign"), text(sign.SignName));
    const std::string cusp = modZelvane::CuspNote(details.strBirthMonth, details.intBirthDay);
    if (!cusp.empty())
        out.note(QString::fromStdString(cusp));
    out.field(QStringLiteral("Element"), text(sign.Element));
    out.field(QStringLiteral("Ruling Planet"), text(sign.RulingPlanet));
    out.field(QStringLiteral("Lucky Number"), text(sign.LuckyNumbers));
    out.field(QStringLiteral("Lucky Color"), text(sign.LuckyColor));
    out.field(QStringLiteral("Lucky Day"), text(sign.LuckyDay));
    out.field(QStringLiteral("Birth Stone"), text(sign.BirthStone));
    out.field(QStringLiteral("Quality"), text(sign.Quality));
    out.field(QStringLiteral("Compatibility"), text(sign.Compatibility));
    out.field(QStringLiteral("Famous Person"), text(sign.FamousPersons));
    out.block(QStringLiteral("Positive Traits"), text(sign.PositiveTraits));
    out.block(QStringLiteral("Negative Traits"), text(sign.NegativeTraits));
    out.gap();
    out.heading(QStringLiteral("Health Problems"), 10);
    out.block(QString(), text(sign.HealthText));
    out.gap();
    out.heading(QStringLiteral("Associated Homeopathy Medicine"), 10);
    out.field(QStringLiteral("Homeopathy Medicine Name"), text(remedy.LatinName).toUpper(), true);
    out.field(QStringLiteral("Latin Name"), text(remedy.LatinName));
    out.field(QStringLiteral("English Name"), text(remedy.EnglishName));
    out.field(QStringLiteral("Common Name"), text(remedy.CommonName));
    out.block(QStringLiteral("Remedy for following Symptoms:"), text(remedy.Symptoms));
    out.block(QStringLiteral("Side Effects"), text(remedy.SideEffects));
    out.gap();
    out.note(text(modZelvane::kHealthNotice));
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

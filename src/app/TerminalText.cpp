/*
 * Rewrites outside text for a terminal one UTF-16 unit at a time, copying each unit or replacing
 * it with its escape. Name escapes more kinds of unit than Body does.
 */
#include "app/TerminalText.h"

#include "platform/NativePath.h"

namespace TerminalText {

namespace {
void appendEscaped(QString &text, char16_t unit)
{
    text += unit <= 0xFF ? QStringLiteral("\\x%1").arg(unit, 2, 16, QLatin1Char('0'))
                         : QStringLiteral("\\u%1").arg(unit, 4, 16, QLatin1Char('0'));
}

bool isControl(QChar ch)
{
    return ch.category() == QChar::Other_Control; // C0, DEL and C1
}

// The characters that change the direction of what follows them on the line.
bool isDirectionControl(char16_t unit)
{
    return unit == 0x061C || unit == 0x200E || unit == 0x200F ||
           (unit >= 0x202A && unit <= 0x202E) || (unit >= 0x2066 && unit <= 0x2069);
}
} // namespace

QString Name(const QString &text)
{
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        // A byte the name keeps is tested before anything else, so it is escaped as that byte's
        // value.
        if (const std::optional<unsigned char> kept = NativePath::KeptByte(text, i))
            appendEscaped(shown, *kept);
        else if (isControl(ch) || ch == QChar::LineSeparator || ch == QChar::ParagraphSeparator ||
                 isDirectionControl(ch.unicode()))
            appendEscaped(shown, ch.unicode());
        else
            shown += ch;
    }
    return shown;
}

QString Body(const QString &text)
{
    QString shown;
    shown.reserve(text.size());
    for (const QChar ch : text) {
        // Line feed and tab pass through so the body keeps its layout, but a carriage return is
        // still escaped.
        if (isControl(ch) && ch != u'\n' && ch != u'\t')
            appendEscaped(shown, ch.unicode());
        else
            shown += ch;
    }
    return shown;
}

} // namespace TerminalText

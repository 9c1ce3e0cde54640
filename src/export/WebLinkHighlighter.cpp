/*
 * Underlines each web address that FindWebLinks finds in a text block and gives it the palette's
 * link colour, as highlighter formats that touch only the layout.
 */
#include "WebLinkHighlighter.h"

#include "WebLinks.h"

#include <QGuiApplication>
#include <QPalette>
#include <QTextCharFormat>

WebLinkHighlighter::WebLinkHighlighter(QTextDocument *document) : QSyntaxHighlighter(document) {}

void WebLinkHighlighter::highlightBlock(const QString &text)
{
    QTextCharFormat linkFormat;
    linkFormat.setFontUnderline(true);
    linkFormat.setForeground(QGuiApplication::palette().color(QPalette::Link));
    // Each link's qsizetype start and length are narrowed to the int that setFormat takes.
    for (const WebLink &link : FindWebLinks(text))
        setFormat(static_cast<int>(link.start), static_cast<int>(link.length), linkFormat);
}

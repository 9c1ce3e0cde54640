#include "windows/WebLinkHighlighter.h"

#include "document/WebLinks.h"

#include <QSignalBlocker>
#include <QTextDocument>

WebLinkHighlighter::WebLinkHighlighter(QTextDocument *document, const QColor &linkColour)
    : QSyntaxHighlighter(static_cast<QObject *>(document))
{
    m_linkFormat.setFontUnderline(true);
    m_linkFormat.setForeground(linkColour);
    // Switching links on re-formats the layout only, so the document tells its listeners (a
    // box's change signal) nothing; and it happens now, not on a later turn of the event loop.
    const QSignalBlocker quiet(document);
    setDocument(document);
    rehighlight();
}

WebLinkHighlighter::~WebLinkHighlighter()
{
    // Switching them off is no change of the text either.
    if (QTextDocument *current = document()) {
        const QSignalBlocker quiet(current);
        setDocument(nullptr);
    }
}

void WebLinkHighlighter::highlightBlock(const QString &text)
{
    for (const WebLinks::Link &link : WebLinks::Find(text))
        setFormat(static_cast<int>(link.start), static_cast<int>(link.length), m_linkFormat);
}

// Shows the web addresses of a document as links (underlined, in the link colour given: that of
// the box the document is shown in, so they read on its background) in the layout only:
// the document's text, formats and undo history stay untouched, and switching the links on
// or off is not reported as a change of the text.
#pragma once

#include <QSyntaxHighlighter>
#include <QTextCharFormat>

class WebLinkHighlighter : public QSyntaxHighlighter {
    Q_OBJECT
public:
    WebLinkHighlighter(QTextDocument *document, const QColor &linkColour);
    ~WebLinkHighlighter() override;

protected:
    void highlightBlock(const QString &text) override;

private:
    QTextCharFormat m_linkFormat;
};

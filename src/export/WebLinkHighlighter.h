// Shows the web addresses of a document as links (underlined, link colour) in the layout only:
// the document's text, formats and undo history stay untouched, and switching the links on
// or off is not reported as a change of the text.
#pragma once

#include <QSyntaxHighlighter>

class WebLinkHighlighter : public QSyntaxHighlighter {
    Q_OBJECT
public:
    explicit WebLinkHighlighter(QTextDocument *document);
    ~WebLinkHighlighter() override;

protected:
    void highlightBlock(const QString &text) override;
};

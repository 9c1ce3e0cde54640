// Shows the web addresses of a document as links (underlined, link colour) in the layout only:
// the document's text, formats and undo history stay untouched.
#pragma once

#include <QSyntaxHighlighter>

class WebLinkHighlighter : public QSyntaxHighlighter {
    Q_OBJECT
public:
    explicit WebLinkHighlighter(QTextDocument *document);

protected:
    void highlightBlock(const QString &text) override;
};

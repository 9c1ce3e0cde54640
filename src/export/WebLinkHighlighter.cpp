#include "WebLinkHighlighter.h"

WebLinkHighlighter::WebLinkHighlighter(QTextDocument *document) : QSyntaxHighlighter(document) {}

void WebLinkHighlighter::highlightBlock(const QString &) {}

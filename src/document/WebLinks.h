// Web addresses in typed text: where they are, and which of them may be opened.
#pragma once

#include <QList>
#include <QString>
#include <QStringView>

namespace WebLinks {

struct Link {
    qsizetype start = 0;  // position in the text
    qsizetype length = 0; // characters of the link, trailing punctuation excluded
};

QList<Link> Find(QStringView text);

// The address to open for a link's text: http and https addresses as they are, the www. form
// as http; empty for anything else (file:, javascript:, paths ...), which is never opened.
QString OpenableAddress(QStringView linkText);

} // namespace WebLinks

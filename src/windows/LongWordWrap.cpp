#include "windows/LongWordWrap.h"

#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <QTextEdit>

namespace {
// Whether the text holds a run with no line-break opportunity longer than the longest word, by
// the Unicode line-breaking rules Qt's layout follows: a no-break space (U+00A0, U+2007,
// U+202F) or a joiner (U+2060, U+FEFF, U+200D) joins, closing brackets cling to what precedes
// them. One pass over the text.
bool holdsLongRun(const QString &text)
{
    if (text.size() <= LongWordWrap::kLongestWord)
        return false;
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    qsizetype previous = 0;
    for (qsizetype next = breaks.toNextBoundary(); next >= 0; next = breaks.toNextBoundary()) {
        if (next - previous > LongWordWrap::kLongestWord)
            return true;
        previous = next;
    }
    return false;
}
} // namespace

LongWordWrap::LongWordWrap(QTextEdit *box)
    : QObject(box), m_box(box), m_usualMode(box->wordWrapMode())
{
    // Before the layout hears of the change, so the long run is never laid out word-wise.
    connect(box->document(), &QTextDocument::contentsChange, this,
            [this](int from, int, int added) { checkChange(from, added); });
}

void LongWordWrap::protect(QTextEdit *box)
{
    auto *guard = new LongWordWrap(box);
    // The text the box already holds (a saved reading's) is laid out as well.
    guard->checkChange(0, box->document()->characterCount() - 1);
}

void LongWordWrap::checkChange(int from, int added)
{
    const QTextDocument *document = m_box->document();
    // An emptied box (a window shown again with another text) starts over.
    if (document->isEmpty())
        m_box->setWordWrapMode(m_usualMode);
    if (m_box->wordWrapMode() == QTextOption::WrapAnywhere)
        return;
    const QTextBlock last = document->findBlock(from + added);
    for (QTextBlock block = document->findBlock(from); block.isValid(); block = block.next()) {
        if (holdsLongRun(block.text())) {
            m_box->setWordWrapMode(QTextOption::WrapAnywhere);
            return;
        }
        if (block == last)
            return;
    }
}

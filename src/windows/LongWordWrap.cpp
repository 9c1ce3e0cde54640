#include "LongWordWrap.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

namespace {
bool holdsLongRun(const QString &text)
{
    qsizetype run = 0;
    for (const QChar ch : text) {
        run = ch.isSpace() ? 0 : run + 1;
        if (run > LongWordWrap::kLongestWord)
            return true;
    }
    return false;
}
} // namespace

LongWordWrap::LongWordWrap(QTextEdit *box) : QObject(box), m_box(box)
{
    // Before the layout hears of the change, so the long run is never laid out word-wise.
    connect(box->document(), &QTextDocument::contentsChange, this,
            [this](int from, int, int added) { checkChange(from, added); });
}

void LongWordWrap::protect(QTextEdit *box)
{
    new LongWordWrap(box);
}

void LongWordWrap::checkChange(int from, int added)
{
    if (m_box->wordWrapMode() == QTextOption::WrapAnywhere)
        return;
    const QTextDocument *document = m_box->document();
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

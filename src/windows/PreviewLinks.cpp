#include "windows/PreviewLinks.h"

#include "desktop/Desktop.h"
#include "document/WebLinks.h"
#include "windows/WebLinkHighlighter.h"

#include <QAbstractTextDocumentLayout>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>

PreviewLinks::PreviewLinks(QTextEdit *box) : QObject(box), m_box(box) {}

PreviewLinks *PreviewLinks::attach(QTextEdit *box)
{
    auto *links = new PreviewLinks(box);
    links->setEnabled(true);
    return links;
}

void PreviewLinks::setEnabled(bool on)
{
    if (on == m_enabled)
        return;
    m_enabled = on;
    if (on) {
        m_highlighter =
            new WebLinkHighlighter(m_box->document(), m_box->palette().color(QPalette::Link));
        m_box->viewport()->installEventFilter(this);
    } else {
        delete m_highlighter; // takes its formats off the layout
        m_box->viewport()->removeEventFilter(this);
    }
}

// Opens the link under a left-button press and lets the press go on to the box.
bool PreviewLinks::eventFilter(QObject *, QEvent *event)
{
    if (event->type() != QEvent::MouseButtonPress)
        return false;
    const auto *mouse = static_cast<QMouseEvent *>(event);
    if (mouse->button() != Qt::LeftButton)
        return false;
    // The character under the press itself, not the nearest caret position: a press on the
    // right half of the character before a link is not on the link.
    const QPointF inDocument = mouse->position() + QPointF(m_box->horizontalScrollBar()->value(),
                                                           m_box->verticalScrollBar()->value());
    const int position = m_box->document()->documentLayout()->hitTest(inDocument, Qt::ExactHit);
    if (position < 0)
        return false;
    const QTextBlock block = m_box->document()->findBlock(position);
    const QString blockText = block.text();
    const qsizetype offset = position - block.position();
    for (const WebLinks::Link &link : WebLinks::Find(blockText)) {
        if (offset >= link.start && offset < link.start + link.length) {
            const QString address =
                WebLinks::OpenableAddress(QStringView(blockText).mid(link.start, link.length));
            if (!address.isEmpty())
                Desktop::current().openAddress(address);
            break;
        }
    }
    return false;
}

#include "modRTB.h"

#include "Desktop.h"
#include "WebLinkHighlighter.h"
#include "WebLinks.h"

#include <QAbstractTextDocumentLayout>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>

namespace modRTB {

namespace {
// Opens the link under a left-button press and lets the press go on to the box.
class LinkClickFilter : public QObject {
public:
    explicit LinkClickFilter(QTextEdit *rtb) : m_rtb(rtb) {}

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::MouseButtonPress)
            return false;
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton)
            return false;
        // The character under the press itself, not the nearest caret position: a press on
        // the right half of the character before a link is not on the link.
        const QPointF inDocument =
            mouse->position() +
            QPointF(m_rtb->horizontalScrollBar()->value(), m_rtb->verticalScrollBar()->value());
        const int position = m_rtb->document()->documentLayout()->hitTest(inDocument, Qt::ExactHit);
        if (position < 0)
            return false;
        const QTextBlock block = m_rtb->document()->findBlock(position);
        const QString blockText = block.text();
        const qsizetype offset = position - block.position();
        for (const WebLink &link : FindWebLinks(blockText)) {
            if (offset >= link.start && offset < link.start + link.length) {
                const QString address =
                    OpenableAddress(QStringView(blockText).mid(link.start, link.length));
                if (!address.isEmpty())
                    desktop().openAddress(address);
                break;
            }
        }
        return false;
    }

private:
    QTextEdit *m_rtb;
};

struct LinkState {
    QPointer<QTextEdit> rtb;
    QPointer<WebLinkHighlighter> highlighter;
    QPointer<LinkClickFilter> filter;
    bool enabled = false;
};

LinkState &state()
{
    static LinkState links;
    return links;
}
} // namespace

void EnableRTBLinks(QTextEdit *rtb, QWidget *)
{
    LinkState &links = state();
    links.rtb = rtb;
    links.highlighter =
        new WebLinkHighlighter(rtb->document(), rtb->palette().color(QPalette::Link));
    links.filter = new LinkClickFilter(rtb);
    links.filter->setParent(rtb);
    rtb->viewport()->installEventFilter(links.filter);
    links.enabled = true;
}

void DisableRTBLinks()
{
    LinkState &links = state();
    if (!links.enabled)
        return;
    delete links.highlighter; // takes its formats off the layout
    if (links.rtb && links.filter)
        links.rtb->viewport()->removeEventFilter(links.filter);
    delete links.filter;
    links = LinkState{};
}

bool LinksEnabled()
{
    return state().enabled;
}

} // namespace modRTB

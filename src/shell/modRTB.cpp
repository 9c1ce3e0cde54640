#include "modRTB.h"

#include "Desktop.h"
#include "WebLinkHighlighter.h"
#include "WebLinks.h"

#include <QMouseEvent>
#include <QPointer>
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
        const QTextCursor hit = m_rtb->cursorForPosition(mouse->position().toPoint());
        const QString blockText = hit.block().text();
        const qsizetype offset = hit.positionInBlock();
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
    links.highlighter = new WebLinkHighlighter(rtb->document());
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

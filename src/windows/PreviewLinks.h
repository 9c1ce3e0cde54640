// Clickable web addresses in the preview's rich text box, while switched on: addresses show as
// links (in the layout only, the document is untouched), and a left-button press exactly on
// one opens it once in the browser; the press still reaches the box and places the caret.
// Switching on or off is no change of the text and leaves the clipboard alone.
#pragma once

#include <QObject>
#include <QPointer>

class QTextEdit;
class WebLinkHighlighter;

class PreviewLinks : public QObject {
    Q_OBJECT
public:
    // Gives the box its links, switched on; they live as long as the box.
    static PreviewLinks *attach(QTextEdit *box);

    void setEnabled(bool on);
    bool isEnabled() const { return m_enabled; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit PreviewLinks(QTextEdit *box);

    QTextEdit *m_box;
    QPointer<WebLinkHighlighter> m_highlighter;
    bool m_enabled = false;
};

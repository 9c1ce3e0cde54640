// Clickable web addresses in the preview's rich text box, while the preview is open: addresses
// show as links (in the layout only, the document is untouched), and a left-button press on
// one opens it once in the browser; the press still reaches the box and places the caret.
#pragma once

class QTextEdit;
class QWidget;

namespace modRTB {

// form: the window that holds the box; links need only the box itself.
void EnableRTBLinks(QTextEdit *rtb, QWidget *form);
void DisableRTBLinks();
bool LinksEnabled();

} // namespace modRTB

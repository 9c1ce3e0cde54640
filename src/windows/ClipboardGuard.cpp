/*
 * Each protected box gets its own guard, parented to the box, which watches the box's viewport for
 * mouse events and the box's textChanged signal. Both paths call takeBackOwnCopy, and it clears
 * the clipboard only when the desktop says the clipboard holds this program's data.
 */
#include "windows/ClipboardGuard.h"

#include "desktop/Desktop.h"

#include <QEvent>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {
void takeBackOwnCopy()
{
    if (Desktop::current().clipboardHoldsOwnData())
        Desktop::current().clearClipboard();
}
} // namespace

void ClipboardGuard::protect(QAbstractScrollArea *box)
{
    auto *guard = new ClipboardGuard(box);
    box->viewport()->setMouseTracking(true); // moves without a button count too
    box->viewport()->installEventFilter(guard);
    if (auto *rich = qobject_cast<QTextEdit *>(box))
        connect(rich, &QTextEdit::textChanged, guard, takeBackOwnCopy);
    else if (auto *plain = qobject_cast<QPlainTextEdit *>(box))
        connect(plain, &QPlainTextEdit::textChanged, guard, takeBackOwnCopy);
}

bool ClipboardGuard::eventFilter(QObject *, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        takeBackOwnCopy();
        break;
    default:
        break;
    }
    // Returning false lets every event go on to the box, so clicks, selection and scrolling still
    // work as usual.
    return false;
}

#include "windows/ReadingDrop.h"

#include "platform/NativePath.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

#include <optional>

namespace {
// The one reading file a drag carries, or nothing.
std::optional<QString> draggedReading(const QMimeData *data)
{
    if (!data || !data->hasUrls() || data->urls().size() != 1)
        return std::nullopt;
    const QUrl url = data->urls().constFirst();
    if (!url.isLocalFile() || !url.fileName().endsWith(QLatin1String(".zod"), Qt::CaseInsensitive))
        return std::nullopt;
    // The name's own bytes, percent-encoded in the address, which need not be UTF-8.
    return NativePath::FromNative(
        QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()));
}
} // namespace

ReadingDrop *ReadingDrop::attach(QWidget *window)
{
    auto *drop = new ReadingDrop(window);
    window->setAcceptDrops(true);
    window->installEventFilter(drop);
    return drop;
}

bool ReadingDrop::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::DragEnter) {
        auto *enter = static_cast<QDragEnterEvent *>(event);
        if (!draggedReading(enter->mimeData()))
            return false; // the window's own answer: no
        enter->acceptProposedAction();
        return true;
    }
    if (event->type() == QEvent::Drop) {
        auto *drop = static_cast<QDropEvent *>(event);
        const std::optional<QString> path = draggedReading(drop->mimeData());
        if (!path)
            return false;
        drop->acceptProposedAction();
        // After the drop has ended: a refusal's message must not hold up the drag's source.
        QMetaObject::invokeMethod(
            this, [this, file = *path] { emit readingDropped(file); }, Qt::QueuedConnection);
        return true;
    }
    return QObject::eventFilter(watched, event);
}

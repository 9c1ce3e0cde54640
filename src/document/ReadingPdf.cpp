#include "document/ReadingPdf.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFontMetrics>
#include <QLocale>
#include <QPageRanges>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>

#include <memory>

// Qt's resolution for the screen: its text layout takes a frame's margins at this resolution
// and scales them to the device's.
int qt_defaultDpiX(); // NOLINT(readability-identifier-naming): Qt's own
int qt_defaultDpiY(); // NOLINT(readability-identifier-naming): Qt's own

namespace ReadingPdf {

namespace {

// Characters; a page holds some 3,500 in the reading's sizes.
constexpr int kLongParagraph = 1000;

// A copy of the document laid out on pages of the device's printable size, with 2 cm margins.
std::unique_ptr<QTextDocument> laidOut(const QTextDocument &document, QPaintDevice &device,
                                       QMarginsF margins)
{
    // A child of the document, as in Qt's print: what the copy shows that is not text (an image
    // pasted in) it asks the document for, never loads on its own.
    std::unique_ptr<QTextDocument> pages(document.clone(const_cast<QTextDocument *>(&document)));
    for (QTextBlock from = document.firstBlock(), to = pages->firstBlock();
         from.isValid() && to.isValid(); from = from.next(), to = to.next()) {
        // The formats the preview lays over the text (its links) print as well.
        to.layout()->setFormats(from.layout()->formats());
    }
    // Each change below lays the whole text out again. The page first: laid out at the
    // device's resolution on the preview's width, narrower than a page after the margins, a
    // paragraph of a few letters a line took minutes.
    pages->setPageSize(QSizeF(device.width(), device.height()));
    pages->documentLayout()->setPaintDevice(&device);
    // A long paragraph keeps its text shaped in the device's fonts from layout to drawing (set
    // after the device, before the last layout); a short one is shaped again for the page or
    // two it is drawn on, and takes no memory meanwhile.
    for (QTextBlock block = pages->firstBlock(); block.isValid(); block = block.next()) {
        if (block.length() > kLongParagraph)
            block.layout()->setCacheEnabled(true);
    }
    QTextFrameFormat frame = pages->rootFrame()->frameFormat();
    frame.setLeftMargin(margins.left());
    frame.setRightMargin(margins.right());
    frame.setTopMargin(margins.top());
    frame.setBottomMargin(margins.bottom());
    pages->rootFrame()->setFrameFormat(frame);
    return pages;
}

} // namespace

void Print(const QTextDocument &document, QPagedPaintDevice &device)
{
    // A device that leaves no margin of its own gets 2 mm, as from Qt's print.
    if (device.pageLayout().margins(QPageLayout::Millimeter).isNull())
        device.setPageMargins(QMarginsF(2, 2, 2, 2), QPageLayout::Millimeter);
    QPainter painter(&device);
    if (!painter.isActive())
        return;
    // 2 cm, at the resolution the layout scales margins from.
    const int screenX = qt_defaultDpiX();
    const int screenY = qt_defaultDpiY();
    const int marginX = int(2 / 2.54 * screenX);
    const int marginY = int(2 / 2.54 * screenY);
    const std::unique_ptr<QTextDocument> pages =
        laidOut(document, device, QMarginsF(marginX, marginY, marginX, marginY));
    const QRectF body(0, 0, device.width(), device.height());
    // The page number below the text's right edge, in the device's pixels.
    const QPointF numberAt(body.width() - marginX * (double(device.logicalDpiX()) / screenX),
                           body.height() - marginY * (double(device.logicalDpiY()) / screenY) +
                               QFontMetrics(pages->defaultFont(), &device).ascent() +
                               5 * device.logicalDpiY() / 72.0);

    const QPageRanges ranges = device.pageRanges();
    const int count = pages->pageCount();
    const int first = ranges.isEmpty() ? 1 : std::max(1, ranges.firstPage());
    const int last = ranges.isEmpty() ? count : std::min(count, ranges.lastPage());
    for (int page = first; page <= last; ++page) {
        if (page > first && !device.newPage())
            return;
        if (!ranges.isEmpty() && !ranges.contains(page))
            continue; // a gap in the range stays an empty sheet, as from Qt's print
        painter.save();
        const QRectF view(0, (page - 1) * body.height(), body.width(), body.height());
        painter.translate(body.left(), body.top() - view.top());
        painter.setClipRect(view);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = view;
        // Black on the paper whatever the desktop's colours.
        context.palette.setColor(QPalette::Text, Qt::black);
        pages->documentLayout()->draw(&painter, context);
        painter.setClipping(false);
        painter.setFont(pages->defaultFont());
        const QString number = QString::number(page);
        painter.drawText(qRound(numberAt.x() - painter.fontMetrics().horizontalAdvance(number)),
                         qRound(numberAt.y() + view.top()), number);
        painter.restore();
    }
}

QByteArray FromDocument(const QTextDocument &document)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setCreator(QStringLiteral("Zelvane"));
        writer.setTitle(QStringLiteral("Zelvane reading"));
        writer.setResolution(kDotsPerInch);
        // The paper a printer here would hold.
        writer.setPageSize(QPageSize(
            QLocale::system().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                               : QPageSize::A4));
        Print(document, writer);
    } // the writer finishes the file when it goes
    const QByteArray pdf = buffer.data();
    return pdf.startsWith("%PDF-") ? pdf : QByteArray();
}

} // namespace ReadingPdf

#include "document/ReadingPdf.h"

#include <QBuffer>
#include <QLocale>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>

namespace ReadingPdf {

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
        // The same pagination and margins as printing: QTextDocument::print takes any paged
        // device.
        document.print(&writer);
    } // the writer finishes the file when it goes
    const QByteArray pdf = buffer.data();
    return pdf.startsWith("%PDF-") ? pdf : QByteArray();
}

} // namespace ReadingPdf

#include "document/ReadingPdf.h"

#include <QBuffer>
#include <QLocale>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QThread>

#include <memory>

namespace ReadingPdf {

QByteArray FromDocument(const QTextDocument &document)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setCreator(QStringLiteral("Zelvane"));
        writer.setTitle(QStringLiteral("Zelvane reading"));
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

Job::Job(const QTextDocument &document)
{
    // The copy the thread works on: the text, and the formats that only the layout holds (the
    // links' look), which printing takes from the layout as it does from the shown document.
    QTextDocument *copy = document.clone();
    for (QTextBlock from = document.firstBlock(), to = copy->firstBlock();
         from.isValid() && to.isValid(); from = from.next(), to = to.next()) {
        if (from.layout())
            to.layout()->setFormats(from.layout()->formats());
    }
    // A thread of Qt's own: laying the copy out for print starts timers, which need one.
    m_thread.reset(QThread::create([this, copy] {
        const std::unique_ptr<QTextDocument> owned(copy);
        m_pdf = FromDocument(*owned);
    }));
    copy->moveToThread(m_thread.get());
    m_thread->start();
}

Job::~Job()
{
    m_thread->wait();
}

QByteArray Job::result()
{
    m_thread->wait();
    return m_pdf;
}

} // namespace ReadingPdf

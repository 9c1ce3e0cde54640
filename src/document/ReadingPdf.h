// The preview's text as a PDF file, for those without a printer: the same pages the printer
// gets, made by Qt's own PDF writer.
#pragma once

#include <QByteArray>

#include <memory>

class QTextDocument;
class QThread;

namespace ReadingPdf {

// The PDF's bytes; empty when the writer could not make them.
QByteArray FromDocument(const QTextDocument &document);

// The PDF of a document as it is now, made on a thread of its own while the user answers and
// picks a file: Qt takes longer than a frame to make one (it embeds the fonts), and a modal
// question or dialog leaves the document as it is meanwhile. The job has its own copy of the
// text and of its links' look; the document may change or go once the job has started.
class Job {
public:
    explicit Job(const QTextDocument &document);
    // Waits for the thread when the PDF was not asked for.
    ~Job();
    Job(const Job &) = delete;
    Job &operator=(const Job &) = delete;

    // FromDocument's answer, once the thread has made it.
    QByteArray result();

private:
    std::unique_ptr<QThread> m_thread;
    QByteArray m_pdf; // the thread's answer
};

} // namespace ReadingPdf

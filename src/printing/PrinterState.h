// What the print system says of a print queue once a reading was handed to it, and what the
// user is told of it. Qt hands a job to CUPS without a word about whether the queue took it:
// a queue that rejects jobs drops the reading, a stopped one holds it, and both looked to the
// user like a print that had gone through.
#pragma once

#include "printing/PrintQueue.h"

#include <optional>

#include <chrono>

namespace PrinterState {

// How long the print system is given to answer: Qt asks it a dozen things before its print
// dialog shows, so a server slower than this would hold the window a minute and more.
inline constexpr std::chrono::milliseconds kAnswerTime{2000};

// Whether the print server the program would print through (CUPS_SERVER, the client
// configuration, else the local one) answers a question about its default printer. Asked on a
// thread of its own; the calling thread handles its events while it waits, `wait` at most.
PrintService Probe(std::chrono::milliseconds wait = kAnswerTime);

// Asks CUPS about the queue a printer is named after (Qt names an instance "queue/instance";
// the state is the queue's), the same way.
PrinterQueue Query(const QString &printer, std::chrono::milliseconds wait = kAnswerTime);

// How a notice is shown: as information, a warning or an error.
enum class Weight { Information, Warning, Error };

struct Notice {
    QString text;
    Weight weight;
};

// What the user is told of the queue that got the reading; nothing when it prints.
std::optional<Notice> NoticeFor(const PrinterQueue &queue);

// What the user is told instead of the print dialog when the print system does not answer,
// offering the PDF file in its place (Yes saves one); nothing when it answers.
std::optional<QString> UnansweredText(PrintService service);

} // namespace PrinterState

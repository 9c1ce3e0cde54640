// What the print system says: whether it answers at all, and the state of the queue a job was
// handed to.
#pragma once

#include <QString>
#include <QStringList>

// Whether the print system (CUPS) answers: it may not run at all, or take a connection and
// never answer (a print server gone silent).
enum class PrintService { Answering, Down, Silent };

// A print queue as the print system reports it, once a job was handed to it.
struct PrinterQueue {
    QString name = {}; // the queue's name, as the print dialog lists it
    PrintService service = PrintService::Answering; // asked, the print system was so
    bool found = false;        // the print system answered for a queue of that name
    bool acceptingJobs = true; // a queue that rejects jobs drops what it is handed
    bool stopped = false;      // jobs wait in the queue until it is started or resumed
    QStringList reasons = {};  // its state reasons ("paused", "media-empty-error", ...)
    QString message = {};      // what the administrator or the driver said of its state
};

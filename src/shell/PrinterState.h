// What the print system says of a print queue once a reading was handed to it, and what the
// user is told of it. Qt hands a job to CUPS without a word about whether the queue took it:
// a queue that rejects jobs drops the reading, a stopped one holds it, and both looked to the
// user like a print that had gone through.
#pragma once

#include "shell/Desktop.h"

#include <optional>

namespace PrinterState {

// Asks CUPS about the queue a printer is named after (Qt names an instance "queue/instance";
// the state is the queue's).
Desktop::PrinterQueue Query(const QString &printer);

struct Notice {
    QString text;
    Desktop::Icon icon;
};

// What the user is told of the queue that got the reading; nothing when it prints.
std::optional<Notice> NoticeFor(const Desktop::PrinterQueue &queue);

} // namespace PrinterState

#include "shell/PrinterState.h"

#include <QCoreApplication>

#include <cups/cups.h>

#include <chrono>
#include <future>
#include <memory>
#include <thread>

namespace PrinterState {

namespace {
constexpr std::chrono::milliseconds kAnswerTime{2000};
// The state message CUPS gives a queue paused without a reason.
constexpr char kPausedMessage[] = "Paused";

// The state message, which cupsGetNamedDest does not ask for: what `cupsreject -r` and
// `cupsdisable -r` were given, or what the driver said. Empty when the queue does not say.
QString stateMessage(const char *printerUri)
{
    ipp_t *request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, printerUri);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                 "printer-state-message");
    const std::unique_ptr<ipp_t, decltype(&ippDelete)> response(
        cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/"), &ippDelete);
    if (!response)
        return {};
    ipp_attribute_t *message =
        ippFindAttribute(response.get(), "printer-state-message", IPP_TAG_TEXT);
    return message ? QString::fromUtf8(ippGetString(message, 0, nullptr)).trimmed() : QString();
}
Desktop::PrinterQueue ask(const QString &printer)
{
    Desktop::PrinterQueue queue;
    queue.name = printer.section(u'/', 0, 0);
    const QByteArray name = queue.name.toUtf8();
    const std::unique_ptr<cups_dest_t, void (*)(cups_dest_t *)> dest(
        cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.constData(), nullptr),
        [](cups_dest_t *found) { cupsFreeDests(1, found); });
    if (!dest)
        return queue;
    const auto option = [&](const char *key) {
        return QString::fromUtf8(cupsGetOption(key, dest->num_options, dest->options));
    };
    queue.found = true;
    // IPP's printer states: 3 idle, 4 processing, 5 stopped.
    queue.stopped = option("printer-state") == QLatin1String("5");
    queue.acceptingJobs = option("printer-is-accepting-jobs") != QLatin1String("false");
    queue.reasons = option("printer-state-reasons").split(u',', Qt::SkipEmptyParts);
    queue.reasons.removeAll(QStringLiteral("none"));
    if (const char *uri = cupsGetOption("printer-uri-supported", dest->num_options, dest->options))
        queue.message = stateMessage(uri);
    return queue;
}
} // namespace

Desktop::PrinterQueue Query(const QString &printer)
{
    // Asked on a thread of its own and waited for a while: the window asks, and a print server
    // that does not answer would hold it as long as CUPS waits (a minute and more). Without an
    // answer in time the queue counts as not found, and the thread ends when CUPS gives up.
    auto answer = std::make_shared<std::promise<Desktop::PrinterQueue>>();
    std::future<Desktop::PrinterQueue> answered = answer->get_future();
    std::thread([answer, printer] { answer->set_value(ask(printer)); }).detach();
    if (answered.wait_for(kAnswerTime) == std::future_status::ready)
        return answered.get();
    Desktop::PrinterQueue unknown;
    unknown.name = printer.section(u'/', 0, 0);
    return unknown;
}

std::optional<Notice> NoticeFor(const Desktop::PrinterQueue &queue)
{
    if (!queue.found)
        return Notice{QCoreApplication::translate(
                          "PrinterState",
                          "The printer \"%1\" could not be found, so the reading may not have "
                          "been printed.")
                          .arg(queue.name),
                      Desktop::Icon::Warning};
    // Why the queue is as it is: what it was told, else its reasons as CUPS names them.
    QStringList faults = queue.reasons;
    faults.removeAll(QStringLiteral("paused"));
    const QString reason = !queue.message.isEmpty() ? queue.message : faults.join(u", ");
    if (!queue.acceptingJobs)
        return Notice{reason.isEmpty()
                          ? QCoreApplication::translate(
                                "PrinterState",
                                "The reading could not be printed on \"%1\": the printer does not "
                                "accept print jobs.")
                                .arg(queue.name)
                          : QCoreApplication::translate(
                                "PrinterState",
                                "The reading could not be printed on \"%1\": the printer does not "
                                "accept print jobs (%2).")
                                .arg(queue.name, reason),
                      Desktop::Icon::Error};
    if (!queue.stopped)
        return std::nullopt;
    // Stopped by a fault of the printer's, or paused by whoever looks after it: either way the
    // reading waits in the queue.
    if (!faults.isEmpty())
        return Notice{QCoreApplication::translate(
                          "PrinterState",
                          "The printer \"%1\" has stopped (%2). The reading waits there until "
                          "the printer is started again.")
                          .arg(queue.name, reason),
                      Desktop::Icon::Warning};
    // Paused with a reason given (`cupsdisable -r`): the reason is told. Without one CUPS says
    // only "Paused", which the notice says already.
    if (!queue.message.isEmpty() &&
        queue.message.compare(QLatin1String(kPausedMessage), Qt::CaseInsensitive) != 0)
        return Notice{QCoreApplication::translate(
                          "PrinterState",
                          "The printer \"%1\" is paused (%2). The reading waits there until the "
                          "printer is resumed.")
                          .arg(queue.name, queue.message),
                      Desktop::Icon::Information};
    return Notice{QCoreApplication::translate(
                      "PrinterState",
                      "The printer \"%1\" is paused. The reading waits there until the printer "
                      "is resumed.")
                      .arg(queue.name),
                  Desktop::Icon::Information};
}

} // namespace PrinterState

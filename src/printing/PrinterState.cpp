#include "printing/PrinterState.h"

#include "printing/CupsLibrary.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <future>
#include <memory>
#include <thread>

namespace PrinterState {

namespace {
// The state message CUPS gives a queue paused without a reason.
constexpr char kPausedMessage[] = "Paused";

// Runs `ask` on a thread of its own and waits for its answer at most `wait`, handling the
// calling thread's events meanwhile: a print server that does not answer would hold the thread
// as long as CUPS waits (a minute and more). Without an answer in time, `late` is the answer,
// and the thread ends when CUPS gives up.
template <typename Answer, typename Ask>
Answer askAside(Ask ask, std::chrono::milliseconds wait, Answer late)
{
    auto answer = std::make_shared<std::promise<Answer>>();
    std::future<Answer> answered = answer->get_future();
    std::thread([answer, ask = std::move(ask)] { answer->set_value(ask()); }).detach();
    QElapsedTimer waited;
    waited.start();
    // Looked at every few milliseconds from a loop of this thread's own: nothing the other
    // thread does reaches this one's objects, which may be gone when it answers.
    QEventLoop loop;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, &loop, [&] {
        if (answered.wait_for(std::chrono::seconds(0)) == std::future_status::ready ||
            waited.hasExpired(wait.count()))
            loop.quit();
    });
    if (answered.wait_for(std::chrono::milliseconds(20)) != std::future_status::ready) {
        look.start(10);
        loop.exec();
    }
    if (answered.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
        return answered.get();
    return late;
}

// The print server's default printer asked on a connection of the probe's own, which gives up
// once `wait` has passed. Nothing listening, or a name that leads nowhere, is a service down; so
// is a computer without the print system's library.
PrintService probe(std::chrono::milliseconds wait)
{
    const CupsLibrary::Calls *cups = CupsLibrary::Load();
    if (!cups)
        return PrintService::Down;
    const int milliseconds = static_cast<int>(wait.count());
    const auto close = [cups](http_t *http) { cups->close(http); };
    const std::unique_ptr<http_t, decltype(close)> http(
        cups->connect(cups->server(), cups->port(), nullptr, AF_UNSPEC, cups->encryption(), 1,
                      milliseconds, nullptr),
        close);
    if (!http)
        return PrintService::Down;
    // CUPS asks this whether to wait longer for an answer: no.
    cups->setTimeout(
        http.get(), std::max(1.0, milliseconds / 1000.0), [](http_t *, void *) { return 0; },
        nullptr);
    const auto release = [cups](ipp_t *message) { cups->deleteMessage(message); };
    const std::unique_ptr<ipp_t, decltype(release)> response(
        cups->doRequest(http.get(), cups->newRequest(IPP_OP_CUPS_GET_DEFAULT), "/"), release);
    return response ? PrintService::Answering : PrintService::Silent;
}

// The state message, which cupsGetNamedDest does not ask for: what `cupsreject -r` and
// `cupsdisable -r` were given, or what the driver said. Empty when the queue does not say.
QString stateMessage(const CupsLibrary::Calls &cups, const char *printerUri)
{
    ipp_t *request = cups.newRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    cups.addString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, printerUri);
    cups.addString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                   "printer-state-message");
    const auto release = [&cups](ipp_t *message) { cups.deleteMessage(message); };
    const std::unique_ptr<ipp_t, decltype(release)> response(
        cups.doRequest(CUPS_HTTP_DEFAULT, request, "/"), release);
    if (!response)
        return {};
    ipp_attribute_t *message =
        cups.findAttribute(response.get(), "printer-state-message", IPP_TAG_TEXT);
    return message ? QString::fromUtf8(cups.getString(message, 0, nullptr)).trimmed() : QString();
}
PrinterQueue ask(const QString &printer)
{
    PrinterQueue queue;
    queue.name = printer.section(u'/', 0, 0);
    const CupsLibrary::Calls *cups = CupsLibrary::Load();
    if (!cups) {
        queue.service = PrintService::Down;
        return queue;
    }
    const QByteArray name = queue.name.toUtf8();
    const auto release = [cups](cups_dest_t *found) { cups->freeDests(1, found); };
    const std::unique_ptr<cups_dest_t, decltype(release)> dest(
        cups->getNamedDest(CUPS_HTTP_DEFAULT, name.constData(), nullptr), release);
    if (!dest) {
        // Not there, or no print service to ask at all.
        if (cups->lastError() == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE)
            queue.service = PrintService::Down;
        return queue;
    }
    const auto option = [&](const char *key) {
        return QString::fromUtf8(cups->getOption(key, dest->num_options, dest->options));
    };
    queue.found = true;
    // IPP's printer states: 3 idle, 4 processing, 5 stopped.
    queue.stopped = option("printer-state") == QLatin1String("5");
    queue.acceptingJobs = option("printer-is-accepting-jobs") != QLatin1String("false");
    queue.reasons = option("printer-state-reasons").split(u',', Qt::SkipEmptyParts);
    queue.reasons.removeAll(QStringLiteral("none"));
    if (const char *uri =
            cups->getOption("printer-uri-supported", dest->num_options, dest->options))
        queue.message = stateMessage(*cups, uri);
    return queue;
}
} // namespace

PrintService Probe(std::chrono::milliseconds wait)
{
    return askAside([wait] { return probe(wait); }, wait, PrintService::Silent);
}

PrinterQueue Query(const QString &printer, std::chrono::milliseconds wait)
{
    PrinterQueue unanswered;
    unanswered.name = printer.section(u'/', 0, 0);
    unanswered.service = PrintService::Silent;
    return askAside([printer] { return ask(printer); }, wait, unanswered);
}

std::optional<QString> UnansweredText(PrintService service)
{
    switch (service) {
    case PrintService::Answering:
        return std::nullopt;
    case PrintService::Down:
        return QCoreApplication::translate(
            "PrinterState", "The print service is not running, so no printer can be found. Do "
                            "you want to save the reading as a PDF file instead?");
    case PrintService::Silent:
        return QCoreApplication::translate(
            "PrinterState", "The print service is not answering, so the reading cannot be "
                            "printed now. Do you want to save it as a PDF file instead?");
    }
    return std::nullopt;
}

std::optional<Notice> NoticeFor(const PrinterQueue &queue)
{
    if (queue.service == PrintService::Silent)
        return Notice{QCoreApplication::translate(
                          "PrinterState",
                          "The reading was handed to the printer \"%1\", but the print service "
                          "did not answer when asked whether it prints.")
                          .arg(queue.name),
                      Weight::Warning};
    if (queue.service == PrintService::Down)
        return Notice{QCoreApplication::translate(
                          "PrinterState",
                          "The print service stopped after the reading was handed to the "
                          "printer \"%1\", so it may not have been printed.")
                          .arg(queue.name),
                      Weight::Warning};
    if (!queue.found)
        return Notice{QCoreApplication::translate(
                          "PrinterState",
                          "The printer \"%1\" could not be found, so the reading may not have "
                          "been printed.")
                          .arg(queue.name),
                      Weight::Warning};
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
                      Weight::Error};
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
                      Weight::Warning};
    // Paused with a reason given (`cupsdisable -r`): the reason is told. Without one CUPS says
    // only "Paused", which the notice says already.
    if (!queue.message.isEmpty() &&
        queue.message.compare(QLatin1String(kPausedMessage), Qt::CaseInsensitive) != 0)
        return Notice{QCoreApplication::translate(
                          "PrinterState",
                          "The printer \"%1\" is paused (%2). The reading waits there until the "
                          "printer is resumed.")
                          .arg(queue.name, queue.message),
                      Weight::Information};
    return Notice{QCoreApplication::translate(
                      "PrinterState",
                      "The printer \"%1\" is paused. The reading waits there until the printer "
                      "is resumed.")
                      .arg(queue.name),
                  Weight::Information};
}

} // namespace PrinterState

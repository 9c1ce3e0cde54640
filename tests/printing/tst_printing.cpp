// What the user is told of the print system, from what it said: plain texts, no windows.
#include "printing/PrinterState.h"

#include <QTest>

using PrinterState::Weight;

// Data-driven Qt Test cases for PrinterState. Each `_data` slot fills a table, and QTest runs the
// slot of the same name without the suffix once for every row.
class TestPrinting : public QObject {
    Q_OBJECT
private slots:
    void noticeForQueue_data();
    void noticeForQueue();
    void unansweredService_data();
    void unansweredService();
};

// Once the job is handed over, the queue's state is said when the reading does not print now:
// each message names the printer and, when the queue gives one, its reason.
void TestPrinting::noticeForQueue_data()
{
    // Rows set only what differs from PrinterQueue's defaults. "ready" sets nothing but `found`
    // and expects no notice, so by default the queue accepts jobs, is not stopped and has an
    // answering service.
    QTest::addColumn<PrinterQueue>("queue");
    QTest::addColumn<QString>("text"); // empty: nothing is said
    QTest::addColumn<Weight>("weight");
    const QString office = QStringLiteral("Office");
    const QString paused = QStringLiteral("paused");
    using Queue = PrinterQueue;
    // The weight on a row with empty text is never compared, because noticeForQueue checks the
    // weight only when a notice comes back.
    QTest::newRow("ready") << Queue{.name = office, .found = true} << QString()
                           << Weight::Information;
    // A printer-state reason on its own, with the queue accepting and not stopped, still gives no
    // notice.
    QTest::newRow("ready, toner low")
        << Queue{.name = office, .found = true, .reasons = {QStringLiteral("toner-low-report")}}
        << QString() << Weight::Information;
    // The queue's message is put in parentheses after the rejection sentence; with no message the
    // sentence simply ends.
    QTest::newRow("rejecting, with its reason")
        << Queue{.name = office,
                 .found = true,
                 .acceptingJobs = false,
                 .message = QStringLiteral("Out of order")}
        << QStringLiteral("The reading could not be printed on \"Office\": the printer does not "
                          "accept print jobs (Out of order).")
        << Weight::Error;
    QTest::newRow("rejecting, no reason given")
        << Queue{.name = office, .found = true, .acceptingJobs = false}
        << QStringLiteral("The reading could not be printed on \"Office\": the printer does not "
                          "accept print jobs.")
        << Weight::Error;
    // Rejection wins over a stop: the Error text is given even though the queue is also paused,
    // and the message fills the parentheses.
    QTest::newRow("rejecting and paused")
        << Queue{.name = office,
                 .found = true,
                 .acceptingJobs = false,
                 .stopped = true,
                 .reasons = {paused},
                 .message = QStringLiteral("Moved")}
        << QStringLiteral("The reading could not be printed on \"Office\": the printer does not "
                          "accept print jobs (Moved).")
        << Weight::Error;
    // A stop with a reason other than "paused" counts as a fault and is a Warning; with no
    // message, that reason appears in the parentheses.
    QTest::newRow("stopped by a fault")
        << Queue{.name = office,
                 .found = true,
                 .stopped = true,
                 .reasons = {paused, QStringLiteral("media-jam-error")}}
        << QStringLiteral("The printer \"Office\" has stopped (media-jam-error). The reading "
                          "waits there until the printer is started again.")
        << Weight::Warning;
    // When both a fault reason and a message exist, the message is shown in place of the reason.
    QTest::newRow("stopped, the driver's words")
        << Queue{.name = office,
                 .found = true,
                 .stopped = true,
                 .reasons = {paused, QStringLiteral("offline-report")},
                 .message = QStringLiteral("Unable to connect to printer")}
        << QStringLiteral("The printer \"Office\" has stopped (Unable to connect to printer). The "
                          "reading waits there until the printer is started again.")
        << Weight::Warning;
    // A stop whose only reason is "paused" is a pause of weight Information; a message reading
    // "Paused" is not repeated, while the next row's different message is put in parentheses.
    QTest::newRow("paused")
        << Queue{.name = office,
                 .found = true,
                 .stopped = true,
                 .reasons = {paused},
                 .message = QStringLiteral("Paused")}
        << QStringLiteral("The printer \"Office\" is paused. The reading waits there until the "
                          "printer is resumed.")
        << Weight::Information;
    QTest::newRow("paused, with its reason")
        << Queue{.name = office,
                 .found = true,
                 .stopped = true,
                 .reasons = {paused},
                 .message = QStringLiteral("Paper jam in tray 2")}
        << QStringLiteral("The printer \"Office\" is paused (Paper jam in tray 2). The reading "
                          "waits there until the printer is resumed.")
        << Weight::Information;
    // Only the name is set, so `found` stays at its default and the not-found Warning is given.
    QTest::newRow("not found") << Queue{.name = office}
                               << QStringLiteral("The printer \"Office\" could not be found, so "
                                                 "the reading may not have been printed.")
                               << Weight::Warning;
    // Not a printer missing: the print service itself.
    QTest::newRow("service silent when asked")
        << Queue{.name = office, .service = PrintService::Silent}
        << QStringLiteral("The reading was handed to the printer \"Office\", but the print "
                          "service did not answer when asked whether it prints.")
        << Weight::Warning;
    // Here too `found` is left unset, yet the service text is given, so the service state is
    // judged before whether the printer was found.
    QTest::newRow("service stopped")
        << Queue{.name = office, .service = PrintService::Down}
        << QStringLiteral("The print service stopped after the reading was handed to the "
                          "printer \"Office\", so it may not have been printed.")
        << Weight::Warning;
}

void TestPrinting::noticeForQueue()
{
    QFETCH(PrinterQueue, queue);
    QFETCH(QString, text);
    QFETCH(Weight, weight);
    // NoticeFor returns an empty optional when nothing is to be said; the expected text being
    // empty stands for that case.
    const std::optional<PrinterState::Notice> notice = PrinterState::NoticeFor(queue);
    // This one check catches an unexpected notice and a missing one alike, before any text is
    // compared.
    QCOMPARE(notice.has_value(), !text.isEmpty());
    if (notice) {
        QCOMPARE(notice->text, text);
        QCOMPARE(notice->weight, weight);
    }
}

// Instead of the print dialog, when the print system does not answer: the PDF file is offered.
void TestPrinting::unansweredService_data()
{
    // The service state that is checked before the print dialog would open.
    QTest::addColumn<PrintService>("service");
    QTest::addColumn<QString>("text"); // empty: the print dialog shows
    // No text comes back for an answering service; value_or turns that into the empty string the
    // row expects.
    QTest::newRow("answering") << PrintService::Answering << QString();
    QTest::newRow("down") << PrintService::Down
                          << QStringLiteral("The print service is not running, so no printer can "
                                            "be found. Do you want to save the reading as a PDF "
                                            "file instead?");
    QTest::newRow("silent") << PrintService::Silent
                            << QStringLiteral("The print service is not answering, so the reading "
                                              "cannot be printed now. Do you want to save it as a "
                                              "PDF file instead?");
}

void TestPrinting::unansweredService()
{
    QFETCH(PrintService, service);
    QFETCH(QString, text);
    QCOMPARE(PrinterState::UnansweredText(service).value_or(QString()), text);
}

// A core application without widgets is enough, since these checks only produce text.
QTEST_GUILESS_MAIN(TestPrinting)
#include "tst_printing.moc"

// The maker's web pages the program opens, and the end of the program from its help.
#include "FakeDesktop.h"
#include "help/modHelp.h"

#include <QCloseEvent>
#include <QPointer>
#include <QTest>
#include <QWidget>

namespace {
// A window that counts its close handling and may call the end of the program from it.
class CountingWindow : public QWidget {
public:
    // Number of close events received; EndProgram must deliver exactly one to each window.
    int closes = 0;
    bool endFromClose = false;

protected:
    void closeEvent(QCloseEvent *event) override
    {
        ++closes;
        event->accept();
        // This calls EndProgram again from inside its own closing; the test still expects no
        // second close and a single exit status.
        if (endFromClose)
            modHelp::EndProgram();
    }
};
} // namespace

class TestHelp : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test function, once per data row; the record must start empty each time,
    // since the first check expects a single address.
    void init() { m_desktop = &InstallFakeDesktop(); }

    void openersOpenTheirAddressOnce_data();
    void openersOpenTheirAddressOnce();
    void endProgramClosesEveryWindowOnce();

private:
    FakeDesktop *m_desktop = nullptr;
};

void TestHelp::openersOpenTheirAddressOnce_data()
{
    QTest::addColumn<int>("opener");
    QTest::addColumn<QString>("address");
    QTest::newRow("software downloads")
        << 0 << "https://www.larkspiresoftwares.com/larkspiresoftwares";
    QTest::newRow("online help")
        << 1 << "https://zelvane.larkspiresoftwares.com/qv-free-zelvane-help.html";
    QTest::newRow("fully branded") << 2 << "https://help.larkspiresoftwares.com/fully-branded.html";
    QTest::newRow("co-brand") << 3 << "https://help.larkspiresoftwares.com/co-brand.html";
    QTest::newRow("home site, bare") << 4 << "https://larkspiresoftwares.com";
    QTest::newRow("product download")
        << 5 << "https://zelvane.larkspiresoftwares.com/download-qv-free-zelvane.html";
}
void TestHelp::openersOpenTheirAddressOnce()
{
    QFETCH(int, opener);
    QFETCH(QString, address);
    // The array's order is the data's opener column, with row 0 for OpenSoftwareDownloads and row
    // 5 for OpenProductDownload; reordering one without the other pairs the wrong address.
    void (*const openers[])() = {modHelp::OpenSoftwareDownloads, modHelp::OpenOnlineHelp,
                                 modHelp::OpenFullBrandInfo,     modHelp::OpenCoBrandInfo,
                                 modHelp::OpenHomeSite,          modHelp::OpenProductDownload};
    openers[opener]();
    QCOMPARE(m_desktop->openedAddresses, QStringList{address});
    // Every click is one more opening, without suppression of repeats.
    openers[opener]();
    QCOMPARE(m_desktop->openedAddresses, (QStringList{address, address}));
    // None of these openings shows a message.
    QVERIFY(m_desktop->messages.isEmpty());
}
void TestHelp::endProgramClosesEveryWindowOnce()
{
    auto *hidden = new CountingWindow; // like the start-up form: loaded, never shown
    auto *shown = new CountingWindow;
    shown->endFromClose = true; // like the exit screen
    shown->show();
    auto *deleted = new CountingWindow;
    deleted->setAttribute(Qt::WA_DeleteOnClose);
    deleted->show();
    QPointer<CountingWindow> deletedGuard(deleted);

    modHelp::EndProgram();

    // A window that was never shown still receives its close event.
    QCOMPARE(hidden->closes, 1);
    QCOMPARE(shown->closes, 1);
    // One exit with status 0, though EndProgram ran a second time from the shown window.
    QCOMPARE(m_desktop->exitStatuses, QList<int>{0});
    QVERIFY(!shown->isVisible());
    // WA_DeleteOnClose posts a deferred delete; delivering it here lets the guard see the window
    // gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(deletedGuard.isNull());
    // The other two lack WA_DeleteOnClose and stay alive after closing, so the test deletes them.
    delete hidden;
    delete shown;
}

// QTEST_MAIN creates a full application, which the widgets need.
QTEST_MAIN(TestHelp)
#include "tst_help.moc"

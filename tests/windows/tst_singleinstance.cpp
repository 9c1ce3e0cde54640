#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// Starts real copies of the start-up sequence against one lock folder.
class TestSingleInstance : public QObject {
    Q_OBJECT
private slots:
    void secondCopyEndsAndFirstKeepsRunning();
    void killedHolderDoesNotCount();

private:
    QString probe() const { return QCoreApplication::applicationDirPath() + "/instance_probe"; }
    bool startRunning(QProcess &process, const QString &folder);
};

bool TestSingleInstance::startRunning(QProcess &process, const QString &folder)
{
    process.start(probe(), {folder});
    if (!process.waitForStarted(10000))
        return false;
    QByteArray output;
    while (!output.contains("running\n")) {
        if (!process.waitForReadyRead(10000))
            return false;
        output += process.readAllStandardOutput();
    }
    return !output.contains("message");
}

void TestSingleInstance::secondCopyEndsAndFirstKeepsRunning()
{
    QTemporaryDir folder;
    QProcess first;
    QVERIFY(startRunning(first, folder.path()));

    QProcess second;
    second.start(probe(), {folder.path()});
    QVERIFY(second.waitForFinished(10000));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    QCOMPARE(second.readAllStandardOutput(),
             QByteArray("message Application is already running|information|QV Zelvane\nexit 0\n"));

    // The first copy is left alone.
    QCOMPARE(first.state(), QProcess::Running);
    QVERIFY(first.readAllStandardOutput().isEmpty());
    first.kill();
    first.waitForFinished();
}

void TestSingleInstance::killedHolderDoesNotCount()
{
    QTemporaryDir folder;
    QProcess killed;
    QVERIFY(startRunning(killed, folder.path()));
    killed.kill();
    QVERIFY(killed.waitForFinished(10000));

    QProcess next;
    QVERIFY(startRunning(next, folder.path()));
    next.kill();
    next.waitForFinished();
}

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"

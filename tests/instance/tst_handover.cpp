// The hand-over of a later copy's file to the running copy.
#include "instance/HandOver.h"

#include <QTest>

class TestHandOver : public QObject {
    Q_OBJECT
private slots:
    void handOverMessages_data();
    void handOverMessages();
};

// The message of a later copy: a lone NUL calls the running copy to the front; otherwise an
// absolute path of at most 4096 bytes that reads as text, ended by the only NUL.
void TestHandOver::handOverMessages_data()
{
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("path");
    const auto row = [](const char *name, const QByteArray &message, bool accepted,
                        const QString &path = QString()) {
        QTest::newRow(name) << message << accepted << path;
    };
    row("to the front", QByteArray(1, '\0'), true);
    row("absolute path", QByteArray("/home/ann/a.zod\0", 16), true, "/home/ann/a.zod");
    row("non-ASCII path", QByteArray("/tmp/Zo\xc3\xab.zod\0", 14), true, "/tmp/Zo\u00eb.zod");
    row("4096 bytes", '/' + QByteArray(4095, 'a') + '\0', true, '/' + QString(4095, u'a'));
    row("4097 bytes", '/' + QByteArray(4096, 'a') + '\0', false);
    row("relative path", QByteArray("a.zod\0", 6), false);
    row("resource path", QByteArray(":/a.zod\0", 8), false);
    row("not ended", QByteArray("/tmp/a.zod"), false);
    row("bytes after the end", QByteArray("/tmp/a.zod\0x", 12), false);
    row("two NULs", QByteArray("/tmp/a\0b\0", 9), false);
    // Kept byte for byte, so the running copy opens the very file the later copy was given.
    row("not UTF-8", QByteArray("/tmp/\xff.zod\0", 11), true, u"/tmp/\xdcff.zod"_qs);
    row("nothing", QByteArray(), false);
}
void TestHandOver::handOverMessages()
{
    QFETCH(QByteArray, message);
    QFETCH(bool, accepted);
    QFETCH(QString, path);
    const std::optional<HandOver::Request> request = HandOver::ParseMessage(message);
    QCOMPARE(request.has_value(), accepted);
    if (!accepted)
        return;
    QCOMPARE(request->path, path);
    QCOMPARE(HandOver::Message(path), message); // as a later copy writes it
}

QTEST_GUILESS_MAIN(TestHandOver)
#include "tst_handover.moc"

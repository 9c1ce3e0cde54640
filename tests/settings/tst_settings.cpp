// The settings file: how it is read and written, its lock, and the recent readings in it.
#include "HostileSettings.h"
#include "TestFiles.h"
#include "format/Scrambler.h"
#include "platform/NativePath.h"
#include "settings/RecentReadings.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsStore.h"
#include "settings/SettingsText.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString kStoredKey = QStringLiteral("Settings/") + Scrambler::ScrambleText(u"Duration");
} // namespace

class TestSettings : public QObject {
    Q_OBJECT
private slots:
    void settingsStoreNeverWaitsForALock();
    void settingsFileSizeLimit_data();
    void settingsFileSizeLimit();
    void settingsOfOtherKindsAreDamage_data();
    void settingsOfOtherKindsAreDamage();
    void settingsReadAsQtReadsThem_data();
    void settingsReadAsQtReadsThem();
    void recentNameKeepsItsBytes();
    void settingsLockOfNobody_data();
    void settingsLockOfNobody();
    void recentListsOfTwoCopiesMerge_data();
    void recentListsOfTwoCopiesMerge();
};

// Someone holds the settings lock: nothing waits for it, the value is kept at once and written
// once the lock is free (here when the store goes, as at the program's end), and the next store
// reads it back.
void TestSettings::settingsStoreNeverWaitsForALock()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("zelvane.conf"));
    const QString key = QStringLiteral("Recent/Files");
    const QStringList files{"/home/ann/a.zod", "/home/ann/b, c.zod"};
    QLockFile held(file + QStringLiteral(".lock"));
    QVERIFY(held.tryLock(0));
    {
        SettingsStore store(file);
        QElapsedTimer took;
        took.start();
        store.setValue(key, files);
        QVERIFY(!store.write());
        QVERIFY2(took.elapsed() < 100, qPrintable(QString::number(took.elapsed())));
        QCOMPARE(store.value(key).toStringList(), files);
        QVERIFY(!QFile::exists(file));
        held.unlock();
    }
    QCOMPARE(SettingsStore(file).value(key).toStringList(), files);
}
// A settings file over 1 MiB is no settings file of the program's: it is not read (a hundred
// megabytes took seconds to start with and as long at every write) and never written over.
void TestSettings::settingsFileSizeLimit_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("usable");
    QTest::newRow("1 MiB") << SettingsFile::kMaxBytes << true;
    QTest::newRow("1 MiB and a byte") << SettingsFile::kMaxBytes + 1 << false;
    QTest::newRow("100 MB") << qint64(100'000'000) << false;
}
void TestSettings::settingsFileSizeLimit()
{
    QFETCH(qint64, size);
    QFETCH(bool, usable);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("zelvane.conf"));
    // A value that fills the file, the rest of it a hole.
    const QByteArray start("[General]\nkept=");
    WriteTestFile(file,
                  start + QByteArray(qMin(size, SettingsFile::kMaxBytes) - start.size() - 1, 'a') +
                      '\n');
    QVERIFY(QFile::resize(file, size));
    const QByteArray before = QCryptographicHash::hash(FileContent(file), QCryptographicHash::Md5);

    QElapsedTimer took;
    took.start();
    SettingsStore store(file);
    QVERIFY2(took.elapsed() < 500, qPrintable(QString::number(took.elapsed())));
    QCOMPARE(store.isUsable(), usable);
    QCOMPARE(store.value(QStringLiteral("kept")).toString().size(),
             usable ? SettingsFile::kMaxBytes - start.size() - 1 : 0);
    store.setValue(QStringLiteral("kept"), QStringLiteral("short"));
    QCOMPARE(store.write(), usable);
    if (!usable) {
        QCOMPARE(QFileInfo(file).size(), size);
        QCOMPARE(QCryptographicHash::hash(FileContent(file), QCryptographicHash::Md5), before);
    }
}
// The program reads its settings as the plain types it writes. A file holding a value of any
// other type (Qt would build it: nested lists recurse until the stack is gone, pictures are
// decoded) or lines no writer makes is damaged: read as empty at once, and never written over.
void TestSettings::settingsOfOtherKindsAreDamage_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("usable");
    QTest::newRow("lists nested in lists") << NestedListsSettings() << false;
    QTest::newRow("pictures") << ImageSettings() << false;
    QTest::newRow("a point") << QByteArray("[View]\nZoom=120\nat=@Point(1 2)\n") << false;
    QTest::newRow("a value escaped into a type")
        << QByteArray("[View]\nZoom=\\x40Variant(\\0\\0\\0\\x2\\0\\0\\0\\0\\x1)\n") << false;
    QTest::newRow("a type inside a list")
        << QByteArray("[Recent]\nReadings=/a.zod, @DateTime(\\0\\0\\0\\x10)\n") << false;
    QTest::newRow("a line that is no setting")
        << QByteArray("[View]\nZoom=120\nrubbish line\n") << false;
    QTest::newRow("binary bytes") << QByteArray("[View]\nZoom=120\x01\x02\n", 17) << false;
    QTest::newRow("a section never closed") << QByteArray("[View\nZoom=120\n") << false;
    QTest::newRow("a quote never closed") << QByteArray("[View]\nZoom=\"120\n") << false;
    QTest::newRow("a list of 2,000 items")
        << "[Recent]\nReadings=" + QByteArray("/a.zod, ").repeated(2000) + "/b.zod\n"
        << false;
    QTest::newRow("plain, with a comment and a byte order mark")
        << QByteArray("\xEF\xBB\xBF; mine\n[View]\r\nZoom = 120 ; zoom\n\n[Recent]\n"
                      "Readings=/a.zod, \"/b, c.zod\"\n")
        << true;
}
void TestSettings::settingsOfOtherKindsAreDamage()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, usable);
    QTemporaryDir dir;
    const QString file = WriteTestFile(dir.filePath(QStringLiteral("zelvane.conf")), content);

    QElapsedTimer took;
    took.start();
    SettingsStore store(file);
    QVERIFY2(took.elapsed() < 500, qPrintable(QString::number(took.elapsed())));
    QCOMPARE(store.isUsable(), usable);
    QCOMPARE(store.value(QStringLiteral("View/Zoom")).toString(),
             usable ? QStringLiteral("120") : QString());
    if (usable) {
        QCOMPARE(RecentReadings::Load(store), (QStringList{"/a.zod", "/b, c.zod"}));
    }
    store.setValue(QStringLiteral("View/Zoom"), 150);
    QCOMPARE(store.write(), usable);
    if (!usable)
        QCOMPARE(FileContent(file), content);
}
// What the program writes (in the form of Qt's writer) it reads back as Qt's reader would: text
// with every character Qt escapes or quotes, lists of none, one and many items, a name's bytes, odd
// keys.
void TestSettings::settingsReadAsQtReadsThem_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("value");
    const QString special =
        QStringLiteral("  a \"quoted\", b=c; d\\e\t\r\n\a\x1b\u00e9\U0001F600 ");
    QTest::newRow("plain text") << "View/Zoom" << QVariant(120);
    QTest::newRow("special text") << "Settings/Text" << QVariant(special);
    QTest::newRow("text of a NUL and digits")
        << "Settings/Nul" << QVariant(QString(QChar(0)) + QStringLiteral("12ab"));
    QTest::newRow("text starting with @") << "a" << QVariant(QStringLiteral("@Variant(x)"));
    QTest::newRow("empty text") << "Settings/Empty" << QVariant(QString());
    QTest::newRow("list of none") << "Recent/Readings" << QVariant(QStringList{});
    QTest::newRow("list of one") << "Recent/Readings" << QVariant(QStringList{"/a, b.zod"});
    QTest::newRow("list of many") << "Recent/Readings"
                                  << QVariant(QStringList{"/a.zod", special, "@b", "", " "});
    QTest::newRow("bytes") << "Recent/Readings"
                           << QVariant(QByteArray("/Ren\xe9"
                                                  "e\x01"
                                                  "1.zod\0\xff",
                                                  15));
    QTest::newRow("list of text and bytes")
        << "Recent/Readings"
        << QVariant(QVariantList{QStringLiteral("/a.zod"), QByteArray("/b\xe9.zod")});
    QTest::newRow("odd key") << u"Se ction/\u00e9=\"[]%;k\u4e2d"_qs << QVariant(special);
    QTest::newRow("key in General") << "General/x" << QVariant(QStringLiteral("y"));
}
void TestSettings::settingsReadAsQtReadsThem()
{
    QFETCH(QString, key);
    QFETCH(QVariant, value);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("zelvane.conf"));
    QVERIFY(SettingsFile::Write(file, {{key, value}, {QStringLiteral("Recent/Other"), 1}}));

    const QSettings qt(file, QSettings::NativeFormat);
    const std::optional<QVariantMap> read = SettingsText::Parse(FileContent(file));
    QVERIFY(read);
    QStringList keys = qt.allKeys();
    keys.sort();
    QCOMPARE(read->keys(), keys);
    for (const QString &each : qt.allKeys())
        QCOMPARE(read->value(each), qt.value(each));
    // And what Qt's reader (every earlier version's) gets back is what was kept.
    const QVariant back = qt.value(key);
    if (value.typeId() == QMetaType::QStringList)
        QCOMPARE(back.toStringList(), value.toStringList());
    else if (value.typeId() == QMetaType::Int)
        QCOMPARE(back.toString(), value.toString());
    else
        QCOMPARE(back, value);
}
// A name in the recent list keeps its bytes, also when they stand in the file as they are
// (not UTF-8, as another program or an editor may leave them): it comes back as the same
// bytes and is written back so.
void TestSettings::recentNameKeepsItsBytes()
{
    QTemporaryDir dir;
    const QString file = WriteTestFile(dir.filePath(QStringLiteral("zelvane.conf")),
                                       "[Recent]\nReadings=/home/ann/Ren\xe9"
                                       "e.zod, /home/ann/b.zod\n");
    const QByteArray latin1("/home/ann/Ren\xe9"
                            "e.zod");
    {
        SettingsStore store(file);
        const QStringList list = RecentReadings::Load(store);
        QCOMPARE(list.size(), 2);
        QCOMPARE(NativePath::ToNative(list.at(0)), latin1);
        RecentReadings::Add(store, QStringLiteral("/home/ann/c.zod"));
        QVERIFY(store.write());
    }
    const QStringList list = RecentReadings::Load(SettingsStore(file));
    QCOMPARE(list.size(), 3);
    QCOMPARE(NativePath::ToNative(list.at(1)), latin1);
}
// A lock none of Qt's copies made holds no write up for long: one too big to be Qt's (read
// whole, it cost gigabytes at every write) goes at once, an empty or unreadable one once it is
// older than a copy takes to write its own; and a change made just before the store goes (the
// program's end) is written, not dropped, while such a lock is young.
void TestSettings::settingsLockOfNobody_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("ageSeconds");
    QTest::addColumn<bool>("atOnce");
    QTest::newRow("3 GiB, fresh") << qint64(3) * 1024 * 1024 * 1024 << QByteArray() << 0 << true;
    QTest::newRow("garbage, 3 s old")
        << qint64(-1) << QByteArray("\x01\xff garbage\n") << 3 << true;
    QTest::newRow("empty, 3 s old") << qint64(0) << QByteArray() << 3 << true;
    QTest::newRow("empty, fresh") << qint64(0) << QByteArray() << 0 << false;
}
void TestSettings::settingsLockOfNobody()
{
    QFETCH(qint64, size);
    QFETCH(QByteArray, content);
    QFETCH(int, ageSeconds);
    QFETCH(bool, atOnce);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("zelvane.conf"));
    const QString lock = WriteTestFile(file + QStringLiteral(".lock"), content);
    if (size >= 0)
        QVERIFY(QFile::resize(lock, size));
    QFile stamp(lock);
    QVERIFY(stamp.open(QIODevice::ReadWrite));
    QVERIFY(stamp.setFileTime(QDateTime::currentDateTime().addSecs(-ageSeconds),
                              QFileDevice::FileModificationTime));
    stamp.close();

    QElapsedTimer took;
    took.start();
    {
        SettingsStore store(file);
        store.setValue(QStringLiteral("View/Zoom"), 150);
        QCOMPARE(store.write(), atOnce);
        QVERIFY2(took.elapsed() < 500, qPrintable(QString::number(took.elapsed())));
    }
    QVERIFY2(took.elapsed() < SettingsStore::kExitWaitMs,
             qPrintable(QString::number(took.elapsed())));
    QCOMPARE(SettingsStore(file).value(QStringLiteral("View/Zoom")).toString(), "150");
}
// Two copies of the program share the user's settings (another display, another login), each
// with its own store read at its start. Each copy's change to the recent list is made to the
// list the file holds when it writes, so neither loses the other's readings; the other keys stay.
// Steps: "1+a" copy 1 lists a, "2-a" copy 2 removes a, "1x" copy 1 clears the list; each copy
// writes after each step, as the program does once the event is handled.
void TestSettings::recentListsOfTwoCopiesMerge_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QStringList>("after");
    QTest::newRow("each lists its own")
        << QStringList() << "1+a 2+b 1+c" << QStringList{"c", "b", "a"};
    QTest::newRow("listed again moves up")
        << QStringList{"a", "b"} << "2+c 1+b" << QStringList{"b", "c", "a"};
    QTest::newRow("eight at most, newest first")
        << QStringList() << "1+a 1+b 1+c 1+d 1+e 2+f 2+g 2+h 2+i 2+j"
        << QStringList{"j", "i", "h", "g", "f", "e", "d", "c"};
    QTest::newRow("a removal stays made")
        << QStringList{"a", "b"} << "1-a 2+c" << QStringList{"c", "b"};
    QTest::newRow("a clear stays made") << QStringList{"a"} << "2+b 1x" << QStringList();
    QTest::newRow("listed after the other's clear")
        << QStringList{"a"} << "1x 2+c" << QStringList{"c"};
}
void TestSettings::recentListsOfTwoCopiesMerge()
{
    QFETCH(QStringList, before);
    QFETCH(QString, steps);
    QFETCH(QStringList, after);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("zelvane.conf"));
    const auto paths = [&](QStringList names) {
        for (QString &name : names)
            name = dir.filePath(name + QStringLiteral(".zod"));
        return names;
    };
    {
        SettingsStore first(file);
        first.setValue(kStoredKey, QStringLiteral("kept"));
        first.setValue(QStringLiteral("Recent/Readings"), paths(before));
    }
    SettingsStore first(file);
    SettingsStore second(file);
    for (const QString &step : steps.split(u' ')) {
        SettingsStore &copy = step.at(0) == u'1' ? first : second;
        const QString path = paths({step.mid(2)}).constFirst();
        if (step.at(1) == u'+')
            RecentReadings::Add(copy, path);
        else if (step.at(1) == u'-')
            RecentReadings::Remove(copy, path);
        else
            RecentReadings::Clear(copy);
        QVERIFY(copy.write());
    }
    QCOMPARE(RecentReadings::Load(SettingsStore(file)), paths(after));
    QCOMPARE(SettingsStore(file).value(kStoredKey).toString(), QStringLiteral("kept"));
    // Each copy's menu shows the list as the file holds it.
    for (SettingsStore *copy : {&first, &second}) {
        copy->refresh();
        QCOMPARE(RecentReadings::Load(*copy), paths(after));
    }
}

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"

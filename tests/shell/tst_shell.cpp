#include "FakeDesktop.h"
#include "FileKinds.h"
#include "HostileSettings.h"
#include "TestFiles.h"
#include "format/Scrambler.h"
#include "platform/NativePath.h"
#include "shell/HandOver.h"
#include "shell/Promotion.h"
#include "shell/QtDesktop.h"
#include "shell/ReadOnlyFile.h"
#include "shell/RecentReadings.h"
#include "shell/SettingsStore.h"
#include "shell/SettingsText.h"
#include "shell/UpdateReminder.h"
#include "shell/modHelp.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCryptographicHash>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QLockFile>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace {
// A window that counts its close handling and may call the end of the program from it.
class CountingWindow : public QWidget {
public:
    int closes = 0;
    bool endFromClose = false;

protected:
    void closeEvent(QCloseEvent *event) override
    {
        ++closes;
        event->accept();
        if (endFromClose)
            modHelp::EndProgram();
    }
};

const QString kStoredKey = QStringLiteral("Settings/") + Scrambler::ScrambleText(u"Duration");
} // namespace

class TestShell : public QObject {
    Q_OBJECT
private slots:
    void init() { m_desktop = &InstallFakeDesktop(); }

    void openersOpenTheirAddressOnce_data();
    void openersOpenTheirAddressOnce();
    void endProgramClosesEveryWindowOnce();

    void updateReminder_data();
    void updateReminder();
    void updateReminderFirstRunStoresToday();
    void updateReminderYesStoresThenOpens();
    void updateReminderLeavesUnreadableValue();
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

    void handOverMessages_data();
    void handOverMessages();

    void promotionTexts();
    void promotionDraws();

    void saveDialogFileTypes_data();
    void saveDialogFileTypes();
    void readOnlyFiles_data();
    void readOnlyFiles();
    void saveDialogRefusesReadOnlyFile_data();
    void saveDialogRefusesReadOnlyFile();
    void saveDialogAsksOnceNamingTheFileThatChanges_data();
    void saveDialogAsksOnceNamingTheFileThatChanges();
    void messagesShowMarkupAsText_data();
    void messagesShowMarkupAsText();
    void printToFileProposesThePath();

private:
    FakeDesktop *m_desktop = nullptr;
};

void TestShell::openersOpenTheirAddressOnce_data()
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

void TestShell::openersOpenTheirAddressOnce()
{
    QFETCH(int, opener);
    QFETCH(QString, address);
    void (*const openers[])() = {modHelp::OpenSoftwareDownloads, modHelp::OpenOnlineHelp,
                                 modHelp::OpenFullBrandInfo,     modHelp::OpenCoBrandInfo,
                                 modHelp::OpenHomeSite,          modHelp::OpenProductDownload};
    openers[opener]();
    QCOMPARE(m_desktop->openedAddresses, QStringList{address});
    // Every click is one more opening, without suppression of repeats.
    openers[opener]();
    QCOMPARE(m_desktop->openedAddresses, (QStringList{address, address}));
    QVERIFY(m_desktop->messages.isEmpty());
}

void TestShell::endProgramClosesEveryWindowOnce()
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

    QCOMPARE(hidden->closes, 1);
    QCOMPARE(shown->closes, 1);
    QCOMPARE(m_desktop->exitStatuses, QList<int>{0});
    QVERIFY(!shown->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(deletedGuard.isNull());
    delete hidden;
    delete shown;
}

void TestShell::updateReminder_data()
{
    QTest::addColumn<int>("storedOffset"); // stored date minus today, in days
    QTest::addColumn<bool>("asks");
    QTest::newRow("today") << 0 << false;
    QTest::newRow("14 days ago") << -14 << false;
    QTest::newRow("15 days ago") << -15 << true;
    QTest::newRow("a year ago") << -365 << true;
    QTest::newRow("14 days ahead") << 14 << false;
    QTest::newRow("15 days ahead") << 15 << true;
}

void TestShell::updateReminder()
{
    QFETCH(int, storedOffset);
    QFETCH(bool, asks);
    QTemporaryDir dir;
    SettingsStore settings(dir.filePath(QStringLiteral("zelvane.conf")));
    const QDate stored = m_desktop->currentDate.addDays(storedOffset);
    settings.setValue(kStoredKey, Scrambler::ScrambleText(stored.toString(Qt::ISODate)));
    m_desktop->answers.enqueue(Desktop::Answer::No);

    UpdateReminder::CheckUpdateReminder(settings);

    if (!asks) {
        QVERIFY(m_desktop->messages.isEmpty());
        QCOMPARE(settings.value(kStoredKey).toString(),
                 Scrambler::ScrambleText(stored.toString(Qt::ISODate)));
        return;
    }
    VERIFY_SHOWN_ONLY(*m_desktop,
                      {.text = QStringLiteral("There may be an update to this software available\r"
                                              "Do you want to check for an update?"),
                       .icon = Desktop::Icon::Information,
                       .buttons = Desktop::Buttons::YesNo,
                       .title = QStringLiteral("QV Zelvane")});
    // Answered No: today is stored all the same, and nothing opens.
    QCOMPARE(settings.value(kStoredKey).toString(), Scrambler::ScrambleText(u"2026-12-12"));
    QVERIFY(m_desktop->openedAddresses.isEmpty());
}

void TestShell::updateReminderFirstRunStoresToday()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("zelvane.conf"));
    {
        SettingsStore settings(file);
        UpdateReminder::CheckUpdateReminder(settings);
    }
    QVERIFY(m_desktop->messages.isEmpty());
    // Neither the key nor the value is stored in the clear.
    QFile raw(file);
    QVERIFY(raw.open(QIODevice::ReadOnly));
    const QByteArray content = raw.readAll();
    QVERIFY(!content.contains("Duration"));
    QVERIFY(!content.contains("2026-12-12"));
    QVERIFY(content.contains("[Settings]"));
    SettingsStore settings(file);
    QCOMPARE(Scrambler::UnscrambleText(settings.value(kStoredKey).toString()),
             QStringLiteral("2026-12-12"));
}

void TestShell::updateReminderYesStoresThenOpens()
{
    QTemporaryDir dir;
    SettingsStore settings(dir.filePath(QStringLiteral("zelvane.conf")));
    settings.setValue(kStoredKey, Scrambler::ScrambleText(u"2026-11-01"));
    bool storedBeforeOpening = false;
    m_desktop->answers.enqueue(Desktop::Answer::Yes);
    m_desktop->onOpen = [&](const QString &) {
        storedBeforeOpening =
            settings.value(kStoredKey).toString() == Scrambler::ScrambleText(u"2026-12-12");
    };

    UpdateReminder::CheckUpdateReminder(settings);

    QVERIFY(storedBeforeOpening);
    QCOMPARE(m_desktop->openedAddresses,
             QStringList{"https://zelvane.larkspiresoftwares.com/download-qv-free-zelvane.html"});
    // The next question comes only 15 days after this answer.
    m_desktop->currentDate = m_desktop->currentDate.addDays(14);
    UpdateReminder::CheckUpdateReminder(settings);
    QCOMPARE(m_desktop->messages.size(), 1);
    m_desktop->currentDate = m_desktop->currentDate.addDays(1);
    UpdateReminder::CheckUpdateReminder(settings);
    QCOMPARE(m_desktop->messages.size(), 2);
}

void TestShell::updateReminderLeavesUnreadableValue()
{
    QTemporaryDir dir;
    SettingsStore settings(dir.filePath(QStringLiteral("zelvane.conf")));
    // A date in a locale's short format is not ISO text.
    const QString unreadable = Scrambler::ScrambleText(u"12/01/2026");
    settings.setValue(kStoredKey, unreadable);
    UpdateReminder::CheckUpdateReminder(settings);
    QVERIFY(m_desktop->messages.isEmpty());
    QCOMPARE(settings.value(kStoredKey).toString(), unreadable);
}

// Someone holds the settings lock: nothing waits for it, the value is kept at once and written
// once the lock is free (here when the store goes, as at the program's end), and the next store
// reads it back.
void TestShell::settingsStoreNeverWaitsForALock()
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
void TestShell::settingsFileSizeLimit_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("usable");
    QTest::newRow("1 MiB") << SettingsFile::kMaxBytes << true;
    QTest::newRow("1 MiB and a byte") << SettingsFile::kMaxBytes + 1 << false;
    QTest::newRow("100 MB") << qint64(100'000'000) << false;
}

void TestShell::settingsFileSizeLimit()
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
void TestShell::settingsOfOtherKindsAreDamage_data()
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

void TestShell::settingsOfOtherKindsAreDamage()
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

// What the program writes (Qt's writer) it reads back as Qt's reader would: text with every
// character Qt escapes or quotes, lists of none, one and many items, a name's bytes, odd keys.
void TestShell::settingsReadAsQtReadsThem_data()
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

void TestShell::settingsReadAsQtReadsThem()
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
}

// A name in the recent list keeps its bytes, also when they stand in the file as they are
// (not UTF-8, as another program or an editor may leave them): it comes back as the same
// bytes and is written back so.
void TestShell::recentNameKeepsItsBytes()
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
void TestShell::settingsLockOfNobody_data()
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

void TestShell::settingsLockOfNobody()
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
void TestShell::recentListsOfTwoCopiesMerge_data()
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

void TestShell::recentListsOfTwoCopiesMerge()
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

// The message of a later copy: a lone NUL calls the running copy to the front; otherwise an
// absolute path of at most 4096 bytes that reads as text, ended by the only NUL.
void TestShell::handOverMessages_data()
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

void TestShell::handOverMessages()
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

void TestShell::promotionTexts()
{
    QCOMPARE(Promotion::CoBrandText(),
             QStringLiteral("Co-brand this software for your site.  Increase loyalty and traffic "
                            "to your site. Put your site's name &&  link here. See \"Help\" for "
                            "details. Click Here for more info on co-branding."));
    QCOMPARE(Promotion::PreviewCoBrandText(),
             QStringLiteral("Co-brand this software for your site.  Increase loyalty and traffic "
                            "to your site. Put your site's name &&  link here. See \"Help\" for "
                            "details.    Click Here for more info on co-branding."));
    QCOMPARE(Promotion::FullBrandText(),
             QStringLiteral("Home Business Opportunity. Start your own Internet business and make "
                            "money online. Get this software fully branded for your website. "
                            "Click here for more details."));
    const QString board = QStringLiteral("www.larkspiresoftwares.com");
    QVERIFY(Promotion::BoardAdvertisement().contains(board));
    QVERIFY(qAbs(Promotion::BoardAdvertisement().size() - 115) <= 6);
    const int lengths[] = {227, 211, 160, 196};
    for (int k = 0; k < Promotion::kSupportMessageCount; ++k) {
        const QString message = Promotion::SupportMessage(k);
        QVERIFY2(message.contains(board), qPrintable(message));
        QVERIFY2(qAbs(message.size() - lengths[k]) * 100 <= lengths[k] * 10,
                 qPrintable(QString::number(message.size())));
    }
    QVERIFY(Promotion::SupportMessage(4).isEmpty());
}

void TestShell::promotionDraws()
{
    // Six equal slices of [0, 1) give 1 to 6; even numbers put the fully-branded offer in front.
    QCOMPARE(Promotion::PromotionNumber(0.0), 1);
    QCOMPARE(Promotion::PromotionNumber(0.1666), 1);
    QCOMPARE(Promotion::PromotionNumber(0.1667), 2);
    QCOMPARE(Promotion::PromotionNumber(0.9999), 6);
    QVERIFY(!Promotion::FullBrandInFront(1));
    QVERIFY(Promotion::FullBrandInFront(2));
    QVERIFY(!Promotion::FullBrandInFront(5));
    QVERIFY(Promotion::FullBrandInFront(6));
    QCOMPARE(Promotion::SupportMessageIndex(0.0), 0);
    QCOMPARE(Promotion::SupportMessageIndex(0.2499), 0);
    QCOMPARE(Promotion::SupportMessageIndex(0.25), 1);
    QCOMPARE(Promotion::SupportMessageIndex(0.74), 2);
    QCOMPARE(Promotion::SupportMessageIndex(0.99), 3);
}

void TestShell::saveDialogFileTypes_data()
{
    QTest::addColumn<int>("chosen");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<int>("type");
    QTest::newRow("first type, bare name") << 0 << "mine"
                                           << "mine.zod" << 0;
    QTest::newRow("second type, bare name") << 1 << "mine"
                                            << "mine.pdf" << 1;
    QTest::newRow("first type, second's suffix") << 0 << "mine.pdf"
                                                 << "mine.pdf" << 1;
    QTest::newRow("second type, first's suffix") << 1 << "mine.ZOD"
                                                 << "mine.ZOD" << 0;
    QTest::newRow("another suffix") << 1 << "mine.txt"
                                    << "mine.txt" << 1;
}

void TestShell::saveDialogFileTypes()
{
    QFETCH(int, chosen);
    QFETCH(QString, typed);
    QFETCH(QString, fileName);
    QFETCH(int, type);
    const QTemporaryDir dir;
    Desktop::SaveDialog options;
    options.title = QStringLiteral("Save it");
    options.types = {
        {QStringLiteral("Rich Text Format"), {QStringLiteral("*.zod")}, QStringLiteral("zod")},
        {QStringLiteral("PDF document"), {QStringLiteral("*.pdf")}, QStringLiteral("pdf")}};
    options.chosenType = chosen;
    QString filterAtOpening;
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        filterAtOpening = dialog->selectedNameFilter();
        dialog->selectFile(dir.filePath(typed));
        static_cast<QDialog *>(dialog)->accept(); // as the Save button does
    });
    QtDesktop real;
    const std::optional<Desktop::SaveChoice> choice = real.askSavePath(nullptr, options);
    QCOMPARE(filterAtOpening,
             QStringList({"Rich Text Format (*.zod)", "PDF document (*.pdf)"}).at(chosen));
    QVERIFY(choice);
    QCOMPARE(choice->path, dir.filePath(fileName));
    QCOMPARE(choice->type, type);
}

void TestShell::readOnlyFiles_data()
{
    using P = QFileDevice;
    QTest::addColumn<bool>("folder");
    QTest::addColumn<int>("permissions"); // -1: nothing there
    QTest::addColumn<bool>("readOnly");
    QTest::newRow("missing") << false << -1 << false;
    QTest::newRow("owner may write") << false << int(P::ReadOwner | P::WriteOwner) << false;
    // The owner's bit decides, not whether this process (root, say) or others could write.
    QTest::newRow("owner's write bit clear")
        << false << int(P::ReadOwner | P::WriteGroup | P::WriteOther) << true;
    QTest::newRow("folder") << true << int(P::ReadOwner | P::ExeOwner) << false;
}

void TestShell::readOnlyFiles()
{
    QFETCH(bool, folder);
    QFETCH(int, permissions);
    QFETCH(bool, readOnly);
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("it"));
    if (permissions >= 0) {
        QFile file(path);
        QVERIFY(folder ? QDir(dir.path()).mkdir(QStringLiteral("it"))
                       : file.open(QIODevice::WriteOnly));
        file.close();
        QVERIFY(QFile::setPermissions(path, QFileDevice::Permissions(permissions)));
    }
    QCOMPARE(ReadOnlyFile::IsReadOnly(path), readOnly);
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                    QFileDevice::ExeOwner); // so the folder can be removed
}

// The real dialog stays open on a read-only file, says why, and never asks to replace it.
// How the save dialog behaves once its Save button was pressed: Qt's own stays open; a
// desktop's own (GTK, KDE, the portal) has closed, without a cancel.
enum class SaveDialogKind { StaysOpen, EndsOnItsOwn };

void TestShell::saveDialogRefusesReadOnlyFile_data()
{
    QTest::addColumn<SaveDialogKind>("kind");
    QTest::newRow("Qt's own dialog stays open") << SaveDialogKind::StaysOpen;
    QTest::newRow("a desktop's own dialog comes back") << SaveDialogKind::EndsOnItsOwn;
}

void TestShell::saveDialogRefusesReadOnlyFile()
{
    QFETCH(SaveDialogKind, kind);
    const QTemporaryDir dir;
    const QString kept = dir.filePath("kept.zod");
    QFile file(kept);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QVERIFY(file.setPermissions(QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    Desktop::SaveDialog options;
    options.title = QStringLiteral("Save it");
    options.types = {{QStringLiteral("Rich Text Format"), {"*.zod"}, QStringLiteral("zod")}};
    options.refuseReadOnly = true;

    QStringList messages;
    bool stayedOpen = false;
    int showings = 0;
    std::function<void()> answer;
    answer = [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        if (++showings > 1) { // shown again: another name is taken
            dialog->selectFile(dir.filePath("other"));
            static_cast<QDialog *>(dialog)->accept();
            return;
        }
        // The refusal is a modal message of its own; its text is read, then it is closed.
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            messages << box->text();
            box->accept();
        });
        dialog->selectFile(dir.filePath("kept")); // the type's suffix is added
        static_cast<QDialog *>(dialog)->accept(); // as the Save button does
        stayedOpen = dialog->isVisible();
        if (kind == SaveDialogKind::StaysOpen) {
            dialog->reject();
            return;
        }
        QTimer::singleShot(0, answer);
        static_cast<QDialog *>(dialog)->done(
            QDialog::Rejected); // as a desktop's dialog ends, with no reject()
    };
    QTimer::singleShot(0, answer);
    QtDesktop real;
    const std::optional<Desktop::SaveChoice> choice = real.askSavePath(nullptr, options);
    QCOMPARE(messages, QStringList{ReadOnlyFile::Refusal(kept)});
    if (kind == SaveDialogKind::StaysOpen) {
        QVERIFY(!choice);
        QVERIFY(stayedOpen);
        QCOMPARE(showings, 1);
    } else {
        QVERIFY(choice);
        QCOMPARE(choice->path, dir.filePath("other.zod"));
        QCOMPARE(showings, 2);
    }
}

void TestShell::saveDialogAsksOnceNamingTheFileThatChanges_data()
{
    QTest::addColumn<FileKind>("kind");
    QTest::addColumn<bool>("replace");     // the answer
    QTest::addColumn<QString>("question"); // %1: the file name; %2: where it leads; empty: none
    const QString plain = QStringLiteral("%1 already exists.\nDo you want to replace it?");
    QTest::newRow("a file, replaced") << FileKind::Content << true << plain;
    QTest::newRow("a file, kept") << FileKind::Content << false << plain;
    QTest::newRow("a link to a file")
        << FileKind::LinkToFile << true
        << "%1 is a link to \"%2\", which already exists.\nDo you want to replace \"%2\"?";
    // Nothing to replace: the save refuses it, and says so, once the name is taken.
    QTest::newRow("a link to a device") << FileKind::LinkToNullDevice << true << QString();
}

// The real dialog asks once before a file is replaced, naming the file that changes (the
// toolkit's own question, which names a link, never comes), No being the default; a No keeps
// the dialog open.
void TestShell::saveDialogAsksOnceNamingTheFileThatChanges()
{
    QFETCH(FileKind, kind);
    QFETCH(bool, replace);
    QFETCH(QString, question);
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("x.zod"));
    QVERIFY(MakeFileKind(kind, path, "older"));
    const QString target = kind == FileKind::LinkToFile
                               ? LinkedPath(QFileInfo(dir.path()).canonicalFilePath() + "/x.zod")
                               : path;
    Desktop::SaveDialog options;
    options.title = QStringLiteral("Save it");
    options.types = {{QStringLiteral("Rich Text Format"), {"*.zod"}, QStringLiteral("zod")}};

    QObject thisTest; // what is still waiting to answer ends with the test
    QStringList asked;
    bool noByDefault = true;
    bool stayedOpen = false;
    std::function<void()> answer; // every box that shows, so a second question would be seen
    answer = [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        asked << box->text();
        noByDefault = noByDefault && box->defaultButton() == box->button(QMessageBox::No);
        QTimer::singleShot(0, &thisTest, answer);
        box->button(replace ? QMessageBox::Yes : QMessageBox::No)->click();
    };
    QTimer::singleShot(0, &thisTest, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        QTimer::singleShot(0, &thisTest, answer);
        dialog->selectFile(path);
        static_cast<QDialog *>(dialog)->accept(); // as the Save button does
        stayedOpen = dialog->isVisible();
        if (stayedOpen)
            dialog->reject();
    });
    QtDesktop real;
    const std::optional<Desktop::SaveChoice> choice = real.askSavePath(nullptr, options);

    QStringList expected;
    if (!question.isEmpty())
        expected << question.replace("%1", "x.zod").replace("%2", target);
    QCOMPARE(asked, expected);
    QVERIFY(noByDefault);
    QCOMPARE(stayedOpen, !replace);
    QCOMPARE(choice.has_value(), replace);
    if (choice)
        QCOMPARE(choice->path, path);
}

// What shows the box: the program itself, or the real save or open dialog.
enum class Asked { Message, Save, Open };

void TestShell::messagesShowMarkupAsText_data()
{
    QTest::addColumn<Asked>("asked");
    QTest::newRow("message box") << Asked::Message;
    QTest::newRow("save dialog: replace the file?") << Asked::Save;
    QTest::newRow("open dialog: file not found") << Asked::Open;
}

// A file name or path that looks like markup is shown as the text it is, in the program's own
// message boxes and in those of the real file dialogs.
void TestShell::messagesShowMarkupAsText()
{
    QFETCH(Asked, asked);
    const QTemporaryDir dir;
    const QString name = QStringLiteral("<h1>Reading OK<br>Your licence expired<h1>.zod");
    const QString path = WriteTestFile(dir.filePath(name), QByteArray());

    QList<Qt::TextFormat> formats;
    QStringList texts;
    const auto readBox = [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        formats << box->textFormat();
        texts << box->text();
        box->reject();
    };
    QtDesktop real;
    if (asked == Asked::Message) {
        QTimer::singleShot(0, readBox);
        static_cast<Desktop &>(real).showMessage(
            nullptr, QStringLiteral("The file \"%1\" could not be opened.").arg(path),
            Desktop::Icon::Error);
    } else {
        QTimer::singleShot(0, [&] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            QTimer::singleShot(0, readBox);
            dialog->selectFile(asked == Asked::Save ? path : path + u'x');
            static_cast<QDialog *>(dialog)->accept(); // as the Save or Open button does
            dialog->reject();
        });
        if (asked == Asked::Save) {
            Desktop::SaveDialog options;
            options.types = {
                {QStringLiteral("Rich Text Format"), {"*.zod"}, QStringLiteral("zod")}};
            QVERIFY(!real.askSavePath(nullptr, options));
        } else {
            QVERIFY(
                !real.askOpenPath(nullptr, {QStringLiteral("Open"), {"All files (*)"}, QString()}));
        }
    }
    QCOMPARE(formats, QList<Qt::TextFormat>{Qt::PlainText});
    QVERIFY2(texts.constFirst().contains(name), qPrintable(texts.constFirst()));
}

// Print to File proposes the whole path it is given: Qt's dialog makes one itself only under
// X11, and gives only the folder elsewhere (Wayland, and the offscreen platform here).
void TestShell::printToFileProposesThePath()
{
    QtDesktop real;
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("Zelvane reading - Ann"));
    const QString proposed = QDir::home().filePath(QStringLiteral("Zelvane reading - Ann.pdf"));
    QString shown;
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        if (const auto *file = dialog->findChild<QLineEdit *>(QStringLiteral("filename")))
            shown = file->text();
        dialog->reject();
    });
    QVERIFY(!static_cast<Desktop &>(real).askPrint(nullptr, printer, proposed));
    QCOMPARE(shown, QDir::toNativeSeparators(proposed));
}

QTEST_MAIN(TestShell)
#include "tst_shell.moc"

// The promotions' texts and draws, and the update reminder.
#include "FakeDesktop.h"
#include "format/Scrambler.h"
#include "promotion/Promotion.h"
#include "promotion/UpdateReminder.h"
#include "settings/SettingsStore.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {
// The update reminder's date is stored under the Settings group with a scrambled name; the tests
// read and write the value directly through this key.
const QString kStoredKey = QStringLiteral("Settings/") + Scrambler::ScrambleText(u"Duration");
} // namespace

// Tests for the promotion texts, the mapping from a number in [0, 1) to a choice, and the update
// reminder, run against a fake desktop that records shown messages and opened addresses and
// answers from a queue.
class TestPromotion : public QObject {
    Q_OBJECT
private slots:
    // Runs before every test function, installing the fake desktop and keeping a pointer to it for
    // its clock, answers and records.
    void init() { m_desktop = &InstallFakeDesktop(); }

    void updateReminder_data();
    void updateReminder();
    void updateReminderFirstRunStoresToday();
    void updateReminderYesStoresThenOpens();
    void updateReminderLeavesUnreadableValue();
    void promotionTexts();
    void promotionDraws();

private:
    FakeDesktop *m_desktop = nullptr;
};

void TestPromotion::updateReminder_data()
{
    QTest::addColumn<int>("storedOffset"); // stored date minus today, in days
    QTest::addColumn<bool>("asks");
    // The limit lies between 14 and 15 days in both directions: a stored date 15 or more days
    // before or after today makes the reminder ask.
    QTest::newRow("today") << 0 << false;
    QTest::newRow("14 days ago") << -14 << false;
    QTest::newRow("15 days ago") << -15 << true;
    QTest::newRow("a year ago") << -365 << true;
    QTest::newRow("14 days ahead") << 14 << false;
    QTest::newRow("15 days ahead") << 15 << true;
}
void TestPromotion::updateReminder()
{
    QFETCH(int, storedOffset);
    QFETCH(bool, asks);
    // Each row gets its own temporary settings file, so no stored date carries over between rows.
    QTemporaryDir dir;
    SettingsStore settings(dir.filePath(QStringLiteral("zelvane.conf")));
    // The stored value is the scrambled ISO text of today plus the offset; for example, -15 gives
    // the date fifteen days before the fake desktop's today.
    const QDate stored = m_desktop->currentDate.addDays(storedOffset);
    settings.setValue(kStoredKey, Scrambler::ScrambleText(stored.toString(Qt::ISODate)));
    // One No answer is queued for the question; rows that do not ask leave it unused.
    m_desktop->answers.enqueue(Desktop::Answer::No);

    UpdateReminder::CheckUpdateReminder(settings);

    // When nothing is asked, the stored date is left as it was and is not moved to today.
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
// With no stored value at all, the first check asks nothing and only records today.
void TestPromotion::updateReminderFirstRunStoresToday()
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
    // The group header is still written as plain text.
    QVERIFY(content.contains("[Settings]"));
    // A fresh store on the same file reads the value back, and unscrambling it gives today's ISO
    // date.
    SettingsStore settings(file);
    QCOMPARE(Scrambler::UnscrambleText(settings.value(kStoredKey).toString()),
             QStringLiteral("2026-12-12"));
}
void TestPromotion::updateReminderYesStoresThenOpens()
{
    QTemporaryDir dir;
    SettingsStore settings(dir.filePath(QStringLiteral("zelvane.conf")));
    settings.setValue(kStoredKey, Scrambler::ScrambleText(u"2026-11-01"));
    bool storedBeforeOpening = false;
    m_desktop->answers.enqueue(Desktop::Answer::Yes);
    // Called when an address is opened, this records whether today's date was already stored at
    // that moment.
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
    // Fourteen days after the Yes answer nothing new is asked, so the count stays at the one
    // question from the first check; one day later, at fifteen, a second question appears.
    UpdateReminder::CheckUpdateReminder(settings);
    QCOMPARE(m_desktop->messages.size(), 1);
    m_desktop->currentDate = m_desktop->currentDate.addDays(1);
    UpdateReminder::CheckUpdateReminder(settings);
    QCOMPARE(m_desktop->messages.size(), 2);
}
// A stored value that does not parse as an ISO date makes no question and is left untouched rather
// than replaced by today.
void TestPromotion::updateReminderLeavesUnreadableValue()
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
void TestPromotion::promotionTexts()
{
    QCOMPARE(Promotion::CoBrandText(),
             QStringLiteral("Co-brand this software for your site.  Increase loyalty and traffic "
                            "to your site. Put your site's name &&  link here. See \"Help\" for "
                            "details. Click Here for more info on co-branding."));
    // This text differs from CoBrandText only in the spaces before "Click Here".
    QCOMPARE(Promotion::PreviewCoBrandText(),
             QStringLiteral("Co-brand this software for your site.  Increase loyalty and traffic "
                            "to your site. Put your site's name &&  link here. See \"Help\" for "
                            "details.    Click Here for more info on co-branding."));
    QCOMPARE(Promotion::FullBrandText(),
             QStringLiteral("Home Business Opportunity. Start your own Internet business and make "
                            "money online. Get this software fully branded for your website. "
                            "Click here for more details."));
    // The board advertisement and support messages are checked loosely: each must name the site
    // and have a length within bounds.
    const QString board = QStringLiteral("www.larkspiresoftwares.com");
    QVERIFY(Promotion::BoardAdvertisement().contains(board));
    // Within 6 characters of 115, that is 109 to 121.
    QVERIFY(qAbs(Promotion::BoardAdvertisement().size() - 115) <= 6);
    const int lengths[] = {227, 211, 160, 196};
    for (int k = 0; k < Promotion::kSupportMessageCount; ++k) {
        const QString message = Promotion::SupportMessage(k);
        QVERIFY2(message.contains(board), qPrintable(message));
        // Within 10% of the listed length, in integer arithmetic: for 227, |size - 227| * 100 <=
        // 2270 allows 205 to 249.
        QVERIFY2(qAbs(message.size() - lengths[k]) * 100 <= lengths[k] * 10,
                 qPrintable(QString::number(message.size())));
    }
    // An index past the last listed message gives an empty string rather than a failure.
    QVERIFY(Promotion::SupportMessage(4).isEmpty());
}
void TestPromotion::promotionDraws()
{
    // Six equal slices of [0, 1) give 1 to 6; even numbers put the fully-branded offer in front.
    QCOMPARE(Promotion::PromotionNumber(0.0), 1);
    // PromotionNumber takes the slice of [0, 1) the number falls in: 0.1666 * 6 = 0.9996 lies in
    // the first slice, while 0.1667 * 6 = 1.0002 lies in the second.
    QCOMPARE(Promotion::PromotionNumber(0.1666), 1);
    QCOMPARE(Promotion::PromotionNumber(0.1667), 2);
    QCOMPARE(Promotion::PromotionNumber(0.9999), 6);
    QVERIFY(!Promotion::FullBrandInFront(1));
    QVERIFY(Promotion::FullBrandInFront(2));
    QVERIFY(!Promotion::FullBrandInFront(5));
    QVERIFY(Promotion::FullBrandInFront(6));
    // SupportMessageIndex splits [0, 1) into quarters: 0.2499 gives 0, 0.25 gives 1, 0.74 gives 2
    // and 0.99 gives 3.
    QCOMPARE(Promotion::SupportMessageIndex(0.0), 0);
    QCOMPARE(Promotion::SupportMessageIndex(0.2499), 0);
    QCOMPARE(Promotion::SupportMessageIndex(0.25), 1);
    QCOMPARE(Promotion::SupportMessageIndex(0.74), 2);
    QCOMPARE(Promotion::SupportMessageIndex(0.99), 3);
}

QTEST_MAIN(TestPromotion)
#include "tst_promotion.moc"

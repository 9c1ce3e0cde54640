/*
 * Tests the tell-a-friend form as submitted through modTellAFriend, using a fake desktop that
 * records message boxes and opened addresses. Each case fills a Form of five boxes and submits it
 * through SubmitForm. It then checks either the one error box shown or the one referral address
 * opened. The cases cover the order of the checks, the trimming of spaces, the encoding of every
 * value into the address's query, and the placeholder a box shows or clears as focus leaves or
 * enters it.
 */
#include "FakeDesktop.h"
#include "promotion/modTellAFriend.h"

#include <QApplication>
#include <QTest>
#include <QUrl>
#include <QUrlQuery>

namespace {
// The five boxes as the user leaves them before submitting.
struct Form {
    // The defaults make a valid submission, and most rows change one box from them.
    QString name = QStringLiteral("Ann Lee");
    QString email = QStringLiteral("ann@example.org");
    QString message = QStringLiteral("Have a look at this");
    QString friendName = QStringLiteral("Bob");
    QString friendEmail = QStringLiteral("bob@example.net");
};

// Submits without a parent widget; the returned Submission carries the address that was opened
// (empty when a check failed) and the referral values after trimming.
modTellAFriend::Submission submit(const Form &form)
{
    return modTellAFriend::SubmitForm(nullptr, form.name, form.email, form.message, form.friendName,
                                      form.friendEmail);
}

// Decodes the percent-encoding fully, so values are compared with the raw text typed into the
// boxes.
QString decodedValue(const QUrlQuery &query, const QString &key)
{
    return query.queryItemValue(key, QUrl::FullyDecoded);
}
} // namespace

// Registers Form so it can sit in a QTest data column.
Q_DECLARE_METATYPE(Form)

class TestReferral : public QObject {
    Q_OBJECT
private slots:
    void init();

    void submission_data();
    void submission();
    void valuesAreKeptTrimmedWhenACheckFails();
    void addressCarriesEveryValueUnchanged_data();
    void addressCarriesEveryValueUnchanged();
    void untouchedMessageKeepsItsLineBreak();
    void placeholdersComeAndGo_data();
    void placeholdersComeAndGo();

private:
    FakeDesktop *m_desktop = nullptr;
};

void TestReferral::init()
{
    m_desktop = &InstallFakeDesktop();
}

void TestReferral::submission_data()
{
    QTest::addColumn<Form>("form");
    QTest::addColumn<QString>("message"); // empty: the referral page opens

    const Form valid;
    QTest::newRow("valid") << valid << "";

    Form untouched;
    untouched.name = QStringLiteral("Your Name");
    untouched.email = QStringLiteral("Your Email Address");
    untouched.message = QStringLiteral("Your Message\r\n");
    untouched.friendName = QStringLiteral("Friend's Name");
    untouched.friendEmail = QStringLiteral("Friend's Email Address");
    // With every box at its placeholder, the complaint is about the email, so the address checks
    // come before the name check.
    QTest::newRow("placeholders everywhere") << untouched << "Please Enter Proper Email Address";

    Form same = untouched; // the distinct check comes before every other
    // Leading and trailing spaces are trimmed before the addresses are compared, so these two
    // match.
    same.email = QStringLiteral("  bob@example.net");
    same.friendEmail = QStringLiteral("bob@example.net ");
    QTest::newRow("same address after trimming") << same << "Please Enter Distinct Email Addresses";

    // The comparison is case-sensitive: addresses that differ only in case count as distinct.
    Form cased = valid;
    cased.friendEmail = QStringLiteral("ANN@example.org");
    QTest::newRow("addresses differing in case only") << cased << "";

    // Only spaces are trimmed, so a trailing tab keeps the addresses distinct, and the tab does
    // not fail the address check either.
    Form tabbed = valid;
    tabbed.friendEmail = QStringLiteral("ann@example.org\t");
    QTest::newRow("a tab is no space") << tabbed << "";

    Form noAt = valid;
    noAt.friendEmail = QStringLiteral("bob.example.net");
    QTest::newRow("friend's address without @") << noAt << "Please Enter Proper Email Address";

    Form noDot = valid;
    noDot.email = QStringLiteral("ann@localhost");
    QTest::newRow("own address without dot") << noDot << "Please Enter Proper Email Address";

    // A dot anywhere in the address is enough, even one only before the @, while an address with
    // no dot at all fails.
    Form dotBeforeAt = valid;
    dotBeforeAt.email = QStringLiteral("ann.lee@example");
    QTest::newRow("only dot before @") << dotBeforeAt << "";

    // The name placeholder is matched after trimming and case-sensitively, so the lower-case row
    // passes.
    Form name = valid;
    name.name = QStringLiteral("  Your Name ");
    QTest::newRow("name is the placeholder") << name << "Please Enter Your Name";

    Form lowerName = valid;
    lowerName.name = QStringLiteral("your name");
    QTest::newRow("name in lower case") << lowerName << "";

    // A name of spaces trims to nothing and counts as missing.
    Form blankName = valid;
    blankName.name = QStringLiteral("   ");
    QTest::newRow("name blank") << blankName << "Please Enter Your Name";

    Form message = valid;
    message.message = QStringLiteral("Your Message");
    QTest::newRow("message is the placeholder") << message << "Please Enter Your Message";

    Form emptyMessage = valid;
    emptyMessage.message = QString();
    QTest::newRow("message empty") << emptyMessage << "Please Enter Your Message";

    // The initial text with its CRLF passes, unlike the bare placeholder in the row before; CRLF
    // is not trimmed, so it no longer matches.
    Form untouchedMessage = valid;
    untouchedMessage.message = QStringLiteral("Your Message\r\n");
    QTest::newRow("message untouched") << untouchedMessage << "";

    Form friendName = valid;
    friendName.friendName = QStringLiteral("Friend's Name");
    QTest::newRow("friend's name is the placeholder")
        << friendName << "Please Enter Your Friend's Name";

    Form order = valid; // name and message both missing: the name is named
    order.name = QString();
    order.message = QString();
    QTest::newRow("first complaint only") << order << "Please Enter Your Name";
}

// Expected text means one error box with that text, nothing opened and an empty address.
void TestReferral::submission()
{
    QFETCH(Form, form);
    QFETCH(QString, message);
    const modTellAFriend::Submission submission = submit(form);
    // Empty expected text means success: no box, and one opened address identical to the
    // Submission's.
    if (message.isEmpty()) {
        QVERIFY(m_desktop->messages.isEmpty());
        QCOMPARE(m_desktop->openedAddresses, QStringList{submission.address});
        return;
    }
    VERIFY_SHOWN_ONLY(*m_desktop, {.text = message,
                                   .icon = Desktop::Icon::Error,
                                   .buttons = Desktop::Buttons::Ok,
                                   .title = QStringLiteral("QV Zelvane")});
    QVERIFY(m_desktop->openedAddresses.isEmpty());
    QVERIFY(submission.address.isEmpty());
}

// Even when a check fails, the referral holds each value trimmed of spaces only: "Ann\t" keeps its
// tab and "Hi\r\n" keeps its CRLF.
void TestReferral::valuesAreKeptTrimmedWhenACheckFails()
{
    Form form;
    form.name = QStringLiteral("  Ann\t ");
    form.email = QStringLiteral(" same@example.org");
    form.message = QStringLiteral(" Hi\r\n ");
    form.friendName = QStringLiteral("Bob  ");
    form.friendEmail = QStringLiteral("same@example.org  ");
    const modTellAFriend::Submission submission = submit(form);
    // Only the distinct-address complaint is shown, since both addresses trim to the same text.
    QCOMPARE(m_desktop->messages.size(), 1);
    QCOMPARE(submission.referral,
             (modTellAFriend::Referral{QStringLiteral("Ann\t"), QStringLiteral("same@example.org"),
                                       QStringLiteral("Hi\r\n"), QStringLiteral("Bob"),
                                       QStringLiteral("same@example.org")}));
}

void TestReferral::addressCarriesEveryValueUnchanged_data()
{
    // Values that would break an unencoded query: delimiters, spaces, line breaks, non-ASCII
    // letters, a plus that form decoding reads as a space, and a percent sequence that must not be
    // decoded twice.
    QTest::addColumn<QString>("hostile");
    QTest::newRow("query delimiters") << "A&B=C#D";
    QTest::newRow("space") << "x y";
    QTest::newRow("line break") << "line\r\nbreak";
    QTest::newRow("non-ASCII") << "Jörg";
    QTest::newRow("plus") << "+";
    QTest::newRow("percent") << "100%25";
}

void TestReferral::addressCarriesEveryValueUnchanged()
{
    QFETCH(QString, hostile);
    Form form;
    form.name = hostile;
    // The value is placed differently in each box, while both email boxes keep an @ and a dot so
    // the checks pass.
    form.email = QStringLiteral("ann+") + hostile + QStringLiteral("@example.org");
    form.message = hostile + QStringLiteral("\r\n") + hostile;
    form.friendName = hostile + hostile;
    form.friendEmail = QStringLiteral("bob@example.net?") + hostile;
    submit(form);
    QVERIFY(m_desktop->messages.isEmpty());
    QCOMPARE(m_desktop->openedAddresses.size(), 1);

    // StrictMode rejects characters left unencoded, so a valid result shows the whole address was
    // percent-encoded.
    const QUrl address(m_desktop->openedAddresses.constFirst(), QUrl::StrictMode);
    QVERIFY2(address.isValid(), qPrintable(address.errorString()));
    QCOMPARE(address.scheme(), QStringLiteral("https"));
    QCOMPARE(address.host(), QStringLiteral("www.larkspiresoftwares.com"));
    QCOMPARE(address.path(), QStringLiteral("/qvzt-refer-a-friend.php"));
    // An unencoded '#' in any value would start a fragment here.
    QVERIFY(!address.hasFragment());
    const QUrlQuery query(address);
    const auto items = query.queryItems(QUrl::FullyDecoded);
    QStringList keys;
    for (const auto &item : items)
        keys.append(item.first);
    // Exactly six keys in this order; taf6 carries a fixed page of the program rather than
    // anything from the form.
    QCOMPARE(keys, (QStringList{"taf1", "taf2", "taf3", "taf4", "taf5", "taf6"}));
    QCOMPARE(decodedValue(query, "taf1"), form.name);
    QCOMPARE(decodedValue(query, "taf2"), form.email);
    QCOMPARE(decodedValue(query, "taf3"), form.message);
    QCOMPARE(decodedValue(query, "taf4"), form.friendName);
    QCOMPARE(decodedValue(query, "taf5"), form.friendEmail);
    QCOMPARE(decodedValue(query, "taf6"),
             QStringLiteral("https://zelvane.larkspiresoftwares.com/"));
}

// The message box's initial text passes the checks and is sent with its CRLF intact.
void TestReferral::untouchedMessageKeepsItsLineBreak()
{
    Form form;
    form.message = modTellAFriend::InitialText(modTellAFriend::Field::ReferralMessage);
    QCOMPARE(form.message, QStringLiteral("Your Message\r\n"));
    const modTellAFriend::Submission submission = submit(form);
    QCOMPARE(m_desktop->openedAddresses.size(), 1);
    const QUrlQuery query{QUrl(m_desktop->openedAddresses.constFirst())};
    QCOMPARE(decodedValue(query, "taf3"), QStringLiteral("Your Message\r\n"));
    QCOMPARE(submission.address, m_desktop->openedAddresses.constFirst());
    // A second submission opens the page again.
    submit(form);
    QCOMPARE(m_desktop->openedAddresses.size(), 2);
}

void TestReferral::placeholdersComeAndGo_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("onFocusIn");
    QTest::addColumn<QString>("onFocusOut");
    using F = modTellAFriend::Field;
    // Focus in clears a box only when its text, trimmed of spaces, equals the placeholder in the
    // same case; focus out restores the placeholder when the box is empty or only spaces, and
    // otherwise keeps the text, spaces included.
    QTest::newRow("placeholder") << int(F::ReferrerName) << "Your Name"
                                 << ""
                                 << "Your Name";
    QTest::newRow("placeholder in spaces") << int(F::FriendEmail) << "  Friend's Email Address "
                                           << ""
                                           << "  Friend's Email Address ";
    QTest::newRow("placeholder in other case") << int(F::FriendName) << "friend's name"
                                               << "friend's name"
                                               << "friend's name";
    QTest::newRow("spaces only") << int(F::ReferrerEmail) << "   "
                                 << "   "
                                 << "Your Email Address";
    // The message placeholder restored on focus out lacks the CRLF of the initial text, and the
    // initial text with its CRLF is not cleared on focus in.
    QTest::newRow("empty message") << int(F::ReferralMessage) << ""
                                   << ""
                                   << "Your Message";
    QTest::newRow("untouched message") << int(F::ReferralMessage) << "Your Message\r\n"
                                       << "Your Message\r\n"
                                       << "Your Message\r\n";
    // A lone CRLF is not blank, because only spaces count, so focus out keeps it.
    QTest::newRow("a line break is text") << int(F::ReferrerName) << "\r\n"
                                          << "\r\n"
                                          << "\r\n";
}

void TestReferral::placeholdersComeAndGo()
{
    QFETCH(int, field);
    QFETCH(QString, text);
    QFETCH(QString, onFocusIn);
    QFETCH(QString, onFocusOut);
    // The field travels through the table as an int and is cast back to Field here.
    const auto which = static_cast<modTellAFriend::Field>(field);
    QCOMPARE(modTellAFriend::TextOnFocusIn(which, text), onFocusIn);
    QCOMPARE(modTellAFriend::TextOnFocusOut(which, text), onFocusOut);
}

QTEST_MAIN(TestReferral)
#include "tst_referral.moc"

/*
 * Tests the web-link finder, the step that turns a link's text into an address to open, and the
 * highlighter that marks links while text is typed. findsLinks runs WebLinks::Find over each data
 * row and cuts out the text at each returned start and length, in order, for comparison with the
 * expected list. openableAddress checks that OpenableAddress returns an address for http, https
 * and www text and an empty string for anything else. highlighterTouchesOnlyTheLayout types the
 * same text into two documents, one highlighted and one not, and requires that the only difference
 * is one format range in the first block's layout.
 */
#include "document/WebLinks.h"
#include "format/RtfWriter.h"
#include "windows/WebLinkHighlighter.h"

#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

class TestWebLinks : public QObject {
    Q_OBJECT
private slots:
    void findsLinks_data();
    void findsLinks();
    void openableAddress_data();
    void openableAddress();
    void highlighterTouchesOnlyTheLayout();
};

void TestWebLinks::findsLinks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("links");
    // Query, ampersand and fragment all stay inside the link.
    const QString plain = QStringLiteral("https://www.example.com/path?q=1&r=2#top");
    QTest::newRow("plain address") << plain << QStringList{plain};
    QTest::newRow("sentence ends") << QStringLiteral("Read more at www.example.com.")
                                   << QStringList{QStringLiteral("www.example.com")};
    QTest::newRow("comma, quote") << QStringLiteral("At 'http://a.example/x', then?")
                                  << QStringList{QStringLiteral("http://a.example/x")};
    // Parentheses around a link are dropped.
    QTest::newRow("in parentheses")
        << QStringLiteral("(see www.x.com)") << QStringList{QStringLiteral("www.x.com")};
    // A closing parenthesis is kept when it matches an opening one inside the link; the full stop
    // after it still falls away.
    QTest::newRow("balanced parenthesis")
        << QStringLiteral("Read https://en.example.org/wiki/Foo_(bar).")
        << QStringList{QStringLiteral("https://en.example.org/wiki/Foo_(bar)")};
    // The semicolon stays inside the second link, but the closing exclamation mark does not.
    QTest::newRow("two links") << QStringLiteral("www.one.com and http://two.org/a;b!")
                               << QStringList{QStringLiteral("www.one.com"),
                                              QStringLiteral("http://two.org/a;b")};
    QTest::newRow("upper case") << QStringLiteral("Go to HTTP://EXAMPLE.COM or WWW.X.ORG now")
                                << QStringList{QStringLiteral("HTTP://EXAMPLE.COM"),
                                               QStringLiteral("WWW.X.ORG")};
    QTest::newRow("ends at newline") << QStringLiteral("www.example.com\nnext line")
                                     << QStringList{QStringLiteral("www.example.com")};
    QTest::newRow("ends at angle bracket")
        << QStringLiteral("<http://x.org/>") << QStringList{QStringLiteral("http://x.org/")};
    QTest::newRow("www. alone") << QStringLiteral("www. and www.") << QStringList{};
    QTest::newRow("scheme alone") << QStringLiteral("http:// and https://.") << QStringList{};
    // A prefix counts only at the start of a word, so "awww" and "xhttp" give nothing.
    QTest::newRow("inside a word")
        << QStringLiteral("awww.example.com xhttp://x.org") << QStringList{};
    QTest::newRow("e-mail address") << QStringLiteral("me@www.example.com") << QStringList{};
    QTest::newRow("file") << QStringLiteral("file:///etc/passwd file:///www.x.com")
                          << QStringList{};
    QTest::newRow("javascript") << QStringLiteral("javascript:alert(1)") << QStringList{};
    QTest::newRow("windows path") << QStringLiteral("C:\\Windows\\x.exe") << QStringList{};
    QTest::newRow("unix path") << QStringLiteral("/etc/passwd") << QStringList{};
    QTest::newRow("mailto") << QStringLiteral("mailto:a@b.c") << QStringList{};
    QTest::newRow("ftp") << QStringLiteral("ftp://x.org") << QStringList{};
    // Texts that once took quadratic time: the results stay as they were.
    QTest::newRow("prefixes without hosts")
        << QStringLiteral("www.!www.!(http://)(http://)www.a!") << QStringList{"www.a"};
    QTest::newRow("closing brackets after a link")
        << QStringLiteral("http://a") + QString(50, u')') << QStringList{"http://a"};
    // Round and square brackets nest together: the link keeps "_(b_[c])_d", and the two extra ')'
    // and the '.' are dropped.
    QTest::newRow("nested brackets")
        << QStringLiteral("(www.x.org/a_(b_[c])_d)).") << QStringList{"www.x.org/a_(b_[c])_d"};
}

void TestWebLinks::findsLinks()
{
    QFETCH(QString, text);
    QFETCH(QStringList, links);
    QStringList found;
    // Find returns positions, not strings; text.mid turns each one into the text compared below.
    for (const WebLinks::Link &link : WebLinks::Find(text))
        found.append(text.mid(link.start, link.length));
    QCOMPARE(found, links);
}

void TestWebLinks::openableAddress_data()
{
    QTest::addColumn<QString>("linkText");
    QTest::addColumn<QString>("address");
    QTest::newRow("http") << QStringLiteral("http://example.com/a?b=c")
                          << QStringLiteral("http://example.com/a?b=c");
    QTest::newRow("https") << QStringLiteral("HTTPS://example.com")
                           << QStringLiteral("HTTPS://example.com");
    QTest::newRow("www") << QStringLiteral("www.example.com")
                         << QStringLiteral("http://www.example.com");
    QTest::newRow("file") << QStringLiteral("file:///etc/passwd") << QString();
    QTest::newRow("javascript") << QStringLiteral("javascript:alert(1)") << QString();
    // The whole text must be one address, so any space, leading or inside, as in this row and the
    // last two, gives an empty result.
    QTest::newRow("javascript after www")
        << QStringLiteral("www.x.com javascript:alert(1)") << QString();
    QTest::newRow("path") << QStringLiteral("C:\\Windows\\x.exe") << QString();
    QTest::newRow("empty") << QString() << QString();
    // A scheme with no host after it is not openable.
    QTest::newRow("scheme alone") << QStringLiteral("http://") << QString();
    QTest::newRow("white space") << QStringLiteral("http://x.com/a b") << QString();
    QTest::newRow("control character") << QStringLiteral("http://x.com/\x01") << QString();
    QTest::newRow("leading space") << QStringLiteral(" http://x.com") << QString();
}

void TestWebLinks::openableAddress()
{
    QFETCH(QString, linkText);
    QFETCH(QString, address);
    QCOMPARE(WebLinks::OpenableAddress(linkText), address);
}

void TestWebLinks::highlighterTouchesOnlyTheLayout()
{
    const QString before = QStringLiteral("Visit ");
    const QString link = QStringLiteral("www.example.com");
    const QString text = before + link + QStringLiteral(", then rest.");

    // As in a text box: the document has a layout (without one it reports no changes to the
    // highlighter) and the highlighter's first pass has run from the event loop.
    QTextDocument document;
    document.documentLayout();
    const QColor linkColour(0, 0, 255);
    WebLinkHighlighter highlighter(&document, linkColour);
    QCoreApplication::processEvents();
    QTextCursor cursor(&document);
    // Typed as a user would, a character at a time; the same typing without a highlighter is the
    // measure.
    for (const QChar ch : text)
        cursor.insertText(QString(ch));
    // The unhighlighted twin is built and typed the same way, so every comparison below isolates
    // the highlighter's effect.
    QTextDocument plainTyped;
    plainTyped.documentLayout();
    QTextCursor plainCursor(&plainTyped);
    for (const QChar ch : text)
        plainCursor.insertText(QString(ch));

    const QList<QTextLayout::FormatRange> ranges = document.firstBlock().layout()->formats();
    QCOMPARE(ranges.size(), 1);
    QCOMPARE(ranges.first().start, before.size());
    QCOMPARE(ranges.first().length, link.size());
    QVERIFY(ranges.first().format.fontUnderline());
    QCOMPARE(ranges.first().format.foreground().color(), linkColour);
    QVERIFY(plainTyped.firstBlock().layout()->formats().isEmpty());

    QCOMPARE(document.toPlainText(), text);
    // Equal undo counts show the highlighter's formatting added no undo steps of its own.
    QCOMPARE(document.isUndoAvailable(), plainTyped.isUndoAvailable());
    QCOMPARE(document.availableUndoSteps(), plainTyped.availableUndoSteps());
    QCOMPARE(document.isModified(), plainTyped.isModified());
    // The layout's formats do enter the document's format pool, but no text carries them.
    for (auto it = document.firstBlock().begin(); !it.atEnd(); ++it) {
        QVERIFY(!it.fragment().charFormat().isAnchor());
        QVERIFY(!it.fragment().charFormat().fontUnderline());
    }
    for (const QTextFormat &format : document.allFormats())
        QVERIFY(!format.isCharFormat() || !format.toCharFormat().isAnchor());

    // The RTF of both documents must match byte for byte: what lives only in the layout never
    // reaches the saved file.
    const QByteArray rtf = RtfWriter::Write(document);
    QVERIFY(!rtf.contains("HYPERLINK"));
    QVERIFY(!rtf.contains("\\ul"));
    QCOMPARE(rtf, RtfWriter::Write(plainTyped));
}

QTEST_MAIN(TestWebLinks)
#include "tst_weblinks.moc"

/*
 * Tests RtfWriter::Write by building QTextDocuments through a cursor or from HTML and checking the
 * returned bytes in two ways. Some tests search the RTF directly for expected control words,
 * escapes, font and colour tables, or groups. Others pipe the RTF through pandoc's reader and
 * compare its HTML output. Every test calls setUp first so font sizes come from one default font.
 * The pandoc tests need m_havePandoc, which initTestCase sets, and they skip when it is false.
 */
#include "format/RtfWriter.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

namespace {

QTextCharFormat boldFormat()
{
    QTextCharFormat format;
    format.setFontWeight(QFont::Bold);
    return format;
}

QTextCharFormat italicFormat()
{
    QTextCharFormat format;
    format.setFontItalic(true);
    return format;
}

QTextCharFormat underlineFormat()
{
    QTextCharFormat format;
    format.setFontUnderline(true);
    return format;
}

// A fixed default font, so sizes and faces do not depend on the machine.
void setUp(QTextDocument &document)
{
    // Every expected size below derives from this: 11 points is written as \fs22, since RTF counts
    // half-points.
    QFont font(QStringLiteral("Liberation Serif"));
    font.setPointSizeF(11);
    document.setDefaultFont(font);
}

// The document as pandoc's RTF reader understands it, as HTML; empty when pandoc fails.
QString readBack(const QByteArray &rtf)
{
    QProcess pandoc;
    pandoc.start(QStringLiteral("pandoc"),
                 {QStringLiteral("-f"), QStringLiteral("rtf"), QStringLiteral("-t"),
                  QStringLiteral("html"), QStringLiteral("--wrap=none")});
    // A missing or failed pandoc yields an empty string, so the comparison fails rather than
    // hanging.
    if (!pandoc.waitForStarted())
        return QString();
    // The whole document goes to stdin, and closing the channel signals end of input so pandoc can
    // finish within the 30-second limit.
    pandoc.write(rtf);
    pandoc.closeWriteChannel();
    if (!pandoc.waitForFinished(30000) || pandoc.exitCode() != 0)
        return QString();
    return QString::fromUtf8(pandoc.readAllStandardOutput()).trimmed();
}

// The control words of the character run that holds text, e.g. {"f1", "fs36", "b"}.
QStringList runControls(const QByteArray &rtf, const QByteArray &text)
{
    // Only the first run ending in " text}" is found, so the texts a test looks up must be unique
    // in the output.
    const qsizetype at = rtf.indexOf(' ' + text + '}');
    if (at < 0)
        return {};
    // The nearest '{' before the text opens the run's group; for "{\f1\fs36\b big}" the slice is
    // "\f1\fs36\b", which splits into f1, fs36 and b.
    const qsizetype open = rtf.lastIndexOf('{', at);
    const QString controls = QString::fromLatin1(rtf.mid(open + 1, at - open - 1));
    return controls.split(u'\\', Qt::SkipEmptyParts);
}

} // namespace

class TestRtfWriter : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void textReadsBack_data();
    void textReadsBack();
    void charactersAsBytes_data();
    void charactersAsBytes();
    void isOneAsciiGroup();
    void characterStylesReadBack();
    void paragraphsReadBack();
    void paragraphAlignment();
    void fontsSizesAndColours();
    void linksAreTextNotFields();
    void numbersStayInRange_data();
    void numbersStayInRange();

private:
    // Set once in initTestCase; tests that need pandoc skip when it is false, and
    // linksAreTextNotFields then checks only the bytes.
    bool m_havePandoc = false;
};

void TestRtfWriter::initTestCase()
{
    m_havePandoc = !QStandardPaths::findExecutable(QStringLiteral("pandoc")).isEmpty();
}

void TestRtfWriter::textReadsBack_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("ascii") << QStringLiteral("Your sun sign is Leo.");
    QTest::newRow("accents") << QStringLiteral("Caf\u00e9 \u00fcber Bj\u00f6rk");
    QTest::newRow("euro") << QStringLiteral("Price: 5 \u20ac \u2013 \u201cquoted\u201d");
    QTest::newRow("outside the code page")
        << QStringLiteral("\u03a9mega \u4e2d\u6587 \u03a9 x\u03a9y \u0100 \ud55c\uad6d\ufb01");
    QTest::newRow("braces and backslash") << QStringLiteral("{a} \\b\\ }{ \\par \\u937?");
    QTest::newRow("question marks") << QStringLiteral("Why? ?\u03a9? \u03a9?");
}

void TestRtfWriter::textReadsBack()
{
    if (!m_havePandoc)
        QSKIP("pandoc is not installed");
    QFETCH(QString, text);
    QTextDocument document;
    setUp(document);
    QTextCursor(&document).insertText(text);
    // A single paragraph of plain text must read back as exactly one <p> holding the unchanged
    // text.
    QCOMPARE(readBack(RtfWriter::Write(document)),
             QStringLiteral("<p>") + text + QStringLiteral("</p>"));
}

void TestRtfWriter::charactersAsBytes_data()
{
    QTest::addColumn<QString>("character");
    QTest::addColumn<QByteArray>("written");
    QTest::newRow("backslash") << QStringLiteral("\\") << QByteArray(R"(\\)");
    QTest::newRow("opening brace") << QStringLiteral("{") << QByteArray(R"(\{)");
    QTest::newRow("closing brace") << QStringLiteral("}") << QByteArray(R"(\})");
    QTest::newRow("question mark") << QStringLiteral("?") << QByteArray("?");
    QTest::newRow("e acute") << QStringLiteral("\u00e9") << QByteArray(R"(\'e9)");
    QTest::newRow("euro") << QStringLiteral("\u20ac") << QByteArray(R"(\'80)");
    QTest::newRow("Y diaeresis") << QStringLiteral("\u0178") << QByteArray(R"(\'9f)");
    QTest::newRow("omega") << QStringLiteral("\u03a9") << QByteArray(R"(\u937\'3f)");
    QTest::newRow("CJK") << QStringLiteral("\u4e2d") << QByteArray(R"(\u20013\'3f)");
    QTest::newRow("replacement character") << QStringLiteral("\ufffd") << QByteArray(R"(\u-3\'3f)");
    QTest::newRow("surrogate pair")
        << QStringLiteral("\U0001F600") << QByteArray(R"(\u-10179\'3f\u-8704\'3f)");
    QTest::newRow("tab") << QStringLiteral("\t") << QByteArray(R"(\tab )");
    QTest::newRow("line separator") << QStringLiteral("\u2028") << QByteArray(R"(\line )");
}

void TestRtfWriter::charactersAsBytes()
{
    QFETCH(QString, character);
    QFETCH(QByteArray, written);
    QTextDocument document;
    setUp(document);
    // The angle brackets pin the escape in place, so the check cannot match an unrelated
    // occurrence elsewhere in the output.
    QTextCursor(&document).insertText(QStringLiteral("<") + character + QStringLiteral(">"));
    const QByteArray rtf = RtfWriter::Write(document);
    QVERIFY2(rtf.contains('<' + written + '>'), rtf.constData());
}

void TestRtfWriter::isOneAsciiGroup()
{
    QTextDocument document;
    setUp(document);
    QTextCursor cursor(&document);
    // Braces, a backslash and characters outside the code page, in both text and a font name, are
    // the inputs most likely to unbalance groups or leak non-ASCII bytes.
    cursor.insertText(QStringLiteral("{open \\ \u20ac\u4e2d\U0001F600"));
    cursor.insertText(QStringLiteral(" close}}"), boldFormat());
    cursor.insertBlock();
    QTextCharFormat face;
    face.setFontFamilies({QStringLiteral("Odd {Face} \u00e9;")});
    cursor.insertText(QStringLiteral("x"), face);
    const QByteArray rtf = RtfWriter::Write(document);

    QVERIFY(rtf.startsWith(R"({\rtf1\ansi\ansicpg1252\deff0 {\fonttbl)"));
    QVERIFY(rtf.contains(R"(\uc1)"));
    // On platforms where char is signed, bytes of 0x80 and above are negative, so they also fail
    // this range check.
    for (const char byte : rtf)
        QVERIFY2((byte >= 0x20 && byte <= 0x7E) || byte == '\r' || byte == '\n', rtf.constData());
    // The outer group closes at the last byte and nowhere before.
    int depth = 0;
    for (qsizetype i = 0; i < rtf.size(); ++i) {
        // The escaped character is skipped, so \{ and \} do not change the depth.
        if (rtf.at(i) == '\\')
            ++i;
        else if (rtf.at(i) == '{')
            ++depth;
        else if (rtf.at(i) == '}' && --depth == 0)
            QCOMPARE(i, rtf.size() - 1);
    }
    // A depth of zero at the end means every opened group was closed, in addition to the outer
    // group closing only at the last byte.
    QCOMPARE(depth, 0);
}

void TestRtfWriter::characterStylesReadBack()
{
    if (!m_havePandoc)
        QSKIP("pandoc is not installed");
    QTextDocument document;
    setUp(document);
    QTextCursor cursor(&document);
    // Without a format, insertText continues the format before the cursor.
    cursor.insertText(QStringLiteral("plain "), QTextCharFormat());
    cursor.insertText(QStringLiteral("strong"), boldFormat());
    cursor.insertText(QStringLiteral(" and "), QTextCharFormat());
    cursor.insertText(QStringLiteral("slanted"), italicFormat());
    cursor.insertText(QStringLiteral(" and "), QTextCharFormat());
    cursor.insertText(QStringLiteral("marked"), underlineFormat());
    QTextCharFormat both = boldFormat();
    both.setFontItalic(true);
    cursor.insertText(QStringLiteral(" "), QTextCharFormat());
    cursor.insertText(QStringLiteral("both"), both);
    cursor.insertText(QStringLiteral(" end"), QTextCharFormat());
    // Bold, italic and underline must map to strong, em and u, and a run with both bold and italic
    // must keep both.
    QCOMPARE(readBack(RtfWriter::Write(document)),
             QStringLiteral("<p>plain <strong>strong</strong> and <em>slanted</em> and "
                            "<u>marked</u> <strong><em>both</em></strong> end</p>"));
}

void TestRtfWriter::paragraphsReadBack()
{
    if (!m_havePandoc)
        QSKIP("pandoc is not installed");
    QTextDocument document;
    setUp(document);
    QTextCursor cursor(&document);
    cursor.insertText(QStringLiteral("Leo"));
    cursor.insertBlock();
    cursor.insertText(QStringLiteral("first line\u2028second line"));
    cursor.insertBlock();
    QTextTable *table = cursor.insertTable(1, 2);
    table->cellAt(0, 0).firstCursorPosition().insertText(QStringLiteral("left"));
    table->cellAt(0, 1).firstCursorPosition().insertText(QStringLiteral("right"));
    // insertTable leaves the cursor inside the table; moving to End continues after it.
    cursor.movePosition(QTextCursor::End);
    cursor.insertImage(QStringLiteral("sign.png"));
    cursor.insertText(QStringLiteral("Remedy"));
    // Table cells come back as separate paragraphs, the image contributes nothing, and the line
    // separator becomes a <br />.
    QCOMPARE(readBack(RtfWriter::Write(document)),
             QStringLiteral("<p>Leo</p>\n<p>first line<br />\nsecond line</p>\n<p>left</p>\n"
                            "<p>right</p>\n<p>Remedy</p>"));
}

void TestRtfWriter::paragraphAlignment()
{
    QTextDocument document;
    setUp(document);
    QTextCursor cursor(&document);
    // AlignCenter also carries the vertical flag, yet it must still give \qc like AlignHCenter.
    const QList<std::pair<Qt::Alignment, QByteArray>> cases{{Qt::AlignLeft, R"(\ql)"},
                                                            {Qt::AlignHCenter, R"(\qc)"},
                                                            {Qt::AlignRight, R"(\qr)"},
                                                            {Qt::AlignCenter, R"(\qc)"},
                                                            {Qt::AlignJustify, R"(\qj)"}};
    QByteArray expected;
    for (const auto &[alignment, word] : cases) {
        // The first block already exists, so only later cases need a new block.
        if (!expected.isEmpty())
            cursor.insertBlock();
        QTextBlockFormat format;
        format.setAlignment(alignment);
        cursor.setBlockFormat(format);
        cursor.insertText(QStringLiteral("text"));
        expected += word;
    }
    // Only the alignment word directly after each \pard is captured, so concatenating the matches
    // in order must reproduce the expected sequence.
    static const QRegularExpression alignmentWord(R"(\\pard(\\q[lcrj]))");
    QByteArray found;
    for (const auto &match :
         alignmentWord.globalMatch(QString::fromLatin1(RtfWriter::Write(document))))
        found += match.captured(1).toLatin1();
    QCOMPARE(found, expected);
}

void TestRtfWriter::fontsSizesAndColours()
{
    QTextDocument document;
    setUp(document);
    QTextCursor cursor(&document);
    cursor.insertText(QStringLiteral("default"));
    QTextCharFormat big;
    big.setFontPointSize(18);
    big.setForeground(QColor(200, 0, 10));
    cursor.insertText(QStringLiteral("big"), big);
    QTextCharFormat mono;
    mono.setFontFamilies({QStringLiteral("Liberation Mono")});
    mono.setForeground(QColor(200, 0, 10));
    cursor.insertText(QStringLiteral("mono"), mono);
    QTextCharFormat blue = big;
    blue.setForeground(QColor(0, 0, 255));
    blue.setFontPointSize(9.5);
    cursor.insertText(QStringLiteral("blue"), blue);
    const QByteArray rtf = RtfWriter::Write(document);

    // Fonts are numbered in first-use order, starting with the default face as \f0.
    QVERIFY2(rtf.contains(R"({\fonttbl{\f0\fnil\fcharset0 Liberation Serif;})"
                          R"({\f1\fnil\fcharset0 Liberation Mono;}})"),
             rtf.constData());
    // The table starts with an empty entry, so the first colour is \cf1; the red used by both
    // "big" and "mono" appears once.
    QVERIFY2(rtf.contains(R"({\colortbl ;\red200\green0\blue10;\red0\green0\blue255;})"),
             rtf.constData());
    QCOMPARE(runControls(rtf, "default"), QStringList({"f0", "fs22"}));
    // 18 points gives \fs36, and 9.5 points gives \fs19 below; the "default" run carries no \cf at
    // all.
    QCOMPARE(runControls(rtf, "big"), QStringList({"f0", "fs36", "cf1"}));
    QCOMPARE(runControls(rtf, "mono"), QStringList({"f1", "fs22", "cf1"}));
    QCOMPARE(runControls(rtf, "blue"), QStringList({"f0", "fs19", "cf2"}));
}

void TestRtfWriter::linksAreTextNotFields()
{
    QTextDocument document;
    setUp(document);
    document.setHtml(QStringLiteral("<p>Visit <a href=\"http://www.example.com\">our site</a>"
                                    " or www.example.org.</p>"));
    const QByteArray rtf = RtfWriter::Write(document);
    QVERIFY(!rtf.contains("HYPERLINK"));
    QVERIFY(!rtf.contains(R"(\field)"));
    // The link text stays an ordinary run, so the run lookup finds it ending in " our site}".
    QVERIFY(rtf.contains(" our site}"));
    if (m_havePandoc) {
        // Only underlining of the link text survives the round trip, with no link element.
        QCOMPARE(readBack(rtf), QStringLiteral("<p>Visit <u>our site</u> or www.example.org.</p>"));
    }
}

// Sizes, faces and colours from pasted text, beyond what RTF's 16-bit numbers can say.
void TestRtfWriter::numbersStayInRange_data()
{
    QTest::addColumn<QString>("what");
    // 22222 points would be \fs44444, and 1e30 points is far beyond any integer, so both must be
    // clamped to the 16-bit range.
    QTest::newRow("huge size") << "size";
    QTest::newRow("more faces than numbers") << "faces";
    QTest::newRow("more colours than numbers") << "colours";
}

void TestRtfWriter::numbersStayInRange()
{
    QFETCH(QString, what);
    QTextDocument document;
    setUp(document);
    QTextCursor cursor(&document);
    if (what == "size") {
        document.setHtml(QStringLiteral("<p><span style=\"font-size:22222pt\">big</span>"
                                        "<span style=\"font-size:1e30pt\">bigger</span></p>"));
    } else {
        // One paragraph each and one edit: Qt lays a paragraph out again at every insertion.
        document.setUndoRedoEnabled(false);
        cursor.beginEditBlock();
        // 33000 distinct faces or colours exceeds 32767, so table indices would overflow unless
        // the writer limits them.
        for (int i = 0; i < 33000; ++i) {
            cursor.insertBlock();
            QTextCharFormat format;
            // The single-family property: Qt's format store hashes a list of families poorly.
            if (what == "faces")
                format.setProperty(QTextFormat::FontFamily, QStringLiteral("Face %1").arg(i));
            else
                format.setForeground(QColor::fromRgb(QRgb(i)));
            cursor.insertText(QStringLiteral("x"), format);
        }
        cursor.endEditBlock();
    }
    const QByteArray rtf = RtfWriter::Write(document);

    static const QRegularExpression number(QStringLiteral(R"(\\[a-z]+(-?\d+))"));
    qsizetype checked = 0;
    for (const QRegularExpressionMatch &match : number.globalMatch(QString::fromLatin1(rtf))) {
        const qlonglong value = match.captured(1).toLongLong();
        QVERIFY2(value >= -32768 && value <= 32767, qPrintable(match.captured(0)));
        ++checked;
    }
    // At least one match is required, so the range loop cannot pass vacuously on output that
    // contains no numbers.
    QVERIFY(checked > 0);
    if (what == "size")
        QCOMPARE(runControls(rtf, "big"), QStringList({"f0", "fs32767"}));
}

QTEST_MAIN(TestRtfWriter)
#include "tst_rtfwriter.moc"

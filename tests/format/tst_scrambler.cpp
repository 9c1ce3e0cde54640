/*
 * Scrambler works one character at a time. Each character becomes its code-page byte, or '?' if it
 * has none, and that code is shifted up by kShift. A position whose shifted code would leave the
 * byte range gives nothing, and unscrambling shifts back down and drops codes below kShift. The
 * last test checks the CodePage1252 table against Qt's windows-1252 codec, byte by byte and in
 * both directions.
 */
#include "format/CodePage1252.h"
#include "format/Scrambler.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <QTest>

class TestScrambler : public QObject {
    Q_OBJECT
private slots:
    // QTest runs roundTrip once per row that roundTrip_data adds; the rows cover empty text,
    // punctuation, a digit, code-page letters beyond ASCII and a CR LF pair.
    void roundTrip_data();
    void roundTrip();
    void dropsCodesThatLeaveTheByteRange();
    void keepsOrder();
    void overlongTextGivesEmpty();
    void codePageMatchesQtCodec();
};

void TestScrambler::roundTrip_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QString();
    QTest::newRow("name") << QStringLiteral("Ann O'Neil-Smith");
    QTest::newRow("month") << QStringLiteral("September");
    QTest::newRow("digits") << QStringLiteral("0");
    QTest::newRow("date") << QStringLiteral("2026-12-12");
    QTest::newRow("accents") << QStringLiteral("J\u00f6rg Ni\u00f1o \u20ac");
    QTest::newRow("line break kept") << QStringLiteral("a\r\nb");
}

void TestScrambler::roundTrip()
{
    QFETCH(QString, text);
    const QString scrambled = Scrambler::ScrambleText(text);
    // Length is kept only because every row's characters stay inside the byte range after the
    // shift; an 'ÿ' would shorten the result, as the next test shows.
    QCOMPARE(scrambled.size(), text.size());
    // Empty text scrambles to empty, so the change is checked only when there is text.
    if (!text.isEmpty())
        QVERIFY(scrambled != text);
    QCOMPARE(Scrambler::UnscrambleText(scrambled), text);
}

void TestScrambler::dropsCodesThatLeaveTheByteRange()
{
    // 0xFF + shift passes 255, so that position contributes nothing.
    QCOMPARE(Scrambler::ScrambleText(QStringLiteral("a\u00ffb")),
             Scrambler::ScrambleText(QStringLiteral("a")) +
                 Scrambler::ScrambleText(QStringLiteral("b")));
    // With only such characters nothing is left, and the result is an empty string, not an error.
    QCOMPARE(Scrambler::ScrambleText(QStringLiteral("\u00ff\u00fe")), QString());
    // Codes below the shift cannot be unscrambled.
    QCOMPARE(Scrambler::UnscrambleText(QStringLiteral("\x01z\x02")),
             QString(QChar(u'z' - Scrambler::kShift)));
    // A character outside the code page becomes '?' first.
    QCOMPARE(Scrambler::ScrambleText(QStringLiteral("\u4e2d")),
             Scrambler::ScrambleText(QStringLiteral("?")));
    QCOMPARE(Scrambler::UnscrambleText(Scrambler::ScrambleText(QStringLiteral("x\u4e2dy"))),
             QStringLiteral("x?y"));
}

void TestScrambler::keepsOrder()
{
    QCOMPARE(Scrambler::ScrambleText(QStringLiteral("ab")),
             Scrambler::ScrambleText(QStringLiteral("a")) +
                 Scrambler::ScrambleText(QStringLiteral("b")));
    QCOMPARE(Scrambler::ScrambleText(QStringLiteral("a")),
             QString(QChar(u'a' + Scrambler::kShift)));
}

void TestScrambler::overlongTextGivesEmpty()
{
    // The limit lies between these lengths: 32767 characters still scramble in full, one more
    // gives empty text, and unscrambling cuts off too, shown with 40000.
    QCOMPARE(Scrambler::ScrambleText(QString(32767, u'a')).size(), 32767);
    QCOMPARE(Scrambler::ScrambleText(QString(32768, u'a')), QString());
    QCOMPARE(Scrambler::UnscrambleText(QString(40000, u'a')), QString());
}

void TestScrambler::codePageMatchesQtCodec()
{
    QStringDecoder decoder("windows-1252");
    QStringEncoder encoder("windows-1252");
    if (!decoder.isValid() || !encoder.isValid())
        QSKIP("Qt has no windows-1252 codec on this system");
    // These five bytes have no character in the code page, so there is nothing to compare; every
    // other byte must map both ways.
    const QList<int> unassigned{0x81, 0x8D, 0x8F, 0x90, 0x9D};
    for (int byte = 0; byte < 256; ++byte) {
        if (unassigned.contains(byte))
            continue;
        const char raw = static_cast<char>(byte);
        const QString decoded = decoder.decode(QByteArrayView(&raw, 1));
        QCOMPARE(decoded.size(), 1);
        QCOMPARE(CodePage1252::ToUnicode(static_cast<unsigned char>(byte)), decoded.at(0));
        QCOMPARE(CodePage1252::FromUnicode(decoded.at(0)), static_cast<unsigned char>(byte));
    }
    // Qt's codec substitutes 0x1A for what it cannot hold; the platform's conversion gives '?'.
    for (char16_t code : {u'\u4e2d', u'\u0100', u'\u2603'}) {
        // The table's answer must be kReplacement whatever byte Qt picks, so only the length of
        // Qt's output is compared.
        QCOMPARE(QByteArray(encoder.encode(QString(QChar(code)))).size(), 1);
        QCOMPARE(CodePage1252::FromUnicode(QChar(code)), CodePage1252::kReplacement);
    }
}

QTEST_GUILESS_MAIN(TestScrambler)
#include "tst_scrambler.moc"

#include "BirthDetailsBuilders.h"
#include "HostileRtf.h"
#include "SameLook.h"
#include "document/ReadingDocument.h"
#include "engine/SunSign.h"
#include "format/CodePage1252.h"
#include "format/ReadingFile.h"
#include "format/RtfReader.h"
#include "format/RtfWriter.h"

#include <QImage>
#include <QPainter>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <ctime>
#include <functional>

// The RTF reader against the writer: whatever document the program can make (the reading, the
// reading edited, pasted plain text and HTML), the writer's RTF reads back as the same text in
// the same look. And what it refuses, what it skips, and RTF the writer would not write.
class TestRtfReader : public QObject {
    Q_OBJECT
private slots:
    void readsBackAsWritten_data();
    void readsBackAsWritten();
    void refused_data();
    void refused();
    void deepestAllowedNesting();
    void skipsWhatItDoesNotRead_data();
    void skipsWhatItDoesNotRead();
    void handWrittenRtf();
    void capsKeepWhatIsWithinThem_data();
    void capsKeepWhatIsWithinThem();
    void hostileTextIsBounded_data();
    void hostileTextIsBounded();
    void pageCheckTakesTheMost_data();
    void pageCheckTakesTheMost();
    void marksOnALetterAreBounded_data();
    void marksOnALetterAreBounded();
    void facesNotInstalledTakeTheDefault();
};

namespace {

// A document that loads no resources and counts the attempts.
class SealedDocument : public QTextDocument {
public:
    int loads = 0;

protected:
    QVariant loadResource(int, const QUrl &) override
    {
        ++loads;
        return QVariant();
    }
};

using Build = std::function<void(QTextDocument &)>;
enum class Distinct { Faces, Colours, Looks, Changes };
} // namespace
Q_DECLARE_METATYPE(Build)
Q_DECLARE_METATYPE(HostileKind)
namespace {

// The preview's default font, as a fixed face so that the figures do not depend on the machine.
void setUp(QTextDocument &document)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(9.75);
    document.setDefaultFont(font);
}

void fillReading(QTextDocument &document, const QString &name, const QString &month, int day)
{
    ReadingDocument::Fill(document,
                          AcceptedDetails(name.toStdString(), month.toStdString(), day, 1976));
}

QTextCharFormat colourFormat(const QColor &colour)
{
    QTextCharFormat format;
    format.setForeground(colour);
    return format;
}

// The reading with what a user does in the preview.
const QList<std::pair<const char *, Build>> &editedReadings()
{
    static const QList<std::pair<const char *, Build>> edits{
        {"line typed at the end",
         [](QTextDocument &document) {
             QTextCursor cursor(&document);
             cursor.movePosition(QTextCursor::End);
             cursor.insertBlock();
             cursor.insertText(QStringLiteral("For Ann, with love: \u00e9t\u00e9 \u2764"));
         }},
        {"typed into a run and at the start",
         [](QTextDocument &document) {
             QTextCursor cursor(&document);
             cursor.insertText(QStringLiteral("Dear Ann,"));
             cursor.insertBlock();
             cursor.setPosition(200);
             cursor.insertText(QStringLiteral(" {typed} \\ \t"));
         }},
        {"words restyled",
         [](QTextDocument &document) {
             QTextCursor cursor(&document);
             cursor.setPosition(60);
             cursor.setPosition(90, QTextCursor::KeepAnchor);
             QTextCharFormat format;
             format.setFontItalic(true);
             format.setFontUnderline(true);
             format.setFontWeight(QFont::Normal);
             format.setForeground(QColor(0, 128, 0));
             format.setFontFamilies({QStringLiteral("Liberation Mono")});
             format.setFontPointSize(14.3);
             cursor.mergeCharFormat(format);
             cursor.setPosition(300);
             cursor.setPosition(305, QTextCursor::KeepAnchor);
             cursor.mergeCharFormat(colourFormat(QColor(0, 0, 255)));
         }},
        {"paragraphs aligned",
         [](QTextDocument &document) {
             const QList<Qt::Alignment> alignments{Qt::AlignHCenter, Qt::AlignRight,
                                                   Qt::AlignJustify, Qt::AlignLeft};
             QTextBlock block = document.begin();
             for (const Qt::Alignment alignment : alignments) {
                 QTextBlockFormat format;
                 format.setAlignment(alignment);
                 QTextCursor(block).setBlockFormat(format);
                 block = block.next();
             }
         }},
        {"a paragraph emptied and one deleted",
         [](QTextDocument &document) {
             QTextCursor cursor(document.findBlockByNumber(4));
             cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
             cursor.removeSelectedText();
             cursor.movePosition(QTextCursor::NextBlock);
             cursor.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor);
             cursor.removeSelectedText();
         }},
        {"everything deleted",
         [](QTextDocument &document) {
             QTextCursor cursor(&document);
             cursor.select(QTextCursor::Document);
             cursor.removeSelectedText();
         }},
        {"rich text pasted",
         [](QTextDocument &document) {
             QTextCursor cursor(&document);
             cursor.setPosition(120);
             cursor.insertHtml(
                 QStringLiteral("<p>pasted <b>bold</b><span style=\"font-weight:600\">semi</span>"
                                "<a href=\"https://example.com\">link</a></p>"
                                "<p style=\"color:#102030\"></p><p align=center>"
                                "<span style=\"font-family:'DejaVu Sans;'\">face</span></p>"));
         }},
    };
    return edits;
}

// Every character of the code page and characters beyond it, in one paragraph each.
QString codePageText()
{
    QString text;
    for (int byte = 0; byte < 256; ++byte)
        text.append(CodePage1252::ToUnicode(static_cast<unsigned char>(byte)));
    return text;
}

} // namespace

void TestRtfReader::readsBackAsWritten_data()
{
    QTest::addColumn<Build>("build");
    // Twelve signs, names that RTF must escape, and cusp days with their note.
    const QStringList months{"January", "February", "March",     "April",   "May",      "June",
                             "July",    "August",   "September", "October", "November", "December"};
    const QStringList names{QStringLiteral("Ann Lee"),
                            QStringLiteral("Zo\u00eb {\\par} O'Brien;"),
                            QStringLiteral("\u540d\u524d \U0001F600 \u20ac"),
                            QStringLiteral("\\u937? \\'e9 }{"),
                            QStringLiteral("\u05e9\u05dc\u05d5\u05dd \u2028 line"),
                            QStringLiteral("\ufffd\ufeff\u00a0x")};
    for (int i = 0; i < months.size(); ++i) {
        const QString name = names.at(i % names.size());
        const QString month = months.at(i);
        const int day = i % 3 == 0 ? 21 : 25;
        QTest::addRow("reading, %s %d", qPrintable(month), day)
            << Build([=](QTextDocument &document) { fillReading(document, name, month, day); });
    }
    for (const auto &[what, edit] : editedReadings()) {
        QTest::addRow("reading edited: %s", what) << Build([edit = edit](QTextDocument &document) {
            fillReading(document, QStringLiteral("Ann Lee"), QStringLiteral("July"), 4);
            edit(document);
        });
    }

    const auto plain = [](const QString &text) {
        return Build([text](QTextDocument &document) { document.setPlainText(text); });
    };
    QTest::newRow("plain: the code page") << plain(codePageText());
    QTest::newRow("plain: beyond the code page")
        << plain(QStringLiteral("\u03a9 \u4e2d\u6587 \U0001F600 \ufb01 \u2029 \u0100\u2028x"));
    QTest::newRow("plain: lone surrogates")
        << plain(QString(QChar(0xD800)) + u'a' + QChar(0xDC00) + QChar(0xDBFF));
    QTest::newRow("plain: only characters that carry no text")
        << plain(QStringLiteral("\u0001\n\u0002\u007f\n\ufffe\ufffc\n\n\u0085"));
    QTest::newRow("plain: empty") << plain(QString());
    QTest::newRow("plain: empty paragraphs at the end") << plain(QStringLiteral("a\n\n\n"));

    const auto html = [](const QString &markup) {
        return Build([markup](QTextDocument &document) { document.setHtml(markup); });
    };
    QTest::newRow("html: styles") << html(QStringLiteral(
        "<p>plain <b>bold</b> <i>italic</i> <u>under</u> <b><i><u>all</u></i></b>"
        "<span style=\"font-weight:600\">semi</span><span style=\"font-weight:500\">medium"
        "</span><s>struck</s><span style=\"text-decoration:overline\">over</span></p>"));
    QTest::newRow("html: sizes") << html(QStringLiteral(
        "<p><span style=\"font-size:9.75pt\">a</span><span style=\"font-size:9.74pt\">b</span>"
        "<span style=\"font-size:0.1pt\">c</span><span style=\"font-size:22222pt\">d</span>"
        "<span style=\"font-size:13px\">e</span><span style=\"font-size:x-large\">f</span>"
        "</p><p style=\"font-size:30pt\"></p>"));
    QTest::newRow("html: faces written alike") << html(QStringLiteral(
        "<p><font face=\"A;B\">1</font><font face=\"AB\">2</font><font face=\";\">3</font>"
        "<font face=\"DejaVu Sans;\">4</font><font face=\"DejaVu Sans\">5</font>"
        "<font face=\"A&#1;B\">6</font><font face=\"{x}\\y\">7</font>"
        "<font face=\"\u00e9\u03a9\tz\">8</font><font face=\"AB\">9</font></p>"));
    QTest::newRow("html: colours written alike") << html(QStringLiteral(
        "<p><span style=\"color:rgba(255,0,0,0.5)\">a</span><span style=\"color:red\">b</span>"
        "<span style=\"color:rgba(255,0,0,0.2)\">c</span><span style=\"color:#00ff00\">d</span>"
        "<span style=\"color:transparent\">e</span></p>"));
    QTest::newRow("html: colours only paragraph marks use") << html(QStringLiteral(
        "<p style=\"color:#010101\"></p><p style=\"color:#020202\"></p>"
        "<p><span style=\"color:#030303\">x</span></p><p style=\"color:#040404\"></p>"
        "<p style=\"color:#020202\">y</p><p style=\"color:#050505\"><span "
        "style=\"color:#060606\">z</span></p><p style=\"color:#070707\"></p>"));
    QTest::newRow("html: neighbours that look alike") << html(QStringLiteral(
        "<p><b>a</b><span style=\"font-weight:700\">b</span><a href=\"x\">c</a><a "
        "href=\"y\">d</a><span style=\"letter-spacing:2px\">e</span>f<b>&#1;</b><b>&#2;</b>"
        "<b>g</b></p>"));
    QTest::newRow("html: structure") << html(QStringLiteral(
        "<h1 align=center>Title</h1><table><tr><td>left</td><td align=right>right</td></tr>"
        "</table><ul><li>one</li><li>two</li></ul><p align=justify>text<img src=\"x.png\">"
        "more<br>next</p><pre>\tcode</pre><hr>"));
}

void TestRtfReader::readsBackAsWritten()
{
    QFETCH(Build, build);
    SealedDocument original;
    setUp(original);
    build(original);
    const QByteArray written = RtfWriter::Write(original);

    // The reader needs nothing of the document it fills: another default font, earlier text.
    SealedDocument read;
    QFont other(QStringLiteral("Liberation Mono"));
    other.setPointSize(20);
    other.setBold(true);
    other.setItalic(true);
    read.setDefaultFont(other);
    read.setPlainText(QStringLiteral("earlier text"));
    const RtfReader::Result result = RtfReader::Read(written, read);
    QVERIFY2(result.ok, qPrintable(result.error));
    QVERIFY(result.error.isEmpty());
    const QString difference = LookDifference(original, read);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    QVERIFY(!read.isModified());
    QVERIFY(!read.isUndoAvailable());
    QCOMPARE(read.loads, 0);
}

void TestRtfReader::refused_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("error");
    const QString notRtf = QStringLiteral("it is not RTF");
    const QString tooDeep = QStringLiteral("it is nested deeper than 200 groups");
    const QString cutOff = QStringLiteral("it ends before all its groups are closed");
    const QString goesOn = QStringLiteral("it goes on after its last group is closed");
    QTest::newRow("empty") << QByteArray() << notRtf;
    QTest::newRow("plain text") << QByteArray("Zelvane reading for Ann") << notRtf;
    QTest::newRow("only the four lines")
        << QByteArray("Fss Qjj\r\nOzqd\r\n4\r\n1976\r\n") << notRtf;
    QTest::newRow("space before") << QByteArray(" {\\rtf1 a}") << notRtf;
    QTest::newRow("half the header") << QByteArray("{\\rt") << notRtf;
    QTest::newRow("201 groups") << "{\\rtf1 " + QByteArray(200, '{') + QByteArray(201, '}')
                                << tooDeep;
    QTest::newRow("a million groups") << "{\\rtf1 " + QByteArray(1'000'000, '{') << tooDeep;
    QTest::newRow("deep inside a skipped group")
        << "{\\rtf1 {\\*\\x " + QByteArray(300, '{') + QByteArray(301, '}') + '}' << tooDeep;

    SealedDocument document;
    setUp(document);
    fillReading(document, QStringLiteral("Ann Lee"), QStringLiteral("July"), 4);
    const QByteArray reading = RtfWriter::Write(document);
    QTest::newRow("reading without its last brace") << reading.chopped(1) << cutOff;
    QTest::newRow("reading cut in half") << reading.left(reading.size() / 2) << cutOff;
    QTest::newRow("cut inside a character") << QByteArray("{\\rtf1 {a\\'e") << cutOff;
    QTest::newRow("cut after a backslash") << QByteArray("{\\rtf1 a\\") << cutOff;
    QTest::newRow("binary data swallowing the end")
        << QByteArray("{\\rtf1 {\\pict\\bin20 }}") << cutOff;
    QTest::newRow("one brace too many") << QByteArray("{\\rtf1 a}}") << goesOn;
    QTest::newRow("text after the end") << reading + "\r\nAnn Lee\r\n" << goesOn;
}

void TestRtfReader::refused()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QString, error);
    QTextDocument document;
    document.setPlainText(QStringLiteral("earlier text"));
    const RtfReader::Result result = RtfReader::Read(rtf, document);
    QVERIFY(!result.ok);
    QCOMPARE(result.error, error);
    QVERIFY(document.isEmpty());
}

// As deep as allowed, with text at the bottom; line ends and padding after the end are fine.
void TestRtfReader::deepestAllowedNesting()
{
    const QByteArray rtf = "{\\rtf1 " + QByteArray(RtfReader::kMaxNesting - 1, '{') + "deep" +
                           QByteArray(RtfReader::kMaxNesting, '}') + QByteArray("\r\n\0", 3);
    QTextDocument document;
    const RtfReader::Result result = RtfReader::Read(rtf, document);
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(document.toPlainText(), QStringLiteral("deep"));
}

void TestRtfReader::skipsWhatItDoesNotRead_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("text");
    QTest::newRow("unknown control words")
        << QByteArray("{\\rtf1\\foo\\bar-12 a\\sa120\\widowctrl b\\~c\\-d}") << "abcd";
    QTest::newRow("numbers beyond any range")
        << QByteArray("{\\rtf1\\fs99999999999\\cf-99999999999\\f-99999999999\\uc99999999999 a"
                      "\\bin-99999999999 b}")
        << "ab";
    QTest::newRow("starred destinations")
        << QByteArray("{\\rtf1{\\*\\generator Other 1.0;}{\\*\\panose 0{x}}a\\par}") << "a";
    QTest::newRow("style sheet and information")
        << QByteArray("{\\rtf1{\\stylesheet{\\s0 Normal;}}{\\info{\\title T}{\\author A}}a}")
        << "a";
    QTest::newRow("picture, linked and with binary data")
        << QByteArray("{\\rtf1 a{\\pict\\pngblip 89504e470d0a}b{\\pict\\bin4 }}{{}c{\\*\\shppict"
                      "{\\pict\\jpegblip\\picwgoal10 ffd8}}{\\field{\\*\\fldinst INCLUDEPICTURE "
                      "\"file:///etc/hostname\" \\\\d}{\\fldrslt }}}")
        << "abc";
    QTest::newRow("object") << QByteArray("{\\rtf1 a{\\object\\objemb{\\*\\objclass Paint}"
                                          "{\\*\\objdata 0105}{\\result{\\pict 00}}}b}")
                            << "ab";
    QTest::newRow("fields as their result")
        << QByteArray("{\\rtf1 see {\\field{\\*\\fldinst{HYPERLINK \"https://example.com\"}}"
                      "{\\fldrslt{\\ul our site}}} or {\\field{\\fldinst PAGE}{\\fldrslt 3}}}")
        << "see our site or 3";
    QTest::newRow("headers and footnotes")
        << QByteArray("{\\rtf1{\\header h}{\\footerr f}a{\\footnote n}\\par b\\par}") << "a\nb";
    // Nothing stands in the document for them (an earlier writer wrote such runs).
    QTest::newRow("runs without text")
        << QByteArray("{\\rtf1{\\f0\\fs24 }a{\\f0\\b }b{}{\\f1\\i\\cf1 }\\par}") << "ab";
    QTest::newRow("a group's end ends the skip after \\u")
        << QByteArray("{\\rtf1{\\u937}ab{\\*\\x \\u937}cd}") << "\u03a9abcd";
}

void TestRtfReader::skipsWhatItDoesNotRead()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QString, text);
    SealedDocument document;
    const RtfReader::Result result = RtfReader::Read(rtf, document);
    QVERIFY2(result.ok, qPrintable(result.error));
    // Laid out and drawn into a picture: no resource is asked for.
    document.setTextWidth(400);
    QImage image(400, 400, QImage::Format_RGB32);
    QPainter painter(&image);
    document.drawContents(&painter);
    QCOMPARE(document.toPlainText(), text);
    QCOMPARE(document.loads, 0);
    for (auto it = document.begin().begin(); !it.atEnd(); ++it)
        QVERIFY(!it.fragment().charFormat().isImageFormat());
}

// RTF as another program could write it, with the words the reader knows.
void TestRtfReader::handWrittenRtf()
{
    const QByteArray rtf(
        R"({\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0\fswiss Sans;}{\f1\fmodern Mono;})"
        R"({\f2\fnil Mono;}})"
        R"({\colortbl ;\red255\green0\blue0;\red0\green0\blue128;\red255\green0\blue0;})"
        "\r\n"
        R"(\pard\qc A\u937\'3fB\uc2\u20013??C\uc0\u-10179\u-8704 D \'e9\'80\'9f)"
        R"( \{\}\\ x\tab y\line z\par)"
        "\r\n"
        R"(\pard\qr{\f1\fs36\b\i\ul\cf1 styled}{\b0 plain\par})"
        "\r\n"
        R"(\pard\qj{\cf2\i just}{\plain\ulnone fied}\par)"
        "\r\n"
        R"(\pard{\f1\cf1 one}{\f2\cf3 two}\par)"
        "\r\n"
        R"(\pard\cf2\b\fs30\par})");
    QTextDocument document;
    const RtfReader::Result result = RtfReader::Read(rtf, document);
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(document.defaultFont().family(), QStringLiteral("Sans"));
    QCOMPARE(document.blockCount(), 5);

    const QTextBlock first = document.begin();
    QCOMPARE(first.text(), QStringLiteral("A\u03a9B\u4e2dC\U0001F600D \u00e9\u20ac\u0178 {}\\ x"
                                          "\ty\u2028z"));
    QCOMPARE(first.blockFormat().alignment(), Qt::AlignHCenter);

    const QTextBlock second = first.next();
    QCOMPARE(second.text(), QStringLiteral("styledplain"));
    QCOMPARE(second.blockFormat().alignment(), Qt::AlignRight);
    const QTextCharFormat styled = second.begin().fragment().charFormat();
    QCOMPARE(styled.fontFamilies().toStringList(), QStringList(QStringLiteral("Mono")));
    QCOMPARE(styled.fontPointSize(), 18.0);
    QVERIFY(styled.fontWeight() == QFont::Bold && styled.fontItalic() && styled.fontUnderline());
    QCOMPARE(styled.foreground().color(), QColor(255, 0, 0));
    const QTextCharFormat plain = (++second.begin()).fragment().charFormat();
    QVERIFY(plain.fontWeight() == QFont::Normal && !plain.fontItalic() && !plain.fontUnderline());
    QCOMPARE(plain.fontPointSize(), 12.0);
    QVERIFY(!plain.hasProperty(QTextFormat::ForegroundBrush));

    const QTextBlock third = second.next();
    QCOMPARE(third.text(), QStringLiteral("justfied"));
    QCOMPARE(third.blockFormat().alignment(), Qt::AlignJustify);
    QCOMPARE(third.begin().fragment().charFormat().foreground().color(), QColor(0, 0, 128));

    // Faces and colours named alike are one: the text shows as one run, in the face and colour
    // as named.
    const QTextBlock fourth = third.next();
    const QTextFragment alike = fourth.begin().fragment();
    QCOMPARE(alike.text(), QStringLiteral("onetwo"));
    QCOMPARE(alike.charFormat().fontFamilies().toStringList(), QStringList(QStringLiteral("Mono")));
    QCOMPARE(alike.charFormat().foreground().color(), QColor(255, 0, 0));

    // An empty paragraph's mark has the look at its end: what is typed there takes it.
    const QTextCharFormat mark = fourth.next().charFormat();
    QCOMPARE(mark.foreground().color(), QColor(0, 0, 128));
    QCOMPARE(mark.fontPointSize(), 15.0);
    QCOMPARE(mark.fontWeight(), int(QFont::Bold));
}

void TestRtfReader::capsKeepWhatIsWithinThem_data()
{
    QTest::addColumn<Distinct>("distinct");
    QTest::addColumn<int>("runs"); // one letter each, each in a face, colour or look of its own
    QTest::addColumn<bool>("capped");
    QTest::newRow("faces up to the cap") << Distinct::Faces << RtfReader::kMaxFaces << false;
    QTest::newRow("one face more") << Distinct::Faces << RtfReader::kMaxFaces + 1 << true;
    QTest::newRow("colours up to the cap") << Distinct::Colours << RtfReader::kMaxColours << false;
    QTest::newRow("one colour more") << Distinct::Colours << RtfReader::kMaxColours + 1 << true;
    // The paragraph mark's look is one of them.
    QTest::newRow("looks up to the cap") << Distinct::Looks << RtfReader::kMaxLooks - 1 << false;
    QTest::newRow("one look more") << Distinct::Looks << RtfReader::kMaxLooks << true;
    // Bold and not in turn: one change fewer than letters.
    QTest::newRow("changes of look up to the cap")
        << Distinct::Changes << RtfReader::kMaxLookChanges + 1 << false;
    QTest::newRow("one change more") << Distinct::Changes << RtfReader::kMaxLookChanges + 2 << true;
}

// Up to its caps the reader keeps everything: the text reads back as written. Beyond them a
// face is the default one, a colour the nearest kept one and a look (or a change of look) the
// one before it; what was read is within the caps and reads back as itself.
void TestRtfReader::capsKeepWhatIsWithinThem()
{
    QFETCH(Distinct, distinct);
    QFETCH(int, runs);
    QFETCH(bool, capped);
    QTextDocument original;
    setUp(original);
    QTextCursor cursor(&original);
    cursor.beginEditBlock(); // laid out once, not at each letter
    for (int i = 0; i < runs; ++i) {
        QTextCharFormat format;
        if (distinct == Distinct::Faces)
            format.setFontFamilies({QStringLiteral("Face %1").arg(i)});
        else if (distinct == Distinct::Colours)
            format.setForeground(QColor(i % 256, i / 256, 0)); // the last one (0, 1, 0)
        else if (distinct == Distinct::Changes)
            format.setFontWeight(i % 2 == 0 ? QFont::Normal : QFont::Bold);
        else
            format.setFontPointSize(11 + i / 2.0); // none the mark's 9.75
        cursor.insertText(QStringLiteral("x"), format);
    }
    cursor.endEditBlock();
    const QByteArray written = RtfWriter::Write(original);
    QTextDocument read;
    const RtfReader::Result result = RtfReader::Read(written, read);
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(result.capped, capped);
    if (!capped) {
        const QString difference = LookDifference(original, read);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
        return;
    }
    // The formats of the last two characters: a cursor's is that of the character before it.
    QTextCursor at(&read);
    at.setPosition(runs - 1);
    const QTextCharFormat before = at.charFormat();
    at.setPosition(runs);
    const QTextCharFormat last = at.charFormat();
    QCOMPARE(read.begin().text().size(), runs);
    if (distinct == Distinct::Faces)
        QVERIFY(!last.hasProperty(QTextFormat::FontFamilies));
    else if (distinct == Distinct::Colours)
        QCOMPARE(last.foreground().color().rgb(), qRgb(0, 0, 0));
    else if (distinct == Distinct::Changes)
        QCOMPARE(last.fontWeight(), before.fontWeight());
    else
        QCOMPARE(last.fontPointSize(), before.fontPointSize());

    QTextDocument reread;
    const RtfReader::Result within = RtfReader::Read(RtfWriter::Write(read), reread);
    QVERIFY(within.ok && !within.capped);
    const QString difference = LookDifference(read, reread);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void TestRtfReader::hostileTextIsBounded_data()
{
    QTest::addColumn<HostileKind>("kind");
    QTest::addColumn<bool>("capped");
    QTest::addColumn<bool>("refused");
    const auto row = [](HostileKind kind, bool capped, bool refused) {
        QTest::newRow(HostileName(kind)) << kind << capped << refused;
    };
    row(HostileKind::Fonts, true, false);
    // 130,000 changes of face.
    row(HostileKind::KeptFaces, true, false);
    row(HostileKind::Colours, true, false);
    row(HostileKind::Looks, true, false);
    row(HostileKind::EmptyRuns, false, false);
    // 300,000 changes of look in one word, beyond the cap.
    row(HostileKind::Runs, true, false);
    row(HostileKind::Paragraphs, false, false);
    // Taller than Qt lays out.
    row(HostileKind::Lines, true, true);
    row(HostileKind::Tall, true, true);
    // Each tab moves on to the next stop: a mebibyte of them would be 3,500 pages.
    row(HostileKind::Tabs, true, true);
    row(HostileKind::Scripts, false, false);
    // Accents beyond kMaxMarks are left out.
    row(HostileKind::Accents, true, false);
    row(HostileKind::LinkFields, false, false);
    // One paragraph as tall as taken.
    row(HostileKind::MostTabs, false, false);
    row(HostileKind::MostLines, false, false);
}

void TestRtfReader::pageCheckTakesTheMost_data()
{
    QTest::addColumn<HostileKind>("kind");
    QTest::addColumn<QByteArray>("oneMore");
    QTest::newRow("tabs") << HostileKind::MostTabs << QByteArray("\t");
    QTest::newRow("line breaks") << HostileKind::MostLines << QByteArray("\\line");
    QTest::newRow("paragraphs") << HostileKind::Paragraphs << QByteArray("\\\n");
}

// The page check takes as much of each as fills its pages, counted generously, and refuses one
// tab, line or paragraph more: the pages of the most it takes are what the preview and the
// PDF are bounded by.
void TestRtfReader::pageCheckTakesTheMost()
{
    QFETCH(HostileKind, kind);
    QFETCH(QByteArray, oneMore);
    QByteArray rtf = HostileRtf(kind, ReadingFile::kMaxSavedTextBytes);
    const RtfReader::Result most = RtfReader::Check(rtf);
    QVERIFY2(most.ok, qPrintable(most.error));
    rtf.insert(rtf.size() - 1, oneMore);
    const RtfReader::Result over = RtfReader::Check(rtf);
    QVERIFY(over.capped);
    QCOMPARE(over.error, QStringLiteral("it could fill more than 2000 pages"));
}

void TestRtfReader::marksOnALetterAreBounded_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("capped");
    const QString accents = QString(RtfReader::kMaxMarks, QChar(0x301));
    const auto repeated = [](const QByteArray &piece, int times) {
        QByteArray bytes;
        for (int i = 0; i < times; ++i)
            bytes += piece;
        return bytes;
    };
    QTest::newRow("as many as kept") << "{\\rtf1\\uc0 a" + repeated("\\u769", 30) + "}"
                                     << "a" + accents << false;
    QTest::newRow("one more") << "{\\rtf1\\uc0 a" + repeated("\\u769", 31) + " b}"
                              << "a" + accents + "b" << true;
    QTest::newRow("each letter its own")
        << "{\\rtf1\\uc0 a" + repeated("\\u769", 30) + "b" + repeated("\\u769", 30) + "}"
        << "a" + accents + "b" + accents << false;
    QTest::newRow("across runs") << "{\\rtf1\\uc0 a" + repeated("\\u769", 20) + "{\\b " +
                                        repeated("\\u769", 20) + "}c}"
                                 << "a" + accents + "c" << true;
    // U+1D167, a combining mark beyond the first plane: dropped whole, in a run of its own
    // that is then left empty.
    QTest::newRow("pairs, dropped whole")
        << "{\\rtf1\\uc0 a" + repeated("\\u769", 30) + "{\\b\\u-10188\\u-8857}{\\i d}}"
        << "a" + accents + "d" << true;
    QTest::newRow("pairs, counted")
        << "{\\rtf1\\uc0 a\\u-10188\\u-8857" + repeated("\\u769", 29) + "}"
        << "a" + QString::fromUcs4(U"\U0001D167") + QString(29, QChar(0x301)) << false;
}

// A letter keeps kMaxMarks combining marks, counted in code points; those beyond are left out
// and the result says so.
void TestRtfReader::marksOnALetterAreBounded()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QString, text);
    QFETCH(bool, capped);
    QTextDocument document;
    const RtfReader::Result result = RtfReader::Read(rtf, document);
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(document.toPlainText(), text);
    QCOMPARE(result.capped, capped);
    // No empty fragment stands for the dropped mark.
    for (QTextBlock::iterator it = document.begin().begin(); !it.atEnd(); ++it)
        QVERIFY(it.fragment().length() > 0);
}

// The preview's text shows only faces installed here: a run in another takes the default face
// (Qt would look up stand-ins for it in every script it shows), named or not.
void TestRtfReader::facesNotInstalledTakeTheDefault()
{
    const QByteArray rtf("{\\rtf1\\deff0{\\fonttbl{\\f0 DejaVu Sans;}{\\f1 DejaVu Serif;}"
                         "{\\f2 No Such Face;}}{\\f1 serif}{\\f2 missing}}");
    const auto faceOf = [](const QTextDocument &document, int position) {
        QTextCursor cursor(const_cast<QTextDocument *>(&document));
        cursor.setPosition(position + 1);
        return cursor.charFormat().fontFamilies().toStringList().value(0);
    };
    QTextDocument named;
    QVERIFY(RtfReader::Read(rtf, named).ok);
    QCOMPARE(faceOf(named, 0), QStringLiteral("DejaVu Serif"));
    QCOMPARE(faceOf(named, 5), QStringLiteral("No Such Face"));
    QTextDocument installed;
    const RtfReader::Result result = RtfReader::Read(rtf, installed, RtfReader::Faces::Installed);
    QVERIFY(result.ok && !result.capped);
    QCOMPARE(installed.toPlainText(), QStringLiteral("serifmissing"));
    QCOMPARE(faceOf(installed, 0), QStringLiteral("DejaVu Serif"));
    QCOMPARE(faceOf(installed, 5), QString());
    QCOMPARE(installed.defaultFont().family(), QStringLiteral("DejaVu Sans"));
}

// As much as a reading file holds of what costs most, read within a generous bound of processor
// time (the fonts alone took 34 s before the caps, the costliest kind now 0.7 s, 2.3 s under the
// sanitizers), into a document whose faces, colours and formats stay within the caps, or
// refused as too long to lay out.
void TestRtfReader::hostileTextIsBounded()
{
    QFETCH(HostileKind, kind);
    QFETCH(bool, capped);
    QFETCH(bool, refused);
    const QByteArray rtf = HostileRtf(kind, ReadingFile::kMaxSavedTextBytes);
    QTextDocument document;
    const auto processorSeconds = [] {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return double(now.tv_sec) + now.tv_nsec / 1e9;
    };
    const double start = processorSeconds();
    const RtfReader::Result result = RtfReader::Read(rtf, document);
    const double taken = processorSeconds() - start;
    QVERIFY2(taken < 10, qPrintable(QString::number(taken)));
    QCOMPARE(result.capped, capped);
    if (refused) {
        QCOMPARE(result.error, QStringLiteral("it could fill more than 2000 pages"));
        QVERIFY(document.isEmpty());
        QCOMPARE(RtfReader::Check(rtf).error, result.error);
        return;
    }
    QVERIFY2(result.ok, qPrintable(result.error));
    QSet<QString> faces;
    QSet<QRgb> colours;
    for (const QTextFormat &format : document.allFormats()) {
        faces.insert(format.toCharFormat().fontFamilies().toStringList().value(0));
        colours.insert(format.toCharFormat().foreground().color().rgba());
    }
    QVERIFY(faces.size() <= RtfReader::kMaxFaces + 1);     // and the default face
    QVERIFY(colours.size() <= RtfReader::kMaxColours + 1); // and the automatic colour
    // One format for each look, runs and paragraph marks alike; the block formats.
    QVERIFY(document.allFormats().size() <= RtfReader::kMaxLooks + 10);
}

QTEST_MAIN(TestRtfReader)
#include "tst_rtfreader.moc"

#include "FakeDesktop.h"
#include "LinkLabel.h"
#include "Scrambler.h"
#include "SunSign.h"
#include "frmMain.h"
#include "frmSave.h"
#include "modRTB.h"

#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <QTimer>

namespace {
void makeCapricornReading()
{
    auto &details = modZelvane::CurrentBirthDetails();
    details = {};
    details.strUserName = "Carla Jörg";
    details.intBirthDay = 25;
    details.strBirthMonth = "December";
    details.intBirthYear = 1990;
    details.strSunSign = "Capricorn";
    details.strRemedyName = "Natrum Sulphuricum";
}

QString runTool(const QString &program, const QStringList &arguments)
{
    if (QStandardPaths::findExecutable(program).isEmpty())
        return QString();
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The point of the middle of a character of the box's text.
QPoint pointOf(QTextEdit *box, int position)
{
    QTextCursor cursor(box->document());
    cursor.setPosition(position);
    const QRect before = box->cursorRect(cursor);
    cursor.setPosition(position + 1);
    const QRect after = box->cursorRect(cursor);
    return QPoint((before.left() + after.left()) / 2, before.center().y());
}
} // namespace

class TestPreview : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void emptyBeforeAnyReading();
    void holdsTheReading();
    void carriesTheCuspNote();
    void layoutAndOffers();
    void freshBoxAtEveryOpen();
    void clipboardGuard();
    void printsWholeTextToDefaultPrinter();
    void noPrinterPrintsNothing();
    void saveWritesRichTextAndBirthDetails();
    void saveBeforeAnyReading();
    void saveCancelledWritesNothing();
    void failedSaveKeepsTargetAndSaysSo();
    void linksOpenOnLeftPressOnly();
    void onlyWebAddressesOpen_data();
    void onlyWebAddressesOpen();
    void printCommandOpensModalPreview();

private:
    FakeDesktop *m_desktop = nullptr;
    QTemporaryDir m_dir;
};

void TestPreview::init()
{
    m_desktop = &installFakeDesktop();
    modZelvane::CurrentBirthDetails() = {};
}

void TestPreview::cleanup()
{
    QVERIFY(!modRTB::LinksEnabled());
}

void TestPreview::emptyBeforeAnyReading()
{
    frmSave preview;
    QVERIFY(preview.RTB->toPlainText().isEmpty());
}

void TestPreview::holdsTheReading()
{
    makeCapricornReading();
    frmSave preview;
    const QString text = preview.RTB->toPlainText();
    const QStringList lines = text.split(u'\n');
    QCOMPARE(lines.first(),
             QStringLiteral("Zelvane reading for Carla Jörg, born December 25, 1990"));
    for (const char *expected : {"Sun Sign: Capricorn",
                                 "Element: Earth",
                                 "Ruling Planet: Saturn",
                                 "Lucky Number: 8, 2",
                                 "Lucky Color: Brown",
                                 "Lucky Day: Saturday",
                                 "Birth Stone: Garnet",
                                 "Quality: Cardinal",
                                 "Compatibility: Taurus, Virgo",
                                 "Positive Traits",
                                 "Negative Traits",
                                 "Health Problems",
                                 "Associated Homeopathy Medicine",
                                 "Homeopathy Medicine Name: NATRUM SULPHURICUM",
                                 "Latin Name: Natrum Sulphuricum",
                                 "English Name: Sulphate of Sodium-Glauber's Salt",
                                 "Common Name: Natrum Sulph",
                                 "Remedy for following Symptoms:",
                                 "Liver problems",
                                 "Chronic Gout",
                                 "Side Effects"})
        QVERIFY2(lines.contains(QString::fromUtf8(expected)), expected);
    // The three pages in order, symptoms one per line.
    QVERIFY(text.indexOf(QStringLiteral("Sun Sign Characteristics")) <
            text.indexOf(QStringLiteral("Health Problems")));
    QVERIFY(text.indexOf(QStringLiteral("Health Problems")) <
            text.indexOf(QStringLiteral("Associated Homeopathy Medicine")));
    QCOMPARE(lines.indexOf(QStringLiteral("Spinal meningitis")),
             lines.indexOf(QStringLiteral("Liver problems")) + 1);
    // Christmas is no cusp; the health notice closes the reading.
    QVERIFY(!text.contains(QStringLiteral("cusp")));
    QVERIFY(lines.last().contains(QStringLiteral("not medical advice")));
    // Headings are bold.
    const QTextBlock heading = preview.RTB->document()->findBlockByNumber(0);
    QVERIFY(heading.begin().fragment().charFormat().font().bold());
    // The reading is the starting point, not an undo step.
    QVERIFY(!preview.RTB->document()->isUndoAvailable());
}

void TestPreview::carriesTheCuspNote()
{
    makeCapricornReading();
    modZelvane::CurrentBirthDetails().intBirthDay = 21; // 21 December
    frmSave preview;
    const QStringList lines = preview.RTB->toPlainText().split(u'\n');
    QCOMPARE(lines.indexOf(
                 "Born on the cusp of Sagittarius and Capricorn: signs change around this day."),
             lines.indexOf(QStringLiteral("Sun Sign: Capricorn")) + 1);
}

void TestPreview::layoutAndOffers()
{
    frmSave preview;
    preview.show();
    preview.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&preview));
    QCOMPARE(preview.windowTitle(), QStringLiteral("QV Zelvane v1.0"));
    QCOMPARE(preview.size(), QSize(515, 526));
    QVERIFY(!(preview.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(!(preview.windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(preview.lblCobrand->text().contains(QStringLiteral("details.    Click Here")));
    QVERIFY(preview.lblCobrand->text().contains(QStringLiteral("name &  link")));
    // The fully-branded offer is the one seen and clicked.
    QWidget *hit = preview.fraFullBrand->childAt(preview.lblCobrand->geometry().center());
    QCOMPARE(hit, preview.lblFullBrand);
    QTest::mouseClick(hit, Qt::LeftButton);
    QTest::mouseClick(preview.Label61, Qt::LeftButton);
    QCOMPARE(m_desktop->openedAddresses,
             (QStringList{"https://help.larkspiresoftwares.com/fully-branded.html",
                          "https://larkspiresoftwares.com"}));
    preview.RTB->setFocus();
    QTest::keyClick(preview.RTB, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), preview.cmdPrint);
    QTest::keyClick(preview.cmdPrint, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), preview.cmdSave);
}

void TestPreview::freshBoxAtEveryOpen()
{
    makeCapricornReading();
    QString first;
    {
        frmSave preview;
        first = preview.RTB->toPlainText();
        QTest::keyClicks(preview.RTB, QStringLiteral("typed by hand"));
        QVERIFY(preview.RTB->toPlainText().contains(QStringLiteral("typed by hand")));
    }
    frmSave again;
    QCOMPARE(again.RTB->toPlainText(), first);
}

void TestPreview::clipboardGuard()
{
    frmSave preview;
    preview.show();
    QVERIFY(QTest::qWaitForWindowExposed(&preview));
    int clears = m_desktop->clipboardClears;
    QTest::keyClicks(preview.RTB, QStringLiteral("a"));
    QVERIFY(m_desktop->clipboardClears > clears); // a change
    clears = m_desktop->clipboardClears;
    QTest::mouseMove(preview.RTB->viewport(), QPoint(30, 30));
    QTest::mouseMove(preview.RTB->viewport(), QPoint(40, 35));
    QVERIFY(m_desktop->clipboardClears > clears);
    clears = m_desktop->clipboardClears;
    QTest::mouseClick(preview.RTB->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
    QVERIFY(m_desktop->clipboardClears >= clears + 2);
}

void TestPreview::printsWholeTextToDefaultPrinter()
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    makeCapricornReading();
    frmSave preview;
    const QString pdf = m_dir.filePath(QStringLiteral("printed.pdf"));
    m_desktop->printerOutputFile = pdf;
    // Select a part: the whole text is printed all the same.
    QTextCursor cursor(preview.RTB->document());
    cursor.setPosition(3);
    cursor.setPosition(12, QTextCursor::KeepAnchor);
    preview.RTB->setTextCursor(cursor);

    QTest::mouseClick(preview.cmdPrint, Qt::LeftButton);

    QCOMPARE(m_desktop->printersHandedOut, 1);
    QVERIFY(!preview.RTB->textCursor().hasSelection());
    QVERIFY(m_desktop->messages.isEmpty());
    const QString printed = runTool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    QVERIFY(printed.contains(QStringLiteral("Zelvane reading for Carla")));
    QVERIFY(printed.contains(QStringLiteral("Chronic Gout")));
    QVERIFY(printed.contains(QStringLiteral("NATRUM SULPHURICUM")));
}

void TestPreview::noPrinterPrintsNothing()
{
    frmSave preview;
    QTest::mouseClick(preview.cmdPrint, Qt::LeftButton);
    QVERIFY(m_desktop->messages.isEmpty());
    QCOMPARE(m_desktop->printersHandedOut, 0);
}

void TestPreview::saveWritesRichTextAndBirthDetails()
{
    makeCapricornReading();
    auto &details = modZelvane::CurrentBirthDetails();
    frmSave preview;
    const QString path = m_dir.filePath(QStringLiteral("reading.zod"));
    {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(20000, 'Q') +
                  "an earlier, longer file that the save replaces whole\n");
    }
    m_desktop->savePaths.enqueue(path);

    QTest::mouseClick(preview.cmdSave, Qt::LeftButton);

    QCOMPARE(m_desktop->saveDialogs.size(), 1);
    const Desktop::SaveDialog &dialog = m_desktop->saveDialogs.constFirst();
    QCOMPARE(dialog.title, QStringLiteral("Save Your Zodiac Signs Result ...."));
    QCOMPARE(dialog.filterName, QStringLiteral("Rich Text Format"));
    QCOMPARE(dialog.patterns, QStringList{QStringLiteral("*.zod")});
    QCOMPARE(dialog.defaultSuffix, QStringLiteral("zod"));
    QVERIFY(dialog.confirmOverwrite);
    QVERIFY(m_desktop->messages.isEmpty());

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    QVERIFY(content.startsWith("{\\rtf1"));
    QVERIFY(!content.contains("an earlier, longer file"));
    // The last four lines are the scrambled birth details, in the code page.
    QList<QByteArray> lines = content.split('\n');
    QCOMPARE(lines.takeLast(), QByteArray());
    QCOMPARE(lines.size() >= 5, true);
    const QList<QByteArray> block = lines.mid(lines.size() - 4);
    QStringList values;
    for (QByteArray line : block) {
        QVERIFY(line.endsWith('\r'));
        line.chop(1);
        values << UnscrambleText(QString::fromLatin1(line));
    }
    QCOMPARE(values,
             (QStringList{QString::fromStdString(details.strUserName), QStringLiteral("December"),
                          QStringLiteral("25"), QStringLiteral("1990")}));
    // The rich text ends before the block and reads back in a word processor's reader.
    QVERIFY(lines.at(lines.size() - 5).endsWith("}\r"));
    if (QStandardPaths::findExecutable(QStringLiteral("pandoc")).isEmpty())
        return;
    const QString rtfPath = m_dir.filePath(QStringLiteral("reading.rtf"));
    QFile rtf(rtfPath);
    QVERIFY(rtf.open(QIODevice::WriteOnly));
    rtf.write(content.left(content.lastIndexOf('}') + 1));
    rtf.close();
    const QString plain =
        runTool(QStringLiteral("pandoc"),
                {QStringLiteral("-f"), QStringLiteral("rtf"), QStringLiteral("-t"),
                 QStringLiteral("plain"), QStringLiteral("--wrap=none"), rtfPath});
    QVERIFY2(plain.contains(QStringLiteral("Zelvane reading for Carla Jörg")), qPrintable(plain));
    QVERIFY(plain.contains(QStringLiteral("NATRUM SULPHURICUM")));
}

void TestPreview::saveBeforeAnyReading()
{
    frmSave preview;
    const QString path = m_dir.filePath(QStringLiteral("empty.zod"));
    m_desktop->savePaths.enqueue(path);
    QTest::mouseClick(preview.cmdSave, Qt::LeftButton);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray zero = ScrambleText(u"0").toLatin1();
    QVERIFY(file.readAll().endsWith("}\r\n\r\n\r\n" + zero + "\r\n" + zero + "\r\n"));
}

void TestPreview::saveCancelledWritesNothing()
{
    frmSave preview;
    const QStringList before = QDir(m_dir.path()).entryList(QDir::Files);
    QTest::mouseClick(preview.cmdSave, Qt::LeftButton); // the fake cancels
    QCOMPARE(m_desktop->saveDialogs.size(), 1);
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files), before);
    QVERIFY(m_desktop->messages.isEmpty());
}

void TestPreview::failedSaveKeepsTargetAndSaysSo()
{
    makeCapricornReading();
    frmSave preview;
    // A folder stands where the file should go: nothing can replace it.
    const QString path = m_dir.filePath(QStringLiteral("taken.zod"));
    QVERIFY(QDir().mkpath(path + QStringLiteral("/inside")));
    m_desktop->savePaths.enqueue(path);
    QTest::mouseClick(preview.cmdSave, Qt::LeftButton);
    QVERIFY(QFileInfo(path + QStringLiteral("/inside")).isDir());
    QCOMPARE(m_desktop->messages.size(), 1);
    QCOMPARE(m_desktop->messages.constFirst().icon, Desktop::Icon::Error);
    QVERIFY(m_desktop->messages.constFirst().text.contains(path));
    QCOMPARE(m_desktop->messages.constFirst().title, QStringLiteral("QV Zelvane"));
}

void TestPreview::linksOpenOnLeftPressOnly()
{
    frmSave preview;
    preview.show();
    QVERIFY(QTest::qWaitForWindowExposed(&preview));
    QVERIFY(modRTB::LinksEnabled());
    QTest::keyClicks(preview.RTB, QStringLiteral("Visit www.example.com/page, then stop."));
    const QString text = preview.RTB->toPlainText();
    const int start = int(text.indexOf(QStringLiteral("www.")));
    // Shown as a link in the layout only.
    const QTextBlock block = preview.RTB->document()->firstBlock();
    bool underlined = false;
    for (const QTextLayout::FormatRange &range : block.layout()->formats()) {
        if (range.start == start &&
            range.length == int(QStringLiteral("www.example.com/page").size()))
            underlined = range.format.fontUnderline();
    }
    QVERIFY(underlined);
    QVERIFY(!preview.RTB->toHtml().contains(QStringLiteral("href")));

    QWidget *viewport = preview.RTB->viewport();
    const QPoint onLink = pointOf(preview.RTB, start + 4);
    QTest::mouseMove(viewport, onLink);
    QTest::mousePress(viewport, Qt::RightButton, {}, onLink);
    QTest::mouseRelease(viewport, Qt::RightButton, {}, onLink);
    QVERIFY(m_desktop->openedAddresses.isEmpty());
    QTest::mousePress(viewport, Qt::LeftButton, {}, onLink);
    QCOMPARE(m_desktop->openedAddresses, QStringList{"http://www.example.com/page"});
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, onLink);
    QCOMPARE(m_desktop->openedAddresses.size(), 1); // the release opens nothing
    // The press still places the caret.
    QVERIFY(qAbs(preview.RTB->textCursor().position() - (start + 4)) <= 1);
    QTest::mouseClick(viewport, Qt::LeftButton, {}, onLink);
    QCOMPARE(m_desktop->openedAddresses.size(), 2);
    // Off the link nothing opens.
    QTest::mouseClick(viewport, Qt::LeftButton, {}, pointOf(preview.RTB, 1));
    QTest::mouseClick(viewport, Qt::LeftButton, {}, pointOf(preview.RTB, int(text.size()) - 2));
    QCOMPARE(m_desktop->openedAddresses.size(), 2);
    QVERIFY(!preview.RTB->document()->toPlainText().contains(QStringLiteral("href")));
}

void TestPreview::onlyWebAddressesOpen_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("opened");
    QTest::newRow("https") << "go https://example.org/a?b=c now"
                           << "https://example.org/a?b=c";
    QTest::newRow("http") << "go http://example.org now"
                          << "http://example.org";
    QTest::newRow("file") << "go file:///etc/passwd now"
                          << "";
    QTest::newRow("javascript") << "go javascript:alert(1) now"
                                << "";
    QTest::newRow("path") << "go /usr/bin/xterm now"
                          << "";
}

void TestPreview::onlyWebAddressesOpen()
{
    QFETCH(QString, typed);
    QFETCH(QString, opened);
    frmSave preview;
    preview.show();
    QVERIFY(QTest::qWaitForWindowExposed(&preview));
    QTest::keyClicks(preview.RTB, typed);
    const QPoint target = pointOf(preview.RTB, 6);
    QTest::mouseClick(preview.RTB->viewport(), Qt::LeftButton, {}, target);
    QCOMPARE(m_desktop->openedAddresses, opened.isEmpty() ? QStringList() : QStringList{opened});
}

void TestPreview::printCommandOpensModalPreview()
{
    frmMain window;
    window.show();
    bool sawPreview = false;
    bool mainDisabled = false;
    QTimer::singleShot(0, [&] {
        auto *preview = qobject_cast<frmSave *>(QApplication::activeModalWidget());
        sawPreview = preview != nullptr;
        mainDisabled = !window.isEnabled() || QApplication::activeModalWidget() != nullptr;
        if (preview)
            preview->close();
    });
    window.mnuPrint->trigger();
    QVERIFY(sawPreview);
    QVERIFY(mainDisabled);
    QVERIFY(!modRTB::LinksEnabled());
}

QTEST_MAIN(TestPreview)
#include "tst_preview.moc"

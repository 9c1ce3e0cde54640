#include "BirthDetailsBuilders.h"
#include "Controls.h"
#include "FakeDesktop.h"
#include "FakePrintServer.h"
#include "FileKinds.h"
#include "HostileRtf.h"
#include "MainWindowInput.h"
#include "PrintCommand.h"
#include "SavedReadings.h"
#include "TestFiles.h"
#include "birth/Birth.h"
#include "document/ReadingPdf.h"
#include "engine/SunSign.h"
#include "format/ReadingFile.h"
#include "format/RtfWriter.h"
#include "format/Scrambler.h"
#include "platform/WholeFile.h"
#include "printing/PrinterState.h"
#include "windows/LinkLabel.h"
#include "windows/LongWordWrap.h"
#include "windows/PreviewLinks.h"
#include "windows/frmMain.h"
#include "windows/frmSave.h"

#include <QAbstractTextDocumentLayout>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFileDevice>
#include <QFrame>
#include <QLineEdit>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <malloc.h>
#include <memory>
#include <optional>

#include <sys/stat.h>

namespace {
// The save dialog's file types.
constexpr int kReadingFile = 0;
constexpr int kPdf = 1;

Reading capricornReading()
{
    return Reading{AcceptedDetails("Carla Jörg", "December", 25, 1990), {}};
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

// What stands at a name, as far as a save could change it: the name itself and where it
// leads (kind, node, size, device; a folder's or file's time of change and a file's content).
// Nothing is opened but a regular file.
QString fileState(const QString &path)
{
    QString state;
    const QByteArray native = QFile::encodeName(path);
    for (const bool follow : {false, true}) {
        struct stat status {};
        if ((follow ? ::stat : ::lstat)(native.constData(), &status) != 0) {
            state += QStringLiteral("none; ");
            continue;
        }
        state += QStringLiteral("mode %1 node %2 size %3 device %4")
                     .arg(status.st_mode, 0, 8)
                     .arg(status.st_ino)
                     .arg(status.st_size)
                     .arg(status.st_rdev);
        // The system's own devices and pipes change times as others use them.
        if (S_ISREG(status.st_mode) || S_ISDIR(status.st_mode))
            state += QStringLiteral(" changed %1.%2")
                         .arg(status.st_mtim.tv_sec)
                         .arg(status.st_mtim.tv_nsec);
        if (follow && S_ISREG(status.st_mode))
            state += QStringLiteral(" content ") + QString::fromLatin1(FileContent(path).toHex());
        state += QStringLiteral("; ");
    }
    return state;
}

// How a text comes into the preview's box.
enum class TextArrives { Pasted, Saved };

// What a preview was left with when it closed.
enum class LeftWith { Typing, LongRun, EndSelected, OwnDefaultFace };

// What the user does with the preview before the clipboard is looked at.
enum class BoxAction { Open, Close, Type, Move, Click, Paste };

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

// Whether any text box of the program still has its links switched on.
bool linksOnAnywhere()
{
    const QList<QWidget *> widgets = QApplication::allWidgets();
    return std::any_of(widgets.begin(), widgets.end(), [](const QWidget *widget) {
        const auto *links =
            widget->findChild<PreviewLinks *>(QString(), Qt::FindDirectChildrenOnly);
        return links && links->isEnabled();
    });
}

// Whether the layout of the box's first paragraph shows any link.
bool showsLinks(const QTextEdit *box)
{
    const QList<QTextLayout::FormatRange> ranges =
        box->document()->firstBlock().layout()->formats();
    return std::any_of(ranges.begin(), ranges.end(), [](const QTextLayout::FormatRange &range) {
        return range.format.fontUnderline();
    });
}
} // namespace

class TestPreview : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void emptyBeforeAnyReading();
    void holdsTheReading();
    void carriesTheCuspNote_data();
    void carriesTheCuspNote();
    void layoutAndOffers();
    void freshBoxAtEveryOpen_data();
    void freshBoxAtEveryOpen();
    void printingAgainHoldsNoMoreMemory();
    void headingHoldsTheNameAsTyped_data();
    void headingHoldsTheNameAsTyped();
    void clipboardClearedOnlyByTheBox_data();
    void clipboardClearedOnlyByTheBox();
    void printsWholeTextThroughTheDialog();
    void printDialogShowsDefaultPrinterAndJobName_data();
    void printDialogShowsDefaultPrinterAndJobName();
    void printJobThatCannotStartSaysSo();
    void printerStateIsSaid_data();
    void printerStateIsSaid();
    void printAsksThePrintServiceFirst_data();
    void printAsksThePrintServiceFirst();
    void saveWritesRichTextAndBirthDetails();
    void saveBeforeAnyReading();
    void saveCancelledWritesNothing();
    void saveChangesOnlyARegularFile_data();
    void saveChangesOnlyARegularFile();
    void failedSaveKeepsOlderFile_data();
    void failedSaveKeepsOlderFile();
    void readOnlyFileIsRefused_data();
    void readOnlyFileIsRefused();
    void savesPdfLaidOutAsPrinted();
    void pdfHoldsQtsPages_data();
    void pdfHoldsQtsPages();
    void pdfOfTheTallestParagraphIsWhole_data();
    void pdfOfTheTallestParagraphIsWhole();
    void linksOpenOnLeftPressOnly();
    void linksSwitchOffAndOnAgain();
    void linkOpensOnlyOnItsCharacters_data();
    void linkOpensOnlyOnItsCharacters();
    void onlyWebAddressesOpen_data();
    void onlyWebAddressesOpen();
    void longRunBreaksAnywhere_data();
    void longRunBreaksAnywhere();
    void printCommandOpensModalPreview();
    void keysSaveAndPrint_data();
    void keysSaveAndPrint();

private:
    FakeDesktop *m_desktop = nullptr;
    QTemporaryDir m_dir;
    Reading m_reading; // what the preview is opened with
};

void TestPreview::init()
{
    m_desktop = &InstallFakeDesktop();
    m_reading = {};
}

void TestPreview::cleanup()
{
    QVERIFY(!linksOnAnywhere());
}

void TestPreview::emptyBeforeAnyReading()
{
    frmSave preview(m_reading);
    QVERIFY(Named<QTextEdit>(preview, "RTB")->toPlainText().isEmpty());
}

void TestPreview::holdsTheReading()
{
    m_reading = capricornReading();
    frmSave preview(m_reading);
    const QString text = Named<QTextEdit>(preview, "RTB")->toPlainText();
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
                                 "Traditionally used for:",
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
    const QTextBlock heading = Named<QTextEdit>(preview, "RTB")->document()->findBlockByNumber(0);
    QVERIFY(heading.begin().fragment().charFormat().font().bold());
    // The reading is the starting point, not an undo step.
    QVERIFY(!Named<QTextEdit>(preview, "RTB")->document()->isUndoAvailable());
}

void TestPreview::carriesTheCuspNote_data()
{
    QTest::addColumn<QByteArray>("zone"); // the computer's
    QTest::addColumn<QString>("moment");
    const QString before = QStringLiteral("The Sun had not yet entered Capricorn: it did so the "
                                          "day after, on 22 December at ");
    QTest::newRow("Berlin, in winter")
        << QByteArray("Europe/Berlin") << before + "04:07 CET (03:07 UTC).";
    QTest::newRow("London, on UTC's time but not UTC")
        << QByteArray("Europe/London") << before + "03:07 GMT (03:07 UTC).";
    QTest::newRow("UTC: the time once") << QByteArray("UTC") << before + "03:07 UTC.";
}

void TestPreview::carriesTheCuspNote()
{
    QFETCH(QByteArray, zone);
    QFETCH(QString, moment);
    // The moment of the change is said in the computer's zone as it was that day.
    const QByteArray saved = qgetenv("TZ");
    qputenv("TZ", zone);
    const auto restore = qScopeGuard([&] {
        if (saved.isNull())
            qunsetenv("TZ");
        else
            qputenv("TZ", saved);
    });
    modZelvane::BirthDetails details = capricornReading().details();
    details.intBirthDay = 21; // 21 December: the Sun still in Sagittarius at noon
    QVERIFY(!Birth::ChooseSunSign(details));
    m_reading = Reading(details);
    frmSave preview(m_reading);
    const QStringList lines = Named<QTextEdit>(preview, "RTB")->toPlainText().split(u'\n');
    const qsizetype note = lines.indexOf(
        "Born on the cusp of Sagittarius and Capricorn: signs change around this day.");
    QCOMPARE(note, lines.indexOf(QStringLiteral("Sun Sign: Sagittarius")) + 1);
    QCOMPARE(lines.value(note + 1), moment);
}

void TestPreview::layoutAndOffers()
{
    frmSave preview(m_reading);
    preview.show();
    preview.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&preview));
    QCOMPARE(preview.windowTitle(), QStringLiteral("QV Zelvane v1.0"));
    QCOMPARE(preview.size(), QSize(515, 526));
    QVERIFY(!(preview.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(!(preview.windowFlags() & Qt::WindowMinimizeButtonHint));
    const auto *lblCobrand = Named<LinkLabel>(preview, "lblCobrand");
    QVERIFY(lblCobrand->text().contains(QStringLiteral("details.    Click Here")));
    QVERIFY(lblCobrand->text().contains(QStringLiteral("name &  link")));
    // The fully-branded offer is the one seen and clicked.
    QWidget *hit =
        Named<QWidget>(preview, "fraFullBrand")->childAt(lblCobrand->geometry().center());
    QCOMPARE(hit, Named<LinkLabel>(preview, "lblFullBrand"));
    QTest::mouseClick(hit, Qt::LeftButton);
    QTest::mouseClick(Named<LinkLabel>(preview, "Label61"), Qt::LeftButton);
    QCOMPARE(m_desktop->openedAddresses,
             (QStringList{"https://help.larkspiresoftwares.com/fully-branded.html",
                          "https://larkspiresoftwares.com"}));
    // The buttons in Tab's order as they stand, from left to right.
    Named<QTextEdit>(preview, "RTB")->setFocus();
    QTest::keyClick(Named<QTextEdit>(preview, "RTB"), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Named<QPushButton>(preview, "cmdSave"));
    QTest::keyClick(Named<QPushButton>(preview, "cmdSave"), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Named<QPushButton>(preview, "cmdPrint"));
}

// The Print command shows one preview window again and again; each opening is as new,
// whatever the last one was left with.
void TestPreview::freshBoxAtEveryOpen_data()
{
    QTest::addColumn<LeftWith>("leftWith");
    QTest::newRow("typing, dropped") << LeftWith::Typing;
    QTest::newRow("a long run, dropped") << LeftWith::LongRun;
    QTest::newRow("the end scrolled to, selected") << LeftWith::EndSelected;
    QTest::newRow("a saved text in a default face of its own") << LeftWith::OwnDefaultFace;
}

void TestPreview::freshBoxAtEveryOpen()
{
    QFETCH(LeftWith, leftWith);
    frmMain window;
    Proceed(window, QStringLiteral("Carla"), 11, 24, 90);
    QString first;
    QString face;
    WithPreview(window, [&](frmSave &preview) {
        QTextEdit *box = Named<QTextEdit>(preview, "RTB");
        first = box->toPlainText();
        face = box->document()->defaultFont().family();
        box->moveCursor(QTextCursor::End);
        if (leftWith == LeftWith::OwnDefaultFace)
            preview.Form_Load(
                Reading{AcceptedDetails("Carla", "November", 24, 1990),
                        "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Courier New;}}Typed\\par}"});
        else if (leftWith == LeftWith::Typing)
            QTest::keyClicks(box, QStringLiteral("typed by hand"));
        else if (leftWith == LeftWith::LongRun)
            box->insertPlainText(QString(LongWordWrap::kLongestWord + 1, u'x'));
        else
            box->moveCursor(QTextCursor::Start, QTextCursor::KeepAnchor);
        QVERIFY(box->toPlainText() != first || box->textCursor().hasSelection());
    });
    WithPreview(window, [&](frmSave &preview) {
        const QTextEdit *box = Named<QTextEdit>(preview, "RTB");
        QCOMPARE(box->toPlainText(), first);
        QCOMPARE(box->document()->defaultFont().family(), face);
        QCOMPARE(box->document()->availableUndoSteps(), 0);
        QVERIFY(!box->document()->isModified());
        QCOMPARE(box->textCursor().position(), 0);
        QVERIFY(!box->textCursor().hasSelection());
        QCOMPARE(box->verticalScrollBar()->value(), 0);
        QCOMPARE(box->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
        QVERIFY(box->findChild<PreviewLinks *>()->isEnabled());
    });
}

// Printing again and again holds no more memory than the first few prints did: the preview,
// painted each time, is one window shown again, whose pictures Qt keeps once (a window made
// for every print had them kept anew, each time, in Qt's picture cache).
void TestPreview::printingAgainHoldsNoMoreMemory()
{
    frmMain window;
    Proceed(window, QStringLiteral("Carla"), 11, 24, 90);
    window.show();
    const auto print = [&] {
        WithPreview(window, [](frmSave &preview) {
            QVERIFY(QTest::qWaitForWindowExposed(&preview));
            preview.repaint();
        });
    };
    for (int i = 0; i < 10; ++i)
        print();
    const size_t settled = mallinfo2().uordblks;
    for (int i = 0; i < 30; ++i)
        print();
    const qint64 grown = qint64(mallinfo2().uordblks) - qint64(settled);
    QVERIFY2(grown < 64 * 1024, qPrintable(QStringLiteral("%1 bytes more").arg(grown)));
}

void TestPreview::headingHoldsTheNameAsTyped_data()
{
    QTest::addColumn<QString>("name");
    for (const char *name : {"Bob %1", "Bob %1 Smith %4", "50%2 Off", "a&b", "<b>x</b>", "Zoë"})
        QTest::newRow(name) << QString::fromUtf8(name);
}

void TestPreview::headingHoldsTheNameAsTyped()
{
    QFETCH(QString, name);
    modZelvane::BirthDetails details = capricornReading().details();
    details.strUserName = name.toStdString();
    m_reading = Reading(details);
    frmSave preview(m_reading);
    QCOMPARE(Named<QTextEdit>(preview, "RTB")->document()->firstBlock().text(),
             "Zelvane reading for " + name + ", born December 25, 1990");
}

void TestPreview::clipboardClearedOnlyByTheBox_data()
{
    QTest::addColumn<bool>("withReading");
    QTest::addColumn<bool>("copiedHere"); // in this program, or in another one
    QTest::addColumn<BoxAction>("action");
    QTest::addColumn<bool>("emptied");
    for (const bool reading : {false, true}) {
        const char *with = reading ? "reading" : "empty";
        for (const bool here : {true, false}) {
            const char *copy = here ? "own copy" : "another program's copy";
            QTest::addRow("%s, %s, open", with, copy)
                << reading << here << BoxAction::Open << false;
            QTest::addRow("%s, %s, close", with, copy)
                << reading << here << BoxAction::Close << false;
            QTest::addRow("%s, %s, type a key", with, copy)
                << reading << here << BoxAction::Type << here;
            QTest::addRow("%s, %s, move the mouse", with, copy)
                << reading << here << BoxAction::Move << here;
            QTest::addRow("%s, %s, click", with, copy)
                << reading << here << BoxAction::Click << here;
            QTest::addRow("%s, %s, paste", with, copy)
                << reading << here << BoxAction::Paste << here;
        }
    }
}

void TestPreview::clipboardClearedOnlyByTheBox()
{
    QFETCH(bool, withReading);
    QFETCH(bool, copiedHere);
    QFETCH(BoxAction, action);
    QFETCH(bool, emptied);
    if (withReading)
        m_reading = capricornReading();
    const QString copied = QStringLiteral("copied text");
    if (copiedHere)
        QGuiApplication::clipboard()->setText(copied);
    else
        m_desktop->anotherProgramCopies(copied);
    auto preview = std::make_unique<frmSave>(m_reading);
    preview->show();
    QVERIFY(QTest::qWaitForWindowExposed(preview.get()));
    // A check that nothing happens, so a bounded wait: whatever opening left queued runs, and
    // the clipboard stays as it was unless the action empties it.
    QTest::qWait(20);
    if (action != BoxAction::Open) {
        QWidget *viewport = Named<QTextEdit>(*preview, "RTB")->viewport();
        if (action == BoxAction::Close) {
            preview->close();
            preview.reset();
            QTest::qWait(20); // as above, for what closing leaves queued
        } else if (action == BoxAction::Type) {
            QTest::keyClick(Named<QTextEdit>(*preview, "RTB"), Qt::Key_A);
        } else if (action == BoxAction::Move) {
            QTest::mouseMove(viewport, QPoint(30, 30));
            QTest::mouseMove(viewport, QPoint(40, 35));
        } else if (action == BoxAction::Click) {
            QTest::mouseClick(viewport, Qt::LeftButton, {}, QPoint(20, 20));
        } else {
            QTest::keyClick(Named<QTextEdit>(*preview, "RTB"), Qt::Key_V, Qt::ControlModifier);
            QVERIFY(Named<QTextEdit>(*preview, "RTB")->toPlainText().contains(copied));
        }
    }
    QCOMPARE(m_desktop->clipboardText, emptied ? QString() : copied);
    QCOMPARE(m_desktop->clipboardClears, emptied ? 1 : 0);
}

void TestPreview::printsWholeTextThroughTheDialog()
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    m_reading = capricornReading();
    frmSave preview(m_reading);
    const QString pdf = m_dir.filePath(QStringLiteral("printed.pdf"));
    m_desktop->printerOutputFile = pdf;
    m_desktop->printChoices.enqueue(PrintChoice{});
    // Select a part: the whole text is printed all the same.
    QTextCursor cursor(Named<QTextEdit>(preview, "RTB")->document());
    cursor.setPosition(3);
    cursor.setPosition(12, QTextCursor::KeepAnchor);
    Named<QTextEdit>(preview, "RTB")->setTextCursor(cursor);

    QTest::mouseClick(Named<QPushButton>(preview, "cmdPrint"), Qt::LeftButton);

    QCOMPARE(m_desktop->printersHandedOut, 1);
    QCOMPARE(m_desktop->printDialogs.size(), 1);
    QCOMPARE(m_desktop->queuesAsked, 1);
    QVERIFY(!Named<QTextEdit>(preview, "RTB")->textCursor().hasSelection());
    QVERIFY(m_desktop->messages.isEmpty());
    const QString printed = runTool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    QVERIFY(printed.contains(QStringLiteral("Zelvane reading for Carla")));
    QVERIFY(printed.contains(QStringLiteral("Chronic Gout")));
    QVERIFY(printed.contains(QStringLiteral("NATRUM SULPHURICUM")));
}

// Print always opens the desktop's dialog, with or without a printer (it offers a PDF file
// then), on the printer the desktop preselects and the whole reading; the job is named after
// the name as typed.
void TestPreview::printDialogShowsDefaultPrinterAndJobName_data()
{
    QTest::addColumn<QString>("name"); // empty for no reading
    QTest::addColumn<bool>("print");
    QTest::addColumn<QString>("jobName");
    QTest::addColumn<QString>("pdfName"); // what Print to File proposes, in the home folder
    QTest::newRow("printed") << QStringLiteral("Carla Jörg") << true
                             << QStringLiteral("Zelvane reading - Carla Jörg")
                             << QStringLiteral("Zelvane reading - Carla Jörg.pdf");
    QTest::newRow("name as typed") << QStringLiteral("Zoë <b>O'Neil</b> %1") << true
                                   << QStringLiteral("Zelvane reading - Zoë <b>O'Neil</b> %1")
                                   << QStringLiteral("Zelvane reading - Zoë _b_O'Neil__b_ %1.pdf");
    QTest::newRow("cancelled") << QStringLiteral("Carla Jörg") << false
                               << QStringLiteral("Zelvane reading - Carla Jörg")
                               << QStringLiteral("Zelvane reading - Carla Jörg.pdf");
    QTest::newRow("no reading") << QString() << true << QStringLiteral("Zelvane reading")
                                << QStringLiteral("Zelvane reading.pdf");
}

void TestPreview::printDialogShowsDefaultPrinterAndJobName()
{
    QFETCH(QString, name);
    QFETCH(bool, print);
    QFETCH(QString, jobName);
    QFETCH(QString, pdfName);
    if (!name.isEmpty())
        m_reading = Reading{AcceptedDetails(name.toStdString(), "December", 25, 1990), {}};
    frmSave preview(m_reading);
    const QString pdf = m_dir.filePath(QStringLiteral("printed.pdf"));
    QFile::remove(pdf);
    m_desktop->printerOutputFile = pdf;
    if (print)
        m_desktop->printChoices.enqueue(PrintChoice{});
    QTest::mouseClick(Named<QPushButton>(preview, "cmdPrint"), Qt::LeftButton);

    QCOMPARE(m_desktop->printDialogs.size(), 1);
    const ShownPrinter &shown = m_desktop->printDialogs.constFirst();
    QCOMPARE(shown.docName, jobName);
    QCOMPARE(shown.pdfPath, QDir::home().filePath(pdfName));
    QCOMPARE(shown.outputFileName, pdf); // the desktop's own choice of printer, kept
    QCOMPARE(shown.printRange, QPrinter::AllPages);
    QCOMPARE(shown.copies, 1);
    QCOMPARE(shown.fromPage, 0);
    QCOMPARE(shown.toPage, 0);
    QCOMPARE(QFile::exists(pdf), print);
    QCOMPARE(m_desktop->queuesAsked, print ? 1 : 0);
    QVERIFY(m_desktop->messages.isEmpty());
}

void TestPreview::printJobThatCannotStartSaysSo()
{
    m_reading = capricornReading();
    frmSave preview(m_reading);
    m_desktop->printerOutputFile = m_dir.filePath(QStringLiteral("no such folder/printed.pdf"));
    m_desktop->printChoices.enqueue(PrintChoice{});
    QTest::ignoreMessage(QtWarningMsg, "QPainter::begin(): Returned false");
    QTest::mouseClick(Named<QPushButton>(preview, "cmdPrint"), Qt::LeftButton);
    QCOMPARE(m_desktop->printersHandedOut, 1);
    QCOMPARE(m_desktop->messages.size(), 1);
    QCOMPARE(m_desktop->messages.constFirst().icon, Desktop::Icon::Error);
    QVERIFY(m_desktop->messages.constFirst().text.startsWith(
        QStringLiteral("The reading could not be printed")));
    QCOMPARE(m_desktop->queuesAsked, 0); // no job, no queue to ask about
}

// Once the job is handed over, the queue's state is said when the reading does not print now,
// with the icon its weight asks for (every message: tst_printing).
void TestPreview::printerStateIsSaid_data()
{
    QTest::addColumn<PrinterQueue>("queue");
    QTest::addColumn<QString>("text"); // empty: nothing is said
    QTest::addColumn<Desktop::Icon>("icon");
    const QString office = QStringLiteral("Office");
    const QString paused = QStringLiteral("paused");
    using Queue = PrinterQueue;
    QTest::newRow("ready") << Queue{.name = office, .found = true} << QString()
                           << Desktop::Icon::Information;
    QTest::newRow("rejecting, with its reason")
        << Queue{.name = office,
                 .found = true,
                 .acceptingJobs = false,
                 .message = QStringLiteral("Out of order")}
        << QStringLiteral("The reading could not be printed on \"Office\": the printer does not "
                          "accept print jobs (Out of order).")
        << Desktop::Icon::Error;
    QTest::newRow("stopped by a fault")
        << Queue{.name = office,
                 .found = true,
                 .stopped = true,
                 .reasons = {paused, QStringLiteral("media-jam-error")}}
        << QStringLiteral("The printer \"Office\" has stopped (media-jam-error). The reading "
                          "waits there until the printer is started again.")
        << Desktop::Icon::Warning;
    QTest::newRow("paused, with its reason")
        << Queue{.name = office,
                 .found = true,
                 .stopped = true,
                 .reasons = {paused},
                 .message = QStringLiteral("Paper jam in tray 2")}
        << QStringLiteral("The printer \"Office\" is paused (Paper jam in tray 2). The reading "
                          "waits there until the printer is resumed.")
        << Desktop::Icon::Information;
}

// Print asks the print server whether it answers before anything of the print system is set
// up (Qt's set-up asks it on the window's thread, a minute and more when it is silent), and
// the window keeps answering meanwhile: a server that answers gets the print dialog; a silent
// one, or one too slow, is said to be not answering within a few seconds, and nothing
// listening is a print service that is not running. Either way the PDF file is offered.
void TestPreview::printAsksThePrintServiceFirst_data()
{
    QTest::addColumn<int>("answers");  // FakePrintServer::Answers; -1 for nothing listening
    QTest::addColumn<QString>("text"); // empty: the print dialog shows
    const QString silent =
        QStringLiteral("The print service is not answering, so the reading cannot be printed "
                       "now. Do you want to save it as a PDF file instead?");
    using Answers = FakePrintServer::Answers;
    QTest::newRow("answers") << int(Answers::AtOnce) << QString();
    QTest::newRow("never answers") << int(Answers::Never) << silent;
    QTest::newRow("answers 2.5 s late") << int(Answers::Late) << silent;
    QTest::newRow("nothing listens")
        << -1
        << QStringLiteral("The print service is not running, so no printer can be found. Do you "
                          "want to save the reading as a PDF file instead?");
}

void TestPreview::printAsksThePrintServiceFirst()
{
    QFETCH(int, answers);
    QFETCH(QString, text);
    std::optional<FakePrintServer> server;
    QByteArray address;
    if (answers >= 0) {
        server.emplace(FakePrintServer::Answers(answers), std::chrono::milliseconds(2500));
        address = server->address();
    } else {
        QTcpServer closed; // a port nothing listens on once it is closed
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        address = "127.0.0.1:" + QByteArray::number(closed.serverPort());
    }
    const QByteArray before = qgetenv("CUPS_SERVER");
    qputenv("CUPS_SERVER", address);
    const auto restore = qScopeGuard([&] {
        if (before.isEmpty())
            qunsetenv("CUPS_SERVER");
        else
            qputenv("CUPS_SERVER", before);
    });
    m_desktop->printServiceAnswer = [] { return PrinterState::Probe(); };
    m_desktop->printerOutputFile = m_dir.filePath(QStringLiteral("printed.pdf"));
    m_reading = capricornReading();
    frmSave preview(m_reading);
    preview.show();
    QVERIFY(QTest::qWaitForWindowExposed(&preview));

    // The window's event loop, timed: the longest it went without turning.
    QElapsedTimer sinceTurn;
    qint64 longestStill = 0;
    QTimer turns;
    QObject::connect(&turns, &QTimer::timeout,
                     [&] { longestStill = std::max(longestStill, sinceTurn.restart()); });
    turns.start(10);
    sinceTurn.start();
    QElapsedTimer taken;
    taken.start();
    QTest::mouseClick(Named<QPushButton>(preview, "cmdPrint"), Qt::LeftButton);
    const qint64 waited = taken.elapsed();
    turns.stop();

    QCOMPARE(m_desktop->printServiceAsked, 1);
    QVERIFY2(waited < 5000, qPrintable(QString::number(waited)));
    // Within a frame but for a loaded machine's hiccups; the wait was two seconds whole.
    QVERIFY2(longestStill < 250, qPrintable(QString::number(longestStill)));
    if (text.isEmpty()) {
        VERIFY_SHOWN_ONLY(*m_desktop, QList<ExpectedMessage>{});
        QCOMPARE(m_desktop->printDialogs.size(), 1);
        return;
    }
    // Nothing of the print system was set up; Yes offers the PDF file.
    VERIFY_SHOWN_ONLY(
        *m_desktop,
        {.text = text, .icon = Desktop::Icon::Warning, .buttons = Desktop::Buttons::YesNo});
    QCOMPARE(m_desktop->printersHandedOut, 0);
    QCOMPARE(m_desktop->saveDialogs.size(), 1);
    QCOMPARE(m_desktop->saveDialogs.constFirst().chosenType, kPdf);
}

void TestPreview::printerStateIsSaid()
{
    QFETCH(PrinterQueue, queue);
    QFETCH(QString, text);
    QFETCH(Desktop::Icon, icon);
    m_reading = capricornReading();
    frmSave preview(m_reading);
    m_desktop->printerOutputFile = m_dir.filePath(QStringLiteral("printed.pdf"));
    m_desktop->printChoices.enqueue(PrintChoice{});
    m_desktop->printerQueues.enqueue(queue);
    QTest::mouseClick(Named<QPushButton>(preview, "cmdPrint"), Qt::LeftButton);
    QCOMPARE(m_desktop->queuesAsked, 1);
    if (text.isEmpty())
        VERIFY_SHOWN_ONLY(*m_desktop, QList<ExpectedMessage>{});
    else
        VERIFY_SHOWN_ONLY(*m_desktop, {.text = text,
                                       .icon = icon,
                                       .buttons = Desktop::Buttons::Ok,
                                       .title = QStringLiteral("QV Zelvane")});
}

void TestPreview::saveWritesRichTextAndBirthDetails()
{
    m_reading = capricornReading();
    const modZelvane::BirthDetails &details = m_reading.details();
    frmSave preview(m_reading);
    const QString path = m_dir.filePath(QStringLiteral("reading.zod"));
    {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(20000, 'Q') +
                  "an earlier, longer file that the save replaces whole\n");
    }
    m_desktop->saveChoices.enqueue(Desktop::SaveChoice{path, kReadingFile});

    QTest::mouseClick(Named<QPushButton>(preview, "cmdSave"), Qt::LeftButton);

    QCOMPARE(m_desktop->saveDialogs.size(), 1);
    const Desktop::SaveDialog &dialog = m_desktop->saveDialogs.constFirst();
    QCOMPARE(dialog.title, QStringLiteral("Save Your Zodiac Signs Result ...."));
    QCOMPARE(dialog.types.size(), 2);
    QCOMPARE(dialog.types.at(kReadingFile).name, QStringLiteral("Rich Text Format"));
    QCOMPARE(dialog.types.at(kReadingFile).patterns, QStringList{QStringLiteral("*.zod")});
    QCOMPARE(dialog.types.at(kReadingFile).suffix, QStringLiteral("zod"));
    QCOMPARE(dialog.types.at(kPdf).name, QStringLiteral("PDF document"));
    QCOMPARE(dialog.types.at(kPdf).patterns, QStringList{QStringLiteral("*.pdf")});
    QCOMPARE(dialog.types.at(kPdf).suffix, QStringLiteral("pdf"));
    QCOMPARE(dialog.chosenType, kReadingFile);
    QVERIFY(dialog.confirmOverwrite);
    // Only the question whether to replace the earlier file, answered Yes.
    VERIFY_SHOWN_ONLY(*m_desktop, {.buttons = Desktop::Buttons::YesNoDefaultNo});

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
        values << Scrambler::UnscrambleText(QString::fromLatin1(line));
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
    frmSave preview(m_reading);
    const QString path = m_dir.filePath(QStringLiteral("empty.zod"));
    m_desktop->saveChoices.enqueue(Desktop::SaveChoice{path, kReadingFile});
    QTest::mouseClick(Named<QPushButton>(preview, "cmdSave"), Qt::LeftButton);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray zero = Scrambler::ScrambleText(u"0").toLatin1();
    QVERIFY(file.readAll().endsWith("}\r\n\r\n\r\n" + zero + "\r\n" + zero + "\r\n"));
}

void TestPreview::saveCancelledWritesNothing()
{
    frmSave preview(m_reading);
    const QStringList before = QDir(m_dir.path()).entryList(QDir::Files);
    QTest::mouseClick(Named<QPushButton>(preview, "cmdSave"), Qt::LeftButton); // the fake cancels
    QCOMPARE(m_desktop->saveDialogs.size(), 1);
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files), before);
    QVERIFY(m_desktop->messages.isEmpty());
}

void TestPreview::saveChangesOnlyARegularFile_data()
{
    // %1: the file name chosen; %2: the real path of where it leads.
    QTest::addColumn<FileKind>("kind");
    QTest::addColumn<QString>("leadsTo");  // empty: the name itself
    QTest::addColumn<QString>("question"); // empty: none asked
    QTest::addColumn<QString>("refusal");  // empty: saved
    const QString beside = LinkedPath(QString());
    QTest::newRow("new file") << FileKind::Missing << QString() << QString() << QString();
    QTest::newRow("existing file") << FileKind::Content << QString()
                                   << "%1 already exists.\nDo you want to replace it?" << QString();
    QTest::newRow("link to a file")
        << FileKind::LinkToFile << beside
        << "%1 is a link to \"%2\", which already exists.\nDo you want to replace \"%2\"?"
        << QString();
    QTest::newRow("link to a device") << FileKind::LinkToNullDevice << "/dev/null" << QString()
                                      << "it is a link to \"%2\", a device, not a regular file";
    QTest::newRow("link to a named pipe")
        << FileKind::LinkToPipe << beside << QString()
        << "it is a link to \"%2\", a named pipe, not a regular file";
    QTest::newRow("named pipe") << FileKind::Pipe << QString() << QString()
                                << "it is a named pipe, not a regular file";
    QTest::newRow("folder") << FileKind::Folder << QString() << QString()
                            << "it is a folder, not a regular file";
    QTest::newRow("link to nothing") << FileKind::LinkToNothing << beside << QString()
                                     << "it is a link to \"%2\", which does not exist";
    QTest::newRow("links in a loop") << FileKind::LinksInALoop << QString() << QString()
                                     << "its symbolic links lead round in a loop";
}

// Whatever stands at the name chosen, a save replaces a regular file and nothing else, through
// its links; what it refuses it names, leaving the name and the user's text as they were.
void TestPreview::saveChangesOnlyARegularFile()
{
    QFETCH(FileKind, kind);
    QFETCH(QString, leadsTo);
    QFETCH(QString, question);
    QFETCH(QString, refusal);
    m_reading = capricornReading();
    frmSave preview(m_reading);
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("x.zod"));
    QVERIFY(MakeFileKind(kind, path, "an older file"));
    if (kind == FileKind::Folder)
        WriteTestFile(path + QStringLiteral("/inside"), "kept");
    const QString real = QFileInfo(folder.path()).canonicalFilePath() + QStringLiteral("/x.zod");
    const QString target = leadsTo.isEmpty()         ? path
                           : leadsTo.startsWith('/') ? leadsTo
                                                     : real + leadsTo;
    const auto stateOfAll = [&] {
        QStringList states;
        for (const QString &name :
             QDir(folder.path())
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
            states << name + QStringLiteral(": ") + fileState(folder.filePath(name));
        return states << fileState(path + QStringLiteral("/inside"));
    };
    const QStringList before = stateOfAll();
    Named<QTextEdit>(preview, "RTB")->moveCursor(QTextCursor::End);
    QTest::keyClicks(Named<QTextEdit>(preview, "RTB"), QStringLiteral("My own words"));
    const QString text = Named<QTextEdit>(preview, "RTB")->toPlainText();
    m_desktop->saveChoices.enqueue(Desktop::SaveChoice{path, kReadingFile});

    QTest::mouseClick(Named<QPushButton>(preview, "cmdSave"), Qt::LeftButton);

    const auto filledIn = [&](QString pattern) {
        return pattern.replace(QStringLiteral("%1"), QStringLiteral("x.zod"))
            .replace(QStringLiteral("%2"), target);
    };
    QList<ExpectedMessage> expected;
    if (!question.isEmpty()) {
        expected.append({filledIn(question), Desktop::Icon::Warning,
                         Desktop::Buttons::YesNoDefaultNo,
                         QStringLiteral("Save Your Zodiac Signs Result ....")});
    }
    if (!refusal.isEmpty()) {
        expected.append({QStringLiteral("The reading could not be saved to \"%1\": %2")
                             .arg(path, filledIn(refusal)),
                         Desktop::Icon::Error, Desktop::Buttons::Ok, QStringLiteral("QV Zelvane")});
    }
    VERIFY_SHOWN_ONLY(*m_desktop, expected);
    // The text is the user's still, saved or not.
    QCOMPARE(Named<QTextEdit>(preview, "RTB")->toPlainText(), text);
    QCOMPARE(Named<QTextEdit>(preview, "RTB")->document()->isModified(), !refusal.isEmpty());
    if (!refusal.isEmpty()) {
        QCOMPARE(stateOfAll(), before);
        return;
    }
    // Saved where the name leads; a link stays the link it was.
    const ReadingFile::ReadResult saved = ReadingFile::Read(target);
    QVERIFY2(saved.entry, qPrintable(saved.error));
    QVERIFY(saved.savedRtf.contains("My own words"));
    QCOMPARE(QFileInfo(path).isSymLink(), kind == FileKind::LinkToFile);
    if (kind == FileKind::LinkToFile)
        QCOMPARE(QFile::symLinkTarget(path), target);
}

void TestPreview::failedSaveKeepsOlderFile_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("suffix");
    QTest::newRow("reading file") << kReadingFile << ".zod";
    QTest::newRow("PDF") << kPdf << ".pdf";
}

void TestPreview::failedSaveKeepsOlderFile()
{
    QFETCH(int, type);
    QFETCH(QString, suffix);
    m_reading = capricornReading();
    frmSave preview(m_reading);
    // A file system whose every rename fails (an I/O error): the new content never takes the
    // older file's place, for root as for anyone.
    WholeFile::SystemCalls failing = WholeFile::DefaultSystemCalls();
    failing.renameAt2 = [](int, const char *, int, const char *, unsigned) {
        errno = EIO;
        return -1;
    };
    const WholeFile::SystemCalls before = WholeFile::ReplaceSystemCalls(failing);
    const auto restore = qScopeGuard([&] { WholeFile::ReplaceSystemCalls(before); });
    const QString path = m_dir.filePath("older" + suffix);
    const QByteArray older = "an older file that must stay as it is";
    WriteTestFile(path, older);
    m_desktop->saveChoices.enqueue(Desktop::SaveChoice{path, type});
    QTest::mouseClick(Named<QPushButton>(preview, "cmdSave"), Qt::LeftButton);
    // Asked whether to replace it (Yes), then told why it was not.
    QCOMPARE(m_desktop->messages.size(), 2);
    QCOMPARE(m_desktop->messages.constLast().icon, Desktop::Icon::Error);
    QVERIFY(m_desktop->messages.constLast().text.contains(path));
    QVERIFY(
        m_desktop->messages.constLast().text.contains(QString::fromLocal8Bit(std::strerror(EIO))));
    QCOMPARE(FileContent(path), older);
}

void TestPreview::readOnlyFileIsRefused_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("name");
    QTest::newRow("reading file") << kReadingFile << "kept.zod";
    QTest::newRow("PDF") << kPdf << "kept.pdf";
}

void TestPreview::readOnlyFileIsRefused()
{
    QFETCH(int, type);
    QFETCH(QString, name);
    m_reading = capricornReading();
    frmSave preview(m_reading);
    const QTemporaryDir folder;
    const QString path = folder.filePath(name);
    const QByteArray older = "a file its owner marked read-only";
    const auto readOnly = QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    WriteTestFile(path, older);
    QVERIFY(QFile::setPermissions(path, readOnly));
    m_desktop->saveChoices.enqueue(Desktop::SaveChoice{path, type}); // then a cancel

    QTest::mouseClick(Named<QPushButton>(preview, "cmdSave"), Qt::LeftButton);

    VERIFY_SHOWN_ONLY(
        *m_desktop,
        {.text = "\"" + path + "\" is read-only and cannot be replaced. Choose another name.",
         .icon = Desktop::Icon::Error});
    // The dialog comes back, with the type that was chosen.
    QCOMPARE(m_desktop->saveDialogs.size(), 2);
    QCOMPARE(m_desktop->saveDialogs.at(1).chosenType, type);
    // Owner, group and others as they were (the "user" bits say what this process may do).
    const auto thisUser = QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser;
    QCOMPARE(QFile::permissions(path) & ~thisUser, readOnly);
    QCOMPARE(FileContent(path), older);
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{name});
}

// A paragraph of 5,000 lines in 100 points, 830 pages, as a PDF: every page of it. Laid out
// at Qt's 1,200 dots per inch it went past the 2^23 pixels Qt lays out and never ended.
void TestPreview::pdfHoldsQtsPages_data()
{
    QTest::addColumn<QByteArray>("rtf"); // the reading's own when empty
    QTest::newRow("the reading") << QByteArray();
    QByteArray paragraph = "{\\rtf1\\fs28 ";
    for (int word = 0; word < 3000; ++word)
        paragraph += word % 7 == 0 ? "www.example.org\t{\\b bold} " : "words ";
    QTest::newRow("a paragraph over pages, links and tabs in it") << paragraph + '}';
}

// The program lays out and draws the pages itself, keeping a long paragraph shaped: the same
// pages, margins and page numbers as Qt's own print.
void TestPreview::pdfHoldsQtsPages()
{
    QFETCH(QByteArray, rtf);
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    frmSave preview(Reading{capricornReading().details(), rtf});
    const QTextDocument &document = *Named<QTextEdit>(preview, "RTB")->document();
    const QString ours = m_dir.filePath(QStringLiteral("ours.pdf"));
    QVERIFY(!WholeFile::Write(ours, ReadingPdf::FromDocument(document)));
    const QString qts = m_dir.filePath(QStringLiteral("qts.pdf"));
    {
        QPdfWriter writer(qts);
        writer.setResolution(ReadingPdf::kDotsPerInch);
        writer.setPageSize(QPageSize(
            QLocale::system().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                               : QPageSize::A4));
        document.print(&writer);
    }
    const auto text = [](const QString &pdf) {
        return runTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, "-"});
    };
    const QString expected = text(qts);
    QVERIFY(expected.count(u'\f') > (rtf.isEmpty() ? 0 : 2));
    QCOMPARE(text(ours), expected);
}

void TestPreview::pdfOfTheTallestParagraphIsWhole_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<int>("pages"); // at least, on A4 or Letter
    // About six lines a page: 2^23 pixels, where Qt never ends laying out a paragraph, are
    // reached at 1,200 dots per inch.
    QByteArray lines = "{\\rtf1\\fs200 x";
    for (int line = 0; line < 5000; ++line)
        lines += "\\line x";
    lines += '}';
    QTest::newRow("line breaks in 100 points") << lines << 800;
    // 240,000 tabs, eight tab stops to a line and 50 lines a page: 600 pages.
    QTest::newRow("tabs, as many as taken")
        << HostileRtf(HostileKind::MostTabs, ReadingFile::kMaxSavedTextBytes) << 595;
    // A word of 300,000 letters in 50,000 runs and one, 3,000 letters a page: 98 pages. Its PDF
    // never ended while each page shaped the whole paragraph again.
    QTest::newRow("one-letter runs in one word")
        << HostileRtf(HostileKind::Runs, ReadingFile::kMaxSavedTextBytes) << 95;
}

// A single paragraph over hundreds of pages prints whole.
void TestPreview::pdfOfTheTallestParagraphIsWhole()
{
    QFETCH(QByteArray, rtf);
    QFETCH(int, pages);
    frmSave preview(Reading{capricornReading().details(), rtf});
    QCOMPARE(Named<QTextEdit>(preview, "RTB")->document()->blockCount(), 1);
    const QByteArray pdf = ReadingPdf::FromDocument(*Named<QTextEdit>(preview, "RTB")->document());
    QVERIFY(pdf.startsWith("%PDF-"));
    QVERIFY(pdf.trimmed().endsWith("%%EOF"));
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page[^s]"));
    const qsizetype written = QString::fromLatin1(pdf).count(page);
    QVERIFY2(written > pages, qPrintable(QString::number(written)));
}

void TestPreview::savesPdfLaidOutAsPrinted()
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    modZelvane::BirthDetails details = capricornReading().details();
    details.strUserName = "Zoë Ångström-Jörg";
    m_reading = Reading(details);
    frmSave preview(m_reading);
    const QString path = m_dir.filePath(QStringLiteral("reading.pdf"));
    m_desktop->saveChoices.enqueue(Desktop::SaveChoice{path, kPdf});

    QTest::mouseClick(Named<QPushButton>(preview, "cmdSave"), Qt::LeftButton);

    QVERIFY(m_desktop->messages.isEmpty());
    QVERIFY(FileContent(path).startsWith("%PDF-"));
    const QString saved = runTool(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    for (const char *expected : {"Zelvane reading for Zoë Ångström-Jörg, born December 25, 1990",
                                 "Sun Sign: Capricorn", "NATRUM SULPHURICUM", "Chronic Gout"})
        QVERIFY2(saved.contains(QString::fromUtf8(expected)), expected);

    // The same pages the printer gets.
    m_desktop->printerOutputFile = m_dir.filePath(QStringLiteral("printed.pdf"));
    m_desktop->printChoices.enqueue(PrintChoice{});
    QTest::mouseClick(Named<QPushButton>(preview, "cmdPrint"), Qt::LeftButton);
    const QString printed =
        runTool(QStringLiteral("pdftotext"), {m_desktop->printerOutputFile, QStringLiteral("-")});
    QCOMPARE(saved.count(u'\f'), printed.count(u'\f'));
}

void TestPreview::linksOpenOnLeftPressOnly()
{
    frmSave preview(m_reading);
    preview.show();
    QVERIFY(QTest::qWaitForWindowExposed(&preview));
    const auto *links = Named<QTextEdit>(preview, "RTB")->findChild<PreviewLinks *>();
    QVERIFY(links && links->isEnabled());
    QTest::keyClicks(Named<QTextEdit>(preview, "RTB"),
                     QStringLiteral("Visit www.example.com/page, then stop."));
    const QString text = Named<QTextEdit>(preview, "RTB")->toPlainText();
    const int start = int(text.indexOf(QStringLiteral("www.")));
    // Shown as a link in the layout only.
    const QTextBlock block = Named<QTextEdit>(preview, "RTB")->document()->firstBlock();
    bool underlined = false;
    for (const QTextLayout::FormatRange &range : block.layout()->formats()) {
        if (range.start == start &&
            range.length == int(QStringLiteral("www.example.com/page").size()))
            underlined = range.format.fontUnderline();
    }
    QVERIFY(underlined);
    QVERIFY(!Named<QTextEdit>(preview, "RTB")->toHtml().contains(QStringLiteral("href")));

    QWidget *viewport = Named<QTextEdit>(preview, "RTB")->viewport();
    const QPoint onLink = pointOf(Named<QTextEdit>(preview, "RTB"), start + 4);
    QTest::mouseMove(viewport, onLink);
    QTest::mousePress(viewport, Qt::RightButton, {}, onLink);
    QTest::mouseRelease(viewport, Qt::RightButton, {}, onLink);
    QVERIFY(m_desktop->openedAddresses.isEmpty());
    QTest::mousePress(viewport, Qt::LeftButton, {}, onLink);
    QCOMPARE(m_desktop->openedAddresses, QStringList{"http://www.example.com/page"});
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, onLink);
    QCOMPARE(m_desktop->openedAddresses.size(), 1); // the release opens nothing
    // The press still places the caret.
    QVERIFY(qAbs(Named<QTextEdit>(preview, "RTB")->textCursor().position() - (start + 4)) <= 1);
    QTest::mouseClick(viewport, Qt::LeftButton, {}, onLink);
    QCOMPARE(m_desktop->openedAddresses.size(), 2);
    // Off the link nothing opens.
    QTest::mouseClick(viewport, Qt::LeftButton, {}, pointOf(Named<QTextEdit>(preview, "RTB"), 1));
    QTest::mouseClick(viewport, Qt::LeftButton, {},
                      pointOf(Named<QTextEdit>(preview, "RTB"), int(text.size()) - 2));
    QCOMPARE(m_desktop->openedAddresses.size(), 2);
    QVERIFY(!Named<QTextEdit>(preview, "RTB")
                 ->document()
                 ->toPlainText()
                 .contains(QStringLiteral("href")));
}

// Switched off, the box neither shows nor opens its links; on again, it does. Neither switch is
// a change of the text or touches the clipboard.
void TestPreview::linksSwitchOffAndOnAgain()
{
    frmSave preview(m_reading);
    preview.show();
    QVERIFY(QTest::qWaitForWindowExposed(&preview));
    QTest::keyClicks(Named<QTextEdit>(preview, "RTB"), QStringLiteral("see www.example.com"));
    auto *links = Named<QTextEdit>(preview, "RTB")->findChild<PreviewLinks *>();
    QVERIFY(links);
    QTextDocument *document = Named<QTextEdit>(preview, "RTB")->document();
    const int undoSteps = document->availableUndoSteps();
    const QSignalSpy changes(Named<QTextEdit>(preview, "RTB"), &QTextEdit::textChanged);
    const QPoint onLink = pointOf(Named<QTextEdit>(preview, "RTB"), 8);
    for (const bool on : {false, true}) {
        const QString copied = QStringLiteral("copied here");
        QGuiApplication::clipboard()->setText(copied); // this program's own copy
        const int clears = m_desktop->clipboardClears;
        links->setEnabled(on);
        QCOMPARE(links->isEnabled(), on);
        QCOMPARE(showsLinks(Named<QTextEdit>(preview, "RTB")), on);
        QCOMPARE(changes.count(), 0);
        QCOMPARE(document->availableUndoSteps(), undoSteps);
        QCOMPARE(m_desktop->clipboardText, copied);
        QCOMPARE(m_desktop->clipboardClears, clears);
        m_desktop->openedAddresses.clear();
        QTest::mouseClick(Named<QTextEdit>(preview, "RTB")->viewport(), Qt::LeftButton, {}, onLink);
        QCOMPARE(m_desktop->openedAddresses,
                 on ? QStringList{"http://www.example.com"} : QStringList());
    }
}

void TestPreview::linkOpensOnlyOnItsCharacters_data()
{
    // Presses on "ab www.example.com cd": a character and where across it (0 its left edge,
    // 1 its right edge).
    QTest::addColumn<int>("character");
    QTest::addColumn<double>("across");
    QTest::addColumn<bool>("opens");
    QTest::newRow("space before, right half") << 2 << 0.75 << false;
    QTest::newRow("first w, left quarter") << 3 << 0.125 << true;
    QTest::newRow("middle") << 10 << 0.5 << true;
    QTest::newRow("last m, right quarter") << 17 << 0.875 << true;
    QTest::newRow("space after, left quarter") << 18 << 0.125 << false;
}

void TestPreview::linkOpensOnlyOnItsCharacters()
{
    QFETCH(int, character);
    QFETCH(double, across);
    QFETCH(bool, opens);
    frmSave preview(m_reading);
    preview.show();
    QVERIFY(QTest::qWaitForWindowExposed(&preview));
    QTest::keyClicks(Named<QTextEdit>(preview, "RTB"), QStringLiteral("ab www.example.com cd"));
    // The character's exact extent in the layout, in the box's viewport.
    const QTextBlock block = Named<QTextEdit>(preview, "RTB")->document()->firstBlock();
    const QTextLine line = block.layout()->lineForTextPosition(character);
    const QPointF origin = Named<QTextEdit>(preview, "RTB")
                               ->document()
                               ->documentLayout()
                               ->blockBoundingRect(block)
                               .topLeft();
    const qreal left = origin.x() + line.cursorToX(character);
    const qreal right = origin.x() + line.cursorToX(character + 1);
    QVERIFY(right - left > 2);
    // A whole pixel inside the character (a press lands on whole pixels).
    const int x = std::clamp(qRound(left + across * (right - left)), qCeil(left), qCeil(right) - 1);
    const int y = qRound(origin.y() + line.y() + line.height() / 2);
    QTest::mouseClick(Named<QTextEdit>(preview, "RTB")->viewport(), Qt::LeftButton, {},
                      QPoint(x, y));
    QCOMPARE(m_desktop->openedAddresses,
             opens ? QStringList{"http://www.example.com"} : QStringList());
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
    frmSave preview(m_reading);
    preview.show();
    QVERIFY(QTest::qWaitForWindowExposed(&preview));
    QTest::keyClicks(Named<QTextEdit>(preview, "RTB"), typed);
    const QPoint target = pointOf(Named<QTextEdit>(preview, "RTB"), 6);
    QTest::mouseClick(Named<QTextEdit>(preview, "RTB")->viewport(), Qt::LeftButton, {}, target);
    QCOMPARE(m_desktop->openedAddresses, opened.isEmpty() ? QStringList() : QStringList{opened});
}

void TestPreview::keysSaveAndPrint_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("saveDialogs");
    QTest::addColumn<int>("printDialogs");
    // The fake cancels both dialogs.
    QTest::newRow("Ctrl+S saves") << int(Qt::Key_S) << "cmdSave" << 1 << 0;
    QTest::newRow("Ctrl+P prints") << int(Qt::Key_P) << "cmdPrint" << 0 << 1;
}

void TestPreview::keysSaveAndPrint()
{
    QFETCH(int, key);
    QFETCH(QString, button);
    QFETCH(int, saveDialogs);
    QFETCH(int, printDialogs);
    m_reading = capricornReading();
    frmSave preview(m_reading);
    preview.show();
    preview.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&preview));
    const QKeySequence sequence(int(Qt::ControlModifier) | key);
    // The button names its key.
    QCOMPARE(preview.findChild<QPushButton *>(button)->toolTip(),
             sequence.toString(QKeySequence::NativeText));
    QTest::keyClick(Named<QTextEdit>(preview, "RTB"), Qt::Key(key), Qt::ControlModifier);
    QCOMPARE(m_desktop->saveDialogs.size(), saveDialogs);
    QCOMPARE(m_desktop->printDialogs.size(), printDialogs);
    QVERIFY(m_desktop->messages.isEmpty());
    QCOMPARE(Named<QTextEdit>(preview, "RTB")->toPlainText().contains(u'\x10'),
             false); // no control character typed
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
    Named<QAction>(window, "mnuPrint")->trigger();
    QVERIFY(sawPreview);
    QVERIFY(mainDisabled);
    QVERIFY(!linksOnAnywhere());
}

// Qt's line breaking is quadratic in a run with no break in it; such a run in the box, pasted or
// in the saved text it opens with, makes it break lines anywhere, while ordinary text keeps
// breaking between words.
void TestPreview::longRunBreaksAnywhere_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("anywhere");
    QTest::addColumn<TextArrives>("arrives");
    const auto add = [](const QString &name, const QString &text, bool anywhere) {
        QTest::newRow(qPrintable(name + QStringLiteral(", pasted")))
            << text << anywhere << TextArrives::Pasted;
        QTest::newRow(qPrintable(name + QStringLiteral(", saved and opened")))
            << text << anywhere << TextArrives::Saved;
    };
    add(QStringLiteral("many words"), QStringLiteral("word, ").repeated(5000), false);
    // A closing bracket cannot begin a line: the run starts after a line break.
    add(QStringLiteral("longest word"), u'\n' + QString(LongWordWrap::kLongestWord, u')'), false);
    add(QStringLiteral("longer run"),
        QStringLiteral("http://a") + QString(LongWordWrap::kLongestWord, u')'), true);
    add(QStringLiteral("run across lines"),
        QStringLiteral("a\n") + QString(LongWordWrap::kLongestWord + 1, u')'), true);
    // A line can break after each "!", so this is a thousand short words.
    add(QStringLiteral("\"www.!\" repeated"), QStringLiteral("www.!").repeated(1000), false);
    // No line breaks at a no-break space or a joiner: each of these is one long run.
    for (const char16_t joining :
         {u'\u00a0', u'\u2007', u'\u202f', u'\u2060', u'\ufeff', u'\u200d'}) {
        add(QString::asprintf("words joined by U+%04X", unsigned(joining)),
            (QStringLiteral("word") + QChar(joining)).repeated(201), true);
    }
}

void TestPreview::longRunBreaksAnywhere()
{
    QFETCH(QString, text);
    QFETCH(bool, anywhere);
    QFETCH(TextArrives, arrives);
    m_reading = capricornReading();
    const QTextOption::WrapMode expected =
        anywhere ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere;
    if (arrives == TextArrives::Saved) {
        // Found as the saved text goes into the box, before it is laid out.
        m_reading.savedRtf = PreviewRtf(m_reading.details(), text, 1);
        frmSave preview(m_reading);
        QCOMPARE(Named<QTextEdit>(preview, "RTB")->wordWrapMode(), expected);
        return;
    }
    frmSave preview(m_reading);
    QCOMPARE(Named<QTextEdit>(preview, "RTB")->wordWrapMode(),
             QTextOption::WrapAtWordBoundaryOrAnywhere);
    Named<QTextEdit>(preview, "RTB")->moveCursor(QTextCursor::End);
    Named<QTextEdit>(preview, "RTB")->insertPlainText(text);
    QCOMPARE(Named<QTextEdit>(preview, "RTB")->wordWrapMode(), expected);
    // The text itself is left as it is (the raw text keeps no-break spaces).
    QVERIFY(Named<QTextEdit>(preview, "RTB")
                ->document()
                ->toRawText()
                .endsWith(QString(text).replace(u'\n', QChar::ParagraphSeparator)));
}

QTEST_MAIN(TestPreview)
#include "tst_preview.moc"

#include "windows/frmSave.h"

#include "document/ReadingDocument.h"
#include "document/ReadingPdf.h"
#include "engine/SunSign.h"
#include "format/ReadingFile.h"
#include "format/RtfWriter.h"
#include "platform/WholeFile.h"
#include "shell/Desktop.h"
#include "shell/PrinterState.h"
#include "shell/Promotion.h"
#include "shell/modHelp.h"
#include "windows/ClipboardGuard.h"
#include "windows/Layout.h"
#include "windows/LinkLabel.h"
#include "windows/LongWordWrap.h"
#include "windows/PreviewLinks.h"
#include "windows/PromotionStrip.h"

#include <QAbstractTextDocumentLayout>
#include <QBackingStore>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTextDocument>
#include <QTextEdit>

using Layout::Place;

namespace {
constexpr int kClientWidth = 7725;
constexpr int kClientHeight = 7890;
// The save dialog's file types, in the order offered.
constexpr int kReadingFile = 0;
constexpr int kPdfDocument = 1;

// The reading's text has sizes of its own, in points, which the RTF keeps: the box lays it out
// for a page of more dots to the inch at a larger scale, so the text, its margins and
// indents grow with the window while the document stays as it is, and prints as it is.
class ScaledPaper final : public QPaintDevice {
public:
    explicit ScaledPaper(int dotsPerInch) : m_dotsPerInch(dotsPerInch) {}
    QPaintEngine *paintEngine() const override { return nullptr; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return m_dotsPerInch;
        case PdmDepth:
            return 32;
        case PdmWidth:
        case PdmHeight:
            return QWIDGETSIZE_MAX;
        default:
            return QPaintDevice::metric(metric);
        }
    }

private:
    int m_dotsPerInch;
};

// The preview's face at its design size: the box's paper scales it.
QFont readingFont()
{
    QFont font = Layout::Verdana(9.75);
    font.setPointSizeF(9.75);
    return font;
}
} // namespace

frmSave::frmSave(const Reading &reading, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_reading(reading)
{
    setObjectName(QStringLiteral("frmSave"));
    Layout::PrepareWindow(this);
    // The blue links need the light face they were drawn on, whatever the theme.
    Layout::Paint(this, Colours::kDialogFace, Qt::black);

    // The fully-branded offer stays in front on this window.
    fraFullBrand = new PromotionStrip(this, {Promotion::PreviewCoBrandText(), Colours::kDialogFace,
                                             Colours::kBlue, QRect(120, 165, 7425, 615)});
    Place(fraFullBrand, 30, 7000, 7665, 855);

    cmdSave = new QPushButton(tr("&Save"), this);
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    cmdSave->setFont(Layout::Font(QStringLiteral("MS Sans Serif"), 8.25));
    Place(cmdSave, 5400, 6660, 1125, 345);
    connect(cmdSave, &QPushButton::clicked, this, &frmSave::cmdSave_Click);

    cmdPrint = new QPushButton(tr("&Print"), this);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    Place(cmdPrint, 6555, 6660, 1125, 345);
    connect(cmdPrint, &QPushButton::clicked, this, &frmSave::cmdPrint_Click);
    // Ctrl+S and Ctrl+P do what the buttons do; each button names its key.
    for (const auto &[button, key] : {std::pair{cmdSave, QKeySequence(QKeySequence::Save)},
                                      std::pair{cmdPrint, QKeySequence(QKeySequence::Print)}}) {
        connect(new QShortcut(key, this), &QShortcut::activated, button, &QPushButton::click);
        button->setToolTip(key.toString(QKeySequence::NativeText));
    }

    RTB = new QTextEdit(this);
    RTB->setObjectName(QStringLiteral("RTB"));
    RTB->setAccessibleName(tr("Reading"));
    RTB->setAcceptRichText(true);
    RTB->setTabChangesFocus(true);
    RTB->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    RTB->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    RTB->setFont(readingFont());
    if (Layout::Scale() != 1.0) {
        m_paper = std::make_unique<ScaledPaper>(
            static_cast<int>(std::lround(RTB->logicalDpiY() * Layout::Scale())));
        RTB->document()->documentLayout()->setPaintDevice(m_paper.get());
    }
    // White paper, as printed: the reading's own colours and its links read on it.
    Layout::Paint(RTB, Qt::white, Qt::black, Colours::kBlue);
    // Below the link line, with room between them for the focus ring around the box: the ring
    // never covers the link's text.
    Place(RTB, 30, 645, 7665, 5970);

    Label61 =
        LinkLabel::promotion(this, "Label61", Promotion::BoardAdvertisement(), Colours::kBlue);
    Place(Label61, 30, 0, 7665, 585);
    connect(Label61, &LinkLabel::clicked, this, [] { modHelp::OpenHomeSite(); });

    // Tab goes as the eye reads: the link above the text, the text, the buttons from left to
    // right, the offer at the foot.
    setTabOrder(Label61, RTB);
    setTabOrder(RTB, cmdSave);
    setTabOrder(cmdSave, cmdPrint);
    fraFullBrand->followInTabOrder(cmdPrint);

    ClipboardGuard::protect(RTB);
    LongWordWrap::protect(RTB);
    m_links = PreviewLinks::attach(RTB);
    Form_Load(reading);
    Layout::FitToScreen(this, QSize(Layout::Px(kClientWidth), Layout::Px(kClientHeight)));
    Layout::CenterOnScreen(this);
}

frmSave::~frmSave()
{
    Form_Unload();
    RTB->document()->documentLayout()->setPaintDevice(nullptr); // the paper goes first
}

void frmSave::Form_Load(const Reading &reading)
{
    m_reading = reading;
    m_savedRtf.reset();
    // Nothing is laid out while the text and its links go in; then the box lays the text out
    // once, in steps from the top, as a new window's box does. Laid out while it goes in, a
    // long saved text would be laid out whole before the window could show.
    QTextDocument *document = RTB->document();
    const QSizeF page = document->pageSize();
    document->setPageSize(QSizeF(0, 0));
    // A saved text may name its own default face; the window is shown again for the next
    // reading, which starts from the preview's own.
    document->setDefaultFont(readingFont());
    m_links->setEnabled(true); // clickable while the window is open
    {
        // The reading itself is no change of the user's: the clipboard guard does not hear of it.
        const QSignalBlocker quiet(RTB);
        const RtfReader::Result text = ReadingDocument::FillText(*document, m_reading);
        if (!text.ok) // checked when the file was opened; a reading always has a text to show
            m_reading.savedRtf.clear();
    }
    document->clearUndoRedoStacks();
    document->setModified(false);
    // Put at the start, not moved there: a move starts from the end, laying out all before it.
    RTB->setTextCursor(QTextCursor(document));
    document->setPageSize(page);
    RTB->setFocus();
}

void frmSave::prepare()
{
    Form_Load(Reading(modZelvane::AcceptBirthDetails("Ann Lee", "March", "25", "1980")));
    grab();
    create();
    // The window's picture memory, shared with the display server: made and touched now.
    if (QBackingStore *store = backingStore()) {
        const QRect all(QPoint(), size());
        store->resize(all.size());
        store->beginPaint(all);
        QPainter(store->paintDevice()).fillRect(all, palette().window());
        store->endPaint();
    }
    Form_Unload();
}

void frmSave::Form_Unload()
{
    // Emptied first, so that switching the links off re-formats nothing; a kept window holds
    // no text while closed.
    {
        const QSignalBlocker quiet(RTB);
        RTB->document()->clear();
    }
    m_links->setEnabled(false);
}

void frmSave::done(int result)
{
    QDialog::done(result);
    Form_Unload();
}

void frmSave::cmdPrint_Click()
{
    // Always the whole text: nothing stays selected.
    QTextCursor cursor = RTB->textCursor();
    cursor.clearSelection();
    RTB->setTextCursor(cursor);
    Desktop &desktop = Desktop::current();
    // Nothing of the print system is set up before it is known to answer: Qt asks it on the
    // window's thread, for as long as it takes. The window answers while it is asked; Print
    // pressed again meanwhile waits for the same answer, and a window closed meanwhile prints
    // nothing.
    if (m_askingPrintService)
        return;
    m_askingPrintService = true;
    const bool shown = isVisible();
    const Desktop::PrintService service = desktop.printService();
    m_askingPrintService = false;
    if (shown && !isVisible())
        return;
    if (const std::optional<QString> unanswered = PrinterState::UnansweredText(service)) {
        if (desktop.showMessage(this, *unanswered, Desktop::Icon::Warning,
                                Desktop::Buttons::YesNo) == Desktop::Answer::Yes)
            saveAs(kPdfDocument);
        return;
    }
    // The desktop's dialog, also with no printer at all: it offers the PDF file then.
    const std::unique_ptr<QPrinter> printer = desktop.newPrinter();
    // The job's name in the print queue, and the title of a PDF printed to a file.
    const QString name = QString::fromStdString(m_reading.details().strUserName);
    const QString docName =
        name.isEmpty() ? tr("Zelvane reading") : tr("Zelvane reading - %1").arg(name);
    printer->setDocName(docName);
    // Print to File proposes "Zelvane reading - NAME.pdf" where the save dialog starts.
    const QString pdfPath =
        QDir(m_saveFolder.isEmpty() ? QDir::homePath() : m_saveFolder)
            .filePath(ReadingFile::FileNameOf(docName) + QStringLiteral(".pdf"));
    if (!desktop.askPrint(this, *printer, pdfPath))
        return;
    printer->setResolution(ReadingPdf::kDotsPerInch);
    RTB->document()->print(printer.get());
    if (printer->printerState() == QPrinter::Error) {
        const QString printerName = printer->printerName();
        desktop.showMessage(
            this,
            printerName.isEmpty()
                ? tr("The reading could not be printed: the print job did not start.")
                : tr("The reading could not be printed on \"%1\": the print job did not start.")
                      .arg(printerName),
            Desktop::Icon::Error);
        return;
    }
    // Handed over without an answer: the queue says whether it takes the reading or holds it.
    if (const std::optional<Desktop::PrinterQueue> queue = desktop.printerQueue(*printer)) {
        if (const std::optional<PrinterState::Notice> notice = PrinterState::NoticeFor(*queue))
            desktop.showMessage(this, notice->text, notice->icon);
    }
}

void frmSave::cmdSave_Click()
{
    saveAs(kReadingFile);
}

void frmSave::reject()
{
    if (RTB->document()->isModified()) {
        switch (Desktop::current().showMessage(
            this, tr("Do you want to save the changes to this reading?"), Desktop::Icon::Warning,
            Desktop::Buttons::SaveDiscardCancel)) {
        case Desktop::Answer::Save:
            // Cancelled, failed or saved as a PDF only: the text stays, still to be saved.
            if (!saveAs(kReadingFile) || RTB->document()->isModified())
                return;
            break;
        case Desktop::Answer::Discard:
            break;
        default:
            return;
        }
    }
    QDialog::reject();
}

QByteArray frmSave::textAsRtf() const
{
    // Unchanged since it was filled or saved (undone back to that, too): the bytes it came as,
    // which the reader took in for showing and the writer might not give again. A text the
    // program made has none.
    const QByteArray &kept = m_savedRtf ? *m_savedRtf : m_reading.savedRtf;
    if (!RTB->document()->isModified() && !kept.isEmpty())
        return kept;
    return RtfWriter::Write(*RTB->document());
}

bool frmSave::saveAs(int chosenType)
{
    Desktop::SaveDialog dialog;
    dialog.title = tr("Save Your Zodiac Signs Result ....");
    dialog.types = {{tr("Rich Text Format"), {QStringLiteral("*.zod")}, QStringLiteral("zod")},
                    {tr("PDF document"), {QStringLiteral("*.pdf")}, QStringLiteral("pdf")}};
    dialog.chosenType = chosenType;
    dialog.confirmOverwrite = true;
    dialog.refuseReadOnly = true;
    // "Ann Lee - Aries.zod", in the folder used last when there is one.
    const QString suggested =
        ReadingFile::SuggestedName(m_reading.details(), dialog.types.value(chosenType).suffix);
    dialog.suggestedPath =
        m_saveFolder.isEmpty() ? suggested : QDir(m_saveFolder).filePath(suggested);
    const std::optional<Desktop::SaveChoice> choice = Desktop::current().askSavePath(this, dialog);
    if (!choice)
        return false;
    std::optional<QString> failure = tr("the PDF could not be made");
    QByteArray rtf;
    if (choice->type == kPdfDocument) {
        const QByteArray pdf = ReadingPdf::FromDocument(*RTB->document());
        if (!pdf.isEmpty())
            failure = WholeFile::Write(choice->path, pdf);
    } else {
        rtf = textAsRtf();
        failure = WholeFile::Write(choice->path, ReadingFile::Content(rtf, m_reading.details()));
    }
    if (failure) {
        Desktop::current().showMessage(
            this, tr("The reading could not be saved to \"%1\": %2").arg(choice->path, *failure),
            Desktop::Icon::Error);
        return false;
    }
    m_saveFolder = QFileInfo(choice->path).absolutePath();
    // A PDF cannot be opened as a reading again: only a reading file saves the text, and
    // changes stay changes until one is saved.
    if (choice->type != kReadingFile)
        return true;
    m_savedRtf = rtf;
    RTB->document()->setModified(false);
    emit readingFileSaved(choice->path);
    return true;
}

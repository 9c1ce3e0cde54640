#include "windows/frmSave.h"

#include "desktop/Desktop.h"
#include "document/ReadingDocument.h"
#include "document/ReadingPdf.h"
#include "engine/SunSign.h"
#include "format/ReadingFile.h"
#include "format/RtfWriter.h"
#include "help/modHelp.h"
#include "platform/WholeFile.h"
#include "printing/PrinterState.h"
#include "promotion/Promotion.h"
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
    m_offer = new PromotionStrip(this, {Promotion::PreviewCoBrandText(), Colours::kDialogFace,
                                        Colours::kBlue, QRect(120, 165, 7425, 615)});
    Place(m_offer, 30, 7000, 7665, 855);

    m_save = new QPushButton(tr("&Save"), this);
    m_save->setObjectName(QStringLiteral("cmdSave"));
    m_save->setFont(Layout::Font(QStringLiteral("MS Sans Serif"), 8.25));
    Place(m_save, 5400, 6660, 1125, 345);
    connect(m_save, &QPushButton::clicked, this, &frmSave::cmdSave_Click);

    m_print = new QPushButton(tr("&Print"), this);
    m_print->setObjectName(QStringLiteral("cmdPrint"));
    Place(m_print, 6555, 6660, 1125, 345);
    connect(m_print, &QPushButton::clicked, this, &frmSave::cmdPrint_Click);
    // Ctrl+S and Ctrl+P do what the buttons do; each button names its key.
    for (const auto &[button, key] : {std::pair{m_save, QKeySequence(QKeySequence::Save)},
                                      std::pair{m_print, QKeySequence(QKeySequence::Print)}}) {
        connect(new QShortcut(key, this), &QShortcut::activated, button, &QPushButton::click);
        button->setToolTip(key.toString(QKeySequence::NativeText));
    }

    m_text = new QTextEdit(this);
    m_text->setObjectName(QStringLiteral("RTB"));
    m_text->setAccessibleName(tr("Reading"));
    m_text->setAcceptRichText(true);
    m_text->setTabChangesFocus(true);
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_text->setFont(readingFont());
    if (Layout::Scale() != 1.0) {
        m_paper = std::make_unique<ScaledPaper>(
            static_cast<int>(std::lround(m_text->logicalDpiY() * Layout::Scale())));
        m_text->document()->documentLayout()->setPaintDevice(m_paper.get());
    }
    // White paper, as printed: the reading's own colours and its links read on it.
    Layout::Paint(m_text, Qt::white, Qt::black, Colours::kBlue);
    // Below the link line, with room between them for the focus ring around the box: the ring
    // never covers the link's text.
    Place(m_text, 30, 645, 7665, 5970);

    m_boardLink =
        LinkLabel::promotion(this, "Label61", Promotion::BoardAdvertisement(), Colours::kBlue);
    Place(m_boardLink, 30, 0, 7665, 585);
    connect(m_boardLink, &LinkLabel::clicked, this, [] { modHelp::OpenHomeSite(); });

    // Tab goes as the eye reads: the link above the text, the text, the buttons from left to
    // right, the offer at the foot.
    setTabOrder(m_boardLink, m_text);
    setTabOrder(m_text, m_save);
    setTabOrder(m_save, m_print);
    m_offer->followInTabOrder(m_print);

    ClipboardGuard::protect(m_text);
    LongWordWrap::protect(m_text);
    m_links = PreviewLinks::attach(m_text);
    Form_Load(reading);
    Layout::FitToScreen(this, QSize(Layout::Px(kClientWidth), Layout::Px(kClientHeight)));
    Layout::CenterOnScreen(this);
}

frmSave::~frmSave()
{
    Form_Unload();
    m_text->document()->documentLayout()->setPaintDevice(nullptr); // the paper goes first
}

void frmSave::Form_Load(const Reading &reading)
{
    m_reading = reading;
    m_savedRtf.reset();
    // Nothing is laid out while the text and its links go in; then the box lays the text out
    // once, in steps from the top, as a new window's box does. Laid out while it goes in, a
    // long saved text would be laid out whole before the window could show.
    QTextDocument *document = m_text->document();
    const QSizeF page = document->pageSize();
    document->setPageSize(QSizeF(0, 0));
    // A saved text may name its own default face; the window is shown again for the next
    // reading, which starts from the preview's own.
    document->setDefaultFont(readingFont());
    m_links->setEnabled(true); // clickable while the window is open
    {
        // The reading itself is no change of the user's: the clipboard guard does not hear of it.
        const QSignalBlocker quiet(m_text);
        const RtfReader::Result text = ReadingDocument::FillText(*document, m_reading);
        if (!text.ok) // checked when the file was opened; a reading always has a text to show
            m_reading.savedRtf.clear();
    }
    document->clearUndoRedoStacks();
    document->setModified(false);
    // Put at the start, not moved there: a move starts from the end, laying out all before it.
    m_text->setTextCursor(QTextCursor(document));
    document->setPageSize(page);
    m_text->setFocus();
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
        const QSignalBlocker quiet(m_text);
        m_text->document()->clear();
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
    QTextCursor cursor = m_text->textCursor();
    cursor.clearSelection();
    m_text->setTextCursor(cursor);
    Desktop &desktop = Desktop::current();
    // Nothing of the print system is set up before it is known to answer: Qt asks it on the
    // window's thread, for as long as it takes. The window answers while it is asked; Print
    // pressed again meanwhile waits for the same answer, and a window closed meanwhile prints
    // nothing.
    if (m_askingPrintService)
        return;
    m_askingPrintService = true;
    const bool shown = isVisible();
    const PrintService service = desktop.printService();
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
    ReadingPdf::Print(*m_text->document(), *printer);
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
    if (const std::optional<PrinterQueue> queue = desktop.printerQueue(*printer)) {
        using Weight = PrinterState::Weight;
        if (const std::optional<PrinterState::Notice> notice = PrinterState::NoticeFor(*queue))
            desktop.showMessage(this, notice->text,
                                notice->weight == Weight::Error     ? Desktop::Icon::Error
                                : notice->weight == Weight::Warning ? Desktop::Icon::Warning
                                                                    : Desktop::Icon::Information);
    }
}

void frmSave::cmdSave_Click()
{
    saveAs(kReadingFile);
}

void frmSave::reject()
{
    if (m_text->document()->isModified()) {
        switch (Desktop::current().showMessage(
            this, tr("Do you want to save the changes to this reading?"), Desktop::Icon::Warning,
            Desktop::Buttons::SaveDiscardCancel)) {
        case Desktop::Answer::Save:
            // Cancelled, failed or saved as a PDF only: the text stays, still to be saved.
            if (!saveAs(kReadingFile) || m_text->document()->isModified())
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
    if (!m_text->document()->isModified() && !kept.isEmpty())
        return kept;
    return RtfWriter::Write(*m_text->document());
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
        const QByteArray pdf = ReadingPdf::FromDocument(*m_text->document());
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
    m_text->document()->setModified(false);
    emit readingFileSaved(choice->path);
    return true;
}

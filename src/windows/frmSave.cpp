#include "frmSave.h"

#include "ClipboardGuard.h"
#include "Desktop.h"
#include "Layout.h"
#include "LinkLabel.h"
#include "Promotion.h"
#include "ReadingDocument.h"
#include "ReadingFile.h"
#include "RtfWriter.h"
#include "SunSign.h"
#include "modHelp.h"
#include "modRTB.h"

#include <QEvent>
#include <QFrame>
#include <QPrinter>
#include <QPushButton>
#include <QTextEdit>

using Layout::place;

namespace {
constexpr int kClientWidth = 7725;
constexpr int kClientHeight = 7890;
} // namespace

frmSave::frmSave(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmSave"));
    setWindowTitle(Layout::kWindowCaption);
    setWindowIcon(Layout::programIcon());
    setFont(Layout::verdana(8.25));
    setFixedSize(Layout::px(kClientWidth), Layout::px(kClientHeight));

    fraFullBrand = new QFrame(this);
    fraFullBrand->setObjectName(QStringLiteral("fraFullBrand"));
    fraFullBrand->setFrameShape(QFrame::Box);
    place(fraFullBrand, 30, 7000, 7665, 855);
    lblCobrand = LinkLabel::promotion(fraFullBrand, "lblCobrand", Promotion::PreviewCoBrandText(),
                                      Layout::kBlue);
    lblFullBrand = LinkLabel::promotion(fraFullBrand, "lblFullBrand", Promotion::FullBrandText(),
                                        Layout::kBlue);
    for (LinkLabel *label : {lblCobrand, lblFullBrand}) {
        place(label, 120, 165, 7425, 615);
        label->setAutoFillBackground(true); // opaque: only the label in front is seen
    }
    lblFullBrand->raise(); // always in front on this window
    connect(lblCobrand, &LinkLabel::clicked, this, [] { modHelp::OpenCoBrandInfo(); });
    connect(lblFullBrand, &LinkLabel::clicked, this, [] { modHelp::OpenFullBrandInfo(); });

    cmdSave = new QPushButton(QStringLiteral("&Save"), this);
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    cmdSave->setFont(Layout::font(QStringLiteral("MS Sans Serif"), 8.25));
    place(cmdSave, 5400, 6660, 1125, 345);
    connect(cmdSave, &QPushButton::clicked, this, &frmSave::cmdSave_Click);

    cmdPrint = new QPushButton(QStringLiteral("&Print"), this);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    place(cmdPrint, 6555, 6660, 1125, 345);
    connect(cmdPrint, &QPushButton::clicked, this, &frmSave::cmdPrint_Click);

    RTB = new QTextEdit(this);
    RTB->setObjectName(QStringLiteral("RTB"));
    RTB->setAccessibleName(QStringLiteral("Reading"));
    RTB->setAcceptRichText(true);
    RTB->setTabChangesFocus(true);
    RTB->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    RTB->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    RTB->document()->setDefaultFont(Layout::verdana(9.75));
    RTB->setFont(Layout::verdana(9.75));
    place(RTB, 30, 480, 7665, 6135);

    Label61 = LinkLabel::promotion(this, "Label61", Promotion::BoardAdvertisement(), Layout::kBlue);
    place(Label61, 30, 0, 7665, 585);
    connect(Label61, &LinkLabel::clicked, this, [] { modHelp::OpenHomeSite(); });

    setTabOrder(RTB, cmdPrint);
    setTabOrder(cmdPrint, cmdSave);
    RTB->setFocus();

    Form_Load();
    ClipboardGuard::protect(RTB); // after filling: the reading itself is no change
    Layout::centerOnScreen(this);
}

frmSave::~frmSave()
{
    Form_Unload();
}

void frmSave::Form_Load()
{
    FillReadingDocument(*RTB->document(), modZelvane::CurrentBirthDetails());
    RTB->document()->clearUndoRedoStacks();
    RTB->moveCursor(QTextCursor::Start);
    modRTB::EnableRTBLinks(RTB, this);
}

void frmSave::Form_Unload()
{
    modRTB::DisableRTBLinks();
}

void frmSave::cmdPrint_Click()
{
    // Always the whole text: nothing stays selected.
    QTextCursor cursor = RTB->textCursor();
    cursor.clearSelection();
    RTB->setTextCursor(cursor);
    const std::unique_ptr<QPrinter> printer = desktop().defaultPrinter();
    if (!printer)
        return; // no printer: nothing to print on, and nothing to say
    RTB->document()->print(printer.get());
}

void frmSave::cmdSave_Click()
{
    Desktop::SaveDialog dialog;
    dialog.title = QStringLiteral("Save Your Zodiac Signs Result ....");
    dialog.filterName = QStringLiteral("Rich Text Format");
    dialog.patterns = {QStringLiteral("*.zod")};
    dialog.defaultSuffix = QStringLiteral("zod");
    dialog.confirmOverwrite = true;
    const std::optional<QString> path = desktop().askSavePath(this, dialog);
    if (!path)
        return;
    const QByteArray content =
        ReadingFileContent(WriteRtf(*RTB->document()), modZelvane::CurrentBirthDetails());
    const WriteResult result = WriteWholeFile(*path, content);
    if (!result.ok) {
        desktop().showMessage(
            this,
            QStringLiteral("The reading could not be saved to \"%1\": %2").arg(*path, result.error),
            Desktop::Icon::Error);
    }
}

#include "windows/frmAbout.h"

#include "help/modHelp.h"
#include "windows/Layout.h"
#include "windows/LinkLabel.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

using Layout::Place;

namespace {
constexpr int kClientWidth = 7065;
constexpr int kClientHeight = 3045;

// Every text of the box stands in white on red.
void paintRed(QLabel *label)
{
    Layout::Paint(label, Colours::kRed, Qt::white);
}

template <typename Label = QLabel>
Label *makeText(QWidget *parent, const char *name, const QString &text, const QFont &font)
{
    Label *label = Layout::MakeLabel<Label>(parent, name, text);
    label->setFont(font);
    paintRed(label);
    return label;
}

// A label that takes the size of its text, its top-left corner at (left, top) in twips.
void placeSized(QLabel *label, int left, int top)
{
    Layout::PlaceCorner(label, left, top);
}

// A label of fixed size that wraps its text.
void placeWrapped(QLabel *label, int left, int top, int width, int height)
{
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Place(label, left, top, width, height);
}
} // namespace

frmAbout::frmAbout(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAbout"));
    Layout::PrepareWindow(this);
    // A dialog of fixed size: a title and a close button, nothing to maximise or minimise.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setModal(true);
    Layout::Paint(this, Qt::white, Qt::black);

    cmdOK = new QPushButton(tr("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setFont(Layout::Verdana(8.25));
    cmdOK->setDefault(true);
    Place(cmdOK, 5730, 2640, 1260, 345);
    connect(cmdOK, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);

    picIcon = new QLabel(this);
    picIcon->setObjectName(QStringLiteral("picIcon"));
    picIcon->setPixmap(Layout::ProgramPicture(picIcon, Layout::Px(480)));
    picIcon->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Layout::Paint(picIcon, Qt::white, Qt::black);
    Place(picIcon, 60, 60, 480, 480);

    Label1 = makeText(this, "Label1",
                      tr("QV Zelvane brings astrology and homeopathy together: it pairs the sun "
                         "sign under which a person was born with the health tendencies "
                         "astrology gives that sign, and with the tissue salt that tradition "
                         "associates with them. Copyright Larkspire Softwares. All rights "
                         "reserved."),
                      Layout::Verdana(8.25));
    placeWrapped(Label1, 720, 390, 6195, 855);

    Label2 = makeText(this, "Label2", Layout::kWindowCaption, Layout::Verdana(9.75, true));
    placeSized(Label2, 720, 60);

    lblCoBrand = makeText<LinkLabel>(this, "lblCoBrand", tr("Click here for more details"),
                                     Layout::Verdana(8.25, false, true));
    placeSized(lblCoBrand, 4650, 2115);
    connect(lblCoBrand, &LinkLabel::clicked, this, &frmAbout::lblCoBrand_Click);

    Label3 = makeText(this, "Label3",
                      tr("Home Business Opportunity. Start your own Internet business and make "
                         "money online. Get this software fully branded for your website."),
                      Layout::Verdana(8.25, true));
    placeWrapped(Label3, 60, 1680, 6885, 435);

    lblHomePage =
        makeText<LinkLabel>(this, "lblHomePage", tr("Visit us at %1").arg(modHelp::HomeHostName()),
                            Layout::Verdana(8.25, false, true));
    placeSized(lblHomePage, 2865, 1245);
    connect(lblHomePage, &LinkLabel::clicked, this, &frmAbout::lblHomePage_Click);

    Line2 = new QFrame(this);
    Line2->setObjectName(QStringLiteral("Line2"));
    Line2->setFrameShape(QFrame::HLine);
    Line2->setFrameShadow(QFrame::Sunken);
    Line2->setGeometry(Layout::Px(-30), Layout::Px(2550) - 1, Layout::Px(7080 + 30), 2);

    // Tab goes as the eye reads: the two links, then OK, which has the focus first.
    setTabOrder(lblHomePage, lblCoBrand);
    setTabOrder(lblCoBrand, cmdOK);

    Layout::FitToScreen(this, QSize(Layout::Px(kClientWidth), Layout::Px(kClientHeight)));
    Layout::CenterOnScreen(this);
    cmdOK->setFocus();
}

void frmAbout::cmdOK_Click()
{
    accept();
}

void frmAbout::lblHomePage_Click()
{
    modHelp::OpenHomeSite();
}

void frmAbout::lblCoBrand_Click()
{
    modHelp::OpenFullBrandInfo();
}

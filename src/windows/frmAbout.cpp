/*
 * Builds the modal About dialog: OK, the program's picture, the texts, two link labels that open
 * web pages through modHelp, and a sunken rule above OK. Controls are placed in twips through
 * Layout, and the dialog is then fitted to the screen and centred around its client size, so all
 * controls must exist before that fitting.
 */
#include "windows/frmAbout.h"

#include "help/modHelp.h"
#include "windows/Layout.h"
#include "windows/LinkLabel.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

using Layout::Place;

namespace {
// The client area in twips; it is converted to pixels only when the dialog is fitted to the
// screen.
constexpr int kClientWidth = 7065;
constexpr int kClientHeight = 3045;

// Every text of the box stands in white on red.
void paintRed(QLabel *label)
{
    Layout::Paint(label, Colours::kRed, Qt::white);
}

// A template so the link labels take the same font and colours as plain labels while keeping their
// own clicked signal.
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

    m_ok = new QPushButton(tr("OK"), this);
    m_ok->setObjectName(QStringLiteral("cmdOK"));
    m_ok->setFont(Layout::Verdana(8.25));
    // As the default button, OK takes Enter from anywhere in the dialog.
    m_ok->setDefault(true);
    Place(m_ok, 5730, 2640, 1260, 345);
    connect(m_ok, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);

    m_icon = new QLabel(this);
    m_icon->setObjectName(QStringLiteral("picIcon"));
    // The picture is drawn at the pixel size of its 480-twip box, so it fills the box without
    // scaling.
    m_icon->setPixmap(Layout::ProgramPicture(m_icon, Layout::Px(480)));
    m_icon->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Layout::Paint(m_icon, Qt::white, Qt::black);
    Place(m_icon, 60, 60, 480, 480);

    m_about = makeText(this, "Label1",
                       tr("QV Zelvane brings astrology and homeopathy together: it pairs the sun "
                          "sign under which a person was born with the health tendencies "
                          "astrology gives that sign, and with the tissue salt that tradition "
                          "associates with them. Copyright Larkspire Softwares. All rights "
                          "reserved."),
                       Layout::Verdana(8.25));
    placeWrapped(m_about, 720, 390, 6195, 855);

    m_title = makeText(this, "Label2", Layout::kWindowCaption, Layout::Verdana(9.75, true));
    // The title takes the width of its text, so a longer caption needs no other change.
    placeSized(m_title, 720, 60);

    m_offerLink = makeText<LinkLabel>(this, "lblCoBrand", tr("Click here for more details"),
                                      Layout::Verdana(8.25, false, true));
    placeSized(m_offerLink, 4650, 2115);
    connect(m_offerLink, &LinkLabel::clicked, this, &frmAbout::lblCoBrand_Click);

    m_offer = makeText(this, "Label3",
                       tr("Home Business Opportunity. Start your own Internet business and make "
                          "money online. Get this software fully branded for your website."),
                       Layout::Verdana(8.25, true));
    placeWrapped(m_offer, 60, 1680, 6885, 435);

    m_homeLink =
        makeText<LinkLabel>(this, "lblHomePage", tr("Visit us at %1").arg(modHelp::HomeHostName()),
                            Layout::Verdana(8.25, false, true));
    placeSized(m_homeLink, 2865, 1245);
    connect(m_homeLink, &LinkLabel::clicked, this, &frmAbout::lblHomePage_Click);

    m_rule = new QFrame(this);
    m_rule->setObjectName(QStringLiteral("Line2"));
    m_rule->setFrameShape(QFrame::HLine);
    m_rule->setFrameShadow(QFrame::Sunken);
    // Set in pixels: the rule starts 30 twips left of the client area and is 7110 twips wide, past
    // both edges of the 7065-wide client, and its two pixels stand one above the 2550 line and one
    // on it.
    m_rule->setGeometry(Layout::Px(-30), Layout::Px(2550) - 1, Layout::Px(7080 + 30), 2);

    // Tab goes as the eye reads: the two links, then OK, which has the focus first.
    setTabOrder(m_homeLink, m_offerLink);
    setTabOrder(m_offerLink, m_ok);

    Layout::FitToScreen(this, QSize(Layout::Px(kClientWidth), Layout::Px(kClientHeight)));
    Layout::CenterOnScreen(this);
    // Given after the tab order is set, so OK starts with the focus even though it comes last in
    // that order.
    m_ok->setFocus();
}

void frmAbout::cmdOK_Click()
{
    // Closes the dialog with the Accepted result.
    accept();
}

void frmAbout::lblHomePage_Click()
{
    // Both links hand the opening of their page to modHelp.
    modHelp::OpenHomeSite();
}

void frmAbout::lblCoBrand_Click()
{
    modHelp::OpenFullBrandInfo();
}

#include "windows/frmExitScreen.h"

#include "desktop/Desktop.h"
#include "help/modHelp.h"
#include "promotion/Promotion.h"
#include "windows/Layout.h"
#include "windows/LinkLabel.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <iterator>

using Layout::Place;
using modTellAFriend::Field;

namespace {
constexpr int kClientWidth = 11115;
constexpr int kClientHeight = 4725;

// A frame of the maker's colours: navy inside, its caption in white bold.
QGroupBox *makeFrame(QWidget *parent, const char *name, const QString &caption)
{
    auto *frame = new QGroupBox(caption, parent);
    frame->setObjectName(QLatin1String(name));
    frame->setFont(Layout::Verdana(9.75, true));
    Layout::Paint(frame, Colours::kNavy, Qt::white);
    return frame;
}

// A fallback face may be wider than the program's own: narrow the text just enough for its
// one line to fit the box it was laid out for.
void condenseToFit(QWidget *widget)
{
    QFont font = widget->font();
    // A few pixels spare: a style may count a button's margins more widely than its size hint.
    constexpr int kSpare = 4;
    for (int stretch = 98; widget->sizeHint().width() + kSpare > widget->width() && stretch >= 80;
         stretch -= 2) {
        font.setStretch(stretch);
        widget->setFont(font);
    }
}
} // namespace

frmExitScreen::frmExitScreen(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmExitScreen"));
    Layout::PrepareWindow(this);
    Layout::Paint(this, Qt::white, Qt::black);

    Picture1 = new QLabel(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setPixmap(Layout::ProgramPicture(Picture1, Layout::Px(480)));
    Picture1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Place(Picture1, 360, 120, 480, 480);

    Label1 = Layout::MakeLabel(this, "Label1", Layout::kWindowCaption);
    Label1->setFont(Layout::Font(QStringLiteral("MS Sans Serif"), 18));
    Place(Label1, 1080, 240, 4320, 435);

    Label2 = Layout::MakeLabel(this, "Label2", Promotion::SupportMessage(1));
    Label2->setFont(Layout::Verdana(9.75, true));
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label2->setWordWrap(true);
    Place(Label2, 120, 840, 6975, 1095);

    cmdClose = new QPushButton(tr("E&xit"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdClose->setAccessibleName(tr("Exit"));
    Place(cmdClose, 6000, 2760, 1245, 375);
    connect(cmdClose, &QPushButton::clicked, this, &frmExitScreen::cmdClose_Click);

    Check1 = new QPushButton(tr("Click Here To Visit %1 Now").arg(modHelp::HomeHostName()), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    Check1->setAccessibleName(tr("Visit %1").arg(modHelp::HomeHostName()));
    Check1->setCheckable(true);
    Check1->setChecked(false);
    Check1->setFont(Layout::Verdana(14.25));
    // A graphical check box: a button face, lettered in dark blue.
    Layout::Paint(Check1, Colours::kDialogFace, Colours::kDarkBlue);
    Check1->setCursor(Qt::PointingHandCursor);
    Place(Check1, 30, 2040, 7185, 555);
    condenseToFit(Check1);
    // Every change of the value runs the handler, the one it makes itself included.
    connect(Check1, &QPushButton::toggled, this, &frmExitScreen::Check1_Click);

    buildReferralForm();
    buildDownloadFrame();

    // Tab goes as the eye reads the screen: the form, line by line, then Visit and Exit, then
    // the link at the foot of the column beside them.
    QWidget *const order[] = {txtName,   txtEmail, txtFriendName, txtFriendEmail,
                              cmdSubmit, Check1,   cmdClose,      lblGoToHome};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    // Enter on a focused button presses it, as in a dialog.
    for (QPushButton *button : {cmdSubmit, Check1, cmdClose})
        button->setAutoDefault(true);
    cmdClose->setFocus();

    Layout::FitToScreen(this, QSize(Layout::Px(kClientWidth), Layout::Px(kClientHeight)));
    Layout::CenterOnScreen(this);

    Form_Load();
}

void frmExitScreen::buildReferralForm()
{
    Frame2 = makeFrame(this, "Frame2", tr("Refer A Friend"));
    Place(Frame2, 120, 3240, 7065, 1455);

    auto makeLine = [this](const char *name, const QString &description) {
        auto *box = new QLineEdit(Frame2);
        box->setObjectName(QLatin1String(name));
        box->setAccessibleName(description);
        box->setFont(Layout::Verdana(8.25));
        box->installEventFilter(this);
        return box;
    };
    txtName = makeLine("txtName", tr("Your name"));
    Place(txtName, 85, 360, 3375, 285);
    txtEmail = makeLine("txtEmail", tr("Your email address"));
    Place(txtEmail, 3600, 360, 3375, 285);

    txtMessage = new QPlainTextEdit(Frame2);
    txtMessage->setObjectName(QStringLiteral("txtMessage"));
    txtMessage->setAccessibleName(tr("Your message"));
    txtMessage->setFont(Layout::Verdana(8.25));
    txtMessage->setTabChangesFocus(true);
    // It stands outside the frame's inner area, never seen: the focus would vanish into it.
    txtMessage->setFocusPolicy(Qt::NoFocus);
    txtMessage->installEventFilter(this);
    Place(txtMessage, 4800, 3600, 1815, 495);

    txtFriendName = makeLine("txtFriendName", tr("Friend's name"));
    Place(txtFriendName, 85, 720, 3375, 285);
    txtFriendEmail = makeLine("txtFriendEmail", tr("Friend's email address"));
    Place(txtFriendEmail, 3600, 720, 3375, 285);

    for (int i = 0; i < modTellAFriend::kFieldCount; ++i) {
        const auto field = static_cast<Field>(i);
        setFieldText(field, modTellAFriend::InitialText(field));
    }

    cmdSubmit = new QPushButton(tr("Refer A Friend &Now"), Frame2);
    cmdSubmit->setObjectName(QStringLiteral("cmdSubmit"));
    cmdSubmit->setAccessibleName(tr("Refer a friend now"));
    cmdSubmit->setFont(Layout::Verdana(8.25, true));
    Place(cmdSubmit, 1920, 1080, 3375, 285);
    connect(cmdSubmit, &QPushButton::clicked, this, &frmExitScreen::cmdSubmit_Click);
}

void frmExitScreen::buildDownloadFrame()
{
    Frame6 = makeFrame(this, "Frame6", tr("Download Larkspire Softwares"));
    Place(Frame6, 7320, 120, 3735, 4575);

    Label3 = Layout::MakeLabel(
        Frame6, "Label3",
        tr("If you have enjoyed QV Zelvane, you will surely like the other programs of Larkspire "
           "Softwares. We make a wide range of software on astrology, psychic readings, tarot, "
           "numerology and the occult: horoscopes, compatibility reports, card readings, the "
           "meaning of names and numbers and much more. Every one of them is simple to use and "
           "gives you detailed, personal readings right on your own computer in seconds. Do try "
           "them and find out what they reveal for you. And if you like them as much as this one, "
           "please share them with your friends and family, so that they can enjoy them too. "
           "Thank you for your support!"));
    Label3->setFont(Layout::Verdana(9));
    Layout::SetTextColour(Label3, Qt::white);
    Label3->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label3->setWordWrap(true);
    Place(Label3, 120, 360, 3495, 3855);

    lblGoToHome = Layout::MakeLabel<LinkLabel>(Frame6, "lblGoToHome",
                                               tr("Click Here To Visit Larkspire Softwares"));
    lblGoToHome->setFont(Layout::Verdana(9, true, true));
    Layout::SetTextColour(lblGoToHome, Colours::kYellow);
    Place(lblGoToHome, 75, 4250, 3585, 210);
    condenseToFit(lblGoToHome);
    connect(lblGoToHome, &LinkLabel::clicked, this, &frmExitScreen::lblGoToHome_Click);
}

void frmExitScreen::Form_Load()
{
    Desktop::current().seedRandom();
    const int k = Promotion::SupportMessageIndex(Desktop::current().randomUnit());
    if (k >= 0 && k < Promotion::kSupportMessageCount)
        Label2->setText(Promotion::SupportMessage(k));
    // Stays above the other windows and leaves the focus where the user has it.
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_ShowWithoutActivating);
}

QWidget *frmExitScreen::fieldBox(Field field) const
{
    switch (field) {
    case Field::ReferrerName:
        return txtName;
    case Field::ReferrerEmail:
        return txtEmail;
    case Field::ReferralMessage:
        return txtMessage;
    case Field::FriendName:
        return txtFriendName;
    case Field::FriendEmail:
        return txtFriendEmail;
    }
    return nullptr;
}

QString frmExitScreen::fieldText(Field field) const
{
    if (field == Field::ReferralMessage)
        return txtMessage->toPlainText().replace(u'\n', QStringLiteral("\r\n"));
    return static_cast<QLineEdit *>(fieldBox(field))->text();
}

void frmExitScreen::setFieldText(Field field, const QString &text)
{
    if (field == Field::ReferralMessage) {
        txtMessage->setPlainText(
            QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        return;
    }
    static_cast<QLineEdit *>(fieldBox(field))->setText(text);
}

void frmExitScreen::Check1_Click()
{
    if (!Check1->isChecked())
        return;
    Check1->setChecked(false);
    modHelp::OpenHomeSite();
}

void frmExitScreen::cmdClose_Click()
{
    modHelp::EndProgram();
}

void frmExitScreen::lblGoToHome_Click()
{
    modHelp::OpenSoftwareDownloads();
}

void frmExitScreen::cmdSubmit_Click()
{
    modTellAFriend::SubmitForm(this, fieldText(Field::ReferrerName),
                               fieldText(Field::ReferrerEmail), fieldText(Field::ReferralMessage),
                               fieldText(Field::FriendName), fieldText(Field::FriendEmail));
}

bool frmExitScreen::eventFilter(QObject *watched, QEvent *event)
{
    for (int i = 0; i < modTellAFriend::kFieldCount; ++i) {
        const auto field = static_cast<Field>(i);
        if (watched != fieldBox(field))
            continue;
        switch (event->type()) {
        case QEvent::FocusIn:
        case QEvent::FocusOut: {
            // Moving to another window or opening a menu is no change of the box in focus.
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
                break;
            const QString text = fieldText(field);
            const QString shown = event->type() == QEvent::FocusIn
                                      ? modTellAFriend::TextOnFocusIn(field, text)
                                      : modTellAFriend::TextOnFocusOut(field, text);
            if (shown != text)
                setFieldText(field, shown);
            break;
        }
        case QEvent::KeyPress:
            // An e-mail address holds no spaces: the key is refused.
            if ((field == Field::ReferrerEmail || field == Field::FriendEmail) &&
                static_cast<QKeyEvent *>(event)->text() == QStringLiteral(" ")) {
                Desktop::current().showMessage(this, tr("Email Address Cannot Contain Space"),
                                               Desktop::Icon::Error);
                fieldBox(field)->setFocus();
                return true;
            }
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void frmExitScreen::keyPressEvent(QKeyEvent *event)
{
    // Escape ends the program as Exit does, as a dialog's Escape answers it.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        cmdClose->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void frmExitScreen::closeEvent(QCloseEvent *event)
{
    event->accept();
    Form_Unload();
}

void frmExitScreen::Form_Unload()
{
    modHelp::EndProgram();
}

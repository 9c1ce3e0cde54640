/*
 * Builds the screen that stays on the desktop and wires its controls. Every control is placed in
 * the layout units that Place and Px convert. The five referral boxes are reached by their
 * modTellAFriend::Field through fieldBox, so fieldText, setFieldText and eventFilter share one
 * mapping. The filter lets modTellAFriend rewrite a box's text as the focus enters or leaves it.
 * The constructor builds all the controls, then runs Form_Load, which swaps in a random support
 * message and sets the window's flags; Exit, Escape and closing the window all reach
 * modHelp::EndProgram.
 */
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
// The client area in the same layout units as every Place call; Px turns them into pixels for
// FitToScreen.
constexpr int kClientWidth = 11115;
constexpr int kClientHeight = 4725;

// A frame of the maker's colours: navy inside, its caption in white bold.
QGroupBox *makeFrame(QWidget *parent, const char *name, const QString &caption)
{
    auto *frame = new QGroupBox(caption, parent);
    // Named so that tests and screen readers find the frame as they find the other controls.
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
    // The width is tested before any change, so a text that already fits keeps its font. Otherwise
    // the stretch goes from 98 down by 2, at most ten tries, to 80. For example, a 500 px hint in
    // a 480 px box narrows until the hint plus 4 is at most 480. If it still does not fit at 80,
    // that last font stays.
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

    m_picture = new QLabel(this);
    m_picture->setObjectName(QStringLiteral("Picture1"));
    // The picture is sized to 480 layout units in pixels, the same size as its box.
    m_picture->setPixmap(Layout::ProgramPicture(m_picture, Layout::Px(480)));
    m_picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Place(m_picture, 360, 120, 480, 480);

    m_title = Layout::MakeLabel(this, "Label1", Layout::kWindowCaption);
    m_title->setFont(Layout::Font(QStringLiteral("MS Sans Serif"), 18));
    Place(m_title, 1080, 240, 4320, 435);

    // Message 1 is only a first text: Form_Load replaces it when its random index is in range.
    m_support = Layout::MakeLabel(this, "Label2", Promotion::SupportMessage(1));
    m_support->setFont(Layout::Verdana(9.75, true));
    m_support->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_support->setWordWrap(true);
    Place(m_support, 120, 840, 6975, 1095);

    m_exit = new QPushButton(tr("E&xit"), this);
    m_exit->setObjectName(QStringLiteral("cmdClose"));
    m_exit->setAccessibleName(tr("Exit"));
    Place(m_exit, 6000, 2760, 1245, 375);
    connect(m_exit, &QPushButton::clicked, this, &frmExitScreen::cmdClose_Click);

    // The host name comes from modHelp once, at construction, for both the caption and the
    // accessible name.
    m_visit = new QPushButton(tr("Click Here To Visit %1 Now").arg(modHelp::HomeHostName()), this);
    m_visit->setObjectName(QStringLiteral("Check1"));
    m_visit->setAccessibleName(tr("Visit %1").arg(modHelp::HomeHostName()));
    // Checkable so that toggled fires. Check1_Click unchecks it at once, so the button never stays
    // pressed.
    m_visit->setCheckable(true);
    m_visit->setChecked(false);
    m_visit->setFont(Layout::Verdana(14.25));
    // A graphical check box: a button face, lettered in dark blue.
    Layout::Paint(m_visit, Colours::kDialogFace, Colours::kDarkBlue);
    m_visit->setCursor(Qt::PointingHandCursor);
    Place(m_visit, 30, 2040, 7185, 555);
    // Must follow Place: condenseToFit compares the hint with the placed width.
    condenseToFit(m_visit);
    // Every change of the value runs the handler, the one it makes itself included.
    connect(m_visit, &QPushButton::toggled, this, &frmExitScreen::Check1_Click);

    // Both builders must run before the Tab order below, which reads the controls they make.
    buildReferralForm();
    buildDownloadFrame();

    // Tab goes as the eye reads the screen: the form, line by line, then Visit and Exit, then
    // the link at the foot of the column beside them.
    QWidget *const order[] = {m_yourName, m_yourEmail, m_friendName, m_friendEmail,
                              m_refer,    m_visit,     m_exit,       m_homeLink};
    // Chains each widget to the next, so eight widgets take seven calls. m_message is left out,
    // since it never takes the focus.
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    // Enter on a focused button presses it, as in a dialog.
    for (QPushButton *button : {m_refer, m_visit, m_exit})
        button->setAutoDefault(true);
    m_exit->setFocus();

    Layout::FitToScreen(this, QSize(Layout::Px(kClientWidth), Layout::Px(kClientHeight)));
    Layout::CenterOnScreen(this);

    // Runs last, once m_support exists, because it may rewrite it.
    Form_Load();
}

void frmExitScreen::buildReferralForm()
{
    m_referral = makeFrame(this, "Frame2", tr("Refer A Friend"));
    Place(m_referral, 120, 3240, 7065, 1455);

    // Each line box is a child of the frame and is watched by this window, so eventFilter sees its
    // focus and key events.
    auto makeLine = [this](const char *name, const QString &description) {
        auto *box = new QLineEdit(m_referral);
        box->setObjectName(QLatin1String(name));
        box->setAccessibleName(description);
        box->setFont(Layout::Verdana(8.25));
        box->installEventFilter(this);
        return box;
    };
    m_yourName = makeLine("txtName", tr("Your name"));
    Place(m_yourName, 85, 360, 3375, 285);
    m_yourEmail = makeLine("txtEmail", tr("Your email address"));
    Place(m_yourEmail, 3600, 360, 3375, 285);

    m_message = new QPlainTextEdit(m_referral);
    m_message->setObjectName(QStringLiteral("txtMessage"));
    m_message->setAccessibleName(tr("Your message"));
    m_message->setFont(Layout::Verdana(8.25));
    m_message->setTabChangesFocus(true);
    // It stands outside the frame's inner area, never seen: the focus would vanish into it.
    m_message->setFocusPolicy(Qt::NoFocus);
    m_message->installEventFilter(this);
    Place(m_message, 4800, 3600, 1815, 495);

    m_friendName = makeLine("txtFriendName", tr("Friend's name"));
    Place(m_friendName, 85, 720, 3375, 285);
    m_friendEmail = makeLine("txtFriendEmail", tr("Friend's email address"));
    Place(m_friendEmail, 3600, 720, 3375, 285);

    // Fills every box with modTellAFriend's first text. This relies on Field's values running from
    // 0 to kFieldCount - 1, the five cases fieldBox maps.
    for (int i = 0; i < modTellAFriend::kFieldCount; ++i) {
        const auto field = static_cast<Field>(i);
        // For the message, setFieldText turns the first text's "\r\n" breaks into the "\n" the
        // edit uses.
        setFieldText(field, modTellAFriend::InitialText(field));
    }

    m_refer = new QPushButton(tr("Refer A Friend &Now"), m_referral);
    m_refer->setObjectName(QStringLiteral("cmdSubmit"));
    m_refer->setAccessibleName(tr("Refer a friend now"));
    m_refer->setFont(Layout::Verdana(8.25, true));
    Place(m_refer, 1920, 1080, 3375, 285);
    connect(m_refer, &QPushButton::clicked, this, &frmExitScreen::cmdSubmit_Click);
}

void frmExitScreen::buildDownloadFrame()
{
    m_download = makeFrame(this, "Frame6", tr("Download Larkspire Softwares"));
    Place(m_download, 7320, 120, 3735, 4575);

    m_downloadText = Layout::MakeLabel(
        m_download, "Label3",
        tr("If you have enjoyed QV Zelvane, you will surely like the other programs of Larkspire "
           "Softwares. We make a wide range of software on astrology, psychic readings, tarot, "
           "numerology and the occult: horoscopes, compatibility reports, card readings, the "
           "meaning of names and numbers and much more. Every one of them is simple to use and "
           "gives you detailed, personal readings right on your own computer in seconds. Do try "
           "them and find out what they reveal for you. And if you like them as much as this one, "
           "please share them with your friends and family, so that they can enjoy them too. "
           "Thank you for your support!"));
    m_downloadText->setFont(Layout::Verdana(9));
    Layout::SetTextColour(m_downloadText, Qt::white);
    m_downloadText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_downloadText->setWordWrap(true);
    Place(m_downloadText, 120, 360, 3495, 3855);

    m_homeLink = Layout::MakeLabel<LinkLabel>(m_download, "lblGoToHome",
                                              tr("Click Here To Visit Larkspire Softwares"));
    m_homeLink->setFont(Layout::Verdana(9, true, true));
    Layout::SetTextColour(m_homeLink, Colours::kYellow);
    Place(m_homeLink, 75, 4250, 3585, 210);
    condenseToFit(m_homeLink);
    connect(m_homeLink, &LinkLabel::clicked, this, &frmExitScreen::lblGoToHome_Click);
}

void frmExitScreen::Form_Load()
{
    // Seeded at each construction, just before the one draw that picks the index.
    Desktop::current().seedRandom();
    const int k = Promotion::SupportMessageIndex(Desktop::current().randomUnit());
    // An index outside 0 to kSupportMessageCount - 1 leaves message 1 shown.
    if (k >= 0 && k < Promotion::kSupportMessageCount)
        m_support->setText(Promotion::SupportMessage(k));
    // Stays above the other windows and leaves the focus where the user has it.
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_ShowWithoutActivating);
}

QWidget *frmExitScreen::fieldBox(Field field) const
{
    // eventFilter compares the watched object with each result here to find which field an event
    // belongs to.
    switch (field) {
    case Field::ReferrerName:
        return m_yourName;
    case Field::ReferrerEmail:
        return m_yourEmail;
    case Field::ReferralMessage:
        return m_message;
    case Field::FriendName:
        return m_friendName;
    case Field::FriendEmail:
        return m_friendEmail;
    }
    return nullptr;
}

QString frmExitScreen::fieldText(Field field) const
{
    // The edit's "\n" becomes "\r\n", so "a\nb" reads as "a\r\nb". The other four fields are
    // QLineEdit boxes, so the cast below matches what fieldBox returns for them.
    if (field == Field::ReferralMessage)
        return m_message->toPlainText().replace(u'\n', QStringLiteral("\r\n"));
    return static_cast<QLineEdit *>(fieldBox(field))->text();
}

void frmExitScreen::setFieldText(Field field, const QString &text)
{
    if (field == Field::ReferralMessage) {
        // The reverse of fieldText: "a\r\nb" is shown as "a\nb". A lone "\r" is left as it is.
        m_message->setPlainText(
            QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        return;
    }
    static_cast<QLineEdit *>(fieldBox(field))->setText(text);
}

void frmExitScreen::Check1_Click()
{
    // Unchecking by setChecked(false) emits toggled again and re-enters here; this early return
    // makes each click open the site once.
    if (!m_visit->isChecked())
        return;
    m_visit->setChecked(false);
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
    // The five texts in the order SubmitForm takes them; the message carries "\r\n" breaks.
    modTellAFriend::SubmitForm(this, fieldText(Field::ReferrerName),
                               fieldText(Field::ReferrerEmail), fieldText(Field::ReferralMessage),
                               fieldText(Field::FriendName), fieldText(Field::FriendEmail));
}

bool frmExitScreen::eventFilter(QObject *watched, QEvent *event)
{
    // Finds the field whose box is watched. Events for any other object fall through to the base
    // filter.
    for (int i = 0; i < modTellAFriend::kFieldCount; ++i) {
        const auto field = static_cast<Field>(i);
        if (watched != fieldBox(field))
            continue;
        switch (event->type()) {
        case QEvent::FocusIn:
        case QEvent::FocusOut: {
            // Moving to another window or opening a menu is no change of the box in focus.
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            // For these reasons the text is left alone, so switching windows or opening a context
            // menu does not rewrite a box.
            if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
                break;
            const QString text = fieldText(field);
            const QString shown = event->type() == QEvent::FocusIn
                                      ? modTellAFriend::TextOnFocusIn(field, text)
                                      : modTellAFriend::TextOnFocusOut(field, text);
            // The box is written only when modTellAFriend returned a different text.
            if (shown != text)
                setFieldText(field, shown);
            break;
        }
        // Only a key press whose text is exactly one space is refused here.
        case QEvent::KeyPress:
            // An e-mail address holds no spaces: the key is refused.
            if ((field == Field::ReferrerEmail || field == Field::FriendEmail) &&
                static_cast<QKeyEvent *>(event)->text() == QStringLiteral(" ")) {
                Desktop::current().showMessage(this, tr("Email Address Cannot Contain Space"),
                                               Desktop::Icon::Error);
                // The message box took the focus; it is put back in the box the user was typing
                // in.
                fieldBox(field)->setFocus();
                // Returning true drops the key, so no space reaches the box.
                return true;
            }
            break;
        default:
            break;
        }
    }
    // Unhandled events, and those a field's case only looked at, continue to the watched box as
    // normal.
    return QWidget::eventFilter(watched, event);
}

void frmExitScreen::keyPressEvent(QKeyEvent *event)
{
    // Escape ends the program as Exit does, as a dialog's Escape answers it.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // click() emits clicked, so cmdClose_Click runs as if the user pressed Exit.
        m_exit->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void frmExitScreen::closeEvent(QCloseEvent *event)
{
    // Accepted at once, so closing the window by any means ends the program through Form_Unload.
    event->accept();
    Form_Unload();
}

void frmExitScreen::Form_Unload()
{
    modHelp::EndProgram();
}

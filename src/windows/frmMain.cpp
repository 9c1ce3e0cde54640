#include "windows/frmMain.h"

#include "birth/Birth.h"
#include "birth/BirthNote.h"
#include "desktop/Desktop.h"
#include "help/modHelp.h"
#include "language/EngineText.h"
#include "promotion/Promotion.h"
#include "settings/RecentReadings.h"
#include "windows/FocusInView.h"
#include "windows/HealthPage.h"
#include "windows/Layout.h"
#include "windows/LinkLabel.h"
#include "windows/NamedList.h"
#include "windows/PlaceBox.h"
#include "windows/PromotionStrip.h"
#include "windows/ReadingDrop.h"
#include "windows/ReadingOpener.h"
#include "windows/RecentMenu.h"
#include "windows/RemedyPage.h"
#include "windows/SignPage.h"
#include "windows/Zoom.h"
#include "windows/frmAbout.h"
#include "windows/frmExitScreen.h"
#include "windows/frmSave.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabBar>
#include <QTimer>

#include <algorithm>
#include <dirent.h>
#include <sys/resource.h>
#include <utility>

using Layout::Place;

namespace {
constexpr int kClientWidth = 8085;
constexpr int kClientHeight = 6660;

std::string toStd(const QString &text)
{
    return text.toStdString();
}

// Whether the process could open this many more descriptors now.
bool descriptorsToSpare(rlim_t wanted)
{
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return true;
    DIR *open = ::opendir("/proc/self/fd");
    if (!open)
        return false; // out of descriptors already, or no /proc: no way to tell
    rlim_t used = 0;
    while (const dirent *entry = ::readdir(open))
        used += entry->d_name[0] != '.';
    ::closedir(open);
    return used + wanted <= limit.rlim_cur;
}

} // namespace

frmMain::frmMain(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmMain"));
    Layout::PrepareWindow(this);

    auto *client = new QWidget(this);
    m_client = client;
    client->setObjectName(QStringLiteral("client"));
    Layout::Paint(client, Qt::white, Qt::black);
    setCentralWidget(client);

    LinkLabel *Label61 =
        LinkLabel::promotion(client, "Label61", Promotion::BoardAdvertisement(), Colours::kDarkRed);
    Place(Label61, 975, 0, 6135, 435);
    connect(Label61, &LinkLabel::clicked, this, [] { modHelp::OpenHomeSite(); });

    m_pages = new QStackedWidget(client);
    m_pages->setObjectName(QStringLiteral("pages"));
    Place(m_pages, 53, 480, 8000, 5295);
    fraMain = new QWidget;
    fraMain->setObjectName(QStringLiteral("fraMain"));
    fraResult = new QWidget;
    fraResult->setObjectName(QStringLiteral("fraResult"));
    m_pages->addWidget(fraMain);
    m_pages->addWidget(fraResult);

    // The start-up rotation chooses the offer in front.
    fraFullBrand = new PromotionStrip(client, {Promotion::CoBrandText(), Qt::white,
                                               Colours::kDarkRed, QRect(120, 165, 7785, 645)});
    Place(fraFullBrand, 53, 5775, 8000, 850);

    // Never shown: the File menu's Print entry runs its click handler.
    auto *cmdPrint = new QPushButton(tr("&Print"), client);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    Place(cmdPrint, 6120, 8685, 1005, 345);
    cmdPrint->hide();
    connect(cmdPrint, &QPushButton::clicked, this, &frmMain::cmdPrint_Click);

    buildInputPage();
    buildMenus();
    // Tab goes as the eye reads: the board link, the input, the offer at the foot.
    fraFullBrand->followInTabOrder(cmdProceed);

    // A reading file dropped on the window opens.
    connect(ReadingDrop::attach(this), &ReadingDrop::readingDropped, this,
            &frmMain::openReadingFile);

    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
    fitToScreen();
    Layout::CenterOnScreen(this);

    Form_Load();
    txtName->setFocus(); // typing goes into the name, though the link comes first for Tab
}

void frmMain::buildInputPage()
{
    Label1[1] = Layout::MakeLabel(fraMain, "Label1(1)",
                                  tr("Zelvane brings astrology and homeopathy together. Enter "
                                     "your date of birth below to learn which health "
                                     "tendencies astrology gives your sun sign, and the tissue "
                                     "salt that tradition associates with them."));
    Label1[1]->setFont(Layout::Verdana(8.25, true));
    Label1[1]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1[1]->setWordWrap(true);
    Place(Label1[1], 945, 1080, 6195, 915);

    // The rows from the name down to the place of birth, each a caption and its field; the
    // time and place rows are optional, empty and the computer's zone on a fresh start.
    Label1[0] = Layout::MakeLabel(fraMain, "Label1(0)", tr("Name"));
    Place(Label1[0], 1905, 2910, 555, 195);
    Label2 = Layout::MakeLabel(fraMain, "Label2", tr("Birth Day"));
    Place(Label2, 1560, 3360, 900, 195);
    lblTime = Layout::MakeLabel(fraMain, "lblTime", tr("Time of Birth"));
    Place(lblTime, 1260, 3810, 1200, 195);
    lblPlace = Layout::MakeLabel(fraMain, "lblPlace", tr("Place of Birth"));
    Place(lblPlace, 1260, 4260, 1200, 195);
    for (QLabel *label : {Label1[0], Label1[1], Label2, lblTime, lblPlace}) {
        label->setFont(Layout::Verdana(8.25, true));
        Layout::SetTextColour(label, Colours::kDarkRed);
    }
    for (QLabel *label : {Label1[0], Label2, lblTime, lblPlace})
        label->setAlignment(Qt::AlignRight | Qt::AlignTop);
    fitInputTexts();

    txtName = new QLineEdit(fraMain);
    txtName->setObjectName(QStringLiteral("txtName"));
    txtName->setAccessibleName(tr("Name"));
    Place(txtName, 2595, 2835, 3585, 345);
    Label1[0]->setBuddy(txtName);

    const QFont listFont = Layout::Verdana(9);
    auto makeList = [&](const char *name, const QString &caption) {
        auto *list = new QComboBox(fraMain);
        list->setObjectName(QLatin1String(name));
        list->setEditable(false); // pick only
        list->setFont(listFont);
        NamedList::SetCaption(list, caption);
        return list;
    };
    cboMonth = makeList("cboMonth", tr("Birth month"));
    cboDate = makeList("cboDate", tr("Birth day"));
    cboYear = makeList("cboYear", tr("Birth year"));
    Place(cboMonth, 2595, 3285, 1455, 330);
    Place(cboDate, 4080, 3285, 735, 330);
    Place(cboYear, 4845, 3285, 1335, 330);

    txtTime = new QLineEdit(fraMain);
    txtTime->setObjectName(QStringLiteral("txtTime"));
    txtTime->setFont(listFont);
    txtTime->setAccessibleName(tr("Time of birth"));
    txtTime->setAccessibleDescription(
        tr("Hours and minutes on a 24-hour clock, such as 14:30; empty when not known"));
    //: Shown in the empty time field: the form of a time, and that it may stay empty.
    txtTime->setPlaceholderText(tr("hh:mm, if known"));
    // The hint reads as clearly as any text (4.5:1): Qt's own placeholder colour is the text's
    // at half strength, 3.9:1 on white.
    QPalette hinted = txtTime->palette();
    QColor hint = hinted.color(QPalette::Text);
    hint.setAlpha(176);
    hinted.setColor(QPalette::PlaceholderText, hint);
    txtTime->setPalette(hinted);
    txtTime->setMaxLength(16);
    Place(txtTime, 2595, 3735, 2220, 330);
    lblTime->setBuddy(txtTime);

    cboPlace = new PlaceBox(fraMain);
    cboPlace->setObjectName(QStringLiteral("cboPlace"));
    cboPlace->setFont(listFont);
    cboPlace->setAccessibleName(tr("Place of birth"));
    cboPlace->setAccessibleDescription(
        tr("The time zone of the birth: type a city such as Paris or Tokyo, or keep this "
           "computer's"));
    Place(cboPlace, 2595, 4185, 3585, 330);
    lblPlace->setBuddy(cboPlace);

    cmdProceed = new QPushButton(tr("&Get My Zelvane Reading"), fraMain);
    cmdProceed->setObjectName(QStringLiteral("cmdProceed"));
    cmdProceed->setFont(Layout::Verdana(8.25, true));
    Place(cmdProceed, 2595, 4680, 3585, 375);
    cmdProceed->setDefault(true);
    connect(cmdProceed, &QPushButton::clicked, this, &frmMain::cmdProceed_Click);

    setTabOrder(txtName, cboMonth);
    setTabOrder(cboMonth, cboDate);
    setTabOrder(cboDate, cboYear);
    setTabOrder(cboYear, txtTime);
    setTabOrder(txtTime, cboPlace);
    setTabOrder(cboPlace, cmdProceed);
}

void frmMain::fitInputTexts()
{
    // A longer translation takes more lines, down into the free space above the name.
    Label1[1]->resize(Label1[1]->width(),
                      std::max(Label1[1]->height(), Label1[1]->heightForWidth(Label1[1]->width())));
    // The captions may be wider in a fallback face or another language: they grow to the left,
    // keeping their right edges where they stand.
    for (QLabel *label : {Label1[0], Label2, lblTime, lblPlace}) {
        const QRect stored = label->geometry();
        const int width = std::max(stored.width() * 3 / 2, label->sizeHint().width());
        label->setGeometry(stored.adjusted(stored.width() - width, 0, 0, 0));
    }
}

void frmMain::fitToScreen()
{
    // The window takes the size of its menu bar over the client area at the scale; where that
    // is larger than the screen, the client area scrolls within a window that fits.
    m_client->setFixedSize(Layout::Px(kClientWidth), Layout::Px(kClientHeight) + noteRoom());
    if (auto *scroll = qobject_cast<QScrollArea *>(centralWidget())) {
        scroll->takeWidget();
        takeCentralWidget();
        delete scroll;
        setCentralWidget(m_client);
        m_client->show();
    }
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    const QSize whole = sizeHint();
    const QSize room = Layout::Room(this);
    if (whole.width() <= room.width() && whole.height() <= room.height()) {
        setFixedSize(whole);
        return;
    }
    takeCentralWidget();
    auto *scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("clientScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(m_client);
    FocusInView::attach(scroll);
    setCentralWidget(scroll);
    // On a window already shown, the layout would show it only when events are next handled;
    // one not shown yet shows it with itself (hidden here, it would stay hidden).
    if (isVisible())
        scroll->show();
    setFixedSize(Layout::ScrolledSize(this, whole, room));
}

void frmMain::zoomTo(int percent)
{
    const double from = Layout::Scale();
    Zoom::Apply(percent);
    if (m_settings)
        Zoom::Remember(*m_settings, Zoom::Current());
    mnuZoomIn->setEnabled(Zoom::Current() < Zoom::kLargest);
    mnuZoomOut->setEnabled(Zoom::Current() > Zoom::kSmallest);
    if (Layout::Scale() == from)
        return;
    // Every control at its place and size at the new scale, then what the window works out
    // from them: its captions, and the reading shown laid out again.
    Layout::Rescale(this, from);
    fitInputTexts();
    if (TS && !m_reading.details.strSunSign.empty()) {
        ShowReading(QString::fromStdString(m_reading.details.strSunSign),
                    QString::fromStdString(m_reading.details.strRemedyName));
    }
    // Rescale gave the cusp strip and what stands below it their places in the design.
    fitToScreen();
    fitCuspNote();
    keepOnScreen();
    // The preview is made afresh at the new scale when next prepared or opened.
    if (m_preview && !m_preview->isVisible()) {
        m_preview.reset();
        QTimer::singleShot(kPreparePreviewMs, this, &frmMain::preparePreview);
    }
}

void frmMain::buildResultPage()
{
    TS = new QTabBar(fraResult);
    TS->setObjectName(QStringLiteral("TS"));
    TS->addTab(tr("Sun Sign Characteristics"));
    TS->addTab(tr("Health Problems"));
    TS->addTab(tr("Associated Homeopathy Medicine"));
    TS->setExpanding(false);
    TS->setDrawBase(false);
    Place(TS, 0, 0, 8000, 375);
    connect(TS, &QTabBar::currentChanged, this, &frmMain::TS_Click);
    connect(TS, &QTabBar::currentChanged, this, [this] { TS->setAccessibleTabName(0, QString()); });

    m_tabPages = new QStackedWidget(fraResult);
    m_tabPages->setObjectName(QStringLiteral("tabPages"));
    Place(m_tabPages, 0, 360, 8000, 4455);

    // Made before Back, which comes after the trait boxes when Tab moves the focus, as seen.
    m_signPage = new SignPage(m_tabPages);
    m_healthPage = new HealthPage(m_tabPages);
    m_remedyPage = new RemedyPage(m_tabPages);
    m_tabPages->addWidget(m_signPage);
    m_tabPages->addWidget(m_healthPage);
    m_tabPages->addWidget(m_remedyPage);

    auto *cmdBack = new QPushButton(tr("&Back"), fraResult);
    cmdBack->setObjectName(QStringLiteral("cmdBack"));
    Place(cmdBack, 6900, 4860, 1005, 345);
    cmdBack->setAutoDefault(true); // Enter on it goes back, as on a dialog's button
    connect(cmdBack, &QPushButton::clicked, this, &frmMain::cmdBack_Click);
    fraFullBrand->followInTabOrder(cmdBack);

    // The rows of the first sub-page leave no line free under the sign: the cusp note stands in
    // the strip below the sub-page, beside Back, while that sub-page is in front.
    lblCusp = Layout::MakeLabel(fraResult, "lblCusp", QString());
    lblCusp->setFont(Layout::Verdana(8.25, false, false));
    Layout::SetTextColour(lblCusp, Colours::kDarkRed);
    lblCusp->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lblCusp->setWordWrap(true);
    Place(lblCusp, 120, 4860, 6660, 345);
    lblCusp->hide();
    connect(m_tabPages, &QStackedWidget::currentChanged, this, &frmMain::updateCuspNote);
}

void frmMain::buildMenus()
{
    auto add = [this](QMenu *menu, const char *name, const QString &text, auto handler) {
        QAction *action = menu->addAction(text);
        action->setObjectName(QLatin1String(name));
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    QMenu *file = menuBar()->addMenu(tr("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    QAction *mnuOpen = add(file, "mnuOpen", tr("&Open Reading..."), [this] { mnuOpen_Click(); });
    mnuOpen->setShortcut(QKeySequence::Open);
    mnuRecent = new RecentMenu(tr("Open &Recent"), file);
    file->addMenu(mnuRecent);
    connect(mnuRecent, &RecentMenu::readingChosen, this, &frmMain::openReadingFile);
    QAction *mnuPrint = add(file, "mnuPrint", tr("&Print"), [this] { cmdPrint_Click(); });
    add(file, "mnuBack", tr("&Back"), [this] { cmdBack_Click(); });
    file->addSeparator();
    QAction *mnuExit = add(file, "mnuExit", tr("E&xit"), [this] { close(); });

    QMenu *view = menuBar()->addMenu(tr("&View"));
    view->setObjectName(QStringLiteral("mnuView"));
    mnuZoomIn = add(view, "mnuZoomIn", tr("Zoom &In"),
                    [this] { zoomTo(Zoom::Stepped(Zoom::Current(), 1)); });
    mnuZoomOut = add(view, "mnuZoomOut", tr("Zoom &Out"),
                     [this] { zoomTo(Zoom::Stepped(Zoom::Current(), -1)); });
    mnuZoomReset =
        add(view, "mnuZoomReset", tr("&Reset Zoom"), [this] { zoomTo(Zoom::kSmallest); });
    // Ctrl++ as the desktops have it, and Ctrl+= for keyboards where + needs Shift.
    mnuZoomIn->setShortcuts({QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    mnuZoomOut->setShortcut(QKeySequence::ZoomOut);
    mnuZoomReset->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    mnuZoomIn->setEnabled(Zoom::Current() < Zoom::kLargest);
    mnuZoomOut->setEnabled(Zoom::Current() > Zoom::kSmallest);

    QMenu *help = menuBar()->addMenu(tr("&Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    QAction *mnuOnline =
        add(help, "mnuOnline", tr("&Online Help"), [] { modHelp::OpenOnlineHelp(); });
    add(help, "mnuVisit", tr("&Visit Us Online"), [] { modHelp::OpenHomeSite(); });
    help->addSeparator();
    add(help, "mnuUpdate", tr("Check for Software &Update"),
        [] { modHelp::OpenProductDownload(); });
    help->addSeparator();
    add(help, "mnuAbout", tr("&About Software"), [this] {
        // Modal, and made afresh at each opening; a dialog of this window's, not a window of its
        // own that a window manager would give the buttons of a main window.
        frmAbout box(this);
        box.exec();
    });

    // Shown beside their entries. Quit has no standard key on every desktop: Ctrl+Q as most.
    mnuPrint->setShortcut(QKeySequence::Print);
    mnuExit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    mnuOnline->setShortcut(QKeySequence::HelpContents);
}

void frmMain::Form_Load()
{
    // Shown in the user's language; the reading keeps the English name of the position.
    for (const std::string_view month : modZelvane::kMonthNames)
        cboMonth->addItem(EngineText::RulesText(month));
    for (int day = 1; day <= 31; ++day)
        cboDate->addItem(QString::number(day));
    for (int year = modZelvane::kFirstListYear; year <= modZelvane::kLastListYear; ++year)
        cboYear->addItem(QString::number(year));
    txtName->clear();
    txtTime->clear();
    cboPlace->setZoneName(QString());
    cboMonth->setCurrentIndex(0);
    cboDate->setCurrentIndex(0);
    cboYear->setCurrentIndex(0);
    m_pages->setCurrentWidget(fraMain);
}

bool frmMain::ValidateBirthDate(modZelvane::LeapYearRule leapYears)
{
    const auto check = modZelvane::ValidateBirthDate(
        toStd(txtName->text()), cboMonth->currentIndex(), cboDate->currentIndex(),
        toStd(cboYear->currentText()), leapYears);
    if (check == modZelvane::DateCheck::Accepted)
        return true;
    const auto icon = modZelvane::MessageIconOf(check) == modZelvane::MessageIcon::Error
                          ? Desktop::Icon::Error
                          : Desktop::Icon::Information;
    Desktop::current().showMessage(this, EngineText::RulesText(modZelvane::MessageText(check)),
                                   icon);
    if (check == modZelvane::DateCheck::MissingName)
        txtName->setFocus();
    return false;
}

void frmMain::cmdProceed_Click()
{
    proceed(modZelvane::LeapYearRule::Calendar);
}

std::optional<modZelvane::BirthDetails> frmMain::acceptBirth()
{
    modZelvane::BirthDetails details = modZelvane::AcceptBirthDetails(
        toStd(txtName->text()),
        modZelvane::kMonthNames[std::clamp(cboMonth->currentIndex(), 0, 11)],
        toStd(cboDate->currentText()), toStd(cboYear->currentText()));
    const std::optional<QString> zone = cboPlace->zoneName();
    if (!zone) {
        Desktop::current().showMessage(
            this,
            tr("\"%1\" is not a place this computer knows a time zone for. Please choose the "
               "place of birth from the list, or keep this computer's time zone.")
                .arg(cboPlace->currentText().trimmed()),
            Desktop::Icon::Information);
        cboPlace->setFocus();
        return std::nullopt;
    }
    const std::optional<Birth::Refusal> refusal = Birth::Complete(details, txtTime->text(), *zone);
    if (!refusal)
        return details;
    Desktop::current().showMessage(this, refusal->message, Desktop::Icon::Information);
    if (refusal->kind == Birth::Refusal::Kind::UnknownZone)
        cboPlace->setFocus();
    else
        txtTime->setFocus();
    return std::nullopt;
}

bool frmMain::proceed(modZelvane::LeapYearRule leapYears)
{
    if (!ValidateBirthDate(leapYears))
        return false;
    std::optional<modZelvane::BirthDetails> accepted = acceptBirth();
    if (!accepted)
        return false;
    // A new reading starts with the text the program makes for it.
    m_reading = {std::move(*accepted), {}};
    const modZelvane::BirthDetails &details = m_reading.details;

    ShowReading(QString::fromStdString(details.strSunSign),
                QString::fromStdString(details.strRemedyName));
    // The note on a change of sign on the day of birth or a day next to it, with when the Sun
    // changed sign and what it means for this reading.
    const Birth::Settled settled = Birth::Settle(details);
    lblCusp->setText(settled.moment ? BirthNote::CuspLines(*settled.moment).join(u'\n')
                                    : QString());
    // The first sub-page, with its tab marked: the strip always marks the page shown.
    TS->setCurrentIndex(0);
    TS_Click();
    // The focus goes on to the page tabs, and a screen reader says the name of the tab in
    // front: it begins with the result, until another tab is chosen.
    TS->setAccessibleTabName(0, tr("The reading of %1: sun sign %2, remedy %3.")
                                        .arg(QString::fromStdString(details.strUserName),
                                             EngineText::SignText(details.strSunSign),
                                             QString::fromStdString(details.strRemedyName)) +
                                    u' ' + TS->tabText(0).remove(u'&'));
    updateCuspNote();
    m_pages->setCurrentWidget(fraResult);
    fitCuspNote();
    // From the input page the focus goes on to the page tabs, which begin the result.
    if (!fraResult->isAncestorOf(QApplication::focusWidget()))
        TS->setFocus();
    return true;
}

void frmMain::fitCuspNote()
{
    // The strip beside Back holds one line. A note that needs more, while its reading is shown,
    // takes the lines it needs below it, and the window grows by them: the pages above keep
    // their places, and a reading of any other day keeps the window as it is.
    if (!lblCusp)
        return;
    const QRect strip = Layout::Placed(lblCusp);
    const int room = m_pages->currentWidget() == fraResult && !lblCusp->text().isEmpty()
                         ? std::max(0, lblCusp->heightForWidth(strip.width()) - strip.height())
                         : 0;
    if (room == noteRoom())
        return;
    lblCusp->setGeometry(strip.adjusted(0, 0, 0, room));
    m_pages->setGeometry(Layout::Placed(m_pages).adjusted(0, 0, 0, room));
    fraFullBrand->setGeometry(Layout::Placed(fraFullBrand).translated(0, room));
    fitToScreen();
    keepOnScreen();
}

int frmMain::noteRoom() const
{
    return lblCusp ? lblCusp->height() - Layout::Placed(lblCusp).height() : 0;
}

void frmMain::keepOnScreen()
{
    // Kept on the screen it is on, its title bar in reach.
    if (!isVisible())
        return;
    if (const QScreen *screen = this->screen()) {
        const QRect free = screen->availableGeometry();
        QRect frame = frameGeometry();
        frame.moveRight(std::min(frame.right(), free.right()));
        frame.moveBottom(std::min(frame.bottom(), free.bottom()));
        move(std::max(frame.left(), free.left()), std::max(frame.top(), free.top()));
    }
}

void frmMain::updateCuspNote()
{
    lblCusp->setVisible(!lblCusp->text().isEmpty() && m_tabPages->currentWidget() == m_signPage);
}

void frmMain::ShowReading(const QString &signName, const QString &remedyName)
{
    if (!TS)
        buildResultPage(); // first reading: start-up does not pay for the result page
    m_signPage->showSign(signName);
    m_healthPage->showSign(signName);
    m_remedyPage->showRemedy(remedyName);
}

void frmMain::TS_Click()
{
    m_tabPages->setCurrentIndex(std::clamp(TS->currentIndex(), 0, 2));
}

void frmMain::cmdBack_Click()
{
    m_pages->setCurrentWidget(fraMain);
    fitCuspNote();
    // Back to the name, not on to the offer that follows Back in the Tab order.
    if (!fraMain->isAncestorOf(QApplication::focusWidget()))
        txtName->setFocus();
}

frmMain::~frmMain() = default;

void frmMain::setSettings(SettingsStore *settings)
{
    m_settings = settings;
    mnuRecent->setSettings(settings);
}

void frmMain::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (!std::exchange(m_previewScheduled, true))
        QTimer::singleShot(kPreparePreviewMs, this, &frmMain::preparePreview);
}

void frmMain::preparePreview()
{
    if (m_preview)
        return; // printed already
    // Qt paints with helper threads, which it starts as needed, each with a pipe of its own; a
    // thread that gets no pipe ends the program. A process short of descriptors is left idle
    // and tried again later: the first print would do the work itself.
    if (!descriptorsToSpare(kSpareDescriptors)) {
        QTimer::singleShot(kPreparePreviewMs, this, &frmMain::preparePreview);
        return;
    }
    preview().prepare();
}

frmSave &frmMain::preview()
{
    if (!m_preview) {
        m_preview = std::make_unique<frmSave>();
        connect(m_preview.get(), &frmSave::readingFileSaved, this, &frmMain::rememberReading);
    }
    return *m_preview;
}

void frmMain::cmdPrint_Click()
{
    // Modal: the main window waits until the preview closes; each time the preview opens as
    // new, with the reading's own text.
    frmSave &shown = preview();
    shown.Form_Load(m_reading);
    shown.setSaveFolder(lastFolder());
    shown.exec();
    if (shown.savedRtf())
        m_reading.savedRtf = *shown.savedRtf();
}

void frmMain::mnuOpen_Click()
{
    if (const std::optional<QString> path = ReadingOpener::AskPath(this, lastFolder()))
        openReadingFile(*path);
}

void frmMain::openReadingFile(const QString &path)
{
    const std::optional<ReadingFile::ReadResult> read = ReadingOpener::Read(this, path, m_settings);
    if (!read)
        return; // refused, and the user told why
    // The details go where the user would have typed and picked them, and the proceed runs
    // as if its button had been pressed, by the rule the file was read by: 29 February 1900,
    // saved by earlier versions, opens as it did.
    txtName->setText(read->entry->name);
    cboMonth->setCurrentIndex(read->entry->monthPosition);
    cboDate->setCurrentIndex(read->entry->dayPosition);
    cboYear->setCurrentIndex(read->entry->yearPosition);
    txtTime->setText(read->entry->time);
    cboPlace->setZoneName(read->entry->zone);
    if (!proceed(modZelvane::LeapYearRule::EveryFourthYear))
        return; // the user was told why; the reading shown stays as it was
    // The text saved with the details is the reading's text; the file stays as it is.
    m_reading.savedRtf = read->savedRtf;
    rememberReading(path);
    ReadingOpener::TellUnreadableText(this, path, *read);
}

void frmMain::rememberReading(const QString &path)
{
    if (m_settings)
        RecentReadings::Add(*m_settings, path);
}

QString frmMain::lastFolder() const
{
    // Not the folder the program happened to start in: the user's own.
    const QStringList recent = m_settings ? RecentReadings::Load(*m_settings) : QStringList();
    return recent.isEmpty() ? QDir::homePath() : QFileInfo(recent.constFirst()).absolutePath();
}

void frmMain::bringOfferToFront(bool fullBrand)
{
    fraFullBrand->bringOfferToFront(fullBrand);
}

void frmMain::keyPressEvent(QKeyEvent *event)
{
    if (m_pages->currentWidget() == fraResult && switchTab(*event))
        return;
    // Enter that the name box or a list leaves unused gets the reading, as a dialog's default
    // button would; a window of this kind has no default button of its own.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier &&
        m_pages->currentWidget() == fraMain) {
        cmdProceed->click();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

bool frmMain::switchTab(const QKeyEvent &event)
{
    // The keys of a tab widget's pages, whichever control of the reading has the focus:
    // Ctrl+Tab and Ctrl+Shift+Tab go round, as Qt's tab widget does; Ctrl+PgDn and Ctrl+PgUp
    // stop at the last and the first page, as the strip's own arrow keys do.
    if (!(event.modifiers() & Qt::ControlModifier) || (event.modifiers() & Qt::AltModifier))
        return false;
    const bool back = event.modifiers() & Qt::ShiftModifier;
    const int count = TS->count();
    int page = TS->currentIndex();
    switch (event.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        page = (page + ((back || event.key() == Qt::Key_Backtab) ? count - 1 : 1)) % count;
        break;
    case Qt::Key_PageDown:
        page = std::min(page + 1, count - 1);
        break;
    case Qt::Key_PageUp:
        page = std::max(page - 1, 0);
        break;
    default:
        return false;
    }
    TS->setCurrentIndex(page);
    return true;
}

void frmMain::closeEvent(QCloseEvent *event)
{
    Form_Unload();
    event->accept();
}

void frmMain::Form_Unload()
{
    // The exit screen takes over: the program runs on until it is closed.
    auto *exitScreen = new frmExitScreen;
    exitScreen->setAttribute(Qt::WA_DeleteOnClose);
    exitScreen->show();
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->objectName() == QLatin1String("frmStartup"))
            window->hide();
    }
}

#include "windows/frmMain.h"

#include "desktop/Desktop.h"
#include "help/modHelp.h"
#include "promotion/Promotion.h"
#include "settings/RecentReadings.h"
#include "windows/FocusInView.h"
#include "windows/InputPage.h"
#include "windows/Layout.h"
#include "windows/LinkLabel.h"
#include "windows/PromotionStrip.h"
#include "windows/ReadingDrop.h"
#include "windows/ReadingOpener.h"
#include "windows/RecentMenu.h"
#include "windows/ResultView.h"
#include "windows/Zoom.h"
#include "windows/frmAbout.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStackedWidget>

#include <algorithm>
#include <utility>

using Layout::Place;

namespace {
constexpr int kClientWidth = 8085;
constexpr int kClientHeight = 6660;
} // namespace

frmMain::frmMain(ReadingInHand *inHand, QWidget *parent)
    : QMainWindow(parent), m_inHand(inHand ? inHand : new ReadingInHand(this))
{
    setObjectName(QStringLiteral("frmMain"));
    Layout::PrepareWindow(this);

    auto *client = new QWidget(this);
    m_client = client;
    client->setObjectName(QStringLiteral("client"));
    Layout::Paint(client, Qt::white, Qt::black);
    setCentralWidget(client);

    LinkLabel *boardLink =
        LinkLabel::promotion(client, "Label61", Promotion::BoardAdvertisement(), Colours::kDarkRed);
    Place(boardLink, 975, 0, 6135, 435);
    connect(boardLink, &LinkLabel::clicked, this, [] { modHelp::OpenHomeSite(); });

    m_pages = new QStackedWidget(client);
    m_pages->setObjectName(QStringLiteral("pages"));
    Place(m_pages, 53, 480, 8000, 5295);
    m_input = new InputPage;
    m_result = new ResultView;
    m_pages->addWidget(m_input);
    m_pages->addWidget(m_result);
    connect(m_input, &InputPage::proceedRequested, this, &frmMain::cmdProceed_Click);
    connect(m_result, &ResultView::backRequested, this, &frmMain::cmdBack_Click);

    // The start-up rotation chooses the offer in front.
    m_offer = new PromotionStrip(client, {Promotion::CoBrandText(), Qt::white, Colours::kDarkRed,
                                          QRect(120, 165, 7785, 645)});
    Place(m_offer, 53, 5775, 8000, 850);

    // Never shown: the File menu's Print entry runs its click handler.
    auto *cmdPrint = new QPushButton(tr("&Print"), client);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    Place(cmdPrint, 6120, 8685, 1005, 345);
    cmdPrint->hide();
    connect(cmdPrint, &QPushButton::clicked, this, &frmMain::cmdPrint_Click);

    connect(m_inHand, &ReadingInHand::readingFileSaved, this, &frmMain::rememberReading);

    buildMenus();
    // Tab goes as the eye reads: the board link, the input, the offer at the foot.
    m_offer->followInTabOrder(m_input->proceedButton());

    // A reading file dropped on the window opens.
    connect(ReadingDrop::attach(this), &ReadingDrop::readingDropped, this,
            &frmMain::openReadingFile);

    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
    fitToScreen();
    Layout::CenterOnScreen(this);

    m_pages->setCurrentWidget(m_input);
    m_input->nameField()->setFocus(); // typing goes into the name, though the link comes first
}

void frmMain::fitToScreen()
{
    // The window takes the size of its menu bar over the client area at the scale; where that
    // is larger than the screen, the client area scrolls within a window that fits.
    m_client->setFixedSize(Layout::Px(kClientWidth),
                           Layout::Px(kClientHeight) + m_result->cuspRoom());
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
    m_zoomIn->setEnabled(Zoom::Current() < Zoom::kLargest);
    m_zoomOut->setEnabled(Zoom::Current() > Zoom::kSmallest);
    if (Layout::Scale() == from)
        return;
    // Every control at its place and size at the new scale, then what the window works out
    // from them: its captions, and the reading shown laid out again.
    Layout::Rescale(this, from);
    m_input->fitTexts();
    if (m_result->built() && reading().sign())
        m_result->showPages(reading());
    // Rescale gave the cusp strip and what stands below it their places in the design.
    fitToScreen();
    fitCuspNote();
    keepOnScreen();
    m_inHand->rescaled();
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
    QAction *open = add(file, "mnuOpen", tr("&Open Reading..."), [this] { mnuOpen_Click(); });
    open->setShortcut(QKeySequence::Open);
    m_recent = new RecentMenu(tr("Open &Recent"), file);
    file->addMenu(m_recent);
    connect(m_recent, &RecentMenu::readingChosen, this, &frmMain::openReadingFile);
    QAction *print = add(file, "mnuPrint", tr("&Print"), [this] { cmdPrint_Click(); });
    add(file, "mnuBack", tr("&Back"), [this] { cmdBack_Click(); });
    file->addSeparator();
    QAction *exit = add(file, "mnuExit", tr("E&xit"), [this] { close(); });

    QMenu *view = menuBar()->addMenu(tr("&View"));
    view->setObjectName(QStringLiteral("mnuView"));
    m_zoomIn = add(view, "mnuZoomIn", tr("Zoom &In"),
                   [this] { zoomTo(Zoom::Stepped(Zoom::Current(), 1)); });
    m_zoomOut = add(view, "mnuZoomOut", tr("Zoom &Out"),
                    [this] { zoomTo(Zoom::Stepped(Zoom::Current(), -1)); });
    QAction *zoomReset =
        add(view, "mnuZoomReset", tr("&Reset Zoom"), [this] { zoomTo(Zoom::kSmallest); });
    // Ctrl++ as the desktops have it, and Ctrl+= for keyboards where + needs Shift.
    m_zoomIn->setShortcuts({QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    m_zoomOut->setShortcut(QKeySequence::ZoomOut);
    zoomReset->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    m_zoomIn->setEnabled(Zoom::Current() < Zoom::kLargest);
    m_zoomOut->setEnabled(Zoom::Current() > Zoom::kSmallest);

    QMenu *help = menuBar()->addMenu(tr("&Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    QAction *online = add(help, "mnuOnline", tr("&Online Help"), [] { modHelp::OpenOnlineHelp(); });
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
    print->setShortcut(QKeySequence::Print);
    exit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    online->setShortcut(QKeySequence::HelpContents);
}

void frmMain::cmdProceed_Click()
{
    // A new reading starts with the text the program makes for it.
    if (std::optional<modZelvane::BirthDetails> accepted = m_input->accept())
        showReading(Reading(std::move(*accepted)));
}

void frmMain::showReading(Reading reading)
{
    m_inHand->take(std::move(reading));
    const bool firstReading = !m_result->built();
    m_result->begin(m_inHand->reading());
    if (firstReading) // Back comes last of the result in Tab order, the offer after it
        m_offer->followInTabOrder(m_result->backButton());
    m_pages->setCurrentWidget(m_result);
    fitCuspNote();
    // From the input page the focus goes on to the page tabs, which begin the result.
    if (!m_result->isAncestorOf(QApplication::focusWidget()))
        m_result->tabs()->setFocus();
}

void frmMain::fitCuspNote()
{
    // The strip beside Back holds one line. A note that needs more, while its reading is shown,
    // takes the lines it needs below it, and the window grows by them: the pages above keep
    // their places, and a reading of any other day keeps the window as it is.
    if (!m_result->built())
        return;
    const int room = m_pages->currentWidget() == m_result ? m_result->cuspRoomWanted() : 0;
    if (room == m_result->cuspRoom())
        return;
    m_result->setCuspRoom(room);
    m_pages->setGeometry(Layout::Placed(m_pages).adjusted(0, 0, 0, room));
    m_offer->setGeometry(Layout::Placed(m_offer).translated(0, room));
    fitToScreen();
    keepOnScreen();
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

void frmMain::cmdBack_Click()
{
    m_pages->setCurrentWidget(m_input);
    fitCuspNote();
    // Back to the name, not on to the offer that follows Back in the Tab order.
    if (!m_input->isAncestorOf(QApplication::focusWidget()))
        m_input->nameField()->setFocus();
}

frmMain::~frmMain() = default;

void frmMain::setSettings(SettingsStore *settings)
{
    m_settings = settings;
    m_recent->setSettings(settings);
}

void frmMain::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    m_inHand->windowShown();
}

void frmMain::cmdPrint_Click()
{
    m_inHand->print(lastFolder());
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
    // The details go where the user would have typed and picked them (the file was read by the
    // rule of earlier versions: 29 February 1900 opens as it did), and the reading is made of
    // them as a proceed would make it.
    m_input->fill(*read->entry);
    ReadingFile::EntryBirth birth = ReadingFile::BirthOf(*read->entry);
    if (birth.refusal) {
        m_input->refuse(*birth.refusal);
        return; // the user was told why; the reading shown stays as it was
    }
    // The text saved with the details is the reading's text; the file stays as it is.
    showReading(Reading(std::move(birth.details), read->savedRtf));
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
    m_offer->bringOfferToFront(fullBrand);
}

void frmMain::keyPressEvent(QKeyEvent *event)
{
    if (m_pages->currentWidget() == m_result && m_result->switchTab(*event))
        return;
    // Enter that the name box or a list leaves unused gets the reading, as a dialog's default
    // button would; a window of this kind has no default button of its own.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier &&
        m_pages->currentWidget() == m_input) {
        m_input->proceedButton()->click();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void frmMain::closeEvent(QCloseEvent *event)
{
    event->accept();
    emit closed();
}

#include "windows/ResultView.h"

#include "birth/Birth.h"
#include "birth/BirthNote.h"
#include "document/Colours.h"
#include "language/EngineText.h"
#include "windows/HealthPage.h"
#include "windows/Layout.h"
#include "windows/RemedyPage.h"
#include "windows/SignPage.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>

#include <algorithm>

using Layout::Place;

namespace {
// The view's texts stay in the main window's context, where the translations have them.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(frmMain)
};
} // namespace

ResultView::ResultView(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("fraResult"));
}

void ResultView::build()
{
    m_tabs = new QTabBar(this);
    m_tabs->setObjectName(QStringLiteral("TS"));
    m_tabs->addTab(Texts::tr("Sun Sign Characteristics"));
    m_tabs->addTab(Texts::tr("Health Problems"));
    m_tabs->addTab(Texts::tr("Associated Homeopathy Medicine"));
    m_tabs->setExpanding(false);
    m_tabs->setDrawBase(false);
    Place(m_tabs, 0, 0, 8000, 375);

    m_tabPages = new QStackedWidget(this);
    m_tabPages->setObjectName(QStringLiteral("tabPages"));
    Place(m_tabPages, 0, 360, 8000, 4455);
    // The strip always marks the page shown.
    connect(m_tabs, &QTabBar::currentChanged, this,
            [this] { m_tabPages->setCurrentIndex(std::clamp(m_tabs->currentIndex(), 0, 2)); });
    connect(m_tabs, &QTabBar::currentChanged, this,
            [this] { m_tabs->setAccessibleTabName(0, QString()); });

    // Made before Back, which comes after the trait boxes when Tab moves the focus, as seen.
    m_signPage = new SignPage(m_tabPages);
    m_healthPage = new HealthPage(m_tabPages);
    m_remedyPage = new RemedyPage(m_tabPages);
    m_tabPages->addWidget(m_signPage);
    m_tabPages->addWidget(m_healthPage);
    m_tabPages->addWidget(m_remedyPage);

    m_back = new QPushButton(Texts::tr("&Back"), this);
    m_back->setObjectName(QStringLiteral("cmdBack"));
    Place(m_back, 6900, 4860, 1005, 345);
    m_back->setAutoDefault(true); // Enter on it goes back, as on a dialog's button
    connect(m_back, &QPushButton::clicked, this, &ResultView::backRequested);

    // The rows of the first sub-page leave no line free under the sign: the cusp note stands in
    // the strip below the sub-page, beside Back, while that sub-page is in front.
    m_cuspNote = Layout::MakeLabel(this, "lblCusp", QString());
    m_cuspNote->setFont(Layout::Verdana(8.25, false, false));
    Layout::SetTextColour(m_cuspNote, Colours::kDarkRed);
    m_cuspNote->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_cuspNote->setWordWrap(true);
    Place(m_cuspNote, 120, 4860, 6660, 345);
    m_cuspNote->hide();
    connect(m_tabPages, &QStackedWidget::currentChanged, this, &ResultView::updateCuspNote);
}

void ResultView::showPages(const Reading &reading)
{
    if (!built())
        build(); // first reading: start-up does not pay for the result page
    m_signPage->showSign(reading);
    m_healthPage->showSign(reading);
    m_remedyPage->showRemedy(reading);
}

void ResultView::begin(const Reading &reading)
{
    showPages(reading);
    const modZelvane::BirthDetails &details = reading.details();
    // The note on a change of sign on the day of birth or a day next to it, with when the Sun
    // changed sign and what it means for this reading.
    const Birth::Settled settled = Birth::Settle(details);
    m_cuspNote->setText(settled.moment ? BirthNote::CuspLines(*settled.moment).join(u'\n')
                                       : QString());
    // The first sub-page, with its tab marked: the strip always marks the page shown.
    m_tabs->setCurrentIndex(0);
    m_tabPages->setCurrentIndex(0);
    // The focus goes on to the page tabs, and a screen reader says the name of the tab in
    // front: it begins with the result, until another tab is chosen.
    m_tabs->setAccessibleTabName(0, Texts::tr("The reading of %1: sun sign %2, remedy %3.")
                                            .arg(QString::fromStdString(details.strUserName),
                                                 EngineText::SignText(details.strSunSign),
                                                 QString::fromStdString(details.strRemedyName)) +
                                        u' ' + m_tabs->tabText(0).remove(u'&'));
    updateCuspNote();
}

void ResultView::updateCuspNote()
{
    m_cuspNote->setVisible(!m_cuspNote->text().isEmpty() &&
                           m_tabPages->currentWidget() == m_signPage);
}

int ResultView::cuspRoomWanted() const
{
    if (!built() || m_cuspNote->text().isEmpty())
        return 0;
    const QRect strip = Layout::Placed(m_cuspNote);
    return std::max(0, m_cuspNote->heightForWidth(strip.width()) - strip.height());
}

int ResultView::cuspRoom() const
{
    return built() ? m_cuspNote->height() - Layout::Placed(m_cuspNote).height() : 0;
}

void ResultView::setCuspRoom(int room)
{
    m_cuspNote->setGeometry(Layout::Placed(m_cuspNote).adjusted(0, 0, 0, room));
}

QWidget *ResultView::tabs() const
{
    return m_tabs;
}

bool ResultView::switchTab(const QKeyEvent &event)
{
    // The keys of a tab widget's pages: Ctrl+Tab and Ctrl+Shift+Tab go round, as Qt's tab widget
    // does; Ctrl+PgDn and Ctrl+PgUp stop at the last and the first page, as the strip's own
    // arrow keys do.
    if (!built() || !(event.modifiers() & Qt::ControlModifier) ||
        (event.modifiers() & Qt::AltModifier))
        return false;
    const bool back = event.modifiers() & Qt::ShiftModifier;
    const int count = m_tabs->count();
    int page = m_tabs->currentIndex();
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
    m_tabs->setCurrentIndex(page);
    return true;
}

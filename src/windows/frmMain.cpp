#include "windows/frmMain.h"

#include "engine/ReadingFields.h"
#include "engine/SunSign.h"
#include "format/ReadingFile.h"
#include "language/EngineText.h"
#include "platform/NativePath.h"
#include "shell/Desktop.h"
#include "shell/Promotion.h"
#include "shell/RecentReadings.h"
#include "shell/modHelp.h"
#include "windows/ClipboardGuard.h"
#include "windows/Layout.h"
#include "windows/LinkLabel.h"
#include "windows/PromotionStrip.h"
#include "windows/RecentMenuText.h"
#include "windows/SignPictures.h"
#include "windows/frmAbout.h"
#include "windows/frmExitScreen.h"
#include "windows/frmSave.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <dirent.h>
#include <sys/resource.h>
#include <utility>

using Layout::Place;

namespace {
constexpr int kClientWidth = 8085;
constexpr int kClientHeight = 6660;
constexpr int kSymptomsHeight = 2115;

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

// The one reading file a drag carries, or nothing.
std::optional<QString> draggedReading(const QMimeData *data)
{
    if (!data || !data->hasUrls() || data->urls().size() != 1)
        return std::nullopt;
    const QUrl url = data->urls().constFirst();
    if (!url.isLocalFile() || !url.fileName().endsWith(QLatin1String(".zod"), Qt::CaseInsensitive))
        return std::nullopt;
    // The name's own bytes, percent-encoded in the address, which need not be UTF-8.
    return NativePath::FromNative(
        QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()));
}

} // namespace

frmMain::frmMain(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmMain"));
    Layout::PrepareWindow(this);

    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(Layout::Px(kClientWidth), Layout::Px(kClientHeight));
    Layout::Paint(client, Qt::white, Qt::black);
    setCentralWidget(client);

    Label61 =
        LinkLabel::promotion(client, "Label61", Promotion::BoardAdvertisement(), Colours::kDarkRed);
    Place(Label61, 975, 0, 6135, 435);
    connect(Label61, &LinkLabel::clicked, this, [] { modHelp::OpenHomeSite(); });

    pages = new QStackedWidget(client);
    pages->setObjectName(QStringLiteral("pages"));
    Place(pages, 53, 480, 8000, 5295);
    fraMain = new QWidget;
    fraMain->setObjectName(QStringLiteral("fraMain"));
    fraResult = new QWidget;
    fraResult->setObjectName(QStringLiteral("fraResult"));
    pages->addWidget(fraMain);
    pages->addWidget(fraResult);

    // The start-up rotation chooses the offer in front.
    fraFullBrand = new PromotionStrip(client, {Promotion::CoBrandText(), Qt::white,
                                               Colours::kDarkRed, QRect(120, 165, 7785, 645)});
    Place(fraFullBrand, 53, 5775, 8000, 850);

    // Never shown: the File menu's Print entry runs its click handler.
    cmdPrint = new QPushButton(tr("&Print"), client);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    Place(cmdPrint, 6120, 8685, 1005, 345);
    cmdPrint->hide();
    connect(cmdPrint, &QPushButton::clicked, this, &frmMain::cmdPrint_Click);

    buildInputPage();
    buildMenus();

    setAcceptDrops(true); // a reading file dropped on the window opens

    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
    adjustSize();
    setFixedSize(size());
    Layout::CenterOnScreen(this);

    Form_Load();
}

void frmMain::buildInputPage()
{
    Label1[1] = Layout::MakeLabel(fraMain, "Label1(1)",
                                  tr("Zelvane brings astrology and homeopathy together for the "
                                     "treatment of ailments. Enter your date of birth below to "
                                     "learn which illnesses your sun sign may make you prone "
                                     "to, and the homeopathic medicine that can cure them."));
    Label1[1]->setFont(Layout::Verdana(8.25, true));
    Label1[1]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1[1]->setWordWrap(true);
    Place(Label1[1], 945, 1080, 6195, 915);
    // A longer translation takes more lines, down into the free space above the name.
    Label1[1]->resize(Label1[1]->width(),
                      std::max(Label1[1]->height(), Label1[1]->heightForWidth(Label1[1]->width())));

    Label1[0] = Layout::MakeLabel(fraMain, "Label1(0)", tr("Name"));
    Place(Label1[0], 1905, 3360, 555, 195);
    Label2 = Layout::MakeLabel(fraMain, "Label2", tr("Birth Day"));
    Place(Label2, 1560, 3810, 900, 195);
    for (QLabel *label : {Label1[0], Label1[1], Label2}) {
        label->setFont(Layout::Verdana(8.25, true));
        Layout::SetTextColor(label, Colours::kDarkRed);
    }
    // The captions may be wider in a fallback face or another language: they grow to the left,
    // keeping their right edges where they stand.
    for (QLabel *label : {Label1[0], Label2}) {
        const QRect stored = label->geometry();
        const int width = std::max(stored.width() * 3 / 2, label->sizeHint().width());
        label->setGeometry(stored.adjusted(stored.width() - width, 0, 0, 0));
        label->setAlignment(Qt::AlignRight | Qt::AlignTop);
    }

    txtName = new QLineEdit(fraMain);
    txtName->setObjectName(QStringLiteral("txtName"));
    txtName->setAccessibleName(tr("Name"));
    Place(txtName, 2595, 3285, 3585, 345);
    Label1[0]->setBuddy(txtName);

    const QFont listFont = Layout::Verdana(9);
    auto makeList = [&](const char *name, const QString &description) {
        auto *list = new QComboBox(fraMain);
        list->setObjectName(QLatin1String(name));
        list->setEditable(false); // pick only
        list->setFont(listFont);
        list->setAccessibleName(description);
        list->setAccessibleDescription(description);
        return list;
    };
    cboMonth = makeList("cboMonth", tr("Birth month"));
    cboDate = makeList("cboDate", tr("Birth day"));
    cboYear = makeList("cboYear", tr("Birth year"));
    Place(cboMonth, 2595, 3735, 1455, 330);
    Place(cboDate, 4080, 3735, 735, 330);
    Place(cboYear, 4845, 3735, 1335, 330);

    cmdProceed = new QPushButton(tr("&Get My Zelvane Reading"), fraMain);
    cmdProceed->setObjectName(QStringLiteral("cmdProceed"));
    cmdProceed->setFont(Layout::Verdana(8.25, true));
    Place(cmdProceed, 2595, 4320, 3585, 375);
    cmdProceed->setDefault(true);
    connect(cmdProceed, &QPushButton::clicked, this, &frmMain::cmdProceed_Click);

    setTabOrder(txtName, cboMonth);
    setTabOrder(cboMonth, cboDate);
    setTabOrder(cboDate, cboYear);
    setTabOrder(cboYear, cmdProceed);

    // Screen readers on Linux name a list by the labels tied to it, not by its accessible
    // name: each list has a label of its own, not shown, since the one caption "Birth Day"
    // stands for all three.
    for (QComboBox *list : {cboMonth, cboDate, cboYear}) {
        auto *label = Layout::MakeLabel(fraMain, "", list->accessibleName());
        label->setObjectName(list->objectName() + QStringLiteral("Label"));
        label->setBuddy(list);
        label->hide();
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

    tabPages = new QStackedWidget(fraResult);
    tabPages->setObjectName(QStringLiteral("tabPages"));
    Place(tabPages, 0, 360, 8000, 4455);
    for (int i = 0; i < 3; ++i) {
        fraTabs[i] = new QWidget;
        fraTabs[i]->setObjectName(QStringLiteral("fraTabs(%1)").arg(i));
        tabPages->addWidget(fraTabs[i]);
    }

    cmdBack = new QPushButton(tr("&Back"), fraResult);
    cmdBack->setObjectName(QStringLiteral("cmdBack"));
    Place(cmdBack, 6900, 4860, 1005, 345);
    connect(cmdBack, &QPushButton::clicked, this, &frmMain::cmdBack_Click);

    // The rows of the first sub-page leave no line free under the sign: the cusp note stands in
    // the strip below the sub-page, beside Back, while that sub-page is in front.
    lblCusp = Layout::MakeLabel(fraResult, "lblCusp", QString());
    lblCusp->setFont(Layout::Verdana(8.25, false, false));
    Layout::SetTextColor(lblCusp, Colours::kDarkRed);
    lblCusp->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Place(lblCusp, 120, 4860, 6660, 345);
    lblCusp->hide();
    connect(tabPages, &QStackedWidget::currentChanged, this, &frmMain::updateCuspNote);

    buildSignPage();
    buildHealthPage();
    buildRemedyPage();
}

QLabel *frmMain::addCaption(int index, QWidget *page, const QString &text, int left, int top)
{
    QLabel *label = Layout::MakeLabel(page, "", text);
    label->setObjectName(QStringLiteral("lblCaption(%1)").arg(index));
    label->setFont(Layout::Verdana(8.25, true));
    Layout::SetTextColor(label, Colours::kDarkRed);
    label->move(Layout::Px(left), Layout::Px(top));
    label->adjustSize();
    lblCaption[index] = label;
    return label;
}

QLabel *frmMain::addValue(int index, QWidget *page, int left, int top)
{
    QLabel *label = Layout::MakeLabel(page, "", QString());
    label->setObjectName(QStringLiteral("lblResult(%1)").arg(index));
    Layout::SetTextColor(label, Colours::kRed);
    label->move(Layout::Px(left), Layout::Px(top));
    lblResult[index] = label;
    return label;
}

static_assert(frmMain::signFieldValue(modZelvane::kSignFields.size() - 1) ==
              frmMain::FamousPersonValue);

void frmMain::buildSignPage()
{
    using modZelvane::kSignFields;
    QWidget *page = fraTabs[0];
    // The rows of kSignFields: the sign's name, then the other fields.
    constexpr std::array<int, kSignFields.size()> tops{120,  450,  795,  1125, 1455,
                                                       1800, 2130, 2460, 2805, 3135};
    const auto captionIndex = [](std::size_t row) { return row == 0 ? 0 : 29 - int(row); };
    // The values stand in one column right of the widest caption: at their stored place unless
    // a translated caption needs more room.
    int valueLeft = Layout::Px(1800);
    for (std::size_t row = 0; row < kSignFields.size(); ++row) {
        const QLabel *caption =
            addCaption(captionIndex(row), page, EngineText::FieldText(kSignFields[row].Caption),
                       120, tops[row]);
        valueLeft = std::max(valueLeft, caption->geometry().right() + Layout::Px(120));
    }
    for (std::size_t row = 0; row < kSignFields.size(); ++row)
        addValue(signFieldValue(row), page, 0, tops[row])->move(valueLeft, Layout::Px(tops[row]));
    QLabel *famous = lblResult[FamousPersonValue];
    famous->setWordWrap(true);
    Place(famous, 1800, 3135, 6100, 405);
    famous->setGeometry(famous->geometry().adjusted(valueLeft - famous->x(), 0, 0, 0));
    famous->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // Each trait's caption over its box, side by side.
    for (int i = 0; i < 2; ++i) {
        const int left = i == 0 ? 120 : 4140;
        const QString caption = EngineText::FieldText(modZelvane::kSignTraits[i].Caption);
        addCaption(19 - i, page, caption, left, 3615);
        auto *box = new QPlainTextEdit(page);
        box->setObjectName(QStringLiteral("txtTraits(%1)").arg(i));
        box->setReadOnly(true);
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        box->setAccessibleName(caption);
        Layout::Paint(box, Qt::white, Colours::kRed);
        ClipboardGuard::protect(box);
        txtTraits[i] = box;
    }
    Place(txtTraits[0], 120, 3810, 3750, 500);
    Place(txtTraits[1], 4140, 3810, 3750, 500);

    picSunSign = new QLabel(page);
    picSunSign->setObjectName(QStringLiteral("picSunSign"));
    Place(picSunSign, 4935, 120, 3000, 3000);
}

void frmMain::buildHealthPage()
{
    QWidget *page = fraTabs[1];
    addCaption(HealthValue, page, EngineText::FieldText(modZelvane::kHealthField.Caption), 120,
               240);
    QLabel *health = addValue(HealthValue, page, 120, 435);
    health->setWordWrap(true);
    health->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Place(health, 120, 435, 7725, 1995);
}

void frmMain::buildRemedyPage()
{
    QWidget *page = fraTabs[2];
    using namespace modZelvane;
    // The left column: each caption over its value, both numbered as the value.
    struct Row {
        int index;
        const RemedyField &field;
        int captionTop, valueTop;
    };
    const Row rows[] = {
        {MedicineNameValue, kMedicineNameField, 240, 495},
        {LatinNameValue, kRemedyNames[0], 750, 990},
        {LatinNameValue + 1, kRemedyNames[1], 1245, 1500},
        {LatinNameValue + 2, kRemedyNames[2], 1740, 1995},
        {SideEffectsValue, kSideEffectsField, 2250, 2445},
    };
    for (const Row &row : rows) {
        addCaption(row.index, page, EngineText::FieldText(row.field.Caption), 240, row.captionTop);
        addValue(row.index, page, 240, row.valueTop);
    }
    lblResult[MedicineNameValue]->setFont(Layout::Verdana(8.25, true));
    QLabel *sideEffects = lblResult[SideEffectsValue];
    sideEffects->setWordWrap(true);
    sideEffects->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Place(sideEffects, 240, 2445, 3525, 1095);

    QLabel *symptomsCaption =
        addCaption(SymptomsValue, page, EngineText::FieldText(kSymptomsField.Caption), 5160, 240);
    symptomsCaption->setWordWrap(true);
    symptomsCaption->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Place(symptomsCaption, 5160, 240, 2130, 435);
    QLabel *symptoms = addValue(SymptomsValue, page, 5160, 675);
    symptoms->setWordWrap(true);
    symptoms->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Place(symptoms, 5160, 675, 1845, kSymptomsHeight);

    // In the free space below the remedy's columns.
    lblHealthNotice = Layout::MakeLabel(page, "lblHealthNotice",
                                        EngineText::RulesText(modZelvane::kHealthNotice));
    QFont noticeFont = Layout::Verdana(8.25, true);
    noticeFont.setItalic(true);
    lblHealthNotice->setFont(noticeFont);
    Layout::SetTextColor(lblHealthNotice, Colours::kDarkRed);
    lblHealthNotice->setWordWrap(true);
    lblHealthNotice->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Place(lblHealthNotice, 240, 3690, 7500, 570);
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
    mnuOpen = add(file, "mnuOpen", tr("&Open Reading..."), [this] { mnuOpen_Click(); });
    mnuOpen->setShortcut(QKeySequence::Open);
    mnuRecent = file->addMenu(tr("Open &Recent"));
    mnuRecent->setObjectName(QStringLiteral("mnuRecent"));
    // Read when shown: the list may have changed in another copy's run, and start-up need not
    // read it.
    connect(mnuRecent, &QMenu::aboutToShow, this, &frmMain::fillRecentMenu);
    mnuRecent->setToolTipsVisible(true); // the whole path of a shortened entry
    mnuPrint = add(file, "mnuPrint", tr("&Print"), [this] { cmdPrint_Click(); });
    mnuBack = add(file, "mnuBack", tr("&Back"), [this] { cmdBack_Click(); });
    file->addSeparator();
    mnuExit = add(file, "mnuExit", tr("E&xit"), [this] { close(); });

    QMenu *help = menuBar()->addMenu(tr("&Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    mnuOnline = add(help, "mnuOnline", tr("&Online Help"), [] { modHelp::OpenOnlineHelp(); });
    mnuVisit = add(help, "mnuVisit", tr("&Visit Us Online"), [] { modHelp::OpenHomeSite(); });
    help->addSeparator();
    mnuUpdate = add(help, "mnuUpdate", tr("Check for Software &Update"),
                    [] { modHelp::OpenProductDownload(); });
    help->addSeparator();
    mnuAbout = add(help, "mnuAbout", tr("&About Software"), [] {
        // Modal, and made afresh at each opening.
        frmAbout box;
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
    cboMonth->setCurrentIndex(0);
    cboDate->setCurrentIndex(0);
    cboYear->setCurrentIndex(0);
    pages->setCurrentWidget(fraMain);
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

void frmMain::proceed(modZelvane::LeapYearRule leapYears)
{
    if (!ValidateBirthDate(leapYears))
        return;
    // A new reading starts with the text the program makes for it.
    m_reading = {modZelvane::AcceptBirthDetails(
                     toStd(txtName->text()),
                     modZelvane::kMonthNames[std::clamp(cboMonth->currentIndex(), 0, 11)],
                     toStd(cboDate->currentText()), toStd(cboYear->currentText())),
                 {}};
    const modZelvane::BirthDetails &details = m_reading.details;

    ShowReading(QString::fromStdString(details.strSunSign),
                QString::fromStdString(details.strRemedyName));
    lblCusp->setText(EngineText::CuspNoteText(details.strBirthMonth, details.intBirthDay));
    // The first sub-page, with its tab marked: the strip always marks the page shown.
    TS->setCurrentIndex(0);
    TS_Click();
    updateCuspNote();
    pages->setCurrentWidget(fraResult);
}

void frmMain::updateCuspNote()
{
    lblCusp->setVisible(!lblCusp->text().isEmpty() && tabPages->currentWidget() == fraTabs[0]);
}

void frmMain::ShowReading(const QString &signName, const QString &remedyName)
{
    if (!TS)
        buildResultPage(); // first reading: start-up does not pay for the result page
    using namespace modZelvane;
    using EngineText::FieldValue;
    const auto setLine = [this](int index, const QString &text) {
        lblResult[index]->setText(text);
        lblResult[index]->adjustSize();
    };
    setLine(signFieldValue(0), EngineText::SignText(toStd(signName)));
    setLine(MedicineNameValue, remedyName.toUpper());

    if (const auto row = FindSign(toStd(signName))) {
        const SignProfile &sign = SignTable[*row];
        lblResult[HealthValue]->setText(FieldValue(sign, kHealthField));
        // The sign's name is shown as given; the other fields follow it, the last one wrapping.
        for (std::size_t row = 1; row + 1 < kSignFields.size(); ++row)
            setLine(signFieldValue(row), FieldValue(sign, kSignFields[row]));
        lblResult[FamousPersonValue]->setText(FieldValue(sign, kSignFields.back()));
        for (std::size_t i = 0; i < kSignTraits.size(); ++i)
            txtTraits[i]->setPlainText(FieldValue(sign, kSignTraits[i]));
        picSunSign->setPixmap(SignPictures::Picture(static_cast<int>(*row) + 1));
        picSunSign->setProperty("pictureKey", SignPictures::Key(static_cast<int>(*row) + 1));
        picSunSign->setAccessibleName(tr("%1 sign").arg(lblResult[SunSignValue]->text()));
    }

    if (const auto row = FindRemedy(toStd(remedyName))) {
        const RemedyProfile &remedy = RemedyTable[*row];
        for (std::size_t i = 0; i < kRemedyNames.size(); ++i)
            setLine(LatinNameValue + int(i), FieldValue(remedy, kRemedyNames[i]));
        // One complaint per line.
        QLabel *symptoms = lblResult[SymptomsValue];
        symptoms->setText(FieldValue(remedy, kSymptomsField)
                              .replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        // A fallback face may need more lines than the stored box holds: grow downwards into
        // the free part of the page rather than clip a complaint.
        symptoms->resize(symptoms->width(), std::max(Layout::Px(kSymptomsHeight),
                                                     symptoms->heightForWidth(symptoms->width())));
        lblResult[SideEffectsValue]->setText(FieldValue(remedy, kSideEffectsField));
    }
}

void frmMain::TS_Click()
{
    tabPages->setCurrentWidget(fraTabs[std::clamp(TS->currentIndex(), 0, 2)]);
}

void frmMain::cmdBack_Click()
{
    pages->setCurrentWidget(fraMain);
}

frmMain::~frmMain() = default;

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
    Desktop::OpenDialog dialog;
    dialog.title = tr("Open a Zelvane Reading");
    dialog.nameFilters = {tr("Zelvane reading (%1)").arg(QStringLiteral("*.zod")),
                          tr("All files (%1)").arg(QStringLiteral("*"))};
    dialog.directory = lastFolder();
    if (const std::optional<QString> path = Desktop::current().askOpenPath(this, dialog))
        OpenReadingFile(*path);
}

void frmMain::OpenReadingFile(const QString &path)
{
    const ReadingFile::ReadResult read = ReadingFile::Read(path);
    if (!read.entry) {
        if (m_settings)
            RecentReadings::Remove(*m_settings, path);
        Desktop::current().showMessage(
            this,
            tr("The file \"%1\" could not be opened as a Zelvane reading: %2.")
                .arg(QDir::toNativeSeparators(NativePath::ForDisplay(path)), read.error),
            Desktop::Icon::Error);
        return;
    }
    // The details go where the user would have typed and picked them, and the proceed runs
    // as if its button had been pressed, by the rule the file was read by: 29 February 1900,
    // saved by earlier versions, opens as it did.
    txtName->setText(read.entry->name);
    cboMonth->setCurrentIndex(read.entry->monthPosition);
    cboDate->setCurrentIndex(read.entry->dayPosition);
    cboYear->setCurrentIndex(read.entry->yearPosition);
    proceed(modZelvane::LeapYearRule::EveryFourthYear);
    // The text saved with the details is the reading's text; the file stays as it is.
    m_reading.savedRtf = read.savedRtf;
    rememberReading(path);
    if (!read.textError.isEmpty()) {
        Desktop::current().showMessage(
            this,
            tr("The saved text of \"%1\" could not be read: %2. The reading of its "
               "birth details is shown instead.")
                .arg(QDir::toNativeSeparators(path), read.textError),
            Desktop::Icon::Information);
    }
}

void frmMain::rememberReading(const QString &path)
{
    if (m_settings)
        RecentReadings::Add(*m_settings, path);
}

QString frmMain::lastFolder() const
{
    if (!m_settings)
        return QString();
    const QStringList recent = RecentReadings::Load(*m_settings);
    return recent.isEmpty() ? QString() : QFileInfo(recent.constFirst()).absolutePath();
}

void frmMain::fillRecentMenu()
{
    mnuRecent->clear();
    if (m_settings)
        m_settings->refresh(); // another copy may have listed readings since
    const QStringList recent = m_settings ? RecentReadings::Load(*m_settings) : QStringList();
    for (qsizetype i = 0; i < recent.size(); ++i) {
        const QString &path = recent.at(i);
        QAction *entry =
            mnuRecent->addAction(RecentMenuText::Label(i + 1, path, mnuRecent->fontMetrics()));
        entry->setToolTip(RecentMenuText::ToolTip(path));
        entry->setObjectName(QStringLiteral("mnuRecent(%1)").arg(i));
        entry->setData(path);
        connect(entry, &QAction::triggered, this, [this, path] { OpenReadingFile(path); });
    }
    if (recent.isEmpty()) {
        QAction *none = mnuRecent->addAction(tr("No Recent Readings"));
        none->setEnabled(false);
    }
    mnuRecent->addSeparator();
    QAction *clear = mnuRecent->addAction(tr("&Clear List"));
    clear->setObjectName(QStringLiteral("mnuRecentClear"));
    clear->setEnabled(!recent.isEmpty());
    connect(clear, &QAction::triggered, this, [this] {
        if (m_settings)
            RecentReadings::Clear(*m_settings);
    });
}

void frmMain::dragEnterEvent(QDragEnterEvent *event)
{
    if (draggedReading(event->mimeData()))
        event->acceptProposedAction();
}

void frmMain::dropEvent(QDropEvent *event)
{
    if (const std::optional<QString> path = draggedReading(event->mimeData())) {
        event->acceptProposedAction();
        // After the drop has ended: a refusal's message must not hold up the drag's source.
        QMetaObject::invokeMethod(
            this, [this, file = *path] { OpenReadingFile(file); }, Qt::QueuedConnection);
    }
}

void frmMain::BringOfferToFront(bool fullBrand)
{
    fraFullBrand->bringOfferToFront(fullBrand);
}

void frmMain::keyPressEvent(QKeyEvent *event)
{
    // Enter that the name box or a list leaves unused gets the reading, as a dialog's default
    // button would; a window of this kind has no default button of its own.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier &&
        pages->currentWidget() == fraMain) {
        cmdProceed->click();
        return;
    }
    QMainWindow::keyPressEvent(event);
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

/*
 * The constructor places the page's labels, fields and button, sets the Tab order, then fills the
 * lists and empties the fields through clearInput. accept() runs its checks in a fixed order: the
 * name and date through dateAccepted, then whether the place has a zone, then Birth::Complete with
 * the time and zone. At the first failure it shows a message, puts the focus on the field to mend
 * and returns nothing. fill() puts a saved entry's list positions and texts back into the same
 * controls. fitTexts() lets the introduction grow downwards and widens each caption to the left.
 */
#include "windows/InputPage.h"

#include "birth/Birth.h"
#include "desktop/Desktop.h"
#include "language/EngineText.h"
#include "windows/Layout.h"
#include "windows/NamedList.h"
#include "windows/PlaceBox.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

#include <algorithm>

using Layout::Place;

namespace {
// The page's texts stay in the main window's context, where the translations have them.
struct Texts {
    // Q_DECLARE_TR_FUNCTIONS gives Texts a static tr() that looks strings up under the context
    // frmMain.
    Q_DECLARE_TR_FUNCTIONS(frmMain)
};

// QString::toStdString gives UTF-8, the form in which the modZelvane calls below receive the name,
// day and year.
std::string toStd(const QString &text)
{
    return text.toStdString();
}
} // namespace

InputPage::InputPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("fraMain"));
    m_intro =
        Layout::MakeLabel(this, "Label1(1)",
                          Texts::tr("Zelvane brings astrology and homeopathy together. Enter "
                                    "your date of birth below to learn which health "
                                    "tendencies astrology gives your sun sign, and the tissue "
                                    "salt that tradition associates with them."));
    m_intro->setFont(Layout::Verdana(8.25, true));
    m_intro->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_intro->setWordWrap(true);
    Place(m_intro, 945, 1080, 6195, 915);

    // The rows from the name down to the place of birth, each a caption and its field; the
    // time and place rows are optional, empty and the computer's zone on a fresh start.
    m_nameCaption = Layout::MakeLabel(this, "Label1(0)", Texts::tr("Name"));
    Place(m_nameCaption, 1905, 2910, 555, 195);
    m_dayCaption = Layout::MakeLabel(this, "Label2", Texts::tr("Birth Day"));
    Place(m_dayCaption, 1560, 3360, 900, 195);
    m_timeCaption = Layout::MakeLabel(this, "lblTime", Texts::tr("Time of Birth"));
    Place(m_timeCaption, 1260, 3810, 1200, 195);
    m_placeCaption = Layout::MakeLabel(this, "lblPlace", Texts::tr("Place of Birth"));
    Place(m_placeCaption, 1260, 4260, 1200, 195);
    for (QLabel *label : {m_nameCaption, m_intro, m_dayCaption, m_timeCaption, m_placeCaption}) {
        label->setFont(Layout::Verdana(8.25, true));
        Layout::SetTextColour(label, Colours::kDarkRed);
    }
    for (QLabel *label : {m_nameCaption, m_dayCaption, m_timeCaption, m_placeCaption})
        label->setAlignment(Qt::AlignRight | Qt::AlignTop);
    // This has to run after the captions have their texts and their bold font, because it measures
    // their size hints.
    fitTexts();

    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("txtName"));
    m_name->setAccessibleName(Texts::tr("Name"));
    Place(m_name, 2595, 2835, 3585, 345);
    // The buddy ties the caption to the field, so a mnemonic in the caption's text moves the focus
    // to the field.
    m_nameCaption->setBuddy(m_name);

    const QFont listFont = Layout::Verdana(9);
    auto makeList = [&](const char *name, const QString &caption) {
        auto *list = new QComboBox(this);
        list->setObjectName(QLatin1String(name));
        list->setEditable(false); // pick only
        list->setFont(listFont);
        NamedList::SetCaption(list, caption);
        return list;
    };
    m_month = makeList("cboMonth", Texts::tr("Birth month"));
    m_day = makeList("cboDate", Texts::tr("Birth day"));
    m_year = makeList("cboYear", Texts::tr("Birth year"));
    Place(m_month, 2595, 3285, 1455, 330);
    Place(m_day, 4080, 3285, 735, 330);
    Place(m_year, 4845, 3285, 1335, 330);

    m_time = new QLineEdit(this);
    m_time->setObjectName(QStringLiteral("txtTime"));
    m_time->setFont(listFont);
    m_time->setAccessibleName(Texts::tr("Time of birth"));
    m_time->setAccessibleDescription(
        Texts::tr("Hours and minutes on a 24-hour clock, such as 14:30; empty when not known"));
    //: Shown in the empty time field: the form of a time, and that it may stay empty.
    m_time->setPlaceholderText(Texts::tr("hh:mm, if known"));
    // The hint reads as clearly as any text (4.5:1): Qt's own placeholder colour is the text's
    // at half strength, 3.9:1 on white.
    QPalette hinted = m_time->palette();
    QColor hint = hinted.color(QPalette::Text);
    // An alpha of 176 out of 255 is about 69% of the text colour, where Qt's default placeholder
    // uses half.
    hint.setAlpha(176);
    hinted.setColor(QPalette::PlaceholderText, hint);
    m_time->setPalette(hinted);
    m_time->setMaxLength(16);
    Place(m_time, 2595, 3735, 2220, 330);
    m_timeCaption->setBuddy(m_time);

    m_place = new PlaceBox(this);
    m_place->setObjectName(QStringLiteral("cboPlace"));
    m_place->setFont(listFont);
    m_place->setAccessibleName(Texts::tr("Place of birth"));
    m_place->setAccessibleDescription(
        Texts::tr("The time zone of the birth: type a city such as Paris or Tokyo, or keep this "
                  "computer's"));
    Place(m_place, 2595, 4185, 3585, 330);
    m_placeCaption->setBuddy(m_place);

    m_proceed = new QPushButton(Texts::tr("&Get My Zelvane Reading"), this);
    m_proceed->setObjectName(QStringLiteral("cmdProceed"));
    m_proceed->setFont(Layout::Verdana(8.25, true));
    Place(m_proceed, 2595, 4680, 3585, 375);
    m_proceed->setDefault(true);
    // The press is only passed on as proceedRequested; nothing on this page calls accept() by
    // itself.
    connect(m_proceed, &QPushButton::clicked, this, &InputPage::proceedRequested);

    // The Tab order follows the rows from top to bottom: name, month, day, year, time, place, then
    // the button.
    setTabOrder(m_name, m_month);
    setTabOrder(m_month, m_day);
    setTabOrder(m_day, m_year);
    setTabOrder(m_year, m_time);
    setTabOrder(m_time, m_place);
    setTabOrder(m_place, m_proceed);
    // clearInput appends the list entries as well as resetting the fields, so it runs here once; a
    // second call would add the months, days and years again.
    clearInput();
}

QWidget *InputPage::nameField() const
{
    return m_name;
}

void InputPage::fitTexts()
{
    // A longer translation takes more lines, down into the free space above the name.
    m_intro->resize(m_intro->width(),
                    std::max(m_intro->height(), m_intro->heightForWidth(m_intro->width())));
    // The captions may be wider in a fallback face or another language: they grow to the left,
    // keeping their right edges where they stand.
    for (QLabel *label : {m_nameCaption, m_dayCaption, m_timeCaption, m_placeCaption}) {
        const QRect stored = label->geometry();
        // A caption at least half again as wide, or wider if its size hint asks for more. For
        // example, a stored width of 100 becomes 150, and adjusted moves only the left edge, by
        // 100 - 150 = -50.
        const int width = std::max(stored.width() * 3 / 2, label->sizeHint().width());
        label->setGeometry(stored.adjusted(stored.width() - width, 0, 0, 0));
    }
}

void InputPage::clearInput()
{
    // Shown in the user's language; the reading keeps the English name of the position.
    for (const std::string_view month : modZelvane::kMonthNames)
        m_month->addItem(EngineText::RulesText(month));
    // Every month lists days 1 to 31; an impossible day is left for ValidateBirthDate in
    // dateAccepted to judge.
    for (int day = 1; day <= 31; ++day)
        m_day->addItem(QString::number(day));
    for (int year = modZelvane::kFirstListYear; year <= modZelvane::kLastListYear; ++year)
        m_year->addItem(QString::number(year));
    m_name->clear();
    m_time->clear();
    m_place->setZoneName(QString());
    // Position 0 in each list: the first month name, day 1 and kFirstListYear.
    m_month->setCurrentIndex(0);
    m_day->setCurrentIndex(0);
    m_year->setCurrentIndex(0);
}

// The entry holds list positions rather than texts, so it lines up with the lists only while they
// keep the order that clearInput gave them.
void InputPage::fill(const ReadingFile::Entry &entry)
{
    m_name->setText(entry.name);
    m_month->setCurrentIndex(entry.monthPosition);
    m_day->setCurrentIndex(entry.dayPosition);
    m_year->setCurrentIndex(entry.yearPosition);
    m_time->setText(entry.time);
    m_place->setZoneName(entry.zone);
}

bool InputPage::dateAccepted()
{
    // The month and day are passed as list positions, but the year is passed as its text; leap
    // years follow the Calendar rule.
    const auto check = modZelvane::ValidateBirthDate(
        toStd(m_name->text()), m_month->currentIndex(), m_day->currentIndex(),
        toStd(m_year->currentText()), modZelvane::LeapYearRule::Calendar);
    if (check == modZelvane::DateCheck::Accepted)
        return true;
    // The message's icon is Error or Information, whichever MessageIconOf gives for this check.
    const auto icon = modZelvane::MessageIconOf(check) == modZelvane::MessageIcon::Error
                          ? Desktop::Icon::Error
                          : Desktop::Icon::Information;
    Desktop::current().showMessage(window(), EngineText::RulesText(modZelvane::MessageText(check)),
                                   icon);
    // Only a missing name moves the focus; after any other refused check the focus stays where it
    // was.
    if (check == modZelvane::DateCheck::MissingName)
        m_name->setFocus();
    return false;
}

std::optional<modZelvane::BirthDetails> InputPage::accept()
{
    if (!dateAccepted())
        return std::nullopt;
    // The clamp keeps the month within the 12 names even when no item is selected, so -1 becomes
    // 0. Here the day goes in as its text, not as its position.
    modZelvane::BirthDetails details = modZelvane::AcceptBirthDetails(
        toStd(m_name->text()), modZelvane::kMonthNames[std::clamp(m_month->currentIndex(), 0, 11)],
        toStd(m_day->currentText()), toStd(m_year->currentText()));
    const std::optional<QString> zone = m_place->zoneName();
    // An empty optional means the typed place matched no known zone; the message quotes the text
    // with its spaces trimmed.
    if (!zone) {
        Desktop::current().showMessage(
            window(),
            Texts::tr("\"%1\" is not a place this computer knows a time zone for. Please choose "
                      "the place of birth from the list, or keep this computer's time zone.")
                .arg(m_place->currentText().trimmed()),
            Desktop::Icon::Information);
        m_place->setFocus();
        return std::nullopt;
    }
    // No refusal means the time and zone were taken and the details can be returned; otherwise
    // refuse tells the user why.
    const std::optional<Birth::Refusal> refusal = Birth::Complete(details, m_time->text(), *zone);
    if (!refusal)
        return details;
    refuse(*refusal);
    return std::nullopt;
}

void InputPage::refuse(const Birth::Refusal &refusal)
{
    Desktop::current().showMessage(window(), refusal.message, Desktop::Icon::Information);
    // Any refusal other than an unknown zone is treated as a problem with the time, so the time
    // field gets the focus.
    if (refusal.kind == Birth::Refusal::Kind::UnknownZone)
        m_place->setFocus();
    else
        m_time->setFocus();
}

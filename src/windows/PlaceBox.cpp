#include "windows/PlaceBox.h"

#include "birth/BirthZone.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QLineEdit>

#include <algorithm>

namespace {
QString computerEntry()
{
    return PlaceBox::tr("This computer's time zone");
}
} // namespace

PlaceBox::PlaceBox(QWidget *parent) : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    addItem(computerEntry(), QString());
    // Typing any part of a place's entry finds it: "york", "Kolkata", "America/".
    completer()->setFilterMode(Qt::MatchContains);
    completer()->setCaseSensitivity(Qt::CaseInsensitive);
    completer()->setCompletionMode(QCompleter::PopupCompletion);
}

QString PlaceBox::entryText(const QString &name)
{
    const QString place = BirthZone::PlaceOf(name.toLatin1());
    return place == name ? name : place + QStringLiteral(" (") + name + u')';
}

void PlaceBox::listPlaces()
{
    if (std::exchange(m_listed, true))
        return;
    const QString typed = currentText();
    const int chosen = currentIndex();
    // The computer's zone by name, now that it is looked up.
    const BirthZone::Computer computer = BirthZone::ComputerZone();
    setItemText(0,
                computerEntry() + QStringLiteral(" (") + QString::fromLatin1(computer.name) + u')');
    const QStringList names = BirthZone::PlaceNames();
    std::vector<std::pair<QString, QString>> places;
    places.reserve(static_cast<std::size_t>(names.size()));
    for (const QString &name : names)
        places.emplace_back(entryText(name), name);
    std::sort(places.begin(), places.end(), [](const auto &a, const auto &b) {
        return QString::localeAwareCompare(a.first, b.first) < 0;
    });
    for (const auto &[entry, name] : places) {
        if (findData(name) < 0)
            addItem(entry, name);
    }
    // What stood in the field stays: the entry chosen, or the text typed so far.
    if (chosen == 0 && typed == computerEntry())
        setCurrentIndex(0);
    else
        setEditText(typed);
}

void PlaceBox::focusInEvent(QFocusEvent *event)
{
    listPlaces();
    QComboBox::focusInEvent(event);
}

void PlaceBox::showPopup()
{
    listPlaces();
    QComboBox::showPopup();
}

std::optional<QString> PlaceBox::zoneName()
{
    const QString text = currentText().trimmed();
    if (text.isEmpty() || text.compare(itemText(0), Qt::CaseInsensitive) == 0 ||
        text.compare(computerEntry(), Qt::CaseInsensitive) == 0)
        return QString();
    // The listed places answer: an entry, a database name, or the place alone when exactly
    // one zone has it.
    listPlaces();
    std::optional<QString> found;
    for (int i = 1; i < count(); ++i) {
        const QString name = itemData(i).toString();
        if (itemText(i).compare(text, Qt::CaseInsensitive) == 0 ||
            name.compare(text, Qt::CaseInsensitive) == 0)
            return name;
        if (BirthZone::PlaceOf(name.toLatin1()).compare(text, Qt::CaseInsensitive) == 0) {
            if (found)
                return std::nullopt;
            found = name;
        }
    }
    if (found)
        return found;
    // A name the database has that the list leaves out (an older name, Etc/GMT+5).
    if (BirthZone::IsDatabaseName(text.toLatin1()) && text.toLatin1() == text.toUtf8())
        return text;
    return std::nullopt;
}

void PlaceBox::setZoneName(const QString &name)
{
    if (name.isEmpty()) {
        setCurrentIndex(0);
        return;
    }
    listPlaces();
    const int at = findData(name);
    if (at >= 0)
        setCurrentIndex(at);
    else
        setEditText(name);
}

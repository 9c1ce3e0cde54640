// The place of birth on the input page: a list of the time-zone database's zones, found by
// typing a city or region ("Paris", "New York", "Kolkata"), with the computer's own zone first
// and chosen until another is. The zones are listed when the field is first used, never at
// start.
#pragma once

#include <QComboBox>

#include <optional>

class PlaceBox : public QComboBox {
    Q_OBJECT
public:
    explicit PlaceBox(QWidget *parent = nullptr);

    // The database's name of the zone chosen or typed (a place's entry, its name, or the city
    // alone when one zone has it, in any case); empty for the computer's zone; nothing when
    // the text names no zone the database has. Lists the places first when they are not yet.
    std::optional<QString> zoneName();
    // Shows a zone by its database name; empty for the computer's.
    void setZoneName(const QString &name);

    // The entry a zone's name is listed as: "New York (America/New_York)".
    static QString entryText(const QString &name);

protected:
    void focusInEvent(QFocusEvent *event) override;
    void showPopup() override;

private:
    void listPlaces();
    bool m_listed = false;
};

// The main window's input page, "fraMain": the introduction, the name, the birth day, the time and
// the place of birth, and the button that gets the reading. It checks what the user entered and
// turns it into birth details; the main window shows the reading.
#pragma once

#include "birth/Birth.h"
#include "engine/SunSign.h"
#include "format/ReadingFile.h"

#include <QWidget>

#include <optional>

class PlaceBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class InputPage : public QWidget {
    Q_OBJECT
public:
    explicit InputPage(QWidget *parent = nullptr);

    // The birth details entered, their sign that of the Sun at the time and place of birth; or
    // nothing, the user told why and the focus on the field to mend.
    std::optional<modZelvane::BirthDetails> accept();
    // Tells the user why the time or place of birth cannot be used, the focus on its field.
    void refuse(const Birth::Refusal &refusal);

    // A saved reading's details put where the user would have typed and picked them.
    void fill(const ReadingFile::Entry &entry);

    // The captions fitted to their texts (a longer translation, a fallback face); again after
    // the window is laid out at another scale.
    void fitTexts();

    // The name field, where typing goes; the button that gets the reading, last in Tab order.
    QWidget *nameField() const;
    QPushButton *proceedButton() const { return m_proceed; }

signals:
    // The button was pressed (or Enter given to it): the reading of what is entered is wanted.
    void proceedRequested();

private:
    // The lists' entries and every field empty, as on a fresh start.
    void clearInput();
    bool dateAccepted();

    // Object names, which tests, screen readers and the layout know, are given beside each.
    QLabel *m_intro;        // Label1(1)
    QLabel *m_nameCaption;  // Label1(0)
    QLabel *m_dayCaption;   // Label2
    QLabel *m_timeCaption;  // lblTime
    QLabel *m_placeCaption; // lblPlace
    QLineEdit *m_name;      // txtName
    QComboBox *m_month;     // cboMonth
    QComboBox *m_day;       // cboDate
    QComboBox *m_year;      // cboYear
    QLineEdit *m_time;      // txtTime: empty when not known
    PlaceBox *m_place;      // cboPlace: the place of birth, its time zone
    QPushButton *m_proceed; // cmdProceed
};

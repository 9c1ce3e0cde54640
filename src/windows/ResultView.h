// The main window's result, "fraResult": the strip of page tabs ("TS"), the three pages of a
// reading, Back, and the cusp note of a birth day on a sign's boundary. Its controls are made
// with the first reading: a start pays only for the input page.
#pragma once

#include "document/Reading.h"

#include <QWidget>

class HealthPage;
class QKeyEvent;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTabBar;
class RemedyPage;
class SignPage;

class ResultView : public QWidget {
    Q_OBJECT
public:
    explicit ResultView(QWidget *parent = nullptr);

    // Whether the controls are made (a reading was shown).
    bool built() const { return m_tabs != nullptr; }

    // Fills the pages for the reading's sign and remedy, making them with the first reading. Does
    // not change the page in front.
    void showPages(const Reading &reading);

    // Begins a new reading: the pages filled, the cusp note's text, the first page in front with
    // its tab named for the reading, for a screen reader.
    void begin(const Reading &reading);

    // Ctrl+Tab, Ctrl+PgDn and their reverses, whichever control of the reading has the focus:
    // whether it was one.
    bool switchTab(const QKeyEvent &event);

    // Lines the cusp note needs below its strip while it is shown, in pixels, and those it has.
    int cuspRoomWanted() const;
    int cuspRoom() const;
    // Gives the cusp note this many pixels below its strip.
    void setCuspRoom(int room);

    // The page tabs, which begin the result for the focus; Back, last of it in Tab order.
    QWidget *tabs() const;
    QPushButton *backButton() const { return m_back; }

signals:
    void backRequested();

private:
    void build();
    void updateCuspNote();

    // Object names, which tests, screen readers and the layout know, are given beside each.
    QTabBar *m_tabs = nullptr;            // TS
    QStackedWidget *m_tabPages = nullptr; // tabPages: one of the three pages in front
    SignPage *m_signPage = nullptr;       // fraTabs(0)
    HealthPage *m_healthPage = nullptr;   // fraTabs(1)
    RemedyPage *m_remedyPage = nullptr;   // fraTabs(2)
    QPushButton *m_back = nullptr;        // cmdBack
    QLabel *m_cuspNote = nullptr;         // lblCusp
};

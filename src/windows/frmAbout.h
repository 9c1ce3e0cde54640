// The about box: the program's name and description, the maker's home site and the offer to
// brand the program for another site. Modal, made afresh at each opening.
#pragma once

#include <QDialog>

class LinkLabel;
class QFrame;
class QLabel;
class QPushButton;

class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget *parent = nullptr);

private:
    void cmdOK_Click();
    void lblHomePage_Click();
    void lblCoBrand_Click();

    // Controls; tests and screen readers find them by the names the program gives them.
    QLabel *m_icon = nullptr;         // "picIcon"
    QPushButton *m_ok = nullptr;      // "cmdOK"
    LinkLabel *m_homeLink = nullptr;  // "lblHomePage"
    QLabel *m_offer = nullptr;        // "Label3"
    LinkLabel *m_offerLink = nullptr; // "lblCoBrand"
    QFrame *m_rule = nullptr;         // "Line2"
    QLabel *m_title = nullptr;        // "Label2"
    QLabel *m_about = nullptr;        // "Label1"
};

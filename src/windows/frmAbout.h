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

    // Controls, named as the program names them.
    QLabel *picIcon = nullptr;
    QPushButton *cmdOK = nullptr;
    LinkLabel *lblHomePage = nullptr;
    QLabel *Label3 = nullptr;
    LinkLabel *lblCoBrand = nullptr;
    QFrame *Line2 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label1 = nullptr;

    void cmdOK_Click();
    void lblHomePage_Click();
    void lblCoBrand_Click();
};

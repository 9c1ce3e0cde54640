// The screen left on the desktop when the main window closes: the support message of the day,
// a link to the maker's board, the maker's other programs and the friend referral form.
// Closing it ends the program.
#pragma once

#include "promotion/modTellAFriend.h"

#include <QWidget>

class LinkLabel;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class frmExitScreen : public QWidget {
    Q_OBJECT
public:
    explicit frmExitScreen(QWidget *parent = nullptr);

    // Controls, named as the program names them.
    QLabel *Picture1 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QPushButton *Check1 = nullptr; // a check box drawn as a push button
    QPushButton *cmdClose = nullptr;
    QGroupBox *Frame2 = nullptr;
    QLineEdit *txtName = nullptr;
    QLineEdit *txtEmail = nullptr;
    // Below the frame's inner area: never seen and never focused; its first text is sent.
    QPlainTextEdit *txtMessage = nullptr;
    QLineEdit *txtFriendName = nullptr;
    QLineEdit *txtFriendEmail = nullptr;
    QPushButton *cmdSubmit = nullptr;
    QGroupBox *Frame6 = nullptr;
    QLabel *Label3 = nullptr;
    LinkLabel *lblGoToHome = nullptr;

    // A box's text as the program handles it: the message box's line breaks are "\r\n".
    QString fieldText(modTellAFriend::Field field) const;
    void setFieldText(modTellAFriend::Field field, const QString &text);

    void Check1_Click();
    void cmdClose_Click();
    void cmdSubmit_Click();
    void lblGoToHome_Click();

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildReferralForm();
    void buildDownloadFrame();
    void Form_Load();
    void Form_Unload();
    QWidget *fieldBox(modTellAFriend::Field field) const;
};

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

    // A box's text as the program handles it: the message box's line breaks are "\r\n".
    QString fieldText(modTellAFriend::Field field) const;
    void setFieldText(modTellAFriend::Field field, const QString &text);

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
    void Check1_Click();
    void cmdClose_Click();
    void cmdSubmit_Click();
    void lblGoToHome_Click();

    // Controls; tests and screen readers find them by the names the program gives them
    // ("Picture1", "Check1", "cmdClose", ...).
    QLabel *m_picture = nullptr;      // "Picture1"
    QLabel *m_title = nullptr;        // "Label1"
    QLabel *m_support = nullptr;      // "Label2"
    QPushButton *m_visit = nullptr;   // "Check1", a check box drawn as a push button
    QPushButton *m_exit = nullptr;    // "cmdClose"
    QGroupBox *m_referral = nullptr;  // "Frame2"
    QLineEdit *m_yourName = nullptr;  // "txtName"
    QLineEdit *m_yourEmail = nullptr; // "txtEmail"
    // Below the frame's inner area: never seen and never focused; its first text is sent.
    QPlainTextEdit *m_message = nullptr; // "txtMessage"
    QLineEdit *m_friendName = nullptr;   // "txtFriendName"
    QLineEdit *m_friendEmail = nullptr;  // "txtFriendEmail"
    QPushButton *m_refer = nullptr;      // "cmdSubmit"
    QGroupBox *m_download = nullptr;     // "Frame6"
    QLabel *m_downloadText = nullptr;    // "Label3"
    LinkLabel *m_homeLink = nullptr;     // "lblGoToHome"
};

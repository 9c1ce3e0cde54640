// The preview window of the main window's Print command: the reading as rich text that the
// user may edit, print on the default printer, or save as a reading file or a PDF.
#pragma once

#include <QDialog>

class LinkLabel;
class QFrame;
class QPushButton;
class QTextEdit;

class frmSave : public QDialog {
    Q_OBJECT
public:
    explicit frmSave(QWidget *parent = nullptr);
    ~frmSave() override;

    QFrame *fraFullBrand;
    LinkLabel *lblCobrand;
    LinkLabel *lblFullBrand;
    QPushButton *cmdSave;
    QPushButton *cmdPrint;
    QTextEdit *RTB;
    LinkLabel *Label61;

    void cmdPrint_Click();
    void cmdSave_Click();

private:
    void Form_Load();
    // The save dialog opened with this file type chosen, then the chosen file written whole.
    void saveAs(int chosenType);
    void Form_Unload();
};

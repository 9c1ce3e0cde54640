// The preview window of the main window's Print command: the reading as rich text that the
// user may edit, print through the desktop's print dialog, or save as a reading file or a PDF.
// Closing it with changes not saved as a reading file asks first.
#pragma once

#include "document/Reading.h"

#include <QDialog>

#include <memory>
#include <optional>

class LinkLabel;
class PreviewLinks;
class PromotionStrip;
class QPushButton;
class QTextEdit;

class frmSave : public QDialog {
    Q_OBJECT
public:
    // The reading the main window shows: its details go into the reading file, its text
    // into the box. Without one the box is empty.
    explicit frmSave(const Reading &reading = {}, QWidget *parent = nullptr);
    ~frmSave() override;

    // Shows this reading from now on, as a window made for it would: its text, nothing to undo,
    // no change, the caret at the start, nothing saved yet. A window closed before opens again
    // with it (made once, a window opens at once: a new one costs the display server a window
    // and its picture memory each time).
    void Form_Load(const Reading &reading);
    // Does now, off screen, what the first showing would otherwise do while the user waits: the
    // reading's fonts and their glyphs, its layout at the box's width, the buttons' pictures,
    // the window itself. Leaves the window closed and empty.
    void prepare();

    // The folder the save dialog starts in (with its suggested name), when not the toolkit's.
    void setSaveFolder(const QString &folder) { m_saveFolder = folder; }
    // The text as last saved from this window (RTF), so the reading keeps it: the bytes it
    // came as when it was saved unchanged.
    const std::optional<QByteArray> &savedRtf() const { return m_savedRtf; }

    // Escape and the close box: a text changed since it opened or was last saved is not
    // dropped without asking.
    void reject() override;
    // Closed, by any way: the links go off and the text is let go.
    void done(int result) override;

signals:
    // A reading file was written (for the list of recent readings).
    void readingFileSaved(const QString &path);

private:
    void cmdPrint_Click();
    void cmdSave_Click();
    // The save dialog opened with this file type chosen, then the chosen file written whole;
    // false when cancelled or failed. Only a reading file saves the text: after a PDF it is
    // still a change.
    bool saveAs(int chosenType);
    // The text as it goes into a reading file: the bytes it was filled from or last saved as
    // while unchanged, else written afresh.
    QByteArray textAsRtf() const;
    void Form_Unload();

    // Controls; tests and screen readers find them by the names the program gives them.
    PromotionStrip *m_offer; // "fraFullBrand"
    QPushButton *m_save;     // "cmdSave"
    QPushButton *m_print;    // "cmdPrint"
    QTextEdit *m_text;       // "RTB"
    LinkLabel *m_boardLink;  // "Label61"
    Reading m_reading;
    PreviewLinks *m_links = nullptr; // owned by m_text
    // What m_text lays its text out for at a scale other than 1 (none at 1).
    std::unique_ptr<QPaintDevice> m_paper;
    QString m_saveFolder;
    bool m_askingPrintService = false; // Print waits for the print system's answer
    std::optional<QByteArray> m_savedRtf;
};

// The desktop seam: every effect that leaves the program goes through this one interface, so
// the program runs with the real desktop and tests run with a recording fake.
#pragma once

#include "printing/PrintQueue.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class QPrinter;
class QWidget;

// The title of every message box that names no other.
inline const QString kApplicationTitle = QStringLiteral("QV Zelvane");

class Desktop {
public:
    enum class Icon { Error, Information, Warning };
    // With YesNo, Yes is the default; with YesNoDefaultNo, No is (a question whose Yes loses
    // something); with Save, Discard and Cancel, Save is the default and Escape answers Cancel.
    enum class Buttons { Ok, YesNo, YesNoDefaultNo, SaveDiscardCancel };
    enum class Answer { Ok, Yes, No, Save, Discard, Cancel };

    struct FileType {
        QString name;         // e.g. "Rich Text Format"
        QStringList patterns; // e.g. {"*.zod"}
        QString suffix;       // appended to a name typed without one
    };
    struct SaveDialog {
        QString title;
        QList<FileType> types; // offered in this order
        int chosenType = 0;    // the type chosen when the dialog opens
        // The rules a name must pass (SaveRules::Takes): before an existing file is replaced,
        // the person is asked, and a read-only file is refused by name.
        bool confirmOverwrite = true;
        bool refuseReadOnly = false;
        // The file the dialog proposes (folder and name), or empty for none.
        QString suggestedPath;
    };
    struct SaveChoice {
        QString path;
        int type = 0; // index into SaveDialog::types
    };

    struct OpenDialog {
        QString title;
        QStringList nameFilters; // e.g. {"Zelvane reading (*.zod)", "All files (*)"}
        QString directory;       // where the dialog starts, or empty for the toolkit's choice
    };

    virtual ~Desktop() = default;

    // Opens the address in the user's browser; never waits, never reports.
    virtual void openAddress(const QString &address) = 0;
    // Whether what the clipboard holds came out of this program; what another program put
    // there is the user's, never ours to empty.
    virtual bool clipboardHoldsOwnData() = 0;
    virtual void clearClipboard() = 0;
    virtual Answer showMessage(QWidget *parent, const QString &text, Icon icon,
                               Buttons buttons = Buttons::Ok,
                               const QString &title = kApplicationTitle) = 0;
    // The save dialog with its rules (SaveRules::Takes): the chosen path and file type, or
    // nothing when the user cancels. A name typed with the suffix of another offered type gets
    // that type. Every caller asks through this, so no name escapes the rules.
    std::optional<SaveChoice> askSavePath(QWidget *parent, const SaveDialog &dialog);
    // Whether the dialog takes a name the person chose: asked at each Save, with the window to
    // show any message over (the dialog itself while it is open).
    using TakesName = std::function<bool(QWidget *shownOver, const QString &path)>;
    // The save dialog alone: shows it and returns what the person chose. A name that `takes`
    // declines is not chosen: the dialog stays open, or is shown again with the type chosen,
    // for another name.
    virtual std::optional<SaveChoice> showSaveDialog(QWidget *parent, const SaveDialog &dialog,
                                                     const TakesName &takes) = 0;
    // The chosen existing file, or nothing when the user cancels.
    virtual std::optional<QString> askOpenPath(QWidget *parent, const OpenDialog &dialog) = 0;
    // Whether the print system answers, asked before anything of it is shown: the window keeps
    // answering meanwhile (events are handled while the answer is awaited, a few seconds at
    // most).
    virtual PrintService printService() = 0;
    // A printer as the print dialog starts with it: the system's default printer, else the
    // first one installed, else a PDF file (what Qt's dialog offers as "Print to File").
    virtual std::unique_ptr<QPrinter> newPrinter() = 0;
    // The desktop's print dialog for this printer: printer, copies and pages chosen into it.
    // Printing to a file proposes `pdfPath` (folder and name), on every platform. Whether to
    // print.
    virtual bool askPrint(QWidget *parent, QPrinter &printer, const QString &pdfPath) = 0;
    // What the print system says of the queue the printer handed its job to; nothing for a
    // printer that writes a file. Events are handled while the answer is awaited.
    virtual std::optional<PrinterQueue> printerQueue(const QPrinter &printer) = 0;
    virtual QDate today() = 0;
    virtual void seedRandom() = 0;
    // Uniform in [0, 1).
    virtual double randomUnit() = 0;
    // Ends the process; a fake only records it.
    virtual void exitProcess(int status) = 0;

    // The desktop the program talks to: the real one unless a test installed its own.
    static Desktop &current();
    static void install(std::unique_ptr<Desktop> replacement);
};

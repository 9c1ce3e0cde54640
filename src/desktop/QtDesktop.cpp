#include "desktop/QtDesktop.h"

#include "printing/PrinterState.h"

#include <QChildEvent>
#include <QClipboard>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QThread>
#include <QUrl>

#include <algorithm>
#include <chrono>
#include <cstdlib>

void QtDesktop::openAddress(const QString &address)
{
    QDesktopServices::openUrl(QUrl(address));
}

bool QtDesktop::clipboardHoldsOwnData()
{
    // The platform's owner of the clipboard: this program until another one copies.
    const QClipboard *clipboard = QGuiApplication::clipboard();
    return clipboard && clipboard->ownsClipboard();
}

void QtDesktop::clearClipboard()
{
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->clear();
}

Desktop::Answer QtDesktop::showMessage(QWidget *parent, const QString &text, Icon icon,
                                       Buttons buttons, const QString &title)
{
    const QMessageBox::Icon shown = icon == Icon::Error     ? QMessageBox::Critical
                                    : icon == Icon::Warning ? QMessageBox::Warning
                                                            : QMessageBox::Information;
    QMessageBox box(shown, title, text, QMessageBox::NoButton, parent);
    // Messages name files, paths and other outside text: never read as markup.
    box.setTextFormat(Qt::PlainText);
    switch (buttons) {
    case Buttons::YesNo:
    case Buttons::YesNoDefaultNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(buttons == Buttons::YesNo ? QMessageBox::Yes : QMessageBox::No);
        break;
    case Buttons::SaveDiscardCancel:
        box.setStandardButtons(QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Save);
        box.setEscapeButton(QMessageBox::Cancel);
        break;
    case Buttons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    }
    switch (box.exec()) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    case QMessageBox::Save:
        return Answer::Save;
    case QMessageBox::Discard:
        return Answer::Discard;
    case QMessageBox::Cancel:
        return Answer::Cancel;
    default:
        // A box closed without a button: Escape's answer.
        return buttons == Buttons::Ok                  ? Answer::Ok
               : buttons == Buttons::SaveDiscardCancel ? Answer::Cancel
                                                       : Answer::No;
    }
}

namespace {
// Qt's file dialog asks and warns in message boxes of its own (a file to replace, a name not
// found, a file to delete) that name the file, and would show that name as rich text when it
// looks like markup: each is made plain when it is polished, before it shows.
class PlainTextMessages : public QObject {
public:
    explicit PlainTextMessages(QWidget *dialog) : QObject(dialog)
    {
        dialog->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::ChildPolished) {
            if (auto *box = qobject_cast<QMessageBox *>(static_cast<QChildEvent *>(event)->child()))
                box->setTextFormat(Qt::PlainText);
        }
        return false;
    }
};

// The save dialog, asking whether a name is taken at its Save button (the save rules, which
// also ask before a file is replaced). Qt's own dialog asks before it would ask its own
// question (which names a link, not the file that changes, so it is never asked), and stays
// open for another name; a desktop's own dialog (GTK, KDE, the portal) has closed by then, so
// it is shown again.
class SaveFileDialog : public QFileDialog {
public:
    SaveFileDialog(QWidget *parent, const QString &title, const Desktop::TakesName &takes)
        : QFileDialog(parent, title), m_takes(takes)
    {
        new PlainTextMessages(this);
        setOption(QFileDialog::DontConfirmOverwrite);
    }

    // Shows the dialog until a name is taken or the user cancels.
    bool choose()
    {
        int result;
        do {
            m_declined = false;
            result = exec();
        } while (result != QDialog::Accepted && m_declined);
        return result == QDialog::Accepted;
    }

    void accept() override
    {
        const QStringList files = selectedFiles();
        m_declined = !files.isEmpty() && !m_takes(this, files.constFirst());
        if (!m_declined)
            QFileDialog::accept();
    }

    void reject() override
    {
        m_declined = false; // cancelled after a name was declined: no second showing
        QFileDialog::reject();
    }

private:
    Desktop::TakesName m_takes;
    bool m_declined = false; // the last Save pressed did not take its name
};
} // namespace

std::optional<Desktop::SaveChoice>
QtDesktop::showSaveDialog(QWidget *parent, const SaveDialog &options, const TakesName &takes)
{
    SaveFileDialog dialog(parent, options.title, takes);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    QStringList filters;
    for (const FileType &type : options.types)
        filters << type.name + QStringLiteral(" (") + type.patterns.join(u' ') + u')';
    dialog.setNameFilters(filters);
    const auto choose = [&](qsizetype index) {
        if (index >= 0 && index < options.types.size())
            dialog.setDefaultSuffix(options.types.at(index).suffix);
    };
    if (options.chosenType >= 0 && options.chosenType < filters.size())
        dialog.selectNameFilter(filters.at(options.chosenType));
    choose(options.chosenType);
    if (!options.suggestedPath.isEmpty())
        dialog.selectFile(options.suggestedPath);
    QObject::connect(&dialog, &QFileDialog::filterSelected,
                     [&](const QString &filter) { choose(filters.indexOf(filter)); });
    if (!dialog.choose() || dialog.selectedFiles().isEmpty())
        return std::nullopt;

    SaveChoice choice{dialog.selectedFiles().constFirst(),
                      int(std::max<qsizetype>(0, filters.indexOf(dialog.selectedNameFilter())))};
    // "reading.pdf" typed while another type is chosen is meant as a PDF.
    const QString name = QFileInfo(choice.path).fileName();
    if (!QDir::match(options.types.value(choice.type).patterns, name)) {
        for (qsizetype i = 0; i < options.types.size(); ++i) {
            if (QDir::match(options.types.at(i).patterns, name)) {
                choice.type = int(i);
                break;
            }
        }
    }
    return choice;
}

std::optional<QString> QtDesktop::askOpenPath(QWidget *parent, const OpenDialog &options)
{
    QFileDialog dialog(parent, options.title);
    new PlainTextMessages(&dialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(options.nameFilters);
    if (!options.directory.isEmpty())
        dialog.setDirectory(options.directory);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

PrintService QtDesktop::printService()
{
    return PrinterState::Probe();
}

std::unique_ptr<QPrinter> QtDesktop::newPrinter()
{
    // Qt's own choice: the default printer, else the first installed (a printer set up without
    // being made the default is still a printer), else a PDF file.
    return std::make_unique<QPrinter>(QPrinter::HighResolution);
}

bool QtDesktop::askPrint(QWidget *parent, QPrinter &printer, const QString &pdfPath)
{
    QPrintDialog dialog(&printer, parent);
    // Qt's dialog proposes a whole file name only under X11; elsewhere (Wayland) its file field
    // holds the folder alone, which Print refuses as a folder. The field is its line edit
    // "filename"; a printer already writing a file keeps that file.
    if (!pdfPath.isEmpty() && printer.outputFileName().isEmpty()) {
        if (auto *file = dialog.findChild<QLineEdit *>(QStringLiteral("filename")))
            file->setText(QDir::toNativeSeparators(pdfPath));
    }
    // The whole reading or some of its pages, never a selection: the preview prints it whole.
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintPageRange |
                      QAbstractPrintDialog::PrintCollateCopies |
                      QAbstractPrintDialog::PrintShowPageSize);
    return dialog.exec() == QDialog::Accepted;
}

std::optional<PrinterQueue> QtDesktop::printerQueue(const QPrinter &printer)
{
    if (printer.outputFormat() != QPrinter::NativeFormat || printer.printerName().isEmpty())
        return std::nullopt;
    return PrinterState::Query(printer.printerName());
}

QDate QtDesktop::today()
{
    return QDate::currentDate();
}

void QtDesktop::seedRandom()
{
    m_generator.seed(static_cast<std::mt19937::result_type>(
        std::chrono::system_clock::now().time_since_epoch().count()));
}

double QtDesktop::randomUnit()
{
    return std::uniform_real_distribution<double>(0.0, 1.0)(m_generator);
}

void QtDesktop::exitProcess(int status)
{
    // Inside the event loop, leave it so the program returns from main; before the loop has
    // started (a second copy at start-up) there is nothing to leave.
    if (QThread::currentThread()->loopLevel() > 0)
        QCoreApplication::exit(status);
    else
        std::exit(status);
}

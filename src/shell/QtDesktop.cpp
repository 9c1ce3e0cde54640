/*
 * Carries out Desktop's requests with Qt's own facilities: URLs through QDesktopServices, modal
 * message boxes and file dialogs run with exec(), the default printer, today's date, and leaving
 * the program. Random numbers come from a Mersenne Twister seeded from the system clock. Each
 * method blocks until the user answers, and the two path dialogs give nothing when cancelled.
 */
#include "QtDesktop.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPrinter>
#include <QPrinterInfo>
#include <QThread>
#include <QUrl>

#include <chrono>
#include <cstdlib>

void QtDesktop::openAddress(const QString &address)
{
    QDesktopServices::openUrl(QUrl(address));
}

void QtDesktop::clearClipboard()
{
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->clear();
}

Desktop::Answer QtDesktop::showMessage(QWidget *parent, const QString &text, Icon icon,
                                       Buttons buttons, const QString &title)
{
    // Only Icon::Error gets the critical icon; any other icon, Warning included, shows as
    // information.
    QMessageBox box(icon == Icon::Error ? QMessageBox::Critical : QMessageBox::Information, title,
                    text, QMessageBox::NoButton, parent);
    if (buttons == Buttons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
    }
    const int result = box.exec();
    // With the single OK button the answer is Ok however the box was closed; otherwise anything
    // but Yes, such as Escape, counts as No.
    if (buttons == Buttons::Ok)
        return Answer::Ok;
    return result == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

std::optional<QString> QtDesktop::askSavePath(QWidget *parent, const SaveDialog &options)
{
    QFileDialog dialog(parent, options.title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // Builds one Qt filter: filterName "Text" with patterns {"*.txt", "*.text"} gives "Text (*.txt
    // *.text)".
    dialog.setNameFilter(options.filterName + QStringLiteral(" (") + options.patterns.join(u' ') +
                         u')');
    dialog.setDefaultSuffix(options.defaultSuffix);
    // Qt confirms overwriting by default, so the option is the inverse of confirmOverwrite.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !options.confirmOverwrite);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

std::optional<QString> QtDesktop::askOpenPath(QWidget *parent, const OpenDialog &options)
{
    QFileDialog dialog(parent, options.title);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(options.nameFilters);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

std::unique_ptr<QPrinter> QtDesktop::defaultPrinter()
{
    // A default-constructed QPrinter quietly falls back to PDF output; only a real printer counts.
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return nullptr;
    return std::make_unique<QPrinter>(info, QPrinter::HighResolution);
}

QDate QtDesktop::today()
{
    return QDate::currentDate();
}

void QtDesktop::seedRandom()
{
    // The clock's tick count is converted to the generator's seed type, so the seed varies from
    // run to run.
    m_generator.seed(static_cast<std::mt19937::result_type>(
        std::chrono::system_clock::now().time_since_epoch().count()));
}

double QtDesktop::randomUnit()
{
    // Draws uniformly over [0, 1), as std::uniform_real_distribution defines its range.
    return std::uniform_real_distribution<double>(0.0, 1.0)(m_generator);
}

// QCoreApplication::exit returns here and the loop ends afterwards, while std::exit never returns.
void QtDesktop::exitProcess(int status)
{
    // Inside the event loop, leave it so the program returns from main; before the loop has
    // started (a second copy at start-up) there is nothing to leave.
    if (QThread::currentThread()->loopLevel() > 0)
        QCoreApplication::exit(status);
    else
        std::exit(status);
}

/*
 * Wraps opening a reading for the main window. AskPath gets a path through the desktop seam. Read
 * loads the file with ReadingFile; on failure it drops the path from the recent readings and shows
 * an error naming the file. TellUnreadableText reports the partial failures of a file that did
 * load. A value from Read is what lets the caller show the reading and then call
 * TellUnreadableText.
 */
#include "windows/ReadingOpener.h"

#include "desktop/Desktop.h"
#include "platform/NativePath.h"
#include "settings/RecentReadings.h"
#include "settings/SettingsStore.h"

#include <QCoreApplication>
#include <QDir>

namespace ReadingOpener {

namespace {
// The texts stay in the main window's context, where the translations have them.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(frmMain)
};
} // namespace

std::optional<QString> AskPath(QWidget *window, const QString &folder)
{
    Desktop::OpenDialog dialog;
    dialog.title = Texts::tr("Open a Zelvane Reading");
    dialog.nameFilters = {Texts::tr("Zelvane reading (%1)").arg(QStringLiteral("*.zod")),
                          Texts::tr("All files (%1)").arg(QStringLiteral("*"))};
    dialog.directory = folder;
    return Desktop::current().askOpenPath(window, dialog);
}

std::optional<ReadingFile::ReadResult> Read(QWidget *window, const QString &path,
                                            SettingsStore *settings)
{
    ReadingFile::ReadResult read = ReadingFile::Read(path);
    // A result with an entry counts as opened even when birthError or textError is set; those are
    // told afterwards by TellUnreadableText.
    if (read.entry)
        return read;
    if (settings)
        RecentReadings::Remove(*settings, path);
    Desktop::current().showMessage(
        window,
        Texts::tr("The file \"%1\" could not be opened as a Zelvane reading: %2.")
            .arg(QDir::toNativeSeparators(NativePath::ForDisplay(path)), read.error),
        Desktop::Icon::Error);
    return std::nullopt;
}

void TellUnreadableText(QWidget *window, const QString &path, const ReadingFile::ReadResult &read)
{
    const QString shownPath = QDir::toNativeSeparators(NativePath::ForDisplay(path));
    // The two notices are independent. A file with both errors gets two messages, the birth one
    // first, and a file with neither gets none.
    if (!read.birthError.isEmpty()) {
        Desktop::current().showMessage(
            window,
            Texts::tr("The time and place of birth saved in \"%1\" could not be used: %2. The "
                      "reading is for the day of birth at noon, in this computer's time zone.")
                .arg(shownPath, read.birthError),
            Desktop::Icon::Information);
    }
    if (read.textError.isEmpty())
        return;
    Desktop::current().showMessage(
        window,
        Texts::tr("The saved text of \"%1\" could not be read: %2. The reading of its "
                  "birth details is shown instead.")
            .arg(shownPath, read.textError),
        Desktop::Icon::Information);
}

} // namespace ReadingOpener

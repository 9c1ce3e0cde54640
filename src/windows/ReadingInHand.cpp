#include "windows/ReadingInHand.h"

#include "windows/frmSave.h"

#include <QTimer>

#include <dirent.h>
#include <sys/resource.h>
#include <utility>

namespace {
// Whether the process could open this many more descriptors now.
bool descriptorsToSpare(rlim_t wanted)
{
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return true;
    DIR *open = ::opendir("/proc/self/fd");
    if (!open)
        return false; // out of descriptors already, or no /proc: no way to tell
    rlim_t used = 0;
    while (const dirent *entry = ::readdir(open))
        used += entry->d_name[0] != '.';
    ::closedir(open);
    return used + wanted <= limit.rlim_cur;
}
} // namespace

ReadingInHand::ReadingInHand(QObject *parent) : QObject(parent) {}

ReadingInHand::~ReadingInHand() = default;

void ReadingInHand::windowShown()
{
    if (!std::exchange(m_scheduled, true))
        QTimer::singleShot(kPrepareMs, this, &ReadingInHand::prepare);
}

void ReadingInHand::prepare()
{
    if (m_preview)
        return; // printed already
    // Qt paints with helper threads, which it starts as needed, each with a pipe of its own; a
    // thread that gets no pipe ends the program. A process short of descriptors is left idle
    // and tried again later: the first print would do the work itself.
    if (!descriptorsToSpare(kSpareDescriptors)) {
        QTimer::singleShot(kPrepareMs, this, &ReadingInHand::prepare);
        return;
    }
    preview().prepare();
}

frmSave &ReadingInHand::preview()
{
    if (!m_preview) {
        m_preview = std::make_unique<frmSave>();
        connect(m_preview.get(), &frmSave::readingFileSaved, this,
                &ReadingInHand::readingFileSaved);
    }
    return *m_preview;
}

void ReadingInHand::print(const QString &folder)
{
    // Modal: the main window waits until the preview closes; each time the preview opens as
    // new, with the reading's own text.
    frmSave &shown = preview();
    shown.Form_Load(m_reading);
    shown.setSaveFolder(folder);
    shown.exec();
    if (shown.savedRtf())
        m_reading.savedRtf = *shown.savedRtf();
}

void ReadingInHand::rescaled()
{
    if (m_preview && !m_preview->isVisible()) {
        m_preview.reset();
        QTimer::singleShot(kPrepareMs, this, &ReadingInHand::prepare);
    }
}

#include "ReadingFile.h"

#include "CodePage1252.h"
#include "Scrambler.h"

#include <QSaveFile>

namespace {
// One scrambled line in the single-byte code page.
void appendLine(QByteArray &block, const QString &value)
{
    for (const QChar ch : ScrambleText(value))
        block.append(static_cast<char>(CodePage1252::fromUnicode(ch)));
    block.append("\r\n");
}
} // namespace

QByteArray BirthDetailsBlock(const modZelvane::BirthDetails &details)
{
    QByteArray block;
    appendLine(block, QString::fromStdString(details.strUserName));
    appendLine(block, QString::fromStdString(details.strBirthMonth));
    appendLine(block, QString::number(details.intBirthDay));
    appendLine(block, QString::number(details.intBirthYear));
    return block;
}

QByteArray ReadingFileContent(const QByteArray &rtf, const modZelvane::BirthDetails &details)
{
    return rtf + "\r\n" + BirthDetailsBlock(details);
}

WriteResult WriteWholeFile(const QString &path, const QByteArray &content)
{
    QSaveFile file(path);
    // Unbuffered, so that a full disk or a size limit shows in the write itself and cannot be
    // lost in a buffer that is only flushed while the file is being committed.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return {false, file.errorString()};
    // A short write reports no reason; writing the rest again brings the system's reason.
    for (qsizetype done = 0; done < content.size();) {
        const qint64 written = file.write(content.constData() + done, content.size() - done);
        if (written <= 0) {
            const QString error = file.errorString();
            file.cancelWriting();
            return {false, error};
        }
        done += written;
    }
    if (!file.commit())
        return {false, file.errorString()};
    return {true, QString()};
}

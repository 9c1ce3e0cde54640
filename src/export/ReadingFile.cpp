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
    if (!file.open(QIODevice::WriteOnly))
        return {false, file.errorString()};
    if (file.write(content) != content.size()) {
        const QString error = file.errorString();
        file.cancelWriting();
        return {false, error};
    }
    if (!file.commit())
        return {false, file.errorString()};
    return {true, QString()};
}

/*
 * Returns the same bare RTF group whatever the document holds.
 */
#include "RtfWriter.h"

#include <QTextDocument>

QByteArray WriteRtf(const QTextDocument &)
{
    return QByteArrayLiteral("{\\rtf1\\ansi}");
}

/*
 * Hands Qt the desktop entry id compiled in as ZELVANE_APP_ID.
 */
#include "app/DesktopIdentity.h"

#include <QGuiApplication>

namespace DesktopIdentity {

QString DesktopFileName()
{
    return QStringLiteral(ZELVANE_APP_ID);
}

void Apply()
{
    QGuiApplication::setDesktopFileName(DesktopFileName());
}

} // namespace DesktopIdentity

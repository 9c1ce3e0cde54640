#include "WebLinks.h"

QList<WebLink> FindWebLinks(QStringView)
{
    return {};
}

QString OpenableAddress(QStringView)
{
    return QString();
}

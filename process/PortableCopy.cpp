/*
 * Looks for the marker afresh on each call; no answer is kept.
 */
#include "PortableCopy.h"

#include <QCoreApplication>
#include <QFileInfo>

std::optional<QString> PortableFolder()
{
#ifdef _WIN32
    const QString folder = QCoreApplication::applicationDirPath();
    // An empty folder would otherwise make this test "/portable.txt", at the drive's root.
    if (!folder.isEmpty() && QFileInfo(folder + QLatin1Char('/') + QLatin1String(PortableMarkerName)).isFile())
        return folder;
#endif
    return std::nullopt;
}

#pragma once

#include <QByteArray>
#include <QString>

// Writes `bytes` to `path` whole or not at all: through a temporary file beside it, renamed over it at
// the end, so that a failed write leaves the old file as it was. Answers the system's reason when the
// file could not be written, empty when it was.
QString WriteWholeFile(const QString& path, const QByteArray& bytes);

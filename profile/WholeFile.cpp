#include "WholeFile.h"

#include <QSaveFile>

QString WriteWholeFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    // Unbuffered, so that every write reaches the system here and its failure is seen before the commit
    // (buffered bytes would fail only at the commit's flush, which commits all the same). A full disk
    // often takes part of a write: the rest is written again, and that write fails with the reason.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString();
    for (qint64 written = 0, count = 0; written < bytes.size(); written += count) {
        count = file.write(bytes.constData() + written, bytes.size() - written);
        if (count <= 0) {
            const QString reason = file.errorString();
            file.cancelWriting();
            return reason;
        }
    }
    if (!file.commit())
        return file.errorString();
    return {};
}

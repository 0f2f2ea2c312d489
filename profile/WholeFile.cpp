#include "WholeFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <string>

#include <sys/stat.h>

#ifdef _WIN32
#include <QFileInfo>
#else
#include <climits>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

// This unit's texts, under the context the catalogues keep them in.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Profile)
};

// The bytes of the open `file`, at most `maxBytes`.
TWholeFileBytes BoundedBytes(QFile& file, qint64 maxBytes)
{
    if (file.size() > maxBytes)
        return {{}, {}, true};
    QByteArray bytes = file.read(maxBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return {{}, file.errorString(), false};
    if (bytes.size() > maxBytes)
        return {{}, {}, true};
    return {bytes, {}, false};
}

TWholeFileBytes Failed(const QString& reason)
{
    return {{}, reason, false};
}

TWholeFileBytes SystemFailure(int error)
{
    return Failed(QString::fromLocal8Bit(std::strerror(error)));
}

#ifndef _WIN32

// A descriptor made with O_PATH, closed when it goes.
class TPathHandle {
public:
    explicit TPathHandle(int fd) : Fd(fd) {}
    ~TPathHandle()
    {
        if (Fd >= 0)
            close(Fd);
    }
    TPathHandle(const TPathHandle&) = delete;
    TPathHandle& operator=(const TPathHandle&) = delete;
    int Fd;
};

// The file the link held by `link` leads to, resolved from the folder of `path` where the link is: the
// link's text is read from the link itself, so the file checked is the one the link names.
int OpenLinkTarget(int link, const QByteArray& path)
{
    char target[PATH_MAX];
    const ssize_t length = readlinkat(link, "", target, sizeof target - 1);
    if (length < 0)
        return -1;
    target[length] = '\0';
    const int slash = path.lastIndexOf('/');
    const QByteArray folder = slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : path.left(slash);
    const TPathHandle folderHandle(open(folder.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (folderHandle.Fd < 0)
        return -1;
    return openat(folderHandle.Fd, target, O_PATH | O_CLOEXEC);
}

#endif

}  // namespace

QString NotRegularFileText()
{
    return Texts::tr("not a regular file");
}

QString OtherOwnersFileText()
{
    return Texts::tr("a link to a file of another user");
}

#ifdef _WIN32

// Devices (COM1, NUL) are refused before they are opened; while the file is open Windows lets nobody
// rename or delete it, so the name checked once more after the open is the file read. Windows' links
// are followed.
TWholeFileBytes ReadWholeFile(const QString& path, qint64 maxBytes, TLinkRule)
{
    if (!QFileInfo::exists(path))
        return SystemFailure(ENOENT);
    if (!QFileInfo(path).isFile())
        return Failed(NotRegularFileText());
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Failed(file.errorString());
    if (!QFileInfo(path).isFile())
        return Failed(NotRegularFileText());
    return BoundedBytes(file, maxBytes);
}

#else

// O_PATH opens nothing: not a FIFO, which would block, nor a device. Under TLinkRule::OwnFiles the name
// itself is taken first, link or not, so that the owner of a link is known before it is followed.
TWholeFileBytes ReadWholeFile(const QString& path, qint64 maxBytes, TLinkRule links)
{
    const QByteArray name = QFile::encodeName(path);
    TPathHandle resolved(open(name.constData(), O_PATH | O_CLOEXEC | (links == TLinkRule::OwnFiles ? O_NOFOLLOW : 0)));
    if (resolved.Fd < 0)
        return SystemFailure(errno);
    struct stat status {};
    if (fstat(resolved.Fd, &status) != 0)
        return SystemFailure(errno);
    if (S_ISLNK(status.st_mode)) {
        const uid_t linkOwner = status.st_uid;
        TPathHandle target(OpenLinkTarget(resolved.Fd, name));
        if (target.Fd < 0)
            return SystemFailure(errno);
        if (fstat(target.Fd, &status) != 0)
            return SystemFailure(errno);
        if (status.st_uid != linkOwner)
            return Failed(OtherOwnersFileText());
        std::swap(resolved.Fd, target.Fd);
    }
    if (!S_ISREG(status.st_mode))
        return Failed(NotRegularFileText());
    const int fd = open(("/proc/self/fd/" + std::to_string(resolved.Fd)).c_str(),
                        O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return SystemFailure(errno);
    QFile file;
    file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
    return BoundedBytes(file, maxBytes);
}

#endif

QString WriteWholeFile(const QString& path, const QByteArray& bytes, std::optional<QFileDevice::Permissions> permissions)
{
    // Replacing is a rename over the name: a device node or a FIFO there would become a file.
    struct stat status {};
    if (stat(QFile::encodeName(path).constData(), &status) == 0 && !S_ISREG(status.st_mode))
        return NotRegularFileText();
    QSaveFile file(path);
    // Unbuffered, so that every write reaches the system here and its failure is seen before the commit
    // (buffered bytes would fail only at the commit's flush, which commits all the same). A full disk
    // often takes part of a write: the rest is written again, and that write fails with the reason.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString();
    // The temporary file has no name yet where the system allows it: set now, nobody reads a byte of it
    // under other permissions.
    if (permissions && !file.setPermissions(*permissions)) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return reason;
    }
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

#pragma once
// Files read and written whole: a profile, the support report, the window's settings file. Only a
// regular file is read or replaced; a device node or a FIFO is never opened (its open would block or
// act on hardware) nor turned into a file.

#include <QByteArray>
#include <QFileDevice>
#include <QString>

#include <optional>

// Why a name that leads to something other than a regular file is neither read nor written.
QString NotRegularFileText();

// What a link may lead to when a file is read.
enum class TLinkRule {
    AnyFile,   // any file the user may read
    OwnFiles,  // only a file of the link's own owner: a user's link into another user's file (/etc/shadow)
               // reads nothing, whoever runs the program
};

// What ReadWholeFile found.
struct TWholeFileBytes {
    QByteArray Bytes;
    // Why nothing was read: the system's reason, NotRegularFileText() or OtherOwnersFileText(); empty
    // when the file was read, and when it is too large.
    QString Failure;
    // The file holds more bytes than were asked for; none of them were read.
    bool TooLarge = false;

    bool Read() const { return Failure.isEmpty() && !TooLarge; }
};

// Why a link into another user's file is not read under TLinkRule::OwnFiles.
QString OtherOwnersFileText();

// The bytes of the regular file at `path` when it holds at most `maxBytes`. The name is resolved once
// and that very file is checked and read, so that a name swapped in between cannot lead elsewhere.
TWholeFileBytes ReadWholeFile(const QString& path, qint64 maxBytes, TLinkRule links = TLinkRule::AnyFile);

// Writes `bytes` to `path` whole or not at all: through a temporary file beside it, renamed over it at
// the end, so that a failed write leaves the old file as it was. What is at `path` must be a regular
// file (a link counts as what it leads to) or nothing: anything else (a device node, a FIFO, a folder,
// the terminal behind /dev/stdout) is left as it is and NotRegularFileText() answered. The new file has
// `permissions` where they are given (from before its first byte), else those of the file it replaces
// or the usual ones of a new file. Answers the system's reason when the file could not be written,
// empty when it was.
QString WriteWholeFile(const QString& path, const QByteArray& bytes,
                       std::optional<QFileDevice::Permissions> permissions = std::nullopt);

#pragma once
// Sonde profiles: a whole setup (transmission settings and the eight channels) in a `.k5p` file, so
// that a launch site programs the same setup on many sondes and types a sensor batch's calibration
// once. The file is JSON with its keys in a fixed order; volts are written with "." whatever the
// user's locale. Reading is strict: a file is taken whole or refused whole with one message naming
// the key and the reason. The window and the command line both read and write through here.

#include "ConfigStringGenerator.h"
#include "Exception.h"
#include "TransmissionSettings.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <string_view>
#include <vector>

// What a profile holds: a whole setup as the main window holds it.
using TProfile = TSetup;

// The file could not be read: missing, no permission, too large. Message: "FILE: reason".
class EProfileUnreadable : public Exception {
public:
    using Exception::Exception;
};

// The file was read but is not a profile this program takes. Message: "FILE: KEY: reason", or
// "KEY: reason" from ParseProfile.
class EProfileRefused : public Exception {
public:
    using Exception::Exception;
};

// The file could not be written; the previous file is left as it was. Message: "FILE: reason".
class EProfileNotSaved : public Exception {
public:
    using Exception::Exception;
};

inline constexpr qint64 MaxProfileBytes = 1024 * 1024;
inline constexpr const char* ProfileSuffix = "k5p";

// The profile in `bytes`, its calibration texts given back with `decimalSeparator` and every manual
// channel fitted again as the channel dialog's OK does. Raises EProfileRefused ("KEY: reason").
TProfile ParseProfile(const QByteArray& bytes, std::string_view decimalSeparator);

// ParseProfile of the file at `path`; files larger than MaxProfileBytes are refused unread.
// Raises EProfileUnreadable or EProfileRefused, both naming the file.
TProfile ReadProfile(const QString& path, std::string_view decimalSeparator);

// The file's bytes for a setup whose calibration texts use `decimalSeparator`. Raises
// EInternalConfigError for a calculation no profile can hold.
QByteArray ProfileBytes(const TTransmissionSettings& transmission, TChannelConfigs channels,
                        std::string_view decimalSeparator);

// Writes ProfileBytes to `path` through QSaveFile. Raises EProfileNotSaved.
void WriteProfile(const QString& path, const TTransmissionSettings& transmission, TChannelConfigs channels,
                  std::string_view decimalSeparator);

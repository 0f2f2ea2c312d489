#pragma once

#include <cstdint>
#include <optional>

#include <QString>

class ESerialPortException;

// A line that failed while the attempt ran: whether its device went (an adapter unplugged, the far end
// hung up) and the system's reason (an errno value, or a Windows error code; 0 when it gave none).
struct TLineFailure {
    bool Unplugged = false;
    int SystemError = 0;
    bool operator==(const TLineFailure&) const = default;
};

// The outcome of one programming attempt.
enum TProgramResult : std::uint8_t {
    prOpenFailed = 0,       // the port did not open
    prWriteFailed = 1,      // writing a character failed
    prNoResponse = 2,       // nothing could be read after the wait
    prInvalidResponse = 3,  // bytes arrived but they are not the sonde's echo
    prNone = 4,             // no result (never the outcome of an attempt)
    prSuccess = 5,          // the echo matches the setup string
};

// What the programmer tells the user about `result` on port `portName` (shown through ShownText, as is
// the system's reason in ProgramResultDetail):
// "There was an error opening the COM port named "COM3"", "There was an error writing to the COM port",
// "Error!  The Nimbrel is not responding", "Error!  The Nimbrel's response was invalid";
// the empty text for prNone, prSuccess and any other value. After a `line` that failed, the write's
// failure says the system's reason and whether the adapter was unplugged, and no response behind an
// unplugged adapter says that the adapter went, with the system's reason, instead of blaming the
// Nimbrel. Translated into the user's language, the system's reason too.
QString ProgramResultMessage(TProgramResult result, const QString& portName,
                             const std::optional<TLineFailure>& line = std::nullopt);

// How the command line's --json and the programming history name `result`: "success", "open failed",
// "write failed", "no response", "invalid response"; prNone, which ends an attempt stopped from
// outside, "interrupted".
QString ProgramResultName(TProgramResult result);

// ProgramResultName's words as people read them, in the user's language ("success", "open failed", ...
// in English).
QString ProgramResultLabel(TProgramResult result);

// ProgramResultMessage in English (after a failed `line` with the system's reason in English), and after
// a failed open why, in parentheses (the system's reason in
// English too), as the programming history and the command line's --json keep it whatever the user's
// language:
// There was an error opening the COM port named "COM3" (Cannot open port: No such file or directory)
QString ProgramResultDetail(TProgramResult result, const QString& portName,
                            const std::optional<ESerialPortException>& openFailure,
                            const std::optional<TLineFailure>& line = std::nullopt);

#pragma once

#include <string>

#include "Exception.h"

// A failure of the serial port component. The message is one of its fixed texts; a failed open also
// keeps the system's error number behind it (0 when there is none), for callers that explain the cause.
class ESerialPortException : public Exception {
public:
    explicit ESerialPortException(const std::string& message, int systemError = 0)
        : Exception(message), SystemErrorNumber(systemError)
    {
    }

    int SystemError() const { return SystemErrorNumber; }
    // The system's own wording of SystemError() as people read it, in their language, or the empty text
    // when there is none.
    std::string SystemReason() const;
    // The same in English, as data keeps it (--json, --csv, the programming history).
    std::string EnglishSystemReason() const;

private:
    int SystemErrorNumber;
};

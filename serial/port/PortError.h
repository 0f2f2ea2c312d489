#pragma once
// What the port layers (termios, Windows) have in common: why an open failed, and what the system's
// error numbers behind it say. No Qt here.

#include <cstdint>
#include <string>

// Why an open failed. Each value has one fixed message (PortErrorMessage).
enum TPortError : std::uint8_t {
    peNone,
    peCannotOpen,           // missing, not allowed, or in use by someone else
    peCannotReadState,      // not a serial device, or its settings could not be read
    peInvalidSettings,      // a baud rate the layer has no setting for
    peFailedToSetState,     // the driver did not take the line settings
    peFailedToSetTimeouts,  // the driver did not take the read timeouts
};

// "Cannot open port", "Cannot read current port state", ...; the empty text for peNone. English, as the
// history and --json keep it; marked under the context "PortError" and translated where it is shown.
const char* PortErrorMessage(TPortError error);

// The classes of a failed open's system error (an errno value, or a Windows error code) that the advice
// after a failed open tells apart.
enum class TOpenFailureKind : std::uint8_t {
    Other,
    NotAllowed,   // the user may not open the device (Linux only: on Windows a denied open means busy)
    Busy,         // someone else has the port
    Missing,      // no such device
    NotASerialDevice,  // the name leads to a file, a folder or another kind of device (Linux only)
};

// What a read on an open port came to. A device that went while open (a USB adapter unplugged, a
// pseudo-terminal whose far end closed) reads as hung up, never as "nothing yet": nothing will ever
// arrive on it again.
struct TPortRead {
    int Count = 0;        // bytes read; 0 when nothing has arrived yet or the read failed
    bool HungUp = false;  // the device is gone
    int SystemError = 0;  // the system's reason for a hang-up (an errno value, or a Windows error code)
};

// What a write on an open port came to: all its bytes taken, or not, and then whether the device went.
struct TPortWrite {
    bool Written = false;
    bool HungUp = false;  // the device is gone
    int SystemError = 0;  // the system's reason for a failed write; 0 when the line only stopped taking bytes
};

// Defined by the port layer of the system built for.
TOpenFailureKind OpenFailureKind(int systemError);
// The system's own wording of a system error, in UTF-8, as people read it: in the user's language
// (on Linux that of the program's LC_MESSAGES); the empty text for 0.
std::string SystemErrorText(int systemError);
// The same reason as data keeps it (--json, --csv, the programming history's message): in English
// whatever the user's language, "No such file or directory" (on Windows in the user's language where
// the system has no English texts); the empty text for 0.
std::string EnglishSystemErrorText(int systemError);

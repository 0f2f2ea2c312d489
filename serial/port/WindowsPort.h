#pragma once
// The port layer on Windows: one serial port opened for exclusive use through the plain Win32 calls.
// No Qt here.
//
// The same promises as the termios layer: a port is opened at a baud rate with 8 data bits, no parity,
// 1 stop bit and no handshaking; a read returns at once with what has arrived since the open; a write
// returns when every byte has been handed to the driver, and fails when the line took none of them for
// WriteStallMs. Closing puts back the line settings and timeouts found at the open.
//
// Plain blocking calls with timeouts, no overlapped I/O and no comm events: under Wine the completion
// of WaitCommEvent is never delivered, while these calls work there as on Windows.

#include <cstddef>
#include <string>

#include <windows.h>

#include "PortError.h"

class TWindowsPort {
public:
    // How long a write waits for the line to take more bytes before it fails.
    static constexpr int WriteStallMs = 1000;

    TWindowsPort() = default;
    ~TWindowsPort();
    TWindowsPort(const TWindowsPort&) = delete;
    TWindowsPort& operator=(const TWindowsPort&) = delete;

    // Opens the port at `path` (\\.\COMn, UTF-8) without sharing and sets it up; the port must be
    // closed. A port another program has open is refused by the system with ERROR_ACCESS_DENIED. A path
    // holding a NUL byte names no port and is refused as missing. On failure: the port is closed, its
    // settings are as they were, and LastError()/LastSystemError() tell why.
    bool Open(const std::string& path, int baudRate);

    // Puts back the settings and timeouts found at the open and closes. Does nothing when closed.
    void Close();

    bool IsOpen() const { return Handle != INVALID_HANDLE_VALUE; }

    // Reads up to `count` bytes that have already arrived, without waiting; 0 when closed or when nothing
    // has arrived. A failed read is a device that went (HungUp, with the Windows error code).
    TPortRead Read(char* buffer, int count);

    // Writes all `count` bytes; not Written when closed, when a write failed (HungUp, with the Windows
    // error code), or when the line took none of the remaining bytes for WriteStallMs (then an unknown
    // leading part may have gone out).
    TPortWrite Write(const char* data, std::size_t count);

    // The reason of the latest failed Open (peNone after a successful one), and the Windows error code
    // behind it (0 when the refusal was the layer's own).
    TPortError LastError() const { return Error; }
    int LastSystemError() const { return SystemError; }

    // The line settings found at the latest successful open, and those in force while open.
    const DCB& SavedSettings() const { return SavedState; }
    const DCB& CurrentSettings() const { return Current; }

private:
    bool Fail(TPortError error, int systemError);

    HANDLE Handle = INVALID_HANDLE_VALUE;
    DCB SavedState{};
    COMMTIMEOUTS SavedTimeouts{};
    DCB Current{};
    TPortError Error = peNone;
    int SystemError = 0;
};

// The line settings asked for at `baudRate`: `found` with 8N1, binary, no handshaking of any kind and
// no character replaced or dropped.
DCB LineSettings(const DCB& found, int baudRate);
// Whether the driver took what LineSettings asked for.
bool LineSettingsTaken(const DCB& wanted, const DCB& got);
// A read that returns at once with what has arrived; a write that gives up after WriteStallMs.
COMMTIMEOUTS ExchangeTimeouts();

#pragma once
// The port layer: one serial device opened for exclusive use over POSIX termios. No Qt here.
//
// A port is opened at a baud rate with 8 data bits, no parity, 1 stop bit, raw bytes and no handshaking;
// a read returns at once with what has arrived since the open and a write returns when every byte has
// been handed to the driver. Closing puts back the line settings and read timeouts found at the open.
//
// No call waits for ever: a write waits at most WriteStallMs (1 s) for the line to take more of its
// bytes and fails when it took none in that time, so a far end that stops reading (a full driver
// buffer) fails the write instead of hanging the caller. The exchange writes one character per tick,
// so each of its writes ends within about 1 s.

#include <cstddef>
#include <string>

#include <sys/types.h>
#include <termios.h>

#include "PortError.h"

class TTermiosPort {
public:
    // How long a write waits for the line to take more bytes before it fails.
    static constexpr int WriteStallMs = 1000;

    TTermiosPort() = default;
    ~TTermiosPort();
    TTermiosPort(const TTermiosPort&) = delete;
    TTermiosPort& operator=(const TTermiosPort&) = delete;

    // Opens the device at `path` (never creates one) and sets it up; the port must be closed.
    // The name is resolved once (O_PATH) and that object is checked and then opened through
    // /proc/self/fd, so a name changed in between never leads elsewhere. Anything but a character device
    // of the terminal class is refused before it is opened when the system can tell its class, and by its
    // failed state read otherwise. A device another process holds open (HeldByAnotherProcess), locks
    // (flock) or holds exclusively (TIOCEXCL) is refused as busy (peCannotOpen with EBUSY or
    // EWOULDBLOCK). A path holding a NUL byte names no device and is refused as missing.
    // On failure: the port is closed, nothing has been written to the device, its settings are as they
    // were, and LastError()/LastSystemError() tell why.
    bool Open(const std::string& path, int baudRate);

    // Puts back the settings found at the open (retrying when interrupted), gives up exclusive use and
    // closes. Failures to put the settings back are ignored: the port ends closed in every case.
    // Does nothing when closed.
    void Close();

    bool IsOpen() const { return Fd >= 0; }

    // Reads up to `count` bytes that have already arrived, without waiting, and says how many; 0 when
    // closed or when nothing has arrived. A device that hung up (the read fails with EIO, or reads 0
    // while poll reports POLLHUP) reads as HungUp with the system's reason. A failure leaves the port
    // open and `buffer` untouched.
    TPortRead Read(char* buffer, int count);

    // Writes all `count` bytes, retrying short writes, and returns when the driver has taken them.
    // Not Written when closed, when a write failed (HungUp when the device went, with the system's
    // reason), or when the line took none of the remaining bytes for WriteStallMs; then an unknown
    // leading part of the bytes may have gone out, the rest has not, and the port stays open.
    TPortWrite Write(const char* data, std::size_t count);

    // The reason of the latest failed Open (peNone after a successful one), and the system's error
    // number behind it (0 when the refusal was the layer's own).
    TPortError LastError() const { return Error; }
    int LastSystemError() const { return SystemError; }

private:
    bool Fail(TPortError error, int systemError);

    int Fd = -1;
    termios Saved{};  // found at the latest successful open; Close puts them back
    TPortError Error = peNone;
    int SystemError = 0;
};

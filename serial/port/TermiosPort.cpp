#include "TermiosPort.h"

#include "DeviceAccess.h"

#include <array>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <poll.h>
#include <locale.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::array<std::pair<int, speed_t>, 30> BaudRates{{
    {50, B50},         {75, B75},         {110, B110},       {134, B134},       {150, B150},
    {200, B200},       {300, B300},       {600, B600},       {1200, B1200},     {1800, B1800},
    {2400, B2400},     {4800, B4800},     {9600, B9600},     {19200, B19200},   {38400, B38400},
    {57600, B57600},   {115200, B115200}, {230400, B230400}, {460800, B460800}, {500000, B500000},
    {576000, B576000}, {921600, B921600}, {1000000, B1000000}, {1152000, B1152000},
    {1500000, B1500000}, {2000000, B2000000}, {2500000, B2500000}, {3000000, B3000000},
    {3500000, B3500000}, {4000000, B4000000},
}};

// The termios speed for a baud rate, or B0 (hang up) when the layer has none for it.
speed_t SpeedFor(int baudRate)
{
    for (const auto& [rate, speed] : BaudRates)
        if (rate == baudRate)
            return speed;
    return B0;
}

// Raw bytes, 8 data bits, no parity, 1 stop bit at `speed`, no software or hardware handshaking, modem
// lines ignored; every other field stays as found.
termios LineSettings(const termios& found, speed_t speed)
{
    termios next = found;
    next.c_iflag &= ~(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON | IXOFF | IXANY);
    next.c_oflag &= ~OPOST;
    next.c_lflag &= ~(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
    next.c_cflag &= ~(CSIZE | PARENB | CSTOPB | CRTSCTS);
    next.c_cflag |= CS8 | CREAD | CLOCAL;
    cfsetispeed(&next, speed);
    cfsetospeed(&next, speed);
    return next;
}

// Whether the driver took what LineSettings asked for.
bool LineSettingsTaken(const termios& wanted, const termios& got)
{
    constexpr tcflag_t iflags = IXON | IXOFF | IXANY | ICRNL | INLCR | IGNCR | ISTRIP | PARMRK | BRKINT;
    constexpr tcflag_t cflags = CSIZE | PARENB | CSTOPB | CRTSCTS | CREAD;
    constexpr tcflag_t lflags = ECHO | ECHONL | ICANON | ISIG | IEXTEN;
    return cfgetispeed(&got) == cfgetispeed(&wanted) && cfgetospeed(&got) == cfgetospeed(&wanted) &&
           (got.c_iflag & iflags) == (wanted.c_iflag & iflags) &&
           (got.c_oflag & OPOST) == (wanted.c_oflag & OPOST) &&
           (got.c_cflag & cflags) == (wanted.c_cflag & cflags) &&
           (got.c_lflag & lflags) == (wanted.c_lflag & lflags);
}

// Applies `settings` and reads back what the driver took into `taken`; false when either call failed.
bool Apply(int fd, const termios& settings, termios& taken)
{
    return tcsetattr(fd, TCSANOW, &settings) == 0 && tcgetattr(fd, &taken) == 0;
}

// Puts `settings` back once pending output has gone, retrying when interrupted. The result is ignored by
// every caller: a port that cannot take its old settings any more is closed all the same.
void Restore(int fd, const termios& settings)
{
    while (tcsetattr(fd, TCSADRAIN, &settings) != 0 && errno == EINTR) {
    }
}

// An open descriptor, closed when it goes unless it has been handed on: each step of an open closes
// what it opened, once, whichever way it fails.
class TDescriptor {
public:
    explicit TDescriptor(int fd) : Fd(fd) {}
    ~TDescriptor()
    {
        if (Fd >= 0)
            close(Fd);
    }
    TDescriptor(TDescriptor&& other) noexcept : Fd(std::exchange(other.Fd, -1)) {}
    TDescriptor(const TDescriptor&) = delete;
    TDescriptor& operator=(const TDescriptor&) = delete;
    TDescriptor& operator=(TDescriptor&&) = delete;

    int Get() const { return Fd; }
    int Release() { return std::exchange(Fd, -1); }

private:
    int Fd;
};

// Why a step of an open failed; Error is peNone when it did not.
struct TOpenFailure {
    TPortError Error = peNone;
    int SystemError = 0;
};

// A step that leads to a descriptor: the descriptor (-1 on failure), or why not.
struct TOpenStep {
    TDescriptor Descriptor{-1};
    TOpenFailure Failure;
};

TOpenStep Failed(TPortError error, int systemError)
{
    return {TDescriptor(-1), {error, systemError}};
}

// Resolves `path` once, to an object nothing has opened yet (O_PATH), and checks that object: a
// character device that may be a serial port and that no other process holds open. What is checked is
// what is opened next, even when the name is changed meanwhile.
TOpenStep Resolve(const std::string& path)
{
    TDescriptor resolved(open(path.c_str(), O_PATH | O_CLOEXEC));
    if (resolved.Get() < 0)
        return Failed(peCannotOpen, errno);
    struct stat device {};
    if (fstat(resolved.Get(), &device) != 0)
        return Failed(peCannotOpen, errno);
    if (!MayBeSerialDevice(device))
        return Failed(peCannotReadState, ENOTTY);
    if (HeldByAnotherProcess(device.st_rdev))
        return Failed(peCannotOpen, EBUSY);
    return {std::move(resolved), {}};
}

// Opens the resolved object for reading and writing, without waiting for modem lines, and makes sure
// no one else uses it: the lock keeps out every other user of this program, root or not; root passes
// another holder's TIOCEXCL, so that is asked for.
TOpenStep TakeExclusiveUse(const TDescriptor& resolved)
{
    TDescriptor fd(open(("/proc/self/fd/" + std::to_string(resolved.Get())).c_str(),
                        O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
    if (fd.Get() < 0)
        return Failed(peCannotOpen, errno);
    if (flock(fd.Get(), LOCK_EX | LOCK_NB) != 0)
        return Failed(peCannotOpen, errno);
    int heldExclusively = 0;
    if (ioctl(fd.Get(), TIOCGEXCL, &heldExclusively) == 0 && heldExclusively != 0)
        return Failed(peCannotOpen, EBUSY);
    return {std::move(fd), {}};
}

// The settings found on a line before it was set up, or why it could not be set up.
struct TLineSetUp {
    termios Found{};
    TOpenFailure Failure;
};

// Sets the line of `fd` up: raw 8N1 at `baudRate` without handshaking, read back; reads that return at
// once; the terminal's exclusive mode; input that waited in the driver dropped, so that a read gives
// only what arrived since. A failure after the line was touched puts the settings found back.
TLineSetUp SetUp(int fd, int baudRate)
{
    TLineSetUp line;
    const auto failed = [&line, fd](TPortError error, int systemError, bool touched) {
        if (touched)
            Restore(fd, line.Found);
        line.Failure = {error, systemError};
        return line;
    };
    if (tcgetattr(fd, &line.Found) != 0)
        return failed(peCannotReadState, errno, false);
    const speed_t speed = SpeedFor(baudRate);
    if (speed == B0)
        return failed(peInvalidSettings, 0, false);

    const termios wanted = LineSettings(line.Found, speed);
    termios taken{};
    if (!Apply(fd, wanted, taken) || !LineSettingsTaken(wanted, taken))
        return failed(peFailedToSetState, errno, true);

    // The descriptor stays non-blocking: a write waits for the line itself, for a bounded time.
    termios timed = taken;
    timed.c_cc[VMIN] = 0;
    timed.c_cc[VTIME] = 0;
    if (!Apply(fd, timed, taken) || taken.c_cc[VMIN] != 0 || taken.c_cc[VTIME] != 0)
        return failed(peFailedToSetTimeouts, errno, true);

    if (ioctl(fd, TIOCEXCL) != 0)
        return failed(peCannotOpen, errno, true);

    tcflush(fd, TCIFLUSH);
    return line;
}

}  // namespace

TOpenFailureKind OpenFailureKind(int systemError)
{
    switch (systemError) {
    case EACCES:
    case EPERM: return TOpenFailureKind::NotAllowed;
    case EBUSY:
    case EWOULDBLOCK: return TOpenFailureKind::Busy;
    case ENOENT:
    case ENODEV:
    case ENXIO: return TOpenFailureKind::Missing;
    case ENOTTY: return TOpenFailureKind::NotASerialDevice;
    default: return TOpenFailureKind::Other;
    }
}

std::string SystemErrorText(int systemError)
{
    return systemError != 0 ? std::strerror(systemError) : std::string();
}

std::string EnglishSystemErrorText(int systemError)
{
    if (systemError == 0)
        return {};
    // A locale object of its own, made once and kept: the program's global locale is neither read nor
    // changed, and strerror_l's text stays valid while the object lives.
    static const locale_t english = newlocale(LC_MESSAGES_MASK, "C", locale_t(0));
    return english != locale_t(0) ? strerror_l(systemError, english) : "error " + std::to_string(systemError);
}

TTermiosPort::~TTermiosPort()
{
    Close();
}

bool TTermiosPort::Fail(TPortError error, int systemError)
{
    Error = error;
    SystemError = systemError;
    return false;
}

bool TTermiosPort::Open(const std::string& path, int baudRate)
{
    // The system would read such a name only up to its NUL, which may be another device.
    if (path.find('\0') != std::string::npos)
        return Fail(peCannotOpen, ENOENT);
    const TOpenStep resolved = Resolve(path);
    if (resolved.Failure.Error != peNone)
        return Fail(resolved.Failure.Error, resolved.Failure.SystemError);
    TOpenStep opened = TakeExclusiveUse(resolved.Descriptor);
    if (opened.Failure.Error != peNone)
        return Fail(opened.Failure.Error, opened.Failure.SystemError);
    const TLineSetUp line = SetUp(opened.Descriptor.Get(), baudRate);
    if (line.Failure.Error != peNone)
        return Fail(line.Failure.Error, line.Failure.SystemError);

    // Only an open that succeeded replaces what Close puts back.
    Fd = opened.Descriptor.Release();
    Saved = line.Found;
    Error = peNone;
    SystemError = 0;
    return true;
}

void TTermiosPort::Close()
{
    if (!IsOpen())
        return;
    Restore(Fd, Saved);
    ioctl(Fd, TIOCNXCL);
    close(Fd);
    Fd = -1;
}

namespace {

// Whether the device behind `fd` has hung up: a USB adapter unplugged, a pseudo-terminal whose far end
// closed. Then its read gives 0 as when nothing has arrived, and only poll tells the two apart.
bool HungUp(int fd)
{
    pollfd polled{fd, POLLIN, 0};
    int ready;
    do {
        ready = poll(&polled, 1, 0);
    } while (ready < 0 && errno == EINTR);
    return ready > 0 && (polled.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
}

// The system's reason for a hang-up that read 0: what the driver answers when asked for the line's
// settings (EIO for a gone device), EIO when it still answers.
int HangUpReason(int fd)
{
    termios settings{};
    return tcgetattr(fd, &settings) != 0 && errno != 0 ? errno : EIO;
}

}  // namespace

TPortRead TTermiosPort::Read(char* buffer, int count)
{
    if (!IsOpen() || count <= 0)
        return {};
    ssize_t got;
    do {
        got = read(Fd, buffer, static_cast<std::size_t>(count));
    } while (got < 0 && errno == EINTR);
    if (got > 0)
        return {static_cast<int>(got), false, 0};
    if (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK)
        return {0, true, errno};
    if (HungUp(Fd))
        return {0, true, HangUpReason(Fd)};
    return {};
}

TPortWrite TTermiosPort::Write(const char* data, std::size_t count)
{
    if (!IsOpen())
        return {};
    using Clock = std::chrono::steady_clock;
    auto stallEnd = Clock::now() + std::chrono::milliseconds(WriteStallMs);
    while (count > 0) {
        const ssize_t written = write(Fd, data, count);
        if (written > 0) {
            data += written;
            count -= static_cast<std::size_t>(written);
            stallEnd = Clock::now() + std::chrono::milliseconds(WriteStallMs);
            continue;
        }
        if (written < 0 && errno == EINTR)
            continue;
        const bool full = written < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
        // The line's buffer is full: give the far end time to take some of it, but not for ever. Short
        // pauses rather than poll(): a pseudo-terminal's poll and its write disagree about when there is room.
        if (full && Clock::now() < stallEnd) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            continue;
        }
        const int reason = full || written == 0 ? 0 : errno;
        if (HungUp(Fd))
            return {false, true, reason != 0 ? reason : HangUpReason(Fd)};
        return {false, false, reason};
    }
    return {true, false, 0};
}

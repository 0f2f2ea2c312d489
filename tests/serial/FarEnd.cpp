/*
 * Sets up a pseudo-terminal pair and plays the remote end of a serial line through its master
 * descriptor, while a second descriptor keeps the device side open. Bytes and line settings both
 * pass through the master, so they stay reachable after the device side is released. A descriptor
 * of -1 means closed, which lets hanging up run again from the destructor without closing anything
 * twice.
 */
#include "FarEnd.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

TFarEnd::TFarEnd()
{
    // Non-blocking, so that a read never hangs: the waiting in Receive is done by poll, which has
    // a time limit.
    Master = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (Master < 0 || grantpt(Master) != 0 || unlockpt(Master) != 0)
        throw std::runtime_error(std::string("pseudo-terminal: ") + std::strerror(errno));
    // ptsname answers a pointer into storage the next call may overwrite, hence the copy.
    Path = ptsname(Master);
    Device = open(Path.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (Device < 0)
        throw std::runtime_error(Path + ": " + std::strerror(errno));
    // A serial line passes bytes as they come, not lines.
    termios raw = DeviceSettings();
    cfmakeraw(&raw);
    SetDeviceSettings(raw);
}

TFarEnd::~TFarEnd()
{
    HangUp();
}

std::string TFarEnd::Receive(std::size_t count, std::chrono::milliseconds wait)
{
    std::string received;
    const auto deadline = std::chrono::steady_clock::now() + wait;
    while (Master >= 0 && received.size() < count) {
        // Recomputed on each pass, so bytes trickling in share one deadline instead of restarting
        // it.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd input{Master, POLLIN, 0};
        if (left.count() <= 0 || poll(&input, 1, static_cast<int>(left.count())) <= 0)
            break;
        char chunk[1024];
        // Bytes beyond `count` stay in the line for the next call: for 1500, a full first read
        // takes 1024 and the next at most 476.
        const ssize_t got = read(Master, chunk, std::min(sizeof chunk, count - received.size()));
        if (got <= 0)
            break;
        received.append(chunk, static_cast<std::size_t>(got));
    }
    return received;
}

void TFarEnd::Send(std::string_view bytes)
{
    if (write(Master, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
        throw std::runtime_error("far end: short write");
    // The line hands the bytes on a moment later; wait until the device side has them queued.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    int queued = 0;
    while (Device >= 0 && ioctl(Device, FIONREAD, &queued) == 0 && static_cast<std::size_t>(queued) < bytes.size() &&
           std::chrono::steady_clock::now() < deadline)
        usleep(1000);
}

void TFarEnd::HangUp()
{
    if (Device >= 0)
        close(Device);
    if (Master >= 0)
        close(Master);
    Device = Master = -1;
}

void TFarEnd::ReleaseDevice()
{
    if (Device >= 0)
        close(Device);
    Device = -1;
}

// The line settings are the device side's; the sonde's end reads and sets them as well.
termios TFarEnd::DeviceSettings() const
{
    termios settings{};
    if (tcgetattr(Master, &settings) != 0)
        throw std::runtime_error(std::string("tcgetattr: ") + std::strerror(errno));
    return settings;
}

void TFarEnd::SetDeviceSettings(const termios& settings)
{
    if (tcsetattr(Master, TCSANOW, &settings) != 0)
        throw std::runtime_error(std::string("tcsetattr: ") + std::strerror(errno));
}

bool SameSettings(const termios& a, const termios& b)
{
    // Compared field by field, because a memcmp of the whole struct would also compare padding.
    return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag &&
           a.c_lflag == b.c_lflag && cfgetispeed(&a) == cfgetispeed(&b) &&
           cfgetospeed(&a) == cfgetospeed(&b) && std::memcmp(a.c_cc, b.c_cc, sizeof a.c_cc) == 0;
}

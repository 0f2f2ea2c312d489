#include "SimulatedSonde.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include "SetupLog.h"

namespace {

[[noreturn]] void ThrowSystemError(const char* what)
{
    throw std::system_error(errno, std::generic_category(), what);
}

}  // namespace

TSimulatedSonde::TSimulatedSonde(TSondeFault fault, std::ostream& log) : Fault(fault), Log(log)
{
    Master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
    if (Master < 0)
        ThrowSystemError("posix_openpt");
    const char* name = nullptr;
    if (grantpt(Master) != 0 || unlockpt(Master) != 0 || (name = ptsname(Master)) == nullptr) {
        const int error = errno;
        close(Master);
        throw std::system_error(error, std::generic_category(), "pseudo-terminal");
    }
    Path = name;
    // The device side is set up raw and closed again: the settings stay with the line while the sonde's
    // end is open, and the port is then held by nobody, as a real sonde's would be.
    const int device = open(Path.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    termios raw{};
    if (device < 0 || tcgetattr(device, &raw) != 0) {
        const int error = errno;
        if (device >= 0)
            close(device);
        HangUp();
        throw std::system_error(error, std::generic_category(), Path);
    }
    cfmakeraw(&raw);
    tcsetattr(device, TCSANOW, &raw);
    close(device);
}

TSimulatedSonde::~TSimulatedSonde()
{
    HangUp();
}

void TSimulatedSonde::HangUp()
{
    if (Master >= 0)
        close(Master);
    Master = -1;
}

bool TSimulatedSonde::Service()
{
    char chunk[512];
    while (Master >= 0) {
        const ssize_t got = read(Master, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR)
            continue;
        // EIO: nobody has the device side open.
        Closed = got < 0 && errno == EIO;
        if (got <= 0)
            break;
        for (ssize_t i = 0; i < got && Master >= 0; ++i)
            Take(chunk[i]);
    }
    return Master >= 0;
}

void TSimulatedSonde::Take(char c)
{
    ++Received;
    if (c == '/') {
        if (!Pending.empty())
            Log << "incomplete setup string dropped after " << Pending.size() << " characters\n";
        Pending = "/";
    } else if (!Pending.empty()) {
        Pending += c;
        if (Pending.size() == SetupLayout::StringLength) {
            Answer(Pending);
            Pending.clear();
        }
    } else {
        Log << "ignored a character outside a setup string\n";
    }
    if (Fault.Kind == fkHangupAfter && Received >= Fault.HangupAfter) {
        Log << "hanging up after " << Received << " characters\n";
        HangUp();
    }
}

void TSimulatedSonde::Answer(const std::string& setup)
{
    ++Setups;
    Log << "received setup string " << Setups << ": " << setup << "\n";
    const std::optional<TDecodedSetup> decoded = DecodeSetup(setup);
    if (!decoded) {
        Log << "  not a setup string the sonde understands; no answer\n";
        return;
    }
    Log << DescribeSetup(*decoded);
    const std::string echo = MakeEcho(setup, Fault);
    std::size_t written = 0;
    while (written < echo.size()) {
        const ssize_t count = write(Master, echo.data() + written, echo.size() - written);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            break;
        written += static_cast<std::size_t>(count);
    }
    Log << "  answered with " << written << " bytes\n";
}

#include "SimulatedSonde.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include "LogText.h"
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
    tcgetattr(device, &Made);
    close(device);
}

TSimulatedSonde::~TSimulatedSonde()
{
    EndNoise();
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
    bool tookAny = false;
    while (Master >= 0) {
        const ssize_t got = read(Master, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR)
            continue;
        // EIO: nobody has the device side open.
        const bool wasClosed = Closed;
        Closed = got < 0 && errno == EIO;
        if (Closed && !wasClosed)
            EndNoise();
        // Checked on every look while closed, not only when the close is first seen: a programmer that
        // opens, changes the line and is killed between two looks leaves no open time to notice.
        if (Closed)
            PutLineInOrder();
        if (got <= 0)
            break;
        tookAny = true;
        if (Fault.Loopback) {
            Received += static_cast<int>(got);
            Log << "looped back " << Send(std::string(chunk, static_cast<std::size_t>(got))) << " of " << got
                << " bytes\n";
            continue;
        }
        // The programmer's speed as these bytes arrive: it may change the line between two of them.
        const TLineSpeed speed = ReadLineSpeed(Master);
        for (ssize_t i = 0; i < got && Master >= 0; ++i)
            Take(chunk[i], speed);
    }
    if (!tookAny)
        EndNoise();
    return Master >= 0;
}

// A programmer that ends properly puts back the line settings it found and releases its exclusive hold;
// one killed outright (SIGKILL) leaves 1200 baud and the hold, and the next programmer would find the
// port "in use by another program" with nobody holding it. Only the sonde's end stays open, so the
// sonde puts the line back itself: through the device side, opened from its own end (which passes the
// exclusive hold only with the privilege to do so), and only when the line was left changed, so that a
// programmer opening the port right then does not find the sonde holding it for nothing. A programmer
// that opened the device since the sonde last looked has changed the line for itself: the sonde looks
// once more that nobody holds the device before it touches the line.
void TSimulatedSonde::PutLineInOrder()
{
    termios now{};
    // On the sonde's end the line settings read and write those of the device side.
    if (tcgetattr(Master, &now) != 0 || (cfgetispeed(&now) == cfgetispeed(&Made) &&
                                         cfgetospeed(&now) == cfgetospeed(&Made) && now.c_iflag == Made.c_iflag &&
                                         now.c_oflag == Made.c_oflag && now.c_cflag == Made.c_cflag &&
                                         now.c_lflag == Made.c_lflag &&
                                         std::memcmp(now.c_cc, Made.c_cc, sizeof now.c_cc) == 0))
        return;
    // The sonde's end reports a hang-up exactly while nobody has the device side open.
    pollfd end{Master, 0, 0};
    if (poll(&end, 1, 0) != 1 || (end.revents & POLLHUP) == 0)
        return;
    tcsetattr(Master, TCSANOW, &Made);
    const int device = ioctl(Master, TIOCGPTPEER, O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (device < 0) {
        Log << "the last programmer left the line changed; its settings are put back, but the device stays "
               "held exclusively (" << std::strerror(errno) << ")\n";
        return;
    }
    ioctl(device, TIOCNXCL);
    close(device);
    Log << "the last programmer left the line changed; put back as it was\n";
}

void TSimulatedSonde::Take(char c, const TLineSpeed& speed)
{
    ++Received;
    if (c == SetupLayout::Lead) {
        EndNoise();
        if (!Pending.empty())
            Log << "incomplete setup string dropped after " << Pending.size() << " characters\n";
        Pending = SetupLayout::Lead;
        PendingOffSpeed.reset();
    } else if (!Pending.empty()) {
        Pending += c;
    } else {
        if (NoiseStart.size() < NoiseShown)
            NoiseStart += c;
        ++NoiseCount;
    }
    if (!Pending.empty() && !PendingOffSpeed && !AtSondeSpeed(speed))
        PendingOffSpeed = speed;
    if (Pending.size() == SetupLayout::StringLength) {
        Answer(Pending);
        Pending.clear();
    }
    if (Fault.Kind == fkHangupAfter && Received >= Fault.HangupAfter) {
        EndNoise();
        Log << "hanging up after " << Received << " characters\n";
        HangUp();
    }
}

void TSimulatedSonde::EndNoise()
{
    if (NoiseCount == 0)
        return;
    Log << "ignored " << NoiseCount << (NoiseCount == 1 ? " byte" : " bytes") << " outside a setup string"
        << (NoiseCount > NoiseStart.size() ? ", beginning \"" : ": \"") << LogText(NoiseStart) << "\"\n";
    NoiseCount = 0;
    NoiseStart.clear();
}

void TSimulatedSonde::Answer(const std::string& setup)
{
    ++Setups;
    Log << "received setup string " << Setups << ": " << LogText(setup) << "\n";
    const std::string echo = MakeEcho(setup, Fault);
    if (PendingOffSpeed) {
        // The sonde's UART heard noise, and what it sends back the programmer's UART reads as framing
        // errors: NUL bytes.
        Log << "  sent at " << DescribeLineSpeed(*PendingOffSpeed) << ", but the sonde's line runs at "
            << SetupLayout::SondeBaudRate << " baud: garbled, not decoded\n";
        Log << "  answered with " << Send(std::string(echo.size(), '\0')) << " NUL bytes\n";
        return;
    }
    const std::optional<TDecodedSetup> decoded = DecodeSetup(setup);
    if (!decoded) {
        Log << "  not a setup string the sonde understands; no answer\n";
        return;
    }
    Log << DescribeSetup(*decoded);
    Log << "  answered with " << Send(echo) << " bytes\n";
}

std::size_t TSimulatedSonde::Send(const std::string& clean)
{
    std::string bytes = clean;
    std::size_t changed = 0;
    if (Fault.NoiseProbability > 0) {
        std::bernoulli_distribution hit(Fault.NoiseProbability);
        std::uniform_int_distribution<int> bit(0, 7);
        for (char& c : bytes)
            if (hit(Noise)) {
                c = static_cast<char>(c ^ (1 << bit(Noise)));
                ++changed;
            }
    }
    if (changed > 0)
        Log << "  noise changed " << changed << " of " << bytes.size() << " bytes sent back\n";
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t count = write(Master, bytes.data() + written, bytes.size() - written);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            break;
        written += static_cast<std::size_t>(count);
    }
    return written;
}

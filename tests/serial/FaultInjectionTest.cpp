// Faults on the serial line: a far end that stops reading, bursts of bytes before the echo, more bytes
// than one read takes, port names that lead nowhere, and processes racing for one port. After each
// fault the port is closed or closable and the line has its settings back.

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "FarEnd.h"
#include "ProgramExchange.h"

namespace fs = std::filesystem;

namespace {

// Ends the test program with a message when the guarded steps take longer than `seconds`: a step that
// hangs fails instead of blocking the suite for ever.
class TWatchdog {
public:
    TWatchdog(int seconds, std::string what)
        : What(std::move(what)), Thread([this, seconds] {
              std::unique_lock lock(Mutex);
              if (!Done.wait_for(lock, std::chrono::seconds(seconds), [this] { return Finished; })) {
                  std::fprintf(stderr, "hung: %s\n", What.c_str());
                  std::abort();
              }
          })
    {
    }
    ~TWatchdog()
    {
        {
            std::lock_guard lock(Mutex);
            Finished = true;
        }
        Done.notify_one();
        Thread.join();
    }
    TWatchdog(const TWatchdog&) = delete;
    TWatchdog& operator=(const TWatchdog&) = delete;

private:
    std::string What;
    std::mutex Mutex;
    std::condition_variable Done;
    bool Finished = false;
    std::thread Thread;
};

// The sonde's echo of `setup`: "$", two digits and one more byte per group, two closing bytes.
std::string Echo(const std::string& setup = ReferenceSetup)
{
    std::string echo;
    for (std::size_t i = 1; i + 1 < setup.size(); i += 2)
        echo += std::string("$") + setup[i] + setup[i + 1] + ' ';
    return echo + "\r\n";
}

// `length` bytes that a terminal in any but raw mode would change, drop, double or act on, and no "$":
// NUL, interrupt, end of file, line ends, XON and XOFF, erase and kill, suspend, quit, DEL, a "$" with
// its top bit set (0xA4, a "$" once the eighth bit is stripped) and 0xFF (doubled when parity errors are
// marked).
std::string LineControlBytes(std::size_t length)
{
    static const std::string bytes{'\0', '\x03', '\x04', '\n',   '\r',   '\x11', '\x13', '\x15',
                                   '\x17', '\x1a', '\x1c', '\x7f', '\xa4', '\xff', '\x80', 'A'};
    std::string burst;
    for (std::size_t i = 0; i < length; ++i)
        burst += bytes[i % bytes.size()];
    return burst;
}

// Line settings no port open would choose: 38400 baud, 2 stop bits, XON/XOFF, CR read as NL, VMIN 4,
// VTIME 9. (A pseudo-terminal keeps 8 bits without parity whatever it is asked for.)
termios Distinct(termios settings)
{
    cfsetispeed(&settings, B38400);
    cfsetospeed(&settings, B38400);
    settings.c_cflag |= CSTOPB;
    settings.c_iflag |= IXON | ICRNL;
    settings.c_cc[VMIN] = 4;
    settings.c_cc[VTIME] = 9;
    return settings;
}

// A far end whose line starts with Distinct settings; Before() is what every close must put back.
struct TWatchedFarEnd {
    TFarEnd Line;
    termios Before{};

    TWatchedFarEnd()
    {
        Line.SetDeviceSettings(Distinct(Line.DeviceSettings()));
        Before = Line.DeviceSettings();
    }
    bool SettingsPutBack() const { return SameSettings(Line.DeviceSettings(), Before); }
};

// An exchange driven tick by tick, with the results it reported.
struct TAttempt {
    TProgramExchange Exchange;
    std::vector<TProgramResult> Results;

    TAttempt()
    {
        QObject::connect(&Exchange, &TProgramExchange::Finished,
                         [this](TProgramResult result) { Results.push_back(result); });
    }
    void Start(TSerialPort& port, const std::string& name)
    {
        Results.clear();
        port.SetBaudRate(TProgramExchange::SondeBaudRate);
        port.SetPort(QString::fromStdString(name));
        Exchange.Start(ReferenceSetup, port);
    }
    void Ticks(int count)
    {
        for (int i = 0; i < count && Results.empty(); ++i)
            Exchange.Tick();
    }
    // Ticks until the attempt ends (at most a whole attempt's worth) and answers its single result.
    TProgramResult End()
    {
        Ticks(1000);
        EXPECT_EQ(Results.size(), 1u);
        return Results.empty() ? prNone : Results.front();
    }
};

// Ticks of an attempt on the 177-character setup string: the open, then one per character.
constexpr int OpenAndSendTicks = 1 + 177;

// Writes to the device side through `fd` until the line takes not even one byte more, and answers how
// much it took. The kernel moves bytes on towards the far end a moment after a write, and has room for a
// small write when it has none for a large one, so the line counts as full only when a single byte is
// still refused a while later.
std::size_t FillLine(int fd)
{
    std::size_t filled = 0;
    const std::string block(1024, '~');
    std::size_t size = block.size();
    for (;;) {
        const ssize_t written = write(fd, block.data(), size);
        if (written > 0) {
            filled += static_cast<std::size_t>(written);
            continue;
        }
        if (written < 0 && errno != EAGAIN && errno != EINTR) {
            ADD_FAILURE() << "filling the line: " << std::strerror(errno);
            return filled;
        }
        if (size > 1) {
            size = 1;
            continue;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        if (write(fd, block.data(), 1) != 1)
            return filled;
        ++filled;
    }
}

// Every entry below `folder`, with its kind, size and time of last change.
std::map<std::string, std::string> Snapshot(const fs::path& folder)
{
    std::map<std::string, std::string> entries;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        struct stat status {};
        lstat(entry.path().c_str(), &status);
        entries[entry.path().string()] = std::to_string(status.st_mode) + " " + std::to_string(status.st_size) + " " +
                                         std::to_string(status.st_mtim.tv_sec) + "." +
                                         std::to_string(status.st_mtim.tv_nsec);
    }
    return entries;
}

// The names in /dev itself (not below it: other programs make pseudo-terminals at any time).
std::vector<std::string> DevNames()
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator("/dev"))
        if (!entry.path().filename().string().starts_with("pts"))
            names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

TEST(FaultInjection, FarEndThatStopsReadingFailsTheWriteInsteadOfHanging)
{
    for (const int sentBefore : {0, 60}) {
        SCOPED_TRACE("characters sent before the far end stops reading: " + std::to_string(sentBefore));
        TWatchedFarEnd farEnd;
        // A second writer on the device side, opened before the port takes it for exclusive use.
        const int filler = open(farEnd.Line.DevicePath().c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        ASSERT_GE(filler, 0);
        TSerialPort port;
        TAttempt attempt;
        attempt.Start(port, farEnd.Line.DevicePath());
        attempt.Ticks(1 + sentBefore);
        ASSERT_TRUE(port.IsOpen());
        EXPECT_EQ(farEnd.Line.Receive(sentBefore + 1, std::chrono::milliseconds(200)), ReferenceSetup.substr(0, sentBefore));

        // The far end stops reading and its buffer fills up: the line takes no more bytes.
        const std::size_t filled = FillLine(filler);
        close(filler);

        {
            TWatchdog watchdog(30, "a write on a line that takes no bytes");
            attempt.Ticks(1);
        }
        EXPECT_EQ(attempt.Results, std::vector<TProgramResult>{prWriteFailed});
        EXPECT_EQ(attempt.Exchange.SendPosition(), sentBefore + 1) << "no further character is tried";
        EXPECT_FALSE(attempt.Exchange.IsRunning());
        ASSERT_TRUE(port.IsOpen()) << "only its owner closes a port";
        {
            TWatchdog watchdog(30, "closing a port whose line takes no bytes");
            port.Close();
        }
        EXPECT_FALSE(port.IsOpen());
        EXPECT_TRUE(farEnd.SettingsPutBack());

        // The far end reads again: it finds its own filler and nothing of the character that failed.
        const std::string drained = farEnd.Line.Receive(filled + 1);
        EXPECT_TRUE(drained == std::string(filled, '~'))
            << drained.size() << " bytes instead of the " << filled << " of the filler alone";
        port.Open();
        EXPECT_TRUE(port.Write("/").Written) << "the line takes bytes again once read";
        EXPECT_EQ(farEnd.Line.Receive(1), "/");
    }
}

TEST(FaultInjection, BurstsBeforeTheEchoCountOnlyWithoutADollar)
{
    struct Case {
        const char* Name;
        std::string WhileSending;  // arrives after the 40th character went out
        std::string BeforeEcho;    // arrives during the wait, just before the echo
        bool SendEcho;
        TProgramResult Result;
    };
    const std::string dollar = LineControlBytes(145) + "$";
    const Case cases[] = {
        {"line control bytes, the echo ending at byte 500", "", LineControlBytes(146), true, prSuccess},
        {"line control bytes split over sending and waiting", LineControlBytes(100), LineControlBytes(46), true,
         prSuccess},
        {"a modem's answer while sending", "\r\nOK\r\n", "", true, prSuccess},
        {"a dollar while sending", "OK$\r\n", "", true, prInvalidResponse},
        {"a dollar as the last byte of a burst", "", dollar, true, prInvalidResponse},
        {"a dollar in the middle of line control bytes", LineControlBytes(20) + "$" + LineControlBytes(20), "", true,
         prInvalidResponse},
        {"line control bytes alone, more than one read takes", LineControlBytes(300), LineControlBytes(300), false,
         prInvalidResponse},
        {"line control bytes pushing the echo past byte 500", LineControlBytes(300), "", true, prInvalidResponse},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TWatchedFarEnd farEnd;
        TSerialPort port;
        TAttempt attempt;
        attempt.Start(port, farEnd.Line.DevicePath());
        attempt.Ticks(1 + 40);
        farEnd.Line.Send(c.WhileSending);
        attempt.Ticks(OpenAndSendTicks - 1 - 40 + 1);
        ASSERT_EQ(attempt.Exchange.State(), esWaiting);
        farEnd.Line.Send(c.BeforeEcho + (c.SendEcho ? Echo() : ""));
        EXPECT_EQ(attempt.End(), c.Result);
        EXPECT_EQ(farEnd.Line.Receive(1000, std::chrono::milliseconds(100)), ReferenceSetup)
            << "nothing but the setup string goes out: received bytes are not echoed back";
        port.Close();
        EXPECT_TRUE(farEnd.SettingsPutBack());
    }
}

TEST(FaultInjection, MoreThanOneReadTakesStaysForTheNextReadAndNeverReachesTheNextAttempt)
{
    TWatchedFarEnd farEnd;
    TSerialPort port;
    TAttempt attempt;
    attempt.Start(port, farEnd.Line.DevicePath());
    attempt.Ticks(OpenAndSendTicks + 1);
    // 146 bytes, an echo that ends at byte 500, and a whole second echo behind it.
    const std::string first = LineControlBytes(146) + Echo();
    farEnd.Line.Send(first + Echo());
    EXPECT_EQ(attempt.End(), prSuccess);
    const TSerialBuffer& response = attempt.Exchange.Response();
    EXPECT_EQ(std::string(response.begin(), response.end()), first) << "the one read takes 500 bytes";

    // The rest waits in the line, unchanged, for whoever reads next.
    TSerialBuffer rest(1000, '#');
    EXPECT_EQ(port.Read(rest).Count, static_cast<int>(Echo().size()));
    EXPECT_EQ(std::string(rest.begin(), rest.begin() + static_cast<std::ptrdiff_t>(Echo().size())), Echo());

    // A valid echo left over from before must not answer the next attempt: the open drops it.
    farEnd.Line.Send(Echo());
    port.Close();
    EXPECT_TRUE(farEnd.SettingsPutBack());
    attempt.Start(port, farEnd.Line.DevicePath());
    EXPECT_EQ(attempt.End(), prNoResponse);
    port.Close();
    EXPECT_TRUE(farEnd.SettingsPutBack());
}

TEST(FaultInjection, PortNamesThatLeadNowhereAreRefusedWithoutTouchingAnything)
{
    TWatchedFarEnd farEnd;
    const std::string device = farEnd.Line.DevicePath();
    TTempFolder folder;
    const fs::path& here = folder.Path();
    TPortFolder ports;
    const fs::path portFolder = std::getenv("NIMBREL_K5_PORT_DIR");
    ports.Link(1, device);

    fs::create_symlink(here / "loop", here / "loop");
    fs::create_symlink(here / "b", here / "a");
    fs::create_symlink(here / "a", here / "b");
    ports.Link(5, (portFolder / "COM5").string());
    // The system follows at most 40 links on one path; a chain of 41 leads to the device one too far.
    std::string chain = device;
    for (int hop = 1; hop <= 41; ++hop) {
        const fs::path link = here / ("hop" + std::to_string(hop));
        fs::create_symlink(chain, link);
        chain = link.string();
    }
    fs::create_directory(here / "folder");
    fs::create_symlink(here / "folder", here / "folder-link");
    ASSERT_EQ(mkfifo((here / "fifo").c_str(), 0600), 0);
    ports.Link(7, (here / "fifo").string());
    // A reader waits on the FIFO: anything written to it would stay there for this reader to find.
    const int reader = open((here / "fifo").c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(reader, 0);

    // Paths of PATH_MAX - 1 bytes reach the device; one byte more is too long for the system.
    const auto padded = [&](std::size_t length) { return std::string(length - device.size(), '/') + device; };
    const std::string odd = "COM\xef\xbc\x91";  // COM and a full-width digit one

    struct Case {
        std::string Name;
        std::string Why;
        const char* Message;
        int SystemError;
    };
    const Case cases[] = {
        {(here / "loop").string(), "a link to itself", "Cannot open port", ELOOP},
        {(here / "a").string(), "two links pointing at each other", "Cannot open port", ELOOP},
        {"COM5", "a port folder entry that points at itself", "Cannot open port", ELOOP},
        {chain, "41 links in a row to the device", "Cannot open port", ELOOP},
        {padded(PATH_MAX), "PATH_MAX bytes leading to the device", "Cannot open port", ENAMETOOLONG},
        {padded(100000), "100000 bytes leading to the device", "Cannot open port", ENAMETOOLONG},
        {(here / std::string(NAME_MAX + 1, 'n')).string(), "a part longer than NAME_MAX", "Cannot open port",
         ENAMETOOLONG},
        {std::string(5000, 't'), "a bare name of 5000 characters", "Cannot open port", ENAMETOOLONG},
        {"COM" + std::string(5000, '1'), "COM and 5000 digits", "Cannot open port", ENAMETOOLONG},
        {device + std::string(1, '\0') + "x", "the device's path, a NUL and more", "Cannot open port", ENOENT},
        {"COM1" + std::string(1, '\0'), "COM1 and a NUL", "Cannot open port", ENOENT},
        {device + "\n", "the device's path and a line end", "Cannot open port", ENOENT},
        {device + " ", "the device's path and a blank", "Cannot open port", ENOENT},
        {device + "/", "the device's path as a folder", "Cannot open port", ENOTDIR},
        {"COM1 ", "COM1 and a blank", "Cannot open port", ENOENT},
        {"COM 1", "COM, a blank and 1", "Cannot open port", ENOENT},
        {odd, "COM and a full-width 1", "Cannot open port", ENOENT},
        {(here / "folder-link").string(), "a link to a folder", "Cannot read current port state", ENOTTY},
        {"COM7", "a port folder entry leading to a FIFO with a reader", "Cannot read current port state", ENOTTY},
        {".", "a bare name leading to /dev itself", "Cannot read current port state", ENOTTY},
        {"..", "a bare name leading to /", "Cannot read current port state", ENOTTY},
        {"/dev/zero", "a device of another class", "Cannot read current port state", ENOTTY},
        {"/dev/ptmx", "the pseudo-terminal multiplexer, a terminal but no serial port", "Cannot read current port state",
         ENOTTY},
        {"/dev/tty", "the controlling terminal, a terminal but no serial port", "Cannot read current port state",
         ENOTTY},
    };

    const auto filesBefore = Snapshot(here);
    const auto portFolderBefore = Snapshot(portFolder);
    const auto devBefore = DevNames();
    {
        TWatchdog watchdog(60, "opening odd port names");
        for (const Case& c : cases) {
            SCOPED_TRACE(c.Why);
            TSerialPort port;
            TAttempt attempt;
            attempt.Start(port, c.Name);
            EXPECT_EQ(attempt.End(), prOpenFailed);
            ASSERT_TRUE(attempt.Exchange.OpenFailure().has_value());
            EXPECT_STREQ(attempt.Exchange.OpenFailure()->what(), c.Message);
            EXPECT_EQ(attempt.Exchange.OpenFailure()->SystemError(), c.SystemError)
                << attempt.Exchange.OpenFailure()->SystemReason();
            EXPECT_FALSE(port.IsOpen());
            port.Close();
            EXPECT_FALSE(port.Write("x").Written);
        }
    }
    // Control: the padded path one byte shorter and the COM1 entry do lead to the device.
    for (const std::string& name : {padded(PATH_MAX - 1), std::string("COM1")}) {
        SCOPED_TRACE(name.size() > 100 ? "PATH_MAX - 1 bytes" : name);
        TSerialPort port;
        port.OpenPort(QString::fromStdString(name));
        EXPECT_TRUE(port.Write("!").Written);
        EXPECT_EQ(farEnd.Line.Receive(2), "!");
        port.Close();
        EXPECT_TRUE(farEnd.SettingsPutBack());
    }

    EXPECT_EQ(Snapshot(here), filesBefore) << "nothing is created, removed or written";
    EXPECT_EQ(Snapshot(portFolder), portFolderBefore);
    EXPECT_EQ(DevNames(), devBefore);
    char byte = 0;
    EXPECT_EQ(read(reader, &byte, 1), 0) << "nothing went into the FIFO";
    close(reader);
    EXPECT_EQ(farEnd.Line.Receive(1, std::chrono::milliseconds(50)), "");
    EXPECT_TRUE(farEnd.SettingsPutBack());
}

TEST(FaultInjection, ProcessesRacingForOnePortExactlyOneGetsIt)
{
    constexpr int Racers = 4;
    TWatchedFarEnd farEnd;
    farEnd.Line.ReleaseDevice();  // each racer would find this process holding it otherwise
    const QString name = QString::fromStdString(farEnd.Line.DevicePath());
    int start[2], outcome[2], release[2];
    ASSERT_EQ(pipe(start), 0);
    ASSERT_EQ(pipe(outcome), 0);
    ASSERT_EQ(pipe(release), 0);

    std::vector<pid_t> racers;
    for (int i = 0; i < Racers; ++i) {
        const pid_t child = fork();
        if (child == 0) {
            // All racers open at once when the start pipe closes; the winner holds the port until released.
            close(start[1]);
            close(outcome[0]);
            close(release[1]);
            char ignored;
            while (read(start[0], &ignored, 1) > 0) {
            }
            TSerialPort port;
            port.SetBaudRate(TProgramExchange::SondeBaudRate);
            bool won = true;
            try {
                port.OpenPort(name);
            } catch (const ESerialPortException&) {
                won = false;
            }
            const char verdict = won ? 'W' : 'L';
            if (write(outcome[1], &verdict, 1) != 1)
                _exit(2);
            if (won) {
                while (read(release[0], &ignored, 1) > 0) {
                }
                port.Close();
            }
            _exit(0);
        }
        ASSERT_GT(child, 0);
        racers.push_back(child);
    }
    close(start[0]);
    close(outcome[1]);
    close(release[0]);

    TWatchdog watchdog(60, "processes racing for one port");
    close(start[1]);
    std::string verdicts;
    char verdict;
    while (verdicts.size() < Racers && read(outcome[0], &verdict, 1) == 1)
        verdicts += verdict;
    std::sort(verdicts.begin(), verdicts.end());
    EXPECT_EQ(verdicts, "LLLW") << "exactly one racer opens the port";

    TSerialPort late;
    EXPECT_THROW(late.OpenPort(name), ESerialPortException) << "the winner still holds it";
    close(release[1]);
    close(outcome[0]);
    for (const pid_t racer : racers) {
        int status = 0;
        waitpid(racer, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    EXPECT_TRUE(farEnd.SettingsPutBack());
    late.OpenPort(name);
    EXPECT_TRUE(late.IsOpen()) << "free again once the winner closed it";
}

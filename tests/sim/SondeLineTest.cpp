// The simulated sonde on its line: the speed a programmer set decides whether the sonde hears a setup
// string, and whatever arrives goes into the log as plain text, noise one line per burst.

#include <algorithm>
#include <sstream>
#include <string>

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "LogText.h"
#include "ReferenceSetup.h"
#include "SetupLayout.h"
#include "SimulatedSonde.h"

namespace {

// A programmer's end of a simulated sonde's line, opened raw and without blocking; the test serves the
// sonde itself, so every step is taken in order.
class TLineEnd {
public:
    explicit TLineEnd(TSimulatedSonde& sonde) : Sonde(sonde)
    {
        Fd = open(sonde.DevicePath().c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        SetSpeed(B1200);
    }
    ~TLineEnd() { close(Fd); }
    TLineEnd(const TLineEnd&) = delete;
    TLineEnd& operator=(const TLineEnd&) = delete;

    bool IsOpen() const { return Fd >= 0; }

    void SetSpeed(speed_t speed)
    {
        termios line{};
        ASSERT_EQ(tcgetattr(Fd, &line), 0);
        cfmakeraw(&line);
        cfsetspeed(&line, speed);
        ASSERT_EQ(tcsetattr(Fd, TCSANOW, &line), 0);
    }

    // Writes `bytes` and serves the sonde until it has taken them all.
    void Send(const std::string& bytes)
    {
        const int taken = Sonde.CharactersReceived() + static_cast<int>(bytes.size());
        std::size_t written = 0;
        while (Sonde.CharactersReceived() < taken) {
            if (written < bytes.size()) {
                const ssize_t count = write(Fd, bytes.data() + written, bytes.size() - written);
                if (count > 0)
                    written += static_cast<std::size_t>(count);
            }
            pollfd arrived{Sonde.Fd(), POLLIN, 0};
            ASSERT_EQ(poll(&arrived, 1, 5000), 1) << "the sonde waits for bytes that do not come";
            Sonde.Service();
        }
    }

    // The `count` bytes the sonde answered.
    std::string Receive(std::size_t count)
    {
        std::string bytes;
        char chunk[512];
        pollfd answer{Fd, POLLIN, 0};
        while (bytes.size() < count && poll(&answer, 1, 5000) == 1) {
            const ssize_t got = read(Fd, chunk, std::min(sizeof chunk, count - bytes.size()));
            if (got > 0)
                bytes.append(chunk, static_cast<std::size_t>(got));
        }
        return bytes;
    }

private:
    TSimulatedSonde& Sonde;
    int Fd = -1;
};

std::size_t Count(const std::string& text, const std::string& part)
{
    std::size_t found = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++found;
    return found;
}

// Whether `log` is plain text: printable ASCII in lines.
bool IsPlainText(const std::string& log)
{
    return std::all_of(log.begin(), log.end(), [](char c) { return c == '\n' || (c >= 0x20 && c < 0x7F); });
}

}  // namespace

TEST(LogText, ShowsPrintableAsciiAndEscapesEveryOtherByte)
{
    const struct {
        std::string Bytes;
        std::string Shown;
    } cases[] = {
        {"TEST /0664 ~", "TEST /0664 ~"},
        {"", ""},
        {std::string(1, '\0'), "\\x00"},
        {"\x1b[2J", "\\x1b[2J"},
        {"\r\n\t", "\\x0d\\x0a\\x09"},
        {"\x1f\x20", "\\x1f "},
        {"\x7e\x7f", "~\\x7f"},
        {"\x80\x9f\xa0\xff", "\\x80\\x9f\\xa0\\xff"},
        {"\xc2\x9b" "31m", "\\xc2\\x9b31m"},  // CSI as UTF-8
        {"\\x1b", "\\\\x1b"},                    // the text of an escape stays told apart from the byte
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Shown);
        EXPECT_EQ(LogText(c.Bytes), c.Shown);
    }
}

TEST(SondeLine, AnswersOnlyASetupStringSentAndHeardAtTheSondesSpeed)
{
    // Through <termios.h> a line has one speed both ways; LineSpeedTest sets the two apart.
    const struct {
        const char* Name;
        speed_t First;  // for the first 88 characters
        speed_t Rest;
        const char* Said;  // empty: the echo
    } cases[] = {
        {"1200 baud", B1200, B1200, ""},
        {"9600 baud", B9600, B9600, "sent at 9600 baud, but the sonde's line runs at 1200 baud"},
        {"300 baud", B300, B300, "sent at 300 baud, but the sonde's line runs at 1200 baud"},
        {"9600 from the middle on", B1200, B9600, "sent at 9600 baud, but the sonde's line runs at 1200 baud"},
        {"1200 from the middle on", B9600, B1200, "sent at 9600 baud, but the sonde's line runs at 1200 baud"},
    };
    const std::string echo = MakeEcho(ReferenceSetup, TSondeFault{});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        std::ostringstream log;
        TSimulatedSonde sonde(TSondeFault{}, log);
        TLineEnd programmer(sonde);
        ASSERT_TRUE(programmer.IsOpen());
        programmer.SetSpeed(c.First);
        programmer.Send(ReferenceSetup.substr(0, 88));
        programmer.SetSpeed(c.Rest);
        programmer.Send(ReferenceSetup.substr(88));
        const std::string answer = programmer.Receive(echo.size());

        EXPECT_NE(log.str().find("received setup string 1: " + ReferenceSetup + "\n"), std::string::npos) << log.str();
        if (*c.Said == '\0') {
            EXPECT_EQ(answer, echo);
            EXPECT_NE(log.str().find("callsign \"TEST\""), std::string::npos) << log.str();
            EXPECT_EQ(log.str().find("baud:"), std::string::npos) << log.str();
        } else {
            EXPECT_EQ(answer, std::string(echo.size(), '\0')) << "framing errors, nothing of the echo";
            const std::string said = std::string("  ") + c.Said + ": garbled, not decoded\n";
            EXPECT_NE(log.str().find(said + "  answered with 354 NUL bytes\n"), std::string::npos)
                << log.str();
            EXPECT_EQ(log.str().find("callsign"), std::string::npos) << "a garbled string is not decoded";
        }
    }
}

TEST(SondeLine, LogsNoiseAsOneEscapedLinePerBurst)
{
    std::ostringstream log;
    TSimulatedSonde sonde(TSondeFault{}, log);
    TLineEnd programmer(sonde);
    ASSERT_TRUE(programmer.IsOpen());

    // 64 KiB of every byte but "/", which would start a setup string.
    std::string noise;
    for (int i = 0; noise.size() < 65536; ++i)
        if (static_cast<char>(i) != '/')
            noise += static_cast<char>(i);
    const struct {
        const char* Name;
        std::string Bytes;
        std::string Line;
    } bursts[] = {
        {"64 KiB", noise,
         "ignored 65536 bytes outside a setup string, beginning "
         "\"\\x00\\x01\\x02\\x03\\x04\\x05\\x06\\x07\\x08\\x09\\x0a\\x0b\\x0c\\x0d\\x0e\\x0f"
         "\\x10\\x11\\x12\\x13\\x14\\x15\\x16\\x17\\x18\\x19\\x1a\\x1b\\x1c\\x1d\\x1e\\x1f\"\n"},
        {"a terminal's escape", "\x1b[2J\\", "ignored 5 bytes outside a setup string: \"\\x1b[2J\\\\\"\n"},
        {"one C1 byte", "\x9b", "ignored 1 byte outside a setup string: \"\\x9b\"\n"},
    };
    for (const auto& burst : bursts) {
        SCOPED_TRACE(burst.Name);
        log.str("");
        programmer.Send(burst.Bytes);
        EXPECT_TRUE(sonde.NoisePending());
        EXPECT_EQ(log.str(), "") << "the burst goes on while the line is busy";
        sonde.Service();  // nothing arrived since: the burst is over
        EXPECT_FALSE(sonde.NoisePending());
        EXPECT_EQ(log.str(), burst.Line);
    }

    // A "/" ends a burst as well, and what follows it is logged as plain text too.
    log.str("");
    const std::string wrong = "/\x1b]0;title\x07" + std::string(ReferenceSetup.size() - 11, '\0');
    programmer.Send("\r\n" + wrong);
    EXPECT_EQ(Count(log.str(), "ignored"), 1u) << log.str();
    EXPECT_NE(log.str().find("ignored 2 bytes outside a setup string: \"\\x0d\\x0a\"\n"
                             "received setup string 1: /\\x1b]0;title\\x07\\x00\\x00"),
              std::string::npos)
        << log.str();
    EXPECT_NE(log.str().find("not a setup string the sonde understands"), std::string::npos) << log.str();
    EXPECT_TRUE(IsPlainText(log.str())) << log.str();
}

TEST(SondeLine, ShowsTheDecodedIdentifierAsPlainText)
{
    // A serial setup string whose identifier carries an escape sequence instead of text.
    const auto digitOf = [](std::size_t byte) { return 1 + 2 * byte; };
    std::string area = "1B5B324A0D0A";  // ESC [ 2 J, then the closing line end
    area.resize(2 * SetupLayout::TextAreaBytes, '0');
    std::string setup = ReferenceSetup;
    setup.replace(digitOf(SetupLayout::TextAreaAt), area.size(), area);
    setup.replace(digitOf(SetupLayout::ChannelsAt), 2, "0C");  // channel 1 serial, comma, last
    std::ostringstream log;
    TSimulatedSonde sonde(TSondeFault{}, log);
    TLineEnd programmer(sonde);
    ASSERT_TRUE(programmer.IsOpen());
    programmer.Send(setup);
    EXPECT_NE(log.str().find("identifier \"\\x1b[2J\" (serial)"), std::string::npos) << log.str();
    EXPECT_TRUE(IsPlainText(log.str())) << log.str();
}

// TSerialPort and its termios layer on pseudo-terminals, real files and missing paths.

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "FarEnd.h"
#include "PortNames.h"
#include "SerialPort.h"

namespace {

// The message and system error of what `action` raises; fails the test when it raises nothing.
template <typename TAction>
ESerialPortException Raised(TAction action)
{
    // Only ESerialPortException is caught, so any other exception still escapes to the test
    // framework and fails the test. The caller gets a copy, which stays valid after the handler
    // ends.
    try {
        action();
    } catch (const ESerialPortException& raised) {
        return raised;
    }
    // ADD_FAILURE records the failure without returning, which a function with a return value
    // needs: ASSERT_ and FAIL macros return void. The placeholder below has an empty message, so a
    // caller's comparison with the expected text fails too.
    ADD_FAILURE() << "no ESerialPortException";
    return ESerialPortException("");
}

// Settings unlike the port's: 9600 baud, 7E2, canonical with echo, hardware handshake, VMIN 3 VTIME 7.
termios UnusualSettings(termios settings)
{
    cfsetispeed(&settings, B9600);
    cfsetospeed(&settings, B9600);
    // CSIZE is a field of several bits, so it is cleared before CS7 goes in. On Linux, adding CS7
    // to a line already at CS8 would leave it at CS8.
    settings.c_cflag = (settings.c_cflag & ~CSIZE) | CS7 | PARENB | CSTOPB | CRTSCTS;
    settings.c_lflag |= ICANON | ECHO;
    settings.c_iflag |= IXON | ICRNL;
    settings.c_oflag |= OPOST;
    settings.c_cc[VMIN] = 3;
    settings.c_cc[VTIME] = 7;
    return settings;
}

}  // namespace

TEST(SerialPort, OpensRaw8N1AtBaudRateWithReadsThatReturnAtOnce)
{
    TFarEnd farEnd;
    farEnd.SetDeviceSettings(UnusualSettings(farEnd.DeviceSettings()));
    TSerialPort port;
    // The line already runs at 9600 too, so the B1200 checked after opening can come only from
    // SetBaudRate, not from the default or the earlier settings.
    EXPECT_EQ(port.BaudRate(), 9600);
    port.SetBaudRate(1200);
    port.OpenPort(QString::fromStdString(farEnd.DevicePath()));
    ASSERT_TRUE(port.IsOpen());

    const termios line = farEnd.DeviceSettings();
    EXPECT_EQ(cfgetospeed(&line), B1200);
    EXPECT_EQ(cfgetispeed(&line), B1200);
    // The mask keeps four settings at once. Equality with CS8 alone therefore also proves that
    // parity, the second stop bit and the hardware handshake are off.
    EXPECT_EQ(line.c_cflag & (CSIZE | PARENB | CSTOPB | CRTSCTS), tcflag_t(CS8));
    EXPECT_EQ(line.c_lflag & (ICANON | ECHO | ISIG), 0u);
    EXPECT_EQ(line.c_iflag & (IXON | IXOFF | ICRNL), 0u);
    EXPECT_EQ(line.c_oflag & OPOST, 0u);
    // In raw mode, VMIN 0 together with VTIME 0 makes a read return immediately with whatever is
    // queued, even nothing. The empty read at the end of this test would otherwise wait for a
    // byte.
    EXPECT_EQ(line.c_cc[VMIN], 0);
    EXPECT_EQ(line.c_cc[VTIME], 0);

    // Raw bytes both ways: a line end is not translated, nothing is echoed.
    ASSERT_TRUE(port.Write("/0\n\r").Written);
    // Ten bytes are asked for although four were written, so an extra one, such as a carriage
    // return added before the line feed, would show in the comparison.
    EXPECT_EQ(farEnd.Receive(10, std::chrono::milliseconds(100)), "/0\n\r");
    TSerialBuffer buffer(8);
    EXPECT_EQ(port.Read(buffer).Count, 0) << "nothing has arrived";
}

TEST(SerialPort, CloseRestoresTheSettingsFoundAtOpen)
{
    TFarEnd farEnd;
    farEnd.SetDeviceSettings(UnusualSettings(farEnd.DeviceSettings()));
    // The settings are read back instead of reusing the struct that was set, because tcsetattr may
    // succeed without applying every requested flag. Restoring must match what the device really
    // had.
    const termios before = farEnd.DeviceSettings();
    {
        TSerialPort port;
        port.SetBaudRate(1200);
        port.OpenPort(QString::fromStdString(farEnd.DevicePath()));
        // Without this check, the comparison after Close would also pass if opening had changed
        // nothing and closing restored nothing.
        ASSERT_FALSE(SameSettings(farEnd.DeviceSettings(), before));
        port.Close();
        EXPECT_FALSE(port.IsOpen());
        EXPECT_TRUE(SameSettings(farEnd.DeviceSettings(), before));
        port.Close();  // closed already: nothing happens
        EXPECT_TRUE(SameSettings(farEnd.DeviceSettings(), before));
    }
}

TEST(SerialPort, DestructorClosesAndRestores)
{
    TFarEnd farEnd;
    const termios before = farEnd.DeviceSettings();
    {
        // The port lives in an inner block so that its destructor runs while farEnd still exists
        // and can report the settings. Close is deliberately not called.
        TSerialPort port;
        port.OpenPort(QString::fromStdString(farEnd.DevicePath()));
    }
    EXPECT_TRUE(SameSettings(farEnd.DeviceSettings(), before));
}

TEST(SerialPort, IsForExclusiveUse)
{
    TFarEnd farEnd;
    const QString name = QString::fromStdString(farEnd.DevicePath());
    TSerialPort first;
    first.OpenPort(name);

    TSerialPort second;
    // The refusal must hold between two objects in one process as well, so a lock that is owned
    // per process would not be enough.
    const ESerialPortException refused = Raised([&] { second.OpenPort(name); });
    EXPECT_STREQ(refused.what(), "Cannot open port");
    EXPECT_EQ(refused.SystemError(), EWOULDBLOCK);
    EXPECT_FALSE(second.IsOpen());
    EXPECT_TRUE(first.Write("x").Written) << "the first holder keeps working";
    EXPECT_EQ(farEnd.Receive(1), "x");

    // Another process is refused too.
    const pid_t child = fork();
    // The child leaves through _exit, so the copy of `first` it inherited is never destroyed there
    // and cannot restore the settings under the parent. Exit code 0 means refused, 1 means opened.
    if (child == 0) {
        TSerialPort other;
        try {
            other.OpenPort(name);
        } catch (const ESerialPortException&) {
            _exit(0);
        }
        _exit(1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the other process opened the port";

    first.Close();
    // This is the object that was refused above: a failed open must leave it fit for another try.
    second.OpenPort(name);
    EXPECT_TRUE(second.IsOpen()) << "free again after the first closed";
}

TEST(SerialPort, RefusesWhatIsNotATerminalBeforeWritingAByte)
{
    TTempFolder folder;
    const std::filesystem::path file = folder.Path() / "setup.txt";
    std::ofstream(file) << "keep me";
    // The time is kept along with the contents, so that rewriting the file with the same text
    // would be noticed too.
    const auto writtenAt = std::filesystem::last_write_time(file);
    const std::filesystem::path fifo = folder.Path() / "fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);

    struct Case {
        std::string Path;
        const char* Message;
    };
    // The message tells the stages apart: paths that exist but are no terminal fail when their
    // settings are read, and only the missing one fails as an open.
    const Case cases[] = {
        {file.string(), "Cannot read current port state"},
        {"/dev/null", "Cannot read current port state"},
        {fifo.string(), "Cannot read current port state"},
        {folder.Path().string(), "Cannot read current port state"},
        {(folder.Path() / "missing").string(), "Cannot open port"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Path);
        TSerialPort port;
        const ESerialPortException refused = Raised([&] { port.OpenPort(QString::fromStdString(c.Path)); });
        EXPECT_STREQ(refused.what(), c.Message);
        EXPECT_NE(refused.SystemError(), 0) << "the system's reason is kept";
        EXPECT_FALSE(port.IsOpen());
        EXPECT_FALSE(port.Write("x").Written);
    }
    std::ifstream contents(file);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(contents), {}), "keep me");
    EXPECT_EQ(std::filesystem::last_write_time(file), writtenAt);
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "missing")) << "an open never creates";
}

TEST(SerialPort, UnusableBaudRateFailsAtOpenAndLeavesTheSettings)
{
    TFarEnd farEnd;
    const termios before = farEnd.DeviceSettings();
    // 12345 has no termios speed constant. Zero needs refusing although B0 exists, because B0 asks
    // for the line to be hung up.
    for (const int rate : {12345, 0, -1200}) {
        SCOPED_TRACE(rate);
        TSerialPort port;
        port.SetBaudRate(rate);
        EXPECT_EQ(port.BaudRate(), rate) << "stored unchecked";
        const ESerialPortException refused = Raised([&] { port.OpenPort(QString::fromStdString(farEnd.DevicePath())); });
        EXPECT_STREQ(refused.what(), "Invalid port settings");
        EXPECT_FALSE(port.IsOpen());
        EXPECT_TRUE(SameSettings(farEnd.DeviceSettings(), before));
    }
}

TEST(SerialPort, WhileOpenRefusesToSwitchPortRateOrPoll)
{
    TFarEnd farEnd;
    TPortFolder ports;
    ports.Link(1, farEnd.DevicePath());
    TSerialPort port;
    // Polling tries ports by opening them, so it has to come before Open. The reference is kept
    // for the check below that a refused poll does not empty the list.
    const QStringList& polled = port.PollPorts();
    ASSERT_EQ(polled, QStringList{"COM1"});
    port.SetPort("COM1");
    port.SetBaudRate(1200);
    port.Open();

    EXPECT_STREQ(Raised([&] { port.SetPort("COM9"); }).what(), "Cannot switch COM ports: Port is already open");
    EXPECT_STREQ(Raised([&] { port.SetBaudRate(9600); }).what(), "Cannot set baud rate: Port is already open");
    // COM9 has no link in the folder, so trying it would give "Cannot open port". The message
    // expected here shows that the port already open is checked first.
    EXPECT_STREQ(Raised([&] { port.OpenPort("COM9"); }).what(), "Close current serial port before opening another");
    EXPECT_STREQ(Raised([&] { port.PollPorts(); }).what(), "Cannot poll ports while a port is open");
    EXPECT_EQ(port.Port(), "COM1");
    EXPECT_EQ(port.BaudRate(), 1200);
    EXPECT_EQ(polled, QStringList{"COM1"}) << "the list keeps its contents";
    EXPECT_TRUE(port.Write("still open").Written);
    EXPECT_EQ(farEnd.Receive(10), "still open");
}

TEST(SerialPort, EmptyPortNameDoesNotOpen)
{
    TSerialPort port;
    EXPECT_STREQ(Raised([&] { port.Open(); }).what(), "Cannot open port");
    EXPECT_FALSE(port.IsOpen());
}

TEST(SerialPort, ReadGivesWhatArrivedSinceTheOpenAtMostThousandBytes)
{
    TFarEnd farEnd;
    farEnd.Send("stale");
    TSerialPort port;
    TSerialBuffer buffer(8, '#');
    EXPECT_EQ(port.Read(buffer).Count, 0) << "closed";
    port.OpenPort(QString::fromStdString(farEnd.DevicePath()));
    EXPECT_EQ(port.Read(buffer).Count, 0) << "what waited before the open is not delivered";

    farEnd.Send("abc");
    ASSERT_EQ(port.Read(buffer).Count, 3);
    EXPECT_EQ(std::string(buffer.begin(), buffer.end()), "abc#####") << "elements past the count keep their bytes";

    // The buffer has room for 1200, so it is not what limits the read: 1100 bytes arrive as 1000
    // and then 100. Element 1000 is the first one the read must leave alone.
    farEnd.Send(std::string(1100, 'z'));
    TSerialBuffer large(1200, '#');
    EXPECT_EQ(port.Read(large).Count, 1000);
    EXPECT_EQ(large[1000], '#');
    EXPECT_EQ(port.Read(large).Count, 100) << "the rest stays queued for the next read";
}

TEST(SerialPort, WriteFailsOnceTheFarEndHasHungUp)
{
    TFarEnd farEnd;
    TSerialPort port;
    port.OpenPort(QString::fromStdString(farEnd.DevicePath()));
    TSerialBuffer buffer(8);
    const TPortRead before = port.Read(buffer);
    EXPECT_EQ(before.Count, 0);
    EXPECT_FALSE(before.HungUp) << "nothing yet is not a hang-up";
    farEnd.HangUp();
    // A read of zero bytes is also what an idle line gives, so Count alone cannot reveal a dead
    // one. Callers have to look at HungUp.
    const TPortRead read = port.Read(buffer);
    EXPECT_EQ(read.Count, 0);
    EXPECT_TRUE(read.HungUp) << "a hung-up line never reads as nothing yet";
    EXPECT_EQ(read.SystemError, EIO);
    const TPortWrite written = port.Write("x");
    EXPECT_FALSE(written.Written);
    EXPECT_TRUE(written.HungUp);
    EXPECT_EQ(written.SystemError, EIO);
    EXPECT_TRUE(port.IsOpen()) << "only its owner closes a port";
    // Closing must still work although the far end is gone and the line can no longer be used.
    port.Close();
    EXPECT_FALSE(port.IsOpen());
}

TEST(PortNames, MapToDevicePaths)
{
    struct Case {
        const char* Name;
        const char* Folder;  // NIMBREL_K5_PORT_DIR, or null when unset
        const char* Path;
    };
    // COM numbers start at 1 and ttyS numbers at 0, so COM12 becomes ttyS11. A name with a slash
    // is kept as it is. COM0 and COM03 do not count as COM ports and go under /dev even when a
    // folder is set, and an empty folder counts as unset.
    const Case cases[] = {
        {"/dev/pts/7", "/ports", "/dev/pts/7"},
        {"./COM1", "/ports", "./COM1"},
        {"ttyUSB0", nullptr, "/dev/ttyUSB0"},
        {"COM1", nullptr, "/dev/ttyS0"},
        {"COM12", nullptr, "/dev/ttyS11"},
        {"com3", nullptr, "/dev/ttyS2"},
        {"COM3", "/ports", "/ports/COM3"},
        {"com31", "/ports", "/ports/COM31"},
        {"COM3", "", "/dev/ttyS2"},
        {"COM0", nullptr, "/dev/COM0"},
        {"COM03", "/ports", "/dev/COM03"},
        {"COM", nullptr, "/dev/COM"},
        {"COM1a", nullptr, "/dev/COM1a"},
        {"", nullptr, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Name) + " with folder " + (c.Folder ? c.Folder : "(unset)"));
        // Both branches act on the environment, since a folder set for one row would otherwise
        // carry over into the next row that expects none.
        if (c.Folder)
            setenv("NIMBREL_K5_PORT_DIR", c.Folder, 1);
        else
            unsetenv("NIMBREL_K5_PORT_DIR");
        EXPECT_EQ(DevicePathForPort(c.Name), c.Path);
    }
    unsetenv("NIMBREL_K5_PORT_DIR");
}

TEST(PortNames, ComPortOpensThroughThePortFolder)
{
    TFarEnd farEnd;
    TPortFolder ports;
    ports.Link(3, farEnd.DevicePath());
    TSerialPort port;
    port.OpenPort("COM3");
    EXPECT_TRUE(port.Write("3").Written);
    EXPECT_EQ(farEnd.Receive(1), "3");
    // Left open, the port would refuse COM4 for being in use, with a different message from the
    // one for a missing device.
    port.Close();
    EXPECT_STREQ(Raised([&] { port.OpenPort("COM4"); }).what(), "Cannot open port");
}

TEST(SerialPort, PollPortsListsThePortsThatOpenInOrder)
{
    TFarEnd com1, com3, com12, held;
    TPortFolder ports;
    // The links are made out of order, and COM12 tells numeric order from text order, which would
    // put it before COM3. COM5 is held, COM7 leads nowhere, and COM21 is expected to be absent
    // although its device works.
    ports.Link(12, com12.DevicePath());
    ports.Link(3, com3.DevicePath());
    ports.Link(1, com1.DevicePath());
    ports.Link(5, held.DevicePath());
    ports.Link(7, "/dev/pts/missing");
    ports.Link(21, com1.DevicePath());
    TSerialPort holder;
    holder.OpenPort("COM5");
    const termios before = com3.DeviceSettings();

    TSerialPort port;
    // A rate other than the default 9600 is set so that trying a port has a speed to change and
    // then put back.
    port.SetBaudRate(1200);
    EXPECT_EQ(port.PollPorts(), (QStringList{"COM1", "COM3", "COM12"}));
    EXPECT_TRUE(SameSettings(com3.DeviceSettings(), before)) << "each try puts the settings back";
    EXPECT_FALSE(port.IsOpen());
}

// The machine's serial devices, how they are shown and chosen, and the advice after a failed open: the
// real enumeration, real refused opens on pseudo-terminals, and a process that has dropped root.

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "FarEnd.h"
#include "OpenFailureGuidance.h"
#include "PortNames.h"
#include "ProgramResult.h"
#include "SerialDevices.h"
#include "SerialPort.h"

// Failures show the device's line of `ports --all`.
void PrintTo(const TSerialDevice& device, std::ostream* out)
{
    *out << DeviceListLine(device).toStdString();
}

namespace {

// The three devices differ in what is known of them. Ftdi has every field filled, Acm lacks the
// description, serial number and by-id link, and Uart has nothing but its path; without vendor and
// product numbers it does not count as a USB device.
const TSerialDevice Ftdi{"/dev/ttyUSB0", "FT232R USB UART", "FTDI", "A50285BI", 0x0403, 0x6001,
                         "/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0"};
const TSerialDevice Acm{"/dev/ttyACM0", "", "Arduino", "", 0x2341, 0x0043, ""};
const TSerialDevice Uart{"/dev/ttyS0", "", "", "", {}, {}, ""};

QString Path(const std::string& path) { return QString::fromStdString(path); }

QStringList Paths(const TSerialDeviceList& devices)
{
    QStringList paths;
    for (const TSerialDevice& device : devices)
        paths.append(device.Path);
    return paths;
}

// Why opening `name` fails; fails the test when it opens.
ESerialPortException OpenFailure(const QString& name)
{
    TSerialPort port;
    try {
        port.OpenPort(name);
    } catch (const ESerialPortException& failure) {
        return failure;
    }
    // Records the failure and goes on, because the assertions that stop a test cannot be used in a
    // function that returns a value. The exception returned next just satisfies the return type.
    ADD_FAILURE() << name.toStdString() << " opened";
    return ESerialPortException("");
}

}  // namespace

TEST(SerialDevices, TheMachinesListHoldsItsUartsAndThePortFoldersComLinks)
{
    TFarEnd com3, com12;
    TTempFolder elsewhere;
    const std::string note = (elsewhere.Path() / "note.txt").string();
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the devices are listed.
    std::ofstream(note) << "not a device";
    TPortFolder folder;
    // Linked in reverse so that the order found below is the list's own. Sorting the names as
    // plain text would put COM12 before COM3.
    folder.Link(12, com12.DevicePath());
    folder.Link(3, com3.DevicePath());
    folder.Link(4, (elsewhere.Path() / "gone").string());  // leads nowhere
    folder.Link(5, note);                                  // a regular file
    // Leads to a real device from within the port folder, but its name is not of the form COMn.
    std::filesystem::create_symlink(com3.DevicePath(), std::filesystem::path(DevicePathForPort("COM3")).parent_path() / "tty3");

    const TSerialDeviceList devices = TSystemSerialDevices().Devices();
    const QStringList paths = Paths(devices);

    for (const auto& entry : std::filesystem::directory_iterator("/dev")) {
        const std::string name = entry.path().filename().string();
        // Takes the machine as it is: each ttyS node found has to be listed, and a machine without
        // any checks nothing here.
        if (std::regex_match(name, std::regex("ttyS[0-9]+"))) {
            EXPECT_TRUE(paths.contains(Path(entry.path().string()))) << name << " missing from " << paths.join(' ').toStdString();
        }
    }
    EXPECT_FALSE(paths.contains(Path(com3.DevicePath()))) << "the system never lists pseudo-terminals";

    // The folder's COMn links to devices, after the system's devices, in natural order.
    const QString linkCom3 = Path(DevicePathForPort("COM3")), linkCom12 = Path(DevicePathForPort("COM12"));
    // The comparison that follows needs two entries at the end of the list.
    ASSERT_GE(devices.size(), 2);
    // In natural order COM4 and COM5 would stand between COM3 and COM12, so finding these two side
    // by side shows that the dead link and the regular file were left out.
    EXPECT_EQ(devices.mid(devices.size() - 2),
              (TSerialDeviceList{{linkCom3, "link to " + Path(com3.DevicePath()), "", "", {}, {}, ""},
                                 {linkCom12, "link to " + Path(com12.DevicePath()), "", "", {}, {}, ""}}));
}

TEST(SerialDevices, ShownWithWhatIsKnown)
{
    struct Case {
        const char* Name;
        TSerialDevice Device;
        QString Label;
        QString Line;
    };
    // The label joins the path and what is known with a dash; the line uses a tab and adds the USB
    // numbers, each as four hexadecimal digits (0x0043 gives 0043), and the by-id link. Without a
    // description the manufacturer takes its place, and with nothing known no separator is left
    // over. The literal before "FTDI" is split because F would be read as one more digit of the
    // hexadecimal escape.
    const Case cases[] = {
        {"everything known", Ftdi, "/dev/ttyUSB0 - FT232R USB UART (FTDI, A50285BI)",
         "/dev/ttyUSB0\tFT232R USB UART (FTDI, A50285BI) 0403:6001 "
         "/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0"},
        {"no description", Acm, "/dev/ttyACM0 - Arduino", "/dev/ttyACM0\tArduino 2341:0043"},
        {"description only", {"/dev/ttyUSB1", "CP2102", "", "", {}, {}, ""}, "/dev/ttyUSB1 - CP2102",
         "/dev/ttyUSB1\tCP2102"},
        {"nothing known", Uart, "/dev/ttyS0", "/dev/ttyS0"},
        // A device's own strings come from the device: one that clears the line and writes its own
        // cannot act on the terminal or add a field.
        {"controls in the device's strings",
         {"/dev/ttyUSB\t2", "UART\x1b[2K\r", QString::fromUtf8("\xE2\x80\xAE" "FTDI"), "A\nB", 0x0403, 0x6001,
          "/dev/serial/by-id/x\x7f"},
         "/dev/ttyUSB\\x092 - UART\\x1b[2K\\x0d (\\u202eFTDI, A\\x0aB)",
         "/dev/ttyUSB\\x092\tUART\\x1b[2K\\x0d (\\u202eFTDI, A\\x0aB) 0403:6001 /dev/serial/by-id/x\\x7f"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(DeviceLabel(c.Device), c.Label);
        EXPECT_EQ(DeviceListLine(c.Device), c.Line);
    }
}

TEST(SerialDevices, OfferedBeyondTheComNamesThatLeadToThem)
{
    TFarEnd com3;
    TPortFolder folder;
    folder.Link(3, com3.DevicePath());
    // The same pseudo-terminal appears twice, under its own path and as the COM3 link, the way a
    // list of devices may hold both.
    const TSerialDevice pty{Path(com3.DevicePath()), "", "", "", {}, {}, ""};
    const TSerialDevice link{Path(DevicePathForPort("COM3")), "link to " + pty.Path, "", "", {}, {}, ""};
    const TSerialDeviceList devices{Uart, pty, link, Ftdi};

    EXPECT_EQ(DevicesBeyond(devices, {"COM3"}), (TSerialDeviceList{Uart, Ftdi}))
        << "COM3 reaches the pseudo-terminal both ways";
    EXPECT_EQ(DevicesBeyond(devices, {}), devices);
    // A name may also be a device path, which then takes out that device itself.
    EXPECT_EQ(DevicesBeyond(devices, {"COM3", "/dev/ttyUSB0"}), (TSerialDeviceList{Uart}));
}

TEST(SerialDevices, StartChoiceTakesTheFirstPolledNameElseTheOnlyUsbDevice)
{
    struct Case {
        const char* Name;
        QStringList Polled;
        TSerialDeviceList Devices;
        QString Choice;
    };
    // Ftdi and Acm count as USB devices, Uart does not. With two of them there is no telling which
    // is meant, so the choice stays empty.
    const Case cases[] = {
        {"polled names first", {"COM2", "COM5"}, {Ftdi}, "COM2"},
        {"the only USB device", {}, {Uart, Ftdi}, "/dev/ttyUSB0"},
        {"two USB devices", {}, {Ftdi, Acm}, ""},
        {"no USB device", {}, {Uart}, ""},
        {"nothing", {}, {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(StartPortChoice(c.Polled, c.Devices), c.Choice);
    }
}

TEST(OpenFailureGuidance, BusyPortNamesTheOtherProgram)
{
    TFarEnd farEnd;
    TSerialPort holder;
    // The holder has to stay in scope until the second open has been refused, since its hold on
    // the port is what makes that open fail.
    holder.OpenPort(Path(farEnd.DevicePath()));
    const ESerialPortException failure = OpenFailure(Path(farEnd.DevicePath()));
    const QStringList lines = OpenFailureGuidance(failure, Path(farEnd.DevicePath()), {});

    // One line says what failed and one says who may hold the port; advice for a kind of device
    // would add more.
    ASSERT_EQ(lines.size(), 2) << "a pseudo-terminal is neither a USB adapter nor a modem: " << lines.join('\n').toStdString();
    EXPECT_TRUE(lines[0].startsWith("Cannot open port: " + Path(farEnd.DevicePath()) + " (")) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].contains("another program has the port open")) << lines[1].toStdString();
}

// ModemManager's probing concerns modem-class devices, brltty USB serial adapters: each is named only
// for the device the port name leads to, links followed; its command stands alone on its line.
TEST(OpenFailureGuidance, BusyAdviceFitsTheKindOfDevice)
{
    TTempFolder folder;
    // Makes a plain file with a device's name and a link to it. That is enough, because the kind
    // of device is told from the name the link leads to, and no device has to exist.
    const auto linkTo = [&folder](const char* device, const char* link) {
        std::ofstream(folder.Path() / device).put('\n');
        std::filesystem::create_symlink(folder.Path() / device, folder.Path() / link);
        return Path((folder.Path() / link).string());
    };
    // The command stands on a line of its own so that it can be copied whole. The check below
    // wants this text at the very end of the advice.
    const QString brltty = "An adapter that vanishes right after plug-in may be claimed by brltty (the braille "
                           "display service); without a braille display, remove it:\n   sudo apt remove brltty";
    struct Case {
        const char* Name;
        QString Port;
        bool ModemManager;
        bool Brltty;
    };
    // The link names do not give the kind away: COM4 leads to ttyACM3 and so gets the modem
    // advice, though nothing in its own name says so.
    const Case cases[] = {
        {"USB serial adapter", "/dev/ttyUSB0", false, true},
        {"modem-class device", "/dev/ttyACM0", true, false},
        {"on-board UART", "/dev/ttyS0", false, false},
        {"link to a USB serial adapter", linkTo("ttyUSB5", "usb-FTDI_FT232R-if00-port0"), false, true},
        {"link to a modem-class device", linkTo("ttyACM3", "COM4"), true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The failure is built by hand with EBUSY, so no port is opened and the advice depends on
        // the error and the name alone.
        const QString text = OpenFailureGuidance(ESerialPortException("Cannot open port", EBUSY), c.Port, {}).join('\n');
        EXPECT_EQ(text.contains("ModemManager may be probing " + c.Port + " for a few seconds"), c.ModemManager)
            << text.toStdString();
        EXPECT_EQ(text.endsWith(brltty), c.Brltty) << text.toStdString();
        // Looks for the word anywhere, because endsWith alone would miss advice given in the wrong
        // place.
        EXPECT_EQ(text.contains("brltty"), c.Brltty) << text.toStdString();
    }
}

TEST(OpenFailureGuidance, MissingDeviceListsTheMachinesDevicesOrSaysThereAreNone)
{
    TTempFolder folder;
    // The folder is new and empty, so the open fails with ENOENT on any machine.
    const QString missing = Path((folder.Path() / "ttyUSB7").string());
    const ESerialPortException failure = OpenFailure(missing);

    // The adapter advice is given although the device is missing, since the name ttyUSB7 is that
    // of a USB serial adapter. The devices appear as their labels, indented by three spaces.
    EXPECT_EQ(OpenFailureGuidance(failure, missing, {Uart, Ftdi}),
              (QStringList{"Cannot open port: " + missing + " (No such file or directory)",
                           "The serial devices of this machine:", "   /dev/ttyS0",
                           "   /dev/ttyUSB0 - FT232R USB UART (FTDI, A50285BI)",
                           "An adapter that vanishes right after plug-in may be claimed by brltty (the braille "
                           "display service); without a braille display, remove it:",
                           "   sudo apt remove brltty"}));
    // With an empty name there is no kind of device to advise on, so just the failure and the
    // remark on the empty list remain.
    const QStringList none = OpenFailureGuidance(failure, "", {});
    EXPECT_EQ(none.first(), "Cannot open port: no port name given (No such file or directory)");
    EXPECT_EQ(none.size(), 2);
    EXPECT_TRUE(none[1].startsWith("This machine has no serial devices")) << none[1].toStdString();
}

// A port name is any text: one that erases the line and writes "success" over it, one that adds a line,
// one that turns the text around. The lines and the message say what failed, each on its own line.
TEST(OpenFailureGuidance, PortNamesAreShownNotObeyed)
{
    TTempFolder folder;
    const QString at = Path(folder.Path().string());
    struct Case {
        const char* Name;
        QString File;
        QString Shown;
    };
    // U+009B is the one-character form of escape and bracket, so it has to be shown as text just
    // like the longer form. The literals are split where the next character, 0 or 2, would be read
    // as part of the hexadecimal escape.
    const Case cases[] = {
        {"erase line and carriage return", "tty\x1b[2K\rsuccess", "tty\\x1b[2K\\x0dsuccess"},
        {"line feed and tab", "tty\nCannot\tx", "tty\\x0aCannot\\x09x"},
        {"right-to-left override", QString::fromUtf8("tty\xE2\x80\xAE" "0BSUytt"), "tty\\u202e0BSUytt"},
        {"C1 control", QString::fromUtf8("tty\xC2\x9B" "2K"), "tty\\u009b2K"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const QString port = at + "/" + c.File;
        // No such file exists, so each open fails the same way and the cases differ in the name
        // alone.
        const ESerialPortException failure = OpenFailure(port);
        EXPECT_EQ(OpenFailureGuidance(failure, port, {}).first(),
                  "Cannot open port: " + at + "/" + c.Shown + " (No such file or directory)");
        // The message on the result is put together apart from the advice lines, so the name has
        // to be made readable there as well.
        EXPECT_EQ(ProgramResultDetail(prOpenFailed, port, failure),
                  "There was an error opening the COM port named \"" + at + "/" + c.Shown +
                      "\" (Cannot open port: No such file or directory)");
    }
}

// A pseudo-terminal given to a group and a mode, then opened by a child that has dropped root to
// nobody, in no group: the advice the refused child gives.
TEST(OpenFailureGuidance, PermissionDeniedNamesOnlyAGroupThatMayReadAndWrite)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to give the device away and drop to another user";
    const group* dialout = getgrnam("dialout");
    ASSERT_NE(dialout, nullptr);
    // Copied at once because getgrnam answers a pointer to storage that a later lookup may
    // overwrite.
    const gid_t dialoutId = dialout->gr_gid;
    constexpr uid_t nobody = 65534;

    struct Case {
        const char* Name;
        gid_t Group;
        mode_t Mode;
        QString Advice;
    };
    // The child belongs to none of these groups, so it is refused in each case and just the advice
    // differs. Membership helps with mode 0660 but not with 0640, which lets the group read and no
    // more. Root's group could read and write, yet joining it is not advised.
    const Case cases[] = {
        {"group may read and write", dialoutId, 0660, "The group \"dialout\" may read and write %1; add your user to it:\n"
                                                      "   sudo usermod -aG dialout $USER\n"
                                                      "then log out and in again."},
        {"group may only read", dialoutId, 0640, "Ask the machine's administrator for read and write access to %1."},
        {"root's group", 0, 0660, "Ask the machine's administrator for read and write access to %1."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TFarEnd farEnd;
        const std::string path = farEnd.DevicePath();
        ASSERT_EQ(chown(path.c_str(), 0, c.Group), 0);
        ASSERT_EQ(chmod(path.c_str(), c.Mode), 0);

        // The child's text comes back through this pipe, as its memory is separate from the test's
        // after the fork.
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeEnds[0]);
            // The groups have to go first: once setuid has given up root, the process may no
            // longer change them, and root's groups would stay with it. Exit code 2 tells this
            // failure from a short write, which gives 3.
            if (setgroups(0, nullptr) != 0 || setgid(nobody) != 0 || setuid(nobody) != 0)
                _exit(2);
            TSerialPort port;
            // Stays as it is if the open succeeds, so the comparison at the end then shows the
            // word in place of the advice.
            QString text = "opened";
            try {
                port.OpenPort(Path(path));
            } catch (const ESerialPortException& failure) {
                text = OpenFailureGuidance(failure, Path(path), {}).join('\n');
            }
            const QByteArray bytes = text.toUtf8();
            const bool written = write(pipeEnds[1], bytes.constData(), static_cast<std::size_t>(bytes.size())) == bytes.size();
            // Ends the child without returning into the test framework, which would run the rest
            // of the tests a second time, and without destroying the objects it shares with the
            // parent.
            _exit(written ? 0 : 3);
        }
        // The parent has to close its copy of the writing end, or the read loop would never see
        // the end of the data and would wait forever.
        close(pipeEnds[1]);
        QByteArray told;
        char buffer[512];
        for (ssize_t got; (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
            told.append(buffer, static_cast<int>(got));
        close(pipeEnds[0]);
        int status = 0;
        // Waits after the pipe has been read to its end, so a child with more text than the pipe
        // can hold is not left blocked while the parent waits for it.
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child status " << status;

        // The path is put in for %1 here because each case makes a new pseudo-terminal, whose name
        // is not known when the table is written.
        EXPECT_EQ(QString::fromUtf8(told),
                  "Cannot open port: " + Path(path) + " (Permission denied)\n" + c.Advice.arg(Path(path)));
    }
}

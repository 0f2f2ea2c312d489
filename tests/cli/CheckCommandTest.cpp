// nimbrel-k5 check and ports --find run as processes against nimbrel-k5-sim: every verdict of the port
// check, and the finder with the simulator's link going and coming.

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QThread>

#include <gtest/gtest.h>

#include "ExitCodes.h"
#include "PortFolder.h"
#include "Processes.h"

namespace {

// Runs the check command to its end. A test that names a port such as COM9 passes its own folder
// as portFolder, so that the name is looked up there; with the default the environment is made
// from an empty folder name.
TFinishedRun Check(const QString& port, const QStringList& more = {}, const QString& portFolder = {})
{
    return RunCli(QStringList{"check", "--port", port} + more, ProgramEnvironment(portFolder));
}

bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

QString FolderOf(const TTempFolder& folder)
{
    return QString::fromStdString(folder.Path().string());
}

// Reads standard error of `process` until a line holding `text` came; false if it ended first.
bool WaitForError(QProcess& process, const std::string& text, std::string& seen)
{
    // waitForReadyRead watches the current read channel alone. Left on standard output, the wait
    // below would not wake for the text it looks for.
    process.setReadChannel(QProcess::StandardError);
    // The text is looked for before any waiting, and `seen` keeps what earlier calls read. A
    // caller that waits for two texts in turn passes the same string, so a second text that came
    // along with the first is still found.
    while (!Contains(seen, text)) {
        // The 30 seconds apply to each wait for more output, not to the whole call. Running out of
        // them gives false just as the end of the process does.
        if (!process.waitForReadyRead(30000))
            return false;
        seen += process.readAllStandardError().toStdString();
    }
    return true;
}

}  // namespace

// Each simulator set-up and check options, the exit code and the verdict line the check ends with.
struct TSimVerdictCase {
    // Becomes the last part of the test's name, so it holds letters and digits only and differs
    // from case to case, as GoogleTest demands.
    const char* Name;
    QStringList SimArguments;
    QStringList CheckArguments;
    int ExitCode;
    const char* Verdict;
    // An empty advice is found in every output, so such a case checks the verdict alone.
    const char* Advice;
};

class CheckAgainstSimulator : public testing::TestWithParam<TSimVerdictCase> {};

// Each case gets a simulator of its own, started with the case's faults, so nothing an earlier
// check sent or left on the line reaches the next one.
TEST_P(CheckAgainstSimulator, EndsWithTheStepsVerdict)
{
    const TSimVerdictCase& c = GetParam();
    TSimProcess sim(c.SimArguments);
    ASSERT_FALSE(sim.DevicePath().empty());
    const TFinishedRun run = Check(sim.Port(), c.CheckArguments);
    EXPECT_EQ(run.ExitCode, c.ExitCode) << run.Out << run.Err;
    // The four steps on the port itself pass whatever the simulator's fault, since its faults
    // touch the bytes sent back or the time it hangs up. They are matched as one piece of text, so
    // their order counts, and so does the absence of other lines between them.
    EXPECT_TRUE(Contains(run.Out, sim.DevicePath() + " exists.\nYou may read and write it.\n"
                                                     "No other process holds it open.\n"
                                                     "It opens at 1200 baud, 8N1, and reads back the settings it "
                                                     "was given.\n"))
        << run.Out;
    EXPECT_TRUE(Contains(run.Out, c.Verdict)) << run.Out;
    EXPECT_TRUE(Contains(run.Out, c.Advice)) << run.Out;
}

// With noisy=1 the simulator flips exactly one bit of each byte it sends back. All 256 bytes of
// the pattern therefore differ, and no echo can match. Which bit is flipped is random: the first
// byte, sent as 0x00, may return as 0x01 or as 0x80, so the expected text stops at "received 0x".
// Without the loopback fault the simulator is a sonde, which does not answer bytes it cannot
// decode as a setup string, and so the pattern brings nothing back.
INSTANTIATE_TEST_SUITE_P(
    Steps, CheckAgainstSimulator,
    testing::Values(
        TSimVerdictCase{"PortOnly", {}, {}, ExitSuccess, "reads back the settings it was given.\n", ""},
        TSimVerdictCase{"LoopbackUnchanged", {"--fault", "loopback"}, {"--loopback"}, ExitSuccess,
                        "The 256-byte test pattern came back unchanged, each byte within the 20 ms tick", ""},
        TSimVerdictCase{"LoopbackChanged", {"--fault", "loopback", "--fault", "noisy=1"}, {"--loopback"},
                        ExitCheckLoopback, "Byte 1 of the test pattern came back changed: sent 0x00, received 0x",
                        "256 of the 256 bytes that came back differ.\nBytes are changed on the way: a cable or "
                        "adapter fault."},
        TSimVerdictCase{"NoLoopbackPlug", {}, {"--loopback"}, ExitCheckLoopback,
                        "Nothing came back of the 256-byte test pattern.\n",
                        "otherwise the cable or the adapter is at fault."},
        TSimVerdictCase{"SondeAnswers", {}, {"--sonde", "--tick-ms", "2", "--callsign", "DL1ABC"}, ExitSuccess,
                        "The sonde took its setup and answered with its echo.\n", ""},
        TSimVerdictCase{"SondeSilent", {"--fault", "silent"}, {"--sonde", "--tick-ms", "2", "--callsign", "DL1ABC"},
                        ExitCheckSonde,
                        "Error!  The Nimbrel is not responding\n",
                        "A check with a loopback plug in place of the sonde tests the cable and the adapter.\n"},
        TSimVerdictCase{"SondeNoisy", {"--fault", "noisy=1"}, {"--sonde", "--tick-ms", "2", "--callsign", "DL1ABC"},
                        ExitCheckSonde,
                        "Error!  The Nimbrel's response was invalid\n",
                        "The sonde's echo came back wrong: noise on the line, or a cable or adapter fault.\n"}),
    [](const testing::TestParamInfo<TSimVerdictCase>& info) { return info.param.Name; });

// The folder holds COM5, the simulator's link, and no COM9. The check must fail on COM9 and still
// offer COM5 with the device it leads to.
TEST(CheckCommand, AMissingDeviceListsTheDevicesThereAreAndTheOneThatJustAppeared)
{
    TTempFolder ports;
    const std::string link = (ports.Path() / "COM5").string();
    TSimProcess sim({"--link", QString::fromStdString(link)});
    ASSERT_FALSE(sim.DevicePath().empty());
    const TFinishedRun run = Check("COM9", {}, FolderOf(ports));
    EXPECT_EQ(run.ExitCode, ExitCheckNoDevice) << run.Out << run.Err;
    const std::string missing = (ports.Path() / "COM9").string();
    // rfind with start position 0 can match at the very beginning only, so a result of 0 means
    // that the output starts with this text.
    EXPECT_EQ(run.Out.rfind("COM9 (" + missing + ") does not exist.\n"
                            "Plug the programming cable in, or name one of the serial devices of this machine.\n"
                            "The serial devices of this machine:\n",
                            0),
              0u)
        << run.Out;
    EXPECT_TRUE(Contains(run.Out, "   " + link + " - link to " + sim.DevicePath() + "\n")) << run.Out;
    EXPECT_TRUE(Contains(run.Out, "Appeared in the last minute: ")) << run.Out;
    // The link's path also stands in the list of devices further up. Searching from the heading
    // onwards makes sure that the link is named as the one that just appeared.
    EXPECT_TRUE(Contains(run.Out.substr(run.Out.find("Appeared in the last minute: ")), link)) << run.Out;
}

// Access is taken away through the mode of the simulator's own device, so the step that fails is
// the one on permissions: the device exists, but the check's user may not open it.
TEST(CheckCommand, ADeviceTheUserMayNotOpenNamesWhoToAsk)
{
    TSimProcess sim;
    ASSERT_FALSE(sim.DevicePath().empty());
    QProcessEnvironment environment = ProgramEnvironment();
    QString program = NIMBREL_K5_CLI;
    QStringList arguments{"check", "--port", sim.Port()};
    // Keeps the device's mode from before the test, to be put back after the run.
    struct stat before {};
    ASSERT_EQ(stat(sim.DevicePath().c_str(), &before), 0);
    if (geteuid() == 0) {
        // Root may open anything: the check runs as nobody, for whom the terminal is not readable.
        const QString setpriv = QStandardPaths::findExecutable("setpriv");
        if (setpriv.isEmpty())
            GTEST_SKIP() << "setpriv is needed to run the check without privileges";
        // setpriv becomes the program that is started, and the check with its arguments follows
        // its options. The supplementary groups are dropped too, so that none of root's groups can
        // give access.
        arguments = QStringList{"--reuid=nobody", "--regid=nogroup", "--clear-groups", program} + arguments;
        program = setpriv;
        ASSERT_EQ(chmod(sim.DevicePath().c_str(), 0600), 0);
    } else {
        // The user running the test owns the device, so every permission bit has to go, the
        // owner's included. An owner may still change the mode afterwards, which the restoring
        // call relies on.
        ASSERT_EQ(chmod(sim.DevicePath().c_str(), 0), 0);
    }
    const TFinishedRun run = RunToEnd(program, arguments, environment);
    // st_mode holds the file type as well as the permissions; the mask leaves the permissions. A
    // character device with mode 020620, for example, gives 0620.
    chmod(sim.DevicePath().c_str(), before.st_mode & 07777);
    EXPECT_EQ(run.ExitCode, ExitCheckNotAllowed) << run.Out << run.Err;
    EXPECT_TRUE(Contains(run.Out, "You may not read and write " + sim.DevicePath() + ".\n")) << run.Out;
    EXPECT_TRUE(Contains(run.Out, "Ask the machine's administrator for read and write access to " +
                                      sim.DevicePath() + ".\n"))
        << run.Out;
}

// A sleep whose standard input is the port holds the device open without reading from it or
// changing its settings. The check has to find it by its open files and give its name and process
// number.
TEST(CheckCommand, AProcessHoldingThePortIsNamedWithTheCommandThatEndsIt)
{
    TSimProcess sim;
    ASSERT_FALSE(sim.DevicePath().empty());
    QProcess holder;
    holder.setStandardInputFile(sim.Port());
    holder.start("sleep", {"60"});
    ASSERT_TRUE(holder.waitForStarted());
    const std::string pid = std::to_string(holder.processId());

    const TFinishedRun run = Check(sim.Port());
    // The holder is ended before the results are judged, since otherwise it would sleep on for up
    // to a minute and keep the device open.
    holder.kill();
    holder.waitForFinished();
    EXPECT_EQ(run.ExitCode, ExitCheckHeld) << run.Out << run.Err;
    EXPECT_TRUE(Contains(run.Out, sim.DevicePath() + " is held open by sleep (process " + pid + ").\n"
                                                     "Close that program, or end it:\n   kill " + pid + "\n"))
        << run.Out;
}

TEST(CheckCommand, AHoldersNameAndThePortsPathAreShownEscaped)
{
    // What a terminal would obey: erase the line, return to its start.
    const std::string hostile = "\x1b[2K\r";
    // The raw string holds the escapes as visible characters. The escape character turns into \x1b
    // and the carriage return into \x0d, while "[2K" between them is printable and stays as it is.
    const std::string shown = R"(\x1b[2K\x0d)";
    TSimProcess sim;
    ASSERT_FALSE(sim.DevicePath().empty());
    TTempFolder folder;
    const std::filesystem::path link = folder.Path() / ("port" + hostile);
    const std::filesystem::path sleeper = folder.Path() / ("sl" + hostile);
    std::filesystem::create_symlink(sim.DevicePath(), link);
    // Started through this link, the holder carries the link's name, "sl" and the control
    // characters, instead of "sleep". That puts the characters into the process name the check
    // reports.
    std::filesystem::create_symlink(QStandardPaths::findExecutable("sleep").toStdString(), sleeper);
    QProcess holder;
    // The holder opens the device by its real path while the check is given the link, so the two
    // are matched although their paths differ.
    holder.setStandardInputFile(QString::fromStdString(sim.DevicePath()));
    holder.start(QString::fromStdString(sleeper.string()), {"60"});
    ASSERT_TRUE(holder.waitForStarted());
    const std::string pid = std::to_string(holder.processId());

    const TFinishedRun run = Check(QString::fromStdString(link.string()));
    holder.kill();
    holder.waitForFinished();
    EXPECT_EQ(run.ExitCode, ExitCheckHeld) << run.Out << run.Err;
    // Neither control character may reach the output in any line, not just in the one that names
    // the holder.
    EXPECT_EQ(run.Out.find_first_of("\x1b\r"), std::string::npos) << run.Out;
    EXPECT_TRUE(Contains(run.Out, (folder.Path() / "port").string() + shown + " is held open by sl" + shown +
                                      " (process " + pid + ").\n"))
        << run.Out;
}

// A regular file exists and can be read and written, so it gets past the first steps. It fails
// where the terminal settings are read, and the verdict says what kind of file it is.
TEST(CheckCommand, SomethingThatIsNoSerialDeviceFailsTheLineSettings)
{
    TTempFolder folder;
    const std::string file = (folder.Path() / "radio.k5p").string();
    std::ofstream(file) << "{}";
    const TFinishedRun run = Check(QString::fromStdString(file));
    EXPECT_EQ(run.ExitCode, ExitCheckLineSettings) << run.Out << run.Err;
    EXPECT_TRUE(Contains(run.Out, "Cannot read current port state: " + file)) << run.Out;
    EXPECT_TRUE(Contains(run.Out, file + " is a regular file, not a serial device")) << run.Out;
}

// A port name that leads to no serial port, while processes that have nothing to do with a sonde hold
// that device open: a child holds a node of /dev/null's numbers, a simulator holds /dev/ptmx (its
// pseudo-terminal's master).
struct TOtherKindCase {
    const char* Name;
    const char* Port;  // empty: the node of /dev/null's numbers
    bool NodeAsInput;  // the check's standard input is that node
};

class CheckOfOtherKinds : public testing::TestWithParam<TOtherKindCase> {};

// The expected text goes straight from the access step to the failed line settings. The line about
// holders, which a serial port gets in between, must not appear, although processes do hold these
// devices.
TEST_P(CheckOfOtherKinds, FailTheLineSettingsByTheirKindAndNameNoHolder)
{
    const TOtherKindCase& c = GetParam();
    TTempFolder folder;
    const std::string node = (folder.Path() / "null").string();
    // Making a character device takes privilege, so without it the test ends here with the
    // system's reason. The numbers 1 and 3 are those of /dev/null on Linux.
    ASSERT_EQ(mknod(node.c_str(), S_IFCHR | 0666, makedev(1, 3)), 0) << std::strerror(errno);
    QProcess holder;
    holder.setStandardInputFile(QString::fromStdString(node));
    holder.start("sleep", {"60"});
    ASSERT_TRUE(holder.waitForStarted());
    TSimProcess sim;
    ASSERT_FALSE(sim.DevicePath().empty());

    // An empty port in the case stands for the node, whose path is not known until the temporary
    // folder exists.
    const std::string port = *c.Port != '\0' ? std::string(c.Port) : node;
    QProcess check;
    check.setProcessEnvironment(ProgramEnvironment());
    if (c.NodeAsInput)
        check.setStandardInputFile(QString::fromStdString(node));
    // Started directly and not through Check, which has no way to set the standard input. For
    // /dev/stdin the name leads to whatever that input is, here the node.
    check.start(NIMBREL_K5_CLI, {"check", "--port", QString::fromStdString(port)});
    ASSERT_TRUE(check.waitForFinished(60000));
    holder.kill();
    holder.waitForFinished();
    const std::string out = check.readAllStandardOutput().toStdString();
    EXPECT_EQ(check.exitCode(), ExitCheckLineSettings) << out;
    EXPECT_EQ(out.rfind(port + " exists.\nYou may read and write it.\n"
                               "Cannot read current port state: " + port + " (Inappropriate ioctl for device)\n" +
                               port + " is a device of another kind, not a serial device: ",
                        0),
              0u)
        << out;
    EXPECT_FALSE(Contains(out, "held open")) << out;
}

INSTANTIATE_TEST_SUITE_P(Devices, CheckOfOtherKinds,
                         testing::Values(TOtherKindCase{"NodeOfDevNull", "", false},
                                         TOtherKindCase{"DevNull", "/dev/null", false},
                                         TOtherKindCase{"DevStdin", "/dev/stdin", true},
                                         TOtherKindCase{"DevPtmx", "/dev/ptmx", false}),
                         [](const testing::TestParamInfo<TOtherKindCase>& info) { return info.param.Name; });

// check --sonde refuses what program refuses, with the same words and exit code, before anything is
// sent and without a row in the history.
struct TRefusedSetupCase {
    const char* Name;
    QStringList Settings;
    int ExitCode;
    const char* Refusal;
};

class SondeCheckRefusals : public testing::TestWithParam<TRefusedSetupCase> {};

// Every case makes six runs against one simulator: program and check, each with and without
// --json, then each once more to compare their messages. The simulator's log and the history are
// looked at after all of them, so one setup string sent by any run would show.
TEST_P(SondeCheckRefusals, AreProgramsOwnAndSendNothing)
{
    const TRefusedSetupCase& c = GetParam();
    TTempFolder folder;
    // A profile that is proper JSON and names the right format, but has a version the program
    // refuses. The AForeignProfile case loads it.
    std::ofstream(folder.Path() / "broken.k5p") << "{\"format\": \"nimbrel-k5-profile\", \"version\": 99}";
    const QString history = QString::fromStdString((folder.Path() / "history.sqlite").string());
    QProcessEnvironment environment = ProgramEnvironment();
    // Both commands and the later history call use this one file in the temporary folder, so its
    // rows can come from this test alone.
    environment.insert("NIMBREL_K5_HISTORY", history);
    QStringList settings;
    // The cases are built before any temporary folder exists, so they write FOLDER where its path
    // belongs. The replacement works on a copy, as the case itself is constant.
    for (const QString& word : c.Settings)
        settings.append(QString(word).replace("FOLDER", QString::fromStdString(folder.Path().string())));
    TSimProcess sim;
    ASSERT_FALSE(sim.DevicePath().empty());

    for (const QString& command : {QStringLiteral("program"), QStringLiteral("check")}) {
        SCOPED_TRACE(command.toStdString());
        for (const bool json : {false, true}) {
            const QStringList sonde = command == "check" ? QStringList{"--sonde"} : QStringList{};
            const TFinishedRun run = RunCli(QStringList{command, "--port", sim.Port(), "--tick-ms", "2"} + sonde +
                                                settings + (json ? QStringList{"--json"} : QStringList{}),
                                            environment);
            EXPECT_EQ(run.ExitCode, c.ExitCode) << run.Out << run.Err;
            EXPECT_TRUE(Contains(run.Err, c.Refusal)) << run.Err;
            // With --json the refusal is told twice, on standard error as before and as an object
            // on standard output. Without it standard output stays empty.
            if (json) {
                const QJsonObject object = QJsonDocument::fromJson(QByteArray::fromStdString(run.Out)).object();
                EXPECT_EQ(object["result"].toString(), "refused") << run.Out;
                EXPECT_TRUE(Contains(object["message"].toString().toStdString(), c.Refusal)) << run.Out;
            } else {
                EXPECT_EQ(run.Out, "");
            }
        }
    }
    const TFinishedRun program = RunCli(QStringList{"program", "--port", sim.Port()} + settings, environment);
    const TFinishedRun check = RunCli(QStringList{"check", "--port", sim.Port(), "--sonde"} + settings, environment);
    // The runs above look for a part of the refusal. Here the whole of standard error has to be
    // equal, so a word added by one command alone would show.
    EXPECT_EQ(check.Err, program.Err);
    // Stopping the simulator gives its whole log. It writes "received setup string" for each
    // complete string, even one it cannot decode, so the word must be missing.
    const std::string heard = sim.Stop(SIGTERM).Err;
    EXPECT_FALSE(Contains(heard, "received")) << heard;
    EXPECT_EQ(RunCli({"history", "--json"}, environment).Out, "[]\n");
}

INSTANTIATE_TEST_SUITE_P(
    Settings, SondeCheckRefusals,
    testing::Values(TRefusedSetupCase{"StartSetupHasNoCallsign", {}, ExitRefused, "   Callsign is too short"},
                    TRefusedSetupCase{"ManyRefusedAtOnce", {"--callsign", "DL1ABC", "--delay", "70000", "--dot", "0"},
                                      ExitRefused, "Please fix the following errors:\n"},
                    TRefusedSetupCase{"ABadCalibration", {"--callsign", "DL1ABC", "--channel", "2=manual:5:1:0:100"},
                                      ExitRefused, "Channel 2:"},
                    TRefusedSetupCase{"AMissingProfile", {"--profile", "FOLDER/none.k5p"}, ExitNoInput, "none.k5p"},
                    TRefusedSetupCase{"AForeignProfile", {"--profile", "FOLDER/broken.k5p"}, ExitDataError,
                                      "broken.k5p"}),
    [](const testing::TestParamInfo<TRefusedSetupCase>& info) { return info.param.Name; });

TEST(CheckCommand, TheSondesAttemptSendsTheSettingsAndIsRecordedAsProgramRecordsIt)
{
    TTempFolder folder;
    const QString history = QString::fromStdString((folder.Path() / "history.sqlite").string());
    QProcessEnvironment environment = ProgramEnvironment();
    environment.insert("NIMBREL_K5_HISTORY", history);
    const QStringList settings{"--callsign", "DL1ABC", "--delay", "5000"};
    // encode gives the setup string for these settings without a port. It is the measure for both
    // what the simulator hears and what the history keeps.
    const QJsonObject encoded =
        QJsonDocument::fromJson(QByteArray::fromStdString(RunCli(QStringList{"encode", "--json"} + settings).Out))
            .object();
    const std::string setup = encoded["setup"].toString().toStdString();
    // An empty string would turn the comparisons below into a test of nothing, so the test stops
    // here if encode gave none.
    ASSERT_FALSE(setup.empty());

    TSimProcess sim;
    ASSERT_FALSE(sim.DevicePath().empty());
    const TFinishedRun run =
        RunCli(QStringList{"check", "--port", sim.Port(), "--sonde", "--tick-ms", "2"} + settings, environment);
    EXPECT_EQ(run.ExitCode, ExitSuccess) << run.Out << run.Err;
    EXPECT_TRUE(Contains(run.Out, "The sonde took its setup and answered with its echo.\n")) << run.Out;
    // The second attempt sends the same setup but leaves no row. The simulator therefore hears two
    // strings while the history holds one.
    EXPECT_EQ(RunCli(QStringList{"check", "--port", sim.Port(), "--sonde", "--tick-ms", "2", "--no-history"} +
                         settings,
                     environment)
                  .ExitCode,
              ExitSuccess);
    const std::string heard = sim.Stop(SIGTERM).Err;
    // The simulator numbers the strings it completes, starting from 1. The line end directly after
    // the string shows that nothing follows it.
    EXPECT_TRUE(Contains(heard, "received setup string 1: " + setup + "\n")) << heard;
    EXPECT_TRUE(Contains(heard, "received setup string 2: " + setup + "\n")) << heard;

    const QJsonArray rows =
        QJsonDocument::fromJson(QByteArray::fromStdString(RunCli({"history", "--json"}, environment).Out)).array();
    ASSERT_EQ(rows.size(), 1);
    const QJsonObject row = rows[0].toObject();
    EXPECT_EQ(row["program"].toString(), "command line");
    EXPECT_EQ(row["port"].toString(), sim.Port());
    EXPECT_EQ(row["callsign"].toString(), "DL1ABC");
    EXPECT_EQ(row["setup"].toString().toStdString(), setup);
    EXPECT_EQ(row["configuration"].toString(), encoded["configuration"].toString());
    EXPECT_EQ(row["result"].toString(), "success");
    EXPECT_FALSE(row["ended"].isNull());
}

// Once the sonde has answered, a quit signal no longer tells the operator to program it again: the
// check ends with its own verdict. The signal comes while the verdict waits for a full output pipe.
TEST(CheckCommand, AQuitSignalAfterTheSondeAnsweredKeepsTheChecksVerdict)
{
    TTempFolder folder;
    QProcessEnvironment environment = ProgramEnvironment();
    environment.insert("NIMBREL_K5_HISTORY", QString::fromStdString((folder.Path() / "history.sqlite").string()));
    const std::string pipe = (folder.Path() / "output").string();
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    // The reading end is opened first, because opening a pipe for writing without blocking fails
    // while it has no reader. Not blocking also lets the drain below stop when the pipe is empty.
    const int reader = open(pipe.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(reader, 0);
    const int filler = open(pipe.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(filler, 0);
    // Filled to its capacity, often 65536 bytes, the pipe makes the check's first write to
    // standard output wait until the test reads. The check opens the pipe anew through the shell,
    // so the filler's non-blocking mode does not carry over to it.
    const std::string full(static_cast<std::size_t>(fcntl(reader, F_GETPIPE_SZ)), 'x');
    ASSERT_EQ(write(filler, full.data(), full.size()), static_cast<ssize_t>(full.size()));

    TSimProcess sim;
    QProcess check;
    check.setProcessEnvironment(environment);
    // exec replaces the shell by the check, so processId is the check's own and the signal below
    // reaches it. The paths go in as $0, $1 and $2 and need no quoting of their own.
    check.start("/bin/sh", {"-c", "exec \"$0\" check --port \"$1\" --sonde --tick-ms 2 --callsign DL1ABC > \"$2\"",
                            NIMBREL_K5_CLI, sim.Port(), QString::fromStdString(pipe)});
    ASSERT_TRUE(check.waitForStarted());
    // The attempt's end is recorded once the sonde has answered; the verdict then waits for the pipe.
    bool answered = false;
    // The pauses add up to at most 600 times 50 ms, that is 30 seconds, besides the time the
    // history runs take. A check that ends early stops the loop at once.
    for (int look = 0; look < 600 && !answered && check.state() == QProcess::Running; ++look) {
        const QJsonArray rows =
            QJsonDocument::fromJson(QByteArray::fromStdString(RunCli({"history", "--json"}, environment).Out)).array();
        answered = !rows.isEmpty() && rows[0].toObject()["result"].toString() == "success";
        if (!answered)
            QThread::msleep(50);
    }
    ASSERT_TRUE(answered) << check.readAllStandardError().toStdString();
    kill(static_cast<pid_t>(check.processId()), SIGTERM);
    // Drained while the check runs, then once more for what it wrote last.
    std::string out;
    char buffer[4096];
    // `running` tells whether the check was still going before this round's drain. Once
    // waitForFinished reports the end it turns false, one more round takes what was written last,
    // and the loop breaks. Breaking at once would lose that rest.
    for (bool running = true;; running = check.state() == QProcess::Running && !check.waitForFinished(10)) {
        // While the filler is open, an empty pipe gives an error and not an end of file; both end
        // this inner loop.
        for (ssize_t got; (got = read(reader, buffer, sizeof buffer)) > 0;)
            out.append(buffer, static_cast<std::size_t>(got));
        if (!running)
            break;
    }
    close(filler);
    close(reader);
    // A check killed by the signal would count as a crash exit, so this shows that it handled the
    // signal and ended by itself.
    EXPECT_EQ(check.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(check.exitCode(), ExitSuccess) << check.readAllStandardError().toStdString();
    // The pipe keeps its order, so the filling comes out first. Skipping that many characters
    // leaves the check's own output for the failure message.
    EXPECT_TRUE(Contains(out, "The sonde took its setup and answered with its echo.\n")) << out.substr(full.size());
}

// Three options, each without a mode and with --loopback, make six runs. The port's name plays no
// part: the exit code has to be the usage error and not the one for a missing device.
TEST(CheckCommand, WhatIsSentOrRecordedGoesWithSondeOnly)
{
    for (const QStringList& option : {QStringList{"--callsign", "DL1ABC"}, QStringList{"--profile", "site.k5p"},
                                      QStringList{"--no-history"}}) {
        for (const QStringList& mode : {QStringList{}, QStringList{"--loopback"}}) {
            const TFinishedRun run = Check("COM1", mode + option);
            EXPECT_EQ(run.ExitCode, ExitUsage) << run.Err;
            EXPECT_TRUE(Contains(run.Err, option[0].toStdString() +
                                              " goes with --sonde: without it nothing is sent to the sonde"))
                << run.Err;
        }
    }
}

TEST(CheckCommand, JsonGivesTheStepTheVerdictAndTheAdvice)
{
    TSimProcess sim({"--fault", "silent"});
    ASSERT_FALSE(sim.DevicePath().empty());
    // No callsign is given. The start setup alone is refused for want of one, but with --mode
    // serial the attempt goes ahead and reaches the silent sonde.
    const TFinishedRun run = Check(sim.Port(), {"--sonde", "--tick-ms", "2", "--mode", "serial", "--json"});
    EXPECT_EQ(run.ExitCode, ExitCheckSonde) << run.Err;
    const QJsonObject json = QJsonDocument::fromJson(QByteArray::fromStdString(run.Out)).object();
    EXPECT_EQ(json["result"].toString(), "failed");
    // Four steps passed and yet the failed one is number 6, so the number is the step's own and
    // not a count of the steps that ran.
    EXPECT_EQ(json["step"].toInt(), 6);
    EXPECT_EQ(json["passed"].toArray().size(), 4);
    EXPECT_EQ(json["verdict"].toString(), "Error!  The Nimbrel is not responding");
    EXPECT_EQ(json["advice"].toArray().size(), 2);
}

TEST(CheckCommand, LoopbackAndSondeTogetherAreRefused)
{
    const TFinishedRun run = Check("COM1", {"--loopback", "--sonde"});
    EXPECT_EQ(run.ExitCode, ExitUsage);
    EXPECT_TRUE(Contains(run.Err, "--loopback and --sonde exclude each other")) << run.Err;
}

TEST(PortsFind, TheDeviceThatWentAndCameIsFoundByItsNewName)
{
    TTempFolder ports;
    const QString first = QString::fromStdString((ports.Path() / "COM5").string());
    const QString second = QString::fromStdString((ports.Path() / "COM6").string());
    // Held by pointer so that the simulator can be ended in the middle of the test, which takes
    // its link away.
    auto plugged = std::make_unique<TSimProcess>(QStringList{"--link", first});
    ASSERT_FALSE(plugged->DevicePath().empty());

    QProcess finder;
    finder.setProcessEnvironment(ProgramEnvironment(FolderOf(ports)));
    finder.start(NIMBREL_K5_CLI, {"ports", "--find", "--timeout", "120"});
    std::string err;
    // The link must not go before the finder has asked for it, or the finder might not have seen
    // the device at all.
    ASSERT_TRUE(WaitForError(finder, "Unplug the programming cable, then plug it in again.\n", err)) << err;
    plugged.reset();  // the cable is pulled: the link goes with the simulator
    ASSERT_TRUE(WaitForError(finder, first.toStdString() + " went; now plug the cable in again.\n", err))
        << err;
    // The second simulator starts after the finder has reported the loss, and under another name.
    // Being found thus depends on what newly came and not on COM5 returning.
    const TSimProcess again({"--link", second});
    ASSERT_TRUE(finder.waitForFinished(60000));
    EXPECT_EQ(finder.exitCode(), ExitSuccess) << err << finder.readAllStandardError().toStdString();
    // Standard output carries the found name and nothing else; the instructions and remarks go to
    // standard error.
    EXPECT_EQ(finder.readAllStandardOutput().toStdString(), second.toStdString() + "\n");
    // The message of the exit code check above is put together only if that check fails, so on
    // success the finder's last remarks are still there to be read.
    err += finder.readAllStandardError().toStdString();
    EXPECT_TRUE(Contains(err, second.toStdString() + " came; the system gives it no stable name")) << err;
}

// The port folder stays empty for the whole second, so the finder can end by its time limit alone.
// The reason goes to standard error and the result to the JSON object.
TEST(PortsFind, NothingGoingAndComingEndsWhenTheTimeIsUp)
{
    TTempFolder ports;
    const TFinishedRun run =
        RunCli({"ports", "--find", "--timeout", "1", "--json"}, ProgramEnvironment(FolderOf(ports)));
    EXPECT_EQ(run.ExitCode, ExitNothingPlugged) << run.Err;
    EXPECT_TRUE(Contains(run.Err, "No device went and came back within 1 s")) << run.Err;
    const QJsonObject json = QJsonDocument::fromJson(QByteArray::fromStdString(run.Out)).object();
    EXPECT_EQ(json["result"].toString(), "nothing plugged");
}

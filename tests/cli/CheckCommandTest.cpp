// nimbrel-k5 check and ports --find run as processes against nimbrel-k5-sim: every verdict of the port
// check, and the finder with the simulator's link going and coming.

#include <filesystem>
#include <fstream>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include "ExitCodes.h"
#include "PortFolder.h"
#include "Processes.h"

namespace {

// The options in `more` follow the port, and `portFolder` goes to ProgramEnvironment, which lets a
// test have names such as COM9 looked up in a folder of its own.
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
    // waitForReadyRead watches the current read channel only, so without this it would wait for
    // standard output. `seen` keeps growing over several calls: text that arrived together with an
    // earlier match still counts, and a failing test can print all of it. A wait of 30 s without
    // new output also gives false.
    process.setReadChannel(QProcess::StandardError);
    while (!Contains(seen, text)) {
        if (!process.waitForReadyRead(30000))
            return false;
        seen += process.readAllStandardError().toStdString();
    }
    return true;
}

}  // namespace

// Each simulator set-up and check options, the exit code and the verdict line the check ends with.
struct TSimVerdictCase {
    // Becomes the last part of the test's name, so it must be unique and made of letters and
    // digits, as GoogleTest demands.
    const char* Name;
    QStringList SimArguments;
    QStringList CheckArguments;
    int ExitCode;
    // Verdict and Advice are looked for as parts of standard output, so a case may give just the
    // stretch that matters and leave out what varies from run to run.
    const char* Verdict;
    const char* Advice;
};

class CheckAgainstSimulator : public testing::TestWithParam<TSimVerdictCase> {};

TEST_P(CheckAgainstSimulator, EndsWithTheStepsVerdict)
{
    const TSimVerdictCase& c = GetParam();
    TSimProcess sim(c.SimArguments);
    ASSERT_FALSE(sim.DevicePath().empty());
    const TFinishedRun run = Check(sim.Port(), c.CheckArguments);
    EXPECT_EQ(run.ExitCode, c.ExitCode) << run.Out << run.Err;
    // Expected in one piece, which fixes the order of these steps as well as their wording. The
    // failing cases must print it too, since their fault lies in the loopback or sonde step that
    // comes afterwards.
    EXPECT_TRUE(Contains(run.Out, sim.DevicePath() + " exists.\nYou may read and write it.\n"
                                                     "No other process holds it open.\n"
                                                     "It opens at 1200 baud, 8N1, and reads back the settings it "
                                                     "was given.\n"))
        << run.Out;
    EXPECT_TRUE(Contains(run.Out, c.Verdict)) << run.Out;
    EXPECT_TRUE(Contains(run.Out, c.Advice)) << run.Out;
}

// With noisy=1 the simulator flips exactly one bit of each byte it sends back. No byte can then
// survive by chance, which is why the loopback case can count on 256 of 256 differing. Which bit
// flips is random, so the expected text for byte 1 stops after "received 0x". The silent sonde's
// echo is empty, which gives "not responding", whereas the noisy one does answer but with wrong
// bytes, which gives "invalid".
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
        TSimVerdictCase{"SondeAnswers", {}, {"--sonde", "--tick-ms", "2"}, ExitSuccess,
                        "The sonde answered the start setup with its echo.\n", ""},
        TSimVerdictCase{"SondeSilent", {"--fault", "silent"}, {"--sonde", "--tick-ms", "2"}, ExitCheckSonde,
                        "Error!  The Nimbrel is not responding\n",
                        "A check with a loopback plug in place of the sonde tests the cable and the adapter.\n"},
        TSimVerdictCase{"SondeNoisy", {"--fault", "noisy=1"}, {"--sonde", "--tick-ms", "2"}, ExitCheckSonde,
                        "Error!  The Nimbrel's response was invalid\n",
                        "The sonde's echo came back wrong: noise on the line, or a cable or adapter fault.\n"}),
    [](const testing::TestParamInfo<TSimVerdictCase>& info) { return info.param.Name; });

TEST(CheckCommand, AMissingDeviceListsTheDevicesThereAreAndTheOneThatJustAppeared)
{
    TTempFolder ports;
    // The simulator's link plays the one device in the folder, and COM9, asked for below, is never
    // made.
    const std::string link = (ports.Path() / "COM5").string();
    TSimProcess sim({"--link", QString::fromStdString(link)});
    ASSERT_FALSE(sim.DevicePath().empty());
    const TFinishedRun run = Check("COM9", {}, FolderOf(ports));
    EXPECT_EQ(run.ExitCode, ExitCheckNoDevice) << run.Out << run.Err;
    const std::string missing = (ports.Path() / "COM9").string();
    // rfind with position 0 can match only at the start, so the output has to begin with this
    // text.
    EXPECT_EQ(run.Out.rfind("COM9 (" + missing + ") does not exist.\n"
                            "Plug the programming cable in, or name one of the serial devices of this machine.\n"
                            "The serial devices of this machine:\n",
                            0),
              0u)
        << run.Out;
    EXPECT_TRUE(Contains(run.Out, "   " + link + " - link to " + sim.DevicePath() + "\n")) << run.Out;
    EXPECT_TRUE(Contains(run.Out, "Appeared in the last minute: ")) << run.Out;
    // Searches only from the heading onwards, because the link also stands in the device list
    // above it and would be found there in any case.
    EXPECT_TRUE(Contains(run.Out.substr(run.Out.find("Appeared in the last minute: ")), link)) << run.Out;
}

TEST(CheckCommand, ADeviceTheUserMayNotOpenNamesWhoToAsk)
{
    TSimProcess sim;
    ASSERT_FALSE(sim.DevicePath().empty());
    QProcessEnvironment environment = ProgramEnvironment();
    QString program = NIMBREL_K5_CLI;
    QStringList arguments{"check", "--port", sim.Port()};
    struct stat before {};
    // Keeps the mode so that it can be put back after the run.
    ASSERT_EQ(stat(sim.DevicePath().c_str(), &before), 0);
    if (geteuid() == 0) {
        // Root may open anything: the check runs as nobody, for whom the terminal is not readable.
        const QString setpriv = QStandardPaths::findExecutable("setpriv");
        if (setpriv.isEmpty())
            GTEST_SKIP() << "setpriv is needed to run the check without privileges";
        // setpriv takes the check's program and arguments after its own options. The supplementary
        // groups are cleared as well, as one of them might otherwise still grant access.
        arguments = QStringList{"--reuid=nobody", "--regid=nogroup", "--clear-groups", program} + arguments;
        program = setpriv;
        // Mode 0600 leaves access to the owner alone, which shuts out nobody. In the other branch
        // the test's user is the one to be shut out, so all permission bits go.
        ASSERT_EQ(chmod(sim.DevicePath().c_str(), 0600), 0);
    } else {
        ASSERT_EQ(chmod(sim.DevicePath().c_str(), 0), 0);
    }
    const TFinishedRun run = RunToEnd(program, arguments, environment);
    // st_mode also holds the file type; the mask 07777 keeps just the bits that chmod sets.
    chmod(sim.DevicePath().c_str(), before.st_mode & 07777);
    EXPECT_EQ(run.ExitCode, ExitCheckNotAllowed) << run.Out << run.Err;
    EXPECT_TRUE(Contains(run.Out, "You may not read and write " + sim.DevicePath() + ".\n")) << run.Out;
    EXPECT_TRUE(Contains(run.Out, "Ask the machine's administrator for read and write access to " +
                                      sim.DevicePath() + ".\n"))
        << run.Out;
}

TEST(CheckCommand, AProcessHoldingThePortIsNamedWithTheCommandThatEndsIt)
{
    TSimProcess sim;
    ASSERT_FALSE(sim.DevicePath().empty());
    QProcess holder;
    // sleep gets the device as its standard input and never reads from it, so it holds the port
    // open without disturbing the line.
    holder.setStandardInputFile(sim.Port());
    holder.start("sleep", {"60"});
    ASSERT_TRUE(holder.waitForStarted());
    const std::string pid = std::to_string(holder.processId());

    const TFinishedRun run = Check(sim.Port());
    // The holder has to live until the check has returned, or there would be nobody to name.
    // waitForFinished then collects the killed process before `holder` is destroyed.
    holder.kill();
    holder.waitForFinished();
    EXPECT_EQ(run.ExitCode, ExitCheckHeld) << run.Out << run.Err;
    EXPECT_TRUE(Contains(run.Out, sim.DevicePath() + " is held open by sleep (process " + pid + ").\n"
                                                     "Close that program, or end it:\n   kill " + pid + "\n"))
        << run.Out;
}

TEST(CheckCommand, SomethingThatIsNoSerialDeviceFailsTheLineSettings)
{
    TTempFolder folder;
    const std::string file = (folder.Path() / "radio.k5p").string();
    // The temporary stream closes at the end of this statement, so the content is on file before
    // the check starts. A regular file exists, can be read and written and is held by nobody, so
    // it gets past the earlier steps and fails only when its line settings are read.
    std::ofstream(file) << "{}";
    const TFinishedRun run = Check(QString::fromStdString(file));
    EXPECT_EQ(run.ExitCode, ExitCheckLineSettings) << run.Out << run.Err;
    EXPECT_TRUE(Contains(run.Out, "Cannot read current port state: " + file)) << run.Out;
    EXPECT_TRUE(Contains(run.Out, file + " is a regular file, not a serial device")) << run.Out;
}

TEST(CheckCommand, JsonGivesTheStepTheVerdictAndTheAdvice)
{
    TSimProcess sim({"--fault", "silent"});
    ASSERT_FALSE(sim.DevicePath().empty());
    const TFinishedRun run = Check(sim.Port(), {"--sonde", "--tick-ms", "2", "--json"});
    EXPECT_EQ(run.ExitCode, ExitCheckSonde) << run.Err;
    // Parsing all of standard output means that nothing but the JSON may be printed there; with
    // any other text around it the object would come out empty and the fields below would not
    // match.
    const QJsonObject json = QJsonDocument::fromJson(QByteArray::fromStdString(run.Out)).object();
    EXPECT_EQ(json["result"].toString(), "failed");
    // Four steps passed, yet the failing one is number 6, not 5: the number names the step and
    // does not count the steps that were run.
    EXPECT_EQ(json["step"].toInt(), 6);
    EXPECT_EQ(json["passed"].toArray().size(), 4);
    EXPECT_EQ(json["verdict"].toString(), "Error!  The Nimbrel is not responding");
    EXPECT_EQ(json["advice"].toArray().size(), 2);
}

TEST(CheckCommand, LoopbackAndSondeTogetherAreRefused)
{
    // No simulator is started, as the clash of options is expected to end the run as a usage
    // error.
    const TFinishedRun run = Check("COM1", {"--loopback", "--sonde"});
    EXPECT_EQ(run.ExitCode, ExitUsage);
    EXPECT_TRUE(Contains(run.Err, "--loopback and --sonde exclude each other")) << run.Err;
}

TEST(PortsFind, TheDeviceThatWentAndCameIsFoundByItsNewName)
{
    TTempFolder ports;
    const QString first = QString::fromStdString((ports.Path() / "COM5").string());
    const QString second = QString::fromStdString((ports.Path() / "COM6").string());
    // Held by pointer so that the simulator can be ended in the middle of the test, while the
    // finder is still running.
    auto plugged = std::make_unique<TSimProcess>(QStringList{"--link", first});
    ASSERT_FALSE(plugged->DevicePath().empty());

    QProcess finder;
    finder.setProcessEnvironment(ProgramEnvironment(FolderOf(ports)));
    finder.start(NIMBREL_K5_CLI, {"ports", "--find", "--timeout", "120"});
    std::string err;
    // The prompt has to be seen before the link is taken away; otherwise the finder might first
    // look when COM5 is already gone and never notice it going.
    ASSERT_TRUE(WaitForError(finder, "Unplug the programming cable, then plug it in again.\n", err)) << err;
    plugged.reset();  // the cable is pulled: the link goes with the simulator
    ASSERT_TRUE(WaitForError(finder, first.toStdString() + " went; now plug the cable in again.\n", err))
        << err;
    // Started only after the finder has reported the loss, and kept to the end of the test so that
    // the new link is still there whenever the finder looks.
    const TSimProcess again({"--link", second});
    ASSERT_TRUE(finder.waitForFinished(60000));
    EXPECT_EQ(finder.exitCode(), ExitSuccess) << err << finder.readAllStandardError().toStdString();
    // Standard output holds the new path and nothing else, so a script can use it as it is; the
    // prompts went to standard error.
    EXPECT_EQ(finder.readAllStandardOutput().toStdString(), second.toStdString() + "\n");
}

TEST(PortsFind, NothingGoingAndComingEndsWhenTheTimeIsUp)
{
    TTempFolder ports;
    // The folder stays empty, so the one-second limit is what ends the search. Even with --json
    // the message for people goes to standard error, apart from the result.
    const TFinishedRun run =
        RunCli({"ports", "--find", "--timeout", "1", "--json"}, ProgramEnvironment(FolderOf(ports)));
    EXPECT_EQ(run.ExitCode, ExitNothingPlugged) << run.Err;
    EXPECT_TRUE(Contains(run.Err, "No device went and came back within 1 s")) << run.Err;
    const QJsonObject json = QJsonDocument::fromJson(QByteArray::fromStdString(run.Out)).object();
    EXPECT_EQ(json["result"].toString(), "nothing plugged");
}

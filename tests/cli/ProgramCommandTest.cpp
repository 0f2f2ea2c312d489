// nimbrel-k5 program and ports run as processes against nimbrel-k5-sim.

#include <chrono>
#include <filesystem>
#include <fstream>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "Processes.h"

namespace {

// The default empty portFolder suits tests that name the simulator's port by its path; tests that
// use COMn names pass the folder their links are in.
QProcessEnvironment Environment(const QString& portFolder = {})
{
    return ProgramEnvironment(portFolder);
}

// `program` on `port` with a short tick and the callsign TEST, plus `more`.
TFinishedRun Program(const QString& port, const QStringList& more = {}, const QString& portFolder = {})
{
    // `more` goes last, so an option repeated there follows the default: a test that adds
    // --tick-ms 20 counts on the later value replacing the 2.
    return RunToEnd(NIMBREL_K5_CLI, QStringList{"program", "--port", port, "--tick-ms", "2", "--callsign", "TEST"} + more,
                    Environment(portFolder));
}

}  // namespace

TEST(ProgramCommand, ProgramsTheSimulatedSondeAtTheRealTick)
{
    TSimProcess sim;
    // A steady clock does not jump when the system time is set. The bound checked below counts the
    // gaps between ticks, one fewer than the ticks: 428 * 20 = 8560 ms. Starting the process and
    // waiting for the echo only add to it, so a slow machine cannot fail the test.
    const auto started = std::chrono::steady_clock::now();
    // Not through Program(), whose --tick-ms 2 would replace the real tick.
    const TFinishedRun run =
        RunToEnd(NIMBREL_K5_CLI, {"program", "--port", sim.Port(), "--callsign", "TEST"}, Environment());
    const auto took = std::chrono::steady_clock::now() - started;

    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    EXPECT_EQ(run.Out, "K5P:TNNNNNNN\n");
    EXPECT_EQ(run.Err, "Sending configuration\nWaiting for response\n") << "plain lines when not a terminal";
    // 429 ticks of 20 ms: late ticks are dropped, never made up, so it cannot be quicker.
    EXPECT_GE(took, std::chrono::milliseconds(428 * 20));

    // What the simulator understood is in its standard error, complete once it has stopped. This
    // checks the content the sonde received, which the configuration line on standard output does
    // not show. No option sets the delay, so its value is the program's own default.
    const TFinishedRun simEnd = sim.Stop(SIGTERM);
    EXPECT_NE(simEnd.Err.find("callsign \"TEST\" (radio)"), std::string::npos) << simEnd.Err;
    EXPECT_NE(simEnd.Err.find("delay 15000 ms"), std::string::npos) << simEnd.Err;
}

TEST(ProgramCommand, ExitsWithTheResultOfAFaultySonde)
{
    // Message is the end of standard error, with PORT in place of the simulator's port, which is
    // known only at run time.
    struct Case {
        const char* Fault;
        int ExitCode;
        const char* Message;
    };
    // No answer at all ends with 5, the three kinds of malformed answer share 6 and one message,
    // and a line lost while characters are still being written ends with 4.
    const Case cases[] = {
        {"silent", 5,
         "Error!  The Nimbrel is not responding\n"
         "Check that the sonde is switched on and that its programming cable is seated at both ends.\n"
         "Check that \"PORT\" is the port the cable is plugged into; this lists the machine's serial devices:\n"
         "   nimbrel-k5 ports --all\n"},
        {"lowercase", 6, "Error!  The Nimbrel's response was invalid\n"},
        {"stray-dollar", 6, "Error!  The Nimbrel's response was invalid\n"},
        {"short", 6, "Error!  The Nimbrel's response was invalid\n"},
        {"hangup-after=40", 4,
         "There was an error writing to the COM port: its adapter was unplugged (Input/output error)\n"
         "The port's device went while the attempt ran: check that the USB adapter is plugged in firmly and that "
         "its cable is not damaged, then plug it in again.\n"
         "An adapter plugged in again may come back under another name; this lists the machine's serial devices:\n"
         "   nimbrel-k5 ports --all\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Fault);
        // The fault is an argument of the simulator's start, so each case needs a simulator of its
        // own.
        TSimProcess sim({"--fault", c.Fault});
        // A sonde that hangs up must still be there to hear its 40th character: at the short tick a busy
        // machine may hand all 177 to the line before the simulator reads any.
        const bool hangsUp = std::string(c.Fault).starts_with("hangup");
        // Hanging up at the 40th of 177 characters leaves 137 to send, so the loss shows as a
        // write error and not as a missing echo.
        const TFinishedRun run = Program(sim.Port(), hangsUp ? QStringList{"--tick-ms", "20"} : QStringList{});
        EXPECT_EQ(run.ExitCode, c.ExitCode) << run.Err;
        // Standard output is kept for the configuration of a successful run; a failure leaves it
        // empty.
        EXPECT_EQ(run.Out, "");
        QString message = c.Message;
        // The search is case-sensitive: PORT is replaced, while "COM port" in the hangup text
        // stays. Messages without PORT pass through unchanged.
        message.replace("PORT", sim.Port());
        // Only the end is compared, since progress lines such as "Sending configuration" come
        // first.
        EXPECT_TRUE(run.Err.ends_with(message.toStdString())) << run.Err;
    }
}

// A line that hangs up while the programmer waits for the echo, as an adapter pulled then: the sonde
// took the whole setup string and never answered. The message and the advice are about the adapter,
// not the sonde, in the terminal's lines and in --json alike.
TEST(ProgramCommand, AdapterPulledDuringTheWaitSaysSo)
{
    // Both faults are needed. 177 is the length of the whole setup string, so nothing is left to
    // write when the line goes, and "silent" keeps an echo from arriving before that. This is why
    // the exit code is 5, where a hangup after 40 characters gives 4.
    const QStringList pulledAfterTheSetup{"--fault", "silent", "--fault", "hangup-after=177"};
    TSimProcess sim(pulledAfterTheSetup);
    const TFinishedRun run = Program(sim.Port(), {"--tick-ms", "20"});
    EXPECT_EQ(run.ExitCode, 5) << run.Err;
    // Kept without the line end and the advice, because the JSON document below carries just this
    // sentence.
    const std::string message = "Error!  The adapter of the COM port named \"" + sim.Port().toStdString() +
                                "\" was unplugged while waiting for the Nimbrel's response (Input/output error)";
    EXPECT_TRUE(run.Err.ends_with(message + "\n"
                                            "The port's device went while the attempt ran: check that the USB adapter "
                                            "is plugged in firmly and that its cable is not damaged, then plug it in "
                                            "again.\n"
                                            "An adapter plugged in again may come back under another name; this lists "
                                            "the machine's serial devices:\n"
                                            "   nimbrel-k5 ports --all\n"))
        << run.Err;
    // The comparison of the ending would not notice advice printed ahead of the message, so its
    // absence is checked on its own.
    EXPECT_EQ(run.Err.find("switched on"), std::string::npos) << "no advice about the sonde";

    // The first simulator's line has hung up, so the second run needs a new one.
    TSimProcess again(pulledAfterTheSetup);
    const TFinishedRun json = Program(again.Port(), {"--tick-ms", "20", "--json"});
    EXPECT_EQ(json.ExitCode, 5) << json.Err;
    // Text that does not parse gives an empty object here, so the comparisons below fail instead
    // of crashing.
    const QJsonObject out = QJsonDocument::fromJson(QByteArray::fromStdString(json.Out)).object();
    EXPECT_EQ(out["result"].toString(), "no response");
    // The message names the second simulator's port; putting the first one's in its place lets
    // both runs be held against the same text.
    EXPECT_EQ(out["message"].toString().replace(again.Port(), sim.Port()).toStdString(), message);
}

TEST(ProgramCommand, ProgramsAgainAndInSerialMode)
{
    TSimProcess sim;
    EXPECT_EQ(Program(sim.Port()).Out, "K5P:TNNNNNNN\n");
    // Program() still passes --callsign TEST; in serial mode it is the identifier that the
    // simulator reports.
    const TFinishedRun serial = Program(sim.Port(), {"--mode", "serial", "--identifier", "K5-01"});
    EXPECT_EQ(serial.ExitCode, 0) << serial.Err;
    EXPECT_EQ(serial.Out, "K5S:TNNNNNNN\n");
    EXPECT_TRUE(serial.Err.ends_with("\n<Serial port not yet supported in Skyledger>\n")) << serial.Err;
    const TFinishedRun simEnd = sim.Stop(SIGTERM);
    // The count of 2 shows that one simulator process took both setups, the radio one first.
    EXPECT_NE(simEnd.Err.find("received setup string 2"), std::string::npos) << simEnd.Err;
    EXPECT_NE(simEnd.Err.find("identifier \"K5-01\" (serial)"), std::string::npos) << simEnd.Err;
}

TEST(ProgramCommand, ComPortNamesGoThroughThePortFolder)
{
    TSimProcess sim;
    QTemporaryDir folder;
    // The link is what gives the simulator's device the name COM3; COM4 gets none and serves as
    // the missing port below.
    std::filesystem::create_symlink(sim.DevicePath(), folder.filePath("COM3").toStdString());

    const TFinishedRun run = Program("COM3", {}, folder.path());
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    EXPECT_EQ(run.Out, "K5P:TNNNNNNN\n");

    // A missing port: the reason, then the serial devices there are, the folder's COM3 among them.
    const TFinishedRun missing = Program("COM4", {}, folder.path());
    // The open fails after "Sending configuration" has been printed, so that line is expected
    // although nothing was sent.
    EXPECT_EQ(missing.ExitCode, 3);
    EXPECT_TRUE(missing.Err.starts_with("Sending configuration\n"
                                        "There was an error opening the COM port named \"COM4\"\n"
                                        "Cannot open port: " + folder.filePath("COM4").toStdString() +
                                        " (No such file or directory)\n"
                                        "The serial devices of this machine:\n"))
        << missing.Err;
    // Beginning and end are checked apart because the devices listed between them differ from
    // machine to machine. The folder's links come last.
    EXPECT_TRUE(missing.Err.ends_with("   " + folder.filePath("COM3").toStdString() + " - link to " +
                                      sim.DevicePath() + "\n"))
        << missing.Err;

    const TFinishedRun ports = RunToEnd(NIMBREL_K5_CLI, {"ports"}, Environment(folder.path()));
    EXPECT_EQ(ports.ExitCode, 0) << ports.Err;
    // Without --all only the COMn name is listed, with neither its target nor the machine's other
    // devices.
    EXPECT_EQ(ports.Out, "COM3\n");
}

// ports --all: the machine's devices and the folder's COMn links, as lines and as JSON, the same list.
TEST(ProgramCommand, PortsAllListsEverySerialDeviceAsTextAndJson)
{
    TSimProcess sim;
    QTemporaryDir folder;
    // The link guarantees one entry even on a machine without serial devices.
    std::filesystem::create_symlink(sim.DevicePath(), folder.filePath("COM3").toStdString());
    const QString com3 = folder.filePath("COM3");

    const TFinishedRun text = RunToEnd(NIMBREL_K5_CLI, {"ports", "--all"}, Environment(folder.path()));
    const TFinishedRun json = RunToEnd(NIMBREL_K5_CLI, {"ports", "--all", "--json"}, Environment(folder.path()));
    ASSERT_EQ(text.ExitCode, 0) << text.Err;
    ASSERT_EQ(json.ExitCode, 0) << json.Err;
    EXPECT_EQ(text.Err + json.Err, "");

    // Dropping the empty piece after the last line end makes the number of lines the number of
    // devices, which the JSON array is measured against.
    const QStringList lines = QString::fromStdString(text.Out).split('\n', Qt::SkipEmptyParts);
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.last(), com3 + "\tlink to " + sim.Port());
    for (const auto& entry : std::filesystem::directory_iterator("/dev")) {
        const QString path = QString::fromStdString(entry.path().string());
        if (entry.path().filename().string().starts_with("ttyS")) {
            // The whole line must equal the path, so /dev/ttyS10 cannot stand in for a missing
            // /dev/ttyS1, and these devices have no description after a tab.
            EXPECT_TRUE(lines.contains(path)) << path.toStdString() << " missing from\n" << text.Out;
        }
    }

    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(json.Out), &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << json.Out;
    ASSERT_TRUE(document.isArray()) << json.Out;
    const QJsonArray devices = document.array();
    // Fatal on a mismatch, because the loop below uses the array's index on the lines too.
    ASSERT_EQ(devices.size(), lines.size());
    // QJsonObject::keys() returns the keys sorted, so this list must stay in alphabetical order.
    const QStringList keys{"by_id", "description", "manufacturer", "path", "product_id", "serial_number", "vendor_id"};
    for (int i = 0; i < devices.size(); ++i) {
        const QJsonObject device = devices[i].toObject();
        SCOPED_TRACE(device["path"].toString().toStdString());
        EXPECT_EQ(device.keys(), keys);
        // The path is the text before the first tab, or the whole line when there is none:
        // "/x/COM3\tlink to /dev/pts/4" gives "/x/COM3".
        EXPECT_EQ(device["path"].toString(), lines[i].section('\t', 0, 0));
        // A key left out would read as undefined, which is neither null nor a number, so it fails
        // here as well.
        for (const char* number : {"vendor_id", "product_id"})
            EXPECT_TRUE(device[number].isNull() || device[number].isDouble()) << number;
    }
    // What is not known of a link is null, not an empty string and not left out.
    EXPECT_EQ(devices.last().toObject(),
              (QJsonObject{{"path", com3}, {"description", "link to " + sim.Port()}, {"manufacturer", QJsonValue()},
                           {"serial_number", QJsonValue()}, {"vendor_id", QJsonValue()}, {"product_id", QJsonValue()},
                           {"by_id", QJsonValue()}}));
}

// A profile or a folder given to --port: refused, left alone, and the user told what to name instead.
TEST(ProgramCommand, RefusesARegularFileOrAFolderAndSaysWhatToGive)
{
    QTemporaryDir folder;
    const std::string file = folder.filePath("site.k5p").toStdString();
    // The temporary stream closes at the end of this statement, so the text is in the file before
    // the program runs.
    std::ofstream(file) << "keep me";
    for (const auto& [path, kind] : {std::pair{file, "a regular file"}, std::pair{folder.path().toStdString(), "a folder"}}) {
        SCOPED_TRACE(path);
        const TFinishedRun run = Program(QString::fromStdString(path));
        EXPECT_EQ(run.ExitCode, 3);
        EXPECT_NE(run.Err.find("Cannot read current port state: " + path + " (Inappropriate ioctl for device)\n" +
                               path + " is " + kind + ", not a serial device: name the sonde's serial port, as COMn, "
                               "a device name such as ttyUSB0, or its path.\n"),
                  std::string::npos)
            << run.Err;
    }
    std::ifstream contents(file);
    // The exact comparison catches a file that was truncated as well as one that had setup
    // characters written into it.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(contents), {}), "keep me");
}

TEST(ProgramCommand, RefusedSettingsOrUsageSendNothing)
{
    // One simulator serves all the refused runs, so its log at the end speaks for every one that
    // names its port.
    TSimProcess sim;
    // Not through Program(), which would supply the callsign this run must lack.
    const TFinishedRun noCallsign =
        RunToEnd(NIMBREL_K5_CLI, {"program", "--port", sim.Port(), "--tick-ms", "2"}, Environment());
    EXPECT_EQ(noCallsign.ExitCode, 2) << noCallsign.Err;

    // A wrong command line ends with 64, refused settings with 2. The two --tick-ms cases lack a
    // callsign as well, so their 64 also shows that usage is judged before the settings.
    for (const QStringList& arguments : {QStringList{"program", "--callsign", "TEST"},
                                         QStringList{"program", "--port", sim.Port(), "--tick-ms", "0"},
                                         QStringList{"program", "--port", sim.Port(), "--tick-ms", "x"}}) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        EXPECT_EQ(RunToEnd(NIMBREL_K5_CLI, arguments, Environment()).ExitCode, 64);
    }
    const TFinishedRun simEnd = sim.Stop(SIGTERM);
    // The simulator logs "received setup string" for each one it takes, so the missing word means
    // that none arrived.
    EXPECT_EQ(simEnd.Err.find("received"), std::string::npos) << simEnd.Err;
}

// --json: one document on standard output for every outcome, standard error as without it.
TEST(ProgramCommand, JsonNamesEveryOutcome)
{
    struct Case {
        const char* Name;
        QStringList SimArguments;
        QStringList More;
        int ExitCode;
        std::string Out;
    };
    // The raw strings need the delimiter j: the hangup message contains a parenthesis followed by
    // a quote, which would end a plain one. Inside them \n is JSON's two-character escape, not a
    // line end. In the serial case channel 8=on turns the eighth letter after the colon from N to
    // F.
    const Case cases[] = {
        {"success", {}, {}, 0, R"j({"result":"success","configuration":"K5P:TNNNNNNN"})j"},
        {"serial", {}, {"--mode", "serial", "--channel", "8=on"}, 0,
         R"j({"result":"success","configuration":"K5S:TNNNNNNF"})j"},
        {"refused", {}, {"--dot", "0"}, 2,
         R"j({"result":"refused","message":"Please fix the following error:\n\n   Morse dot time is too low"})j"},
        {"silent", {"--fault", "silent"}, {}, 5,
         R"j({"result":"no response","message":"Error!  The Nimbrel is not responding"})j"},
        {"lowercase", {"--fault", "lowercase"}, {}, 6,
         R"j({"result":"invalid response","message":"Error!  The Nimbrel's response was invalid"})j"},
        {"hangup", {"--fault", "hangup-after=40"}, {}, 4,
         R"j({"result":"write failed","message":"There was an error writing to the COM port: its adapter was unplugged (Input/output error)"})j"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TSimProcess sim(c.SimArguments);
        const TFinishedRun json = Program(sim.Port(), QStringList{"--json"} + c.More);
        EXPECT_EQ(json.ExitCode, c.ExitCode) << json.Err;
        // Compared as text, so the order of the keys, the compact form and the single line end
        // count too.
        EXPECT_EQ(json.Out, c.Out + "\n");
        // The run without --json gets a fresh simulator under the same faults, since a hangup has
        // used up the first.
        TSimProcess again(c.SimArguments);
        // The same lines, the advice naming the other simulator's port.
        EXPECT_EQ(QString::fromStdString(Program(again.Port(), c.More).Err).replace(again.Port(), sim.Port()),
                  QString::fromStdString(json.Err));
    }

    // A failed open needs a port that is not there, which the table's cases, each with a
    // simulator's port, cannot give.
    TSimProcess sim;
    QTemporaryDir folder;
    std::filesystem::create_symlink(sim.DevicePath(), folder.filePath("COM3").toStdString());
    const TFinishedRun missing = Program("COM4", {"--json"}, folder.path());
    EXPECT_EQ(missing.ExitCode, 3);
    EXPECT_EQ(missing.Out, R"j({"result":"open failed","message":"There was an error opening the COM port named \"COM4\" )j"
                           R"j((Cannot open port: No such file or directory)"})j"
                           "\n");
    const TFinishedRun ports = RunToEnd(NIMBREL_K5_CLI, {"ports", "--json"}, Environment(folder.path()));
    EXPECT_EQ(ports.ExitCode, 0) << ports.Err;
    // With --json the names come as an array of plain strings, without the objects that --all
    // gives.
    EXPECT_EQ(ports.Out, "[\"COM3\"]\n");
}

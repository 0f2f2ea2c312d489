// Faults between processes: two programmers racing for one simulated sonde, the sonde's process dying
// between the open and the first character, and odd port names given to the command line.

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "ReferenceSetup.h"
#include "Processes.h"
#include "ProgramExchange.h"

namespace {

QProcessEnvironment Environment()
{
    return ProgramEnvironment();
}

QStringList ProgramArguments(const QString& port, int tickMs)
{
    return {"program", "--port", port, "--tick-ms", QString::number(tickMs), "--callsign", "TEST"};
}

}  // namespace

TEST(ProcessFault, TwoProgramsRacingForOneSondeExactlyOneWins)
{
    // An attempt lasts 429 ticks of 4 ms; both programs start within a few milliseconds of each other,
    // so each finds the other either not yet there or holding the port.
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        TSimProcess sim;
        ASSERT_FALSE(sim.DevicePath().empty());
        QProcess first, second;
        // Both are started before either is waited for; waiting inside this loop would run them
        // one after the other. At 429 ticks of 4 ms an attempt takes about 1.7 seconds, so the two
        // overlap.
        for (QProcess* racer : {&first, &second}) {
            racer->setProcessEnvironment(Environment());
            racer->start(NIMBREL_K5_CLI, ProgramArguments(sim.Port(), 4));
        }
        std::vector<TFinishedRun> runs;
        for (QProcess* racer : {&first, &second}) {
            ASSERT_TRUE(racer->waitForFinished(60000));
            // A crashed program counts as -1, which sorts before 0. It then stands in the winner's
            // place and fails the check for exit code 0.
            runs.push_back({racer->exitStatus() == QProcess::NormalExit ? racer->exitCode() : -1,
                            racer->readAllStandardOutput().toStdString(),
                            racer->readAllStandardError().toStdString()});
        }
        // Either program may win, so the runs are told apart by exit code: 0 for success comes
        // before 3 for the refused port.
        std::sort(runs.begin(), runs.end(), [](const auto& a, const auto& b) { return a.ExitCode < b.ExitCode; });
        const TFinishedRun& winner = runs[0];
        const TFinishedRun& loser = runs[1];
        EXPECT_EQ(winner.ExitCode, 0) << winner.Err;
        EXPECT_EQ(winner.Out, "K5P:TNNNNNNN\n");
        EXPECT_EQ(loser.ExitCode, 3) << loser.Err;
        EXPECT_EQ(loser.Out, "");
        // Only the text up to the opening of the bracket's detail is compared; what follows the
        // colon is left open.
        EXPECT_NE(loser.Err.find("Cannot open port: " + sim.DevicePath() + " (in use by another program: "),
                  std::string::npos)
            << loser.Err;

        // The simulator is stopped before its log is searched, so that the absence of a second
        // setup string is judged on the complete log.
        const TFinishedRun simEnd = sim.Stop(SIGTERM);
        EXPECT_NE(simEnd.Err.find("received setup string 1: " + ReferenceSetup), std::string::npos) << simEnd.Err;
        EXPECT_EQ(simEnd.Err.find("received setup string 2"), std::string::npos) << "the loser sent nothing";
        EXPECT_EQ(simEnd.Err.find("ignored"), std::string::npos) << simEnd.Err;
    }
}

TEST(ProcessFault, SondeProcessDyingBeforeTheFirstCharacterFailsTheWriteAndLeavesThePortUsable)
{
    // QCoreApplication keeps referring to argc and argv, so they are declared before it and
    // outlive it.
    int argc = 1;
    char name[] = "sim_tests";
    char* argv[] = {name, nullptr};
    QCoreApplication application(argc, argv);

    // SIGKILL gives the process no chance to clean up, while SIGTERM can be handled; the port must
    // see the same failure in both cases.
    for (const int signal : {SIGKILL, SIGTERM}) {
        SCOPED_TRACE(signal == SIGKILL ? "killed" : "stopped");
        // The port and the exchange live outside the inner block because they are used again with
        // the second sonde.
        TSerialPort port;
        port.SetBaudRate(TProgramExchange::SondeBaudRate);
        TProgramExchange exchange(1);
        {
            TSimProcess dying;
            port.SetPort(dying.Port());
            // The sonde goes once the port is open, just before the first character is written.
            const auto connection = QObject::connect(&exchange, &TProgramExchange::ProgressChanged, [&](int) {
                // The handler is called directly from within Run, so the process has been stopped
                // by the time the exchange goes on to its write.
                if (exchange.State() == esSending && exchange.SendPosition() == 1)
                    dying.Stop(signal);
            });
            EXPECT_EQ(exchange.Run(ReferenceSetup, port), prWriteFailed);
            // The handler refers to `dying`, which ends with this block, while the exchange runs
            // again below and would call it.
            QObject::disconnect(connection);
            EXPECT_EQ(exchange.SendPosition(), 1) << "no further character is tried";
            EXPECT_FALSE(exchange.IsRunning());
            EXPECT_TRUE(port.IsOpen()) << "only its owner closes a port";
            port.Close();
            EXPECT_FALSE(port.IsOpen());
            port.Close();
        }

        // The same port and exchange program a sonde that stays.
        TSimProcess sim;
        // Possible only because the port was closed above: an open port refuses a new name.
        port.SetPort(sim.Port());
        EXPECT_EQ(exchange.Run(ReferenceSetup, port), prSuccess);
        port.Close();
        const TFinishedRun simEnd = sim.Stop(SIGTERM);
        EXPECT_NE(simEnd.Err.find("received setup string 1: " + ReferenceSetup), std::string::npos) << simEnd.Err;
    }
}

TEST(ProcessFault, AProgrammerAtAnotherSpeedThanTheSondesFindsNoValidEcho)
{
    int argc = 1;
    char name[] = "sim_tests";
    char* argv[] = {name, nullptr};
    QCoreApplication application(argc, argv);

    TSimProcess sim;
    TSerialPort port;
    port.SetPort(sim.Port());
    TProgramExchange exchange(1);
    // The simulated line runs at 1200 baud, so this is a speed the sonde cannot decode.
    port.SetBaudRate(9600);
    EXPECT_EQ(exchange.Run(ReferenceSetup, port), prInvalidResponse);
    const TSerialBuffer& answer = exchange.Response();
    // The 354 bytes checked are as many as the simulator's log reports having answered with.
    // Anything after them in the buffer is not looked at.
    EXPECT_TRUE(std::all_of(answer.begin(), answer.begin() + 354, [](auto byte) { return byte == 0; }))
        << "the echo arrives as framing errors";
    // The rate can be changed only while the port is closed.
    port.Close();
    // The same sonde, at its speed.
    port.SetBaudRate(TProgramExchange::SondeBaudRate);
    EXPECT_EQ(exchange.Run(ReferenceSetup, port), prSuccess);
    port.Close();

    const TFinishedRun simEnd = sim.Stop(SIGTERM);
    // The expected text runs over several lines, so it also fixes their order: the setup string,
    // then the remark on the speed, then the answer.
    EXPECT_NE(simEnd.Err.find("received setup string 1: " + ReferenceSetup +
                              "\n  sent at 9600 baud, but the sonde's line runs at 1200 baud: garbled, not decoded\n"
                              "  answered with 354 NUL bytes\n"),
              std::string::npos)
        << simEnd.Err;
    // Here "baud code" follows the setup string directly, without the remark about garbling, so
    // the second attempt was decoded. The count of 2 shows that the garbled attempt was counted
    // too.
    EXPECT_NE(simEnd.Err.find("received setup string 2: " + ReferenceSetup + "\n  baud code"), std::string::npos)
        << simEnd.Err;
}

TEST(ProcessFault, CommandLineRefusesOddPortNamesWithTheSystemsReason)
{
    QTemporaryDir folder;
    const std::string loop = folder.filePath("loop").toStdString();
    // The link points to itself, so following it never reaches a file and the system gives up with
    // an error.
    std::filesystem::create_symlink(loop, loop);
    const std::string fifo = folder.filePath("fifo").toStdString();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // A reader waits on the FIFO: anything written to it would stay there for this reader to find.
    const int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(reader, 0);
    // Repeated slashes count as one, so this would name /dev/null if it were shorter. Its 5008
    // characters exceed the 4096 that Linux allows for a path.
    const std::string tooLong = std::string(5000, '/') + "dev/null";
    struct Case {
        std::string Port;
        std::string Message;
    };
    const Case cases[] = {
        {loop, "Cannot open port: " + loop + " (Too many levels of symbolic links)\n"},
        {tooLong, "Cannot open port: " + tooLong + " (File name too long)\n"},
        {fifo, "Cannot read current port state: " + fifo + " (Inappropriate ioctl for device)\n"},
        {folder.path().toStdString(),
         "Cannot read current port state: " + folder.path().toStdString() + " (Inappropriate ioctl for device)\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Port.size() > 100 ? "a name of 5008 characters" : c.Port);
        const TFinishedRun run = RunToEnd(NIMBREL_K5_CLI, ProgramArguments(QString::fromStdString(c.Port), 2), Environment());
        EXPECT_EQ(run.ExitCode, 3) << run.Err;
        EXPECT_EQ(run.Out, "");
        EXPECT_NE(run.Err.find(c.Message), std::string::npos) << run.Err;
    }
    char byte = 0;
    // A result of 0 means that the FIFO is empty and no writer has it open. A byte left behind
    // would give 1.
    EXPECT_EQ(read(reader, &byte, 1), 0) << "nothing went into the FIFO";
    close(reader);
    // QDir::System is needed for the listing to include a FIFO and a link whose target cannot be
    // reached.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
              (QStringList{"fifo", "loop"}))
        << "nothing created";
}

// nimbrel-k5-sim as a process: its device, its link, its signals, its faults and its log.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include <fcntl.h>
#include <unistd.h>

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "Processes.h"
#include "ReferenceSetup.h"

namespace fs = std::filesystem;

TEST(SimProgram, AnnouncesItsDeviceAndLinksItUntilStopped)
{
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signal);
        QTemporaryDir folder;
        const fs::path link = folder.filePath("sonde").toStdString();
        TSimProcess sim({"--link", QString::fromStdString(link.string())});
        ASSERT_TRUE(sim.DevicePath().starts_with("/dev/pts/")) << sim.DevicePath();
        EXPECT_TRUE(fs::is_symlink(link));
        EXPECT_EQ(fs::read_symlink(link), sim.DevicePath());
        // Opening through the link shows that it leads to a working terminal, and O_NOCTTY keeps
        // that terminal from becoming the test's controlling one.
        const int device = open(link.c_str(), O_RDWR | O_NOCTTY);
        EXPECT_GE(device, 0);
        EXPECT_TRUE(isatty(device));
        close(device);

        const TFinishedRun end = sim.Stop(signal);
        EXPECT_EQ(end.ExitCode, 0) << end.Err;
        // symlink_status looks at the link itself. A plain exists would follow it to the vanished
        // device and report a leftover link as gone.
        EXPECT_FALSE(fs::exists(fs::symlink_status(link))) << "the link goes with the simulator";
    }
}

TEST(SimProgram, RefusesToReplaceAnExistingPathOrAnUnknownFault)
{
    QTemporaryDir folder;
    const std::string taken = folder.filePath("taken").toStdString();
    std::ofstream(taken) << "mine";
    TSimProcess linked({"--link", QString::fromStdString(taken)});
    TFinishedRun end = linked.Stop(SIGTERM);
    // The exit code is 1, not the 0 of a simulator ended by a signal: it gave up by itself. An
    // unknown fault below gives 2.
    EXPECT_EQ(end.ExitCode, 1);
    EXPECT_NE(end.Err.find("cannot make the link"), std::string::npos) << end.Err;
    std::ifstream contents(taken);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(contents), {}), "mine");

    const TFinishedRun unknown = RunToEnd(NIMBREL_K5_SIM, {"--fault", "slow"});
    EXPECT_EQ(unknown.ExitCode, 2);
    EXPECT_NE(unknown.Err.find("unknown fault \"slow\""), std::string::npos) << unknown.Err;
}

TEST(SimProgram, HangsUpAfterTheGivenCharactersAndEnds)
{
    TSimProcess sim({"--fault", "hangup-after=5"});
    const int device = open(sim.DevicePath().c_str(), O_RDWR | O_NOCTTY);
    ASSERT_GE(device, 0);
    // Exactly the five characters that the fault waits for, so the hang-up follows this write.
    ASSERT_EQ(write(device, "/0664", 5), 5);
    EXPECT_TRUE(sim.EndsWithin(5000));
    EXPECT_LT(write(device, "3", 1), 0) << "the line is gone";
    close(device);
    const TFinishedRun end = sim.Stop(SIGTERM);
    EXPECT_EQ(end.ExitCode, 0);
    EXPECT_NE(end.Err.find("hanging up after 5 characters"), std::string::npos) << end.Err;
}

TEST(SimProgram, KeepsAnsweringWhenItsLogHasNobodyToReadIt)
{
    int logPipe[2];
    // O_CLOEXEC keeps both ends out of the programs started below. A copy of the read end in one
    // of them would keep the pipe alive after the test closes its own.
    ASSERT_EQ(pipe2(logPipe, O_CLOEXEC), 0);
    QProcess sim;
    // Runs in the child before the simulator is loaded. dup2 gives a descriptor without the
    // close-on-exec flag, so standard error stays connected to the pipe.
    sim.setChildProcessModifier([writeEnd = logPipe[1]] { dup2(writeEnd, STDERR_FILENO); });
    sim.start(NIMBREL_K5_SIM, {});
    close(logPipe[1]);
    ASSERT_TRUE(sim.waitForReadyRead(5000));
    // The first line on standard output is the device path, which serves as the port name.
    const QString port = QString::fromUtf8(sim.readLine().trimmed());
    const QStringList attempt = {"program", "--port", port, "--tick-ms", "2", "--callsign", "TEST"};

    const TFinishedRun first = RunCli(attempt);
    EXPECT_EQ(first.ExitCode, 0) << first.Err;
    char log[4096];
    const ssize_t got = read(logPipe[0], log, sizeof log);
    // A failed read gives -1, which is raised to 0 before the cast; otherwise it would become an
    // enormous length.
    EXPECT_NE(std::string(log, static_cast<std::size_t>(std::max<ssize_t>(got, 0))).find("received setup string 1"),
              std::string::npos);
    // The terminal it told goes away: every further line of its log fails to be written.
    close(logPipe[0]);
    // Writing to a pipe without a reader raises SIGPIPE, which by default ends the process. Two
    // more attempts show that the simulator outlives this and still answers.
    for (const int round : {2, 3}) {
        SCOPED_TRACE(round);
        const TFinishedRun next = RunCli(attempt);
        EXPECT_EQ(next.ExitCode, 0) << next.Err;
        EXPECT_EQ(next.Out, ReferenceConfiguration + "\n");
    }

    ASSERT_EQ(sim.state(), QProcess::Running) << "it died of its log";
    kill(static_cast<pid_t>(sim.processId()), SIGTERM);
    ASSERT_TRUE(sim.waitForFinished(5000));
    EXPECT_EQ(sim.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(sim.exitCode(), 0);
}

TEST(SimProgram, LogsABurstOfNoiseOnceTheLineFallsQuiet)
{
    QProcess sim;
    sim.start(NIMBREL_K5_SIM, {});
    ASSERT_TRUE(sim.waitForReadyRead(5000));
    const std::string device = sim.readLine().trimmed().toStdString();
    const int programmer = open(device.c_str(), O_RDWR | O_NOCTTY);
    ASSERT_GE(programmer, 0);
    // The escape ends at the bracket, which is no hex digit, so the literal is four bytes: the
    // escape character, '[', '2' and 'J'.
    ASSERT_EQ(write(programmer, "\x1b[2J", 4), 4);

    // The device stays open and nothing more comes: the quiet alone ends the burst.
    sim.setReadChannel(QProcess::StandardError);
    std::string log;
    // The line may arrive in pieces, so they are gathered until a line end comes or five seconds
    // pass with nothing new.
    while (!log.ends_with('\n') && sim.waitForReadyRead(5000))
        log += sim.readAll().toStdString();
    // The whole log is compared, so the four bytes must share one entry, with the escape character
    // spelled out as text.
    EXPECT_EQ(log, "ignored 4 bytes outside a setup string: \"\\x1b[2J\"\n");
    close(programmer);
    kill(static_cast<pid_t>(sim.processId()), SIGTERM);
    EXPECT_TRUE(sim.waitForFinished(5000));
}

// How nimbrel-k5 ends when it is stopped, when its output goes nowhere, when a port name cannot be
// carried unchanged, and when another program holds the port: run as processes against nimbrel-k5-sim.

#include <csignal>
#include <cstring>
#include <filesystem>
#include <string>

#include <fcntl.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "Processes.h"

namespace {

QProcessEnvironment Environment(const QString& portFolder = {})
{
    return ProgramEnvironment(portFolder);
}

QStringList ProgramArguments(const QString& port, int tickMs)
{
    return {"program", "--port", port, "--tick-ms", QString::number(tickMs), "--callsign", "TEST"};
}

TFinishedRun Finish(QProcess& process)
{
    process.waitForFinished(60000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput().toStdString(), process.readAllStandardError().toStdString()};
}

// The device's line settings and whether it is held exclusively, as a newcomer finds them.
struct TDeviceState {
    termios Settings{};
    int Exclusive = -1;
};

TDeviceState StateOf(const std::string& device)
{
    TDeviceState state;
    const int fd = open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return state;
    tcgetattr(fd, &state.Settings);
    ioctl(fd, TIOCGEXCL, &state.Exclusive);
    close(fd);
    return state;
}

bool SameLine(const termios& a, const termios& b)
{
    return cfgetospeed(&a) == cfgetospeed(&b) && cfgetispeed(&a) == cfgetispeed(&b) && a.c_iflag == b.c_iflag &&
           a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag && a.c_lflag == b.c_lflag &&
           a.c_cc[VMIN] == b.c_cc[VMIN] && a.c_cc[VTIME] == b.c_cc[VTIME];
}

// The write end of a pipe whose reader has gone: a write to it fails with EPIPE. -1 when no pipe
// could be made.
int PipeWithoutReader()
{
    int pipeEnds[2];
    if (pipe2(pipeEnds, O_CLOEXEC) != 0)
        return -1;
    close(pipeEnds[0]);
    return pipeEnds[1];
}

}  // namespace

TEST(CommandEnds, AQuitSignalInAnyPhaseClosesThePortAsFoundAndExits128PlusItsNumber)
{
    struct Case {
        int Signal;
        const char* Name;
        const char* Phase;  // the progress line after which the signal comes
        int TickMs;         // long enough that the phase lasts seconds, whatever the load
    };
    const Case cases[] = {
        {SIGINT, "INT", "Sending configuration", 100},
        {SIGTERM, "TERM", "Waiting for response", 30},
        {SIGHUP, "HUP", "Sending configuration", 100},
        {SIGQUIT, "QUIT", "Waiting for response", 30},
        // Every other signal that ends a process by default ends an attempt the same way.
        {SIGUSR1, "USR1", "Sending configuration", 100},
        {SIGUSR2, "USR2", "Waiting for response", 30},
        {SIGALRM, "ALRM", "Sending configuration", 100},
        {SIGVTALRM, "VTALRM", "Waiting for response", 30},
        {SIGPROF, "PROF", "Sending configuration", 100},
        {SIGXCPU, "XCPU", "Waiting for response", 30},
        {SIGXFSZ, "XFSZ", "Sending configuration", 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TSimProcess sim({"--fault", "silent"});
        const TDeviceState before = StateOf(sim.DevicePath());
        QProcess program;
        program.setProcessEnvironment(Environment());
        program.setReadChannel(QProcess::StandardError);
        program.start(NIMBREL_K5_CLI, ProgramArguments(sim.Port(), c.TickMs));
        std::string progress;
        while (progress.find(c.Phase) == std::string::npos && program.waitForReadyRead(30000))
            progress += program.readAllStandardError().toStdString();
        ASSERT_NE(progress.find(c.Phase), std::string::npos) << progress;
        kill(static_cast<pid_t>(program.processId()), c.Signal);
        const TFinishedRun run = Finish(program);

        EXPECT_EQ(run.ExitCode, 128 + c.Signal) << run.Err;
        EXPECT_EQ(run.Out, "");
        EXPECT_TRUE(run.Err.ends_with(std::string("Interrupted by SIG") + c.Name +
                                      ": the attempt was stopped and the port closed; program the sonde again.\n"))
            << run.Err;
        const TDeviceState after = StateOf(sim.DevicePath());
        EXPECT_TRUE(SameLine(after.Settings, before.Settings)) << "line settings put back";
        EXPECT_EQ(after.Exclusive, 0) << "exclusive hold released";
    }

    TSimProcess sim;
    QProcess program;
    program.setProcessEnvironment(Environment());
    program.setReadChannel(QProcess::StandardError);
    program.start(NIMBREL_K5_CLI, ProgramArguments(sim.Port(), 100));
    ASSERT_TRUE(program.waitForReadyRead(30000));
    kill(static_cast<pid_t>(program.processId()), SIGINT);
    EXPECT_EQ(Finish(program).ExitCode, 130);
    const TFinishedRun next = RunToEnd(NIMBREL_K5_CLI, ProgramArguments(sim.Port(), 2), Environment());
    EXPECT_EQ(next.ExitCode, 0) << "the next attempt finds the port free: " << next.Err;
}

// A signal sent before the program's `main` runs (held pending across exec by a blocked mask: the
// earliest a signal can come, and 32 ms is all a port search takes): the command still prints its
// one line and, with --json, its one document, and exits 128 + N.
TEST(CommandEnds, ASignalFromTheFirstMomentEndsTheCommandTheCleanWay)
{
    TSimProcess sim;
    const std::string attempt = "the attempt was stopped and the port closed; program the sonde again.";
    const std::string search = "the search was stopped.";
    const std::string check = "the check was stopped.";
    const auto document = [](const std::string& message) {
        return R"({"result":"interrupted","message":")" + message + "\"}\n";
    };
    struct Case {
        QStringList Arguments;
        int Signal;
        std::string Line;
        std::string Document;  // "" without --json
    };
    const Case cases[] = {
        {ProgramArguments(sim.Port(), 20) << "--json", SIGTERM, "Interrupted by SIGTERM: " + attempt,
         document("Interrupted by SIGTERM: " + attempt)},
        {ProgramArguments(sim.Port(), 20), SIGUSR1, "Interrupted by SIGUSR1: " + attempt, ""},
        {{"ports", "--json"}, SIGINT, "Interrupted by SIGINT: " + search, document("Interrupted by SIGINT: " + search)},
        {{"ports"}, SIGALRM, "Interrupted by SIGALRM: " + search, ""},
        {{"ports", "--find"}, SIGINT, "Interrupted by SIGINT: " + search, ""},
        {{"check", "--port", sim.Port(), "--sonde", "--callsign", "DL1ABC", "--json"}, SIGTERM,
         "Interrupted by SIGTERM: " + check, document("Interrupted by SIGTERM: " + check)},
        {{"check", "--port", sim.Port(), "--loopback"}, SIGHUP, "Interrupted by SIGHUP: " + check, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Arguments.join(' ').toStdString() + " / " + c.Line);
        QProcess command;
        command.setProcessEnvironment(Environment());
        command.setChildProcessModifier([signal = c.Signal] {
            sigset_t blocked;
            sigemptyset(&blocked);
            sigaddset(&blocked, signal);
            sigprocmask(SIG_BLOCK, &blocked, nullptr);
            raise(signal);
        });
        command.start(NIMBREL_K5_CLI, c.Arguments);
        const TFinishedRun run = Finish(command);
        EXPECT_EQ(run.ExitCode, 128 + c.Signal) << run.Err;
        EXPECT_TRUE(run.Err.ends_with(c.Line + "\n")) << run.Err;
        EXPECT_EQ(run.Out, c.Document);
    }
}

// A programmer killed outright cannot put the line back: the simulator does once its last client is
// gone, and the next attempt finds the port free instead of "in use by another program". The simulator
// is held while the programmer opens, changes the line and dies, as a loaded machine may keep it from
// running: it never sees the device open, only the line left changed.
TEST(CommandEnds, AfterAKilledProgrammerTheSimulatorPutsItsLineInOrder)
{
    TSimProcess sim({"--fault", "silent"});
    const TDeviceState before = StateOf(sim.DevicePath());
    sim.Signal(SIGSTOP);
    QProcess program;
    program.setProcessEnvironment(Environment());
    program.setReadChannel(QProcess::StandardError);
    program.start(NIMBREL_K5_CLI, ProgramArguments(sim.Port(), 100));
    std::string progress;
    while (progress.find("Sending configuration") == std::string::npos && program.waitForReadyRead(30000))
        progress += program.readAllStandardError().toStdString();
    ASSERT_NE(progress.find("Sending configuration"), std::string::npos) << progress;
    // Killed once the line is set up and held, well before its first character (a 100 ms tick). A
    // newcomer other than root cannot open the held device at all (-1).
    for (int i = 0; i < 3000 && StateOf(sim.DevicePath()).Exclusive == 0; ++i)
        usleep(1'000);
    kill(static_cast<pid_t>(program.processId()), SIGKILL);
    program.waitForFinished(30000);
    sim.Signal(SIGCONT);

    // The simulator looks every 10 ms while nobody has the device open.
    TDeviceState after = StateOf(sim.DevicePath());
    for (int i = 0; i < 300 && (after.Exclusive != 0 || !SameLine(after.Settings, before.Settings)); ++i) {
        usleep(10'000);
        after = StateOf(sim.DevicePath());
    }
    EXPECT_TRUE(SameLine(after.Settings, before.Settings)) << "line settings put back";
    EXPECT_EQ(after.Exclusive, 0) << "exclusive hold released";
    const TFinishedRun next = RunToEnd(NIMBREL_K5_CLI, ProgramArguments(sim.Port(), 2), Environment());
    EXPECT_EQ(next.ExitCode, 5) << "the silent sonde gives no echo, after a free port: " << next.Err;
    EXPECT_EQ(next.Err.find("in use by another program"), std::string::npos) << next.Err;
}

TEST(CommandEnds, AResultThatCannotBePrintedExits74)
{
    struct Case {
        const char* Name;
        bool Program;
        bool ClosedOutput;  // else a pipe whose reader has gone
    };
    const Case cases[] = {
        {"encode, standard output closed", false, true},
        {"encode, reader gone", false, false},
        {"program, standard output closed", true, true},
        {"program, reader gone", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TSimProcess sim;
        const int writeEnd = PipeWithoutReader();
        ASSERT_GE(writeEnd, 0);
        QProcess command;
        command.setProcessEnvironment(Environment());
        command.setChildProcessModifier([&c, writeEnd] {
            if (c.ClosedOutput)
                close(STDOUT_FILENO);
            else
                dup2(writeEnd, STDOUT_FILENO);
        });
        command.start(NIMBREL_K5_CLI,
                      c.Program ? ProgramArguments(sim.Port(), 2) : QStringList{"encode", "--callsign", "TEST"});
        const TFinishedRun run = Finish(command);
        close(writeEnd);

        EXPECT_EQ(run.ExitCode, 74) << run.Err;
        EXPECT_NE(run.Err.find(": cannot write the result to standard output ("), std::string::npos) << run.Err;
        if (c.Program) {
            const TFinishedRun simEnd = sim.Stop(SIGTERM);
            EXPECT_NE(simEnd.Err.find("received setup string 1"), std::string::npos) << "the sonde took it";
        }
    }
}

// Help, version and every --json document end as every result does: output that cannot be written
// exits 74, and standard error keeps the system's reason.
TEST(CommandEnds, HelpVersionAndJsonThatCannotBePrintedExit74WithTheReason)
{
    enum TOutput { Closed, Full, ReaderGone };
    const std::pair<TOutput, std::string> outputs[] = {
        {Closed, "Bad file descriptor"}, {Full, "No space left on device"}, {ReaderGone, "Broken pipe"}};
    const std::pair<QStringList, std::string> commands[] = {
        {{"--help"}, "nimbrel-k5"},
        {{"--version"}, "nimbrel-k5"},
        {{"fit", "--help"}, "nimbrel-k5 fit"},
        {{"encode", "--json", "--callsign", "TEST"}, "nimbrel-k5 encode"},
        {{"encode", "--json", "--callsign", "A B"}, "nimbrel-k5 encode"},
        {{"decode", "--json", "K5P:TNNNNNNN"}, "nimbrel-k5 decode"},
    };
    for (const auto& [output, reason] : outputs)
        for (const auto& [arguments, speaker] : commands) {
            SCOPED_TRACE(arguments.join(' ').toStdString() + " / " + reason);
            const int writeEnd = PipeWithoutReader();
            ASSERT_GE(writeEnd, 0);
            QProcess command;
            command.setProcessEnvironment(Environment());
            command.setChildProcessModifier([output = output, writeEnd] {
                if (output == Closed)
                    close(STDOUT_FILENO);
                else if (output == Full)
                    dup2(open("/dev/full", O_WRONLY | O_CLOEXEC), STDOUT_FILENO);
                else
                    dup2(writeEnd, STDOUT_FILENO);
            });
            command.start(NIMBREL_K5_CLI, arguments);
            const TFinishedRun run = Finish(command);
            close(writeEnd);
            EXPECT_EQ(run.ExitCode, 74) << run.Err;
            EXPECT_TRUE(run.Err.ends_with(speaker + ": cannot write the result to standard output (" + reason + ")\n"))
                << run.Err;
        }
}

TEST(CommandEnds, APortNameThatIsNotTextIsRefusedNotChanged)
{
    // "port" and the byte 0xFF; as text it would become "port" and U+FFFD, which leads to a sonde here.
    TSimProcess sim;
    QTemporaryDir folder;
    std::filesystem::create_symlink(sim.DevicePath(), folder.filePath("port\xEF\xBF\xBD").toStdString());
    QProcess shell;
    shell.setProcessEnvironment(Environment());
    shell.start("bash", {"-c", "exec \"$0\" program --port \"$1/port\"$'\\xff' --tick-ms 2 --callsign TEST",
                         NIMBREL_K5_CLI, folder.path()});
    const TFinishedRun run = Finish(shell);
    EXPECT_EQ(run.ExitCode, 64) << run.Err;
    EXPECT_EQ(run.Err, "nimbrel-k5: argument 3 is not UTF-8 text and cannot be passed on unchanged\n");
    const TFinishedRun simEnd = sim.Stop(SIGTERM);
    EXPECT_EQ(simEnd.Err.find("received"), std::string::npos) << simEnd.Err;
}

TEST(CommandEnds, APortAnotherProgramHoldsOpenIsBusyAndLeftOutOfTheSearch)
{
    TSimProcess sim;
    QTemporaryDir folder;
    std::filesystem::create_symlink(sim.DevicePath(), folder.filePath("COM2").toStdString());
    // Holds the device open without a lock or the exclusive flag, as a terminal program might.
    QProcess holder;
    holder.start("sh", {"-c", "exec 3<>\"$0\"; echo held; exec sleep 600", QString::fromStdString(sim.DevicePath())});
    ASSERT_TRUE(holder.waitForReadyRead(30000));

    const TFinishedRun busy = RunToEnd(NIMBREL_K5_CLI, ProgramArguments(sim.Port(), 2), Environment());
    EXPECT_EQ(busy.ExitCode, 3);
    EXPECT_NE(busy.Err.find("Cannot open port: " + sim.DevicePath() + " (in use by another program: " +
                            std::strerror(EBUSY) + ")\n"),
              std::string::npos)
        << busy.Err;
    EXPECT_EQ(RunToEnd(NIMBREL_K5_CLI, {"ports"}, Environment(folder.path())).Out, "");

    holder.kill();
    holder.waitForFinished(30000);
    EXPECT_EQ(RunToEnd(NIMBREL_K5_CLI, {"ports"}, Environment(folder.path())).Out, "COM2\n");
    const TFinishedRun free = RunToEnd(NIMBREL_K5_CLI, ProgramArguments(sim.Port(), 2), Environment());
    EXPECT_EQ(free.ExitCode, 0) << free.Err;
    const TFinishedRun simEnd = sim.Stop(SIGTERM);
    EXPECT_EQ(simEnd.Err.find("received setup string 2"), std::string::npos) << "the busy attempt sent nothing";
}

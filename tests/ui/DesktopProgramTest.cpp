// The desktop program as a whole: its command line, and its clean end on the quit signals, in
// process against a simulated sonde and as a real process.
#include "MessageBoxes.h"
#include "Processes.h"
#include "ProgrammingDialog.h"
#include "QuitOnSignals.h"
#include "QuitSignals.h"
#include "SerialPort.h"
#include "UiTestSupport.h"

#include <QComboBox>
#include <QDeadlineTimer>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QThread>

#include <csignal>

namespace {

// Offscreen, with an empty port folder and a runtime folder of its own (so Qt has nothing to say).
QProcessEnvironment DesktopEnvironment(const QTemporaryDir& folder)
{
    auto environment = ProgramEnvironment(folder.path());
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("XDG_RUNTIME_DIR", folder.path());
    return environment;
}

// No window system at all, as over ssh: what the command line alone answers needs none.
QProcessEnvironment WithoutDisplay(const QTemporaryDir& folder)
{
    auto environment = ProgramEnvironment(folder.path());
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(name);
    return environment;
}

TEST(DesktopProgram, MalformedCommandLineIsNamedAndRefusedWith64)
{
    QTemporaryDir folder;
    const QStringList lines[] = {{"--bogus"}, {"site.k5p", "extra"}, {"--port"}, {"--port", "COM1", "a.k5p", "more"},
                                 {"-platform"}, {"--help", "--bogus"}};
    for (const QStringList& arguments : lines) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const TFinishedRun run = RunToEnd(NIMBREL_K5_PROGRAMMER, arguments, WithoutDisplay(folder));
        EXPECT_EQ(run.ExitCode, 64);
        EXPECT_TRUE(run.Err.starts_with("nimbrel-k5-programmer: ")) << run.Err;
        EXPECT_EQ(std::count(run.Err.begin(), run.Err.end(), '\n'), 1) << run.Err;
    }
}

// Help and the version are answered without a display, whatever options of Qt's window system come
// with them: every option that --help-all lists beyond --help is taken as Qt takes it.
TEST(DesktopProgram, HelpAndVersionNeedNoDisplay)
{
    QTemporaryDir folder;
    const TFinishedRun help = RunToEnd(NIMBREL_K5_PROGRAMMER, {"--help"}, WithoutDisplay(folder));
    EXPECT_EQ(help.ExitCode, 0) << help.Err;
    EXPECT_TRUE(help.Out.starts_with("Usage: " NIMBREL_K5_PROGRAMMER " [options] [FILE.k5p]\n")) << help.Out;
    EXPECT_EQ(help.Err, "");

    // Qt lists its X11 options only in an X11 session.
    auto x11Session = WithoutDisplay(folder);
    x11Session.insert("XDG_SESSION_TYPE", "x11");
    const TFinishedRun helpAll = RunToEnd(NIMBREL_K5_PROGRAMMER, {"--help-all"}, x11Session);
    EXPECT_EQ(helpAll.ExitCode, 0) << helpAll.Err;
    static const QRegularExpression optionLine("^  --([a-z]+)( <[^>]+>)?", QRegularExpression::MultilineOption);
    QList<QStringList> lines{{"--version"}, {"-v"}, {"--port", "COM1", "-v"}};
    for (auto options = optionLine.globalMatch(QString::fromStdString(helpAll.Out)); options.hasNext();) {
        const auto option = options.next();
        if (help.Out.find("--" + option.captured(1).toStdString()) != std::string::npos)
            continue;
        lines.append({"-" + option.captured(1)});
        if (!option.captured(2).isEmpty())
            lines.back() << "value";
        lines.back() << "--version";
    }
    EXPECT_TRUE(lines.contains(QStringList{"-platform", "value", "--version"})) << helpAll.Out;
    EXPECT_TRUE(lines.contains(QStringList{"-display", "value", "--version"})) << helpAll.Out;
    for (const QStringList& arguments : lines) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const TFinishedRun run = RunToEnd(NIMBREL_K5_PROGRAMMER, arguments, WithoutDisplay(folder));
        EXPECT_EQ(run.ExitCode, 0) << run.Err;
        EXPECT_EQ(run.Out, "nimbrel-k5-programmer " K5_VERSION "\n");
        EXPECT_EQ(run.Err, "");
    }
}

TEST(DesktopProgram, APortNameThatIsNotTextIsRefusedNotChanged)
{
    // "port" and the byte 0xFF: as text it would become "port" and U+FFFD, another device's name.
    QTemporaryDir folder;
    const TFinishedRun run = RunToEnd("bash", {"-c", "exec \"$0\" --port port$'\\xff'", NIMBREL_K5_PROGRAMMER},
                                      DesktopEnvironment(folder));
    EXPECT_EQ(run.ExitCode, 64);
    EXPECT_EQ(run.Err, "nimbrel-k5-programmer: argument 2 is not UTF-8 text and cannot be passed on unchanged\n");
}

// Whether process `pid` catches `signalNumber` (its SigCgt mask in /proc).
bool Catches(qint64 pid, int signalNumber)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("SigCgt:"))
            return (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (signalNumber - 1)) & 1;
    return false;
}

TEST(DesktopProgram, QuitSignalsEndItWithTheShellsCode)
{
    QTemporaryDir folder;
    for (const int signalNumber : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signalNumber);
        QProcess program;
        program.setProcessEnvironment(DesktopEnvironment(folder));
        program.start(NIMBREL_K5_PROGRAMMER, {});
        ASSERT_TRUE(program.waitForStarted());
        // The signal is sent once the program has taken it over, never before.
        const QDeadlineTimer deadline(30000);
        while (!Catches(program.processId(), signalNumber) && !deadline.hasExpired() &&
               program.state() == QProcess::Running)
            QThread::msleep(10);
        ASSERT_TRUE(Catches(program.processId(), signalNumber));
        kill(static_cast<pid_t>(program.processId()), signalNumber);
        ASSERT_TRUE(program.waitForFinished(30000));
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 128 + signalNumber) << program.readAllStandardError().toStdString();
    }
}

using QuitSignalDuringAnAttempt = WindowTest;

TEST_F(QuitSignalDuringAnAttempt, EndsThePortUseAndNothingMoreIsWritten)
{
    TServedSonde served({fkSilent, 0});
    Ports.Link(4, served.Sonde.DevicePath());
    TypeCallsign("N0CALL");
    Find<QComboBox>(*Form, "ProgramPortName")->setEditText("COM4");
    TQuitSignals quitSignals;
    std::vector<int> exitCodes;
    QuitOnSignals(quitSignals, *Windows, [&](int exitCode) { exitCodes.push_back(exitCode); });

    TMessageBoxRecorder boxes;
    Find<QPushButton>(*Form, "ProgramButton")->click();
    ASSERT_TRUE(WaitUntil([&] { return served.Sonde.CharactersReceived() >= 10; }));
    raise(SIGTERM);
    ASSERT_TRUE(WaitUntil([&] { return !exitCodes.empty(); }));

    EXPECT_EQ(exitCodes, std::vector<int>{128 + SIGTERM});
    EXPECT_FALSE(Windows->ProgramDlg->Exchange().IsRunning()) << "nothing more is written";
    EXPECT_FALSE(Find<TSerialPort>(*Form, "ProgramPort")->IsOpen()) << "the port is closed, its line settings put back";
    EXPECT_FALSE(Windows->ProgramDlg->isVisible());
    EXPECT_TRUE(Form->isEnabled());
    EXPECT_FALSE(Form->Busy());
    EXPECT_TRUE(boxes.Shown.empty());
    EXPECT_LT(served.Sonde.CharactersReceived(), 177);
}

} // namespace

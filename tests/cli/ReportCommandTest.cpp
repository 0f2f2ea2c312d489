// nimbrel-k5 report run as a process on a test history with attempts made against nimbrel-k5-sim: the
// sections, the newest attempts with their traces, the check of the port last used, a device's holder,
// text from outside escaped, a history that does not read, and a file that cannot be written.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <fcntl.h>
#include <grp.h>
#include <unistd.h>

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "ExitCodes.h"
#include "PortFolder.h"
#include "Processes.h"
#include "ProgrammingHistory.h"

namespace {

bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

// A history, a settings folder and a port folder of the test's own.
class ReportCommand : public testing::Test {
protected:
    QString History() const { return Folder.filePath("history.sqlite"); }
    QString SettingsFile() const { return Folder.filePath("config/Veltrona/Nimbrel-K5 Programmer.conf"); }

    QProcessEnvironment Environment() const
    {
        QProcessEnvironment environment = ProgramEnvironment(QString::fromStdString(Ports.Path().string()));
        environment.insert("NIMBREL_K5_HISTORY", History());
        environment.insert("XDG_CONFIG_HOME", Folder.filePath("config"));
        environment.remove("LANGUAGE");
        return environment;
    }

    TFinishedRun Run(const QStringList& arguments) const { return RunCli(arguments, Environment()); }

    QTemporaryDir Folder;
    TTempFolder Ports;
};

// The lines of `text` that begin with `start`.
std::vector<std::string> LinesStarting(const std::string& text, const std::string& start)
{
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        if (line.starts_with(start))
            lines.push_back(line);
    return lines;
}

}  // namespace

// Eleven attempts, the newest ten against the simulator through COM3: the report holds every section
// in order, those ten with their traces and not the oldest, the check of COM3 without sending, and the
// settings file as it is.
TEST_F(ReportCommand, HoldsEachSectionTheTenNewestAttemptsAndTheCheckOfTheLastPort)
{
    {
        THistoryWriter oldest(History().toStdString());
        oldest.End(oldest.Begin({"command line", "1.0", "OLDEST", "/dev/ttyS0", "radio", "TEST", std::nullopt,
                                 std::string(177, 'A'), "K5P:TNNNNNNN", std::nullopt}),
                   "success", "", {});
    }
    TSimProcess sim;
    ASSERT_FALSE(sim.DevicePath().empty());
    std::filesystem::create_symlink(sim.DevicePath(), Ports.Path() / "COM3");
    for (int i = 0; i < 10; ++i) {
        const TFinishedRun program = Run({"program", "--port", "COM3", "--tick-ms", "1", "--callsign", "TEST"});
        ASSERT_EQ(program.ExitCode, ExitSuccess) << program.Err;
    }
    QDir().mkpath(QFileInfo(SettingsFile()).path());
    std::ofstream(SettingsFile().toStdString()) << "[Profiles]\nRecent=/home/op/site\x01.k5p\n";

    const QString target = Folder.filePath("report.txt");
    const TFinishedRun run = Run({"report", target});
    ASSERT_EQ(run.ExitCode, ExitSuccess) << run.Err;
    EXPECT_EQ(run.Out, "The support report is in " + target.toStdString() + ".\n");
    std::ifstream file(target.toStdString());
    const std::string report{std::istreambuf_iterator<char>(file), {}};

    std::size_t at = 0;
    for (const char* heading : {"== Program ==", "== System ==", "== Locale ==", "== Serial devices ==",
                                "== Groups ==", "== Latest attempts ==", "== Port check of COM3 ==", "== Settings =="}) {
        SCOPED_TRACE(heading);
        const std::size_t found = report.find(std::string("\n") + heading + "\n", at);
        ASSERT_NE(found, std::string::npos) << "missing or out of order:\n" << report;
        at = found + 1;
    }
    const std::string version = RunCli({"--version"}).Out;  // "nimbrel-k5 1.1\n"
    const std::string comPath = (Ports.Path() / "COM3").string();
    const std::string group = getgrgid(getgid())->gr_name;
    for (const std::string& part :
         {"\nVersion: " + version.substr(version.find(' ') + 1), std::string("\nQt run with: ") + qVersion() + "\n",
          std::string("\nLC_ALL=C\n"), std::string("\nLANGUAGE is not set\n"),
          "\n" + comPath + "\tlink to " + sim.DevicePath() + "\n", "== Groups ==\n" + group,
          "\nProgramming history: " + History().toStdString() + "\n",
          "\nCOM3 (" + comPath + ") exists.\nYou may read and write it.\nNo other process holds it open.\n"
          "It opens at 1200 baud, 8N1, and reads back the settings it was given.\n",
          "\nSettings file: " + SettingsFile().toStdString() + "\n[Profiles]\nRecent=/home/op/site\\x01.k5p\n"}) {
        EXPECT_TRUE(Contains(report, part)) << part << " is not in:\n" << report;
    }

    const std::vector<std::string> attempts = LinesStarting(report, "Attempt ");
    ASSERT_EQ(attempts.size(), 10u) << report;
    for (std::size_t i = 0; i < attempts.size(); ++i)
        EXPECT_TRUE(attempts[i].starts_with("Attempt " + std::to_string(11 - i) + ", ") &&
                    attempts[i].ends_with(", port COM3: success"))
            << attempts[i];
    EXPECT_FALSE(Contains(report, "OLDEST")) << report;
    EXPECT_EQ(LinesStarting(report, "The echo matches: 354 bytes came back").size(), 10u) << report;
    EXPECT_EQ(LinesStarting(report, "      0 ms  opened " + sim.DevicePath()).size(), 10u) << report;
}

// A port name with a control character, as the newest attempt recorded it: printed on standard output,
// the attempt's heading and the check of that port show it escaped, and no control character but the
// line ends is in the report.
TEST_F(ReportCommand, EscapesAControlCharacterInTheLastPortsName)
{
    const QString port = "/dev/k5-\x1b[2Kgone";
    const TFinishedRun program = Run({"program", "--port", port, "--tick-ms", "1", "--callsign", "TEST"});
    ASSERT_EQ(program.ExitCode, ExitOpenFailed) << program.Err;

    const TFinishedRun run = Run({"report", "-"});
    ASSERT_EQ(run.ExitCode, ExitSuccess) << run.Err;
    const std::string shown = "/dev/k5-\\x1b[2Kgone";
    EXPECT_TRUE(Contains(run.Out, "\nAttempt 1, ")) << run.Out;
    EXPECT_TRUE(Contains(run.Out, ", port " + shown + ": open failed\n")) << run.Out;
    EXPECT_TRUE(Contains(run.Out, "\n== Port check of " + shown + " ==\n" + shown + " does not exist.\n")) << run.Out;
    for (const char c : run.Out)
        EXPECT_FALSE(static_cast<unsigned char>(c) < 0x20 && c != '\n' && c != '\t')
            << "control character " << int(c) << " in:\n" << run.Out;
}

// A file the report cannot be written to: a clear message naming it and the reason, exit code 73, and
// nothing left in the folder, neither the file nor a temporary one.
TEST_F(ReportCommand, AFileThatCannotBeWrittenFailsCleanly)
{
    std::ofstream(Folder.filePath("plain").toStdString()) << "a file, not a folder\n";
    QDir().mkdir(Folder.filePath("taken.txt"));
    const struct {
        const char* Name;
        const char* Reason;
    } cases[] = {
        {"missing/report.txt", "No such file or directory"},
        {"plain/report.txt", "Not a directory"},
        {"taken.txt", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const QStringList before = QDir(Folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        const QString target = Folder.filePath(c.Name);
        const TFinishedRun run = Run({"report", target});
        EXPECT_EQ(run.ExitCode, ExitCannotCreate);
        EXPECT_EQ(run.Out, "");
        EXPECT_TRUE(run.Err.starts_with("nimbrel-k5 report: the support report was not written: " +
                                        target.toStdString() + ": " + c.Reason))
            << run.Err;
        EXPECT_EQ(QDir(Folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), before);
    }
    const TFinishedRun missing = Run({"report"});
    EXPECT_EQ(missing.ExitCode, ExitUsage);
    EXPECT_EQ(missing.Err, "nimbrel-k5 report: missing FILE\n");
}

// A history that does not read is said in its place; the rest of the report is there all the same.
TEST_F(ReportCommand, AHistoryThatDoesNotReadIsSaidInItsPlace)
{
    std::ofstream(History().toStdString()) << "not a programming history\n";
    const TFinishedRun run = Run({"report", "-"});
    ASSERT_EQ(run.ExitCode, ExitSuccess) << run.Err;
    EXPECT_TRUE(Contains(run.Out, "\nProgramming history: " + History().toStdString() +
                                      "\nThe programming history cannot be read: " + History().toStdString() + ": "))
        << run.Out;
    EXPECT_FALSE(Contains(run.Out, "No attempt is recorded.")) << run.Out;
    EXPECT_TRUE(Contains(run.Out, "\n== Port check ==\nNo port has been used yet.\n\n== Settings ==\n")) << run.Out;
}

// A serial device another process holds open names that process, as the port check would.
TEST_F(ReportCommand, NamesTheProcessThatHoldsASerialDevice)
{
    TSimProcess sim;
    ASSERT_FALSE(sim.DevicePath().empty());
    std::filesystem::create_symlink(sim.DevicePath(), Ports.Path() / "COM4");
    const int held = open(sim.DevicePath().c_str(), O_RDWR | O_NOCTTY);
    ASSERT_GE(held, 0);
    const TFinishedRun run = Run({"report", "-"});
    close(held);
    ASSERT_EQ(run.ExitCode, ExitSuccess) << run.Err;
    EXPECT_TRUE(Contains(run.Out, "\n" + (Ports.Path() / "COM4").string() + "\tlink to " + sim.DevicePath() +
                                      "\n   held open by: cli_tests (process " + std::to_string(getpid()) + ")\n"))
        << run.Out;
}

// nimbrel-k5 report run as a process on a test history with attempts made against nimbrel-k5-sim: the
// sections, the newest attempts with their traces, the check of the port last used, a device's holder,
// text from outside escaped, a history that does not read, and a file that cannot be written.

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include <csignal>

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include "ExitCodes.h"
#include "PortFolder.h"
#include "Processes.h"
#include "ProgrammingHistory.h"
#include "Sqlite.h"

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

// One recorded attempt on `port`, without a trace.
void RecordAttempt(const QString& history, const std::string& port)
{
    THistoryWriter writer(history.toStdString());
    writer.End(writer.Begin({"command line", "1.0", port, port, "radio", "TEST", std::nullopt, std::string(177, 'A'),
                             "K5P:TNNNNNNN", std::nullopt, {}}),
               "success", "", {});
}

// The type bits of what is at `path` itself (S_IFCHR, S_IFIFO, ...), 0 when nothing is there.
mode_t TypeAt(const QString& path)
{
    struct stat status {};
    return lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & S_IFMT : 0;
}

mode_t PermissionsOf(const QString& path)
{
    struct stat status {};
    return stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 07777 : 0;
}

std::string FileText(const QString& path)
{
    std::ifstream file(path.toStdString());
    return {std::istreambuf_iterator<char>(file), {}};
}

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
// keys of the settings file.
TEST_F(ReportCommand, HoldsEachSectionTheTenNewestAttemptsAndTheCheckOfTheLastPort)
{
    {
        THistoryWriter oldest(History().toStdString());
        oldest.End(oldest.Begin({"command line", "1.0", "OLDEST", "/dev/ttyS0", "radio", "TEST", std::nullopt,
                                 std::string(177, 'A'), "K5P:TNNNNNNN", std::nullopt, {}}),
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
    std::ofstream(SettingsFile().toStdString()) << "[Profiles]\nRecent=/home/op/site\x01.k5p\nLastFolder=/home/op\n";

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
          "\nSettings file: " + SettingsFile().toStdString() +
              "\nProfiles/Recent=/home/op/site\\x01.k5p\nProfiles/LastFolder=/home/op\n"}) {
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
    // The port last used is not known either: the check's section says why, not that there was none.
    EXPECT_TRUE(Contains(run.Out, "\n== Port check ==\nThe programming history cannot be read: " + History().toStdString() +
                                      ": "))
        << run.Out;
    EXPECT_FALSE(Contains(run.Out, "No port has been used yet.")) << run.Out;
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

// What is not a regular file or a new name is left as it is: a device node (/dev/null's numbers), a FIFO
// and a link to either, as the profiles refuse them; the report is not written and no file appears.
TEST_F(ReportCommand, RefusesWhatIsNotARegularFileOrANewName)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "device nodes are made as root";
    const QString device = Folder.filePath("null");
    const QString fifo = Folder.filePath("fifo");
    ASSERT_EQ(mknod(QFile::encodeName(device).constData(), S_IFCHR, makedev(1, 3)), 0);
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0), 0);
    for (const QString& node : {device, fifo})
        ASSERT_EQ(chmod(QFile::encodeName(node).constData(), 0666), 0);
    ASSERT_TRUE(QFile::link(device, Folder.filePath("link-to-null")));
    const struct {
        QString Target;
        QString Node;
        mode_t Type;
    } cases[] = {
        {device, device, S_IFCHR},
        {fifo, fifo, S_IFIFO},
        {Folder.filePath("link-to-null"), device, S_IFCHR},
    };
    const QStringList before = QDir(Folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Target.toStdString());
        const TFinishedRun run = Run({"report", c.Target});
        EXPECT_EQ(run.ExitCode, ExitCannotCreate);
        EXPECT_EQ(run.Out, "");
        EXPECT_EQ(run.Err, "nimbrel-k5 report: the support report was not written: " + c.Target.toStdString() +
                               ": not a regular file\n");
        EXPECT_EQ(TypeAt(c.Node), c.Type);
        EXPECT_EQ(PermissionsOf(c.Node), 0666u);
    }
    EXPECT_EQ(QDir(Folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System), before);
}

// The programming history's file and its journal files, by any name, are refused as such; the history
// reads afterwards as before, its attempt there.
TEST_F(ReportCommand, RefusesTheProgrammingHistorysOwnFiles)
{
    RecordAttempt(History(), "COM1");
    ASSERT_TRUE(QFile::link(History(), Folder.filePath("history-link")));
    const std::string bytes = FileText(History());
    for (const QString& target : {History(), History() + "-wal", History() + "-shm", Folder.filePath("history-link"),
                                  Folder.path() + "/./config/../history.sqlite"}) {
        SCOPED_TRACE(target.toStdString());
        const TFinishedRun run = Run({"report", target});
        EXPECT_EQ(run.ExitCode, ExitCannotCreate);
        EXPECT_EQ(run.Out, "");
        EXPECT_EQ(run.Err, "nimbrel-k5 report: the support report was not written: " + target.toStdString() +
                               ": this file belongs to the programming history; write the report to another file\n");
    }
    EXPECT_EQ(FileText(History()), bytes);
    EXPECT_FALSE(QFileInfo::exists(History() + "-wal"));
    const TFinishedRun history = Run({"history"});
    EXPECT_EQ(history.ExitCode, ExitSuccess) << history.Err;
    EXPECT_TRUE(Contains(history.Out, "COM1")) << history.Out;
}

// The report quotes the history, which only its user reads: written new or over an older report that
// others could read, it is readable by its user alone.
TEST_F(ReportCommand, IsReadableByItsUserAlone)
{
    const QString fresh = Folder.filePath("fresh.txt");
    const QString older = Folder.filePath("older.txt");
    std::ofstream(older.toStdString()) << "an older report\n";
    ASSERT_EQ(chmod(QFile::encodeName(older).constData(), 0644), 0);
    for (const QString& target : {fresh, older}) {
        SCOPED_TRACE(target.toStdString());
        const TFinishedRun run = Run({"report", target});
        ASSERT_EQ(run.ExitCode, ExitSuccess) << run.Err;
        EXPECT_EQ(PermissionsOf(target), 0600u);
    }
}

// The settings file: only the keys the window writes, by name and escaped; nothing of a file that is
// not a regular one (read without ever opening a FIFO or a device), too large, or reached through a
// link into another user's file; a link to a file of the link's own owner is read.
TEST_F(ReportCommand, ShowsTheKeysOfTheSettingsFileAndNothingElseOfIt)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "device nodes and files of another user are made as root";
    const passwd* other = getpwnam("nobody");
    ASSERT_NE(other, nullptr);
    const QString secret = Folder.filePath("secret");
    std::ofstream(secret.toStdString()) << "root:SECRET-HASH:19000:0:99999:7:::\n";
    ASSERT_EQ(chmod(QFile::encodeName(secret).constData(), 0600), 0);
    const QString own = Folder.filePath("own.conf");
    std::ofstream(own.toStdString()) << "[Profiles]\nLastFolder=/srv/site\n";

    const std::string settings = SettingsFile().toStdString();
    const std::string keyLines = "\nProfiles/Recent=/home/op/a\\x1b[2K.k5p\nProfiles/Recent=/home/op/b.k5p\n"
                                 "Profiles/LastFolder=/home/op\nFlightSheet/Contact=Launch site\\x0a+49 33677 60\n";
    const std::string unreadable = "\nThe settings file cannot be read: ";
    const struct {
        const char* Name;
        std::function<void()> Make;
        std::string Shown;
    } cases[] = {
        {"the keys the window writes among others",
         [&] {
             std::ofstream(settings) << "[General]\ntoken=SECRET-TOKEN\n[Profiles]\nRecent=/home/op/a\x1b[2K.k5p, "
                                        "/home/op/b.k5p\nLastFolder=/home/op\npassword=SECRET-PASSWORD\n"
                                        "[FlightSheet]\nContact=Launch site\\n+49 33677 60\n";
         },
         keyLines},
        {"no key of the window's", [&] { std::ofstream(settings) << "[Other]\nkey=SECRET-VALUE\n"; },
         "\nProfiles/Recent is not set\nProfiles/LastFolder is not set\nFlightSheet/Contact is not set\n"},
        {"a FIFO", [&] { ASSERT_EQ(mkfifo(settings.c_str(), 0600), 0); }, unreadable + "not a regular file\n"},
        {"a device", [&] { ASSERT_EQ(mknod(settings.c_str(), S_IFCHR | 0666, makedev(1, 5)), 0); },
         unreadable + "not a regular file\n"},
        {"5 MB of garbage",
         [&] { std::ofstream(settings) << "[Profiles]\nRecent=" << std::string(5'000'000, 'G') << "SECRET\n"; },
         unreadable + "larger than 64 KiB\n"},
        {"a link of another user into root's file",
         [&] {
             ASSERT_TRUE(QFile::link(secret, SettingsFile()));
             ASSERT_EQ(lchown(settings.c_str(), other->pw_uid, other->pw_gid), 0);
         },
         unreadable + "a link to a file of another user\n"},
        {"a link of root's into root's own file", [&] { ASSERT_TRUE(QFile::link(own, SettingsFile())); },
         "\nProfiles/Recent is not set\nProfiles/LastFolder=/srv/site\nFlightSheet/Contact is not set\n"},
    };
    QDir().mkpath(QFileInfo(SettingsFile()).path());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        QFile::remove(SettingsFile());
        c.Make();
        const TFinishedRun run = Run({"report", "-"});
        ASSERT_EQ(run.ExitCode, ExitSuccess) << run.Err;
        const std::string section = run.Out.substr(std::min(run.Out.find("\n== Settings ==\n"), run.Out.size()));
        EXPECT_EQ(section, "\n== Settings ==\nSettings file: " + settings + c.Shown);
        EXPECT_FALSE(Contains(run.Out, "SECRET")) << run.Out;
        EXPECT_LT(run.Out.size(), 64u * 1024u);
    }
}

// A quit signal while the report waits for a history another programmer holds ends the wait: nothing
// is written, nothing claims success, and the command ends with 128 + N.
TEST_F(ReportCommand, AQuitSignalEndsTheWaitAndWritesNothing)
{
    RecordAttempt(History(), "COM1");
    TSqliteDatabase holder(History().toStdString(), TSqliteDatabase::TAccess::ReadWrite);
    holder.Execute("PRAGMA locking_mode=EXCLUSIVE");
    holder.Execute("BEGIN EXCLUSIVE");
    holder.Execute("UPDATE attempts SET message = 'held' WHERE id = 1");
    const std::string historyFile = QFileInfo(History()).canonicalFilePath().toStdString();
    for (const int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal);
        const QString target = Folder.filePath("report.txt");
        QProcess report;
        report.setProcessEnvironment(Environment());
        report.start(NIMBREL_K5_CLI, {"report", target});
        ASSERT_TRUE(report.waitForStarted());
        // The report has the history open, and waits for it.
        const std::string descriptors = "/proc/" + std::to_string(report.processId()) + "/fd";
        bool opened = false;
        for (int look = 0; look < 3000 && !opened && report.state() == QProcess::Running; ++look) {
            std::error_code error;
            for (const auto& entry : std::filesystem::directory_iterator(descriptors, error))
                opened = opened || std::filesystem::read_symlink(entry.path(), error).string() == historyFile;
            if (!opened)
                QThread::msleep(10);
        }
        ASSERT_TRUE(opened);
        kill(static_cast<pid_t>(report.processId()), signal);
        ASSERT_TRUE(report.waitForFinished(30000));
        EXPECT_EQ(report.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(report.exitCode(), 128 + signal);
        EXPECT_EQ(report.readAllStandardOutput().toStdString(), "");
        EXPECT_EQ(report.readAllStandardError().toStdString(),
                  std::string("Interrupted by SIG") + sigabbrev_np(signal) + ": the support report was not written.\n");
        EXPECT_FALSE(QFileInfo::exists(target));
    }
    holder.Execute("COMMIT");
}

// A report printed into a pipe whose reader takes nothing: a quit signal ends the wait for the reader,
// and the command ends with 128 + N, saying that the report was not written.
TEST_F(ReportCommand, AQuitSignalEndsThePrintIntoAPipeNobodyReads)
{
    const QString pipe = Folder.filePath("pipe");
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const int reader = open(QFile::encodeName(pipe).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(reader, 0);
    const int capacity = fcntl(reader, F_GETPIPE_SZ);
    QProcessEnvironment environment = Environment();
    // More than the pipe holds, in two variables: one alone may hold no more than 128 KiB.
    environment.insert("LC_NUMERIC", QString(capacity, 'n'));
    environment.insert("LC_MESSAGES", QString(capacity, 'm'));
    QProcess report;
    report.setProcessEnvironment(environment);
    report.start("/bin/sh", {"-c", "exec \"$0\" report - > \"$1\"", NIMBREL_K5_CLI, pipe});
    ASSERT_TRUE(report.waitForStarted());
    // The pipe is full and the rest of the report waits for the reader.
    int held = 0;
    for (int look = 0; look < 3000 && held < capacity && report.state() == QProcess::Running; ++look) {
        ioctl(reader, FIONREAD, &held);
        if (held < capacity)
            QThread::msleep(10);
    }
    ASSERT_EQ(held, capacity);
    kill(static_cast<pid_t>(report.processId()), SIGTERM);
    const bool ended = report.waitForFinished(30000);
    close(reader);
    ASSERT_TRUE(ended);
    EXPECT_EQ(report.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(report.exitCode(), 128 + SIGTERM);
    EXPECT_EQ(report.readAllStandardError().toStdString(), "Interrupted by SIGTERM: the support report was not written.\n");
}

// Bytes that are not UTF-8, in a locale variable and in the port the newest attempt used, are shown
// byte by byte, as everywhere else.
TEST_F(ReportCommand, ShowsBytesThatAreNotUtf8ByteByByte)
{
    RecordAttempt(History(), "/dev/k5-\xff\xfe");
    QProcess report;
    report.setProcessEnvironment(Environment());
    report.start("/bin/sh", {"-c", "LC_NUMERIC=$(printf 'de\\377') exec \"$0\" report -", NIMBREL_K5_CLI});
    ASSERT_TRUE(report.waitForFinished(60000));
    ASSERT_EQ(report.exitCode(), ExitSuccess) << report.readAllStandardError().toStdString();
    const std::string out = report.readAllStandardOutput().toStdString();
    EXPECT_TRUE(Contains(out, "\nLC_NUMERIC=de\\xff\n")) << out;
    EXPECT_TRUE(Contains(out, "\n== Port check of /dev/k5-\\xff\\xfe ==\nNot checked: the port's name is not UTF-8 text.\n"))
        << out;
    const std::size_t locale = out.find("\n== Locale ==\n");
    EXPECT_FALSE(Contains(out.substr(locale, out.find("\n== Serial devices ==\n") - locale), "\xef\xbf\xbd"))
        << "U+FFFD in the locale:\n" << out;
    const std::size_t check = out.find("\n== Port check of ");
    EXPECT_FALSE(Contains(out.substr(check), "\xef\xbf\xbd")) << "U+FFFD in the port check:\n" << out;
}

// A report printed where it cannot be written says why, with the system's reason, and exits with 74:
// here a device that answers every write with ENOSPC, as /dev/full does.
TEST_F(ReportCommand, APrintedReportThatDoesNotGetThroughSaysWhy)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "device nodes are made as root";
    const QString full = Folder.filePath("full");
    ASSERT_EQ(mknod(QFile::encodeName(full).constData(), S_IFCHR | 0666, makedev(1, 7)), 0);
    QProcessEnvironment environment = Environment();
    // Longer than any output buffer: the write fails while the report is being printed, not at the end.
    environment.insert("LC_NUMERIC", QString(20000, 'n'));
    QProcess report;
    report.setProcessEnvironment(environment);
    report.setStandardOutputFile(full);
    report.start(NIMBREL_K5_CLI, {"report", "-"});
    ASSERT_TRUE(report.waitForFinished(60000));
    EXPECT_EQ(report.exitCode(), ExitOutputFailed);
    EXPECT_EQ(report.readAllStandardError().toStdString(),
              "nimbrel-k5 report: cannot write the result to standard output (No space left on device)\n");
}

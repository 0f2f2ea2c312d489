// nimbrel-k5 series against simulated sondes: the test plugs each sonde's cable in (a simulator whose
// link appears in the port folder) when the series asks for it and pulls it out once the sonde is done.

#include "ExitCodes.h"
#include "PortFolder.h"
#include "Processes.h"
#include "ProgrammingHistory.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace {

bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

// A running series: its standard error read as it comes.
class TSeries {
public:
    TSeries(const QStringList& arguments, const QProcessEnvironment& environment)
    {
        Process.setProcessEnvironment(environment);
        Process.start(NIMBREL_K5_CLI, QStringList{"series"} + arguments);
    }
    ~TSeries()
    {
        if (Process.state() != QProcess::NotRunning) {
            Process.kill();
            Process.waitForFinished(5000);
        }
    }

    // Waits until standard error has said `text` since the last wait; false when it has not within 30 s.
    bool Says(const std::string& text)
    {
        QElapsedTimer clock;
        clock.start();
        for (;;) {
            Err += Process.readAllStandardError().toStdString();
            if (const std::size_t at = Err.find(text, Read); at != std::string::npos) {
                Read = at + text.size();
                return true;
            }
            if (clock.elapsed() > 30000 || Process.state() == QProcess::NotRunning)
                return false;
            Process.waitForReadyRead(100);
        }
    }

    void Signal(int signal) { kill(static_cast<pid_t>(Process.processId()), signal); }

    TFinishedRun End()
    {
        Process.waitForFinished(30000);
        Err += Process.readAllStandardError().toStdString();
        return {Process.exitStatus() == QProcess::NormalExit ? Process.exitCode() : -1,
                Process.readAllStandardOutput().toStdString(), Err};
    }

    std::string Err;

private:
    QProcess Process;
    std::size_t Read = 0;
};

class SeriesCommand : public testing::Test {
protected:
    QString History() const { return Folder.filePath("history.sqlite"); }
    QString Link() const { return QString::fromStdString((Ports.Path() / "COM3").string()); }

    QProcessEnvironment Environment() const
    {
        QProcessEnvironment environment = ProgramEnvironment(QString::fromStdString(Ports.Path().string()));
        environment.insert("NIMBREL_K5_HISTORY", History());
        environment.insert("TZ", "UTC");
        return environment;
    }

    QString List(const QByteArray& text) const
    {
        const QString path = Folder.filePath("sondes.csv");
        QFile file(path);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(text);
        return path;
    }

    // Plugs in the cable of the sonde the series waits for once it asks for `sonde`: a simulator
    // (misbehaving with `fault` when given) linked as COM3; the last one's cable is pulled out first.
    void PlugIn(TSeries& series, const std::string& sonde, const QString& fault = {})
    {
        ASSERT_TRUE(series.Says("sonde " + sonde)) << series.Err;
        ASSERT_TRUE(series.Says("plug its cable in")) << series.Err;
        Sim.reset();
        // Out long enough for the series' looks to see it go.
        QThread::msleep(400);
        QStringList arguments{"--link", Link()};
        if (!fault.isEmpty())
            arguments << "--fault" << fault;
        Sim = std::make_unique<TSimProcess>(arguments);
        ASSERT_FALSE(Sim->DevicePath().empty());
    }

    QTemporaryDir Folder;
    TTempFolder Ports;
    std::unique_ptr<TSimProcess> Sim;
};

}  // namespace

// Five sondes of a list in serial mode, the third sonde's first attempt unanswered: it is offered again
// and keeps its identifier, the others follow in order; each attempt is in the history with its sonde,
// each programmed sonde has its sheet, and the same command afterwards finds the series done.
TEST_F(SeriesCommand, ProgramsFiveSondesOfferingTheFailedOneAgain)
{
    const QString list = List("sonde,identifier\n# the day's sondes\nK5-0001,A01\nK5-0002,A02\nK5-0003,A03\n"
                              "K5-0004,A04\nK5-0005,A05\n");
    const QString sheets = Folder.filePath("sheets");
    ASSERT_TRUE(QDir().mkpath(sheets));
    const QStringList arguments{list, "--mode", "serial", "--tick-ms", "1", "--operator", "A. Meier", "--sheets", sheets};
    {
        TSeries series(arguments, Environment());
        PlugIn(series, "K5-0001 (1 of 5)");
        PlugIn(series, "K5-0002 (2 of 5)");
        PlugIn(series, "K5-0003 (3 of 5)", "silent");
        ASSERT_TRUE(series.Says("sonde K5-0003 (3 of 5): Error!  The Nimbrel is not responding It is offered again.")) << series.Err;
        PlugIn(series, "K5-0003 (3 of 5)");
        PlugIn(series, "K5-0004 (4 of 5)");
        PlugIn(series, "K5-0005 (5 of 5)");
        const TFinishedRun run = series.End();
        ASSERT_EQ(run.ExitCode, ExitSuccess) << run.Err;
        EXPECT_TRUE(Contains(run.Err, "the series is complete: 5 of 5 sondes programmed now, 0 before.")) << run.Err;
        EXPECT_TRUE(Contains(run.Err, "sonde K5-0004 (4 of 5) is programmed, attempt 5 in the programming history. Its flight sheet is in " +
                                          sheets.toStdString() + "/K5-0004.pdf."))
            << run.Err;
        const std::size_t lines = std::count(run.Out.begin(), run.Out.end(), '\n');
        EXPECT_EQ(lines, 5u) << run.Out;
        EXPECT_EQ(run.Out.substr(0, run.Out.find('\n')), "K5-0001\tK5S:TNNNNNNN") << run.Out;
    }

    THistoryReader history(History().toStdString());
    const std::vector<THistoryEntry> attempts = history.Newest(0, 10);
    ASSERT_EQ(attempts.size(), 6u);
    struct TExpected {
        const char* Sonde;
        const char* Identifier;
        const char* Result;
    };
    const TExpected expected[] = {{"K5-0001", "A01", "success"},     {"K5-0002", "A02", "success"},
                                  {"K5-0003", "A03", "no response"}, {"K5-0003", "A03", "success"},
                                  {"K5-0004", "A04", "success"},     {"K5-0005", "A05", "success"}};
    for (std::size_t k = 0; k < 6; ++k) {
        const THistoryEntry& entry = attempts[5 - k];
        SCOPED_TRACE(k);
        EXPECT_EQ(entry.Attempt.Identity.Sonde, expected[k].Sonde);
        EXPECT_EQ(entry.Attempt.Identity.Operator, "A. Meier");
        EXPECT_EQ(entry.Attempt.Identifier, expected[k].Identifier);
        EXPECT_EQ(entry.Result, expected[k].Result);
        EXPECT_EQ(entry.Attempt.Port, Link().toStdString());
    }
    for (const char* sonde : {"K5-0001", "K5-0002", "K5-0003", "K5-0004", "K5-0005"}) {
        const QString sheet = sheets + "/" + sonde + ".pdf";
        SCOPED_TRACE(sonde);
        ASSERT_TRUE(QFileInfo::exists(sheet));
        const std::string text = RunToEnd("pdftotext", {"-layout", sheet, "-"}).Out;
        EXPECT_TRUE(Contains(text, sonde)) << text;
    }
    EXPECT_TRUE(Contains(RunToEnd("pdftotext", {"-layout", sheets + "/K5-0003.pdf", "-"}).Out, "\"A03\""));

    Sim.reset();
    const TFinishedRun again = RunCli(QStringList{"series"} + arguments, Environment());
    EXPECT_EQ(again.ExitCode, ExitSuccess) << again.Err;
    EXPECT_TRUE(Contains(again.Err, "the series is complete: 0 of 5 sondes programmed now, 5 before.")) << again.Err;
}

// Stopped while it waits for the second sonde's cable, the series ends with the signal's code and the
// history's progress; the same command then waits for the second sonde at once. Counted from --first,
// the sonde's number and the identifier's count up together.
TEST_F(SeriesCommand, GoesOnWhereItStoppedWithCountedSondes)
{
    const QStringList arguments{"--first", "K5-0098", "--count", "2", "--mode", "serial", "--identifier", "B9",
                                "--tick-ms", "1"};
    {
        TSeries series(arguments, Environment());
        PlugIn(series, "K5-0098 (1 of 2)");
        ASSERT_TRUE(series.Says("sonde K5-0099 (2 of 2): plug its cable in")) << series.Err;
        series.Signal(SIGINT);
        const TFinishedRun run = series.End();
        EXPECT_EQ(run.ExitCode, 128 + SIGINT) << run.Err;
        EXPECT_TRUE(Contains(run.Err, "the series stopped with 1 of 2 sondes programmed; the same command goes on with the next.")) << run.Err;
    }
    {
        TSeries series(arguments, Environment());
        PlugIn(series, "K5-0099 (2 of 2)");
        const TFinishedRun run = series.End();
        EXPECT_EQ(run.ExitCode, ExitSuccess) << run.Err;
        EXPECT_FALSE(Contains(run.Err, "K5-0098 (1 of 2)")) << run.Err;
        EXPECT_TRUE(Contains(run.Err, "the series is complete: 1 of 2 sondes programmed now, 1 before.")) << run.Err;
    }
    THistoryReader history(History().toStdString());
    const std::vector<THistoryEntry> attempts = history.Newest(0, 10);
    ASSERT_EQ(attempts.size(), 2u);
    EXPECT_EQ(attempts[1].Attempt.Identity.Sonde, "K5-0098");
    EXPECT_EQ(attempts[1].Attempt.Identifier, "B9");
    EXPECT_EQ(attempts[0].Attempt.Identity.Sonde, "K5-0099");
    EXPECT_EQ(attempts[0].Attempt.Identifier, "B10");
}

// What keeps a series from starting, with its exit code and line; nothing is waited for or recorded.
TEST_F(SeriesCommand, RefusesAListOrSetupThatDoesNotServe)
{
    struct TCase {
        QByteArray List;  // empty: no list file is written
        QStringList Arguments;
        int ExitCode;
        std::string Error;
    };
    const QString file = Folder.filePath("sondes.csv");
    const TCase cases[] = {
        {"sonde,colour\nK5-1,red\n", {file}, ExitDataError, "sondes.csv: line 1: unknown column \"colour\""},
        {"callsign\nDL1ABC\n", {file}, ExitDataError, "line 1: the first line names no column \"sonde\""},
        {"sonde,sonde\n", {file}, ExitDataError, "line 1: the column \"sonde\" is named twice"},
        {"sonde\nK5-1\n\nK5-1\n", {file}, ExitDataError, "line 4: the sonde \"K5-1\" is in the list twice"},
        {"sonde\nK5-1,DL1ABC\n", {file}, ExitDataError, "line 2: more cells than the first line names columns"},
        {"sonde,callsign\n,DL1ABC\n", {file}, ExitDataError, "line 2: no sonde on this line"},
        {"sonde\n# none yet\n", {file}, ExitDataError, "the list names no sonde"},
        {"sonde\nK5\x1b[2J\nK5\x1b[2J\n", {file}, ExitDataError, "the sonde \"K5\\x1b[2J\" is in the list twice"},
        {"sonde,identifier\nK5-1,A1\nK5-2,IDENTIFIER-FAR-TOO-LONG\n", {file, "--mode", "serial"}, ExitRefused, "sonde K5-2: Please fix the following error:\n\n   Identifier is too long"},
        {"sonde,delay\nK5-1,99999\n", {file}, ExitRefused, "sonde K5-1: "},
        {{}, {Folder.filePath("none.csv")}, ExitNoInput, "none.csv: "},
        {{}, {"--first", "SONDE-A", "--count", "3"}, ExitDataError, "the first sonde \"SONDE-A\" holds no number to count up"},
        {{}, {"--first", "K5-1"}, ExitUsage, "--first and --count go together"},
        {"sonde\nK5-1\n", {file, "--first", "K5-1", "--count", "2"}, ExitUsage, "give either a list FILE or --first SONDE with --count N"},
        {{}, {}, ExitUsage, "give either a list FILE or --first SONDE with --count N"},
        {"sonde\nK5-1\n", {file, "--sonde", "K5-9"}, ExitUsage, "--sonde is for one sonde"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Error);
        QFile::remove(file);
        if (!c.List.isEmpty())
            List(c.List);
        const TFinishedRun run = RunCli(QStringList{"series"} + c.Arguments, Environment());
        EXPECT_EQ(run.ExitCode, c.ExitCode) << run.Err;
        EXPECT_TRUE(Contains(run.Err, c.Error)) << run.Err;
        EXPECT_FALSE(Contains(run.Err, "plug its cable in")) << run.Err;
        EXPECT_FALSE(QFileInfo::exists(History()));
    }
}

// The history file where it is hard to keep: many programmers setting it up at once, a full disk, a
// file-size limit, names that lead to no regular file, a damaged file, read-only media, another writer
// holding it; run as processes against real files.

#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <vector>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "HistoryRecorder.h"
#include "HistoryRuns.h"

namespace {

// A tmpfs of 64 KiB at `folder` filled to the last byte, while the object lives; root only.
class TFullDisk {
public:
    explicit TFullDisk(const QString& folder) : Folder(folder.toStdString())
    {
        std::filesystem::create_directory(Folder);
        Mounted = mount("tmpfs", Folder.c_str(), "tmpfs", 0, "size=64k,mode=0755") == 0;
        std::ofstream fill(Folder + "/fill", std::ios::binary);
        const std::string block(4096, 'x');
        while (Mounted && fill.write(block.data(), static_cast<std::streamsize>(block.size())))
            fill.flush();
    }
    ~TFullDisk()
    {
        if (Mounted)
            umount(Folder.c_str());
    }
    bool Mounted = false;

private:
    std::string Folder;
};

// A copy of a history of 20 attempts with one bit flipped where SQLite, asked to write, writes into
// it without a word, though its quick check finds the damage; empty when no such bit was found.
std::string DamagedYetWritable(const QTemporaryDir& folder)
{
    const QString good = folder.filePath("good.sqlite");
    WriteHistory(good, 20);
    const std::string bytes = Bytes(good);
    const std::string trial = folder.filePath("trial.sqlite").toStdString();
    for (std::size_t at = 4096; at < bytes.size(); ++at) {
        std::string damaged = bytes;
        damaged[at] = static_cast<char>(damaged[at] ^ 0x01);
        std::ofstream(trial, std::ios::binary | std::ios::trunc) << damaged;
        try {
            TSqliteDatabase database(trial, TSqliteDatabase::TAccess::ReadWrite);
            TSqliteStatement check(database, "PRAGMA quick_check(1)");
            if (!check.Step() || check.Text(0) == "ok")
                continue;
            database.Execute("INSERT INTO attempts (started, program, version, port, device, mode, setup, configuration) "
                             "VALUES ('', '', '', '', '', '', '', '')");
            return damaged;
        } catch (const ESqliteError&) {
        }
    }
    return {};
}

}  // namespace

// Eight programmers find the same missing, or empty, file and set it up together: round after round
// every attempt is recorded, and none says it was not.
TEST(HistoryFiles, ProgrammersSettingUpAFreshHistoryAtOnceLoseNoRow)
{
    constexpr int Programmers = 8;
    constexpr int Rounds = 50;
    QTemporaryDir folder;
    // A port that is not there: each attempt ends at once, and is recorded as "open failed".
    const QStringList arguments = ProgramArguments(folder.filePath("ttyGone"));
    for (const char* start : {"missing", "empty"}) {
        for (int round = 0; round < Rounds; ++round) {
            const QString history = folder.filePath(QStringLiteral("%1-%2.sqlite").arg(start).arg(round));
            SCOPED_TRACE(history.toStdString());
            if (std::string(start) == "empty")
                std::ofstream(history.toStdString());
            std::vector<std::unique_ptr<QProcess>> programmers;
            for (int p = 0; p < Programmers; ++p) {
                auto& programmer = programmers.emplace_back(std::make_unique<QProcess>());
                programmer->setProcessEnvironment(Environment(history));
                programmer->start(NIMBREL_K5_CLI, arguments);
            }
            for (auto& programmer : programmers) {
                ASSERT_TRUE(programmer->waitForFinished(30000));
                EXPECT_EQ(programmer->exitCode(), 3);
                const std::string err = programmer->readAllStandardError().toStdString();
                EXPECT_EQ(err.find("programming history"), std::string::npos) << err;
            }
            ASSERT_EQ(THistoryReader(history.toStdString()).Count(), Programmers);
        }
    }
}

// Where the history cannot be kept, the attempt goes ahead exactly as without one, the reason names
// the file and the system's cause, and nothing is made beside the name; `history` says the same
// instead of blocking on a FIFO.
TEST(HistoryFiles, ANameThatLeadsToNoWritableFileIsSaidOnceWithItsReason)
{
    QTemporaryDir folder;
    ASSERT_EQ(mkfifo(folder.filePath("fifo").toLocal8Bit().constData(), 0600), 0);
    QDir().mkdir(folder.filePath("folder"));
    std::unique_ptr<TFullDisk> fullDisk;
    if (geteuid() == 0)
        fullDisk = std::make_unique<TFullDisk>(folder.filePath("full"));

    struct Case {
        const char* What;
        QString Path;
        QStringList Limit;  // what the programs run under
        const char* Reason;
        int ListExitCode;  // of `history`
    };
    const Case cases[] = {
        {"a FIFO", folder.filePath("fifo"), {}, "not a regular file", 66},
        {"a folder", folder.filePath("folder"), {}, "is a folder", 66},
        {"/dev/null", "/dev/null", {}, "not a regular file", 66},
        {"/dev/zero", "/dev/zero", {}, "not a regular file", 66},
        // The file is made, empty, before its first write fails.
        {"a file-size limit", folder.filePath("limited.sqlite"), {"prlimit", "--fsize=1024"}, "File too large", 0},
        {"a full disk", folder.filePath("full/history.sqlite"), {}, "No space left on device", 0},
    };
    TSimProcess sim;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        if (c.Path.contains("/full/") && !(fullDisk && fullDisk->Mounted))
            continue;  // mounting a small disk needs root
        const auto run = [&c](const QStringList& arguments) {
            if (c.Limit.isEmpty())
                return RunToEnd(NIMBREL_K5_CLI, arguments, Environment(c.Path));
            return RunToEnd(c.Limit[0], c.Limit.mid(1) + QStringList{NIMBREL_K5_CLI} + arguments, Environment(c.Path));
        };
        const TFinishedRun without = run(ProgramArguments(sim.Port()) << "--no-history");
        const TFinishedRun with = run(ProgramArguments(sim.Port()));
        EXPECT_EQ(without.ExitCode, 0) << without.Err;
        EXPECT_EQ(with.ExitCode, 0);
        EXPECT_EQ(with.Out, without.Out);
        EXPECT_EQ(WithoutLine(with.Err, NotRecorded + c.Path.toStdString() + ": "), without.Err) << with.Err;
        EXPECT_NE(with.Err.find(c.Reason), std::string::npos) << with.Err;
        for (const char* beside : {"-journal", "-wal", "-shm"})
            EXPECT_FALSE(QFileInfo::exists(c.Path + beside)) << beside;

        const TFinishedRun list = run({"history"});
        EXPECT_EQ(list.ExitCode, c.ListExitCode) << list.Err;
        if (c.ListExitCode != 0) {
            EXPECT_EQ(list.Err, "nimbrel-k5 history: " + c.Path.toStdString() + ": " + c.Reason + "\n");
        }
    }
}

// A history that SQLite would write into though it is damaged is left exactly as it is.
TEST(HistoryFiles, ADamagedHistoryIsNotWrittenInto)
{
    QTemporaryDir folder;
    const std::string damaged = DamagedYetWritable(folder);
    ASSERT_FALSE(damaged.empty()) << "no bit of the history found whose damage SQLite would write over";
    const QString history = folder.filePath("history.sqlite");
    std::ofstream(history.toStdString(), std::ios::binary) << damaged;

    TSimProcess sim;
    const TFinishedRun run = Program(history, sim.Port());
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    EXPECT_NE(run.Err.find(NotRecorded + history.toStdString() + ": the database is damaged ("), std::string::npos)
        << run.Err;
    EXPECT_EQ(Bytes(history), damaged);
}

// Reading leaves no journal files behind, and a history on read-only media lists all the same.
TEST(HistoryFiles, AReadLeavesNothingBesideAndAReadOnlyFolderLists)
{
    QTemporaryDir folder;
    ASSERT_EQ(chmod(folder.path().toLocal8Bit().constData(), 0755), 0);
    const QString history = folder.filePath("history.sqlite");
    WriteHistory(history, 3);
    ASSERT_EQ(HistoryJson(history).size(), 3);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"history.sqlite"});

    ASSERT_EQ(chmod(history.toLocal8Bit().constData(), 0644), 0);
    ASSERT_EQ(chmod(folder.path().toLocal8Bit().constData(), 0555), 0);
    const TFinishedRun list = RunUnprivileged({"history", "--json"}, history);
    chmod(folder.path().toLocal8Bit().constData(), 0755);
    EXPECT_EQ(list.ExitCode, 0) << list.Err;
    EXPECT_EQ(QJsonDocument::fromJson(QByteArray::fromStdString(list.Out)).array().size(), 3) << list.Out;
}

// Another writer holds the history: the attempt starts at once, and its row follows when the writer
// lets go.
TEST(HistoryFiles, TheAttemptDoesNotWaitForAHeldHistory)
{
    QTemporaryDir folder;
    const QString history = folder.filePath("history.sqlite");
    WriteHistory(history, 1);
    TSimProcess sim;
    QProcess program;
    program.setProcessEnvironment(Environment(history));
    {
        TSqliteDatabase holder(history.toStdString(), TSqliteDatabase::TAccess::ReadWrite);
        holder.Execute("BEGIN IMMEDIATE");
        program.start(NIMBREL_K5_CLI, ProgramArguments(sim.Port()));
        const std::optional<std::string> before = WaitForError(program, "Sending configuration");
        ASSERT_TRUE(before.has_value());
        EXPECT_EQ(before->find("programming history"), std::string::npos) << *before;
        holder.Execute("COMMIT");
    }
    ASSERT_TRUE(program.waitForFinished(30000));
    EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
    EXPECT_EQ(HistoryJson(history).size(), 2);
}

// A quit signal while the history is held ends the wait for it at once, not at its timeout.
TEST(HistoryFiles, AQuitSignalEndsTheWaitForAHeldHistory)
{
    QTemporaryDir folder;
    const QString history = folder.filePath("history.sqlite");
    WriteHistory(history, 1);
    TSimProcess sim;
    TSqliteDatabase holder(history.toStdString(), TSqliteDatabase::TAccess::ReadWrite);
    holder.Execute("BEGIN IMMEDIATE");
    QProcess program;
    program.setProcessEnvironment(Environment(history));
    program.start(NIMBREL_K5_CLI, ProgramArguments(sim.Port(), 20));
    ASSERT_TRUE(WaitForError(program, "Sending configuration"));
    kill(static_cast<pid_t>(program.processId()), SIGINT);
    ASSERT_TRUE(program.waitForFinished(30000));
    EXPECT_EQ(program.exitCode(), 130);
    const std::string err = program.readAllStandardError().toStdString();
    EXPECT_NE(err.find(NotRecorded + history.toStdString() + ": database is locked (the wait for it was stopped))"),
              std::string::npos)
        << err;
    holder.Execute("COMMIT");
}

// history --json and trace --json print a document for every outcome: one that cannot read the history
// or finds no such attempt says so, with the line standard error gives.
TEST(HistoryFiles, EveryFailureToReadPrintsItsDocument)
{
    QTemporaryDir folder;
    const QString written = folder.filePath("history.sqlite");
    WriteHistory(written, 2);
    const QString empty = folder.filePath("none.sqlite");
    const QString fifo = folder.filePath("fifo");
    ASSERT_EQ(mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    const QString behindFile = written + "/history.sqlite";

    struct Case {
        QStringList Arguments;
        QString History;
        int ExitCode;
        const char* Result;
        std::string Message;
    };
    const Case cases[] = {
        {{"trace", "999"}, written, 67, "unknown attempt", "no attempt 999 in the programming history"},
        {{"trace"}, empty, 67, "unknown attempt", "the programming history holds no attempt"},
        {{"trace"}, fifo, 66, "unreadable", fifo.toStdString() + ": not a regular file"},
        {{"trace", "1"}, behindFile, 66, "unreadable", behindFile.toStdString() + ": Not a directory"},
        {{"history"}, fifo, 66, "unreadable", fifo.toStdString() + ": not a regular file"},
        {{"history", "--limit", "1"}, behindFile, 66, "unreadable", behindFile.toStdString() + ": Not a directory"},
    };
    for (const Case& c : cases) {
        const QStringList arguments = c.Arguments + QStringList{"--json"};
        SCOPED_TRACE(arguments.join(' ').toStdString() + " on " + c.History.toStdString());
        const TFinishedRun run = RunToEnd(NIMBREL_K5_CLI, arguments, Environment(c.History));
        EXPECT_EQ(run.ExitCode, c.ExitCode);
        EXPECT_EQ(run.Err, "nimbrel-k5 " + c.Arguments[0].toStdString() + ": " + c.Message + "\n");
        const QJsonObject document = QJsonDocument::fromJson(QByteArray::fromStdString(run.Out)).object();
        EXPECT_EQ(document.keys(), (QStringList{"message", "result"})) << run.Out;
        EXPECT_EQ(document["result"].toString().toStdString(), c.Result);
        EXPECT_EQ(document["message"].toString().toStdString(), c.Message);
        EXPECT_TRUE(run.Out.ends_with("}\n")) << run.Out;
    }
}

namespace {

// Now in UTC, as the history writes its times: 2026-12-16T07:41:09.512Z.
std::string HistoryTimeNow()
{
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto milliseconds =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
    char fraction[8];
    std::snprintf(fraction, sizeof fraction, ".%03dZ", static_cast<int>(milliseconds));
    return std::string(text) + fraction;
}

}  // namespace

// Another programmer holds the history while an attempt starts: its row, written once the holder lets
// go, says when the attempt started, not when the write got through.
TEST(HistoryFiles, AnAttemptHeldUpByAnotherWriterIsRecordedAsStartedWhenItStarted)
{
    QTemporaryDir folder;
    const QString history = folder.filePath("history.sqlite");
    WriteHistory(history, 1);
    TSimProcess sim;
    QProcess program;
    program.setProcessEnvironment(Environment(history));
    std::string heldUntil;
    {
        TSqliteDatabase holder(history.toStdString(), TSqliteDatabase::TAccess::ReadWrite);
        holder.Execute("BEGIN IMMEDIATE");
        program.start(NIMBREL_K5_CLI, ProgramArguments(sim.Port(), 20));
        ASSERT_TRUE(WaitForError(program, "Sending configuration"));
        heldUntil = HistoryTimeNow();
        // The row's write, held up until now, cannot get through within the millisecond taken above.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        holder.Execute("COMMIT");
    }
    ASSERT_TRUE(program.waitForFinished(30000));
    EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
    const std::vector<THistoryEntry> newest = THistoryReader(history.toStdString()).Newest(0, 1);
    ASSERT_EQ(newest.size(), 1u);
    EXPECT_LE(newest[0].Started, heldUntil);
}

// The same for the attempt's end: the row says when the attempt ended, however long its completion
// waited for another programmer.
TEST(HistoryFiles, AnEndHeldUpByAnotherWriterIsRecordedAsEndedWhenItEnded)
{
    QTemporaryDir folder;
    const QString history = folder.filePath("history.sqlite");
    // Asked by the write while it waits for the lock: the end's moment has been taken by then.
    std::atomic<bool> waiting = false;
    THistoryRecorder recorder(history.toStdString(),
                              {"command line", "1.1", "COM1", "/dev/ttyS0", "radio", "TEST", std::nullopt,
                               std::string(177, 'A'), "K5P:TNNNNNNN", std::nullopt, {}},
                              [&waiting] { return waiting = true, false; });
    ASSERT_TRUE(WaitForRows(history, 1));
    waiting = false;
    TSqliteDatabase holder(history.toStdString(), TSqliteDatabase::TAccess::ReadWrite);
    holder.Execute("BEGIN IMMEDIATE");
    std::string heldUntil;
    std::thread letGo([&] {
        for (int i = 0; i < 1000 && !waiting; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        heldUntil = HistoryTimeNow();
        // The write, held up until now, cannot get through within the millisecond taken above.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        holder.Execute("COMMIT");
    });
    recorder.End(prSuccess, "", {});
    letGo.join();
    EXPECT_TRUE(waiting) << "the end's write never waited";
    EXPECT_EQ(recorder.TakeFailure(), "");
    const std::vector<THistoryEntry> newest = THistoryReader(history.toStdString()).Newest(0, 1);
    ASSERT_EQ(newest.size(), 1u);
    ASSERT_TRUE(newest[0].Ended.has_value());
    EXPECT_LE(*newest[0].Ended, heldUntil);
    EXPECT_LE(newest[0].Started, *newest[0].Ended);
}

// A history its reader may not write, in a folder it may, lists as it stands and leaves no journal
// files behind that were not there before.
TEST(HistoryFiles, AHistoryTheReaderMayNotWriteLeavesNothingBeside)
{
    QTemporaryDir folder;
    ASSERT_EQ(chmod(folder.path().toLocal8Bit().constData(), 0777), 0);
    const QString history = folder.filePath("history.sqlite");
    WriteHistory(history, 3);
    ASSERT_EQ(chmod(history.toLocal8Bit().constData(), 0444), 0);
    for (const QStringList& arguments : {QStringList{"history", "--json"}, QStringList{"trace", "2", "--json"}}) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const TFinishedRun read = RunUnprivileged(arguments, history);
        EXPECT_EQ(read.ExitCode, 0) << read.Err;
        EXPECT_FALSE(QJsonDocument::fromJson(QByteArray::fromStdString(read.Out)).isEmpty()) << read.Out;
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).join(' ').toStdString(), "history.sqlite");
    }
    EXPECT_EQ(HistoryJson(history).size(), 3);
}

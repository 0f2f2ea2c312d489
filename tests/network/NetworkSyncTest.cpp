// The station network against a real PostgreSQL 15 server: nimbrel-k5 sync and station setup run as
// processes, the server stopped, killed and started again around them.

#include "ExitCodes.h"
#include "HistoryColumns.h"
#include "NetworkConnection.h"
#include "PgConnection.h"
#include "ProgrammingHistory.h"
#include "Station.h"
#include "NetworkSharedName.h"
#include "StationSync.h"
#include "SyncSchedule.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <future>
#include <set>
#include <thread>

namespace {

// Runs the station program and its sync code against one PostgreSQL server that is shared by the
// whole suite. A test creates stations with roles of their own, writes attempts into their local
// histories, syncs them, then compares exit codes and output with what the server holds, which it
// reads over a separate owner connection. Since the server and its rows outlive a test, checks
// select by station or history, and a test that stops or freezes the server sets it going again
// before it can return. The connection plan cases at the end need no server and stand outside the
// fixture.
class NetworkTest : public ::testing::Test {
protected:
    // Made once for the suite because the constructor runs openssl and initdb and starts a
    // cluster. It throws when one of those steps fails.
    static void SetUpTestSuite() { Server = new TPostgresServer; }
    static void TearDownTestSuite()
    {
        // The destructor stops the server before its temporary folder is removed, and a failing
        // stop does not throw there.
        delete Server;
        Server = nullptr;
    }

    // A station with a role of its own (so that tests share no rows), reaching the
    // server over the Unix socket.
    std::unique_ptr<TStation> NewStation(const std::string& suffix = "a")
    {
        // Counts on through all tests of the process, so a role name is not reused on the shared
        // server even when two tests pass the same suffix: "a" gives station1_a in one and perhaps
        // station4_a in another.
        static int stations = 0;
        const std::string name = "station" + std::to_string(++stations) + "_" + suffix;
        // The role gets the same password as the station object. Tests rebuild it as "secret-"
        // plus the name, so both places have to keep that form.
        Server->AddStation(name, "secret-" + name);
        auto station = std::make_unique<TStation>(name, "secret-" + name);
        station->SetConnection(Server->SocketConnection(name));
        return station;
    }

    // Counts by the station name stored in the rows, not by history. Each call opens a fresh
    // connection, so it works again after a restart, but it throws while the server is down.
    static std::int64_t RowsOnServer(const std::string& station)
    {
        // pg_hba.conf trusts the owner role on the socket, so no password is needed here, and the
        // owner sees rows whichever station they belong to.
        TPgConnection owner(Server->OwnerConnection());
        return std::stoll(owner.Execute("SELECT count(*) FROM nimbrel_k5.attempts WHERE network_station = $1", {station}).Text(0, 0));
    }

    // Opens the history file directly and needs no server, so it can show that a failed sync left
    // the local attempts in place.
    static std::int64_t LocalCount(const TStation& station) { return THistoryReader(station.HistoryPath()).Count(); }

    // Owned by the fixture: set before the first test of the suite and null again after the last.
    static TPostgresServer* Server;
};

TPostgresServer* NetworkTest::Server = nullptr;

// Walks one history through three syncs. The summary's three numbers add up to the four local
// attempts each time, so an attempt that lands in the wrong group shows.
TEST_F(NetworkTest, SyncSendsEveryAttemptOnceAndCompletesUnfinishedOnes)
{
    const auto station = NewStation();
    WriteAttempts(station->HistoryPath(), 3);
    // The last argument leaves this attempt unfinished. It becomes local id 4, after the three
    // finished ones.
    WriteAttempts(station->HistoryPath(), 1, true);

    TFinishedRun first = station->Run({"sync"});
    ASSERT_EQ(first.ExitCode, ExitSuccess) << first.Err;
    EXPECT_NE(first.Out.find("4 attempts sent, 0 completed, 0 there already"), std::string::npos) << first.Out;
    TFinishedRun again = station->Run({"sync"});
    ASSERT_EQ(again.ExitCode, ExitSuccess) << again.Err;
    // The unfinished attempt counts as there already, because nothing about it has changed since
    // it was sent.
    EXPECT_NE(again.Out.find("0 attempts sent, 0 completed, 4 there already"), std::string::npos) << again.Out;

    // Ends the attempt with local id 4, so the next sync has a result to add to a row the server
    // already holds.
    THistoryWriter(station->HistoryPath()).End(4, "no response", "the sonde did not answer", TExchangeTrace{});
    TFinishedRun completing = station->Run({"sync"});
    ASSERT_EQ(completing.ExitCode, ExitSuccess) << completing.Err;
    EXPECT_NE(completing.Out.find("0 attempts sent, 1 completed, 3 there already"), std::string::npos) << completing.Out;
    // Still four: the completion changed the existing row and did not add a fifth.
    EXPECT_EQ(RowsOnServer(station->Name), 4);
    TPgConnection owner(Server->OwnerConnection());
    EXPECT_EQ(owner.Execute("SELECT result FROM nimbrel_k5.attempts WHERE network_station = $1 AND local_id = 4", {station->Name})
                  .Text(0, 0),
              "no response");
}

// Every way a sync fails before it sends: the exit code and the one line that says why; the history is
// left as it was and the next good sync sends all of it.
TEST_F(NetworkTest, AFailedSyncSaysWhyAndLosesNothing)
{
    // `What` is more than a label: the chain of comparisons below picks the fault by its text. A
    // new case needs its own branch, or it falls into the last one and runs with an empty
    // connection.
    struct TCase {
        const char* What;
        int ExitCode;
        // The start of the reason, right after the program's prefix. Where it ends in "(", a
        // detail follows that the test leaves open.
        const char* Said;
    };
    const TCase cases[] = {
        {"wrong password", ExitSyncLogin, "the server refused the login ("},
        {"untrusted certificate", ExitSyncTls, "TLS failed ("},
        {"no server at the address", ExitSyncNoServer, "no server answered ("},
        {"password in the setting", ExitSyncNotConfigured, "the connection setting holds a password"},
        {"no setting", ExitSyncNotConfigured, "no station network is configured (the setting Network/Connection)"},
    };
    int n = 0;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        const auto station = NewStation(std::to_string(n++));
        WriteAttempts(station->HistoryPath(), 2);
        // A std::string, so that the comparisons below compare text and not pointers.
        const std::string what = c.What;
        // Each branch spoils one thing and leaves the rest good. The connection already names a
        // port; libpq takes the last value of a repeated keyword, so the appended port=1 wins and
        // no socket is found there.
        if (what == "wrong password")
            station->SetPassword("not-the-password");
        else if (what == "untrusted certificate")
            station->SetConnection(Server->TlsConnection(station->Name, "other-ca.crt"));
        else if (what == "no server at the address")
            station->SetConnection(Server->SocketConnection(station->Name) + " port=1");
        else if (what == "password in the setting")
            station->SetConnection(Server->SocketConnection(station->Name) + " password=secret-" + station->Name);
        else
            station->SetConnection("");
        const TFinishedRun failed = station->Run({"sync"});
        EXPECT_EQ(failed.ExitCode, c.ExitCode) << failed.Err;
        // rfind with position 0 finds a match only at the very start, so this is a "starts with"
        // check. The same form is used throughout these tests.
        EXPECT_EQ(failed.Err.rfind(std::string("nimbrel-k5 sync: ") + c.Said, 0), 0u) << failed.Err;
        EXPECT_EQ(std::count(failed.Err.begin(), failed.Err.end(), '\n'), 1) << failed.Err;
        EXPECT_EQ(RowsOnServer(station->Name), 0);
        EXPECT_EQ(LocalCount(*station), 2);
        // Reading the network fails the same way, with its document under --json.
        const TFinishedRun read = station->Run({"history", "--network", "--json"});
        // Reading has to give the same exit code as sync. The JSON is an object with a result
        // here, while a successful listing is an array.
        EXPECT_EQ(read.ExitCode, c.ExitCode) << read.Err;
        EXPECT_EQ(QJsonDocument::fromJson(QByteArray::fromStdString(read.Out)).object()["result"].toString(),
                  "network unavailable")
            << read.Out;

        // A case may have spoiled either the password or the connection, so both are set again.
        // The good sync goes over TLS with the CA that signed the server's certificate, the
        // counterpart of the untrusted case.
        station->SetPassword("secret-" + station->Name);
        station->SetConnection(Server->TlsConnection(station->Name));
        const TFinishedRun good = station->Run({"sync"});
        EXPECT_EQ(good.ExitCode, ExitSuccess) << good.Err;
        EXPECT_EQ(RowsOnServer(station->Name), 2);
    }
}

// The window's sync, run in this process as the window runs it away from its own thread: what it
// counts as waiting before and after, and that a failure keeps the count.
TEST_F(NetworkTest, TheWindowsSyncCountsTheAttemptsNotYetSent)
{
    const auto station = NewStation("window");
    // TrySync runs in this process, so libpq looks for the password file in this process's
    // environment and not in the one given to station processes. The variable stays set after the
    // test; another test that connects in-process has to set its own.
    qputenv("PGPASSFILE", station->Environment().value("PGPASSFILE").toLocal8Bit());
    TNetworkSetting setting;
    setting.Connection = Server->SocketConnection(station->Name);

    WriteAttempts(station->HistoryPath(), 3);
    EXPECT_EQ(THistoryReader(station->HistoryPath()).CountUnsent(), 3) << "before the first sync every attempt waits";
    const TSyncTry first = TrySync(station->HistoryPath(), setting);
    EXPECT_TRUE(first.Succeeded) << first.Reason;
    // Counted after the try, so a successful sync leaves nothing waiting.
    EXPECT_EQ(first.Unsent, 0);
    EXPECT_FALSE(first.At.empty());
    EXPECT_EQ(RowsOnServer(station->Name), 3);

    // Two more attempts, one of them still running: both wait, and the failed sync says why.
    WriteAttempts(station->HistoryPath(), 1);
    WriteAttempts(station->HistoryPath(), 1, true);
    // A copy, so that the good setting is still there for the retry below.
    TNetworkSetting nowhere = setting;
    nowhere.Connection += " port=1";
    const TSyncTry failed = TrySync(station->HistoryPath(), nowhere);
    EXPECT_FALSE(failed.Succeeded);
    EXPECT_EQ(failed.Reason.rfind("no server answered (", 0), 0u) << failed.Reason;
    // One finished and one running attempt. The three sent earlier are not counted again although
    // this try failed.
    EXPECT_EQ(failed.Unsent, 2);
    // Only the history's path is passed in, so the count shown does not come from `failed`.
    EXPECT_TRUE(ScheduleOf(station->HistoryPath()).StatusText().startsWith("Network: 2 attempts not yet sent, last sync "));

    const TSyncTry again = TrySync(station->HistoryPath(), setting);
    EXPECT_TRUE(again.Succeeded) << again.Reason;
    EXPECT_EQ(again.Unsent, 0);
    // 3 from the first sync and 2 from this one; the failed try between them added none.
    EXPECT_EQ(RowsOnServer(station->Name), 5);

    // The running attempt ends after that sync: its completion waits for the next one.
    {
        THistoryWriter writer(station->HistoryPath());
        // The running attempt was written last, so it is the newest entry. Its id is read back
        // instead of being assumed.
        writer.End(THistoryReader(station->HistoryPath()).Newest(0, 1).front().Id, "success", "", TExchangeTrace{});
    }
    // An attempt that was already sent waits again once it has a result the server lacks, so this
    // counts pending changes and not just new rows.
    EXPECT_EQ(THistoryReader(station->HistoryPath()).CountUnsent(), 1);
}

// The shared-name warning asks the network: a callsign another station gave a sonde lately refuses
// `program` though this station's own history never saw it; a hung server leaves the local history's
// answer, after no more than the second the warning waits.
TEST_F(NetworkTest, TheSharedNameWarningAsksTheNetworkWhileItAnswers)
{
    const auto other = NewStation("shared_other");
    const auto station = NewStation("shared_here");
    // Only the other station's history gets the callsign. It reaches this station solely through
    // the sync on the next line.
    WriteAttempts(other->HistoryPath(), 1, false, "DL9NET");
    ASSERT_EQ(other->Run({"sync"}).ExitCode, ExitSuccess);
    // The port does not exist, so a run that gets past the warning still fails without touching a
    // device. That is why the run with --allow-shared-name is checked only for not ending in
    // ExitSharedName.
    const QStringList program = {"program", "--port", "/nonexistent/port", "--callsign", "DL9NET", "--sonde", "K5-NEW"};

    const TFinishedRun refused = station->Run(program);
    EXPECT_EQ(refused.ExitCode, ExitSharedName) << refused.Err;
    EXPECT_EQ(refused.Err.rfind("nimbrel-k5 program: The callsign \"DL9NET\" was programmed into sonde \"K5-0\" at ", 0),
              0u)
        << refused.Err;
    EXPECT_NE(station->Run(program + QStringList{"--allow-shared-name"}).ExitCode, ExitSharedName);

    // Set anew for this station, because an earlier test may have left another station's password
    // file in the environment.
    qputenv("PGPASSFILE", station->Environment().value("PGPASSFILE").toLocal8Bit());
    TNetworkSetting setting;
    setting.Connection = Server->SocketConnection(station->Name);
    // The attempt about to be made: a callsign the network already knows, for a sonde it does not.
    THistoryAttempt attempt;
    attempt.Mode = "radio";
    attempt.Callsign = "DL9NET";
    attempt.Identity.Sonde = "K5-NEW";
    const struct {
        const char* what;
        bool hung;
        const char* sonde;     // the sonde the answer names; nothing for none
    } cases[] = {{"the server answers", false, "K5-0"}, {"the server hangs", true, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const pid_t postmaster = Server->PostmasterPid();
        // Stopping the postmaster leaves its socket open: the kernel still accepts the connection,
        // but no process answers it. The client therefore hangs and is not refused, which a
        // stopped server would do.
        if (c.hung)
            ASSERT_EQ(kill(postmaster, SIGSTOP), 0);
        // Asked beside the test, so that a warning held by the hung server fails here and lets it go on.
        auto asked = std::async(std::launch::async,
                                [&] { return SharedNameOnNetwork(station->HistoryPath(), setting, attempt, 12); });
        // Taken before the server is let go, so an answer that came only because it woke up does
        // not count. The 30 seconds are far above the warning's own limit and merely keep the test
        // from hanging.
        const bool answered = asked.wait_for(std::chrono::seconds(30)) == std::future_status::ready;
        // This must come before the assertion on `answered`. A failed assertion returns at once,
        // which would leave the server frozen for later tests, and the future's destructor would
        // wait for a call that may need the server to finish.
        if (c.hung)
            ASSERT_EQ(kill(postmaster, SIGCONT), 0);
        ASSERT_TRUE(answered) << "the warning answered while the server was still held";
        const std::optional<THistoryEntry> answer = asked.get();
        // A hung server gives an empty answer, not an exception. The assertion also guards the
        // dereference below.
        ASSERT_EQ(answer.has_value(), c.sonde != nullptr);
        if (c.sonde)
            EXPECT_EQ(answer->Attempt.Identity.Sonde, c.sonde);
    }
    // The same name for the sonde that has it already, and another mode's, are no warning.
    attempt.Identity.Sonde = "K5-0";
    EXPECT_FALSE(SharedNameOnNetwork(station->HistoryPath(), setting, attempt, 12));
    attempt.Identity.Sonde = "K5-NEW";
    attempt.Mode = "serial";
    attempt.Callsign.reset();
    // The same text as before, now as the identifier of a serial attempt and no longer as a radio
    // callsign.
    attempt.Identifier = "DL9NET";
    EXPECT_FALSE(SharedNameOnNetwork(station->HistoryPath(), setting, attempt, 12));
}

// First syncs against a stopped server, then kills the server during a sync, and last lets a plain
// sync finish the job. 6000 attempts take several batches, which leaves time to hit the middle.
TEST_F(NetworkTest, AServerStoppedAtStartOrKilledMidBatchLosesNoRowAndDoublesNone)
{
    const auto station = NewStation();
    WriteAttempts(station->HistoryPath(), 6000);

    Server->Stop("fast");
    const TFinishedRun stopped = station->Run({"sync"});
    Server->Start();
    EXPECT_EQ(stopped.ExitCode, ExitSyncNoServer) << stopped.Err;

    // Started without waiting for it to end, so that the test can stop the server while the sync
    // is running.
    QProcess sync;
    sync.setProcessEnvironment(station->Environment());
    sync.start(NIMBREL_K5_CLI, {"sync"});
    // Killed once the first batch is in and before the last.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    // Another connection sees rows only once they are committed, so the first nonzero count means
    // a whole batch is in. The deadline ends the loop if none arrives.
    while (RowsOnServer(station->Name) == 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // "immediate" skips the clean shutdown, so the next start goes through crash recovery. The
    // cluster's fsync = off does not matter here, because the operating system keeps running and
    // still holds the written data.
    Server->Stop("immediate");
    // The sync has to end while the server is down; started earlier, the server could answer it
    // again.
    sync.waitForFinished(60000);
    Server->Start();
    // The sync can win the race, and then there is no interruption to check. The server is already
    // running again, so skipping here does not harm later tests.
    if (sync.exitCode() == ExitSuccess)
        GTEST_SKIP() << "the sync ended before the server was killed";
    EXPECT_EQ(sync.exitCode(), ExitSyncNoServer) << sync.readAllStandardError().toStdString();
    const std::int64_t before = RowsOnServer(station->Name);
    EXPECT_LT(before, 6000);
    EXPECT_EQ(before % SyncBatchSize, 0) << "a batch is sent whole or not at all";

    const TFinishedRun resumed = station->Run({"sync"});
    ASSERT_EQ(resumed.ExitCode, ExitSuccess) << resumed.Err;
    TPgConnection owner(Server->OwnerConnection());
    // 6000 distinct whole numbers from 1 to 6000 leave no gap, so no attempt was lost. The plain
    // count at the end then shows that none is there twice.
    const TPgResult ids = owner.Execute(
        "SELECT count(DISTINCT local_id), min(local_id), max(local_id) FROM nimbrel_k5.attempts WHERE network_station = $1",
        {station->Name});
    EXPECT_EQ(ids.Text(0, 0), "6000");
    EXPECT_EQ(ids.Text(0, 1), "1");
    EXPECT_EQ(ids.Text(0, 2), "6000");
    EXPECT_EQ(RowsOnServer(station->Name), 6000);
}

// Puts two kinds of contention together: several stations writing to one server, and within a
// station two syncs and a writer on the same history.
TEST_F(NetworkTest, ThreeStationsSyncAtOnceWhileTheyProgram)
{
    std::vector<std::unique_ptr<TStation>> stations;
    for (const char* name : {"a", "b", "c"}) {
        stations.push_back(NewStation(name));
        WriteAttempts(stations.back()->HistoryPath(), 700);
    }
    std::vector<std::thread> programming;
    std::vector<std::unique_ptr<QProcess>> syncs;
    for (const auto& station : stations) {
        // The thread gets its own copy of the path. Its 300 attempts come on top of the 700
        // already there while the syncs read.
        programming.emplace_back([path = station->HistoryPath()] { WriteAttempts(path, 300); });
        // Two syncs per station, six processes in all, so that two of them may try to send the
        // same attempts. Both must succeed.
        for (int twice = 0; twice < 2; ++twice) {
            syncs.push_back(std::make_unique<QProcess>());
            syncs.back()->setProcessEnvironment(station->Environment());
            syncs.back()->start(NIMBREL_K5_CLI, {"sync"});
        }
    }
    // Joined before anything can return from the test, since destroying a thread that is still
    // joinable ends the process.
    for (std::thread& thread : programming)
        thread.join();
    for (const auto& sync : syncs) {
        sync->waitForFinished(120000);
        EXPECT_EQ(sync->exitCode(), ExitSuccess) << sync->readAllStandardError().toStdString();
    }
    for (const auto& station : stations) {
        // Attempts written after a sync had read the history may still be unsent, so one more sync
        // per station fetches the rest: 700 + 300 = 1000.
        ASSERT_EQ(station->Run({"sync"}).ExitCode, ExitSuccess);
        EXPECT_EQ(RowsOnServer(station->Name), 1000) << station->Name;
    }
}

// What a station may do to another station's rows, and to its own: the database itself refuses.
TEST_F(NetworkTest, AStationWritesOnlyItsOwnRowsAndDeletesNone)
{
    const auto a = NewStation("a");
    const auto b = NewStation("b");
    WriteAttempts(a->HistoryPath(), 2);
    // Left unfinished, so that b has a row it may still complete further down.
    WriteAttempts(b->HistoryPath(), 1, true);
    ASSERT_EQ(a->Run({"sync"}).ExitCode, ExitSuccess);
    ASSERT_EQ(b->Run({"sync"}).ExitCode, ExitSuccess);
    // The value the history column holds. The statements below pick their rows by it.
    const std::string aHistory = *THistoryReader(a->HistoryPath()).FileIdentity();
    const std::string bHistory = *THistoryReader(b->HistoryPath()).FileIdentity();

    struct TCase {
        const char* What;
        std::string Sql;
        TPgParameters Parameters;
    };
    // Local id 99 is used by neither station, so an insert cannot fail merely because the row
    // exists. The setup change aims at b's own unfinished row: being allowed to complete a row
    // does not allow changing what was sent.
    const TCase refused[] = {
        {"insert as another station", "INSERT INTO nimbrel_k5.attempts (network_station, history, local_id, started) "
                                      "VALUES ($1, $2, 99, '2027-01-01T00:00:00.000Z')",
         {a->Name, aHistory}},
        {"insert into another's history", "INSERT INTO nimbrel_k5.attempts (history, local_id, started) "
                                          "VALUES ($1, 99, '2027-01-01T00:00:00.000Z')",
         {aHistory}},
        {"claim another's history", "UPDATE nimbrel_k5.histories SET network_station = current_user WHERE history = $1", {aHistory}},
        {"change a sent setup", "UPDATE nimbrel_k5.attempts SET setup = 'x' WHERE history = $1", {bHistory}},
        {"delete another's row", "DELETE FROM nimbrel_k5.attempts WHERE history = $1", {aHistory}},
        {"delete its own row", "DELETE FROM nimbrel_k5.attempts WHERE history = $1", {bHistory}},
    };
    // Connects as b without going through the station program, so whatever refuses these
    // statements is the database and not a check in the client.
    TPgConnection asB(Server->SocketConnection(b->Name) + " password=secret-" + b->Name);
    for (const TCase& c : refused) {
        SCOPED_TRACE(c.What);
        try {
            asB.Execute(c.Sql, c.Parameters);
            ADD_FAILURE() << "the database took it";
        } catch (const EPgError& e) {
            // The kind matters: a statement that fails for another reason, such as a lost
            // connection, must not pass as a refusal.
            EXPECT_EQ(e.Kind(), EPgFailure::Refused) << e.what();
        }
    }
    // Row-level security hides another's rows from an update: nothing changes.
    EXPECT_EQ(asB.Execute("UPDATE nimbrel_k5.attempts SET result = 'x', ended = 'x' WHERE history = $1", {aHistory}).Changed(), 0);
    // Its own unfinished attempt it may complete, once.
    EXPECT_EQ(asB.Execute("UPDATE nimbrel_k5.attempts SET result = 'success', ended = 'now' WHERE history = $1", {bHistory})
                  .Changed(),
              1);
    // The row has its result now, so a second change is an error. Unlike a's rows above, b can see
    // this one, so the update does not just match nothing.
    EXPECT_THROW(asB.Execute("UPDATE nimbrel_k5.attempts SET result = 'other' WHERE history = $1", {bHistory}), EPgError);
    EXPECT_EQ(RowsOnServer(a->Name), 2);
    TPgConnection owner(Server->OwnerConnection());
    // Both of a's attempts keep the result they were sent with, so b's update to 'x' did not reach
    // them.
    EXPECT_EQ(owner.Execute("SELECT count(*) FROM nimbrel_k5.attempts WHERE history = $1 AND result = 'success'", {aHistory})
                  .Text(0, 0),
              "2");
    // And it reads everyone's.
    EXPECT_EQ(asB.Execute("SELECT count(*) FROM nimbrel_k5.attempts WHERE history = $1", {aHistory}).Text(0, 0), "2");
}

// A history belongs to the station that first synced it. The copy carries the same identity, so
// the server can tell it is a's although b logs in correctly.
TEST_F(NetworkTest, ACopiedHistoryDoesNotSyncAsAnotherStation)
{
    const auto a = NewStation("a");
    const auto b = NewStation("b");
    WriteAttempts(a->HistoryPath(), 3);
    ASSERT_EQ(a->Run({"sync"}).ExitCode, ExitSuccess);
    // QFile::copy does not overwrite, so b must not have written a history before this.
    ASSERT_TRUE(QFile::copy(a->History(), b->History()));

    const TFinishedRun copied = b->Run({"sync"});
    EXPECT_EQ(copied.ExitCode, ExitSyncRefused) << copied.Err;
    EXPECT_NE(copied.Err.find("this programming history is station \"" + a->Name + "\"'s"), std::string::npos) << copied.Err;
    EXPECT_EQ(RowsOnServer(b->Name), 0);
    // The station it belongs to syncs it still, a restored backup of it alike.
    WriteAttempts(a->HistoryPath(), 1);
    ASSERT_EQ(a->Run({"sync"}).ExitCode, ExitSuccess);
    EXPECT_EQ(RowsOnServer(a->Name), 4);
}

TEST_F(NetworkTest, HostileTextsRoundTripUnchangedAndAreShownEscaped)
{
    const auto station = NewStation();
    // The quote and semicolon would end the statement if the text were pasted into SQL, and the
    // escape sequence would clear a terminal that printed it raw.
    const std::string callsign = "K5'); DROP TABLE nimbrel_k5.attempts; --\x1b[2J";
    // Starts with the right-to-left override U+202E. The literal is split because the "e" of
    // "evil" is a hex digit and would be read as part of the escape. The tab is also the separator
    // of the plain listing, and \\x00 is four ordinary characters, not a null byte.
    const std::string note = "\xe2\x80\xae" "evil\r\nsecond line\t$1 \\x00";
    WriteAttempts(station->HistoryPath(), 1, false, callsign, note);
    ASSERT_EQ(station->Run({"sync"}).ExitCode, ExitSuccess);

    const TFinishedRun json = station->Run({"history", "--network", "--json"});
    ASSERT_EQ(json.ExitCode, ExitSuccess) << json.Err;
    QJsonObject mine;
    // The network listing holds rows from other stations and earlier tests too, so the station's
    // own single row is picked out by name.
    for (const QJsonValue& value : QJsonDocument::fromJson(QByteArray::fromStdString(json.Out)).array())
        if (value.toObject()["network_station"].toString().toStdString() == station->Name)
            mine = value.toObject();
    EXPECT_EQ(mine["callsign"].toString().toStdString(), callsign);
    EXPECT_EQ(mine["note"].toString().toStdString(), note);

    // The sonde's network record read both ways.
    const TFinishedRun bySonde = station->Run({"sonde", "K5-0", "--network"});
    ASSERT_EQ(bySonde.ExitCode, ExitSuccess) << bySonde.Err;
    const TFinishedRun plain = station->Run({"history", "--network", "--sonde", "K5-0"});
    EXPECT_EQ(bySonde.Out, plain.Out);
    ASSERT_EQ(plain.ExitCode, ExitSuccess) << plain.Err;
    EXPECT_NE(plain.Out.find(station->Name + "\t"), std::string::npos) << plain.Out;
    // The plain listing must not pass the escape character on, while the printable part of the
    // callsign stays readable, as the next check shows.
    EXPECT_EQ(plain.Out.find('\x1b'), std::string::npos) << plain.Out;
    EXPECT_NE(plain.Out.find("K5'); DROP TABLE"), std::string::npos) << plain.Out;

    const TFinishedRun csv = station->Run({"history", "--network", "--csv"});
    ASSERT_EQ(csv.ExitCode, ExitSuccess) << csv.Err;
    EXPECT_EQ(csv.Out.rfind("network_station,id,started", 0), 0u) << csv.Out;
}

// Station names here contain quotes and a semicolon, so the setup has to treat them as one quoted
// role name.
TEST_F(NetworkTest, StationSetupPrintsWhatApplyRunsAndRunsAgainUnchanged)
{
    const TFinishedRun printed = TStation("owner", "").Run({"station", "setup", "--station", "printed \"one\""});
    ASSERT_EQ(printed.ExitCode, ExitSuccess) << printed.Err;
    // Inside a quoted SQL identifier a quote is written twice, so printed "one" becomes "printed
    // ""one""".
    EXPECT_NE(printed.Out.find("CREATE ROLE \"printed \"\"one\"\"\" LOGIN IN ROLE nimbrel_k5_station;"), std::string::npos);
    // Runs the printed text as it is, which shows that it is a complete script and not just a
    // description.
    TPgConnection(Server->OwnerConnection()).ExecuteScript(printed.Out);

    // On the second pass the role exists already, and the setup must still succeed.
    for (int twice = 0; twice < 2; ++twice) {
        const TFinishedRun applied = TStation("owner", "").Run(
            {"station", "setup", "--apply", "--station", "applied; DROP ROLE x", "--connection",
             QString::fromStdString(Server->OwnerConnection())});
        ASSERT_EQ(applied.ExitCode, ExitSuccess) << applied.Err;
    }
    TPgConnection owner(Server->OwnerConnection());
    // Both roles must exist under their exact names and belong to the station group; a name cut at
    // the semicolon would give 1.
    EXPECT_EQ(owner.Execute("SELECT count(*) FROM pg_roles WHERE rolname IN ($1, $2) AND pg_has_role(oid, "
                            "'nimbrel_k5_station', 'MEMBER')",
                            {std::string("printed \"one\""), std::string("applied; DROP ROLE x")})
                  .Text(0, 0),
              "2");
}

// The support report names the server and the last sync, and nothing secret even where a password was
// written into the setting against the rules.
TEST_F(NetworkTest, TheSupportReportNamesTheServerAndTheLastSyncNeverASecret)
{
    const auto station = NewStation();
    WriteAttempts(station->HistoryPath(), 1);
    const TFinishedRun before = station->Run({"report", "-"});
    ASSERT_EQ(before.ExitCode, ExitSuccess) << before.Err;
    EXPECT_NE(before.Out.find("== Station network ==\nServer: host=" + Server->Path("socket").toStdString() + " port="),
              std::string::npos)
        << before.Out;
    EXPECT_NE(before.Out.find("Last sync: never"), std::string::npos);

    ASSERT_EQ(station->Run({"sync"}).ExitCode, ExitSuccess);
    // Set after the sync, so the report has a last sync to show and a password in the setting to
    // leave out.
    station->SetConnection(Server->SocketConnection(station->Name) + " password=secret-" + station->Name);
    const TFinishedRun after = station->Run({"report", "-"});
    ASSERT_EQ(after.ExitCode, ExitSuccess) << after.Err;
    // The line break right after the user name shows that the password which followed it in the
    // setting is gone.
    EXPECT_NE(after.Out.find(" dbname=postgres user=" + station->Name + "\nLast sync: "), std::string::npos) << after.Out;
    EXPECT_NE(after.Out.find(" to " + Server->Path("socket").toStdString() + ":"), std::string::npos) << after.Out;
    // The station's password starts with "secret-" and its name does not contain the word, so one
    // search covers the whole report.
    EXPECT_EQ(after.Out.find("secret"), std::string::npos) << after.Out;
}

// Which connections go out as set, which get verified TLS, and which are refused.
TEST(ConnectionPlanTest, RemoteServersGetVerifiedTlsUnlessPlaintextIsAllowed)
{
    // `Unverified` is the flag expected in the plan, and `AllowPlaintext` is what the setting
    // permits.
    struct TCase {
        const char* Connection;
        bool AllowPlaintext;
        const char* Planned;  // nothing: refused
        bool Unverified;
    };
    // Socket paths and loopback addresses stay as they are, and a remote host gets verify-full.
    // One remote host in a list makes the whole list remote. sslmode=require is refused because it
    // encrypts without checking who the server is, and a password is refused even where plaintext
    // is allowed.
    const TCase cases[] = {
        {"host=/run/postgresql dbname=k5", false, "host=/run/postgresql dbname=k5", false},
        {"host=127.0.0.1 dbname=k5", false, "host=127.0.0.1 dbname=k5", false},
        {"host=::1 dbname=k5", false, "host=::1 dbname=k5", false},
        {"host=192.0.2.10 dbname=k5", false, "host=192.0.2.10 dbname=k5 sslmode=verify-full", false},
        {"postgresql://192.0.2.10/k5", false, "postgresql://192.0.2.10/k5 sslmode=verify-full", false},
        {"host=192.0.2.10 sslmode=verify-full", false, "host=192.0.2.10 sslmode=verify-full", false},
        {"host=192.0.2.10 sslmode=require", false, nullptr, false},
        {"host=192.0.2.10 sslmode=disable", true, "host=192.0.2.10 sslmode=disable", true},
        {"host=127.0.0.1,192.0.2.10", false, "host=127.0.0.1,192.0.2.10 sslmode=verify-full", false},
        {"host=192.0.2.10 password=x", true, nullptr, false},
        {"host=192.0.2.10 dbname='unclosed", false, nullptr, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Connection);
        if (!c.Planned) {
            EXPECT_THROW(PlanConnection({c.Connection, c.AllowPlaintext}), ENetworkSetting);
            // Leaves before the comparisons below, since comparing a string with a null pointer is
            // undefined.
            continue;
        }
        const TConnectionPlan plan = PlanConnection({c.Connection, c.AllowPlaintext});
        EXPECT_EQ(plan.Connection, c.Planned);
        EXPECT_EQ(plan.Unverified, c.Unverified);
    }
}

}  // namespace

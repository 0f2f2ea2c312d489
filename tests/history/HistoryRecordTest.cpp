// The programming history as the operator meets it: nimbrel-k5 program records each attempt in a real
// database file and nimbrel-k5 history reads it back, run as processes against nimbrel-k5-sim.

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "HistoryRecorder.h"
#include "HistoryRuns.h"

namespace {

// Matches a time such as 2026-12-16T07:41:09.512Z: always three digits of milliseconds and a
// closing Z. The fixed width is what lets two such times be compared as text.
const std::regex UtcTime(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z)");

}  // namespace

// Six attempts go into one history in a fixed order: a success, three faults of the simulated
// device, a port that does not exist and an interruption. They get ids 1 to 6, and as the list is
// newest first, rows[5] is the success and rows[0] the interruption. The checks pick their rows by
// this order, so an attempt added in between moves all of them.
TEST(HistoryRecord, EveryAttemptIsRecordedWithItsFields)
{
    QTemporaryDir folder;
    const QString history = folder.filePath("history.sqlite");
    TSimProcess sim;
    // The link gives the simulated device the name COM3 inside the folder that the environment
    // below names as the port directory. The row can then show both the name asked for and the
    // device it led to.
    std::filesystem::create_symlink(sim.DevicePath(), folder.filePath("COM3").toStdString());
    const QString profile = folder.filePath("site.k5p");
    // The profile carries the callsign SITE while the run below passes DL1ABC, so the recorded
    // callsign shows that the argument wins over the profile.
    ASSERT_EQ(RunToEnd(NIMBREL_K5_CLI, {"encode", "--callsign", "SITE", "--save-profile", profile}).ExitCode, 0);

    // Success through a COM name and a profile, then each way an attempt can fail.
    QProcessEnvironment comEnvironment = Environment(history);
    comEnvironment.insert("NIMBREL_K5_PORT_DIR", folder.path());
    const TFinishedRun success = RunToEnd(
        NIMBREL_K5_CLI, {"program", "--port", "COM3", "--tick-ms", "1", "--profile", profile, "--callsign", "DL1ABC"},
        comEnvironment);
    ASSERT_EQ(success.ExitCode, 0) << success.Err;
    // A run that recorded its attempt says nothing about the history on its error output.
    EXPECT_EQ(success.Err.find("programming history"), std::string::npos) << success.Err;
    struct Failure {
        const char* Fault;
        int ExitCode;
        const char* Result;
        const char* Message;
    };
    // Each fault has its own exit code, recorded result and message. The last one hangs up while
    // data is being sent, so it shows as a write error with the system's reason in brackets.
    const Failure failures[] = {
        {"silent", 5, "no response", "Error!  The Nimbrel is not responding"},
        {"lowercase", 6, "invalid response", "Error!  The Nimbrel's response was invalid"},
        {"hangup-after=40", 4, "write failed",
         "There was an error writing to the COM port: its adapter was unplugged (Input/output error)"},
    };
    for (const Failure& f : failures) {
        // Each fault gets a simulator of its own for one pass of the loop; the one declared first
        // stays faultless for the interruption below.
        TSimProcess faulty({"--fault", f.Fault});
        // Serial mode with an identifier makes these rows the counterpart to the first one:
        // identifier filled, callsign null.
        EXPECT_EQ(Program(history, faulty.Port(), {"--mode", "serial", "--identifier", "K5-01"}).ExitCode, f.ExitCode);
    }
    // Nothing is created at this path, so the attempt fails at opening the port, and that too must
    // leave a row.
    const QString missing = folder.filePath("ttyGone");
    EXPECT_EQ(Program(history, missing).ExitCode, 3);
    // An exit code of 128 plus the signal number is the shell's convention for a process ended by
    // a signal, 143 for SIGTERM on Linux.
    EXPECT_EQ(SignalWhileSending(history, sim.Port(), SIGTERM), 128 + SIGTERM);

    const QJsonArray rows = HistoryJson(history);
    // The checks below index the rows directly, so a wrong number has to stop the test here.
    ASSERT_EQ(rows.size(), 6);
    // Newest first; every row whole and finished.
    for (int i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        const QJsonObject row = rows[i].toObject();
        // The object has one key more than the 20 columns of the CSV header checked further down.
        EXPECT_EQ(row.keys().size(), 21);
        // Row 0 has id 6 and row 5 has id 1.
        EXPECT_EQ(row["id"].toInt(), 6 - i);
        EXPECT_TRUE(std::regex_match(row["started"].toString().toStdString(), UtcTime)) << row["started"].toString().toStdString();
        EXPECT_TRUE(std::regex_match(row["ended"].toString().toStdString(), UtcTime)) << row["ended"].toString().toStdString();
        // Comparing the strings compares the times, as both have the same fixed width and are in
        // UTC.
        EXPECT_LE(row["started"].toString(), row["ended"].toString());
        EXPECT_EQ(row["program"], "command line");
        EXPECT_EQ(row["version"], K5_VERSION);
        EXPECT_EQ(row["setup"].toString().size(), 177);
    }
    const QJsonObject first = rows[5].toObject();
    EXPECT_EQ(first["port"], "COM3");
    EXPECT_EQ(first["device"], sim.Port()) << "the device the COM name led to";
    EXPECT_EQ(first["result"], "success");
    EXPECT_EQ(first["message"], "");
    EXPECT_EQ(first["mode"], "radio");
    EXPECT_EQ(first["callsign"], "DL1ABC");
    EXPECT_TRUE(first["identifier"].isNull());
    // The command prints the configuration with a line feed, the history keeps it without.
    EXPECT_EQ(first["configuration"].toString().toStdString() + "\n", success.Out);
    EXPECT_EQ(first["profile"], profile);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(failures[i].Fault);
        // The three faults were attempts 2, 3 and 4, which stand in rows 4, 3 and 2.
        const QJsonObject row = rows[4 - i].toObject();
        EXPECT_EQ(row["result"], failures[i].Result);
        EXPECT_EQ(row["message"], failures[i].Message);
        EXPECT_EQ(row["mode"], "serial");
        EXPECT_TRUE(row["callsign"].isNull());
        EXPECT_EQ(row["identifier"], "K5-01");
        EXPECT_TRUE(row["profile"].isNull());
    }
    const QJsonObject openFailed = rows[1].toObject();
    EXPECT_EQ(openFailed["result"], "open failed");
    EXPECT_EQ(openFailed["message"], "There was an error opening the COM port named \"" + missing +
                                         "\" (Cannot open port: No such file or directory)");
    EXPECT_EQ(rows[0].toObject()["result"], "interrupted");
    // Only the beginning is compared here; the check with the sonde below compares the whole
    // message.
    EXPECT_TRUE(rows[0].toObject()["message"].toString().startsWith("Interrupted by SIGTERM: "));

    // The plain list and CSV: the same attempts, newest first.
    const TFinishedRun list = History(history, {"--limit", "2"});
    EXPECT_EQ(list.ExitCode, 0) << list.Err;
    // The first line is matched in full with its tabs and its time without milliseconds, the
    // second one loosely, since its port is a path in the temporary folder. A third line would
    // fail the match, as the whole output has to fit.
    EXPECT_TRUE(std::regex_match(list.Out, std::regex("\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\tinterrupted\t" +
                                                      sim.DevicePath() + "\tTEST\tK5P:TNNNNNNN\n"
                                                      "[^\n]*\topen failed\t[^\t]*ttyGone\tTEST\tK5P:TNNNNNNN\n")))
        << list.Out;
    const TFinishedRun csv = History(history, {"--csv"});
    // The header ends in a carriage return and a line feed, and the first record after it is
    // attempt 6, the newest.
    EXPECT_TRUE(csv.Out.starts_with("id,started,ended,program,version,port,device,result,message,mode,callsign,"
                                    "identifier,setup,configuration,profile,sonde,operator,station,flight,note\r\n6,"))
        << csv.Out;
    // The message contains quotation marks, so the field is enclosed in them and each one inside
    // is doubled. The two commas after TEST enclose the empty identifier.
    EXPECT_NE(csv.Out.find(",open failed,\"There was an error opening the COM port named \"\"" + missing.toStdString() +
                           "\"\" (Cannot open port: No such file or directory)\",radio,TEST,,"),
              std::string::npos)
        << csv.Out;
    // One header and six records: none of these attempts has a line feed inside a field.
    EXPECT_EQ(std::count(csv.Out.begin(), csv.Out.end(), '\n'), 7);
}

// The port check's attempt with the sonde is one of the command line's attempts, recorded as program's
// are, to its interruption.
TEST(HistoryRecord, TheCheckWithTheSondeIsRecordedAsProgramsAttemptIsEvenWhenInterrupted)
{
    QTemporaryDir folder;
    const QString history = folder.filePath("history.sqlite");
    TSimProcess sim;
    QProcess check;
    check.setProcessEnvironment(Environment(history));
    // The longer tick, 20 ms against the 1 ms of the first test, stretches the sending so that the
    // signal can arrive in the middle of it.
    check.start(NIMBREL_K5_CLI, {"check", "--port", sim.Port(), "--sonde", "--tick-ms", "20", "--callsign", "TEST"});
    // The signal may only go out once the row exists. Sent earlier, it could end the process
    // before there is an attempt to mark as interrupted.
    ASSERT_TRUE(WaitForRows(history, 1));
    kill(static_cast<pid_t>(check.processId()), SIGTERM);
    ASSERT_TRUE(check.waitForFinished(10000));
    EXPECT_EQ(check.exitCode(), 128 + SIGTERM) << check.readAllStandardError().toStdString();

    const QJsonArray rows = HistoryJson(history);
    ASSERT_EQ(rows.size(), 1);
    const QJsonObject row = rows[0].toObject();
    EXPECT_EQ(row["program"], "command line");
    EXPECT_EQ(row["port"].toString(), sim.Port());
    EXPECT_EQ(row["callsign"], "TEST");
    EXPECT_EQ(row["result"], "interrupted");
    EXPECT_EQ(row["message"],
              "Interrupted by SIGTERM: the attempt was stopped and the port closed; program the sonde again.");
    // SIGTERM leaves the program time to finish its row, in contrast to the SIGKILL of a later
    // test.
    EXPECT_FALSE(row["ended"].isNull());
}

// Runs the command with no history named, so that it has to choose the file itself. The run with
// --no-history must come first: it is checked by the data folder still being empty, which the
// second run ends.
TEST(HistoryRecord, TheUsersFileIsCreatedPrivateAndNoHistoryLeavesNone)
{
    QTemporaryDir data;
    TSimProcess sim;
    QProcessEnvironment environment = Environment({});
    // Without this variable the program falls back to its place in the user's data folder, and the
    // next line puts that folder into the temporary one, away from the real history of whoever
    // runs the test.
    environment.remove("NIMBREL_K5_HISTORY");
    environment.insert("XDG_DATA_HOME", data.path());

    const TFinishedRun without = RunToEnd(NIMBREL_K5_CLI, ProgramArguments(sim.Port()) << "--no-history", environment);
    EXPECT_EQ(without.ExitCode, 0) << without.Err;
    EXPECT_TRUE(QDir(data.path()).isEmpty()) << "--no-history records nothing";

    EXPECT_EQ(RunToEnd(NIMBREL_K5_CLI, ProgramArguments(sim.Port()), environment).ExitCode, 0);
    // The data folder was empty until now, so the folders on the way to the file come from the
    // program too.
    const QString file = data.filePath("Veltrona/Nimbrel-K5 Programmer/history.sqlite");
    struct stat status {};
    ASSERT_EQ(stat(file.toLocal8Bit().constData(), &status), 0);
    // The mask drops the bits for the file type and leaves the permissions: reading and writing
    // for the owner, nothing for anyone else.
    EXPECT_EQ(status.st_mode & 0777, 0600);
    // Two runs programmed the sonde, but just the one without --no-history is in the list.
    const TFinishedRun list = RunToEnd(NIMBREL_K5_CLI, {"history", "--json"}, environment);
    EXPECT_EQ(QJsonDocument::fromJson(QByteArray::fromStdString(list.Out)).array().size(), 1) << list.Out;
}

// Lets eight processes write to one history at the same time, beginning with a file none of them
// finds there, so creating it is contested as well. Every callsign is used once, from DL1X1 to
// DL8X3, and the 24 names read back have to be the 24 sent.
TEST(HistoryRecord, EightProgrammersAtOnceLoseNoRow)
{
    QTemporaryDir folder;
    const QString history = folder.filePath("history.sqlite");
    constexpr int Programmers = 8;
    constexpr int Attempts = 3;
    std::vector<std::unique_ptr<TSimProcess>> sims;
    std::vector<std::unique_ptr<QProcess>> programmers;
    std::set<QString> expected;
    // Each programmer runs its attempts one after the other, all eight at once, starting on a missing file.
    for (int p = 1; p <= Programmers; ++p) {
        // Each programmer has its own simulated device, so the history is all they compete for.
        sims.push_back(std::make_unique<TSimProcess>());
        QString script;
        for (int a = 1; a <= Attempts; ++a) {
            const QString callsign = QStringLiteral("DL%1X%2").arg(p).arg(a);
            expected.insert(callsign);
            // In sh -c the first argument after the script becomes $0, so the program's path
            // reaches the shell without being quoted into the script. A failing attempt ends the
            // script at once with 1, which the exit code check below sees.
            script += QStringLiteral("\"$0\" program --port %1 --tick-ms 2 --callsign %2 || exit 1\n")
                          .arg(sims.back()->Port(), callsign);
        }
        auto& programmer = programmers.emplace_back(std::make_unique<QProcess>());
        programmer->setProcessEnvironment(Environment(history));
        programmer->start("sh", {"-c", script, NIMBREL_K5_CLI});
    }
    for (auto& programmer : programmers) {
        // All programmers have to be done before the file is checked, or rows still missing would
        // be taken for lost ones.
        ASSERT_TRUE(programmer->waitForFinished(60000));
        EXPECT_EQ(programmer->exitCode(), 0) << programmer->readAllStandardError().toStdString();
    }

    EXPECT_EQ(IntegrityCheck(history), "ok");
    std::set<QString> recorded;
    for (const QJsonValue& value : HistoryJson(history)) {
        const QJsonObject row = value.toObject();
        // A row that was begun but could not be ended because another process held the database
        // would show here, without a result.
        EXPECT_EQ(row["result"], "success") << row["callsign"].toString().toStdString();
        EXPECT_FALSE(row["ended"].isNull());
        recorded.insert(row["callsign"].toString());
    }
    EXPECT_EQ(recorded, expected);
}

// SIGKILL cannot be caught, so the program gets no chance to end its row. What it wrote at the
// beginning has to be in the file already, and the file has to stay usable for the next run.
TEST(HistoryRecord, AProgrammerKilledMidAttemptLeavesAnIntactFileAndAnUnfinishedRow)
{
    QTemporaryDir folder;
    const QString history = folder.filePath("history.sqlite");
    TSimProcess sim;
    // A finished attempt comes first, to show that the kill leaves earlier rows alone.
    ASSERT_EQ(Program(history, sim.Port()).ExitCode, 0);
    ASSERT_TRUE(SignalWhileSending(history, sim.Port(), SIGKILL, 2).has_value());

    EXPECT_EQ(IntegrityCheck(history), "ok");
    const QJsonArray rows = HistoryJson(history);
    ASSERT_EQ(rows.size(), 2);
    // The database keeps no result for such a row; JSON shows null and the plain list puts the
    // word "unfinished" in its place.
    EXPECT_TRUE(rows[0].toObject()["ended"].isNull());
    EXPECT_TRUE(rows[0].toObject()["result"].isNull());
    EXPECT_EQ(rows[1].toObject()["result"], "success");
    const TFinishedRun list = History(history);
    EXPECT_NE(list.Out.find("\tunfinished\t" + sim.DevicePath() + "\tTEST\tK5P:TNNNNNNN\n"), std::string::npos)
        << list.Out;
    // The next programmer records on top of it.
    ASSERT_EQ(Program(history, sim.Port()).ExitCode, 0);
    EXPECT_EQ(HistoryJson(history).size(), 3);
}

// Prepares six paths the program cannot record to, each for a different reason, and runs the
// command on each with and without --no-history. Apart from one line on the error output both runs
// must agree, so a broken history never changes how programming ends. Then the history command has
// to name the reason, and the file must still have the same bytes.
TEST(HistoryRecord, AFileThatCannotBeWrittenStandsNotInTheWayAndIsLeftAsItWas)
{
    QTemporaryDir folder;
    // Other accounts may enter and read this folder but create nothing in it.
    ASSERT_EQ(chmod(folder.path().toLocal8Bit().constData(), 0755), 0);
    const auto at = [&folder](const char* name) { return folder.filePath(name); };
    std::uintmax_t cutSize = 0;
    {
        std::ofstream(at("text.sqlite").toStdString()) << "Launch log, 16 December\n";
        WriteHistory(at("cut.sqlite"), 3);
        // Cut within its last page.
        cutSize = std::filesystem::file_size(at("cut.sqlite").toStdString()) - 2000;
        std::filesystem::resize_file(at("cut.sqlite").toStdString(), cutSize);
        WriteHistory(at("cut-at-page.sqlite"), 300);
        // 8192 bytes are exactly two pages of 4096, so the size gives nothing away here and the
        // damage shows only when SQLite reads the content.
        std::filesystem::resize_file(at("cut-at-page.sqlite").toStdString(), 8192);
        WriteHistory(at("newer.sqlite"), 1);
        // One version above the known one is the smallest step that has to be refused. The
        // temporary object closes the database at the end of the statement.
        TSqliteDatabase(at("newer.sqlite").toStdString(), TSqliteDatabase::TAccess::ReadWrite)
            .Execute(("PRAGMA user_version = " + std::to_string(HistorySchemaVersion + 1)).c_str());
        WriteHistory(at("other.sqlite"), 1);
        // Version 0 is what SQLite gives a new database, so this file can be told from a fresh
        // history only by the table that is in it.
        TSqliteDatabase(at("other.sqlite").toStdString(), TSqliteDatabase::TAccess::ReadWrite)
            .Execute("DROP TABLE attempts; CREATE TABLE launches (site TEXT); PRAGMA user_version = 0");
    }
    QDir().mkdir(at("locked"));
    // Nothing can be created in this folder. There is no history in it to read either, so listing
    // finds nothing, which is no error, while recording fails.
    ASSERT_EQ(chmod(at("locked").toLocal8Bit().constData(), 0555), 0);

    struct Case {
        QString Path;
        std::optional<std::string> Reason;  // of nimbrel-k5 history; none: it lists nothing
    };
    const std::string newer = "written by a newer version of the programmer (history version " +
                              std::to_string(HistorySchemaVersion + 1) + ", this program knows " +
                              std::to_string(HistorySchemaVersion) + ")";
    const Case cases[] = {
        {at("text.sqlite"), "file is not a database"},
        {at("cut.sqlite"),
         "the database is cut short (" + std::to_string(cutSize) + " bytes, not a whole number of 4096-byte pages)"},
        {at("cut-at-page.sqlite"), "database disk image is malformed"},
        {at("newer.sqlite"), newer.c_str()},
        {at("other.sqlite"), "not a programming history (a database with other tables)"},
        {at("locked/history.sqlite"), std::nullopt},
    };
    TSimProcess sim;
    // The command runs without privileges below and still has to open the simulated device.
    ASSERT_EQ(chmod(sim.DevicePath().c_str(), 0666), 0);
    const auto run = RunUnprivileged;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Path.toStdString());
        const std::string before = Bytes(c.Path);
        // Once with a port that works and once with one that is missing, so that the comparison
        // covers a success and a failure.
        for (const QString& port : {sim.Port(), at("ttyGone")}) {
            const TFinishedRun without = run(ProgramArguments(port) << "--no-history", c.Path);
            const TFinishedRun with = run(ProgramArguments(port), c.Path);
            EXPECT_EQ(with.ExitCode, without.ExitCode);
            EXPECT_EQ(with.Out, without.Out);
            // Takes the line about the attempt not being recorded out of the error output; what
            // remains has to equal the run with --no-history, so the notice may not appear twice.
            EXPECT_EQ(WithoutLine(with.Err, NotRecorded + c.Path.toStdString() + ": "), without.Err)
                << "said once, the rest as without: " << with.Err;
        }
        EXPECT_EQ(Bytes(c.Path), before);
        // SQLite keeps its write-ahead log in a file of this name beside the database, and a
        // refused history must not be left with one.
        EXPECT_FALSE(QFileInfo::exists(c.Path + "-wal"));

        const TFinishedRun list = History(c.Path);
        // Only the locked folder has no reason, as there is no file in it: the list is empty and
        // the exit code 0.
        if (!c.Reason) {
            EXPECT_EQ(list.ExitCode, 0);
            EXPECT_EQ(list.Out, "");
            continue;
        }
        // A history that is there but cannot be read ends with 66, prints no rows, and names the
        // path with the reason in one line.
        EXPECT_EQ(list.ExitCode, 66);
        EXPECT_EQ(list.Out, "");
        EXPECT_EQ(list.Err, "nimbrel-k5 history: " + c.Path.toStdString() + ": " + *c.Reason + "\n");
    }
}

// The command reads the newest attempts page by page without counting them first: each form ends
// exactly at the limit or at the oldest attempt, also where that falls on a page's edge.
TEST(HistoryRecord, ListsUpToTheLimitAcrossPages)
{
    QTemporaryDir folder;
    const QString history = folder.filePath("history.sqlite");
    // One attempt more than 2000, so that a limit of 2000 has to leave exactly one out and an
    // unlimited list has to go on for a single last row.
    WriteHistory(history, 2001);
    const auto lines = [](const std::string& text) { return std::count(text.begin(), text.end(), '\n'); };
    // The counts are of line feeds, so CSV has one more than its attempts for the header: 1001 for
    // a limit of 1000, and 2002 for all 2001. A limit of 5000 goes past the oldest attempt and
    // gives what is there.
    const std::pair<QStringList, long> cases[] = {
        {{}, 2001},
        {{"--limit", "1000"}, 1000},
        {{"--limit", "2000"}, 2000},
        {{"--limit", "5000"}, 2001},
        {{"--csv", "--limit", "1000"}, 1001},
        {{"--csv"}, 2002},
    };
    for (const auto& [arguments, expected] : cases) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const TFinishedRun run = History(history, arguments);
        EXPECT_EQ(run.ExitCode, 0) << run.Err;
        EXPECT_EQ(lines(run.Out), expected);
    }
    // JSON is counted by the elements of its array, which holds however the text is broken into
    // lines.
    EXPECT_EQ(HistoryJson(history, {"--limit", "1001"}).size(), 1001);
}

TEST(HistoryRecord, AnEmptyOrMissingHistoryListsNothing)
{
    QTemporaryDir folder;
    const QString missing = folder.filePath("none.sqlite");
    // For a missing file CSV prints nothing at all, not even its header.
    for (const QStringList& arguments : {QStringList{}, QStringList{"--csv"}, QStringList{"--limit", "5"}}) {
        const TFinishedRun run = History(missing, arguments);
        EXPECT_EQ(run.ExitCode, 0) << run.Err;
        EXPECT_EQ(run.Out, "");
    }
    // JSON has to stay a document that can be parsed, so no attempts are an empty array and not an
    // empty output.
    EXPECT_EQ(History(missing, {"--json"}).Out, "[]\n");
    EXPECT_FALSE(QFileInfo::exists(missing)) << "reading creates nothing";
    const QString empty = folder.filePath("empty.sqlite");
    // Asks for a history with no attempts, to show that an existing file without rows reads like a
    // missing one.
    WriteHistory(empty, 0);
    EXPECT_EQ(History(empty, {"--json"}).Out, "[]\n");

    const TFinishedRun both = History(missing, {"--json", "--csv"});
    // Wrong arguments end with 64 although the file is missing, which by itself would be no error.
    EXPECT_EQ(both.ExitCode, 64);
    EXPECT_EQ(both.Err, "nimbrel-k5 history: --json and --csv cannot be used together\n");
    const TFinishedRun negative = History(missing, {"--limit", "-1"});
    EXPECT_EQ(negative.ExitCode, 64);
    EXPECT_EQ(negative.Err, "nimbrel-k5 history: invalid value for --limit: '-1' (expected a whole number from 0)\n");
}

// Port names (any UTF-8) and identifiers (any ASCII) are recorded as given. Printed for a person each
// stays one field of one line and acts on nothing; in CSV a text a spreadsheet would evaluate begins
// with "'"; JSON and the database keep the bytes exactly.
TEST(HistoryRecord, HostileFieldsAreShownAsTextInEveryForm)
{
    struct Case {
        const char* Name;
        std::string Port;
        std::string Identifier;
        std::string Line;  // port and identifier as the plain line shows them
        std::string Csv;   // port, device and identifier as the CSV record holds them
    };
    const Case cases[] = {
        {"a failed open painted as a success", "COM1\x1b[2K\r2026-12-16 08:41:09\tsuccess", "K5",
         "COM1\\x1b[2K\\x0d2026-12-16 08:41:09\\x09success\tK5",
         "\"COM1\x1b[2K\r2026-12-16 08:41:09\tsuccess\",/dev/ttyS0,open failed,"},
        {"a line feed adds a line", "COM1\nfake", "K5\r\x07\x7f", "COM1\\x0afake\tK5\\x0d\\x07\\x7f",
         "\"COM1\nfake\",/dev/ttyS0,open failed,"},
        {"a port turned around", "\xE2\x80\xAE" "1MOC", "K5", "\\u202e1MOC\tK5", "\xE2\x80\xAE" "1MOC,/dev/ttyS0,"},
        {"a formula as identifier", "COM1", "=1+1", "COM1\t=1+1", ",serial,,'=1+1,"},
        {"a function as identifier", "COM1", "@SUM(1+9)", "COM1\t@SUM(1+9)", ",serial,,'@SUM(1+9),"},
        {"a link as port", "=HYPERLINK(\"http://x.example\",\"COM1\")", "K5",
         "=HYPERLINK(\"http://x.example\",\"COM1\")\tK5",
         ",\"'=HYPERLINK(\"\"http://x.example\"\",\"\"COM1\"\")\",/dev/ttyS0,"},
        {"a tab first", "\t-1", "+1", "\\x09-1\t+1", ",'\t-1,/dev/ttyS0,open failed,"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        QTemporaryDir folder;
        const QString history = folder.filePath("history.sqlite");
        {
            THistoryWriter writer(history.toStdString());
            // The attempt is written straight to the database, so the port can be any text without
            // a device having to exist under that name.
            writer.End(writer.Begin({"command line", "1.1", c.Port, "/dev/ttyS0", "serial", std::nullopt, c.Identifier,
                                     std::string(177, 'A'), "K5S:TNNNNNNN", std::nullopt, {}}),
                       "open failed", "no", {});
        }

        const TFinishedRun plain = History(history);
        EXPECT_EQ(plain.ExitCode, 0) << plain.Err;
        // The whole output must be one line. A line feed let through from a field would make it
        // two and fail the match.
        EXPECT_TRUE(std::regex_match(plain.Out, std::regex(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\topen failed\t[^\n]*\n)")))
            << plain.Out;
        // Tabs separate the fields, so a raw tab in the port would move the identifier into
        // another column.
        EXPECT_NE(plain.Out.find("\topen failed\t" + c.Line + "\tK5S:TNNNNNNN\n"), std::string::npos) << plain.Out;

        const TFinishedRun csv = History(history, {"--csv"});
        EXPECT_EQ(csv.ExitCode, 0) << csv.Err;
        EXPECT_NE(csv.Out.find(c.Csv), std::string::npos) << csv.Out;
        // The record begins with id 1 and the year, with no "'" before either.
        EXPECT_NE(csv.Out.find("\r\n1,20"), std::string::npos) << "the id and the time stay as they are: " << csv.Out;

        const QJsonObject json = HistoryJson(history).at(0).toObject();
        // After parsing, the strings equal the ones recorded: JSON escapes characters only for
        // transport and takes no part in the rewriting done for the terminal or the spreadsheet.
        EXPECT_EQ(json["port"].toString().toStdString(), c.Port);
        EXPECT_EQ(json["identifier"].toString().toStdString(), c.Identifier);
        // Reading the database directly shows that the changes belong to the output alone and the
        // stored text is the original.
        const std::vector<THistoryEntry> kept = THistoryReader(history.toStdString()).Newest(0, 1);
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_EQ(kept[0].Attempt.Port, c.Port);
        EXPECT_EQ(kept[0].Attempt.Identifier, c.Identifier);
    }
}

// The exchange's trace as the operator meets it: nimbrel-k5 program records it with the attempt, nimbrel-k5
// trace prints it back, against nimbrel-k5-sim and its faults; the schema step that keeps older histories.

#include <cerrno>
#include <cctype>
#include <functional>
#include <optional>
#include <string>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "HistoryFields.h"
#include "HistoryRuns.h"
#include "HistoryTrace.h"
#include "ProgramExchange.h"

namespace {

TFinishedRun Trace(const QString& history, const QStringList& arguments = {})
{
    return RunToEnd(NIMBREL_K5_CLI, QStringList{"trace"} + arguments, Environment(history));
}

QJsonObject TraceJson(const QString& history, const QStringList& arguments = {})
{
    const TFinishedRun run = Trace(history, QStringList{"--json"} + arguments);
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    return QJsonDocument::fromJson(QByteArray::fromStdString(run.Out)).object();
}

// Where the sonde's echo of `setup` holds its first letter, 1-based, and that letter.
std::pair<int, char> FirstLetterInEcho(const std::string& setup)
{
    for (std::size_t i = 1; i < setup.size(); ++i)
        if (std::isalpha(static_cast<unsigned char>(setup[i])))
            return {static_cast<int>(4 * ((i - 1) / 2) + 1 + (i - 1) % 2) + 1, setup[i]};
    return {0, 0};
}

// The first version's table, as programmers before the trace wrote it.
void WriteFirstVersionHistory(const QString& path)
{
    std::ofstream(path.toStdString());
    TSqliteDatabase database(path.toStdString(), TSqliteDatabase::TAccess::ReadWrite);
    database.Execute(R"(CREATE TABLE attempts (id INTEGER PRIMARY KEY, started TEXT NOT NULL, ended TEXT,
        program TEXT NOT NULL, version TEXT NOT NULL, port TEXT NOT NULL, device TEXT NOT NULL, result TEXT,
        message TEXT, mode TEXT NOT NULL, callsign TEXT, identifier TEXT, setup TEXT NOT NULL,
        configuration TEXT NOT NULL, profile TEXT))");
    database.Execute("INSERT INTO attempts (started, ended, program, version, port, device, result, message, mode, "
                     "callsign, setup, configuration) VALUES ('2026-12-15T14:02:30.000Z', '2026-12-15T14:02:39.000Z', "
                     "'command line', '1.0', 'COM1', '/dev/ttyS0', 'success', '', 'radio', 'OLD', '/0', 'K5P:TNNNNNNN')");
    database.Execute("PRAGMA user_version = 1");
}

// The record stored with attempt `id` of the history at `path`.
std::string StoredRecord(const QString& path, std::int64_t id)
{
    TSqliteDatabase database(path.toStdString(), TSqliteDatabase::TAccess::ReadOnly);
    TSqliteStatement select(database, "SELECT trace FROM attempts WHERE id = ?");
    select.Bind(1, id);
    return select.Step() ? select.OptionalBlob(0).value_or(std::string()) : std::string();
}

// Puts `record` in place of the trace of attempt `id`, as a damaged disk or another program might.
void StoreRecord(const QString& path, std::int64_t id, const std::string& record)
{
    TSqliteDatabase database(path.toStdString(), TSqliteDatabase::TAccess::ReadWrite);
    TSqliteStatement update(database, "UPDATE attempts SET trace = ? WHERE id = ?");
    update.BindBlob(1, record);
    update.Bind(2, id);
    update.Step();
}

}  // namespace

// Each way the sonde answers leaves its trace: the open, 177 characters sent in order with their times,
// what came back and when, the end, and what the echo got wrong, both as lines and as JSON.
TEST(HistoryTrace, EachKindOfAnswerIsTracedAndPrinted)
{
    struct Case {
        const char* Fault;  // nullptr: a sonde that answers right
        int ExitCode;
        const char* Result;
        int Received;
        const char* Verdict;  // the start of the verdict's last line
    };
    const Case cases[] = {
        {nullptr, 0, "success", 354, "The echo matches: 354 bytes came back, the last at "},
        {"silent", 5, "no response", 0, "Nothing came back in the "},
        {"lowercase", 6, "invalid response", 354, "354 bytes came back, the last at "},
        {"short", 6, "invalid response", 352, "352 bytes came back, the last at "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Fault ? c.Fault : "no fault");
        QTemporaryDir folder;
        const QString history = folder.filePath("history.sqlite");
        TSimProcess sim(c.Fault ? QStringList{"--fault", c.Fault} : QStringList{});
        const TFinishedRun programmed = Program(history, sim.Port());
        ASSERT_EQ(programmed.ExitCode, c.ExitCode) << programmed.Err;
        const std::string setup = HistoryJson(history)[0].toObject()["setup"].toString().toStdString();

        const QJsonObject json = TraceJson(history);
        EXPECT_EQ(json["id"].toInt(), 1);
        EXPECT_EQ(json["result"].toString().toStdString(), c.Result);
        const QJsonObject trace = json["trace"].toObject();
        EXPECT_TRUE(trace["opened"].toBool());
        EXPECT_EQ(trace["device"].toString().toStdString(), sim.DevicePath());
        EXPECT_EQ(trace["baud"].toInt(), 1200);
        EXPECT_EQ(trace["result"].toString().toStdString(), c.Result);
        std::string sent;
        qint64 before = 0;
        for (const QJsonValue& byte : trace["sent"].toArray()) {
            const qint64 ms = byte.toArray()[0].toInteger();
            EXPECT_GE(ms, before) << "times never go back";
            before = ms;
            sent += static_cast<char>(byte.toArray()[1].toInt());
        }
        EXPECT_EQ(sent, setup);
        const QJsonArray received = trace["received"].toArray();
        ASSERT_EQ(received.size(), c.Received);
        if (!received.isEmpty()) {
            EXPECT_EQ(received[0].toArray()[1].toInt(), '$');
            EXPECT_LE(received.last().toArray()[0].toInteger(), trace["ended_ms"].toInteger());
        }
        EXPECT_GE(trace["ended_ms"].toInteger(), before);

        const TFinishedRun text = Trace(history, {"1"});
        ASSERT_EQ(text.ExitCode, 0) << text.Err;
        EXPECT_NE(text.Out.find("Attempt 1, "), std::string::npos) << text.Out;
        EXPECT_NE(text.Out.find(": " + std::string(c.Result) + "\n"), std::string::npos) << text.Out;
        EXPECT_NE(text.Out.find("opened " + sim.DevicePath() + " at 1200 baud, 8N1, as read back\n"), std::string::npos);
        EXPECT_NE(text.Out.find("sent 177: \"" + setup.substr(176) + "\"\n"), std::string::npos) << text.Out;
        EXPECT_NE(text.Out.find("ended: " + std::string(c.Result) + "\n"), std::string::npos);
        EXPECT_NE(text.Out.find("\n" + std::string(c.Verdict)), std::string::npos) << text.Out;
        EXPECT_EQ(text.Out, Trace(history).Out) << "the newest by default";

        const QJsonObject echo = trace["echo"].toObject();
        EXPECT_EQ(echo["bytes"].toInt(), c.Received);
        if (std::string(c.Result) != "invalid response")
            continue;
        EXPECT_TRUE(echo["short"].toBool() == (std::string(c.Fault) == "short"));
        if (std::string(c.Fault) != "lowercase")
            continue;
        const auto [position, letter] = FirstLetterInEcho(setup);
        ASSERT_NE(position, 0);
        const std::string lower(1, static_cast<char>(std::tolower(letter)));
        EXPECT_NE(text.Out.find("The echo differs first at byte " + std::to_string(position) + ": expected \"" +
                                std::string(1, letter) + "\", received \"" + lower + "\".\n"),
                  std::string::npos)
            << text.Out;
        EXPECT_NE(text.Out.find("received " + std::to_string(position) + ": \"" + lower +
                                "\"  <- the echo differs first here, expected \"" + std::string(1, letter) + "\"\n"),
                  std::string::npos);
        EXPECT_EQ(echo["first_difference"].toObject()["position"].toInt(), position);
        EXPECT_EQ(echo["first_difference"].toObject()["received"].toInt(), lower[0]);
        EXPECT_GT(echo["differing"].toInt(), 1);
    }
}

// An id the history does not hold is an error of its own; a malformed one a usage error; an empty
// history holds no newest attempt.
TEST(HistoryTrace, AnAttemptNotInTheHistoryIsRefused)
{
    QTemporaryDir folder;
    const QString history = folder.filePath("history.sqlite");
    const TFinishedRun empty = Trace(history);
    EXPECT_EQ(empty.ExitCode, 67);
    EXPECT_EQ(empty.Err, "nimbrel-k5 trace: the programming history holds no attempt\n");
    WriteHistory(history, 2);
    const TFinishedRun missing = Trace(history, {"3"});
    EXPECT_EQ(missing.ExitCode, 67);
    EXPECT_EQ(missing.Err, "nimbrel-k5 trace: no attempt 3 in the programming history\n");
    EXPECT_EQ(missing.Out, "");
    for (const char* word : {"0", "x", "-1"}) {
        SCOPED_TRACE(word);
        EXPECT_EQ(Trace(history, {word}).ExitCode, 64);
    }
    EXPECT_EQ(Trace(history, {"1", "2"}).ExitCode, 64);
}

// A history of the first version is brought up to traces in place by the next programmer: its rows stay,
// without a trace, beside new ones with theirs; a reader that is not a writer changes nothing.
TEST(HistoryTrace, AFirstVersionHistoryKeepsItsRowsAndGainsTraces)
{
    QTemporaryDir folder;
    const QString history = folder.filePath("history.sqlite");
    WriteFirstVersionHistory(history);
    const std::string before = Bytes(history);
    const TFinishedRun old = Trace(history);
    ASSERT_EQ(old.ExitCode, 0) << old.Err;
    EXPECT_NE(old.Out.find(NoTraceText), std::string::npos) << old.Out;
    EXPECT_EQ(Bytes(history), before) << "reading leaves a first version as it is";

    TSimProcess sim;
    ASSERT_EQ(Program(history, sim.Port()).ExitCode, 0);
    EXPECT_EQ(TSqliteDatabase(history.toStdString(), TSqliteDatabase::TAccess::ReadOnly).Integer("PRAGMA user_version"),
              HistorySchemaVersion);
    THistoryReader reader(history.toStdString());
    ASSERT_EQ(reader.Count(), 2);
    const std::optional<THistoryTrace> first = reader.Traced(1);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Entry.Attempt.Callsign, "OLD");
    EXPECT_FALSE(first->Trace);
    const std::optional<THistoryTrace> second = reader.Traced(std::nullopt);
    ASSERT_TRUE(second && second->Trace);
    EXPECT_EQ(second->Entry.Id, 2);
    EXPECT_EQ(second->Trace->Result, prSuccess);
    EXPECT_TRUE(TraceJson(history, {"1"})["trace"].isNull());
}

// The stored form gives back exactly the trace, takes at most 2 KiB for the longest answer the exchange
// keeps, and a record cut short or changed reads as no trace rather than a wrong one.
TEST(HistoryTrace, TheStoredRecordIsSmallAndExact)
{
    TExchangeTrace trace{true, "/dev/serial/by-id/usb-Veltrona_K5-if00-port0", 1200, {}, {}, 8600, prInvalidResponse};
    for (int i = 0; i < 177; ++i)
        trace.Sent.push_back({20 * (i + 1), static_cast<char>('0' + i % 10)});
    for (int i = 0; i < TProgramExchange::ResponseLength; ++i)
        trace.Received.push_back({3580 + 20 * (i / 7), static_cast<char>(i * 37)});
    const std::string record = TraceRecord(trace);
    EXPECT_LE(record.size(), 2048u);
    EXPECT_EQ(TraceOfRecord(record), trace);
    const TExchangeTrace unopened{false, "", 0, {}, {}, 0, prOpenFailed};
    EXPECT_EQ(TraceOfRecord(TraceRecord(unopened)), unopened);

    for (std::size_t cut = 0; cut < record.size(); cut += 97) {
        SCOPED_TRACE(cut);
        EXPECT_FALSE(TraceOfRecord(record.substr(0, cut)));
    }
    EXPECT_FALSE(TraceOfRecord(record + "x"));
    std::string otherFormat = record;
    otherFormat[0] = 2;
    EXPECT_FALSE(TraceOfRecord(otherFormat));

    // A line that failed (the adapter unplugged, a write refused) is kept with its reason, and a trace
    // without one is written as before.
    for (const TLineFailure failure : {TLineFailure{true, EIO}, TLineFailure{false, EAGAIN}}) {
        TExchangeTrace pulled = trace;
        pulled.Result = prNoResponse;
        pulled.LineFailure = failure;
        const std::string kept = TraceRecord(pulled);
        EXPECT_EQ(TraceOfRecord(kept), pulled);
        pulled.LineFailure.reset();
        EXPECT_EQ(TraceRecord(pulled)[0], 1);
        EXPECT_EQ(kept[0], 2) << "its own format";
        EXPECT_EQ(kept.size(), record.size() + 2) << "the first format's fields, then the failure";
        for (std::size_t cut = record.size(); cut < kept.size(); ++cut)
            EXPECT_FALSE(TraceOfRecord(kept.substr(0, cut)));
    }

    // The late rest of an earlier echo is kept apart, with a failed line or without; a
    // record that says it has them but holds none is not one this program writes.
    const std::vector<TTracedByte> late{{20, '$'}, {20, '7'}, {20, 'F'}, {20, ' '}};
    for (const std::optional<TLineFailure>& failure : {std::optional<TLineFailure>{}, std::optional(TLineFailure{true, EIO})}) {
        TExchangeTrace stale = trace;
        stale.LineFailure = failure;
        stale.Late = late;
        const std::string kept = TraceRecord(stale);
        EXPECT_EQ(TraceOfRecord(kept), stale);
        EXPECT_EQ(kept[0], failure ? 4 : 3) << "its own format";
        for (std::size_t cut = record.size(); cut < kept.size(); ++cut)
            EXPECT_FALSE(TraceOfRecord(kept.substr(0, cut)));
        stale.Late.clear();
        std::string none = TraceRecord(stale);
        none[0] = kept[0];
        none.insert(record.size(), 1, '\0');
        EXPECT_FALSE(TraceOfRecord(none));
    }
}

// A stored trace that does not read, cut short, written in a way this program never writes, or holding
// more than an attempt records, is said to be damaged in one line below the heading, not printed as it
// stands (a million bytes received would be a million lines); an attempt that never ended keeps the
// words for having no trace.
TEST(HistoryTrace, AStoredTraceThatDoesNotReadIsSaidToBeDamaged)
{
    QTemporaryDir folder;
    const QString history = folder.filePath("history.sqlite");
    TSimProcess sim;
    ASSERT_EQ(Program(history, sim.Port()).ExitCode, 0);
    const std::string record = StoredRecord(history, 1);
    const std::optional<TExchangeTrace> real = TraceOfRecord(record);
    ASSERT_TRUE(real && !real->Received.empty());
    const auto changed = [&](const std::function<void(TExchangeTrace&)>& change) {
        TExchangeTrace trace = *real;
        change(trace);
        return TraceRecord(trace);
    };
    const std::pair<const char*, std::string> cases[] = {
        {"cut short", record.substr(0, record.size() / 2)},
        {"a number written longer than it is", "\x81\x00" + record.substr(1)},
        {"a million bytes received", changed([](TExchangeTrace& t) { t.Received.assign(1'000'000, {100, '$'}); })},
        {"a byte far past the end", changed([](TExchangeTrace& t) { t.Received.back().Ms = t.EndedMs + 1'000'000; })},
        {"bytes of a port that did not open",
         changed([](TExchangeTrace& t) { t = {false, "", 0, {}, {{0, '$'}}, 0, prOpenFailed}; })},
    };
    const TFinishedRun intact = Trace(history, {"1"});
    ASSERT_EQ(intact.ExitCode, 0) << intact.Err;
    // The heading and the channels' lines: everything up to the first line of the trace itself.
    const std::string heading = intact.Out.substr(0, intact.Out.find('\n', intact.Out.rfind("\nChannel ") + 1) + 1);
    for (const auto& [what, damaged] : cases) {
        SCOPED_TRACE(what);
        StoreRecord(history, 1, damaged);
        const TFinishedRun text = Trace(history, {"1"});
        EXPECT_EQ(text.ExitCode, 0) << text.Err;
        EXPECT_EQ(text.Out, heading + DamagedTraceText + "\n");
        EXPECT_TRUE(TraceJson(history, {"1"})["trace"].isNull());
    }

    THistoryWriter(history.toStdString()).Begin({"command line", "1.0", "COM1", "/dev/ttyS0", "radio", "TEST",
                                                 std::nullopt, std::string(177, 'A'), "K5P:TNNNNNNN", std::nullopt, {}});
    const TFinishedRun unfinished = Trace(history, {"2"});
    EXPECT_NE(unfinished.Out.find("\n" + std::string(NoTraceText) + "\n"), std::string::npos) << unfinished.Out;
}

// A record reads up to the bounds of what one attempt records, every one at once, and not one past any.
TEST(HistoryTrace, ARecordReadsUpToWhatOneAttemptRecords)
{
    const auto ended = static_cast<std::int64_t>(LongestTracedAttemptMs);
    TExchangeTrace longest{true, std::string(LongestTracedDevice, 'd'), static_cast<int>(HighestTracedBaud), {}, {},
                           ended, prInvalidResponse};
    longest.Sent.assign(177, {20, '/'});
    longest.Received.assign(TProgramExchange::ResponseLength, {ended, '$'});
    EXPECT_EQ(TraceOfRecord(TraceRecord(longest)), longest);

    const std::pair<const char*, std::function<void(TExchangeTrace&)>> past[] = {
        {"a character more than a setup string", [](TExchangeTrace& t) { t.Sent.push_back(t.Sent.back()); }},
        {"a byte more than the exchange takes", [](TExchangeTrace& t) { t.Received.push_back(t.Received.back()); }},
        {"an end past the hour", [](TExchangeTrace& t) { ++t.EndedMs; }},
        {"a character sent after the end", [](TExchangeTrace& t) { t.Sent.back().Ms = t.EndedMs + 1; }},
        {"a byte received after the end", [](TExchangeTrace& t) { t.Received.back().Ms = t.EndedMs + 1; }},
        {"a longer device path", [](TExchangeTrace& t) { t.Device += 'd'; }},
        {"a faster line", [](TExchangeTrace& t) { ++t.BaudRate; }},
        {"a device of a port that did not open", [](TExchangeTrace& t) { t = {false, "d", 0, {}, {}, 0, prOpenFailed}; }},
        {"a time of a port that did not open", [](TExchangeTrace& t) { t = {false, "", 0, {}, {}, 1, prOpenFailed}; }},
    };
    for (const auto& [what, change] : past) {
        SCOPED_TRACE(what);
        TExchangeTrace trace = longest;
        change(trace);
        EXPECT_FALSE(TraceOfRecord(TraceRecord(trace)));
    }
}

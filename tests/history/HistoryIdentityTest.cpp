// The sonde's identity in the history: kept with each attempt, read back by sonde, an older history
// brought up to it whichever columns it already has, and the search for a name another sonde got lately.

#include "AttemptChannels.h"
#include "HistoryRuns.h"
#include "SharedName.h"

#include <QDir>
#include <QJsonObject>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace {

using namespace std::chrono_literals;

// Puts the name into exactly one of two fields: the callsign when the mode is "radio", the
// identifier in every other mode, with the other field left without a value. The tests below rely
// on this to give the same text a different meaning by its mode alone.
THistoryAttempt Attempt(const char* mode, const char* name, std::optional<std::string> sonde)
{
    const bool radio = std::string(mode) == "radio";
    THistoryAttempt attempt{"command line", "1.2", "COM1", "/dev/ttyS0", mode,
                            radio ? std::optional<std::string>(name) : std::nullopt,
                            radio ? std::nullopt : std::optional<std::string>(name),
                            std::string(177, 'A'), "K5P:TNNNNNNN", std::nullopt, {}};
    // An attempt passed std::nullopt here stays without a sonde, which is something other than an
    // empty label.
    attempt.Identity.Sonde = std::move(sonde);
    return attempt;
}

}  // namespace

// A second-version history lists as it stands, read-only too; its next writer adds the identity's
// columns and index, keeping its rows, also where a column of them is there already.
TEST(HistoryIdentity, AnOlderHistoryListsAndGainsTheIdentityOnItsFirstWrite)
{
    struct Case {
        const char* Name;
        int Version;
        const char* More;
    };
    // SQLite refuses to add a column or to create an index whose name is taken, so the second and
    // third case fail if the writer adds both without looking at what the file already has.
    const Case cases[] = {
        {"version 2", 2, ""},
        {"version 2 with a sonde column", 2, "ALTER TABLE attempts ADD COLUMN sonde TEXT"},
        {"version 2 with the index", 2, "ALTER TABLE attempts ADD COLUMN sonde TEXT; "
                                        "CREATE INDEX attempts_by_sonde ON attempts (sonde, id)"},
        {"version 3, its attempt with a channel", 3, ""},
    };
    // What the third version kept of its attempt's channel 3, to be kept as it was.
    TAttemptChannel olderChannel{3, "manual", -50, 50971, 117, {}};
    olderChannel.Record.By = "Ada";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        QTemporaryDir folder;
        // QTemporaryDir makes its folder for the owner alone, which would keep a process under
        // another account from reaching the file.
        ASSERT_EQ(chmod(folder.path().toLocal8Bit().constData(), 0777), 0);
        const QString history = folder.filePath("history.sqlite");
        WriteOlderHistory(history, c.Version, c.More);
        const bool hasChannels = c.Version >= 3;
        if (hasChannels) {
            TSqliteDatabase database(history.toStdString(), TSqliteDatabase::TAccess::ReadWrite);
            CreateAttemptChannelsTable(database);
            // The channel belongs to attempt 1, the single row the older file starts with.
            WriteAttemptChannels(database, 1, {olderChannel});
        }
        const std::string before = Bytes(history);
        // With no write permission on the file, the two commands below can only succeed by reading
        // the old layout as it is, without bringing it up to date first.
        ASSERT_EQ(chmod(history.toLocal8Bit().constData(), 0444), 0);
        const TFinishedRun read = RunUnprivileged({"history", "--json"}, history);
        ASSERT_EQ(read.ExitCode, 0) << read.Err;
        const QJsonArray listed = QJsonDocument::fromJson(QByteArray::fromStdString(read.Out)).array();
        ASSERT_EQ(listed.size(), 1);
        EXPECT_EQ(listed[0].toObject()["callsign"], "OLD");
        EXPECT_TRUE(listed[0].toObject()["sonde"].isNull());
        // The older attempt has no sonde, so a search for any label finds nothing and ends with
        // 67.
        EXPECT_EQ(RunUnprivileged({"sonde", "K5-0117"}, history).ExitCode, 67);
        EXPECT_EQ(Bytes(history), before) << "reading changes nothing";
        // The writer further down opens the same file and needs to change its tables.
        ASSERT_EQ(chmod(history.toLocal8Bit().constData(), 0644), 0);

        THistoryAttempt attempt = Attempt("radio", "DL1ABC", "K5-0117");
        // The values stand for sonde, operator, station, flight and note, in that order. The note
        // holds a comma and quotation marks to show that it comes back unaltered.
        attempt.Identity = {"K5-0117", "Ada", "Lindenberg", "LIN-2027-004", "balloon 2, \"red\""};
        {
            // The block ends the writer's life before the file is opened again for the checks.
            THistoryWriter writer(history.toStdString());
            writer.End(writer.Begin(attempt), "success", "", {});
        }
        TSqliteDatabase database(history.toStdString(), TSqliteDatabase::TAccess::ReadOnly);
        EXPECT_EQ(database.Integer("PRAGMA user_version"), HistorySchemaVersion);
        // Exactly one index must be there, whether the writer created it or found it, as in the
        // third case.
        EXPECT_EQ(database.Integer("SELECT count(*) FROM sqlite_schema WHERE name = 'attempts_by_sonde'"), 1);
        THistoryReader reader(history.toStdString());
        const std::vector<THistoryEntry> all = reader.Newest(0, 10);
        ASSERT_EQ(all.size(), 2u);
        // The newest attempt comes first, so the older row is the second entry. It keeps its
        // callsign and gets no sonde made up for it.
        EXPECT_EQ(all[1].Attempt.Callsign, "OLD");
        EXPECT_FALSE(all[1].Attempt.Identity.Sonde);
        EXPECT_EQ(all[1].Attempt.Channels,
                  hasChannels ? std::vector<TAttemptChannel>{olderChannel} : std::vector<TAttemptChannel>{});
        const TSondeIdentity& kept = all[0].Attempt.Identity;
        EXPECT_EQ(kept.Sonde, "K5-0117");
        EXPECT_EQ(kept.Operator, "Ada");
        EXPECT_EQ(kept.Station, "Lindenberg");
        EXPECT_EQ(kept.Flight, "LIN-2027-004");
        EXPECT_EQ(kept.Note, "balloon 2, \"red\"");
        EXPECT_EQ(reader.CountOfSonde("K5-0117"), 1);
        EXPECT_EQ(reader.OfSonde("K5-0117", 0, 10).size(), 1u);
        // The older row has id 1, so the attempt just written has id 2.
        EXPECT_EQ(reader.Traced(2)->Entry.Attempt.Identity.Note, kept.Note) << "with its trace too";
    }
}

// Every attempt of one sonde, newest first, page by page, and none of another.
TEST(HistoryIdentity, ReadsTheAttemptsOfOneSondeNewestFirst)
{
    QTemporaryDir folder;
    const std::string history = folder.filePath("history.sqlite").toStdString();
    {
        THistoryWriter writer(history);
        // The counter i runs from 0 to 6 and the ids from 1 to 7. K5-1 gets i = 0, 3 and 6, which
        // are ids 1, 4 and 7, and K5-2 gets the other four.
        for (int i = 0; i < 7; ++i)
            writer.End(writer.Begin(Attempt("radio", "DL1ABC", i % 3 == 0 ? "K5-1" : "K5-2")),
                       i == 6 ? "no response" : "success", "", {});
        // An eighth attempt has no sonde and is never ended; it must not turn up under either
        // label.
        writer.Begin(Attempt("radio", "DL1ABC", std::nullopt));
    }
    THistoryReader reader(history);
    // The three include attempt 7, which ended in "no response": the count is of attempts, not of
    // successes.
    EXPECT_EQ(reader.CountOfSonde("K5-1"), 3);
    EXPECT_EQ(reader.CountOfSonde("K5-3"), 0);
    std::vector<std::int64_t> ids;
    // Pages of two at offsets 0 and 2 give 7 and 4, then 1 alone, so the second page is a short
    // one.
    for (std::int64_t offset = 0; offset < 4; offset += 2)
        for (const THistoryEntry& entry : reader.OfSonde("K5-1", offset, 2))
            ids.push_back(entry.Id);
    EXPECT_EQ(ids, (std::vector<std::int64_t>{7, 4, 1}));
    EXPECT_TRUE(reader.OfSonde("k5-1", 0, 10).empty()) << "a label is matched exactly";
}

// The name an attempt sends was another sonde's when it went there successfully within the hours; a
// failed attempt, the same sonde, an older success, an attempt without a sonde and the other mode's
// field do not count.
TEST(HistoryIdentity, FindsTheNameAnotherSondeGotWithinTheHours)
{
    QTemporaryDir folder;
    const std::string history = folder.filePath("history.sqlite").toStdString();
    // One moment serves for recording and searching alike, so the ages in hours stay exact however
    // long the test takes.
    const auto now = std::chrono::system_clock::now();
    {
        THistoryWriter writer(history);
        // Begin takes the start time as its second argument, which lets an attempt lie hours back
        // without waiting.
        const auto record = [&writer](const THistoryAttempt& attempt, const char* result, std::chrono::hours ago,
                                      std::chrono::system_clock::time_point now) {
            writer.End(writer.Begin(attempt, now - ago), result, "", {});
        };
        // DL1ABC went to three sondes successfully, 13, 5 and 3 hours ago. The most recent attempt
        // with it, K5-4's, failed and has to be passed over.
        record(Attempt("radio", "DL1ABC", "K5-1"), "success", 13h, now);
        record(Attempt("radio", "DL1ABC", "K5-2"), "success", 5h, now);
        record(Attempt("radio", "DL1ABC", "K5-3"), "success", 3h, now);
        record(Attempt("radio", "DL1ABC", "K5-4"), "invalid response", 1h, now);
        record(Attempt("radio", "DK2XY", std::nullopt), "success", 1h, now);
        record(Attempt("serial", "K5-07", "K5-5"), "success", 2h, now);
        // K5-08 succeeded only as a callsign and failed as an identifier, so a search for it in
        // serial mode has nothing to find.
        record(Attempt("radio", "K5-08", "K5-6"), "success", 2h, now);
        record(Attempt("serial", "K5-08", "K5-7"), "no response", 2h, now);
    }
    struct Case {
        const char* Name;
        THistoryAttempt Attempt;
        int Hours;
        const char* Other;  // the sonde found, or none
    };
    // With 4 hours the success 3 hours ago counts and the one 5 hours ago does not; with 2 hours
    // only K5-4's failure is left, so nothing is found. K5-3 asking for itself gets K5-2, the next
    // newest. With 24 hours K5-1 comes into range as well, but K5-3 is still the newer one.
    const Case cases[] = {
        {"the newest other sonde", Attempt("radio", "DL1ABC", "K5-9"), 12, "K5-3"},
        {"the sonde itself is not another", Attempt("radio", "DL1ABC", "K5-3"), 12, "K5-2"},
        {"within fewer hours", Attempt("radio", "DL1ABC", "K5-9"), 4, "K5-3"},
        {"none within the hours", Attempt("radio", "DL1ABC", "K5-9"), 2, nullptr},
        {"older successes count with more hours", Attempt("radio", "DL1ABC", "K5-2"), 24, "K5-3"},
        {"0 hours compares nothing", Attempt("radio", "DL1ABC", "K5-9"), 0, nullptr},
        {"an attempt without a sonde compares nothing", Attempt("radio", "DL1ABC", std::nullopt), 12, nullptr},
        {"attempts without a sonde are not compared", Attempt("radio", "DK2XY", "K5-9"), 12, nullptr},
        {"an identifier in serial mode", Attempt("serial", "K5-07", "K5-9"), 12, "K5-5"},
        {"a callsign is no identifier", Attempt("serial", "K5-08", "K5-9"), 12, nullptr},
        {"another name", Attempt("radio", "DL2ABC", "K5-9"), 12, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::optional<THistoryEntry> other = SharedNameAttempt(history, c.Attempt, c.Hours, now);
        // The null pointer has to be dealt with first, since it cannot be compared with a string
        // further down. The message reads the entry only when the expectation fails, which is when
        // there is one.
        if (c.Other == nullptr) {
            EXPECT_FALSE(other) << other->Attempt.Identity.Sonde.value_or("");
            continue;
        }
        ASSERT_TRUE(other);
        EXPECT_EQ(other->Attempt.Identity.Sonde, c.Other);
    }
    // No file of this name was created, and the search answers as it does when nothing matches.
    EXPECT_FALSE(SharedNameAttempt(folder.filePath("none.sqlite").toStdString(), Attempt("radio", "DL1ABC", "K5-9"), 12))
        << "an empty history";
}

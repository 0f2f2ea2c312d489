// The history's table as this version writes it into a real file: the schema's exact text, which
// older and newer programmers read, and every recorded value back in its own field and key.

#include <string>
#include <vector>

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "HistoryFields.h"
#include "ProgrammingHistory.h"
#include "Sqlite.h"

namespace {

// SQLite keeps the text of the CREATE TABLE statement in sqlite_schema, so even a change in
// spacing shows up. Without an "attempts" table the result is empty, and the comparison fails with
// the expected text printed.
std::string StoredSchema(const std::string& path)
{
    TSqliteDatabase database(path, TSqliteDatabase::TAccess::ReadOnly);
    TSqliteStatement select(database, "SELECT sql FROM sqlite_schema WHERE name = 'attempts'");
    return select.Step() ? select.Text(0) : std::string();
}

}  // namespace

// A new history sets up the table's text byte for byte: the columns of every version in the order they came.
TEST(HistoryColumns, NewHistoryHasTheKnownTable)
{
    QTemporaryDir folder;
    const std::string path = folder.filePath("history.sqlite").toStdString();
    // The braces make this a temporary that sets up the file and is destroyed at the semicolon,
    // before the schema is read. With parentheses the line would declare a variable named path
    // instead.
    THistoryWriter{path};
    // The columns that may be null include ended, result and message, which have no value until an
    // attempt ends. The identity columns, sonde to note, stand after trace, so reordering them for
    // neatness would break this text.
    EXPECT_EQ(StoredSchema(path), "CREATE TABLE attempts (\n"
                                  "    id            INTEGER PRIMARY KEY,\n"
                                  "    started       TEXT NOT NULL,\n"
                                  "    ended         TEXT,\n"
                                  "    program       TEXT NOT NULL,\n"
                                  "    version       TEXT NOT NULL,\n"
                                  "    port          TEXT NOT NULL,\n"
                                  "    device        TEXT NOT NULL,\n"
                                  "    result        TEXT,\n"
                                  "    message       TEXT,\n"
                                  "    mode          TEXT NOT NULL,\n"
                                  "    callsign      TEXT,\n"
                                  "    identifier    TEXT,\n"
                                  "    setup         TEXT NOT NULL,\n"
                                  "    configuration TEXT NOT NULL,\n"
                                  "    profile       TEXT,\n"
                                  "    trace         BLOB,\n"
                                  "    sonde         TEXT,\n"
                                  "    operator      TEXT,\n"
                                  "    station       TEXT,\n"
                                  "    flight        TEXT,\n"
                                  "    note          TEXT\n"
                                  ")");
    // The keys follow the column order but leave out the trace blob: 21 columns, 20 keys. From
    // sonde on, a key's index is therefore one less than its column's: sonde is key 15 but column
    // 16, counted from 0.
    EXPECT_EQ(std::vector<std::string>(HistoryKeys.begin(), HistoryKeys.end()),
              (std::vector<std::string>{"id", "started", "ended", "program", "version", "port", "device", "result",
                                        "message", "mode", "callsign", "identifier", "setup", "configuration",
                                        "profile", "sonde", "operator", "station", "flight", "note"}));
}

// Each value written at an attempt's start and end reads back under its own key, none swapped with
// another; an attempt in serial mode keeps its callsign empty and its identifier.
TEST(HistoryColumns, EveryValueReadsBackUnderItsKey)
{
    QTemporaryDir folder;
    const std::string path = folder.filePath("history.sqlite").toStdString();
    // Each text differs from the others in its attempt, so two swapped fields cannot pass. The
    // gaps differ too: the first lacks an identifier, the second a callsign, profile, operator and
    // flight, and these must read back as null and not as empty texts.
    const THistoryAttempt attempts[] = {
        {"P", "V", "PORT", "DEVICE", "MODE", "CALLSIGN", std::nullopt, "SETUP", "CONFIGURATION", "PROFILE", {},
         {"SONDE", "OPERATOR", "STATION", "FLIGHT", "NOTE"}},
        {"P2", "V2", "PORT2", "DEVICE2", "MODE2", std::nullopt, "IDENTIFIER", "SETUP2", "CONFIGURATION2", std::nullopt, {},
         {"SONDE2", std::nullopt, "STATION2", std::nullopt, "NOTE2"}},
    };
    {
        // Begin returns what End needs to find the row again. The block destroys the writer before
        // the reader opens the file.
        THistoryWriter writer(path);
        for (const THistoryAttempt& attempt : attempts)
            writer.End(writer.Begin(attempt), "RESULT", "MESSAGE", TExchangeTrace{});
    }
    THistoryReader reader(path);
    const std::vector<THistoryEntry> entries = reader.Newest(0, 10);
    // An assertion that stops the test, because the loop below indexes attempts, which holds just
    // two, by the number of entries.
    ASSERT_EQ(entries.size(), 2U);
    for (std::size_t n = 0; n < entries.size(); ++n) {
        SCOPED_TRACE(n);
        // Entries come newest first while attempts is in writing order, so the index is reversed:
        // n = 0 reads entries[1], the row with id 1.
        const THistoryValues values = HistoryValues(entries[entries.size() - 1 - n]);
        const THistoryAttempt& a = attempts[n];
        // Listed in the order of HistoryKeys. The ids count from 1 in a new table. The two times
        // cannot be known beforehand, so values[1] and values[2] are compared with themselves here
        // and get their own checks after the loop.
        const std::optional<std::string> expected[] = {std::to_string(n + 1), values[1], values[2], a.Program,
                                                       a.Version, a.Port, a.Device, "RESULT", "MESSAGE", a.Mode,
                                                       a.Callsign, a.Identifier, a.Setup, a.Configuration, a.Profile,
                                                       a.Identity.Sonde, a.Identity.Operator, a.Identity.Station,
                                                       a.Identity.Flight, a.Identity.Note};
        // A key added to HistoryKeys without an expected value here stops the build, so the loop
        // below cannot run past the end of expected.
        static_assert(std::size(expected) == HistoryKeys.size());
        for (std::size_t i = 0; i < HistoryKeys.size(); ++i)
            EXPECT_EQ(values[i], expected[i]) << HistoryKeys[i];
        // The first operand keeps a null time from being dereferenced; the test then fails instead
        // of crashing. The "Z" marks the time as UTC.
        EXPECT_TRUE(values[1] && values[1]->ends_with("Z"));
        EXPECT_TRUE(values[2] && values[2]->ends_with("Z"));
    }
}

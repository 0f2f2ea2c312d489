#pragma once
// The programming history: one row per attempt that reaches the port, in one SQLite database per
// user. A row is written when the attempt starts and completed when it ends, so an attempt cut short
// by a crash stays visible as unfinished. WAL journal and a busy timeout let the window and several
// command-line programmers on other ports write at once. A file that is not a history this program
// writes (not a regular file, not a database, damaged, another schema, a newer version) is refused and
// never changed.

#include "AttemptChannels.h"
#include "Exception.h"
#include "ExchangeTrace.h"
#include "SondeIdentity.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TSqliteDatabase;

// What is known of an attempt when it starts.
struct THistoryAttempt {
    std::string Program;  // HistoryProgramWindow or HistoryProgramCommandLine
    std::string Version;
    std::string Port;     // the port as given
    std::string Device;   // the device it leads to, links followed
    std::string Mode;     // "radio" or "serial"
    std::optional<std::string> Callsign;    // radio mode
    std::optional<std::string> Identifier;  // serial mode
    std::string Setup;
    std::string Configuration;
    std::optional<std::string> Profile;  // the profile file open when the attempt started
    std::vector<TAttemptChannel> Channels;  // the transmitted channels; none in an older history's attempts
    TSondeIdentity Identity;                // nothing in an attempt recorded before identities were kept
};

inline constexpr const char* HistoryProgramWindow = "window";
inline constexpr const char* HistoryProgramCommandLine = "command line";

// One recorded attempt. An unfinished one has no end, result or message.
struct THistoryEntry {
    std::int64_t Id = 0;
    std::string Started;  // UTC, ISO 8601 with milliseconds: 2026-12-16T07:41:09.512Z
    std::optional<std::string> Ended;
    THistoryAttempt Attempt;
    std::optional<std::string> Result;  // ProgramResultName's words
    std::optional<std::string> Message;
};

// The history cannot be opened, read or written. Message: "PATH: reason".
class EHistoryUnavailable : public Exception {
public:
    using Exception::Exception;
};

// The version of the table layout this program writes, kept in PRAGMA user_version. Version 2 added the
// attempts' traces (the column `trace`), version 3 the table `channels` (AttemptChannelsVersion), version 4
// the sonde's identity (the columns `sonde`, `operator`, `station`, `flight`, `note` and an index by sonde:
// each step adds what a file lacks of it), version 5 the file's own identity (the table `history_identity`:
// one random text made once, which every copy and backup of the file keeps, so that the station
// network knows a file it has seen; and the table `network_sync`, the last sync that succeeded). An older history is brought up to it by the first writer, its
// rows kept without a trace, channels or an identity, and reads without them until then.
inline constexpr int HistorySchemaVersion = 5;

// One attempt with the trace of its exchange; none for an attempt recorded before traces were kept,
// one not ended, or one whose trace does not read (TraceOfRecord), which is damaged.
struct THistoryTrace {
    THistoryEntry Entry;
    std::optional<TExchangeTrace> Trace;
    bool Damaged = false;  // a trace is stored but does not read
};

// The file: NIMBREL_K5_HISTORY when it is set and not empty, else history.sqlite in the user's data
// folder (~/.local/share/Veltrona/Nimbrel-K5 Programmer/history.sqlite).
std::string HistoryPath();

// The station network's last successful sync of a history: the server (host, port and database, no
// secret) and when, UTC as the attempts' times.
struct THistorySync {
    std::string Server;
    std::string At;
};

// Records attempts. Opening creates a missing file with mode 0600 (and, for the user's data folder,
// the folders above it), sets up the table in an empty file and refuses any other file it would have
// to change, a damaged history among them (checked before this writer's first write). Every operation
// raises EHistoryUnavailable. While another programmer writes, each operation waits up to 5 s, less
// when `stop` answers true.
class THistoryWriter {
public:
    explicit THistoryWriter(const std::string& path, std::function<bool()> stop = {});
    ~THistoryWriter();

    // Writes the row of an attempt that started at `started`, kept to the millisecond however long the
    // write waited for another programmer's; answers its id.
    std::int64_t Begin(const THistoryAttempt& attempt,
                       std::chrono::system_clock::time_point started = std::chrono::system_clock::now());
    // Completes row `id`: ended at `ended`, with `result`, `message` and the exchange's `trace`.
    void End(std::int64_t id, std::string_view result, std::string_view message, const TExchangeTrace& trace,
             std::chrono::system_clock::time_point ended = std::chrono::system_clock::now());
    // The file's own identity (32 hexadecimal digits), made when the file was set up or brought up to
    // version 5.
    std::string FileIdentity();
    // Keeps the sync to `server` that succeeded at `at` as the last one.
    void RecordSync(const std::string& server,
                    std::chrono::system_clock::time_point at = std::chrono::system_clock::now());

private:
    [[noreturn]] void Fail(const std::exception& e) const;

    std::string Path;
    std::unique_ptr<TSqliteDatabase> Database;
};

// Reads the attempts newest first as of the moment it was opened: attempts begun later are not
// counted. A missing file reads as an empty history. It leaves no journal file behind when no
// programmer has the file open, and reads a history in a folder it may not write (read-only media, a
// backup) as it stands. Every operation raises EHistoryUnavailable. While another programmer holds the
// file, each operation waits up to 5 s, less when `stop` answers true.
class THistoryReader {
public:
    explicit THistoryReader(const std::string& path, std::function<bool()> stop = {});
    ~THistoryReader();

    // How many attempts there were when it was opened. Counting reads the whole table: a caller that
    // only pages through the newest attempts does without it.
    std::int64_t Count();
    // At most `count` attempts, skipping the `offset` newest.
    std::vector<THistoryEntry> Newest(std::int64_t offset, std::int64_t count);
    // Attempt `id` with its trace, the newest attempt for nothing; nothing when there is no such attempt.
    std::optional<THistoryTrace> Traced(std::optional<std::int64_t> id);
    // How many attempts of the sonde `sonde` there were when it was opened.
    std::int64_t CountOfSonde(const std::string& sonde);
    // At most `count` attempts of the sonde `sonde`, newest first, skipping the `offset` newest of them.
    std::vector<THistoryEntry> OfSonde(const std::string& sonde, std::int64_t offset, std::int64_t count);
    // The newest successful attempt begun at `since` or later that sent `attempt`'s callsign (radio) or
    // identifier (serial) to a sonde other than `attempt`'s; attempts without a sonde are not compared,
    // and nothing is for an `attempt` without one.
    std::optional<THistoryEntry> SameNameElsewhere(const THistoryAttempt& attempt,
                                                   std::chrono::system_clock::time_point since);
    // The file's own identity; nothing for a missing file or one no writer has brought up to version 5.
    std::optional<std::string> FileIdentity();
    // The last sync that succeeded; nothing before the first.
    std::optional<THistorySync> LastSync();
    // How many attempts the last sync did not send, begun or ended at its time or later; every attempt
    // before the first sync.
    std::int64_t CountUnsent();

private:
    [[noreturn]] void Fail(const std::exception& e) const;

    std::string Path;
    std::unique_ptr<TSqliteDatabase> Database;
    std::optional<std::int64_t> Rows;  // counted on the first Count()
    std::int64_t NewestId = 0;
    int Version = 0;
    bool Identities = false;  // the table has all of the identity's columns
};

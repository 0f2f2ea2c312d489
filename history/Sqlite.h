#pragma once
// A small wrapper over SQLite's C library: a connection and its prepared statements own their handles,
// and every failure becomes an ESqliteError carrying SQLite's own message. No Qt here.

#include "Exception.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

// A call into SQLite failed. Message: SQLite's text ("file is not a database", "database is locked"), and
// for a failed read or write the system's reason after it: "disk I/O error (File too large)".
class ESqliteError : public Exception {
public:
    ESqliteError(int code, const std::string& message) : Exception(message), Code(code) {}
    // SQLite's primary result code (SQLITE_NOTADB, SQLITE_CORRUPT, ...).
    int PrimaryCode() const { return Code & 0xff; }

private:
    int Code;
};

class TSqliteDatabase {
public:
    // Immutable: read-only without any lock or journal file, for a file in a folder where none can be
    // made; what a crashed writer left in its -wal is not seen.
    enum class TAccess { ReadOnly, ReadWrite, Immutable };

    // Opens the existing file at `path`; never creates one. A file that is not a database opens here and
    // fails at its first statement. Raises ESqliteError.
    TSqliteDatabase(const std::string& path, TAccess access);
    ~TSqliteDatabase();
    TSqliteDatabase(const TSqliteDatabase&) = delete;
    TSqliteDatabase& operator=(const TSqliteDatabase&) = delete;

    // Runs `sql`, which may hold several statements and answers no rows. Raises ESqliteError.
    void Execute(const char* sql);
    // The first column of the first row of `sql` as an integer (a pragma's value, a count).
    std::int64_t Integer(const char* sql);
    // How long a statement waits for another connection's lock before it fails as busy; `stop`, when
    // given, ends the wait at once when it answers true (it is asked every few milliseconds), and the
    // failure then says so: "database is locked (the wait for it was stopped)".
    void SetBusyTimeout(std::chrono::milliseconds timeout, std::function<bool()> stop = {});
    // Runs `sql` like Execute, again and again while another connection holds the file, until the busy
    // timeout or `stop` ends the wait: for statements SQLite answers busy at once, without waiting.
    void ExecuteWaiting(const char* sql);
    std::int64_t LastInsertRowId() const;

    sqlite3* Handle() const { return Db; }
    // Raises ESqliteError for `code` with the connection's current message.
    [[noreturn]] void Fail(int code) const;
    // That message: SQLite's, the system's reason, and whether a wait for the lock was stopped.
    std::string FailureText(int code) const;

private:
    // Answers whether SQLite should try again after `attempts` busy answers.
    static int OnBusy(void* database, int attempts);
    bool KeepWaiting(std::chrono::steady_clock::time_point since);

    sqlite3* Db = nullptr;
    std::chrono::milliseconds BusyTimeout{0};
    std::function<bool()> StopWaiting;
    std::chrono::steady_clock::time_point BusySince;
    bool WaitStopped = false;
};

// One prepared statement of a connection; parameters are numbered from 1, columns from 0.
class TSqliteStatement {
public:
    TSqliteStatement(TSqliteDatabase& database, std::string_view sql);
    ~TSqliteStatement();
    TSqliteStatement(const TSqliteStatement&) = delete;
    TSqliteStatement& operator=(const TSqliteStatement&) = delete;

    void Bind(int index, std::int64_t value);
    void Bind(int index, std::string_view text);
    // `bytes` as a blob.
    void BindBlob(int index, std::string_view bytes);
    // NULL for an empty optional.
    void BindOrNull(int index, const std::optional<std::string>& text);
    // Runs one step: true while a row is there to read, false when done. Raises ESqliteError.
    bool Step();
    // Back to before the first step, parameters kept.
    void Reset();

    std::int64_t Integer(int column) const;
    // The column's text; empty for NULL.
    std::string Text(int column) const;
    // The column's text, or nothing for NULL.
    std::optional<std::string> OptionalText(int column) const;
    // The column's bytes as a blob, or nothing for NULL.
    std::optional<std::string> OptionalBlob(int column) const;

private:
    TSqliteDatabase& Database;
    sqlite3_stmt* Statement = nullptr;
};

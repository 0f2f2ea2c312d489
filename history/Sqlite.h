#pragma once
// A small wrapper over SQLite's C library: a connection and its prepared statements own their handles,
// and every failure becomes an ESqliteError carrying SQLite's own message. No Qt here.

#include "Exception.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

// A call into SQLite failed. Message: SQLite's text ("file is not a database", "database is locked").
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
    enum class TAccess { ReadOnly, ReadWrite };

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
    // How long a statement waits for another connection's lock before it fails as busy.
    void SetBusyTimeout(int milliseconds);
    std::int64_t LastInsertRowId() const;

    sqlite3* Handle() const { return Db; }
    // Raises ESqliteError for `code` with the connection's current message.
    [[noreturn]] void Fail(int code) const;

private:
    sqlite3* Db = nullptr;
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

private:
    TSqliteDatabase& Database;
    sqlite3_stmt* Statement = nullptr;
};

#include "Sqlite.h"

#include <sqlite3.h>

TSqliteDatabase::TSqliteDatabase(const std::string& path, TAccess access)
{
    const int flags = (access == TAccess::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) |
                      SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_EXRESCODE;
    const int code = sqlite3_open_v2(path.c_str(), &Db, flags, nullptr);
    if (code != SQLITE_OK) {
        // The handle exists even when the open failed and holds the reason; it must still be closed.
        const std::string message = Db != nullptr ? sqlite3_errmsg(Db) : sqlite3_errstr(code);
        sqlite3_close(Db);
        Db = nullptr;
        throw ESqliteError(code, message);
    }
}

TSqliteDatabase::~TSqliteDatabase()
{
    sqlite3_close(Db);
}

void TSqliteDatabase::Fail(int code) const
{
    throw ESqliteError(code, sqlite3_errmsg(Db));
}

void TSqliteDatabase::Execute(const char* sql)
{
    const int code = sqlite3_exec(Db, sql, nullptr, nullptr, nullptr);
    if (code != SQLITE_OK)
        Fail(code);
}

std::int64_t TSqliteDatabase::Integer(const char* sql)
{
    TSqliteStatement statement(*this, sql);
    return statement.Step() ? statement.Integer(0) : 0;
}

void TSqliteDatabase::SetBusyTimeout(int milliseconds)
{
    sqlite3_busy_timeout(Db, milliseconds);
}

std::int64_t TSqliteDatabase::LastInsertRowId() const
{
    return sqlite3_last_insert_rowid(Db);
}

TSqliteStatement::TSqliteStatement(TSqliteDatabase& database, std::string_view sql) : Database(database)
{
    const int code = sqlite3_prepare_v2(database.Handle(), sql.data(), static_cast<int>(sql.size()), &Statement,
                                        nullptr);
    if (code != SQLITE_OK)
        database.Fail(code);
}

TSqliteStatement::~TSqliteStatement()
{
    sqlite3_finalize(Statement);
}

void TSqliteStatement::Bind(int index, std::int64_t value)
{
    if (const int code = sqlite3_bind_int64(Statement, index, value); code != SQLITE_OK)
        Database.Fail(code);
}

void TSqliteStatement::Bind(int index, std::string_view text)
{
    if (const int code = sqlite3_bind_text(Statement, index, text.data(), static_cast<int>(text.size()),
                                           SQLITE_TRANSIENT);
        code != SQLITE_OK)
        Database.Fail(code);
}

void TSqliteStatement::BindOrNull(int index, const std::optional<std::string>& text)
{
    if (text) {
        Bind(index, std::string_view(*text));
    } else if (const int code = sqlite3_bind_null(Statement, index); code != SQLITE_OK) {
        Database.Fail(code);
    }
}

bool TSqliteStatement::Step()
{
    const int code = sqlite3_step(Statement);
    if (code == SQLITE_ROW)
        return true;
    if (code == SQLITE_DONE)
        return false;
    // The statement must be reset before it can run again; the message is taken before that.
    ESqliteError error(code, sqlite3_errmsg(Database.Handle()));
    sqlite3_reset(Statement);
    throw error;
}

void TSqliteStatement::Reset()
{
    sqlite3_reset(Statement);
}

std::int64_t TSqliteStatement::Integer(int column) const
{
    return sqlite3_column_int64(Statement, column);
}

std::string TSqliteStatement::Text(int column) const
{
    return OptionalText(column).value_or(std::string());
}

std::optional<std::string> TSqliteStatement::OptionalText(int column) const
{
    const auto* text = sqlite3_column_text(Statement, column);
    if (text == nullptr)
        return std::nullopt;
    return std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(sqlite3_column_bytes(Statement, column)));
}

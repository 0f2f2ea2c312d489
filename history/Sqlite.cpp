/*
 * Opens SQLite files and runs SQL on them, turning SQLite's result codes into exceptions.
 * Statements borrow their connection and report failures through its Fail or FailureText, so they
 * must be destroyed before it: sqlite3_close refuses a connection that still has statements. A
 * statement is prepared, bound, stepped and read, then reset before it is bound again. Waiting for
 * a lock has two ways in, SQLite's busy callback and the loop of ExecuteWaiting, and both leave
 * the decision to KeepWaiting.
 */
#include "Sqlite.h"

#include <sqlite3.h>

#include <QCoreApplication>

#include <cerrno>
#include <cstring>
#include <thread>

namespace {

// `path` as a URI that opens it immutable: "file:/var/k5/history%3f.sqlite?immutable=1".
std::string ImmutableUri(const std::string& path)
{
    // The path is escaped character by character, so the "%" of an added escape is not escaped
    // again. On Windows "C:\k5\a.sqlite" becomes "file:/C:/k5/a.sqlite?immutable=1": the slash
    // before the drive keeps it part of an absolute path.
    std::string uri = "file:";
#ifdef _WIN32
    if (path.size() > 1 && path[1] == ':')
        uri += '/';
#endif
    for (const char c : path) {
        switch (c) {
        case '%': uri += "%25"; break;
        case '?': uri += "%3f"; break;
        case '#': uri += "%23"; break;
#ifdef _WIN32
        case '\\': uri += '/'; break;
#endif
        default: uri += c;
        }
    }
    return uri + "?immutable=1";
}

// The errno of the system call that failed for `db`. SQLite keeps it with the connection only for some
// calls (an open); a failed write's errno stays with the file.
int SystemError(sqlite3* db)
{
    // SQLite leaves no handle when it could not allocate one, so there is nothing to ask.
    if (db == nullptr)
        return 0;
    int error = sqlite3_system_errno(db);
    if (error == 0 && sqlite3_file_control(db, "main", SQLITE_FCNTL_LAST_ERRNO, &error) != SQLITE_OK)
        error = 0;
    return error;
}

// SQLite's message for `code` on `db`, and the system's reason where a read, write or open of a file
// failed: "disk I/O error" alone says nothing of a full disk or a file-size limit.
std::string Message(sqlite3* db, int code)
{
    std::string message = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    int systemError = 0;
    // The low byte is the primary code; the bits above it tell the variants apart. A failed write
    // is 778 (0x30A), and 778 & 0xff is 10, SQLITE_IOERR.
    switch (code & 0xff) {
    case SQLITE_FULL: systemError = ENOSPC; break;  // SQLite keeps no errno for a full disk
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN: systemError = SystemError(db); break;
    default: break;
    }
    if (systemError != 0)
        message += std::string(" (") + std::strerror(systemError) + ")";
    return message;
}

}  // namespace

TSqliteDatabase::TSqliteDatabase(const std::string& path, TAccess access)
{
    // NOMUTEX leaves out the connection's own lock, so two threads must not use it at the same
    // time. EXRESCODE makes the open itself answer extended codes, which is why codes are masked
    // before they are compared. Without SQLITE_OPEN_CREATE a missing file is an error.
    int flags = SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_EXRESCODE;
    flags |= access == TAccess::ReadWrite ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY;
    if (access == TAccess::Immutable)
        flags |= SQLITE_OPEN_URI;
    const std::string name = access == TAccess::Immutable ? ImmutableUri(path) : path;
    const int code = sqlite3_open_v2(name.c_str(), &Db, flags, nullptr);
    if (code != SQLITE_OK) {
        // The handle exists even when the open failed and holds the reason; it must still be closed.
        const std::string message = Message(Db, code);
        // A constructor that throws gets no destructor call, so the handle is closed here, after
        // its message has been copied.
        sqlite3_close(Db);
        Db = nullptr;
        throw ESqliteError(code, message);
    }
}

TSqliteDatabase::~TSqliteDatabase()
{
    sqlite3_close(Db);
}

std::string TSqliteDatabase::FailureText(int code) const
{
    std::string message = Message(Db, code);
    if ((code & 0xff) == SQLITE_BUSY && WaitStopped)
        message = QCoreApplication::translate("History", "%1 (the wait for it was stopped)")
                      .arg(QString::fromStdString(message))
                      .toStdString();
    return message;
}

void TSqliteDatabase::Fail(int code) const
{
    throw ESqliteError(code, FailureText(code));
}

void TSqliteDatabase::Execute(const char* sql)
{
    const int code = sqlite3_exec(Db, sql, nullptr, nullptr, nullptr);
    if (code != SQLITE_OK)
        Fail(code);
}

std::int64_t TSqliteDatabase::Integer(const char* sql)
{
    // A query without rows gives 0, and so does a NULL, which SQLite converts to 0; a caller
    // cannot tell these from a stored 0.
    TSqliteStatement statement(*this, sql);
    return statement.Step() ? statement.Integer(0) : 0;
}

void TSqliteDatabase::SetBusyTimeout(std::chrono::milliseconds timeout, std::function<bool()> stop)
{
    BusyTimeout = timeout;
    StopWaiting = std::move(stop);
    // SQLite keeps `this` for the callback, so the object must stay at its address, which the
    // deleted copy operations ensure. `stop` is called on the thread that runs the statement, in
    // the middle of that statement.
    sqlite3_busy_handler(Db, &TSqliteDatabase::OnBusy, this);
}

bool TSqliteDatabase::KeepWaiting(std::chrono::steady_clock::time_point since)
{
    // Asked before the clock, so that a stop coming together with the timeout is still reported as
    // a stop. With a timeout of 0 the check below fails at the first call, and nothing is waited
    // for.
    if (StopWaiting && StopWaiting()) {
        WaitStopped = true;
        return false;
    }
    if (std::chrono::steady_clock::now() - since >= BusyTimeout)
        return false;
    // Another programmer's write holds the lock for well under a millisecond.
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    return true;
}

int TSqliteDatabase::OnBusy(void* database, int attempts)
{
    auto* self = static_cast<TSqliteDatabase*>(database);
    // SQLite counts the calls for one lock from 0, so the clock starts anew with each lock waited
    // for. The timeout therefore limits a single wait, not the whole statement.
    if (attempts == 0)
        self->BusySince = std::chrono::steady_clock::now();
    return self->KeepWaiting(self->BusySince) ? 1 : 0;
}

void TSqliteDatabase::ExecuteWaiting(const char* sql)
{
    // Taken once, before the first try, so the timeout covers the repeats together. If SQLite did
    // call OnBusy during a try and that ran out of time, this earlier start has run out too, and
    // the loop does not begin a second full wait. A retry runs `sql` from its first statement, so
    // it must be fit to be repeated from there.
    const auto since = std::chrono::steady_clock::now();
    for (;;) {
        const int code = sqlite3_exec(Db, sql, nullptr, nullptr, nullptr);
        if (code == SQLITE_OK)
            return;
        if ((code & 0xff) != SQLITE_BUSY || !KeepWaiting(since))
            Fail(code);
    }
}

std::int64_t TSqliteDatabase::LastInsertRowId() const
{
    return sqlite3_last_insert_rowid(Db);
}

TSqliteStatement::TSqliteStatement(TSqliteDatabase& database, std::string_view sql) : Database(database)
{
    // The length is passed because a string_view need not end in a zero. Only the first statement
    // of `sql` is compiled; the null last argument drops the rest. On failure SQLite leaves
    // Statement null, so throwing from here leaks nothing.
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
    // SQLITE_TRANSIENT makes SQLite copy the text before the call returns, so the caller's buffer
    // may go at once. A statement that has been stepped must be reset before binding, or SQLite
    // answers SQLITE_MISUSE.
    if (const int code = sqlite3_bind_text(Statement, index, text.data(), static_cast<int>(text.size()),
                                           SQLITE_TRANSIENT);
        code != SQLITE_OK)
        Database.Fail(code);
}

void TSqliteStatement::BindBlob(int index, std::string_view bytes)
{
    if (const int code = sqlite3_bind_blob(Statement, index, bytes.data(), static_cast<int>(bytes.size()),
                                           SQLITE_TRANSIENT);
        code != SQLITE_OK)
        Database.Fail(code);
}

void TSqliteStatement::BindOrNull(int index, const std::optional<std::string>& text)
{
    // An empty string that is present is bound as empty text, not as NULL.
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
    ESqliteError error(code, Database.FailureText(code));
    sqlite3_reset(Statement);
    throw error;
}

void TSqliteStatement::Reset()
{
    // The result is ignored because sqlite3_reset only repeats the error of the last step, which
    // Step has already thrown.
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
    // The text is fetched before its length: fetching may convert the value, and
    // sqlite3_column_bytes then counts the converted form. Using the length keeps text after an
    // embedded zero.
    const auto* text = sqlite3_column_text(Statement, column);
    if (text == nullptr)
        return std::nullopt;
    return std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(sqlite3_column_bytes(Statement, column)));
}

std::optional<std::string> TSqliteStatement::OptionalBlob(int column) const
{
    // The type is asked first because sqlite3_column_blob gives a null pointer for a blob of no
    // bytes as well as for NULL. The first becomes an empty string, the second no value.
    if (sqlite3_column_type(Statement, column) == SQLITE_NULL)
        return std::nullopt;
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(Statement, column));
    const int count = sqlite3_column_bytes(Statement, column);
    return count > 0 ? std::string(bytes, static_cast<std::size_t>(count)) : std::string();
}

#include "ProgrammingHistory.h"

#include "HistoryColumns.h"
#include "HistoryTrace.h"
#include "PortableCopy.h"
#include "ProgramResult.h"
#include "ShownText.h"
#include "Sqlite.h"

#include <sqlite3.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUuid>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>

#ifndef _WIN32
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// How long a write waits for another programmer's write to end before the history gives up on this
// attempt. Each write holds the lock for well under a millisecond.
constexpr std::chrono::milliseconds BusyTimeout{5000};

// A reason in the user's language, with `arguments` in place of %1, %2, ...
template <typename... TArguments>
Exception Refusal(const char* source, const TArguments&... arguments)
{
    QString text = QCoreApplication::translate("History", source);
    if constexpr (sizeof...(arguments) > 0)
        text = text.arg(arguments...);
    return Exception(text.toStdString());
}

Exception NotRegularFile()
{
    return Refusal(QT_TRANSLATE_NOOP("History", "not a regular file"));
}

Exception IsFolder()
{
    return Refusal(QT_TRANSLATE_NOOP("History", "is a folder"));
}

// The moment bound to parameter 1 (milliseconds since 1970 in UTC), in UTC with milliseconds as SQLite
// writes it: 2026-12-16T07:41:09.512Z.
#define K5_HISTORY_TIME "strftime('%Y-%m-%dT%H:%M:%fZ', ?1 / 1000.0, 'unixepoch')"

std::int64_t Milliseconds(std::chrono::system_clock::time_point moment)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(moment.time_since_epoch()).count();
}

// The table as a history of this version sets it up, one line per column.
std::string CreateTable()
{
    std::string sql = "\nCREATE TABLE attempts (";
    for (std::size_t i = 0; i < HistoryColumns.size(); ++i) {
        const std::string name = HistoryColumns[i].Name;
        sql += (i > 0 ? ",\n    " : "\n    ") + name + std::string(name.size() < 14 ? 14 - name.size() : 1, ' ') +
               HistoryColumns[i].Declaration;
    }
    return sql + "\n)";
}

// The trace, added with version 2.
constexpr const THistoryColumn& FindTraceColumn()
{
    for (const THistoryColumn& column : HistoryColumns)
        if (column.Role == EHistoryColumnRole::Trace)
            return column;
    throw "the history has a trace column";
}
constexpr const THistoryColumn& TraceColumn = FindTraceColumn();

// Version 1 had no traces.
std::string AddTraces()
{
    return std::string("ALTER TABLE attempts ADD COLUMN ") + TraceColumn.Name + " " + TraceColumn.Declaration;
}

// Version 4 added the identity: each of its columns is added where it is missing, so that a history
// brought up by any way keeps its rows and gains the columns once.
constexpr const char* IndexSondes = "CREATE INDEX IF NOT EXISTS attempts_by_sonde ON attempts (sonde, id)";

bool HasColumn(TSqliteDatabase& database, const char* column)
{
    TSqliteStatement select(database, "SELECT count(*) FROM pragma_table_info('attempts') WHERE name = ?");
    select.Bind(1, std::string_view(column));
    select.Step();
    return select.Integer(0) != 0;
}

bool HasTable(TSqliteDatabase& database, const char* table)
{
    TSqliteStatement select(database, "SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name = ?");
    select.Bind(1, std::string_view(table));
    select.Step();
    return select.Integer(0) != 0;
}

void AddIdentities(TSqliteDatabase& database)
{
    for (const THistoryColumn& column : HistoryColumns)
        if (column.Role == EHistoryColumnRole::Identity && !HasColumn(database, column.Name))
            database.Execute((std::string("ALTER TABLE attempts ADD COLUMN ") + column.Name + " " +
                              column.Declaration).c_str());
    database.Execute(IndexSondes);
}

// The file's own identity, made once: 128 random bits as hexadecimal digits.
void AddFileIdentity(TSqliteDatabase& database)
{
    database.Execute("CREATE TABLE history_identity (identity TEXT NOT NULL)");
    TSqliteStatement insert(database, "INSERT INTO history_identity (identity) VALUES (?)");
    insert.Bind(1, QUuid::createUuid().toString(QUuid::Id128).toStdString());
    insert.Step();
}

// The station network's last successful sync of this file: one row, replaced by each.
void AddNetworkSync(TSqliteDatabase& database)
{
    database.Execute("CREATE TABLE network_sync (server TEXT NOT NULL, last_sync TEXT NOT NULL)");
}

std::optional<std::string> FileIdentityOf(TSqliteDatabase& database)
{
    if (!HasTable(database, "history_identity"))
        return std::nullopt;
    TSqliteStatement select(database, "SELECT identity FROM history_identity LIMIT 1");
    return select.Step() ? select.OptionalText(0) : std::nullopt;
}

// Whether the table has every column of the identity.
bool HasIdentities(TSqliteDatabase& database)
{
    for (const THistoryColumn& column : HistoryColumns)
        if (column.Role == EHistoryColumnRole::Identity && !HasColumn(database, column.Name))
            return false;
    return true;
}

// What a select of attempts reads: the columns of an entry in key order, the identity's NULL where the
// table has none yet.
std::string EntrySelect(bool identities)
{
    std::string names;
    for (const THistoryColumn* column : HistoryKeyColumns())
        names += (names.empty() ? "" : ", ") +
                 std::string(column->Role == EHistoryColumnRole::Identity && !identities ? "NULL" : column->Name);
    return "SELECT " + names;
}

// The file system's name of `path`, which is UTF-8 as SQLite takes it; Windows would read a plain string
// in the user's ANSI code page, and miss a file in a folder named in other letters.
std::filesystem::path FileSystemPath(const std::string& path)
{
#ifdef _WIN32
    return std::filesystem::path(std::u8string(path.begin(), path.end()));
#else
    return path;
#endif
}

// The table's version in the file at `path`: 0 for an empty file (nothing set up yet),
// HistorySchemaVersion for a history. Raises an Exception with the reason for anything else, and
// ESqliteError when the file is no database or a damaged one (the first read of its header finds out).
int SchemaVersion(TSqliteDatabase& database, const std::string& path)
{
    const std::int64_t version = database.Integer("PRAGMA user_version");
    // SQLite itself refuses a file with fewer pages than its header counts, but takes a last page cut
    // short as if the rest were zeros, and writing there would change the file.
    const std::int64_t pageSize = database.Integer("PRAGMA page_size");
    std::error_code error;
    if (const auto bytes = std::filesystem::file_size(FileSystemPath(path), error); !error && pageSize > 0 && bytes % pageSize != 0)
        throw Refusal(QT_TRANSLATE_NOOP("History", "the database is cut short (%1 bytes, not a whole number of %2-byte "
                                                   "pages)"),
                      QString::number(bytes), QString::number(pageSize));
    if (version > HistorySchemaVersion)
        throw Refusal(QT_TRANSLATE_NOOP("History", "written by a newer version of the programmer (history version %1, "
                                                   "this program knows %2)"),
                      QString::number(version), QString::number(HistorySchemaVersion));
    if (version == 0 && database.Integer("SELECT count(*) FROM sqlite_schema") != 0)
        throw Refusal(QT_TRANSLATE_NOOP("History", "not a programming history (a database with other tables)"));
    if (version < 0)
        throw Refusal(QT_TRANSLATE_NOOP("History", "not a programming history (history version %1)"),
                      QString::number(version));
    return static_cast<int>(version);
}

// What lies at `path`: nothing, or a regular file, answered as the name SQLite is to open (links
// followed once, here). Anything else is refused before SQLite sees it: its open of a FIFO blocks for
// good, and beside a device or in a folder it would make journal files of its own.
std::optional<std::string> RegularFileAt(const std::string& path)
{
#ifdef _WIN32
    std::error_code error;
    const auto status = std::filesystem::status(FileSystemPath(path), error);
    if (status.type() == std::filesystem::file_type::not_found)
        return std::nullopt;
    if (error)
        throw Exception(error.message());
    if (std::filesystem::is_directory(status))
        throw IsFolder();
    if (!std::filesystem::is_regular_file(status))
        throw NotRegularFile();
    return path;
#else
    // O_PATH opens nothing: not a FIFO, which would block, nor a device.
    const int resolved = open(path.c_str(), O_PATH | O_CLOEXEC);
    if (resolved < 0) {
        if (errno == ENOENT)
            return std::nullopt;
        throw Exception(std::strerror(errno));
    }
    struct stat status {};
    const bool known = fstat(resolved, &status) == 0;
    const int statError = errno;
    char target[PATH_MAX];
    const ssize_t length = readlink(("/proc/self/fd/" + std::to_string(resolved)).c_str(), target, sizeof target);
    close(resolved);
    if (!known)
        throw Exception(std::strerror(statError));
    if (S_ISDIR(status.st_mode))
        throw IsFolder();
    if (!S_ISREG(status.st_mode))
        throw NotRegularFile();
    return length > 0 && static_cast<std::size_t>(length) < sizeof target ? std::string(target, static_cast<std::size_t>(length))
                                                                         : path;
#endif
}

// A damaged history is not written into: a write could spread the damage over what still reads well.
void RequireIntact(TSqliteDatabase& database)
{
    TSqliteStatement check(database, "PRAGMA quick_check(1)");
    if (check.Step() && check.Text(0) != "ok")
        throw Refusal(QT_TRANSLATE_NOOP("History", "the database is damaged (%1)"), QString::fromStdString(check.Text(0)));
}

// Whether this process may write the file at `file`.
bool MayWrite(const std::string& file)
{
#ifdef _WIN32
    return QFileInfo(QString::fromStdString(file)).isWritable();
#else
    return access(file.c_str(), W_OK) == 0;
#endif
}

// Whether a -wal or -shm file lies beside `file`: a programmer has it open, or one killed left them.
bool JournalBeside(const std::string& file)
{
    std::error_code error;
    return std::filesystem::exists(FileSystemPath(file + "-wal"), error) ||
           std::filesystem::exists(FileSystemPath(file + "-shm"), error);
}

// The history at `file` opened for reading. Read-write where it may, so that closing it as the last
// connection takes the -wal and -shm files away again; immutable where the folder takes no -shm, and
// where this process may not write the file and no programmer has it open: SQLite would make a -wal
// and -shm beside it that a reader which cannot write leaves behind.
std::unique_ptr<TSqliteDatabase> OpenForReading(const std::string& file, std::function<bool()> stop)
{
    if (!MayWrite(file) && !JournalBeside(file))
        return std::make_unique<TSqliteDatabase>(file, TSqliteDatabase::TAccess::Immutable);
    auto database = std::make_unique<TSqliteDatabase>(file, TSqliteDatabase::TAccess::ReadWrite);
    database->SetBusyTimeout(BusyTimeout, std::move(stop));
    try {
        database->Integer("PRAGMA user_version");
        return database;
    } catch (const ESqliteError& e) {
        if (e.PrimaryCode() != SQLITE_CANTOPEN && e.PrimaryCode() != SQLITE_READONLY)
            throw;
    }
    return std::make_unique<TSqliteDatabase>(file, TSqliteDatabase::TAccess::Immutable);
}

// Creates the file with mode 0600 unless it exists; the folders above it as needed.
void CreateIfMissing(const std::string& path)
{
    const QString name = QString::fromStdString(path);
    if (QFileInfo::exists(name))
        return;
    QDir().mkpath(QFileInfo(name).absolutePath());
    QFile file(name);
    // Another programmer may create it at the same moment: then it exists, and that is as good.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner) &&
        !QFileInfo::exists(name))
        throw Refusal(QT_TRANSLATE_NOOP("History", "cannot create the file (%1)"), file.errorString());
}

// The path and the reason (SQLite's or the system's words) shown with their controls escaped: the text
// goes to the window's status bar and to standard error.
[[noreturn]] void Unavailable(const std::string& path, const std::exception& e)
{
    throw EHistoryUnavailable(ShownText(path) + ": " + ShownText(e.what()));
}

}  // namespace

std::string HistoryPath()
{
#ifdef _WIN32
    // Windows keeps the environment in UTF-16; its 8-bit copy is in the ANSI code page, which would name
    // another file for a folder in other letters.
    const std::string named = qEnvironmentVariable("NIMBREL_K5_HISTORY").toStdString();
#else
    const std::string named = qgetenv("NIMBREL_K5_HISTORY").toStdString();
#endif
    if (!named.empty())
        return named;
    if (const std::optional<QString> folder = PortableFolder())
        return (*folder + QStringLiteral("/history.sqlite")).toStdString();
    // The same folder as QStandardPaths::AppDataLocation with the maker as organisation and the
    // program's name as application, whichever names a program set on its application object.
    return (QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
            QStringLiteral("/" K5_MAKER "/" K5_PROGRAM_NAME "/history.sqlite"))
        .toStdString();
}

// ---- Writing ---------------------------------------------------------------------------------

THistoryWriter::THistoryWriter(const std::string& path, std::function<bool()> stop) : Path(path)
{
    try {
        std::optional<std::string> file = RegularFileAt(path);
        if (!file) {
            CreateIfMissing(path);
            if (!(file = RegularFileAt(path)))
                throw Exception(std::strerror(ENOENT));
        }
        Database = std::make_unique<TSqliteDatabase>(*file, TSqliteDatabase::TAccess::ReadWrite);
        Database->SetBusyTimeout(BusyTimeout, std::move(stop));
        // Judged before anything is written: a file refused here is left exactly as it was. Looking and
        // setting up are one write transaction: several programmers may find the empty file at once,
        // and the first one sets it up.
        Database->Execute("BEGIN IMMEDIATE");
        const int version = SchemaVersion(*Database, *file);
        if (version == 0)
            Database->Execute(CreateTable().c_str());
        else if (version == 1)
            Database->Execute(AddTraces().c_str());
        // Each step adds what the file lacks, whichever steps brought it to its version.
        if (version < HistorySchemaVersion && !HasTable(*Database, "channels"))
            CreateAttemptChannelsTable(*Database);
        if (version < HistorySchemaVersion && !HasTable(*Database, "history_identity"))
            AddFileIdentity(*Database);
        if (version < HistorySchemaVersion && !HasTable(*Database, "network_sync"))
            AddNetworkSync(*Database);
        if (version < HistorySchemaVersion) {
            AddIdentities(*Database);
            Database->Execute(("PRAGMA user_version = " + std::to_string(HistorySchemaVersion)).c_str());
        }
        Database->Execute("COMMIT");
        if (version != 0)
            RequireIntact(*Database);
        // SQLite answers this busy at once while another programmer reads or writes the file.
        Database->ExecuteWaiting("PRAGMA journal_mode = WAL");
        // A crash of the programmer loses nothing committed; only a power cut may lose the last rows.
        Database->Execute("PRAGMA synchronous = NORMAL");
    } catch (const std::exception& e) {
        Fail(e);
    }
}

THistoryWriter::~THistoryWriter() = default;

void THistoryWriter::Fail(const std::exception& e) const
{
    Unavailable(Path, e);
}

std::int64_t THistoryWriter::Begin(const THistoryAttempt& attempt, std::chrono::system_clock::time_point started)
{
    try {
        // The attempt and its channels are one write: no reader sees the attempt without them.
        Database->Execute("BEGIN IMMEDIATE");
        // The start time is parameter 1, written by SQLite; the attempt's texts follow in column order.
        std::string names;
        std::string values = K5_HISTORY_TIME;
        std::vector<const THistoryColumn*> bound;
        for (const THistoryColumn& column : HistoryColumns) {
            if (column.Role == EHistoryColumnRole::StartTime) {
                names += (names.empty() ? "" : ", ") + std::string(column.Name);
            } else if (column.Role == EHistoryColumnRole::Started || column.Role == EHistoryColumnRole::Identity) {
                names += (names.empty() ? "" : ", ") + std::string(column.Name);
                bound.push_back(&column);
                values += ", ?" + std::to_string(bound.size() + 1);
            }
        }
        TSqliteStatement insert(*Database, "INSERT INTO attempts (" + names + ") VALUES (" + values + ")");
        insert.Bind(1, Milliseconds(started));
        THistoryEntry entry;
        entry.Attempt = attempt;
        for (std::size_t i = 0; i < bound.size(); ++i)
            insert.BindOrNull(static_cast<int>(i) + 2, bound[i]->Value(entry));
        insert.Step();
        const std::int64_t id = Database->LastInsertRowId();
        WriteAttemptChannels(*Database, id, attempt.Channels);
        Database->Execute("COMMIT");
        return id;
    } catch (const std::exception& e) {
        if (!sqlite3_get_autocommit(Database->Handle()))
            sqlite3_exec(Database->Handle(), "ROLLBACK", nullptr, nullptr, nullptr);
        Fail(e);
    }
}

void THistoryWriter::End(std::int64_t id, std::string_view result, std::string_view message, const TExchangeTrace& trace,
                         std::chrono::system_clock::time_point ended)
{
    try {
        // The end time is parameter 1, written by SQLite; the result, message and trace follow in
        // column order, the row's id last.
        THistoryEntry entry;
        entry.Result = std::string(result);
        entry.Message = std::string(message);
        std::string assignments;
        int parameter = 1;
        for (const THistoryColumn& column : HistoryColumns) {
            if (column.Role == EHistoryColumnRole::EndTime)
                assignments += (assignments.empty() ? "" : ", ") + std::string(column.Name) + " = " K5_HISTORY_TIME;
            else if (column.Role == EHistoryColumnRole::Ended || column.Role == EHistoryColumnRole::Trace)
                assignments += (assignments.empty() ? "" : ", ") + std::string(column.Name) + " = ?" +
                               std::to_string(++parameter);
        }
        TSqliteStatement update(*Database, "UPDATE attempts SET " + assignments + " WHERE id = ?" +
                                               std::to_string(parameter + 1));
        update.Bind(1, Milliseconds(ended));
        parameter = 1;
        for (const THistoryColumn& column : HistoryColumns) {
            if (column.Role == EHistoryColumnRole::Ended)
                update.BindOrNull(++parameter, column.Value(entry));
            else if (column.Role == EHistoryColumnRole::Trace)
                update.BindBlob(++parameter, TraceRecord(trace));
        }
        update.Bind(parameter + 1, id);
        update.Step();
    } catch (const std::exception& e) {
        Fail(e);
    }
}

std::string THistoryWriter::FileIdentity()
{
    try {
        return FileIdentityOf(*Database).value_or(std::string());
    } catch (const std::exception& e) {
        Fail(e);
    }
}

void THistoryWriter::RecordSync(const std::string& server, std::chrono::system_clock::time_point at)
{
    try {
        Database->Execute("BEGIN IMMEDIATE");
        Database->Execute("DELETE FROM network_sync");
        TSqliteStatement insert(*Database, "INSERT INTO network_sync (server, last_sync) VALUES (?2, " K5_HISTORY_TIME ")");
        insert.Bind(1, Milliseconds(at));
        insert.Bind(2, std::string_view(server));
        insert.Step();
        Database->Execute("COMMIT");
    } catch (const std::exception& e) {
        if (!sqlite3_get_autocommit(Database->Handle()))
            sqlite3_exec(Database->Handle(), "ROLLBACK", nullptr, nullptr, nullptr);
        Fail(e);
    }
}

// ---- Reading ---------------------------------------------------------------------------------

namespace {

// The attempt in the current row of a statement that selects EntrySelect's columns first.
THistoryEntry EntryOfRow(const TSqliteStatement& select)
{
    THistoryEntry entry;
    const auto columns = HistoryKeyColumns();
    for (std::size_t i = 0; i < columns.size(); ++i)
        columns[i]->Read(entry, select.OptionalText(static_cast<int>(i)));
    return entry;
}

}  // namespace

THistoryReader::THistoryReader(const std::string& path, std::function<bool()> stop) : Path(path)
{
    try {
        const std::optional<std::string> file = RegularFileAt(path);
        if (!file)
            return;
        Database = OpenForReading(*file, std::move(stop));
        // One read: a history being set up by a programmer right now is seen before or after, whole.
        Database->Execute("BEGIN");
        Version = SchemaVersion(*Database, *file);
        if (Version != 0) {
            NewestId = Database->Integer("SELECT ifnull(max(id), 0) FROM attempts");
            Identities = HasIdentities(*Database);
        }
        Database->Execute("COMMIT");
    } catch (const std::exception& e) {
        Fail(e);
    }
}

std::int64_t THistoryReader::Count()
{
    if (Rows)
        return *Rows;
    if (NewestId == 0)
        return *(Rows = 0);
    try {
        TSqliteStatement count(*Database, "SELECT count(*) FROM attempts WHERE id <= ?");
        count.Bind(1, NewestId);
        count.Step();
        Rows = count.Integer(0);
    } catch (const std::exception& e) {
        Fail(e);
    }
    return *Rows;
}

THistoryReader::~THistoryReader() = default;

void THistoryReader::Fail(const std::exception& e) const
{
    Unavailable(Path, e);
}

std::vector<THistoryEntry> THistoryReader::Newest(std::int64_t offset, std::int64_t count)
{
    std::vector<THistoryEntry> entries;
    if (NewestId == 0)
        return entries;
    try {
        TSqliteStatement select(*Database, EntrySelect(Identities) +
                                               " FROM attempts WHERE id <= ? ORDER BY id DESC LIMIT ? OFFSET ?");
        select.Bind(1, NewestId);
        select.Bind(2, count);
        select.Bind(3, offset);
        std::optional<TAttemptChannelsReader> channels;
        if (Version >= AttemptChannelsVersion)
            channels.emplace(*Database);
        while (select.Step()) {
            entries.push_back(EntryOfRow(select));
            if (channels)
                entries.back().Attempt.Channels = channels->Of(entries.back().Id);
        }
    } catch (const std::exception& e) {
        Fail(e);
    }
    return entries;
}

std::optional<THistoryTrace> THistoryReader::Traced(std::optional<std::int64_t> id)
{
    const std::int64_t wanted = id.value_or(NewestId);
    if (NewestId == 0 || wanted < 1 || wanted > NewestId)
        return std::nullopt;
    try {
        // A version-1 history has no traces.
        TSqliteStatement select(*Database, EntrySelect(Identities) + ", " + (Version >= 2 ? TraceColumn.Name : "NULL") +
                                               " FROM attempts WHERE id = ?");
        select.Bind(1, wanted);
        if (!select.Step())
            return std::nullopt;
        THistoryTrace traced{EntryOfRow(select), std::nullopt, false};
        if (Version >= AttemptChannelsVersion)
            traced.Entry.Attempt.Channels = TAttemptChannelsReader(*Database).Of(wanted);
        if (const std::optional<std::string> record = select.OptionalBlob(static_cast<int>(HistoryKeyCount()))) {
            traced.Trace = TraceOfRecord(*record);
            traced.Damaged = !traced.Trace;
        }
        return traced;
    } catch (const std::exception& e) {
        Fail(e);
    }
}

std::int64_t THistoryReader::CountOfSonde(const std::string& sonde)
{
    if (NewestId == 0 || !Identities)
        return 0;
    try {
        TSqliteStatement count(*Database, "SELECT count(*) FROM attempts WHERE sonde = ? AND id <= ?");
        count.Bind(1, std::string_view(sonde));
        count.Bind(2, NewestId);
        count.Step();
        return count.Integer(0);
    } catch (const std::exception& e) {
        Fail(e);
    }
}

std::vector<THistoryEntry> THistoryReader::OfSonde(const std::string& sonde, std::int64_t offset, std::int64_t count)
{
    std::vector<THistoryEntry> entries;
    if (NewestId == 0 || !Identities)
        return entries;
    try {
        // Read through the index by sonde: as quick in a long history as the newest attempts are.
        TSqliteStatement select(*Database, EntrySelect(true) +
                                               " FROM attempts WHERE sonde = ? AND id <= ? ORDER BY id DESC "
                                               "LIMIT ? OFFSET ?");
        select.Bind(1, std::string_view(sonde));
        select.Bind(2, NewestId);
        select.Bind(3, count);
        select.Bind(4, offset);
        while (select.Step())
            entries.push_back(EntryOfRow(select));
    } catch (const std::exception& e) {
        Fail(e);
    }
    return entries;
}

std::optional<THistoryEntry> THistoryReader::SameNameElsewhere(const THistoryAttempt& attempt,
                                                               std::chrono::system_clock::time_point since)
{
    const std::optional<std::string>& name = attempt.Callsign ? attempt.Callsign : attempt.Identifier;
    const std::optional<std::string>& sonde = attempt.Identity.Sonde;
    if (NewestId == 0 || !Identities || !sonde || !name)
        return std::nullopt;
    try {
        TSqliteStatement moment(*Database, "SELECT " K5_HISTORY_TIME);
        moment.Bind(1, Milliseconds(since));
        moment.Step();
        const std::string from = moment.Text(0);
        // Newest first, and only as far back as `since`: the rows of a few hours, however long the
        // history. A start's text sorts as its time, and the rows are in the order they started.
        TSqliteStatement select(*Database, EntrySelect(true) + " FROM attempts WHERE id <= ? ORDER BY id DESC");
        select.Bind(1, NewestId);
        const std::string success = ProgramResultName(prSuccess).toStdString();
        while (select.Step()) {
            THistoryEntry entry = EntryOfRow(select);
            if (entry.Started < from)
                break;
            const THistoryAttempt& other = entry.Attempt;
            const std::optional<std::string>& otherName = attempt.Callsign ? other.Callsign : other.Identifier;
            if (entry.Result == success && other.Mode == attempt.Mode && otherName == name && other.Identity.Sonde &&
                other.Identity.Sonde != sonde)
                return entry;
        }
        return std::nullopt;
    } catch (const std::exception& e) {
        Fail(e);
    }
}

std::optional<std::string> THistoryReader::FileIdentity()
{
    if (!Database)
        return std::nullopt;
    try {
        return FileIdentityOf(*Database);
    } catch (const std::exception& e) {
        Fail(e);
    }
}

std::optional<THistorySync> THistoryReader::LastSync()
{
    if (!Database)
        return std::nullopt;
    try {
        if (!HasTable(*Database, "network_sync"))
            return std::nullopt;
        TSqliteStatement select(*Database, "SELECT server, last_sync FROM network_sync LIMIT 1");
        if (!select.Step())
            return std::nullopt;
        return THistorySync{select.Text(0), select.Text(1)};
    } catch (const std::exception& e) {
        Fail(e);
    }
}

std::int64_t THistoryReader::CountUnsent()
{
    const std::optional<THistorySync> last = LastSync();
    if (!last)
        return Count();
    try {
        // A time's text sorts as the time: the attempts' and the sync's are written alike.
        TSqliteStatement count(*Database, "SELECT count(*) FROM attempts WHERE id <= ?1 AND (started >= ?2 OR ended >= ?2)");
        count.Bind(1, NewestId);
        count.Bind(2, std::string_view(last->At));
        count.Step();
        return count.Integer(0);
    } catch (const std::exception& e) {
        Fail(e);
    }
}

#pragma once
// The history's columns, written once: the table's schema, what an attempt binds when it starts and
// when it ends, what a read takes from a row, and the keys of --json, --csv and the window's export all
// come from HistoryColumns. Columns are only ever added, at the end: an older history keeps its rows.

#include "ProgrammingHistory.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <type_traits>

enum class EHistoryColumnRole {
    Id,         // the row's number, given by SQLite
    StartTime,  // the moment the attempt started, bound as milliseconds and written by SQLite
    EndTime,    // the moment it ended, likewise
    Started,    // a text known when the attempt starts
    Ended,      // a text known when it ends
    Trace,      // the exchange's trace, stored and read apart from the entry (no key)
    Identity,   // a text of the sonde's identity, known when the attempt starts; added with version 4,
                // so an older file that nobody has brought up yet lacks it
};

struct THistoryColumn {
    const char* Name;         // the column's name and its key
    const char* Declaration;  // its type in the schema
    EHistoryColumnRole Role;
    // The entry's value in this column; nothing for what was not recorded.
    std::optional<std::string> (*Value)(const THistoryEntry& entry);
    // Puts a value read from this column into the entry.
    void (*Read)(THistoryEntry& entry, const std::optional<std::string>& value);
};

namespace HistoryColumnAccess {

template <typename TField>
void Assign(TField& field, const std::optional<std::string>& value)
{
    if constexpr (std::is_same_v<TField, std::string>)
        field = value.value_or(std::string());
    else
        field = value;
}

template <auto Member>
std::optional<std::string> EntryValue(const THistoryEntry& entry)
{
    return entry.*Member;
}

template <auto Member>
void ReadEntry(THistoryEntry& entry, const std::optional<std::string>& value)
{
    Assign(entry.*Member, value);
}

template <auto Member>
std::optional<std::string> AttemptValue(const THistoryEntry& entry)
{
    return entry.Attempt.*Member;
}

template <auto Member>
void ReadAttempt(THistoryEntry& entry, const std::optional<std::string>& value)
{
    Assign(entry.Attempt.*Member, value);
}

inline std::optional<std::string> IdValue(const THistoryEntry& entry)
{
    return std::to_string(entry.Id);
}

inline void ReadId(THistoryEntry& entry, const std::optional<std::string>& value)
{
    entry.Id = value ? std::stoll(*value) : 0;
}

inline std::optional<std::string> NoValue(const THistoryEntry&)
{
    return std::nullopt;
}

inline void ReadNothing(THistoryEntry&, const std::optional<std::string>&) {}

template <auto Member>
constexpr THistoryColumn EntryColumn(const char* name, const char* declaration, EHistoryColumnRole role)
{
    return {name, declaration, role, &EntryValue<Member>, &ReadEntry<Member>};
}

template <auto Member>
constexpr THistoryColumn AttemptColumn(const char* name, const char* declaration)
{
    return {name, declaration, EHistoryColumnRole::Started, &AttemptValue<Member>, &ReadAttempt<Member>};
}

template <auto Member>
std::optional<std::string> IdentityValue(const THistoryEntry& entry)
{
    return entry.Attempt.Identity.*Member;
}

template <auto Member>
void ReadIdentity(THistoryEntry& entry, const std::optional<std::string>& value)
{
    entry.Attempt.Identity.*Member = value;
}

template <auto Member>
constexpr THistoryColumn IdentityColumn(const char* name)
{
    return {name, "TEXT", EHistoryColumnRole::Identity, &IdentityValue<Member>, &ReadIdentity<Member>};
}

}  // namespace HistoryColumnAccess

inline constexpr std::array<THistoryColumn, 21> HistoryColumns{{
    {"id", "INTEGER PRIMARY KEY", EHistoryColumnRole::Id, &HistoryColumnAccess::IdValue, &HistoryColumnAccess::ReadId},
    HistoryColumnAccess::EntryColumn<&THistoryEntry::Started>("started", "TEXT NOT NULL", EHistoryColumnRole::StartTime),
    HistoryColumnAccess::EntryColumn<&THistoryEntry::Ended>("ended", "TEXT", EHistoryColumnRole::EndTime),
    HistoryColumnAccess::AttemptColumn<&THistoryAttempt::Program>("program", "TEXT NOT NULL"),
    HistoryColumnAccess::AttemptColumn<&THistoryAttempt::Version>("version", "TEXT NOT NULL"),
    HistoryColumnAccess::AttemptColumn<&THistoryAttempt::Port>("port", "TEXT NOT NULL"),
    HistoryColumnAccess::AttemptColumn<&THistoryAttempt::Device>("device", "TEXT NOT NULL"),
    HistoryColumnAccess::EntryColumn<&THistoryEntry::Result>("result", "TEXT", EHistoryColumnRole::Ended),
    HistoryColumnAccess::EntryColumn<&THistoryEntry::Message>("message", "TEXT", EHistoryColumnRole::Ended),
    HistoryColumnAccess::AttemptColumn<&THistoryAttempt::Mode>("mode", "TEXT NOT NULL"),
    HistoryColumnAccess::AttemptColumn<&THistoryAttempt::Callsign>("callsign", "TEXT"),
    HistoryColumnAccess::AttemptColumn<&THistoryAttempt::Identifier>("identifier", "TEXT"),
    HistoryColumnAccess::AttemptColumn<&THistoryAttempt::Setup>("setup", "TEXT NOT NULL"),
    HistoryColumnAccess::AttemptColumn<&THistoryAttempt::Configuration>("configuration", "TEXT NOT NULL"),
    HistoryColumnAccess::AttemptColumn<&THistoryAttempt::Profile>("profile", "TEXT"),
    // Added by history version 2 (AddTraces brings a version-1 table up to it).
    {"trace", "BLOB", EHistoryColumnRole::Trace, &HistoryColumnAccess::NoValue, &HistoryColumnAccess::ReadNothing},
    // Added by history version 4 (AddIdentities adds each where a file lacks it).
    HistoryColumnAccess::IdentityColumn<&TSondeIdentity::Sonde>("sonde"),
    HistoryColumnAccess::IdentityColumn<&TSondeIdentity::Operator>("operator"),
    HistoryColumnAccess::IdentityColumn<&TSondeIdentity::Station>("station"),
    HistoryColumnAccess::IdentityColumn<&TSondeIdentity::Flight>("flight"),
    HistoryColumnAccess::IdentityColumn<&TSondeIdentity::Note>("note"),
}};

// How many columns are keys of an attempt: every column but the trace.
constexpr std::size_t HistoryKeyCount()
{
    std::size_t count = 0;
    for (const THistoryColumn& column : HistoryColumns)
        count += column.Role != EHistoryColumnRole::Trace;
    return count;
}

// The columns that are an attempt's keys, in the table's order.
constexpr std::array<const THistoryColumn*, HistoryKeyCount()> HistoryKeyColumns()
{
    std::array<const THistoryColumn*, HistoryKeyCount()> keys{};
    std::size_t next = 0;
    for (const THistoryColumn& column : HistoryColumns)
        if (column.Role != EHistoryColumnRole::Trace)
            keys[next++] = &column;
    return keys;
}

// The keys of an attempt, in this order (only ever added to, at the end).
constexpr std::array<const char*, HistoryKeyCount()> HistoryKeyNames()
{
    std::array<const char*, HistoryKeyCount()> names{};
    const auto columns = HistoryKeyColumns();
    for (std::size_t i = 0; i < columns.size(); ++i)
        names[i] = columns[i]->Name;
    return names;
}
inline constexpr std::array<const char*, HistoryKeyCount()> HistoryKeys = HistoryKeyNames();

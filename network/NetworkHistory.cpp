/*
 * Queries the station network's attempts table and turns its rows into history entries.
 * SelectedColumns and EntriesOf both walk HistoryKeyColumns, and the order of that table is what
 * ties a result column to its field. Both queries must therefore select exactly SelectedColumns.
 */
#include "NetworkHistory.h"

#include "HistoryColumns.h"
#include "PgConnection.h"
#include "ProgramResult.h"

namespace {

// Every column an entry is read from, the station's first.
std::string SelectedColumns()
{
    std::string names = "network_station, local_id";
    for (const THistoryColumn* column : HistoryKeyColumns())
        if (column->Role != EHistoryColumnRole::Id)
            names += std::string(", ") + column->Name;
    return names;
}

std::vector<TNetworkEntry> EntriesOf(const TPgResult& rows)
{
    std::vector<TNetworkEntry> entries(static_cast<std::size_t>(rows.Rows()));
    for (int row = 0; row < rows.Rows(); ++row) {
        TNetworkEntry& entry = entries[static_cast<std::size_t>(row)];
        entry.Station = rows.Text(row, 0);
        // Column 0 is the station and column 1 local_id, which the Id key reads wherever it stands
        // in the table. The others count on from 2: keys in the order sonde, Id, mode would read
        // columns 2, 1 and 3.
        int column = 1;
        for (const THistoryColumn* key : HistoryKeyColumns())
            key->Read(entry.Entry, rows.Value(row, key->Role == EHistoryColumnRole::Id ? 1 : ++column));
    }
    return entries;
}

}  // namespace

std::vector<TNetworkEntry> NetworkNewest(TPgConnection& connection, const std::optional<std::string>& sonde,
                                         std::int64_t offset, std::int64_t count)
{
    // A NULL $1 lets every sonde through; the cast gives the parameter a type. Equal start times
    // are ordered by station and local_id, so that pages cut by OFFSET follow one order.
    return EntriesOf(connection.Execute(
        "SELECT " + SelectedColumns() + " FROM nimbrel_k5.attempts WHERE ($1::text IS NULL OR sonde = $1) "
        "ORDER BY started DESC, network_station, local_id DESC OFFSET $2 LIMIT $3",
        {sonde, std::to_string(offset), std::to_string(count)}));
}

std::optional<THistoryEntry> NetworkSameName(TPgConnection& connection, const THistoryAttempt& attempt,
                                             const std::string& since)
{
    // The callsign goes before the identifier, and the column compared below must follow the same
    // choice.
    const std::optional<std::string>& name = attempt.Callsign ? attempt.Callsign : attempt.Identifier;
    if (!attempt.Identity.Sonde || !name)
        return std::nullopt;
    const std::string nameColumn = attempt.Callsign ? "callsign" : "identifier";
    // Finds the latest success since `since` with the same mode and name but another sonde. Only
    // the column name, one of two literals, is joined into the text; the values go as parameters.
    std::vector<TNetworkEntry> entries = EntriesOf(connection.Execute(
        "SELECT " + SelectedColumns() + " FROM nimbrel_k5.attempts WHERE started >= $1 AND result = $2 AND mode = $3 "
        "AND " + nameColumn + " = $4 AND sonde IS NOT NULL AND sonde <> $5 ORDER BY started DESC LIMIT 1",
        {since, ProgramResultName(prSuccess).toStdString(), attempt.Mode, name, attempt.Identity.Sonde}));
    if (entries.empty())
        return std::nullopt;
    return std::move(entries.front().Entry);
}

#include "NetworkHistory.h"

#include "HistoryColumns.h"
#include "PgConnection.h"

namespace {

std::string SelectSql()
{
    std::string names = "network_station, local_id";
    for (const THistoryColumn* column : HistoryKeyColumns())
        if (column->Role != EHistoryColumnRole::Id)
            names += std::string(", ") + column->Name;
    return "SELECT " + names + " FROM nimbrel_k5.attempts WHERE ($1::text IS NULL OR sonde = $1) "
           "ORDER BY started DESC, network_station, local_id DESC OFFSET $2 LIMIT $3";
}

}  // namespace

std::vector<TNetworkEntry> NetworkNewest(TPgConnection& connection, const std::optional<std::string>& sonde,
                                         std::int64_t offset, std::int64_t count)
{
    const TPgResult rows = connection.Execute(SelectSql(), {sonde, std::to_string(offset), std::to_string(count)});
    std::vector<TNetworkEntry> entries(static_cast<std::size_t>(rows.Rows()));
    for (int row = 0; row < rows.Rows(); ++row) {
        TNetworkEntry& entry = entries[static_cast<std::size_t>(row)];
        entry.Station = rows.Text(row, 0);
        int column = 1;
        for (const THistoryColumn* key : HistoryKeyColumns())
            key->Read(entry.Entry, rows.Value(row, key->Role == EHistoryColumnRole::Id ? 1 : ++column));
    }
    return entries;
}

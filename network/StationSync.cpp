#include "StationSync.h"

#include "HistoryColumns.h"
#include "ProgrammingHistory.h"
#include "ShownQText.h"

#include <QCoreApplication>

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace {

// This unit's texts, under the context the catalogues keep them in.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(StationSync)
};

constexpr std::int64_t PageSize = 1000;

// The columns an attempt's row binds after history and local_id: every key but the row number.
std::vector<const THistoryColumn*> SentColumns()
{
    std::vector<const THistoryColumn*> columns;
    for (const THistoryColumn* column : HistoryKeyColumns())
        if (column->Role != EHistoryColumnRole::Id)
            columns.push_back(column);
    return columns;
}

// An attempt new to the server is inserted; one it holds unfinished is completed, and only then: a
// complete row is never written again.
std::string UpsertSql(const std::vector<const THistoryColumn*>& columns)
{
    std::string names = "history, local_id";
    std::string values = "$1, $2";
    std::string completion;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        names += std::string(", ") + columns[i]->Name;
        values += ", $" + std::to_string(i + 3);
        if (columns[i]->Role == EHistoryColumnRole::Ended || columns[i]->Role == EHistoryColumnRole::EndTime)
            completion += (completion.empty() ? "" : ", ") + std::string(columns[i]->Name) + " = EXCLUDED." + columns[i]->Name;
    }
    return "INSERT INTO nimbrel_k5.attempts (" + names + ") VALUES (" + values +
           ") ON CONFLICT (network_station, history, local_id) DO UPDATE SET " + completion +
           " WHERE nimbrel_k5.attempts.ended IS NULL AND EXCLUDED.ended IS NOT NULL";
}

// The file's identity, made by a writer where no writer has made it yet.
std::string HistoryIdentity(const std::string& historyPath, bool& empty)
{
    {
        THistoryReader reader(historyPath);
        empty = reader.Newest(0, 1).empty();
        if (std::optional<std::string> identity = reader.FileIdentity())
            return *identity;
        if (empty)
            return {};
    }
    return THistoryWriter(historyPath).FileIdentity();
}

// Claims the history for the connection's station, or answers the station that claimed it first.
std::string ClaimHistory(TPgConnection& connection, const std::string& identity)
{
    connection.Execute("INSERT INTO nimbrel_k5.histories (history) VALUES ($1) ON CONFLICT (history) DO NOTHING",
                       {identity});
    return connection.Execute("SELECT network_station FROM nimbrel_k5.histories WHERE history = $1", {identity}).Text(0, 0);
}

TSyncOutcome SendHistory(const std::string& historyPath, const std::string& identity, TPgConnection& connection,
                         const std::function<void(std::int64_t sent)>& batchSent);

}  // namespace

TSyncOutcome SyncHistory(const std::string& historyPath, TPgConnection& connection,
                         const std::function<void(std::int64_t sent)>& batchSent)
{
    // Attempts begun while the sync runs are not in its outbox: the sync counts as of its start.
    const auto begun = std::chrono::system_clock::now();
    TSyncOutcome outcome;
    bool empty = true;
    const std::string identity = HistoryIdentity(historyPath, empty);
    if (empty)
        return outcome;
    outcome = SendHistory(historyPath, identity, connection, batchSent);
    THistoryWriter(historyPath).RecordSync(connection.ServerName(), begun);
    return outcome;
}

namespace {

TSyncOutcome SendHistory(const std::string& historyPath, const std::string& identity, TPgConnection& connection,
                         const std::function<void(std::int64_t sent)>& batchSent)
{
    TSyncOutcome outcome;
    const std::string station = connection.Role();
    const std::string owner = ClaimHistory(connection, identity);
    if (owner != station)
        throw ESyncRefused(Texts::tr("this programming history is station \"%1\"'s, not \"%2\"'s: it "
                                                       "was copied from there; this station needs a history of its own")
                               .arg(ShownQText(owner), ShownQText(station))
                               .toStdString());

    // What the server holds of this file: each attempt's id, and whether it is complete there.
    std::unordered_map<std::int64_t, bool> held;
    {
        const TPgResult rows = connection.Execute(
            "SELECT local_id, ended IS NOT NULL FROM nimbrel_k5.attempts WHERE network_station = current_user AND history = $1",
            {identity});
        held.reserve(static_cast<std::size_t>(rows.Rows()));
        for (int row = 0; row < rows.Rows(); ++row)
            held[std::stoll(rows.Text(row, 0))] = rows.Text(row, 1) == "t";
    }

    std::vector<THistoryEntry> outbox;
    {
        THistoryReader reader(historyPath);
        for (std::int64_t offset = 0;; offset += PageSize) {
            std::vector<THistoryEntry> page = reader.Newest(offset, PageSize);
            for (THistoryEntry& entry : page) {
                const auto there = held.find(entry.Id);
                if (there == held.end()) {
                    outbox.push_back(std::move(entry));
                    ++outcome.Sent;
                } else if (!there->second && entry.Ended) {
                    outbox.push_back(std::move(entry));
                    ++outcome.Completed;
                } else {
                    ++outcome.Held;
                }
            }
            if (static_cast<std::int64_t>(page.size()) < PageSize)
                break;
        }
    }
    // Oldest first: a sync cut short has sent the older attempts.
    std::reverse(outbox.begin(), outbox.end());

    const std::vector<const THistoryColumn*> columns = SentColumns();
    const std::string upsert = UpsertSql(columns);
    std::int64_t sent = 0;
    for (std::size_t first = 0; first < outbox.size(); first += SyncBatchSize) {
        const std::size_t last = std::min(outbox.size(), first + static_cast<std::size_t>(SyncBatchSize));
        connection.Execute("BEGIN");
        try {
            for (std::size_t i = first; i < last; ++i) {
                TPgParameters parameters{identity, std::to_string(outbox[i].Id)};
                for (const THistoryColumn* column : columns)
                    parameters.push_back(column->Value(outbox[i]));
                connection.Execute(upsert, parameters);
            }
            connection.Execute("COMMIT");
        } catch (const EPgError&) {
            try {
                connection.Execute("ROLLBACK");
            } catch (const EPgError&) {
                // The connection is gone; the server forgets the open transaction by itself.
            }
            throw;
        }
        sent += static_cast<std::int64_t>(last - first);
        if (batchSent)
            batchSent(sent);
    }
    return outcome;
}

}  // namespace

std::string SyncFailureText(const EPgError& error)
{
    const char* reason = nullptr;
    switch (error.Kind()) {
    case EPgFailure::NoServer:
        reason = QT_TRANSLATE_NOOP("StationSync", "no server answered (%1)");
        break;
    case EPgFailure::Login:
        reason = QT_TRANSLATE_NOOP("StationSync", "the server refused the login (%1)");
        break;
    case EPgFailure::Tls:
        reason = QT_TRANSLATE_NOOP("StationSync", "TLS failed (%1)");
        break;
    case EPgFailure::Refused:
        reason = QT_TRANSLATE_NOOP("StationSync", "the database refused a row (%1)");
        break;
    case EPgFailure::Other:
        reason = QT_TRANSLATE_NOOP("StationSync", "the server failed (%1)");
        break;
    }
    return Texts::tr(reason).arg(ShownQText(error.Message())).toStdString();
}

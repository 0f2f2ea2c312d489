#pragma once
// Sending a station's programming history to the station network. The local history stays the
// station's record and its outbox: a sync sends every attempt the server lacks and the completion of
// those it holds unfinished, in batches that are each one transaction, keyed by (station, the history
// file's identity, the attempt's id), so that a batch sent twice, a restored backup or two syncs at once
// change nothing twice. Nothing local is changed but the file's identity, made once.

#include "Exception.h"
#include "PgConnection.h"

#include <cstdint>
#include <functional>
#include <string>

// The server refuses this history: it belongs to another station (a copy of its file), or the
// database refused a row. Message in the user's language.
class ESyncRefused : public Exception {
public:
    using Exception::Exception;
};

struct TSyncOutcome {
    std::int64_t Sent = 0;       // attempts the server did not hold
    std::int64_t Completed = 0;  // attempts it held unfinished and now holds complete
    std::int64_t Held = 0;       // attempts it held complete already
};

// How many attempts go in one transaction.
inline constexpr std::int64_t SyncBatchSize = 500;

// Sends the history at `historyPath` over `connection`, whose role is the station. `batchSent` is told
// after each committed batch. Raises EHistoryUnavailable, EPgError and ESyncRefused; a batch cut short
// leaves the server as it was before that batch.
TSyncOutcome SyncHistory(const std::string& historyPath, TPgConnection& connection,
                         const std::function<void(std::int64_t sent)>& batchSent = {});

// Why a sync failed, in the user's language, with libpq's or the server's words after it: "no server
// answered", "the server refused the login", "TLS failed", "the database refused a row".
std::string SyncFailureText(const EPgError& error);

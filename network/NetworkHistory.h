#pragma once
// Reading the station network's record: every station's attempts, newest first, as the local history
// reads its own, each with the station that sent it.

#include "ProgrammingHistory.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class TPgConnection;

// The station's key before the history's own in --json and CSV.
inline constexpr const char* NetworkStationKey = "network_station";

struct TNetworkEntry {
    std::string Station;  // the role of the station that sent it
    THistoryEntry Entry;  // its id the attempt's id in that station's history
};

// At most `count` attempts, skipping the `offset` newest; with `sonde` only that sonde's. Raises EPgError.
std::vector<TNetworkEntry> NetworkNewest(TPgConnection& connection, const std::optional<std::string>& sonde,
                                         std::int64_t offset, std::int64_t count);

// The newest successful attempt on the server begun at `since` (UTC as the attempts' times) or later
// that sent `attempt`'s callsign (radio) or identifier (serial) to a sonde other than `attempt`'s, of
// any station; as THistoryReader::SameNameElsewhere asks the local history. Raises EPgError.
std::optional<THistoryEntry> NetworkSameName(TPgConnection& connection, const THistoryAttempt& attempt,
                                             const std::string& since);

#pragma once
// The shared-name warning asking the station network too: a callsign another station gave a sonde
// lately merges tracks as surely as one this station gave. The network is asked only as long as it
// answers promptly; the warning never waits on a slow or hung server longer than NetworkAnswerTime.

#include "ProgrammingHistory.h"

#include <chrono>
#include <optional>
#include <string>

struct TNetworkSetting;

// How long the warning waits for the network before it answers from the local history alone.
inline constexpr std::chrono::milliseconds NetworkAnswerTime{1000};

// SharedNameAttempt of the history at `path` and, when `setting` names a server that answers within
// NetworkAnswerTime, of every station's attempts there: the newer of the two. No server configured, a
// setting refused, a server that fails or does not answer in time: the local answer alone.
std::optional<THistoryEntry> SharedNameOnNetwork(const std::string& path, const TNetworkSetting& setting,
                                                 const THistoryAttempt& attempt, int hours,
                                                 std::chrono::system_clock::time_point now = std::chrono::system_clock::now());

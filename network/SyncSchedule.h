#pragma once
// When the window sends its history to the station network next, and what its status bar says of it.
// A sync runs after each attempt and every few minutes while it succeeds; one that fails is tried
// again after 30 s, then twice as long each time up to 15 min, and its reason is said once, not at
// every retry. No widgets here: the window asks and shows.

#include <QString>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

struct TNetworkSetting;

class TSyncSchedule {
public:
    static constexpr std::chrono::seconds Period{300};
    static constexpr std::chrono::seconds FirstRetry{30};
    static constexpr std::chrono::seconds LongestRetry{900};

    // Before the first sync: `unsent` attempts wait, and `lastSync` is the history's last successful
    // sync (UTC as the attempts' times), nothing before the first.
    TSyncSchedule(std::int64_t unsent, std::optional<std::string> lastSync);

    // A sync succeeded: it is recorded as `at`, and `unsent` attempts begun while it ran still wait.
    void Succeeded(const std::string& at, std::int64_t unsent);
    // A sync failed for `reason` with `unsent` attempts waiting. Answers the reason to say, in the
    // user's language; nothing when the same reason was said since the last success.
    std::optional<QString> Failed(const std::string& reason, std::int64_t unsent);

    // How long to wait from the last sync's end to the next.
    std::chrono::seconds NextDelay() const;
    // The status bar's text: how many attempts are not yet sent and when the last sync succeeded.
    QString StatusText() const;
    // The reason the last sync failed; empty while syncs succeed.
    const std::string& FailureReason() const { return Reason; }

private:
    std::int64_t Unsent;
    std::optional<std::string> LastSync;
    std::string Reason;
    int Failures = 0;  // in a row since the last success
};

// One sync of the history at `historyPath` to the server `setting` names, as the window runs it away
// from its own thread: what came of it, never an exception.
struct TSyncTry {
    bool Succeeded = false;
    std::string Reason;        // why it failed, in the user's language
    std::string At;            // the recorded sync, when it succeeded
    std::int64_t Unsent = 0;   // attempts still waiting afterwards
};
TSyncTry TrySync(const std::string& historyPath, const TNetworkSetting& setting);

// The schedule as the history at `historyPath` stands: its waiting attempts and its last sync; none
// waiting for a history that cannot be read.
TSyncSchedule ScheduleOf(const std::string& historyPath);

/*
 * Keeps the timing and wording of the window's network syncs, and runs a single sync on request.
 * ScheduleOf builds the starting state from the local history; TrySync then connects, sends and
 * reports, and its outcome is meant for Succeeded or Failed, which set what NextDelay and
 * StatusText answer. TrySync does not touch a schedule itself.
 */
#include "SyncSchedule.h"

#include "HistoryFields.h"
#include "NetworkConnection.h"
#include "PgConnection.h"
#include "ProgrammingHistory.h"
#include "StationSync.h"
#include "ShownQText.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// This unit's texts, under the context the catalogues keep them in.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(SyncSchedule)
};

}  // namespace

TSyncSchedule::TSyncSchedule(std::int64_t unsent, std::optional<std::string> lastSync)
    : Unsent(unsent), LastSync(std::move(lastSync))
{
}

void TSyncSchedule::Succeeded(const std::string& at, std::int64_t unsent)
{
    Unsent = unsent;
    LastSync = at;
    // Forgetting the reason lets the same failure be announced again if it returns after this
    // success.
    Reason.clear();
    Failures = 0;
}

std::optional<QString> TSyncSchedule::Failed(const std::string& reason, std::int64_t unsent)
{
    Unsent = unsent;
    // Counted before the early return, so a repeated failure that is not announced still lengthens
    // the wait.
    ++Failures;
    if (reason == Reason)
        return std::nullopt;
    Reason = reason;
    return Texts::tr("The station network's sync failed: %1. It is tried again later; nothing is lost.")
        .arg(ShownQText(reason));
}

std::chrono::seconds TSyncSchedule::NextDelay() const
{
    if (Failures == 0)
        return Period;
    // 30 s doubled for each failure after the first; the shift stops long before it could overflow.
    const int doublings = std::min(Failures - 1, 10);
    // Failures 1 to 5 wait 30, 60, 120, 240 and 480 s; the sixth would give 960 s and is held at
    // 900.
    return std::min(LongestRetry, FirstRetry * (1 << doublings));
}

QString TSyncSchedule::StatusText() const
{
    // The %n count is an int, so larger numbers are capped before the cast: 3,000,000,000 would
    // show as 1,000,000,000.
    const int unsent = static_cast<int>(std::min<std::int64_t>(Unsent, 1'000'000'000));
    if (!LastSync)
        return Texts::tr("Network: %n attempts not yet sent, no sync yet", "", unsent);
    return Texts::tr("Network: %n attempts not yet sent, last sync %1", "", unsent).arg(LocalTimeText(*LastSync));
}

namespace {

// Attempts waiting in the history; none for one that cannot be read (its own record says why).
std::int64_t UnsentIn(const std::string& historyPath)
{
    try {
        return THistoryReader(historyPath).CountUnsent();
    } catch (const EHistoryUnavailable&) {
        return 0;
    }
}

}  // namespace

TSyncTry TrySync(const std::string& historyPath, const TNetworkSetting& setting)
{
    TSyncTry result;
    try {
        TPgConnection connection(PlanConnection(setting).Connection);
        SyncHistory(historyPath, connection);
        result.Succeeded = true;
        if (std::optional<THistorySync> last = THistoryReader(historyPath).LastSync())
            result.At = last->At;
    } catch (const EPgError& e) {
        result.Reason = SyncFailureText(e);
    } catch (const Exception& e) {
        result.Reason = e.what();
    }
    // Counted after success and failure alike, as both Succeeded and Failed take the new number.
    result.Unsent = UnsentIn(historyPath);
    return result;
}

TSyncSchedule ScheduleOf(const std::string& historyPath)
{
    std::optional<std::string> last;
    try {
        if (std::optional<THistorySync> sync = THistoryReader(historyPath).LastSync())
            last = sync->At;
    } catch (const EHistoryUnavailable&) {
    }
    // An unreadable history gives no last sync and 0 waiting, and with no failures yet the first
    // delay is the regular 300 s.
    return TSyncSchedule(UnsentIn(historyPath), last);
}

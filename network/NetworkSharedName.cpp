/*
 * Looks for a recent attempt that gave the same name to another sonde, in the local history and on
 * the network server at once, and answers with the newer. The server is asked on a detached thread
 * that reports through a promise, while the caller reads the local history and then waits only for
 * what is left of the deadline. A refused setting, a late answer or a failed one leaves the local
 * result.
 */
#include "NetworkSharedName.h"

#include "NetworkConnection.h"
#include "NetworkHistory.h"
#include "PgConnection.h"
#include "SharedName.h"

#include <QDateTime>

#include <future>
#include <memory>
#include <thread>

namespace {

// Asks the server on a thread of its own: one that hangs holds that thread, never the warning. The
// thread ends when the server answers or lets go, or with the process.
std::future<std::optional<THistoryEntry>> AskNetwork(const std::string& connection, const THistoryAttempt& attempt,
                                                     const std::string& since)
{
    // The thread shares the promise and captures copies, since it may outlive the caller. Unlike a
    // future from std::async, this one does not block when it is dropped unanswered.
    auto answer = std::make_shared<std::promise<std::optional<THistoryEntry>>>();
    std::future<std::optional<THistoryEntry>> future = answer->get_future();
    std::thread([answer, connection, attempt, since] {
        try {
            TPgConnection server(connection);
            answer->set_value(NetworkSameName(server, attempt, since));
        } catch (...) {
            answer->set_exception(std::current_exception());
        }
    }).detach();
    return future;
}

}  // namespace

std::optional<THistoryEntry> SharedNameOnNetwork(const std::string& path, const TNetworkSetting& setting,
                                                 const THistoryAttempt& attempt, int hours,
                                                 std::chrono::system_clock::time_point now)
{
    // Set before the local read, so that read uses up the same time: if it takes 300 ms, 700 ms
    // are left for the network.
    const auto deadline = std::chrono::steady_clock::now() + NetworkAnswerTime;
    if (hours <= 0 || !attempt.Identity.Sonde || setting.Connection.empty())
        return SharedNameAttempt(path, attempt, hours, now);
    std::future<std::optional<THistoryEntry>> network;
    try {
        const auto since = std::chrono::duration_cast<std::chrono::milliseconds>(
            (now - std::chrono::hours(hours)).time_since_epoch());
        network = AskNetwork(PlanConnection(setting).Connection, attempt,
                             QDateTime::fromMSecsSinceEpoch(since.count(), Qt::UTC)
                                 .toString(Qt::ISODateWithMs)
                                 .toStdString());
    } catch (const ENetworkSetting&) {
        return SharedNameAttempt(path, attempt, hours, now);
    }
    std::optional<THistoryEntry> local = SharedNameAttempt(path, attempt, hours, now);
    if (network.wait_until(deadline) != std::future_status::ready)
        return local;
    std::optional<THistoryEntry> elsewhere;
    try {
        elsewhere = network.get();
    } catch (const Exception&) {
        return local;
    }
    // On equal start times the local attempt stays; with no local one, the network's answer goes
    // back even when it is empty.
    if (!local || (elsewhere && elsewhere->Started > local->Started))
        return elsewhere;
    return local;
}

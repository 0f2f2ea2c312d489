#pragma once
// Records one programming attempt without ever standing in its way: the attempt's row is written on a
// thread of its own, so that the attempt never waits for another programmer's write or the check of a
// long history, and when the history cannot be opened or written, the attempt goes ahead and the
// recorder tells once why it was not recorded.

#include "ProgramResult.h"
#include "ProgrammingHistory.h"
#include "TransmissionSettings.h"

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

// The attempt of `program` (HistoryProgramWindow, HistoryProgramCommandLine) that sends the setup of
// `generator`, to which `settings` and `channels` were applied, to `port`, for the sonde and flight of
// `identity`; `profile` is the open profile's file.
THistoryAttempt HistoryAttempt(const char* program, const std::string& port, const TTransmissionSettings& settings,
                               TChannelConfigs channels, const TConfigStringGenerator& generator,
                               const std::optional<std::string>& profile, const TSondeIdentity& identity);

class THistoryRecorder {
public:
    // Starts writing the row of `attempt`, which starts now, into the history at `path`, and returns at
    // once. The row says it started now, however long its write waits for another programmer's. `stop`,
    // when given, ends every wait for the history at once when it answers true (asked from the writing
    // thread).
    THistoryRecorder(const std::string& path, const THistoryAttempt& attempt, std::function<bool()> stop = {});
    // Waits for the row's writing to end.
    ~THistoryRecorder();
    THistoryRecorder(const THistoryRecorder&) = delete;
    THistoryRecorder& operator=(const THistoryRecorder&) = delete;

    // Completes the row with `result` (prNone: the attempt was interrupted), `message` and the exchange's
    // `trace`, once its start is written; the row says the attempt ended now, when this is called.
    void End(TProgramResult result, const std::string& message, const TExchangeTrace& trace);

    // Why the attempt, or its end, was not recorded: "Nothing was recorded in the programming history
    // (PATH: reason)", in the user's language. Each reason is answered once; then, while the row is still
    // being written, and when all went well, the empty text.
    std::string TakeFailure();

    // The attempt's id in the history once End was called, 0 when its row was not written.
    std::int64_t RecordedId() const { return Writer || Beginning.joinable() ? 0 : Row; }

private:
    void Begin(const std::string& path, const THistoryAttempt& attempt, std::chrono::system_clock::time_point started,
               const std::function<bool()>& stop);
    // Keeps `what` (a text marked under "History" with %1 for the reason) as the failure to tell.
    void Failed(const char* what, const std::exception& e);

    std::unique_ptr<THistoryWriter> Writer;
    std::int64_t Row = 0;
    std::mutex FailureLock;
    std::string Failure;
    std::thread Beginning;
};

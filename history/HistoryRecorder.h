#pragma once
// Records one programming attempt without ever standing in its way: when the history cannot be opened
// or written, the attempt goes ahead and the recorder tells once why it was not recorded.

#include "ProgramResult.h"
#include "ProgrammingHistory.h"
#include "TransmissionSettings.h"

#include <memory>
#include <optional>
#include <string>

// The attempt of `program` (HistoryProgramWindow, HistoryProgramCommandLine) that sends the setup of
// `generator`, to which `settings` were applied, to `port`; `profile` is the open profile's file.
THistoryAttempt HistoryAttempt(const char* program, const std::string& port, const TTransmissionSettings& settings,
                               const TConfigStringGenerator& generator, const std::optional<std::string>& profile);

class THistoryRecorder {
public:
    // Opens the history at `path` and writes the row of `attempt`, which starts now.
    THistoryRecorder(const std::string& path, const THistoryAttempt& attempt);
    ~THistoryRecorder();
    THistoryRecorder(const THistoryRecorder&) = delete;
    THistoryRecorder& operator=(const THistoryRecorder&) = delete;

    // Completes the row with `result` (prNone: the attempt was interrupted) and `message`.
    void End(TProgramResult result, const std::string& message);

    // Why the attempt, or its end, was not recorded: "Nothing was recorded in the programming history
    // (PATH: reason)". Each reason is answered once; then, and when all went well, the empty text.
    std::string TakeFailure();

private:
    void Failed(const char* what, const std::exception& e);

    std::unique_ptr<THistoryWriter> Writer;
    std::int64_t Row = 0;
    std::string Failure;
};

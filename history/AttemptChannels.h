#pragma once
// What each transmitted channel of an attempt got: its calculation, the integer equation the sonde
// was sent and, for a manual channel, how its calibration was made. Kept in the history's table
// `channels`, one row per channel and attempt, beside the attempt's own row; shown by `history --json`,
// `nimbrel-k5 trace` and the trace window.

#include "CalibrationRecord.h"
#include "ConfigStringGenerator.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class TSqliteDatabase;

struct TAttemptChannel {
    int Channel = 0;          // 1 to 8
    std::string Calculation;  // CalculationNames' word: "temperature", "manual"
    std::int32_t Multiplier = 1;
    std::int32_t Offset = 0;
    std::int32_t Divisor = 1;
    TCalibrationRecord Record;  // empty but for a manual channel

    friend bool operator==(const TAttemptChannel&, const TAttemptChannel&) = default;
};

// The transmitted channels of `channels` as an attempt sends them, in channel order.
std::vector<TAttemptChannel> AttemptChannels(TChannelConfigs channels);

// The history version that added the table.
inline constexpr int AttemptChannelsVersion = 3;

// Sets up the table in a history of an older version (inside its caller's transaction).
void CreateAttemptChannelsTable(TSqliteDatabase& database);

// Writes the rows of attempt `attempt`.
void WriteAttemptChannels(TSqliteDatabase& database, std::int64_t attempt, const std::vector<TAttemptChannel>& channels);

// Reads the rows of one attempt after another through one prepared statement.
class TAttemptChannelsReader {
public:
    explicit TAttemptChannelsReader(TSqliteDatabase& database);
    ~TAttemptChannelsReader();
    std::vector<TAttemptChannel> Of(std::int64_t attempt);

private:
    class TStatement;
    std::unique_ptr<TStatement> Select;
};

// One value of a channel as `history --json` writes it: a number, a text, or nothing (an empty record
// field). Keys in the table's column order, the attempt left out.
struct TAttemptChannelValue {
    const char* Key;
    std::optional<std::string> Text;
    bool Number = false;
};
std::vector<TAttemptChannelValue> AttemptChannelValues(const TAttemptChannel& channel);

// One channel as people read it under a trace's heading, every recorded text with its controls
// escaped: "Channel 3: manual, (38 x reading - 3887) / 311; Calibrated on: 2026-12-01; ...".
std::string AttemptChannelLine(const TAttemptChannel& channel);

#include "HistoryTrace.h"

#include <algorithm>
#include <cstdint>

#include "ProgramExchange.h"
#include "SetupLayout.h"

namespace {

// A trace whose line failed is written in the second format: the first one's fields, then whether the
// adapter was unplugged and the system's reason. One with late bytes from before the open is written in
// the third, the first one's fields and then those bytes, or with a failed line too in the fourth,
// the third one's fields and then the failure. Every other trace keeps the first.
constexpr std::uint64_t TraceFormat = 1;
constexpr std::uint64_t LineFailureFormat = 2;
constexpr std::uint64_t LateFormat = 3;
constexpr std::uint64_t LastFormat = 4;
constexpr std::uint64_t HighestSystemError = 0xffffffff;

// Writes seven bits at a time, lowest first, the top bit telling that more follow: 300 becomes AC
// 02. The loop runs at least once, so 0 still takes one byte.
void Put(std::string& out, std::uint64_t value)
{
    do {
        const auto low = static_cast<char>(value & 0x7f);
        value >>= 7;
        out += static_cast<char>(low | (value != 0 ? 0x80 : 0));
    } while (value != 0);
}

void PutBytes(std::string& out, const std::vector<TTracedByte>& bytes)
{
    Put(out, bytes.size());
    std::int64_t before = 0;
    for (const TTracedByte& byte : bytes) {
        // Times only go forwards; a clock that did not is kept as no time passing.
        Put(out, static_cast<std::uint64_t>(std::max<std::int64_t>(byte.Ms - before, 0)));
        // Keeps the latest time so far, so that the steps add up as the reader adds them: times 5,
        // 3, 9 are stored as steps 5, 0, 4 and read back as 5, 5, 9.
        before = std::max(before, byte.Ms);
        out += byte.Byte;
    }
}

// The setup string's characters, one a tick, and the bytes the exchange takes in at most.
constexpr std::uint64_t MostSent = SetupLayout::StringLength;
constexpr std::uint64_t MostReceived = TProgramExchange::ResponseLength;

// Reads `record` from its front; every read fails once a number or byte is missing, or a number is
// past what the read allows or written longer than TraceRecord writes it (a byte of no bits last):
// a record that reads is the one TraceRecord writes of what it read.
class TRecordReader {
public:
    explicit TRecordReader(std::string_view record) : Rest(record) {}

    std::optional<std::uint64_t> Number(std::uint64_t most)
    {
        std::uint64_t value = 0;
        for (int shift = 0; shift < 64 && !Rest.empty(); shift += 7) {
            const auto byte = static_cast<unsigned char>(Rest.front());
            Rest.remove_prefix(1);
            const std::uint64_t bits = byte & 0x7f;
            // Compared before shifting, so that no number can overflow.
            if (bits > (most >> shift))
                return std::nullopt;
            value |= bits << shift;
            if ((byte & 0x80) != 0)
                continue;
            if (value > most || (shift > 0 && bits == 0))
                return std::nullopt;
            return value;
        }
        return std::nullopt;
    }

    // The view points into the record, so it must not outlive it.
    std::optional<std::string_view> Bytes(std::uint64_t count)
    {
        if (count > Rest.size())
            return std::nullopt;
        const std::string_view bytes = Rest.substr(0, count);
        Rest.remove_prefix(count);
        return bytes;
    }

    // At most `most` bytes, none later than `endedMs`.
    std::optional<std::vector<TTracedByte>> TracedBytes(std::uint64_t most, std::uint64_t endedMs)
    {
        const auto count = Number(most);
        if (!count)
            return std::nullopt;
        std::vector<TTracedByte> bytes;
        bytes.reserve(*count);
        std::uint64_t ms = 0;
        for (std::uint64_t i = 0; i < *count; ++i) {
            const auto step = Number(endedMs - ms);
            const auto byte = step ? Bytes(1) : std::nullopt;
            if (!byte)
                return std::nullopt;
            ms += *step;
            bytes.push_back({static_cast<std::int64_t>(ms), byte->front()});
        }
        return bytes;
    }

    bool AtEnd() const { return Rest.empty(); }

private:
    std::string_view Rest;
};

}  // namespace

std::string TraceRecord(const TExchangeTrace& trace)
{
    std::string out;
    const bool late = !trace.Late.empty();
    Put(out, (late ? LateFormat : TraceFormat) + (trace.LineFailure ? 1 : 0));
    Put(out, trace.Opened ? 1 : 0);
    Put(out, static_cast<std::uint64_t>(std::max(trace.BaudRate, 0)));
    Put(out, trace.Device.size());
    out += trace.Device;
    Put(out, trace.Result);
    Put(out, static_cast<std::uint64_t>(std::max<std::int64_t>(trace.EndedMs, 0)));
    PutBytes(out, trace.Sent);
    PutBytes(out, trace.Received);
    if (late)
        PutBytes(out, trace.Late);
    if (trace.LineFailure) {
        Put(out, trace.LineFailure->Unplugged ? 1 : 0);
        Put(out, static_cast<std::uint32_t>(trace.LineFailure->SystemError));
    }
    return out;
}

std::optional<TExchangeTrace> TraceOfRecord(std::string_view record)
{
    TRecordReader reader(record);
    const auto format = reader.Number(LastFormat);
    const auto opened = format && *format >= TraceFormat ? reader.Number(1) : std::nullopt;
    if (!opened)
        return std::nullopt;
    const bool open = *opened == 1;
    const auto baud = reader.Number(open ? HighestTracedBaud : 0);
    const auto deviceLength = baud ? reader.Number(open ? LongestTracedDevice : 0) : std::nullopt;
    const auto device = deviceLength ? reader.Bytes(*deviceLength) : std::nullopt;
    const auto result = device ? reader.Number(prSuccess) : std::nullopt;
    const auto ended = result ? reader.Number(open ? LongestTracedAttemptMs : 0) : std::nullopt;
    auto sent = ended ? reader.TracedBytes(open ? MostSent : 0, *ended) : std::nullopt;
    auto received = sent ? reader.TracedBytes(open ? MostReceived : 0, *ended) : std::nullopt;
    std::vector<TTracedByte> late;
    if (received && *format >= LateFormat) {
        // Written only where some came: a record of none is not one TraceRecord writes.
        auto came = reader.TracedBytes(open ? MostReceived : 0, *ended);
        if (!came || came->empty())
            return std::nullopt;
        late = std::move(*came);
    }
    std::optional<TLineFailure> lineFailure;
    if (received && (*format == LineFailureFormat || *format == LastFormat)) {
        const auto unplugged = reader.Number(1);
        const auto error = unplugged ? reader.Number(HighestSystemError) : std::nullopt;
        if (!error)
            return std::nullopt;
        lineFailure = TLineFailure{*unplugged == 1, static_cast<int>(static_cast<std::uint32_t>(*error))};
    }
    if (!received || !reader.AtEnd())
        return std::nullopt;
    TExchangeTrace trace;
    trace.Opened = open;
    trace.BaudRate = static_cast<int>(*baud);
    trace.Device = std::string(*device);
    trace.Result = static_cast<TProgramResult>(*result);
    trace.EndedMs = static_cast<std::int64_t>(*ended);
    trace.Sent = std::move(*sent);
    trace.Received = std::move(*received);
    trace.LineFailure = lineFailure;
    trace.Late = std::move(late);
    return trace;
}

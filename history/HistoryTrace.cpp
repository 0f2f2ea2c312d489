/*
 * Packs an exchange's trace into a compact byte record and unpacks it again. TraceRecord and
 * TraceOfRecord must go through the fields in the same order, as the record holds no names or
 * offsets. The reader treats its input as possibly damaged: each number is checked against a limit
 * before it is narrowed or used, and one bad field rejects the whole record.
 */
#include "HistoryTrace.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr std::uint64_t TraceFormat = 1;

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

// Reads `record` from its front; every read fails once a number or byte is missing.
class TRecordReader {
public:
    explicit TRecordReader(std::string_view record) : Rest(record) {}

    std::optional<std::uint64_t> Number()
    {
        std::uint64_t value = 0;
        // AC 02 gives 44 + (2 << 7) = 300. The limit on shift ends a number after ten bytes, which
        // is as many as 64 bits need, and keeps the shift below the width of the value.
        for (int shift = 0; shift < 64 && !Rest.empty(); shift += 7) {
            const auto byte = static_cast<unsigned char>(Rest.front());
            Rest.remove_prefix(1);
            value |= static_cast<std::uint64_t>(byte & 0x7f) << shift;
            if ((byte & 0x80) == 0)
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

    std::optional<std::vector<TTracedByte>> TracedBytes()
    {
        const auto count = Number();
        // Each byte takes two at least: a bad count cannot ask for more memory than the record has.
        if (!count || *count > Rest.size() / 2)
            return std::nullopt;
        std::vector<TTracedByte> bytes;
        std::int64_t ms = 0;
        for (std::uint64_t i = 0; i < *count; ++i) {
            const auto step = Number();
            const auto byte = Bytes(1);
            // The limit on a step keeps the sum of the times far from overflowing.
            if (!step || !byte || *step > std::uint64_t{1} << 40)
                return std::nullopt;
            ms += static_cast<std::int64_t>(*step);
            bytes.push_back({ms, byte->front()});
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
    Put(out, TraceFormat);
    Put(out, trace.Opened ? 1 : 0);
    // Negative values would turn into huge unsigned ones, so they are stored as 0.
    Put(out, static_cast<std::uint64_t>(std::max(trace.BaudRate, 0)));
    Put(out, trace.Device.size());
    out += trace.Device;
    Put(out, trace.Result);
    Put(out, static_cast<std::uint64_t>(std::max<std::int64_t>(trace.EndedMs, 0)));
    PutBytes(out, trace.Sent);
    PutBytes(out, trace.Received);
    return out;
}

std::optional<TExchangeTrace> TraceOfRecord(std::string_view record)
{
    TRecordReader reader(record);
    TExchangeTrace trace;
    const auto format = reader.Number();
    const auto opened = reader.Number();
    const auto baud = reader.Number();
    // A missing format number compares unequal too, so it is refused here as well. The limit on
    // the baud rate makes the cast to int below lossless.
    if (format != TraceFormat || !opened || *opened > 1 || !baud || *baud > 10'000'000)
        return std::nullopt;
    trace.Opened = *opened == 1;
    trace.BaudRate = static_cast<int>(*baud);
    const auto deviceLength = reader.Number();
    const auto device = deviceLength ? reader.Bytes(*deviceLength) : std::nullopt;
    const auto result = reader.Number();
    const auto ended = reader.Number();
    // The result is checked against prSuccess before the cast, so that no number above it becomes
    // a TProgramResult.
    if (!device || !result || *result > prSuccess || !ended || *ended > std::uint64_t{1} << 40)
        return std::nullopt;
    trace.Device = std::string(*device);
    trace.Result = static_cast<TProgramResult>(*result);
    trace.EndedMs = static_cast<std::int64_t>(*ended);
    auto sent = reader.TracedBytes();
    auto received = sent ? reader.TracedBytes() : std::nullopt;
    // Bytes left over mean that the record is not one of this layout, even if all fields could be
    // read.
    if (!received || !reader.AtEnd())
        return std::nullopt;
    trace.Sent = std::move(*sent);
    trace.Received = std::move(*received);
    return trace;
}

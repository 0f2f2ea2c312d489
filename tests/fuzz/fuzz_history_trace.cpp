// The stored trace, as read from a history that may be damaged or foreign. A first byte that is even
// takes the rest as a record: refused, or a trace within what one attempt records (177 characters
// sent, 500 bytes received, no time past the end, an end within the hour, a port that did not open
// with nothing but its result) that is written again as the same record and whose lines are shown
// text, every one, whatever the record's bytes. An odd first byte builds a trace within those bounds
// from the rest: written and read, it is the same trace.
#include "FuzzSupport.h"
#include "HistoryTrace.h"
#include "ProgramExchange.h"

#include <fuzzer/FuzzedDataProvider.h>

namespace {

bool WithinAttempt(const std::vector<TTracedByte>& bytes, std::size_t most, std::int64_t endedMs)
{
    std::int64_t before = 0;
    for (const TTracedByte& byte : bytes) {
        if (byte.Ms < before || byte.Ms > endedMs)
            return false;
        before = byte.Ms;
    }
    return bytes.size() <= most;
}

void CheckRecord(std::string_view record)
{
    const std::optional<TExchangeTrace> trace = TraceOfRecord(record);
    if (!trace)
        return;
    FUZZ_CHECK(TraceRecord(*trace) == record);
    FUZZ_CHECK(trace->EndedMs >= 0 && trace->EndedMs <= static_cast<std::int64_t>(LongestTracedAttemptMs));
    FUZZ_CHECK(trace->Device.size() <= LongestTracedDevice);
    FUZZ_CHECK(trace->BaudRate >= 0 && trace->BaudRate <= static_cast<int>(HighestTracedBaud));
    FUZZ_CHECK(WithinAttempt(trace->Sent, SetupLayout::StringLength, trace->EndedMs));
    FUZZ_CHECK(WithinAttempt(trace->Received, TProgramExchange::ResponseLength, trace->EndedMs));
    if (!trace->Opened)
        FUZZ_CHECK(trace->Device.empty() && trace->BaudRate == 0 && trace->EndedMs == 0 && trace->Sent.empty() &&
                   trace->Received.empty());
    const TTraceText text = TraceText(*trace);
    FUZZ_CHECK(text.Lines.size() >= trace->Sent.size() + trace->Received.size() + 2);
    for (const std::string& line : text.Lines)
        FUZZ_CHECK(IsShownText(line));
}

std::vector<TTracedByte> SomeBytes(FuzzedDataProvider& input, std::size_t most, std::int64_t endedMs)
{
    std::vector<TTracedByte> bytes(input.ConsumeIntegralInRange<std::size_t>(0, most));
    std::int64_t ms = 0;
    for (TTracedByte& byte : bytes) {
        ms = input.ConsumeIntegralInRange<std::int64_t>(ms, endedMs);
        byte = {ms, input.ConsumeIntegral<char>()};
    }
    return bytes;
}

void CheckTrace(FuzzedDataProvider& input)
{
    TExchangeTrace trace;
    trace.Result = static_cast<TProgramResult>(input.ConsumeIntegralInRange<int>(prOpenFailed, prSuccess));
    trace.Opened = input.ConsumeBool();
    if (trace.Opened) {
        trace.BaudRate = input.ConsumeIntegralInRange<int>(0, HighestTracedBaud);
        trace.EndedMs = input.ConsumeIntegralInRange<std::int64_t>(0, static_cast<std::int64_t>(LongestTracedAttemptMs));
        trace.Device = input.ConsumeRandomLengthString(LongestTracedDevice);
        trace.Sent = SomeBytes(input, SetupLayout::StringLength, trace.EndedMs);
        trace.Received = SomeBytes(input, TProgramExchange::ResponseLength, trace.EndedMs);
    }
    FUZZ_CHECK(TraceOfRecord(TraceRecord(trace)) == trace);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    if (data[0] % 2 == 0) {
        CheckRecord(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
    } else {
        FuzzedDataProvider input(data + 1, size - 1);
        CheckTrace(input);
    }
    return 0;
}

#pragma once
// The exchange's trace as the programming history stores it: a few bytes per character, about 1.4 KiB
// for a whole attempt (177 characters sent, at most 500 bytes received).
//
// Layout: the format's number (1), whether the port opened, the baud rate, the device's length and
// bytes, the result, the end's time, then the sent and the received bytes, each list as its count and
// for each byte the milliseconds since the one before (since the open for the first) and the byte.
// Numbers are unsigned LEB128.

#include "ExchangeTrace.h"

#include <optional>
#include <string>
#include <string_view>

std::string TraceRecord(const TExchangeTrace& trace);
// The trace in `record`; nothing when it is not one TraceRecord writes.
std::optional<TExchangeTrace> TraceOfRecord(std::string_view record);

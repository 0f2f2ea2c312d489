#pragma once
// The exchange's trace as the programming history stores it: a few bytes per character, about 1.4 KiB
// for a whole attempt (177 characters sent, at most 500 bytes received).
//
// Layout: the format's number (1), whether the port opened, the baud rate, the device's length and
// bytes, the result, the end's time, then the sent and the received bytes, each list as its count and
// for each byte the milliseconds since the one before (since the open for the first) and the byte.
// A trace whose line failed has the format's number 2 and, after its bytes, whether the adapter was
// unplugged (0 or 1) and the system's reason (an error number). A trace with late bytes from before the
// open has the format's number 3 and, after its received bytes, those bytes as a list of
// the same kind; 4 when its line failed too, the failure after them.
// Numbers are unsigned LEB128.

#include "ExchangeTrace.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// What one attempt of TProgramExchange can record, beside the setup string's characters sent, one a
// tick, and the ResponseLength bytes it takes in at most. Its 429 ticks take 8.6 s at 20 ms; ticks a
// busy machine runs late stretch that, but an hour is far past any attempt. A device is a path the
// system opened: Linux's PATH_MAX is 4096 bytes, Windows' longest path 32,767 UTF-16 units, three bytes
// of UTF-8 each at most.
inline constexpr std::uint64_t LongestTracedAttemptMs = 3'600'000;
inline constexpr std::uint64_t LongestTracedDevice = 3 * 32'767;
inline constexpr std::uint64_t HighestTracedBaud = 10'000'000;

std::string TraceRecord(const TExchangeTrace& trace);
// The trace in `record`; nothing when it is not one TraceRecord writes, byte for byte, of a trace one
// attempt can record: at most the setup string's 177 characters sent and 500 bytes received (and as
// many late ones), no time
// past the end, an end within LongestTracedAttemptMs of the open, a device path no longer than
// LongestTracedDevice, a rate up to HighestTracedBaud, and for a port that did not open nothing but the
// result. A record that reads is written again as itself.
std::optional<TExchangeTrace> TraceOfRecord(std::string_view record);

#pragma once
// What one programming attempt sent and received, and when: kept with the attempt in the programming
// history, so that a failed attempt can tell afterwards why it failed. Times are milliseconds since the
// port opened; a received byte carries the time of the tick that read it.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ProgramResult.h"

struct TTracedByte {
    std::int64_t Ms = 0;
    char Byte = 0;
    bool operator==(const TTracedByte&) const = default;
};

struct TExchangeTrace {
    bool Opened = false;
    std::string Device;  // the device the port led to, links followed
    int BaudRate = 0;    // the line read back at the open: this rate, 8N1
    std::vector<TTracedByte> Sent;
    std::vector<TTracedByte> Received;
    std::int64_t EndedMs = 0;
    TProgramResult Result = prNone;  // why it ended; prNone: stopped from outside
    std::optional<TLineFailure> LineFailure;  // the line failed: a write, or the adapter went
    // The late rest of an earlier attempt's echo, still arriving when the open flushed the line: what
    // came from the open on at every tick, up to the first tick that found nothing, while the setup
    // string was still going out. None of this attempt's echo, which the sonde sends only once the whole
    // setup has come. Kept to be read, never judged.
    std::vector<TTracedByte> Late;
    bool operator==(const TExchangeTrace&) const = default;
};

// How the bytes received compare with the sonde's echo of `setup`. The echo starts at the first "$"
// (only that one is tried); from there each group k is "$", the characters 2k+2 and 2k+3 (1-based) of
// `setup` and one byte not examined, and the echo has TProgramExchange::EchoLength bytes in all.
struct TEchoComparison {
    int Count = 0;                  // bytes received
    std::optional<int> Start;       // where the first "$" is, 0-based; none when no "$" came
    int Examined = 0;               // examined bytes of the echo that came
    int Differing = 0;              // how many of them differ from the echo
    std::optional<int> First;       // the first differing one, 0-based in the bytes received
    char Expected = 0;              // what the echo has there
    char Got = 0;                   // what came instead
    bool Short = false;             // fewer bytes than the echo's came from its start on

    bool Matches() const { return Start && !Short && Differing == 0; }
};
TEchoComparison CompareEcho(std::string_view received, std::string_view setup);

// CompareEcho of the bytes `trace` received with the characters it sent.
TEchoComparison TraceEcho(const TExchangeTrace& trace);

// The trace as lines a person reads: the open with its device and line, each late byte from before the
// open, each character sent and each byte received with its time (bytes that are not printable in hexadecimal, "\x00"), the end with its
// result (and, where the line failed, that the adapter was unplugged or the write failed, with the
// system's reason), then what went wrong with the echo. `Marked` is the line of the first received byte that
// differs from the echo. In the user's language (English in a run without translations, as --json's).
struct TTraceText {
    std::vector<std::string> Lines;
    std::optional<std::size_t> Marked;
};
TTraceText TraceText(const TExchangeTrace& trace);

// The lines after the end that say what came back: for no response that nothing came (or how little,
// and when the last byte arrived); for an invalid response the echo's first difference (its position,
// the byte expected and the one received), how many bytes came back and how many differ, or that the
// echo was cut short. Empty when the echo matched or the attempt never waited for one.
std::vector<std::string> TraceVerdict(const TExchangeTrace& trace);

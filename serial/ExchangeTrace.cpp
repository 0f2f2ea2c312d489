/*
 * Compares the bytes an attempt received with the echo that its setup characters call for, and
 * puts the attempt into lines of text. CompareEcho does the comparing and TraceEcho feeds it the
 * bytes of a trace. TraceText lists the open, the bytes sent and received and the end, marks the
 * first differing byte, and appends the lines of TraceVerdict, which sums the comparison up.
 * Positions are 0-based in the data and become 1-based only in the text, through Position.
 */
#include "ExchangeTrace.h"

#include <algorithm>
#include <cstdio>

#include "ProgramExchange.h"
#include "ShownText.h"

namespace {

// One byte as it is shown: in double quotes, printable ASCII as itself, every other byte as "\xNN".
std::string ByteText(char byte)
{
    // The explicit length of 1 keeps a zero byte, which would end a C string.
    return "\"" + ShownText(std::string_view(&byte, 1)) + "\"";
}

// `text` after its time, the times right-aligned so that the lines read as a column.
std::string Timed(std::int64_t ms, const std::string& text)
{
    // The longest 64-bit value takes 20 characters, 25 with the unit and the blanks, so 32 hold
    // it.
    char time[32];
    std::snprintf(time, sizeof time, "%7lld ms  ", static_cast<long long>(ms));
    return time + text;
}

std::string Bytes(const std::vector<TTracedByte>& traced)
{
    std::string bytes;
    for (const TTracedByte& byte : traced)
        bytes += byte.Byte;
    return bytes;
}

std::string Position(int index)
{
    return std::to_string(index + 1);
}

}  // namespace

TEchoComparison CompareEcho(std::string_view received, std::string_view setup)
{
    TEchoComparison echo;
    echo.Count = static_cast<int>(received.size());
    const std::size_t dollar = received.find('$');
    if (dollar == std::string_view::npos)
        return echo;
    const int n = echo.Count;
    const int p = static_cast<int>(dollar);
    echo.Start = p;
    // Counted from the "$" on, so that bytes before it cannot make up for missing ones.
    echo.Short = n - p < TProgramExchange::EchoLength;
    const int length = static_cast<int>(setup.size());
    // j counts 1-based in `setup`, q 0-based in `received`.
    for (int j = 2, q = p; j < length; j += 2, q += 4) {
        // With setup "$ABCD" and received "x$AB?$C", p is 1: j = 2 expects "$AB" at 1 to 3, byte 4
        // is passed over, and j = 4 expects "$CD" at 5. Its third byte would be at 7, past the
        // end, so Short is set with Examined 5 and Differing 0. The loop's j < length keeps
        // setup[j] in range.
        const char expected[] = {'$', setup[j - 1], setup[j]};
        for (int i = 0; i < 3; ++i) {
            if (q + i >= n) {
                echo.Short = true;
                return echo;
            }
            ++echo.Examined;
            if (received[q + i] == expected[i])
                continue;
            if (echo.Differing++ == 0) {
                echo.First = q + i;
                echo.Expected = expected[i];
                echo.Got = received[q + i];
            }
        }
    }
    return echo;
}

TEchoComparison TraceEcho(const TExchangeTrace& trace)
{
    return CompareEcho(Bytes(trace.Received), Bytes(trace.Sent));
}

std::vector<std::string> TraceVerdict(const TExchangeTrace& trace)
{
    // The other results get no verdict, so TraceText ends with the result line for them.
    if (trace.Result != prNoResponse && trace.Result != prInvalidResponse && trace.Result != prSuccess)
        return {};
    const TEchoComparison echo = TraceEcho(trace);
    const std::string sentAt = trace.Sent.empty() ? "the open" : std::to_string(trace.Sent.back().Ms) + " ms";
    // Returning here is what allows Received.front() and Received.back() below.
    if (echo.Count == 0)
        return {"Nothing came back in the " + std::to_string(trace.EndedMs) + " ms after the open (the last character went at " +
                sentAt + ")."};
    const std::string came = std::to_string(echo.Count) + (echo.Count == 1 ? " byte" : " bytes") +
                             " came back, the last at " + std::to_string(trace.Received.back().Ms) + " ms";
    if (!echo.Start)
        return {"None of them is the echo's \"$\": " + came + ", beginning " + ByteText(trace.Received.front().Byte) + "."};
    if (echo.Matches())
        return {"The echo matches: " + came + "."};
    std::vector<std::string> lines;
    if (echo.First)
        lines.push_back("The echo differs first at byte " + Position(*echo.First) + ": expected " + ByteText(echo.Expected) +
                        ", received " + ByteText(echo.Got) + ".");
    std::string summary = came + "; " + std::to_string(echo.Differing) + " of the " + std::to_string(echo.Examined) +
                          " bytes examined differ";
    // With the "$" at index 1 and 7 bytes received, 6 bytes came from byte 2 on.
    if (echo.Short)
        summary += "; the echo is short: " + std::to_string(echo.Count - *echo.Start) + " of its " +
                   std::to_string(TProgramExchange::EchoLength) + " bytes came from its \"$\" at byte " +
                   Position(*echo.Start) + " on";
    lines.push_back(summary + ".");
    return lines;
}

TTraceText TraceText(const TExchangeTrace& trace)
{
    TTraceText text;
    if (trace.Opened)
        text.Lines.push_back(Timed(0, "opened " + ShownText(trace.Device) + " at " + std::to_string(trace.BaudRate) +
                                          " baud, 8N1, as read back"));
    else
        text.Lines.push_back(Timed(0, "the port did not open"));
    for (std::size_t i = 0; i < trace.Sent.size(); ++i)
        text.Lines.push_back(Timed(trace.Sent[i].Ms, "sent " + Position(static_cast<int>(i)) + ": " + ByteText(trace.Sent[i].Byte)));
    const TEchoComparison echo = TraceEcho(trace);
    for (std::size_t i = 0; i < trace.Received.size(); ++i) {
        std::string line = "received " + Position(static_cast<int>(i)) + ": " + ByteText(trace.Received[i].Byte);
        if (echo.First && static_cast<std::size_t>(*echo.First) == i) {
            line += "  <- the echo differs first here, expected " + ByteText(echo.Expected);
            // Taken before the push_back below, the size is the index this line is about to get.
            text.Marked = text.Lines.size();
        }
        text.Lines.push_back(Timed(trace.Received[i].Ms, line));
    }
    text.Lines.push_back(Timed(trace.EndedMs, "ended: " + ProgramResultName(trace.Result).toStdString()));
    for (std::string& line : TraceVerdict(trace))
        text.Lines.push_back(std::move(line));
    return text;
}

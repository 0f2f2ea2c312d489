/*
 * Turns the record of one programming attempt into lines for a person and judges the echo in it.
 * CompareEcho does the comparing both for the live attempt, where TProgramExchange::CheckEcho asks
 * only whether it matches, and for the stored trace, so both follow one rule. TraceText builds the
 * whole listing and appends TraceVerdict's lines; each runs the comparison anew from the trace,
 * and nothing is kept between calls. Sentences go through Line or CountedLine, which look up the
 * translation and fill in the values. Positions are 0-based in the data and 1-based in the text.
 */
#include "ExchangeTrace.h"

#include <algorithm>
#include <cstdio>

#include "Language.h"
#include "PortError.h"
#include "ProgramExchange.h"
#include "ShownText.h"

#include <QCoreApplication>

namespace {

// One byte as it is shown: in double quotes, printable ASCII as itself, every other byte as "\xNN".
std::string ByteText(char byte)
{
    // The view is given its length because a lone char has no terminator, and so that a zero byte
    // still counts as one byte.
    return "\"" + ShownText(std::string_view(&byte, 1)) + "\"";
}

// `text` after its time, the times right-aligned so that the lines read as a column.
std::string Timed(std::int64_t ms, const std::string& text)
{
    char time[32];
    // 20 becomes "     20 ms  ". A time of more than seven digits widens the column instead of
    // being cut; even the longest 64-bit number fits the 32 characters.
    std::snprintf(time, sizeof time, "%7lld ms  ", static_cast<long long>(ms));
    return time + text;
}

// Drops the times but keeps order and number, so an index found by CompareEcho is also the index
// in `traced`.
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

// `text` with `arguments` in place of %1, %2, ..., in one pass.
template <typename... TArguments>
std::string Filled(const QString& text, const TArguments&... arguments)
{
    // All arguments go into one arg call, since chained calls would also replace markers inside
    // values already filled in: a device named "x%2" would get the baud rate in its name.
    if constexpr (sizeof...(arguments) == 0)
        return text.toStdString();
    else
        return text.arg(QString::fromStdString(arguments)...).toStdString();
}

// A line of the trace in the user's language, with `arguments` in place of %1, %2, ...
template <typename... TArguments>
std::string Line(const char* source, const TArguments&... arguments)
{
    // The context must be the one given to QT_TRANSLATE_NOOP at the call, or the lookup finds no
    // translation and the English source is shown.
    return Filled(QCoreApplication::translate("ExchangeTrace", source), arguments...);
}

// A verdict that counts the `count` bytes that came back (%n), with `arguments` in place of %1, %2, ...;
// `singular` is its English wording for one byte.
template <typename... TArguments>
std::string CountedLine(const char* source, const char* singular, int count, const TArguments&... arguments)
{
    return Filled(CountedShown("ExchangeTrace", source, singular, count), arguments...);
}

}  // namespace

// Walks the echo group by group from the first "$" and counts differences instead of stopping at
// the first one. It ends early only where the received bytes run out, so Examined and Differing
// cover just what came.
TEchoComparison CompareEcho(std::string_view received, std::string_view setup)
{
    TEchoComparison echo;
    echo.Count = static_cast<int>(received.size());
    const std::size_t dollar = received.find('$');
    // Start stays empty here, which alone keeps Matches() false; Short and Differing are left at
    // their defaults and say nothing.
    if (dollar == std::string_view::npos)
        return echo;
    const int n = echo.Count;
    const int p = static_cast<int>(dollar);
    echo.Start = p;
    // Judged by length alone, so an echo whose examined bytes are all right is still short when
    // its closing bytes are missing.
    echo.Short = n - p < TProgramExchange::EchoLength;
    const int length = static_cast<int>(setup.size());
    // j counts 1-based in `setup`, q 0-based in `received`.
    for (int j = 2, q = p; j < length; j += 2, q += 4) {
        // With setup "$12AB" and received "x$12?$AB", p is 1: the first round expects "$12" at 1
        // to 3, index 4 is skipped, and the second expects "$AB" at 5 to 7.
        const char expected[] = {'$', setup[j - 1], setup[j]};
        for (int i = 0; i < 3; ++i) {
            // Tested before the byte is read or counted: a missing byte makes the echo short, not
            // different.
            if (q + i >= n) {
                echo.Short = true;
                return echo;
            }
            ++echo.Examined;
            if (received[q + i] == expected[i])
                continue;
            // The old count is tested, so only the first difference sets First, Expected and Got,
            // while later ones still add to Differing.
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
    // Compares with the characters that went out, not the whole setup string: after a failed write
    // only the part sent is expected back.
    return CompareEcho(Bytes(trace.Received), Bytes(trace.Sent));
}

std::vector<std::string> TraceVerdict(const TExchangeTrace& trace)
{
    // Only these results come from judging the response. An open or write that failed, or an
    // interrupted attempt, gets no verdict.
    if (trace.Result != prNoResponse && trace.Result != prInvalidResponse && trace.Result != prSuccess)
        return {};
    const TEchoComparison echo = TraceEcho(trace);
    const std::string ended = std::to_string(trace.EndedMs);
    // Handled first because the lines below take the front and back of Received, which must not be
    // empty. Sent is checked likewise before its back is used.
    if (echo.Count == 0)
        return {trace.Sent.empty()
                    ? Line(QT_TRANSLATE_NOOP("ExchangeTrace", "Nothing came back in the %1 ms after the open (the last "
                                                              "character went at the open)."),
                           ended)
                    : Line(QT_TRANSLATE_NOOP("ExchangeTrace", "Nothing came back in the %1 ms after the open (the last "
                                                              "character went at %2 ms)."),
                           ended, std::to_string(trace.Sent.back().Ms))};
    const std::string last = std::to_string(trace.Received.back().Ms);
    if (!echo.Start)
        return {CountedLine(QT_TRANSLATE_N_NOOP("ExchangeTrace", "None of them is the echo's \"$\": %n bytes came back, "
                                                                 "the last at %1 ms, beginning %2."),
                            "None of them is the echo's \"$\": %n byte came back, the last at %1 ms, beginning %2.",
                            echo.Count, last, ByteText(trace.Received.front().Byte))};
    // A matching echo gets a line too. Past this point the echo is short, has differing bytes, or
    // both.
    if (echo.Matches())
        return {CountedLine(QT_TRANSLATE_N_NOOP("ExchangeTrace", "The echo matches: %n bytes came back, the last at %1 ms."),
                            "The echo matches: %n byte came back, the last at %1 ms.", echo.Count, last)};
    std::vector<std::string> lines;
    // Left out when the echo is only short: no byte differs then, and the single line below tells
    // the whole story.
    if (echo.First)
        lines.push_back(Line(QT_TRANSLATE_NOOP("ExchangeTrace", "The echo differs first at byte %1: expected %2, "
                                                                "received %3."),
                             Position(*echo.First), ByteText(echo.Expected), ByteText(echo.Got)));
    const std::string differing = std::to_string(echo.Differing);
    const std::string examined = std::to_string(echo.Examined);
    if (!echo.Short)
        lines.push_back(CountedLine(QT_TRANSLATE_N_NOOP("ExchangeTrace", "%n bytes came back, the last at %1 ms; %2 of the "
                                                                         "%3 bytes examined differ."),
                                    "%n byte came back, the last at %1 ms; %2 of the %3 bytes examined differ.", echo.Count, last, differing, examined));
    else
        lines.push_back(CountedLine(QT_TRANSLATE_N_NOOP("ExchangeTrace",
                                                        "%n bytes came back, the last at %1 ms; %2 of the %3 bytes examined "
                                                        "differ; the echo is short: %4 of its %5 bytes came from its \"$\" "
                                                        "at byte %6 on."),
                                    "%n byte came back, the last at %1 ms; %2 of the %3 bytes examined differ; the echo is "
                                    "short: %4 of its %5 bytes came from its \"$\" at byte %6 on.",
                                    echo.Count, last, differing, examined, std::to_string(echo.Count - *echo.Start),
                                std::to_string(TProgramExchange::EchoLength), Position(*echo.Start)));
    return lines;
}

TTraceText TraceText(const TExchangeTrace& trace)
{
    TTraceText text;
    if (trace.Opened)
        text.Lines.push_back(Timed(0, Line(QT_TRANSLATE_NOOP("ExchangeTrace", "opened %1 at %2 baud, 8N1, as read back"),
                                           ShownText(trace.Device), std::to_string(trace.BaudRate))));
    else
        text.Lines.push_back(Timed(0, Line(QT_TRANSLATE_NOOP("ExchangeTrace", "the port did not open"))));
    // All sent characters are listed before all received bytes, so the times can step back where
    // the second list begins.
    for (std::size_t i = 0; i < trace.Sent.size(); ++i)
        text.Lines.push_back(Timed(trace.Sent[i].Ms, Line(QT_TRANSLATE_NOOP("ExchangeTrace", "sent %1: %2"),
                                                          Position(static_cast<int>(i)), ByteText(trace.Sent[i].Byte))));
    const TEchoComparison echo = TraceEcho(trace);
    for (std::size_t i = 0; i < trace.Received.size(); ++i) {
        const std::string position = Position(static_cast<int>(i));
        const std::string byte = ByteText(trace.Received[i].Byte);
        if (echo.First && static_cast<std::size_t>(*echo.First) == i) {
            // Taken before the line is added, so the current size is the index the new line will
            // have. Without a difference Marked stays empty.
            text.Marked = text.Lines.size();
            text.Lines.push_back(Timed(trace.Received[i].Ms,
                                       Line(QT_TRANSLATE_NOOP("ExchangeTrace", "received %1: %2  <- the echo differs "
                                                                               "first here, expected %3"),
                                            position, byte, ByteText(echo.Expected))));
        } else {
            text.Lines.push_back(
                Timed(trace.Received[i].Ms, Line(QT_TRANSLATE_NOOP("ExchangeTrace", "received %1: %2"), position, byte)));
        }
    }
    const std::string result = ProgramResultLabel(trace.Result).toStdString();
    // LineFailure is set apart from the result: a failed write for which the system gave no reason
    // ends with the plain line.
    if (!trace.LineFailure)
        text.Lines.push_back(Timed(trace.EndedMs, Line(QT_TRANSLATE_NOOP("ExchangeTrace", "ended: %1"), result)));
    else
        text.Lines.push_back(Timed(
            trace.EndedMs,
            Line(trace.LineFailure->Unplugged ? QT_TRANSLATE_NOOP("ExchangeTrace", "ended: %1; the adapter was unplugged (%2)")
                                              : QT_TRANSLATE_NOOP("ExchangeTrace", "ended: %1; the write failed (%2)"),
                 result, ShownText(SystemErrorText(trace.LineFailure->SystemError)))));
    // The verdict lines carry no time and follow the end line, so Marked, an index into the lines
    // before them, stays right.
    for (std::string& line : TraceVerdict(trace))
        text.Lines.push_back(std::move(line));
    return text;
}

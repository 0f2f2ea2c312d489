/*
 * Parses the simulator's fault texts and builds the echo that those faults bend. ParseFault
 * changes one part of the fault it is given, so feeding each result into the next call adds faults
 * up, though a later kind replaces an earlier one. MakeEcho looks at the kind alone; loopback and
 * noise are left to the caller.
 */
#include "SondeEcho.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace {

// The number after `prefix` in `text`, when `text` is the prefix and a number in decimal and nothing else.
template <typename TNumber>
std::optional<TNumber> NumberAfter(const std::string& text, std::string_view prefix)
{
    if (!text.starts_with(prefix) || text.size() == prefix.size())
        return std::nullopt;
    TNumber number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data() + prefix.size(), end, number);
    // Stopping short of the end means trailing characters, so "5x" is refused.
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return number;
}

}  // namespace

std::optional<TSondeFault> ParseFault(const std::string& text, TSondeFault onto)
{
    const auto kind = [&onto](TFaultKind kind) {
        onto.Kind = kind;
        return onto;
    };
    if (text == "silent")
        return kind(fkSilent);
    if (text == "lowercase")
        return kind(fkLowercase);
    if (text == "stray-dollar")
        return kind(fkStrayDollar);
    if (text == "short")
        return kind(fkShort);
    if (text == "loopback") {
        onto.Loopback = true;
        return onto;
    }
    if (const std::optional<int> count = NumberAfter<int>(text, "hangup-after="); count && *count >= 0) {
        onto.HangupAfter = *count;
        return kind(fkHangupAfter);
    }
    // The range test also turns away "nan" and "inf", which from_chars accepts for a double.
    if (const std::optional<double> chance = NumberAfter<double>(text, "noisy="); chance && *chance >= 0 && *chance <= 1) {
        onto.NoiseProbability = *chance;
        return onto;
    }
    return std::nullopt;
}

std::string MakeEcho(const std::string& setup, const TSondeFault& fault)
{
    if (fault.Kind == fkSilent)
        return {};
    std::string echo = fault.Kind == fkStrayDollar ? "$" : "";
    // Starts at 1 to skip the "/"; a last digit without a partner is left out. The 176 digits of a
    // full string make 88 groups of four, 352 bytes before the line end.
    for (std::size_t i = 1; i + 1 < setup.size(); i += 2) {
        echo += '$';
        echo += setup[i];
        echo += setup[i + 1];
        echo += ' ';
    }
    if (fault.Kind != fkShort)
        echo += "\r\n";
    if (fault.Kind == fkLowercase)
        std::transform(echo.begin(), echo.end(), echo.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return echo;
}

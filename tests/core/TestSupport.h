#pragma once
// Shared by the core tests: snapshots of every stored field, so that a refused input can be
// shown to change nothing, and a small reader of the sonde's setup string for round trips.

#include "ChannelConfiguration.h"
#include "ConfigStringGenerator.h"
#include "Translatable.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace k5test {

// A hint as the window joins it for a control: "short|long".
inline std::string Joined(const THint& hint)
{
    return std::string(hint.Short) + "|" + hint.Long;
}

// Every field of a generator, in declared order.
inline auto Fields(const TConfigStringGenerator& g)
{
    return std::make_tuple(g.TransmissionMode, g.BaudMode, g.Delimiter, g.MorseSpeedHex, g.DelayHex, g.IdentifierHex,
                           g.CallsignHex, g.LastUsedChannel, g.ChannelHex, g.ChannelUsed, g.ChannelLetters);
}

// Every field of a channel configuration, in declared order.
inline auto Fields(const TBaseChannelConfig& c)
{
    return std::make_tuple(c.ChannelNumber, c.Multiplier, c.Offset, c.Divisor, c.X1, c.X2, c.Y1, c.Y2,
                           c.ManualDescription, c.CalcType, c.Used);
}

// A generator whose every field holds a value no setter would write, so that a setter that touches a
// field it should not, or appends instead of replacing, shows up.
inline void FillWithJunk(TConfigStringGenerator& g)
{
    g.TransmissionMode = 7;
    g.BaudMode = 9;
    g.Delimiter = 5;
    g.MorseSpeedHex = "AB";
    g.DelayHex = "CDEF";
    g.IdentifierHex = std::string(38, '1');
    g.CallsignHex = std::string(38, '2');
    g.LastUsedChannel = 6;
    for (int k = 0; k < TConfigStringGenerator::ChannelCount; ++k)
        g.ChannelHex[k] = std::string(14, static_cast<char>('A' + k));
    g.ChannelUsed = {false, true, false, true, false, true, false, true};
    g.ChannelLetters = "JUNKJUNK";
}

// A configuration with a remembered value in every field.
inline void FillWithJunk(TBaseChannelConfig& c)
{
    // Whole strings are moved in: assigning a literal trips a false -Wrestrict of g++ 12 at -O2.
    c.ChannelNumber = std::string("3");
    c.Multiplier = 7;
    c.Offset = -8;
    c.Divisor = 9;
    c.ManualDescription = Plain(std::string("previous fit"));
    c.CalcType = ctManual;
    c.Used = true;
}

// The main window's eight channels (1-7 voltage, 8 frequency) with the given channels used, all with
// the raw calculation; `used` holds channel numbers 1 to 8.
inline std::vector<std::unique_ptr<TBaseChannelConfig>> RawChannels(const std::vector<int>& used)
{
    std::vector<std::unique_ptr<TBaseChannelConfig>> configs;
    for (int n = 1; n <= 8; ++n) {
        std::unique_ptr<TBaseChannelConfig> c;
        if (n < 8)
            c = std::make_unique<TVoltageChannelConfig>();
        else
            c = std::make_unique<TFrequencyChannelConfig>();
        c->ChannelNumber = std::to_string(n);
        for (int u : used)
            c->Used = c->Used || u == n;
        configs.push_back(std::move(c));
    }
    return configs;
}

// ---- Reading the setup string back ----------------------------------------------------------------

struct TDecodedChannel {
    std::string ModeCode;
    int32_t Multiplier = 0, Offset = 0, Divisor = 0;
};

struct TDecodedSetup {
    std::string BaudCode;
    int DotTime = 0;
    int Delay = 0;
    std::string Constant;
    std::string TextArea; // 38 digits
    std::array<TDecodedChannel, 8> Channels;
};

// A few hexadecimal digits (at most a 16-bit word's four) as a number.
inline std::optional<int> HexValue(const std::string& digits)
{
    int value = 0;
    for (char c : digits) {
        if (c >= '0' && c <= '9')
            value = value * 16 + (c - '0');
        else if (c >= 'A' && c <= 'F')
            value = value * 16 + (c - 'A' + 10);
        else
            return std::nullopt; // lower case is not the sonde's form
    }
    return value;
}

// "/" and 176 upper-case hex digits, read field by field; nothing for anything else.
inline std::optional<TDecodedSetup> DecodeSetupString(const std::string& s)
{
    if (s.size() != 177 || s[0] != '/' || s.find_first_not_of("0123456789ABCDEF", 1) != std::string::npos)
        return std::nullopt;
    const auto field = [&s](size_t byte, size_t bytes) { return s.substr(1 + 2 * byte, 2 * bytes); };
    TDecodedSetup d;
    d.BaudCode = field(0, 1);
    d.DotTime = *HexValue(field(1, 1));
    d.Delay = *HexValue(field(2, 2));
    d.Constant = field(4, 1);
    d.TextArea = field(5, 19);
    for (size_t k = 0; k < 8; ++k) {
        auto& ch = d.Channels[k];
        ch.ModeCode = field(24 + 8 * k, 1);
        const std::string sign = field(25 + 8 * k, 1);
        ch.Multiplier = *HexValue(field(26 + 8 * k, 2));
        ch.Offset = *HexValue(field(28 + 8 * k, 2));
        ch.Divisor = *HexValue(field(30 + 8 * k, 2));
        if (sign == "01")
            ch.Offset = -ch.Offset;
        else if (sign == "02")
            ch.Multiplier = -ch.Multiplier;
        else if (sign != "00")
            return std::nullopt;
    }
    return d;
}

// The callsign area back to text: four two-bit symbols per byte (dot 0, dash 1, separator 2,
// filler 3), characters looked up by their Morse code. "?" marks a code that is no character.
inline std::string DecodeCallsign(const std::string& area)
{
    std::string morse;
    for (char digit : area) {
        const int v = *HexValue(std::string(1, digit));
        morse += ".- x"[v >> 2];
        morse += ".- x"[v & 3];
    }
    morse.erase(morse.find('x'));
    std::string text;
    size_t start = 0;
    while (start <= morse.size()) {
        const size_t end = std::min(morse.find(' ', start), morse.size());
        const std::string code = morse.substr(start, end - start);
        char found = '?';
        for (int c = 0; c < 128; ++c) {
            try {
                if (MorseCode(static_cast<char>(c)) == code)
                    found = static_cast<char>(c);
            } catch (const EInvalidMorseChar&) {
            }
        }
        text += found;
        start = end + 1;
    }
    return text;
}

// The identifier area back to text: character codes up to the line end "0D0A", then only "0".
// Nothing when the line end is missing or the padding is not zeros.
inline std::optional<std::string> DecodeIdentifier(const std::string& area)
{
    std::string text;
    for (size_t i = 0; i + 4 <= area.size(); i += 2) {
        if (area.compare(i, 4, "0D0A") == 0) {
            if (area.find_first_not_of('0', i + 4) != std::string::npos)
                return std::nullopt;
            return text;
        }
        text += static_cast<char>(*HexValue(area.substr(i, 2)));
    }
    return std::nullopt;
}

} // namespace k5test

#pragma once
// Invariants the fuzz targets hold the core to. A broken invariant aborts, which libFuzzer
// reports as a finding with the input that caused it.

#include "ConfigStringGenerator.h"
#include "TransmissionSettings.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <tuple>

#define FUZZ_CHECK(condition)                                                                    \
    do {                                                                                         \
        if (!(condition)) {                                                                      \
            std::fprintf(stderr, "invariant broken: %s (%s:%d)\n", #condition, __FILE__, __LINE__); \
            std::abort();                                                                        \
        }                                                                                        \
    } while (0)

// Every field of a generator, for comparing before and after a refused call.
inline auto Fields(const TConfigStringGenerator& g)
{
    return std::tuple(g.TransmissionMode, g.BaudMode, g.Delimiter, g.MorseSpeedHex, g.DelayHex, g.IdentifierHex,
                      g.CallsignHex, g.LastUsedChannel, g.ChannelHex, g.ChannelUsed, g.ChannelLetters);
}

// "/" and 176 upper-case hexadecimal digits.
inline bool IsSetupString(const std::string& s)
{
    if (s.size() != SetupLayout::StringLength || s[0] != '/')
        return false;
    for (size_t i = 1; i < s.size(); ++i)
        if (!((s[i] >= '0' && s[i] <= '9') || (s[i] >= 'A' && s[i] <= 'F')))
            return false;
    return true;
}

// A generator holding a complete, valid setup, as after one accepted "Program Sonde"; built once,
// copied for each input.
inline const TConfigStringGenerator& PrimedGenerator()
{
    static const TConfigStringGenerator primed = [] {
        TConfigStringGenerator generator;
        TSettingsErrors errors;
        TTransmissionSettings settings;
        settings.Callsign = "TEST";
        ApplySettings(settings, MakeStartChannelConfigs(), generator, errors);
        generator.SetIdentifier("ABC");
        return generator;
    }();
    return primed;
}

// A setter taking operator text: a refusal leaves every field unchanged, an acceptance leaves a
// complete setup string.
template <typename Setter>
void CheckTextSetter(const uint8_t* data, size_t size, Setter setter, uint8_t maxResult)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (uint8_t mode : {0, 1}) {
        TConfigStringGenerator generator = PrimedGenerator();
        generator.SetTransmissionMode(mode);
        const auto before = Fields(generator);
        const uint8_t result = setter(generator, text);
        FUZZ_CHECK(result <= maxResult);
        if (result != 0)
            FUZZ_CHECK(Fields(generator) == before);
        else
            FUZZ_CHECK(IsSetupString(generator.GetSetupString()));
    }
}

// The length of the well-formed UTF-8 sequence at the front of `text` (Unicode's table of well-formed
// byte sequences, read byte range by byte range), its code point in `codePoint`; 0 when it is not one.
inline std::size_t WellFormedLength(std::string_view text, char32_t& codePoint)
{
    const auto at = [&](std::size_t i) { return i < text.size() ? static_cast<unsigned char>(text[i]) : 0u; };
    const auto in = [](unsigned byte, unsigned low, unsigned high) { return byte >= low && byte <= high; };
    const unsigned b0 = at(0), b1 = at(1), b2 = at(2), b3 = at(3);
    std::size_t length = 0;
    if (!text.empty() && b0 <= 0x7F)
        length = 1;
    else if (in(b0, 0xC2, 0xDF) && in(b1, 0x80, 0xBF))
        length = 2;
    else if (((b0 == 0xE0 && in(b1, 0xA0, 0xBF)) || (in(b0, 0xE1, 0xEC) && in(b1, 0x80, 0xBF)) ||
              (b0 == 0xED && in(b1, 0x80, 0x9F)) || (in(b0, 0xEE, 0xEF) && in(b1, 0x80, 0xBF))) &&
             in(b2, 0x80, 0xBF))
        length = 3;
    else if (((b0 == 0xF0 && in(b1, 0x90, 0xBF)) || (in(b0, 0xF1, 0xF3) && in(b1, 0x80, 0xBF)) ||
              (b0 == 0xF4 && in(b1, 0x80, 0x8F))) &&
             in(b2, 0x80, 0xBF) && in(b3, 0x80, 0xBF))
        length = 4;
    static constexpr unsigned LeadBits[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    codePoint = b0 & LeadBits[length];
    for (std::size_t i = 1; i < length; ++i)
        codePoint = (codePoint << 6) | (at(i) & 0x3F);
    return length;
}

// Whether a person is shown `c` as itself: no C0 or C1 control, no DEL, no bidirectional mark or
// override.
inline bool ShownAsItself(char32_t c)
{
    const auto in = [c](char32_t low, char32_t high) { return c >= low && c <= high; };
    return !(c < 0x20 || in(0x7F, 0x9F) || c == 0x061C || in(0x200E, 0x200F) || in(0x202A, 0x202E) ||
             in(0x2066, 0x2069));
}

// Whether `text` is well-formed UTF-8 of characters shown as themselves: safe on any terminal and line.
inline bool IsShownText(std::string_view text)
{
    while (!text.empty()) {
        char32_t c = 0;
        const std::size_t length = WellFormedLength(text, c);
        if (length == 0 || !ShownAsItself(c))
            return false;
        text.remove_prefix(length);
    }
    return true;
}

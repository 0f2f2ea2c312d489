#pragma once
// Invariants the fuzz targets hold the core to. A broken invariant aborts, which libFuzzer
// reports as a finding with the input that caused it.

#include "ConfigStringGenerator.h"
#include "TransmissionSettings.h"

#include <cstdio>
#include <cstdlib>
#include <string>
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

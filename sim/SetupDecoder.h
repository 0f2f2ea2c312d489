#pragma once
// What a sonde reads out of a setup string: "/" and 88 bytes in upper-case hexadecimal.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

struct TChannelSetup {
    std::uint8_t ModeCode = 0;   // 00 not sent; 01/0B radio; 02/0C serial comma; 03/0D serial tab
    std::uint8_t SignCode = 0;   // 00 both positive; 01 offset negative; 02 multiplier negative
    int Multiplier = 0;          // signed by SignCode
    int Offset = 0;              // signed by SignCode
    int Divisor = 0;
};

struct TDecodedSetup {
    std::uint8_t BaudCode = 0;
    int DotTimeMs = 0;
    int DelayMs = 0;
    std::uint8_t Constant = 0;
    std::array<std::uint8_t, 19> TextArea{};
    std::array<TChannelSetup, 8> Channels{};
};

// Length of a setup string: "/" and 176 hexadecimal digits.
inline constexpr std::size_t SetupStringLength = 177;

// The fields of `setup`, or nothing when it is not "/" followed by 176 upper-case hexadecimal digits.
std::optional<TDecodedSetup> DecodeSetup(const std::string& setup);

// The callsign packed as Morse symbols in a text area ("TEST"); a character whose code the sonde does
// not know reads as "?".
std::string DecodeMorseCallsign(const std::array<std::uint8_t, 19>& area);

// The identifier in a text area: its bytes up to the closing carriage return and line feed.
std::string DecodeIdentifier(const std::array<std::uint8_t, 19>& area);

// A readable account of the settings, one per line, each line indented by two blanks.
std::string DescribeSetup(const TDecodedSetup& setup);

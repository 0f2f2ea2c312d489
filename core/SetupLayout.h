#pragma once
// The layout of the setup string the sonde takes: "/" and 88 bytes, each written as two upper-case
// hexadecimal digits. The encoder (TConfigStringGenerator) writes and the decoder (SetupDecoder)
// reads the fields at these offsets; neither knows an offset or a size of its own.
//
//   byte  0       baud code
//   byte  1       Morse dot time in ms
//   bytes 2-3     delay between transmissions in ms, high byte first
//   byte  4       the constant 0x19
//   bytes 5-23    text area: the callsign as Morse symbols (radio) or the identifier (serial)
//   bytes 24-87   eight channels of 8 bytes: mode code, sign code, multiplier, offset, divisor
//                 (the last three high byte first, as magnitudes signed by the sign code)

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

enum class TTransmissionMode { Radio, Serial };
enum class TDelimiterChoice { Comma, Tab };

namespace SetupLayout {

inline constexpr char Lead = '/';
inline constexpr std::size_t ByteCount = 88;
inline constexpr std::size_t HexDigits = 2 * ByteCount;
inline constexpr std::size_t StringLength = 1 + HexDigits;

inline constexpr std::size_t BaudAt = 0;
inline constexpr std::size_t DotTimeAt = 1;
inline constexpr std::size_t DelayAt = 2;  // a word
inline constexpr std::size_t ConstantAt = 4;
inline constexpr std::size_t TextAreaAt = 5;
inline constexpr std::size_t TextAreaBytes = 19;
inline constexpr std::size_t ChannelsAt = TextAreaAt + TextAreaBytes;

inline constexpr int ChannelCount = 8;
inline constexpr std::size_t ChannelBytes = 8;
// Within a channel: the mode code, then the equation (sign code and three words).
inline constexpr std::size_t SignAt = 1;
inline constexpr std::size_t MultiplierAt = 2;
inline constexpr std::size_t OffsetAt = 4;
inline constexpr std::size_t DivisorAt = 6;
inline constexpr std::size_t EquationBytes = ChannelBytes - SignAt;

static_assert(ChannelsAt + ChannelCount * ChannelBytes == ByteCount);

inline constexpr std::uint8_t ConstantByte = 0x19;

// The callsign area holds four Morse symbols per byte, two bits each.
inline constexpr std::size_t CallsignSymbols = 4 * TextAreaBytes;
// The identifier area holds the identifier and its closing "\r\n", one byte per character.
inline constexpr std::size_t IdentifierCharacters = TextAreaBytes;

// The line the setup string and its echo travel on runs at this rate, 8 data bits, no parity, 1 stop bit;
// bytes sent at another rate reach the sonde as noise.
inline constexpr int SondeBaudRate = 1200;

// In serial mode the sonde sends no Morse but still takes a dot time: the programmer sends this one.
inline constexpr int SerialDotTimeMs = 100;

// Sign codes: which of multiplier and offset is negative (never both).
inline constexpr std::uint8_t SignBothPositive = 0x00;
inline constexpr std::uint8_t SignOffsetNegative = 0x01;
inline constexpr std::uint8_t SignMultiplierNegative = 0x02;

// A channel's mode code says how it is sent and whether it closes the list (the highest channel
// transmitted); 0x00 is a channel not sent. A radio channel's delimiter means nothing.
struct TChannelMode {
    std::uint8_t Code;
    bool Closing;
    TTransmissionMode Mode;
    TDelimiterChoice Delimiter;
};
inline constexpr std::uint8_t NotSentCode = 0x00;
inline constexpr std::array<TChannelMode, 6> ChannelModes{{
    {0x01, false, TTransmissionMode::Radio, TDelimiterChoice::Comma},
    {0x0B, true, TTransmissionMode::Radio, TDelimiterChoice::Comma},
    {0x02, false, TTransmissionMode::Serial, TDelimiterChoice::Comma},
    {0x0C, true, TTransmissionMode::Serial, TDelimiterChoice::Comma},
    {0x03, false, TTransmissionMode::Serial, TDelimiterChoice::Tab},
    {0x0D, true, TTransmissionMode::Serial, TDelimiterChoice::Tab},
}};

// The mode code of a transmitted channel.
constexpr std::uint8_t ChannelModeCode(TTransmissionMode mode, TDelimiterChoice delimiter, bool closing)
{
    for (const TChannelMode& entry : ChannelModes)
        if (entry.Mode == mode && entry.Closing == closing &&
            (mode == TTransmissionMode::Radio || entry.Delimiter == delimiter))
            return entry.Code;
    return NotSentCode;
}

// What the mode code of a transmitted channel says, or nothing for a code the sonde does not know.
constexpr std::optional<TChannelMode> ChannelModeOfCode(std::uint8_t code)
{
    for (const TChannelMode& entry : ChannelModes)
        if (entry.Code == code)
            return entry;
    return std::nullopt;
}

} // namespace SetupLayout

// The configuration string for Skyledger: a prefix by transmission mode and one letter per channel.
namespace ConfigurationLayout {

// By TTransmissionMode: radio, serial.
inline constexpr std::array<std::string_view, 2> Prefixes{"K5P:", "K5S:"};
inline constexpr std::size_t PrefixLength = 4;
inline constexpr std::size_t StringLength = PrefixLength + SetupLayout::ChannelCount;

} // namespace ConfigurationLayout

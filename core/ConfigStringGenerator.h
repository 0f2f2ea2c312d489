#pragma once
// Holds the sonde's configuration in encoded form and assembles the setup string the sonde takes
// ("/" and 176 upper-case hex digits) and the configuration string for Skyledger ("K5P:TNNNNNNN").
// Setters that take operator input answer 0 for accepted, 1 to 3 for refused; a refused input
// leaves every field as it was.

#include "ChannelConfiguration.h"
#include "SetupLayout.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

class EInvalidMorseChar : public Exception {
public:
    EInvalidMorseChar() : Exception("Invalid Morse character") {}
};

// The dots and dashes of one character (A-Z, 0-9, "-", "/"); raises EInvalidMorseChar otherwise.
std::string MorseCode(char character);

// The character whose code is `code` ("-.-" -> 'K'), or nothing when no character has it.
std::optional<char> MorseCharacter(std::string_view code);

// The sonde's baud code of each baud list entry, by the entry's index.
inline constexpr std::array<uint8_t, 6> BaudCodes{0x05, 0x06, 0x07, 0x01, 0x02, 0x03};

// The letter of the configuration string for a channel (0 to 7): "N" when it is not transmitted, the
// empty text for a calculation type without a letter.
std::string ChannelLetter(int channel, const TBaseChannelConfig& config);

using TChannelConfigs = std::span<const std::unique_ptr<TBaseChannelConfig>>;

class TConfigStringGenerator {
public:
    static constexpr int ChannelCount = SetupLayout::ChannelCount;

    uint8_t TransmissionMode = 0; // 0 radio (Morse), any other value serial
    uint8_t BaudMode = 1;         // index into the baud list
    uint8_t Delimiter = 1;        // 1 comma, any other value tab
    std::string MorseSpeedHex;
    std::string DelayHex;
    std::string IdentifierHex = std::string(2 * SetupLayout::TextAreaBytes, '0');
    std::string CallsignHex = std::string(2 * SetupLayout::TextAreaBytes, '0');
    int32_t LastUsedChannel = 0;
    std::array<std::string, ChannelCount> ChannelHex;
    std::array<bool, ChannelCount> ChannelUsed{true};
    std::string ChannelLetters = "NNNNNNNN";

    TConfigStringGenerator();

    void SetBaudMode(uint8_t mode) { BaudMode = mode; }
    void SetDelimiter(uint8_t delimiter) { Delimiter = delimiter; }
    void SetTransmissionMode(uint8_t mode) { TransmissionMode = mode; }

    // Milliseconds between transmissions: 1 below 0, 2 above 65535, 3 not an integer.
    uint8_t SetDelay(const std::string& text);
    // Milliseconds per Morse dot: 1 below 1, 2 above 255, 3 not an integer.
    uint8_t SetMorseSpeed(const std::string& text);
    // Radio callsign: 1 empty, 2 Morse form longer than 75 symbols, 3 a character without a code.
    uint8_t SetCallsign(const std::string& text);
    // Serial identifier: 2 longer than 17 characters, 3 a character outside ASCII.
    uint8_t SetIdentifier(const std::string& text);
    // Channels 1 to 8 in order: 1 not eight of them, 2 none transmitted, 3 a transmitted channel
    // whose multiplier and offset are both negative.
    uint8_t SetChannelConfigs(TChannelConfigs configs);

    // Raises EAssertionFailed when a field is missing or malformed (no delay or dot time yet,
    // a baud mode above 5).
    std::string GetSetupString() const;
    std::string GetConfigurationString() const;

    // Whether Skyledger reads what the sonde sends: the radio output only, so far.
    bool SkyledgerReadsOutput() const { return TransmissionMode == 0; }
    // What the operator is given after a successful attempt: the configuration string to copy into
    // Skyledger, or the notice that Skyledger cannot read the serial output yet.
    std::string SuccessText() const;

private:
    std::string ChannelModeCode(int channel) const;
};

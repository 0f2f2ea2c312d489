#pragma once
// Reads back the two strings the generator writes: the setup string the sonde takes (SetupLayout.h) and the configuration string for Skyledger ("K5P:TNNNNNNN").
// Decoding is the inverse of TConfigStringGenerator: a setup string decoded without warnings gives,
// through SettingsOfSetup and ApplySettings, exactly the same string again.

#include "ChannelConfiguration.h"
#include "SetupLayout.h"
#include "Translatable.h"
#include "TransmissionSettings.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The bytes of a setup string as the sonde reads them.
struct TChannelSetup {
    std::uint8_t ModeCode = 0;   // SetupLayout::ChannelModes, or NotSentCode
    std::uint8_t SignCode = 0;   // SetupLayout::SignBothPositive, ...
    int Multiplier = 0;          // signed by SignCode
    int Offset = 0;              // signed by SignCode
    int Divisor = 0;
};

using TTextArea = std::array<std::uint8_t, SetupLayout::TextAreaBytes>;

struct TDecodedSetup {
    std::uint8_t BaudCode = 0;
    int DotTimeMs = 0;
    int DelayMs = 0;
    std::uint8_t Constant = 0;
    TTextArea TextArea{};
    std::array<TChannelSetup, SetupLayout::ChannelCount> Channels{};
};

// The fields of `setup`, or nothing when it is not "/" followed by 176 upper-case hexadecimal digits.
std::optional<TDecodedSetup> DecodeSetup(const std::string& setup);

// A decoded text: its warnings name what the sonde would take but the programmer never writes.
struct TDecodedText {
    std::string Text;  // the characters; a pattern that is no character stands in brackets: "T[.-.-]"
    std::vector<TText> Warnings;
};

// The callsign packed as Morse symbols in a text area ("TEST").
TDecodedText DecodeMorseCallsign(const TTextArea& area);

// The identifier in a text area: its bytes before the closing carriage return and line feed.
TDecodedText DecodeIdentifier(const TTextArea& area);

// One channel of a setup string in the operator's terms.
struct TSetupChannel {
    bool Used = false;
    int Multiplier = 1;
    int Offset = 0;
    int Divisor = 1;
    int32_t CalcType = ctManual;  // the standard equation these numbers are, or ctManual
    std::string Calculation;      // its description ("Standard temperature (Kelvin)") or "manual", both marked
};

// What a setup string says, in the terms of the main window.
struct TSetupSettings {
    std::uint8_t BaudCode = 0;
    std::optional<std::uint8_t> BaudIndex;  // the baud list entry of BaudCode, if any
    TTransmissionMode Mode = TTransmissionMode::Radio;
    TDelimiterChoice Delimiter = TDelimiterChoice::Comma;  // serial mode only
    int DotTimeMs = 0;
    int DelayMs = 0;
    std::string Callsign;    // radio
    std::string Identifier;  // serial; its bytes as they stand
    int LastUsedChannel = 0; // 1 to 8, 0 when no channel is transmitted
    std::array<TSetupChannel, SetupLayout::ChannelCount> Channels;
    std::vector<TText> Warnings;
};

// What the bytes of a setup string say.
TSetupSettings ExplainSetup(const TDecodedSetup& setup);

// What a configuration string says.
struct TConfigurationSettings {
    TTransmissionMode Mode = TTransmissionMode::Radio;
    std::string Letters;  // one per channel
};

// A setup string, a configuration string, or why the text is neither.
struct TDecodedString {
    enum TKind { Refused, Setup, Configuration } Kind = Refused;
    TText Refusal;  // Refused: what is wrong and where, one line
    TSetupSettings SetupSettings;
    TConfigurationSettings ConfigurationSettings;
};

// Decodes `text`: a setup string or a configuration string, exactly as the programmer prints them.
// A text that breaks the layout (wrong length, a character out of place, lower case) is refused
// with the position of the first bad character or the length found.
TDecodedString DecodeString(const std::string& text);

// What the letter of a configuration string stands for on channel `channel` (1 to 8): one calculation,
// or those that share the letter joined by "or"; empty for a letter the channel does not take.
TText LetterMeaning(int channel, char letter);

// The baud list entry of a setup: "9600", or "code 09" for a code no entry has.
std::string BaudText(const TSetupSettings& settings);

// The main window's setup that makes `settings` again through ApplySettings. For a setup string
// decoded with warnings the result is the nearest the window can come.
TSetup SettingsOfSetup(const TSetupSettings& settings);

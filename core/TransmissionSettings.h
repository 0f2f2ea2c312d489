#pragma once
// The transmission settings of the main window, the rules that turn them into generator calls,
// and the texts with which a refused setting is marked and listed. The window and the command
// line both go through here.

#include "ConfigStringGenerator.h"
#include "Translatable.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum TSettingsError : uint8_t {
    seDelayNegative,
    seDelayTooHigh,
    seDelayNotInteger,
    seMorseTooLow,
    seMorseTooHigh,
    seMorseNotInteger,
    seCallsignTooShort,
    seCallsignTooLong,
    seCallsignInvalidChar,
    seIdentifierTooLong,
    seIdentifierInvalidChar,
    seNoChannels,
};

// A set of TSettingsError, member k at bit k of a 16-bit word.
class TSettingsErrors {
public:
    void Include(TSettingsError e) { Bits |= Bit(e); }
    void Exclude(TSettingsError e) { Bits &= ~Bit(e); }
    bool Contains(TSettingsError e) const { return Bits & Bit(e); }
    bool Empty() const { return Bits == 0; }
    void Clear() { Bits = 0; }
    int Count() const;
    uint16_t Word() const { return Bits; }

private:
    static uint16_t Bit(TSettingsError e) { return static_cast<uint16_t>(1u << e); }
    uint16_t Bits = 0;
};

// The names of the modes and delimiters as the command line and profiles write them, in enum order.
inline constexpr std::array<const char*, 2> TransmissionModeNames{"radio", "serial"};
inline constexpr std::array<const char*, 2> DelimiterNames{"comma", "tab"};
inline constexpr const char* ModeName(TTransmissionMode mode)
{
    return TransmissionModeNames[static_cast<std::size_t>(mode)];
}
inline constexpr const char* DelimiterName(TDelimiterChoice delimiter)
{
    return DelimiterNames[static_cast<std::size_t>(delimiter)];
}

// The baud list's entries, the values of the command line's --baud and the decoder's names; an entry's
// index is the generator's baud mode. The window shows them translated ("1200 invertiert").
inline constexpr std::array<const char*, 6> BaudListEntries{"1200",
                                                             "9600",
                                                             "300",
                                                             QT_TRANSLATE_NOOP("Core", "1200 Inverted"),
                                                             QT_TRANSLATE_NOOP("Core", "9600 Inverted"),
                                                             QT_TRANSLATE_NOOP("Core", "300 Inverted")};

// What the main window holds, texts exactly as typed. The defaults are the start state of the window
// (at its start and on File > New) and of the command line: nothing else writes these values.
struct TTransmissionSettings {
    std::string Delay = "15000";
    std::string MorseSpeed = "100";
    std::string Callsign;
    std::string Identifier;
    TTransmissionMode Mode = TTransmissionMode::Radio;
    TDelimiterChoice Delimiter = TDelimiterChoice::Comma;
    uint8_t BaudIndex = 1; // "9600"
};

// The eight channel configurations of the start state: channels 1 to 7 voltage with the standard
// temperature equation, channel 8 frequency with the raw value; only channel 1 is used.
std::vector<std::unique_ptr<TBaseChannelConfig>> MakeStartChannelConfigs();

// A whole setup as the main window holds it: the transmission settings and the eight channels.
struct TSetup {
    TTransmissionSettings Transmission;
    std::vector<std::unique_ptr<TBaseChannelConfig>> Channels;
};

// The start state: the window's at its start and after File > New, the command line's defaults.
TSetup StartSetup();

// Hands every setting to the generator in the main window's order and adds a member to `errors`
// for each refusal. A code no setter should answer raises EInternalConfigError; members added
// before it stay in `errors`.
void ApplySettings(const TTransmissionSettings& settings, TChannelConfigs channels,
                   TConfigStringGenerator& generator, TSettingsErrors& errors);

// The fields on which setting errors are marked, in the order they are checked and listed.
enum class TSettingsField { Delay, MorseSpeed, Callsign, Identifier, Channels };

struct TSettingsErrorText {
    TSettingsError Error;
    TSettingsField Field;
    THint Hint;          // put on the field in error
    const char* Message; // line of the error list
};

// Every member in the order in which the error display looks for them.
extern const std::array<TSettingsErrorText, 12> SettingsErrorTexts;

// The first error of `field` present in `errors`, or nullptr when the field has none.
const TSettingsErrorText* FieldError(const TSettingsErrors& errors, TSettingsField field);

// A field's hint when it has no error; a channel's check box has its own by whether it is used.
THint NormalHint(TSettingsField field, bool channelUsed = true);

// One list message per field in error, in field order.
std::vector<std::string> ErrorMessages(const TSettingsErrors& errors);

// The error list's heading for `count` entries: "Please fix the following error:" or "... errors:".
TText ErrorListHeading(std::size_t count);

// The error box text: `heading` (ErrorListHeading's, as the user reads it), a blank line, each entry on
// a line of its own indented by three blanks.
std::string ErrorListText(const std::string& heading, const std::vector<std::string>& messages);

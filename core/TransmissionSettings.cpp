/*
 * Passes the operator's settings to the generator of the setup string and turns its refusals into
 * texts for the fields concerned. ApplySettings calls the setters one by one; Record and
 * RecordChannels translate each numeric result into a member of the error set, or throw when the
 * result cannot be blamed on the input. SettingsErrorTexts ties each error to its field and
 * wording, and FieldError and ErrorMessages look errors up there. The set is the link between both
 * halves: it gathers every refusal, so the operator sees them together.
 */
#include "TransmissionSettings.h"

#include <bit>

namespace {

// Maps a setter's refusal codes 1, 2, 3 to members; a code with no member raises `internalError`.
struct TResultMapping {
    // Code 1 is at index 0. An empty member marks a code that the operator's input should not be
    // able to cause.
    std::array<std::optional<TSettingsError>, 3> Members;
    const char* InternalError;
};

// A code of 2 from SetDelay picks Members[1], seDelayTooHigh. Success leaves the set as it is, so
// errors recorded by earlier calls remain.
void Record(uint8_t result, const TResultMapping& mapping, TSettingsErrors& errors)
{
    if (result == 0)
        return;
    // The range test must come first: it keeps the index inside the three members.
    if (result > 3 || !mapping.Members[result - 1])
        throw EInternalConfigError(mapping.InternalError);
    errors.Include(*mapping.Members[result - 1]);
}

// Code 2 is the one result the operator can put right by choosing a channel; the others, unknown
// codes included, mean that the program passed a wrong list and are thrown.
void RecordChannels(uint8_t result, TSettingsErrors& errors)
{
    switch (result) {
    case 0: return;
    case 1: throw EInternalConfigError("Internal error: wrong # channels");
    case 2: errors.Include(seNoChannels); return;
    case 3: throw EInternalConfigError("Internal error: channel sign error");
    default: throw EInternalConfigError("Internal error setting channel configs");
    }
}

} // namespace

int TSettingsErrors::Count() const
{
    return std::popcount(Bits);
}

// Every channel but the last is a voltage channel set to the standard temperature calculation; the
// last is a frequency channel. Numbers start at 1 and are kept as text. Channel 1 alone starts as
// used, so the list has a channel to transmit from the beginning.
std::vector<std::unique_ptr<TBaseChannelConfig>> MakeStartChannelConfigs()
{
    std::vector<std::unique_ptr<TBaseChannelConfig>> configs;
    for (int n = 1; n <= TConfigStringGenerator::ChannelCount; ++n) {
        std::unique_ptr<TBaseChannelConfig> config;
        if (n < TConfigStringGenerator::ChannelCount) {
            config = std::make_unique<TVoltageChannelConfig>();
            config->CalcType = ctStandardTemperature;
        } else {
            config = std::make_unique<TFrequencyChannelConfig>();
        }
        config->ChannelNumber = std::to_string(n);
        config->Used = n == 1;
        configs.push_back(std::move(config));
    }
    return configs;
}

TSetup StartSetup()
{
    return {TTransmissionSettings{}, MakeStartChannelConfigs()};
}

// Carries on after a refusal so that one pass finds the errors of all fields. It adds to `errors`
// without clearing it: pass an empty set to learn about this call alone. The generator is changed
// along the way, so look at `errors` before using what it holds. An EInternalConfigError leaves
// the remaining setters uncalled.
void ApplySettings(const TTransmissionSettings& settings, TChannelConfigs channels,
                   TConfigStringGenerator& generator, TSettingsErrors& errors)
{
    generator.SetBaudMode(settings.BaudIndex);
    generator.SetDelimiter(settings.Delimiter == TDelimiterChoice::Comma ? 1 : 0);
    Record(generator.SetDelay(settings.Delay),
           {{seDelayNegative, seDelayTooHigh, seDelayNotInteger}, "Internal error setting config delay"}, errors);
    // Only the fields of the chosen mode are checked: a bad callsign is not reported in serial
    // mode, nor a bad identifier in radio mode.
    if (settings.Mode == TTransmissionMode::Radio) {
        generator.SetTransmissionMode(0);
        Record(generator.SetMorseSpeed(settings.MorseSpeed),
               {{seMorseTooLow, seMorseTooHigh, seMorseNotInteger}, "Internal error setting morse speed"}, errors);
        Record(generator.SetCallsign(settings.Callsign),
               {{seCallsignTooShort, seCallsignTooLong, seCallsignInvalidChar}, "Internal error setting callsign"},
               errors);
    } else {
        generator.SetTransmissionMode(1);
        // The operator's dot time is not read here, so a faulty one left over from radio mode
        // raises no error.
        generator.SetMorseSpeed(std::to_string(SetupLayout::SerialDotTimeMs));
        // The identifier has no "too short" error: a code of 1 has no member and is thrown as an
        // internal error.
        Record(generator.SetIdentifier(settings.Identifier),
               {{std::nullopt, seIdentifierTooLong, seIdentifierInvalidChar}, "Internal error setting identifier"},
               errors);
    }
    RecordChannels(generator.SetChannelConfigs(channels), errors);
}

// Each row holds the error, its field, the short and long hint, and the message for the error
// list. Row order matters where a field has several errors, because FieldError takes the first
// that matches. A new error needs a row here and a larger array size, otherwise it is recorded but
// never shown.
const std::array<TSettingsErrorText, 12> SettingsErrorTexts{{
    {seDelayNotInteger, TSettingsField::Delay,
     {QT_TRANSLATE_NOOP("Core", "This is not an integer"), QT_TRANSLATE_NOOP("Core", "Transmission delay must be an integer number")},
     QT_TRANSLATE_NOOP("Core", "Transmission delay must be an integer number")},
    {seDelayNegative, TSettingsField::Delay,
     {QT_TRANSLATE_NOOP("Core", "This must be >= 0"), QT_TRANSLATE_NOOP("Core", "Transmission delay must be a positive number")},
     QT_TRANSLATE_NOOP("Core", "Transmission delay must be a positive number")},
    {seDelayTooHigh, TSettingsField::Delay, {QT_TRANSLATE_NOOP("Core", "This is too high"), QT_TRANSLATE_NOOP("Core", "Transmission delay is too high")},
     QT_TRANSLATE_NOOP("Core", "Transmission delay is too high")},
    {seMorseNotInteger, TSettingsField::MorseSpeed,
     {QT_TRANSLATE_NOOP("Core", "This is not an integer"), QT_TRANSLATE_NOOP("Core", "Morse dot time must be an integer number")},
     QT_TRANSLATE_NOOP("Core", "Morse dot time must be an integer number")},
    {seMorseTooLow, TSettingsField::MorseSpeed, {QT_TRANSLATE_NOOP("Core", "This is too low"), QT_TRANSLATE_NOOP("Core", "Morse dot time is too low")},
     QT_TRANSLATE_NOOP("Core", "Morse dot time is too low")},
    {seMorseTooHigh, TSettingsField::MorseSpeed, {QT_TRANSLATE_NOOP("Core", "This is too high"), QT_TRANSLATE_NOOP("Core", "Morse dot time is too high")},
     QT_TRANSLATE_NOOP("Core", "Morse dot time is too high")},
    {seCallsignInvalidChar, TSettingsField::Callsign,
     {QT_TRANSLATE_NOOP("Core", "This callsign contains an invalid character"), QT_TRANSLATE_NOOP("Core", "Callsign may only contain alphanumeric characters")},
     QT_TRANSLATE_NOOP("Core", "Callsign may only contain alphanumeric characters")},
    {seCallsignTooShort, TSettingsField::Callsign, {QT_TRANSLATE_NOOP("Core", "This is too short"), QT_TRANSLATE_NOOP("Core", "Callsign is too short")},
     QT_TRANSLATE_NOOP("Core", "Callsign is too short")},
    {seCallsignTooLong, TSettingsField::Callsign, {QT_TRANSLATE_NOOP("Core", "This is too long"), QT_TRANSLATE_NOOP("Core", "Callsign is too long")},
     QT_TRANSLATE_NOOP("Core", "Callsign is too long")},
    {seIdentifierInvalidChar, TSettingsField::Identifier,
     {QT_TRANSLATE_NOOP("Core", "This identifier contains an invalid character"), QT_TRANSLATE_NOOP("Core", "Identifier may only contain ASCII characters")},
     QT_TRANSLATE_NOOP("Core", "Identifier may only contain ASCII characters")},
    {seIdentifierTooLong, TSettingsField::Identifier, {QT_TRANSLATE_NOOP("Core", "This is too long"), QT_TRANSLATE_NOOP("Core", "Identifier is too long")},
     QT_TRANSLATE_NOOP("Core", "Identifier is too long")},
    {seNoChannels, TSettingsField::Channels,
     {QT_TRANSLATE_NOOP("Core", "Error!  No channels are selected"), QT_TRANSLATE_NOOP("Core", "Error!  You must select at least one Nimbrel channel to transmit")},
     QT_TRANSLATE_NOOP("Core", "No channels are selected")},
}};

// Answers with the first row in table order: if both seDelayNotInteger and seDelayNegative were
// set, the former would be shown. The pointer leads into the constant table, so the caller does
// not own it; it is null when the field has no error.
const TSettingsErrorText* FieldError(const TSettingsErrors& errors, TSettingsField field)
{
    for (const auto& text : SettingsErrorTexts)
        if (text.Field == field && errors.Contains(text.Error))
            return &text;
    return nullptr;
}

// The hint of a field without an error. `channelUsed` counts for Channels alone, which leaves the
// switch to reach the choice at the end.
THint NormalHint(TSettingsField field, bool channelUsed)
{
    switch (field) {
    case TSettingsField::Delay:
        return {QT_TRANSLATE_NOOP("Core", "Milliseconds between Nimbrel transmissions"),
                QT_TRANSLATE_NOOP("Core", "Enter the number of milliseconds to pause between data transmissions")};
    case TSettingsField::MorseSpeed:
        return {QT_TRANSLATE_NOOP("Core", "Milliseconds to transmit a morse dot character"),
                QT_TRANSLATE_NOOP("Core", "Morse code speed is specified by setting the number of milliseconds it takes to transmit a dot "
                     "character")};
    case TSettingsField::Callsign:
        return {QT_TRANSLATE_NOOP("Core", "Amateur radio callsign"),
                QT_TRANSLATE_NOOP("Core", "FCC regulations require that the Nimbrel radio periodically transmits your amateur radio "
                     "callsign")};
    case TSettingsField::Identifier:
        return {QT_TRANSLATE_NOOP("Core", "A custom string to transmit"), QT_TRANSLATE_NOOP("Core", "A custom string to transmit")};
    case TSettingsField::Channels:
        break;
    }
    return channelUsed ? THint{QT_TRANSLATE_NOOP("Core", "Channel is used"), QT_TRANSLATE_NOOP("Core", "Channel data will be sent by the Nimbrel")}
                       : THint{QT_TRANSLATE_NOOP("Core", "Channel is not used"), QT_TRANSLATE_NOOP("Core", "Channel data will be IGNORED by the Nimbrel")};
}

// Follows the field order given here, not the order in which errors were found, and takes at most
// one message per field, so the list has five entries at the most. The messages are the English
// sources from the table.
std::vector<std::string> ErrorMessages(const TSettingsErrors& errors)
{
    std::vector<std::string> messages;
    for (const auto field : {TSettingsField::Delay, TSettingsField::MorseSpeed, TSettingsField::Callsign,
                             TSettingsField::Identifier, TSettingsField::Channels})
        if (const auto* error = FieldError(errors, field))
            messages.emplace_back(error->Message);
    return messages;
}

// Neither wording holds %n, so the count chooses between "error" and "errors" without being shown.
// The heading is still a TText, to be translated before ErrorListText joins it to the messages.
TText ErrorListHeading(std::size_t count)
{
    return Counted("Please fix the following error:", QT_TRANSLATE_N_NOOP("Core", "Please fix the following errors:"),
                   static_cast<long long>(count));
}

// Each message brings its own line feed in front, which together with the one after the heading
// leaves a blank line between them and none at the end: "H" with "a" and "b" gives "H\n\n   a\n
// b".
std::string ErrorListText(const std::string& heading, const std::vector<std::string>& messages)
{
    std::string text = heading + "\n";
    for (const auto& message : messages)
        text += "\n   " + message;
    return text;
}

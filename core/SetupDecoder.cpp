/*
 * Turns a setup string or a configuration string back into settings the operator can read, or
 * refuses it and names what is wrong. DecodeString picks the kind by the first character; a setup
 * string then passes through DecodeSetupText, DecodeSetup for the raw fields and ExplainSetup,
 * which reads the channels first because their mode decides what the text area holds. A broken
 * layout ends in a refusal, while odd but readable values are kept and reported as warnings.
 * Letters of a configuration string are checked by running ChannelLetter over candidate
 * calculations. SettingsOfSetup carries decoded settings back to the main window's form.
 */
#include "SetupDecoder.h"

#include "TextConversion.h"

#include <algorithm>
#include <string_view>

namespace {

using namespace SetupLayout;
using ConfigurationLayout::Prefixes;

// The calculation of a channel whose numbers are no standard equation.
constexpr const char* ManualCalculation = QT_TRANSLATE_NOOP("Core", "manual");

// Gives -1 for anything but 0-9 and A-F. Lower case counts as no digit here, which is what makes
// both DecodeSetup and DecodeSetupText turn it down.
int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::string Code(unsigned byte)
{
    return "0x" + HexByte(byte);
}

// "character 7 ('a')", or "character 7 (byte 0x0A)" for what a terminal would not show.
TText CharacterAt(const std::string& text, std::size_t index)
{
    // Through unsigned char, because a plain char may be signed and a byte such as 0xC3 would then
    // compare as negative.
    const auto byte = static_cast<unsigned char>(text[index]);
    const auto position = Plain(static_cast<long long>(index + 1));
    // The bounds leave out the space (0x20) and DEL (0x7F), which would be invisible between the
    // quotes.
    if (byte > 0x20 && byte < 0x7F)
        return Composed(QT_TRANSLATE_NOOP("Core", "character %1 ('%2')"), {position, Plain(std::string(1, text[index]))});
    return Composed(QT_TRANSLATE_NOOP("Core", "character %1 (byte %2)"), {position, Plain(Code(byte))});
}

// "1 character", "179 characters": the length of `text` as a terminal shows it. A UTF-8 sequence is one
// character; every byte that does not continue a sequence starts one.
TText LengthInCharacters(const std::string& text)
{
    // Continuation bytes have the form 10xxxxxx, so masking with 0xC0 gives 0x80 for them alone.
    // For the two bytes C3 A9 the first gives 0xC0 and counts, the second gives 0x80 and does not:
    // one character.
    const auto count = std::count_if(text.begin(), text.end(),
                                     [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
    return Counted("%n character", QT_TRANSLATE_N_NOOP("Core", "%n characters"), count);
}

// How a channel's mode code marks it.
struct TModeCode {
    // Stays false for a channel that is not sent; the other fields mean something only when this
    // is true.
    bool Used = false;
    bool Closing = false;  // the highest transmitted channel
    TTransmissionMode Mode = TTransmissionMode::Radio;
    TDelimiterChoice Delimiter = TDelimiterChoice::Comma;
};

// Has three outcomes that callers must keep apart: a value with Used false for a channel not sent,
// a value with Used true for a known mode, and nothing for a code that is neither.
std::optional<TModeCode> ModeOfCode(std::uint8_t code)
{
    if (code == NotSentCode)
        return TModeCode{};
    if (const auto mode = ChannelModeOfCode(code))
        return TModeCode{true, mode->Closing, mode->Mode, mode->Delimiter};
    return std::nullopt;
}

// "radio", "serial with commas" or "serial with tabs".
TText ModeText(const TModeCode& code)
{
    if (code.Mode == TTransmissionMode::Radio)
        return Composed(QT_TRANSLATE_NOOP("Core", "radio"));
    return Composed(code.Delimiter == TDelimiterChoice::Comma ? QT_TRANSLATE_NOOP("Core", "serial with commas")
                                                              : QT_TRANSLATE_NOOP("Core", "serial with tabs"));
}

// The channel configurations of one kind with each standard calculation type, the kind's own first.
std::vector<std::unique_ptr<TBaseChannelConfig>> StandardConfigs(int channel)
{
    // `channel` counts from 0, so the last index is the frequency channel and the others are
    // voltage channels. The order of the list matters: NameCalculation takes the first match, and
    // LetterMeaning joins names in this order.
    std::vector<std::unique_ptr<TBaseChannelConfig>> configs;
    if (channel == ChannelCount - 1) {
        configs.push_back(std::make_unique<TFrequencyChannelConfig>());
    } else {
        for (const int32_t calcType : {ctRaw, ctSensorVoltage, ctStandardTemperature, ctStandardPressure,
                                       ctStandardHumidity}) {
            configs.push_back(std::make_unique<TVoltageChannelConfig>());
            configs.back()->CalcType = calcType;
        }
    }
    return configs;
}

// Names the standard equation that `channel` (0 to 7) carries, if any.
void NameCalculation(int channel, TSetupChannel& decoded)
{
    // The three numbers must match exactly. An equal ratio in other terms does not count:
    // multiplier 2 with divisor 2 is not taken for 1 and 1.
    for (const auto& config : StandardConfigs(channel))
        if (config->GetMultiplier() == decoded.Multiplier && config->GetOffset() == decoded.Offset &&
            config->GetDivisor() == decoded.Divisor) {
            decoded.CalcType = config->CalcType;
            decoded.Calculation = config->GetDescription();
            return;
        }
    decoded.CalcType = ctManual;
    decoded.Calculation = ManualCalculation;
}

// Sign code, equation and calculation of channel `k`, with what the programmer would not write.
TSetupChannel ReadChannel(int k, const TChannelSetup& raw, bool used, std::vector<TText>& warnings)
{
    // Messages number the channels from 1, the code from 0.
    const TText name = Plain(static_cast<long long>(k + 1));
    TSetupChannel channel;
    channel.Used = used;
    channel.Multiplier = raw.Multiplier;
    channel.Offset = raw.Offset;
    channel.Divisor = raw.Divisor;
    // Must follow the three assignments above, since it looks the equation up by the numbers
    // already in `channel`.
    NameCalculation(k, channel);

    // DecodeSetup applies no sign for an unknown code, hence the wording of the first warning. The
    // second covers a sign on a zero: -1 * 0 is plain 0, so the sign code is lost in the numbers
    // and the same string could not be built from them again.
    if (raw.SignCode > SignMultiplierNegative)
        warnings.push_back(Composed(QT_TRANSLATE_NOOP("Core", "channel %1 has the sign code %2, which the programmer never "
                                                              "writes; multiplier and offset are shown without sign"),
                                    {name, Plain(Code(raw.SignCode))}));
    else if ((raw.SignCode == SignMultiplierNegative && raw.Multiplier == 0) ||
             (raw.SignCode == SignOffsetNegative && raw.Offset == 0))
        warnings.push_back(
            Composed(QT_TRANSLATE_NOOP("Core", "channel %1 has the sign code %2 on a zero, which the programmer never writes"),
                     {name, Plain(Code(raw.SignCode))}));
    // An idle channel is expected to carry the neutral equation: multiplier 1, offset 0, divisor
    // 1, no sign. A divisor of 0 on an idle channel is therefore reported here, and on a
    // transmitted one by the next check.
    if (!used && (raw.SignCode != SignBothPositive || raw.Multiplier != 1 || raw.Offset != 0 || raw.Divisor != 1))
        warnings.push_back(Composed(
            QT_TRANSLATE_NOOP("Core", "channel %1 is not transmitted but carries an equation other than 1, 0, 1"), {name}));
    if (used && raw.Divisor == 0)
        warnings.push_back(Composed(QT_TRANSLATE_NOOP("Core", "channel %1 divides by 0"), {name}));
    // A fit keeps the divisor M / s at 1 or more, so its multiplier is never 0.
    if (used && raw.Multiplier == 0)
        warnings.push_back(Composed(QT_TRANSLATE_NOOP("Core", "channel %1 has the multiplier 0, which no fit gives"), {name}));
    return channel;
}

// Modes, the closing channel and the equations of the eight channels.
void ReadChannels(const TDecodedSetup& raw, TSetupSettings& settings)
{
    // An empty entry marks a mode code that ModeOfCode does not know.
    std::array<std::optional<TModeCode>, ChannelCount> codes;
    for (int k = 0; k < ChannelCount; ++k) {
        codes[k] = ModeOfCode(raw.Channels[k].ModeCode);
        // An unknown mode code counts as transmitted too, so it can move the last channel. With
        // known codes up to channel 5 and an unknown one on channel 8, this ends at 8, and a
        // closing mark on channel 5 draws a warning below.
        if (raw.Channels[k].ModeCode != NotSentCode)
            settings.LastUsedChannel = k + 1;
    }
    // The first channel with a known, transmitted mode sets the mode and delimiter for the whole
    // setup; the others are measured against it. When there is none, the defaults radio and comma
    // stay.
    const auto leading = std::find_if(codes.begin(), codes.end(), [](const auto& code) { return code && code->Used; });
    if (leading != codes.end()) {
        settings.Mode = (*leading)->Mode;
        settings.Delimiter = (*leading)->Delimiter;
    }
    if (settings.LastUsedChannel == 0)
        settings.Warnings.push_back(Composed(QT_TRANSLATE_NOOP("Core", "no channel is transmitted")));

    // A second pass, because the checks need the final LastUsedChannel and the leading channel,
    // both known only after all eight codes are read.
    for (int k = 0; k < ChannelCount; ++k) {
        const TText name = Plain(static_cast<long long>(k + 1));
        const auto& code = codes[k];
        if (!code) {
            settings.Warnings.push_back(
                Composed(QT_TRANSLATE_NOOP("Core", "channel %1 has the mode code %2, which the programmer never writes"),
                         {name, Plain(Code(raw.Channels[k].ModeCode))}));
        } else if (code->Used) {
            // `leading` cannot be the end here: code->Used means the search found at least this
            // channel. Delimiters are compared only in serial mode, as radio makes no use of them.
            if (code->Mode != (*leading)->Mode || (code->Mode == TTransmissionMode::Serial && code->Delimiter != (*leading)->Delimiter))
                settings.Warnings.push_back(
                    Composed(QT_TRANSLATE_NOOP("Core", "channel %1 is sent as %2, channel %3 as %4"),
                             {name, ModeText(*code), Plain(static_cast<long long>(leading - codes.begin() + 1)),
                              ModeText(**leading)}));
            // Closing has to be set on the last transmitted channel and nowhere else. With
            // LastUsedChannel 3, a mark on channel 1 and a missing mark on channel 3 both make the
            // two sides differ, and code->Closing then tells which of the two it is.
            if (code->Closing != (k + 1 == settings.LastUsedChannel))
                settings.Warnings.push_back(Composed(
                    code->Closing
                        ? QT_TRANSLATE_NOOP("Core", "channel %1 closes the list though a later channel is transmitted")
                        : QT_TRANSLATE_NOOP("Core", "channel %1 is the last transmitted but does not close the list"),
                    {name}));
        }
        // Uses the same test as LastUsedChannel, so a channel with an unknown mode code is shown
        // as used and its equation is checked as such.
        settings.Channels[k] = ReadChannel(k, raw.Channels[k], raw.Channels[k].ModeCode != NotSentCode, settings.Warnings);
    }
}

// Kind needs no assignment, since a new TDecodedString starts as Refused.
TDecodedString Refuse(TText why)
{
    TDecodedString decoded;
    decoded.Refusal = std::move(why);
    return decoded;
}

// Expects a text that starts with the lead character; DecodeString has checked that, so the loop
// begins at index 1. Characters are checked before the length, so a typing error is reported by
// its position even in a text that is also too short. Characters beyond StringLength are not
// examined and show up only in the length message.
TDecodedString DecodeSetupText(const std::string& text)
{
    for (std::size_t i = 1; i < text.size() && i < StringLength; ++i)
        if (HexDigit(text[i]) < 0) {
            // a to f would be hexadecimal digits but for their case, so they get a message that
            // says so.
            const bool lower = text[i] >= 'a' && text[i] <= 'f';
            return Refuse(Composed(lower ? QT_TRANSLATE_NOOP("Core", "%1 is lower case; a setup string is \"%2\" and %3 "
                                                                     "upper-case hexadecimal digits")
                                         : QT_TRANSLATE_NOOP("Core", "%1 is not a hexadecimal digit; a setup string is "
                                                                     "\"%2\" and %3 upper-case hexadecimal digits"),
                                   {CharacterAt(text, i), Plain(std::string(1, Lead)), Plain(static_cast<long long>(HexDigits))}));
        }
    if (text.size() != StringLength)
        return Refuse(Composed(QT_TRANSLATE_NOOP("Core", "the setup string has %1 instead of %2"),
                               {LengthInCharacters(text), Plain(static_cast<long long>(StringLength))}));
    TDecodedString decoded;
    decoded.Kind = TDecodedString::Setup;
    // The optional surely holds a value: lead, length and every digit have been checked above,
    // which are all the conditions DecodeSetup has.
    decoded.SetupSettings = ExplainSetup(*DecodeSetup(text));
    return decoded;
}

// The using declarations below make StringLength mean the configuration string's length, hiding
// the one of SetupLayout within this function. As with the setup string, a misplaced character is
// reported before a wrong length.
TDecodedString DecodeConfigurationText(const std::string& text)
{
    using ConfigurationLayout::PrefixLength;
    using ConfigurationLayout::StringLength;
    for (std::size_t i = 0; i < text.size() && i < StringLength; ++i) {
        if (i < PrefixLength) {
            // Each position is compared with both prefixes on its own. That is enough because
            // "K5P:" and "K5S:" differ in one place only; prefixes differing in two places could
            // be mixed and still pass.
            const bool fits = std::any_of(Prefixes.begin(), Prefixes.end(),
                                          [&](std::string_view p) { return text[i] == p[i]; });
            if (!fits)
                return Refuse(Composed(
                    QT_TRANSLATE_NOOP("Core", "%1 does not fit; a configuration string starts with \"%2\" or \"%3\""),
                    {CharacterAt(text, i), Plain(std::string(Prefixes[0])), Plain(std::string(Prefixes[1]))}));
            continue;
        }
        // Counts from 1, as LetterMeaning expects: behind the four characters of "K5P:", index 4
        // is channel 1 and index 11 is channel 8.
        const int channel = static_cast<int>(i - PrefixLength) + 1;
        if (text[i] < 'A' || text[i] > 'Z')
            return Refuse(Composed(QT_TRANSLATE_NOOP("Core", "%1 is not an upper-case letter; a configuration string has "
                                                             "one letter per channel"),
                                   {CharacterAt(text, i)}));
        // An empty Source is LetterMeaning's sign for a letter the channel does not take.
        if (LetterMeaning(channel, text[i]).Source.empty())
            return Refuse(Composed(QT_TRANSLATE_NOOP("Core", "%1 stands for no calculation of channel %2"),
                                   {CharacterAt(text, i), Plain(channel)}));
    }
    if (text.size() != StringLength)
        return Refuse(Composed(QT_TRANSLATE_NOOP("Core", "the configuration string has %1 instead of %2"),
                               {LengthInCharacters(text), Plain(static_cast<long long>(StringLength))}));
    TDecodedString decoded;
    decoded.Kind = TDecodedString::Configuration;
    // Relies on the first entry of Prefixes being the radio one.
    decoded.ConfigurationSettings.Mode =
        text.starts_with(Prefixes[0]) ? TTransmissionMode::Radio : TTransmissionMode::Serial;
    decoded.ConfigurationSettings.Letters = text.substr(PrefixLength);
    return decoded;
}

}  // namespace

std::optional<TDecodedSetup> DecodeSetup(const std::string& setup)
{
    // The length check also keeps the indexes in the loop below within the string.
    if (setup.size() != StringLength || setup[0] != Lead)
        return std::nullopt;
    std::array<std::uint8_t, ByteCount> bytes{};
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Byte i takes the characters 1 + 2i and 2 + 2i, the lead being character 0. Byte 0 is
        // read from characters 1 and 2, the last of the 88 bytes from 175 and 176.
        const int high = HexDigit(setup[1 + 2 * i]);
        const int low = HexDigit(setup[2 + 2 * i]);
        if (high < 0 || low < 0)
            return std::nullopt;
        bytes[i] = static_cast<std::uint8_t>(high * 16 + low);
    }
    // Words are stored high byte first: 0x01 0xF4 gives 1 * 256 + 244 = 500. The sum is an int, so
    // the largest word, 65535, fits.
    const auto word = [&bytes](std::size_t at) { return bytes[at] * 256 + bytes[at + 1]; };

    TDecodedSetup decoded;
    decoded.BaudCode = bytes[BaudAt];
    decoded.DotTimeMs = bytes[DotTimeAt];
    decoded.DelayMs = word(DelayAt);
    decoded.Constant = bytes[ConstantAt];
    for (std::size_t i = 0; i < decoded.TextArea.size(); ++i)
        decoded.TextArea[i] = bytes[TextAreaAt + i];
    for (std::size_t k = 0; k < decoded.Channels.size(); ++k) {
        // Every channel takes a block of ChannelBytes with the mode code at its start; the other
        // offsets count from there.
        const std::size_t at = ChannelsAt + ChannelBytes * k;
        TChannelSetup& channel = decoded.Channels[k];
        channel.ModeCode = bytes[at];
        channel.SignCode = bytes[at + SignAt];
        // Numbers are stored as magnitude plus a shared sign code: the word 0x0005 with
        // SignMultiplierNegative becomes -5. One code can mark only one of multiplier and offset,
        // so both are never negative at once. Any other code leaves both positive, and ReadChannel
        // reports those that are unknown.
        channel.Multiplier = (channel.SignCode == SignMultiplierNegative ? -1 : 1) * word(at + MultiplierAt);
        channel.Offset = (channel.SignCode == SignOffsetNegative ? -1 : 1) * word(at + OffsetAt);
        channel.Divisor = word(at + DivisorAt);
    }
    return decoded;
}

TSetupSettings ExplainSetup(const TDecodedSetup& raw)
{
    TSetupSettings settings;
    settings.BaudCode = raw.BaudCode;
    // The position in BaudCodes is the baud index: code 0x06 gives 1, code 0x01 gives 3. Without a
    // match BaudIndex stays empty and BaudText falls back to the code itself.
    const auto baud = std::find(BaudCodes.begin(), BaudCodes.end(), raw.BaudCode);
    if (baud != BaudCodes.end())
        settings.BaudIndex = static_cast<std::uint8_t>(baud - BaudCodes.begin());
    else
        settings.Warnings.push_back(Composed(QT_TRANSLATE_NOOP("Core", "the baud code %1 is no entry of the baud list"),
                                             {Plain(Code(raw.BaudCode))}));
    settings.DotTimeMs = raw.DotTimeMs;
    settings.DelayMs = raw.DelayMs;
    if (raw.Constant != ConstantByte)
        settings.Warnings.push_back(Composed(QT_TRANSLATE_NOOP("Core", "the constant byte is %1 instead of %2"),
                                             {Plain(Code(raw.Constant)), Plain(Code(ConstantByte))}));

    // Must come before the branch below, which depends on the mode found in the channels.
    ReadChannels(raw, settings);

    // The one text area holds Morse symbols in radio mode and plain bytes in serial mode. Only the
    // matching field is filled; the other stays empty.
    if (settings.Mode == TTransmissionMode::Radio) {
        if (settings.DotTimeMs == 0)
            settings.Warnings.push_back(
                Composed(QT_TRANSLATE_NOOP("Core", "the Morse dot time is 0 ms; the programmer sends 1 to 255 ms")));
        TDecodedText callsign = DecodeMorseCallsign(raw.TextArea);
        settings.Callsign = std::move(callsign.Text);
        settings.Warnings.insert(settings.Warnings.end(), callsign.Warnings.begin(), callsign.Warnings.end());
    } else {
        if (settings.DotTimeMs != SerialDotTimeMs)
            settings.Warnings.push_back(Composed(
                QT_TRANSLATE_NOOP("Core", "the Morse dot time is %1 ms; in serial mode the programmer sends %2 ms"),
                {Plain(settings.DotTimeMs), Plain(SerialDotTimeMs)}));
        TDecodedText identifier = DecodeIdentifier(raw.TextArea);
        settings.Identifier = std::move(identifier.Text);
        settings.Warnings.insert(settings.Warnings.end(), identifier.Warnings.begin(), identifier.Warnings.end());
    }
    return settings;
}

// Symbols are two bits wide, four to a byte, highest bits first: 0 dot, 1 dash, 2 separator, 3
// filler. The byte 0x62 is 01 10 00 10, that is dash, separator, dot, separator, which reads as
// "T" and "E".
TDecodedText DecodeMorseCallsign(const TTextArea& area)
{
    // The symbols before the first filler, as dots, dashes and separators.
    std::string morse;
    std::size_t filler = 0;
    for (; filler < CallsignSymbols; ++filler) {
        const int symbol = (area[filler / 4] >> (6 - 2 * (filler % 4))) & 3;
        // The filler has to end the loop before the lookup below, whose text has characters only
        // for 0 to 2.
        if (symbol == 3)
            break;
        morse += ".- "[symbol];
    }

    TDecodedText callsign;
    if (filler == CallsignSymbols)
        callsign.Warnings.push_back(
            Composed(QT_TRANSLATE_NOOP("Core", "the callsign area has no filler after the last character")));
    // Nothing but filler may follow the first filler. Later symbols are not decoded into the text,
    // and only the first of them is reported.
    for (std::size_t i = filler; i < CallsignSymbols; ++i)
        if (((area[i / 4] >> (6 - 2 * (i % 4))) & 3) != 3) {
            callsign.Warnings.push_back(
                Composed(QT_TRANSLATE_NOOP("Core", "Morse symbols follow the end of the callsign at symbol %1"),
                         {Plain(static_cast<long long>(i + 1))}));
            break;
        }
    // Returns early because the loop below would take the empty text for one empty character and
    // add a misleading warning about separators.
    if (morse.empty()) {
        callsign.Warnings.push_back(Composed(QT_TRANSLATE_NOOP("Core", "the callsign is empty")));
        return callsign;
    }
    bool emptyCharacter = false;
    // Runs while start <= size, not <, so that a separator at the very end yields one more, empty
    // code. For "- " the codes are "-" and "", and the second sets emptyCharacter.
    for (std::size_t start = 0; start <= morse.size();) {
        // Without another separator find gives npos, which min turns into the end of the text.
        const std::size_t end = std::min(morse.find(' ', start), morse.size());
        const std::string code = morse.substr(start, end - start);
        if (code.empty())
            emptyCharacter = true;
        else if (const auto character = MorseCharacter(code))
            callsign.Text += *character;
        else {
            // The pattern is kept in the text, so the operator sees where the unreadable character
            // stands.
            callsign.Text += "[" + code + "]";
            callsign.Warnings.push_back(
                Composed(QT_TRANSLATE_NOOP("Core", "the Morse pattern %1 is no character"), {Plain(code)}));
        }
        start = end + 1;
    }
    // Raised once after the loop, however many empty characters there were.
    if (emptyCharacter)
        callsign.Warnings.push_back(
            Composed(QT_TRANSLATE_NOOP("Core", "the callsign has two separators in a row or one at an end")));
    return callsign;
}

TDecodedText DecodeIdentifier(const TTextArea& area)
{
    std::string bytes(area.begin(), area.end());
    // Removes only the zero padding at the end; a zero between other bytes stays part of the
    // identifier.
    bytes.erase(bytes.find_last_not_of('\0') + 1);  // npos + 1 == 0: nothing but zeros
    TDecodedText identifier;
    // The line end can be tested only once the padding is gone: "AB", carriage return, line feed
    // and zeros become "AB". When it is missing, the bytes are kept as they are and a warning is
    // added.
    if (bytes.ends_with("\r\n"))
        bytes.resize(bytes.size() - 2);
    else
        identifier.Warnings.push_back(Composed(QT_TRANSLATE_NOOP("Core", "the identifier has no line end after it")));
    for (std::size_t i = 0; i < bytes.size(); ++i)
        if (static_cast<unsigned char>(bytes[i]) > 0x7F)
            identifier.Warnings.push_back(
                Composed(QT_TRANSLATE_NOOP("Core", "identifier character %1 is the byte %2, outside ASCII"),
                         {Plain(static_cast<long long>(i + 1)), Plain(Code(static_cast<unsigned char>(bytes[i])))}));
    identifier.Text = std::move(bytes);
    return identifier;
}

// Only the first character decides which layout the text is held against, so a later mistake is
// explained in terms of that kind of string. The empty text is handled first because the checks
// after it look at character 0.
TDecodedString DecodeString(const std::string& text)
{
    if (text.empty())
        return Refuse(
            Composed(QT_TRANSLATE_NOOP("Core", "the text is empty; expected a setup string or a configuration string")));
    if (text[0] == Lead)
        return DecodeSetupText(text);
    if (text[0] == 'K')
        return DecodeConfigurationText(text);
    return Refuse(Composed(QT_TRANSLATE_NOOP("Core", "%1 starts neither a setup string (\"/\") nor a configuration "
                                                     "string (\"K5P:\" or \"K5S:\")"),
                           {CharacterAt(text, 0)}));
}

// Finds the meaning by trial: each calculation the channel can have is passed to ChannelLetter,
// and those that answer with `letter` are collected. The letters are thus defined in one place,
// shared with the generator. `channel` must be 1 to 8, as channel - 1 serves as an index.
TText LetterMeaning(int channel, char letter)
{
    if (letter == 'N')
        return Composed(QT_TRANSLATE_NOOP("Core", "not transmitted"));
    std::optional<TText> meaning;
    auto configs = StandardConfigs(channel - 1);
    auto manual = MakeStartChannelConfigs();
    // StandardConfigs has no manual calculation, so the channel's start configuration is added as
    // one. Being last, it is also named last in the joined text.
    configs.push_back(std::move(manual[channel - 1]));
    configs.back()->CalcType = ctManual;
    for (const auto& config : configs) {
        // Needed before ChannelLetter, which answers "N" for a channel that is not transmitted.
        config->Used = true;
        if (ChannelLetter(channel - 1, *config) != std::string(1, letter))
            continue;
        TText calculation = Composed(config->CalcType == ctManual ? ManualCalculation : config->GetDescription().c_str());
        // Matches are joined one at a time: with three of them the text grows from "A" to "A or B"
        // to "A or B or C".
        meaning = meaning ? Composed(QT_TRANSLATE_NOOP("Core", "%1 or %2"), {*meaning, calculation}) : calculation;
    }
    return meaning.value_or(Plain(std::string()));
}

std::string BaudText(const TSetupSettings& settings)
{
    // BaudIndex was found in BaudCodes but is used on BaudListEntries, so the two lists must keep
    // the same order.
    return settings.BaudIndex ? BaudListEntries[*settings.BaudIndex] : "code " + HexByte(settings.BaudCode);
}

TSetup SettingsOfSetup(const TSetupSettings& settings)
{
    // Starting from the start setup gives every field a value, including those the string does not
    // settle.
    TSetup window = StartSetup();
    TTransmissionSettings& s = window.Transmission;
    // The window holds delay and dot time as text, the form SetDelay and SetMorseSpeed take.
    s.Delay = std::to_string(settings.DelayMs);
    s.MorseSpeed = std::to_string(settings.DotTimeMs);
    s.Mode = settings.Mode;
    s.Delimiter = settings.Delimiter;
    // A baud code outside the list has no entry to select, so the start setup's choice stays.
    if (settings.BaudIndex)
        s.BaudIndex = *settings.BaudIndex;
    s.Callsign = settings.Callsign;
    s.Identifier = settings.Identifier;

    for (int k = 0; k < ChannelCount; ++k) {
        const TSetupChannel& decoded = settings.Channels[k];
        // Fills the configuration object already in place, so each channel keeps the kind
        // StartSetup gave it.
        TBaseChannelConfig& config = *window.Channels[k];
        config.Used = decoded.Used;
        config.CalcType = decoded.CalcType;
        config.Multiplier = decoded.Multiplier;
        config.Offset = decoded.Offset;
        config.Divisor = decoded.Divisor;
    }
    return window;
}

/*
 * Builds the hex setup string for the sonde and the short configuration string that goes with it.
 * Each setter checks its input, turns it into hex digits of fixed width and stores them only on
 * success, answering 0 or a code for the reason of refusal. GetSetupString joins the stored pieces
 * in layout order and checks the running length after each group, so the setters have to come
 * first. SetChannelConfigs also records which channels are used, which is the last, and their
 * letters, on which both output strings rely.
 */
#include "ConfigStringGenerator.h"

#include "TextConversion.h"
#include "Translatable.h"

#include <cstdlib>
#include <optional>
#include <string_view>
#include <utility>

namespace {

// The module and line numbers of the Assert calls below are part of the texts the operator sees
// ("... line 457"): support staff know each failed check by them, so they stay as they are whatever
// the lines of this file.
constexpr const char* Module = "ConfigStringGenerator";
constexpr std::size_t CallsignSymbols = SetupLayout::CallsignSymbols;
// Every byte is written as two hex digits, hence the factor 2 here and in the length checks below.
constexpr std::size_t TextAreaDigits = 2 * SetupLayout::TextAreaBytes;
constexpr std::size_t EquationDigits = 2 * SetupLayout::EquationBytes;

// The equation field of a channel not transmitted: value = (1 * reading + 0) / 1.
const std::string UnusedChannelHex = HexByte(SetupLayout::SignBothPositive) + HexWord(1) + HexWord(0) + HexWord(1);

// Searched in both directions, by MorseCode and by MorseCharacter, so characters and codes must
// both stay unique. Letters are capitals only; SetCallsign folds lower case before it looks them
// up.
constexpr std::pair<char, const char*> MorseTable[] = {
    {'A', ".-"},    {'B', "-..."},  {'C', "-.-."},  {'D', "-.."},   {'E', "."},      {'F', "..-."},
    {'G', "--."},   {'H', "...."},  {'I', ".."},    {'J', ".---"},  {'K', "-.-"},    {'L', ".-.."},
    {'M', "--"},    {'N', "-."},    {'O', "---"},   {'P', ".--."},  {'Q', "--.-"},   {'R', ".-."},
    {'S', "..."},   {'T', "-"},     {'U', "..-"},   {'V', "...-"},  {'W', ".--"},    {'X', "-..-"},
    {'Y', "-.--"},  {'Z', "--.."},  {'0', "-----"}, {'1', ".----"}, {'2', "..---"},  {'3', "...--"},
    {'4', "....-"}, {'5', "....."}, {'6', "-...."}, {'7', "--..."}, {'8', "---.."},  {'9', "----."},
    {'-', "-....-"}, {'/', "-..-."},
};

// The two-bit value of a Morse symbol in the callsign area.
int SymbolValue(char symbol)
{
    switch (symbol) {
    case '.': return 0;
    case '-': return 1;
    case ' ': return 2;
    default: return 3; // filler "x"
    }
}

// Integer text bounded to [low, high]: 0 accepted, 1 below, 2 above, 3 not an integer.
uint8_t CheckBoundedInteger(const std::string& text, int32_t low, int32_t high, int32_t& value)
{
    const auto converted = TextToInt(text);
    if (!converted)
        return 3;
    // `value` is written only when the result is 0; on any refusal the caller's variable keeps
    // what it had.
    if (*converted < low)
        return 1;
    if (*converted > high)
        return 2;
    value = *converted;
    return 0;
}

// Integer text bounded to [low, high] written into `field` as the hex digits of a field of `bytes`
// bytes: 0 accepted, 1 below, 2 above, 3 not an integer. `check` and `line` name the length check.
uint8_t SetBoundedField(const std::string& text, int32_t low, int32_t high, std::size_t bytes, std::string& field,
                        const char* check, int line)
{
    int32_t value = 0;
    // A nonzero result leaves here before `field` is touched, so a refused text keeps the last
    // accepted setting.
    if (const uint8_t result = CheckBoundedInteger(text, low, high, value))
        return result;
    const std::string hex = bytes == 1 ? HexByte(value) : HexWord(value);
    Assert(hex.size() == 2 * bytes, check + std::to_string(hex.size()), Module, line);
    field = hex;
    return 0;
}

size_t CharacterCount(const std::string& utf8)
{
    size_t count = 0;
    // Counts every byte except UTF-8 continuation bytes (binary 10xxxxxx), so a two-byte letter
    // such as C3 A9 counts as one character.
    for (const unsigned char byte : utf8)
        count += (byte & 0xC0) != 0x80;
    return count;
}

// The equation field of a transmitted channel, or nothing when multiplier and offset are both
// negative: the sonde has no sign code for that.
std::optional<std::string> EquationField(const TBaseChannelConfig& config)
{
    const int32_t multiplier = config.GetMultiplier();
    const int32_t offset = config.GetOffset();
    std::uint8_t sign = SetupLayout::SignBothPositive;
    // Zero counts as positive. The built-in temperature equation (-50, 50971, 117) takes the code
    // for a negative multiplier and then the plain magnitudes 50, 50971 and 117.
    if (multiplier >= 0)
        sign = offset >= 0 ? SetupLayout::SignBothPositive : SetupLayout::SignOffsetNegative;
    else if (offset >= 0)
        sign = SetupLayout::SignMultiplierNegative;
    else
        return std::nullopt;
    // llabs works in 64 bits, so even the lowest 32-bit value has a magnitude that does not
    // overflow.
    const auto magnitude = [](int32_t v) { return HexWord(static_cast<unsigned>(std::llabs(v))); };
    return HexByte(sign) + magnitude(multiplier) + magnitude(offset) + magnitude(config.GetDivisor());
}

} // namespace

std::string MorseCode(char character)
{
    for (const auto& [c, code] : MorseTable)
        if (c == character)
            return code;
    // Also reached for a space or a lower-case letter, as the table has neither.
    throw EInvalidMorseChar();
}

std::string ChannelLetter(int channel, const TBaseChannelConfig& config)
{
    if (!config.Used)
        return "N";
    const auto code = static_cast<uint8_t>(config.CalcType);
    // Tested before the channel number, so a manual calibration shows as "C" on the frequency
    // channel as well.
    if (code == static_cast<uint8_t>(ctManual))
        return "C";
    // Channels are counted from 0 here, so the last index is the frequency channel, whose only
    // built-in calculation is raw.
    if (channel == TConfigStringGenerator::ChannelCount - 1)
        return code == ctRaw ? "F" : "";
    constexpr const char* VoltageLetters[] = {"C", "V", "T", "P", "U"};
    // Codes 0 to 4 index the letters; raw shares "C" with manual. Any other code gives an empty
    // string, which leaves the configuration string one letter shorter.
    return code < std::size(VoltageLetters) ? VoltageLetters[code] : "";
}

std::optional<char> MorseCharacter(std::string_view code)
{
    for (const auto& [c, known] : MorseTable)
        if (known == code)
            return c;
    return std::nullopt;
}

TConfigStringGenerator::TConfigStringGenerator()
{
    // Gives each channel field its full width from the start, so the length checks hold even
    // before SetChannelConfigs has been called.
    ChannelHex.fill(UnusedChannelHex);
}

uint8_t TConfigStringGenerator::SetDelay(const std::string& text)
{
    // The width comes from the distance between two layout offsets, so it follows the layout if
    // that changes. "65536" answers 2.
    return SetBoundedField(text, 0, 65535, SetupLayout::ConstantAt - SetupLayout::DelayAt, DelayHex, "Delay Length is ",
                           457);
}

uint8_t TConfigStringGenerator::SetMorseSpeed(const std::string& text)
{
    // Zero is refused with 1, unlike for the delay; the upper limit is what fits in one byte.
    return SetBoundedField(text, 1, 255, SetupLayout::DelayAt - SetupLayout::DotTimeAt, MorseSpeedHex,
                           "Morse Time Length is ", 433);
}

uint8_t TConfigStringGenerator::SetCallsign(const std::string& text)
{
    // Answers 1 for an empty text, which also guarantees that pop_back below has a trailing space
    // to remove.
    if (text.empty())
        return 1;
    std::string morse;
    try {
        for (char c : text) {
            if (c >= 'a' && c <= 'z')
                c = static_cast<char>(c - 'a' + 'A');
            morse += MorseCode(c) + ' ';
        }
    } catch (const EInvalidMorseChar&) {
        return 3;
    }
    // The space only separates characters, so the one after the last character goes before the
    // length is judged.
    morse.pop_back();
    if (morse.size() >= CallsignSymbols)
        return 2;
    // At least one filler always follows the last character.
    morse.resize(CallsignSymbols, 'x');

    std::string hex;
    // Two symbols of two bits each make one hex digit. "A" is ".-", giving 4 * 0 + 1 = 1, and each
    // pair of fillers gives 4 * 3 + 3 = F, so the field reads 1FFF and so on.
    for (std::size_t i = 0; i < CallsignSymbols; i += 2)
        hex += "0123456789ABCDEF"[4 * SymbolValue(morse[i]) + SymbolValue(morse[i + 1])];
    Assert(hex.size() == TextAreaDigits, "Callsign length is " + std::to_string(hex.size()), Module, 261);
    CallsignHex = hex;
    return 0;
}

uint8_t TConfigStringGenerator::SetIdentifier(const std::string& text)
{
    // The line end is sent with the text and counts towards the limit, so the operator has two
    // characters fewer than IdentifierCharacters.
    const std::string line = text + "\r\n";
    if (CharacterCount(line) > SetupLayout::IdentifierCharacters)
        return 2;
    std::string hex;
    for (const unsigned char c : line) {
        // Only ASCII can be sent as single bytes. The length is judged first, so a text that is
        // both too long and not ASCII answers 2.
        if (c > 127)
            return 3;
        hex += HexByte(c);
    }
    // Fills the rest of the area with zero bytes.
    hex.resize(TextAreaDigits, '0');
    Assert(hex.size() == TextAreaDigits, "Identifier length is " + std::to_string(hex.size()), Module, 415);
    IdentifierHex = hex;
    return 0;
}

uint8_t TConfigStringGenerator::SetChannelConfigs(TChannelConfigs configs)
{
    if (configs.size() != ChannelCount)
        return 1;
    int lastUsed = -1;
    for (int k = 0; k < ChannelCount; ++k)
        if (configs[k]->Used)
            lastUsed = k;
    // At least one channel must be transmitted, because one of them has to carry the mark of the
    // last channel.
    if (lastUsed < 0)
        return 2;

    // The fields are built aside first, so a refusal with 3 halfway through leaves the stored
    // configuration as it was.
    std::array<std::string, ChannelCount> fields;
    for (int k = 0; k < ChannelCount; ++k) {
        if (!configs[k]->Used)
            fields[k] = UnusedChannelHex;
        else if (auto field = EquationField(*configs[k]))
            fields[k] = std::move(*field);
        else
            return 3;
        Assert(fields[k].size() == EquationDigits, "Channel string length is " + std::to_string(fields[k].size()), Module, 332);
    }

    LastUsedChannel = lastUsed;
    ChannelLetters.clear();
    for (int k = 0; k < ChannelCount; ++k) {
        ChannelHex[k] = fields[k];
        ChannelUsed[k] = configs[k]->Used;
        Assert(ChannelHex[k].size() == EquationDigits, "Bad channel config string length.", Module, 342);
        ChannelLetters += ChannelLetter(k, *configs[k]);
    }
    return 0;
}

std::string TConfigStringGenerator::ChannelModeCode(int channel) const
{
    // An unused channel still takes up its place in the string, with this code and the neutral
    // equation; only the mode code tells it apart.
    if (!ChannelUsed[channel])
        return HexByte(SetupLayout::NotSentCode);
    // Transmission mode 0 is radio and any other value serial; delimiter 1 is a comma and any
    // other a tab. The last used channel is passed on separately because the code depends on it.
    return HexByte(SetupLayout::ChannelModeCode(
        TransmissionMode == 0 ? TTransmissionMode::Radio : TTransmissionMode::Serial,
        Delimiter == 1 ? TDelimiterChoice::Comma : TDelimiterChoice::Tab, channel == LastUsedChannel));
}

std::string TConfigStringGenerator::GetSetupString() const
{
    // A mode beyond the table gives an empty string, so the check below reports it instead of the
    // array being read past its end.
    std::string s = BaudMode < BaudCodes.size() ? HexByte(BaudCodes[BaudMode]) : "";
    Assert(s.size() == 2, "Baud rate setup string error.", Module, 101);
    s += MorseSpeedHex + DelayHex + HexByte(SetupLayout::ConstantByte);
    Assert(s.size() == 2 * SetupLayout::TextAreaAt, "Bad morse speed or delay string length", Module, 105);
    // The callsign and the identifier share one area of equal size, so only the one that suits the
    // transmission mode is sent.
    s += TransmissionMode == 0 ? CallsignHex : IdentifierHex;
    Assert(s.size() == 2 * SetupLayout::ChannelsAt, "Bad callsign/id length", Module, 112);
    for (int k = 0; k < ChannelCount; ++k)
        s += ChannelModeCode(k) + ChannelHex[k];
    // Checks the hex digits alone; the lead is put in front afterwards and is not part of the
    // count.
    Assert(s.size() == SetupLayout::HexDigits, "Setup string length is " + std::to_string(s.size()), Module, 136);
    return SetupLayout::Lead + s;
}

std::string TConfigStringGenerator::GetConfigurationString() const
{
    const auto mode = TransmissionMode == 0 ? TTransmissionMode::Radio : TTransmissionMode::Serial;
    // The prefix is chosen by the numeric value of the mode, so Prefixes must keep the order of
    // TTransmissionMode.
    return std::string(ConfigurationLayout::Prefixes[static_cast<std::size_t>(mode)]) + ChannelLetters;
}

std::string TConfigStringGenerator::SuccessText() const
{
    return SkyledgerReadsOutput() ? GetConfigurationString() 
                                  : QT_TRANSLATE_NOOP("Core", "<Serial port not yet supported in Skyledger>");
}

#include "ConfigStringGenerator.h"

#include "TextConversion.h"

#include <cstdlib>
#include <optional>
#include <string_view>
#include <utility>

namespace {

constexpr const char* Module = "ConfigStringGenerator";
constexpr const char* UnusedChannelHex = "00000100000001";
constexpr int CallsignSymbols = 76;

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
    if (*converted < low)
        return 1;
    if (*converted > high)
        return 2;
    value = *converted;
    return 0;
}

size_t CharacterCount(const std::string& utf8)
{
    size_t count = 0;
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
    std::string sign;
    if (multiplier >= 0)
        sign = offset >= 0 ? "00" : "01";
    else if (offset >= 0)
        sign = "02";
    else
        return std::nullopt;
    const auto magnitude = [](int32_t v) { return HexWord(static_cast<unsigned>(std::llabs(v))); };
    return sign + magnitude(multiplier) + magnitude(offset) + magnitude(config.GetDivisor());
}

} // namespace

std::string MorseCode(char character)
{
    for (const auto& [c, code] : MorseTable)
        if (c == character)
            return code;
    throw EInvalidMorseChar();
}

std::string ChannelLetter(int channel, const TBaseChannelConfig& config)
{
    if (!config.Used)
        return "N";
    const auto code = static_cast<uint8_t>(config.CalcType);
    if (code == static_cast<uint8_t>(ctManual))
        return "C";
    if (channel == TConfigStringGenerator::ChannelCount - 1)
        return code == ctRaw ? "F" : "";
    constexpr const char* VoltageLetters[] = {"C", "V", "T", "P", "U"};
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
    ChannelHex.fill(UnusedChannelHex);
}

uint8_t TConfigStringGenerator::SetDelay(const std::string& text)
{
    int32_t value = 0;
    if (const uint8_t result = CheckBoundedInteger(text, 0, 65535, value))
        return result;
    const std::string hex = HexWord(value);
    Assert(hex.size() == 4, "Delay Length is " + std::to_string(hex.size()), Module, 457);
    DelayHex = hex;
    return 0;
}

uint8_t TConfigStringGenerator::SetMorseSpeed(const std::string& text)
{
    int32_t value = 0;
    if (const uint8_t result = CheckBoundedInteger(text, 1, 255, value))
        return result;
    const std::string hex = HexByte(value);
    Assert(hex.size() == 2, "Morse Time Length is " + std::to_string(hex.size()), Module, 433);
    MorseSpeedHex = hex;
    return 0;
}

uint8_t TConfigStringGenerator::SetCallsign(const std::string& text)
{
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
    morse.pop_back();
    if (morse.size() >= CallsignSymbols)
        return 2;
    // At least one filler always follows the last character.
    morse.resize(CallsignSymbols, 'x');

    std::string hex;
    for (int i = 0; i < CallsignSymbols; i += 2)
        hex += "0123456789ABCDEF"[4 * SymbolValue(morse[i]) + SymbolValue(morse[i + 1])];
    Assert(hex.size() == 38, "Callsign length is " + std::to_string(hex.size()), Module, 261);
    CallsignHex = hex;
    return 0;
}

uint8_t TConfigStringGenerator::SetIdentifier(const std::string& text)
{
    const std::string line = text + "\r\n";
    if (CharacterCount(line) > 19)
        return 2;
    std::string hex;
    for (const unsigned char c : line) {
        if (c > 127)
            return 3;
        hex += HexByte(c);
    }
    hex.resize(38, '0');
    Assert(hex.size() == 38, "Identifier length is " + std::to_string(hex.size()), Module, 415);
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
    if (lastUsed < 0)
        return 2;

    std::array<std::string, ChannelCount> fields;
    for (int k = 0; k < ChannelCount; ++k) {
        if (!configs[k]->Used)
            fields[k] = UnusedChannelHex;
        else if (auto field = EquationField(*configs[k]))
            fields[k] = std::move(*field);
        else
            return 3;
        Assert(fields[k].size() == 14, "Channel string length is " + std::to_string(fields[k].size()), Module, 332);
    }

    LastUsedChannel = lastUsed;
    ChannelLetters.clear();
    for (int k = 0; k < ChannelCount; ++k) {
        ChannelHex[k] = fields[k];
        ChannelUsed[k] = configs[k]->Used;
        Assert(ChannelHex[k].size() == 14, "Bad channel config string length.", Module, 342);
        ChannelLetters += ChannelLetter(k, *configs[k]);
    }
    return 0;
}

std::string TConfigStringGenerator::ChannelModeCode(int channel) const
{
    if (!ChannelUsed[channel])
        return "00";
    const bool closing = channel == LastUsedChannel;
    if (TransmissionMode == 0)
        return closing ? "0B" : "01";
    if (Delimiter == 1)
        return closing ? "0C" : "02";
    return closing ? "0D" : "03";
}

std::string TConfigStringGenerator::GetSetupString() const
{
    std::string s = BaudMode < BaudCodes.size() ? HexByte(BaudCodes[BaudMode]) : "";
    Assert(s.size() == 2, "Baud rate setup string error.", Module, 101);
    s += MorseSpeedHex + DelayHex + "19";
    Assert(s.size() == 10, "Bad morse speed or delay string length", Module, 105);
    s += TransmissionMode == 0 ? CallsignHex : IdentifierHex;
    Assert(s.size() == 48, "Bad callsign/id length", Module, 112);
    for (int k = 0; k < ChannelCount; ++k)
        s += ChannelModeCode(k) + ChannelHex[k];
    Assert(s.size() == 176, "Setup string length is " + std::to_string(s.size()), Module, 136);
    return "/" + s;
}

std::string TConfigStringGenerator::GetConfigurationString() const
{
    return (TransmissionMode == 0 ? "K5P:" : "K5S:") + ChannelLetters;
}

std::string TConfigStringGenerator::SuccessText() const
{
    return SkyledgerReadsOutput() ? GetConfigurationString() : "<Serial port not yet supported in Skyledger>";
}

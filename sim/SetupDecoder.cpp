/*
 * Unpacks a setup string into fields and renders them as text. DecodeSetup checks the length, the
 * leading slash and each digit before it returns anything, so a malformed string never yields a
 * partial result. The text area stays raw there, because its meaning depends on the channel modes:
 * DescribeSetup asks RadioMode first, then reads the same 19 bytes either as packed Morse or as
 * plain characters. Unknown mode and baud codes are not rejected; they are described as "unknown".
 */
#include "SetupDecoder.h"

#include <sstream>
#include <string_view>
#include <utility>

namespace {

// Returns -1 for anything else, lower-case a to f included, which makes DecodeSetup refuse the
// whole string.
int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

constexpr std::pair<std::string_view, char> MorseTable[] = {
    {".-", 'A'},     {"-...", 'B'},   {"-.-.", 'C'},   {"-..", 'D'},    {".", 'E'},      {"..-.", 'F'},
    {"--.", 'G'},    {"....", 'H'},   {"..", 'I'},     {".---", 'J'},   {"-.-", 'K'},    {".-..", 'L'},
    {"--", 'M'},     {"-.", 'N'},     {"---", 'O'},    {".--.", 'P'},   {"--.-", 'Q'},   {".-.", 'R'},
    {"...", 'S'},    {"-", 'T'},      {"..-", 'U'},    {"...-", 'V'},   {".--", 'W'},    {"-..-", 'X'},
    {"-.--", 'Y'},   {"--..", 'Z'},   {"-----", '0'},  {".----", '1'},  {"..---", '2'},  {"...--", '3'},
    {"....-", '4'},  {".....", '5'},  {"-....", '6'},  {"--...", '7'},  {"---..", '8'},  {"----.", '9'},
    {"-....-", '-'}, {"-..-.", '/'},
};

// An empty code matches no entry, so it also gives '?'.
char MorseCharacter(std::string_view code)
{
    for (const auto& [known, character] : MorseTable)
        if (known == code)
            return character;
    return '?';
}

std::string Hex2(unsigned value)
{
    static constexpr char Digits[] = "0123456789ABCDEF";
    return {Digits[(value >> 4) & 15], Digits[value & 15]};
}

std::string BaudName(std::uint8_t code)
{
    switch (code) {
    case 0x05: return "1200 baud";
    case 0x06: return "9600 baud";
    case 0x07: return "300 baud";
    case 0x01: return "1200 baud inverted";
    case 0x02: return "9600 baud inverted";
    case 0x03: return "300 baud inverted";
    }
    return "unknown";
}

std::string ModeName(std::uint8_t code)
{
    switch (code) {
    case 0x00: return "not transmitted";
    case 0x01: return "radio";
    case 0x02: return "serial, comma";
    case 0x03: return "serial, tab";
    case 0x0B: return "radio, last";
    case 0x0C: return "serial, comma, last";
    case 0x0D: return "serial, tab, last";
    }
    return "unknown";
}

// Whether the channels say radio (Morse) rather than serial text; a setup without a transmitted
// channel is taken as radio.
bool RadioMode(const TDecodedSetup& setup)
{
    // The first channel with a nonzero mode decides and later ones are not looked at; an unknown
    // code such as 04 counts as serial.
    for (const TChannelSetup& channel : setup.Channels) {
        if (channel.ModeCode == 0x01 || channel.ModeCode == 0x0B)
            return true;
        if (channel.ModeCode != 0x00)
            return false;
    }
    return true;
}

}  // namespace

std::optional<TDecodedSetup> DecodeSetup(const std::string& setup)
{
    // The length test comes first: it makes setup[0] and the indexes below valid, the highest
    // being 2 + 2 * 87 = 176.
    if (setup.size() != SetupStringLength || setup[0] != '/')
        return std::nullopt;
    std::array<std::uint8_t, 88> bytes{};
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const int high = HexDigit(setup[1 + 2 * i]);
        const int low = HexDigit(setup[2 + 2 * i]);
        if (high < 0 || low < 0)
            return std::nullopt;
        bytes[i] = static_cast<std::uint8_t>(high * 16 + low);
    }
    // High byte first: 01 2C gives 1 * 256 + 44 = 300.
    const auto word = [&bytes](std::size_t at) { return bytes[at] * 256 + bytes[at + 1]; };

    TDecodedSetup decoded;
    decoded.BaudCode = bytes[0];
    decoded.DotTimeMs = bytes[1];
    decoded.DelayMs = word(2);
    decoded.Constant = bytes[4];
    for (std::size_t i = 0; i < decoded.TextArea.size(); ++i)
        decoded.TextArea[i] = bytes[5 + i];
    // Eight records of 8 bytes follow the text area (bytes 5 to 23); the last starts at 24 + 56 =
    // 80 and ends with byte 87.
    for (std::size_t k = 0; k < decoded.Channels.size(); ++k) {
        const std::size_t at = 24 + 8 * k;
        TChannelSetup& channel = decoded.Channels[k];
        channel.ModeCode = bytes[at];
        channel.SignCode = bytes[at + 1];
        // The words hold magnitudes from 0 to 65535 and one code carries the sign, so multiplier
        // and offset are never both negative.
        channel.Multiplier = (channel.SignCode == 0x02 ? -1 : 1) * word(at + 2);
        channel.Offset = (channel.SignCode == 0x01 ? -1 : 1) * word(at + 4);
        channel.Divisor = word(at + 6);
    }
    return decoded;
}

// Each byte holds four 2-bit symbols, highest bits first: 0 dot, 1 dash, 2 end of character, 3 end
// of text. The bytes 62 02 70 read as - / . / ... / - and then the end, giving "TEST".
std::string DecodeMorseCallsign(const std::array<std::uint8_t, 19>& area)
{
    std::string callsign;
    std::string code;
    for (const std::uint8_t byte : area) {
        for (int shift = 6; shift >= 0; shift -= 2) {
            switch ((byte >> shift) & 3) {
            case 0: code += '.'; break;
            case 1: code += '-'; break;
            case 2:
                callsign += MorseCharacter(code);
                code.clear();
                break;
            // The last character may be closed by the end mark alone; the test avoids a stray '?'
            // when a separator came just before it.
            case 3:
                if (!code.empty())
                    callsign += MorseCharacter(code);
                return callsign;
            }
        }
    }
    // A text that fills all 76 symbols has no end mark, so its last character is added here.
    if (!code.empty())
        callsign += MorseCharacter(code);
    return callsign;
}

std::string DecodeIdentifier(const std::array<std::uint8_t, 19>& area)
{
    // Without a line end, find gives npos and substr keeps all 19 bytes.
    const std::string_view text(reinterpret_cast<const char*>(area.data()), area.size());
    return std::string(text.substr(0, text.find("\r\n")));
}

std::string DescribeSetup(const TDecodedSetup& setup)
{
    std::ostringstream text;
    // Byte-sized codes go through Hex2 because a stream would print a uint8_t as a character.
    text << "  baud code " << Hex2(setup.BaudCode) << " (" << BaudName(setup.BaudCode) << ")\n"
         << "  Morse dot time " << setup.DotTimeMs << " ms\n"
         << "  delay " << setup.DelayMs << " ms\n"
         << "  constant byte " << Hex2(setup.Constant) << "\n";
    if (RadioMode(setup))
        text << "  callsign \"" << DecodeMorseCallsign(setup.TextArea) << "\" (radio)\n";
    else
        text << "  identifier \"" << DecodeIdentifier(setup.TextArea) << "\" (serial)\n";
    for (std::size_t k = 0; k < setup.Channels.size(); ++k) {
        const TChannelSetup& channel = setup.Channels[k];
        text << "  channel " << k + 1 << ": mode " << Hex2(channel.ModeCode) << " ("
             << ModeName(channel.ModeCode) << "), sign " << Hex2(channel.SignCode) << ", multiplier "
             << channel.Multiplier << ", offset " << channel.Offset << ", divisor " << channel.Divisor
             << "\n";
    }
    return text.str();
}

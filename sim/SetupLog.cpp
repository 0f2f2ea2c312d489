/*
 * Writes a decoded setup as indented lines for the simulated sonde's log. DescribeSetup prints the
 * raw codes and numbers beside their meaning: the helpers here name the baud and channel mode
 * codes, and ExplainSetup supplies the mode, the callsign or identifier, and the warnings.
 */
#include "SetupLog.h"

#include "LogText.h"
#include "TextConversion.h"

#include <algorithm>
#include <cctype>
#include <sstream>

namespace {

// "9600 baud", "300 baud inverted": the baud list's entry of the code.
std::string BaudName(std::uint8_t code)
{
    // BaudCodes and BaudListEntries run in parallel: a code's position in the first is its entry's
    // position in the second.
    const auto entry = std::find(BaudCodes.begin(), BaudCodes.end(), code);
    if (entry == BaudCodes.end())
        return "unknown";
    std::string name = BaudListEntries[static_cast<std::size_t>(entry - BaudCodes.begin())];
    const auto blank = name.find(' ');
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    // The unit goes in before the first blank, so that a remark after the number stays behind it:
    // "300 inverted" has its blank at 3 and becomes "300 baud inverted".
    return blank == std::string::npos ? name + " baud" : name.insert(blank, " baud");
}

// "not transmitted", "radio", "serial, comma, last": what a channel's mode code says.
std::string ChannelModeText(std::uint8_t code)
{
    // Tested first, so that a channel not sent isn't looked up as a mode.
    if (code == SetupLayout::NotSentCode)
        return "not transmitted";
    const auto mode = SetupLayout::ChannelModeOfCode(code);
    if (!mode)
        return "unknown";
    std::string name = ModeName(mode->Mode);
    if (mode->Mode == TTransmissionMode::Serial)
        name += std::string(", ") + DelimiterName(mode->Delimiter);
    return mode->Closing ? name + ", last" : name;
}

}  // namespace

std::string DescribeSetup(const TDecodedSetup& setup)
{
    const TSetupSettings settings = ExplainSetup(setup);
    std::ostringstream text;
    text << "  baud code " << HexByte(setup.BaudCode) << " (" << BaudName(setup.BaudCode) << ")\n"
         << "  Morse dot time " << setup.DotTimeMs << " ms\n"
         << "  delay " << setup.DelayMs << " ms\n"
         << "  constant byte " << HexByte(setup.Constant) << "\n";
    // The text goes through LogText because its bytes come from the line: a line feed in it shows
    // as "\x0a" and can't break the account into a false extra line.
    if (settings.Mode == TTransmissionMode::Radio)
        text << "  callsign \"" << LogText(settings.Callsign) << "\" (radio)\n";
    else
        text << "  identifier \"" << LogText(settings.Identifier) << "\" (serial)\n";
    for (std::size_t k = 0; k < setup.Channels.size(); ++k) {
        const TChannelSetup& channel = setup.Channels[k];
        // Channels are numbered from 1 in the log, while the array starts at 0. Multiplier and
        // offset already carry their sign; the sign code is printed as well to show the byte
        // received.
        text << "  channel " << k + 1 << ": mode " << HexByte(channel.ModeCode) << " ("
             << ChannelModeText(channel.ModeCode) << "), sign " << HexByte(channel.SignCode) << ", multiplier "
             << channel.Multiplier << ", offset " << channel.Offset << ", divisor " << channel.Divisor
             << "\n";
    }
    for (const TText& warning : settings.Warnings)
        text << "  warning: " << warning.English() << "\n";
    return text.str();
}

#include "SetupLog.h"

#include "TextConversion.h"

#include <sstream>

namespace {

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

}  // namespace

std::string DescribeSetup(const TDecodedSetup& setup)
{
    const TSetupSettings settings = ExplainSetup(setup);
    std::ostringstream text;
    text << "  baud code " << HexByte(setup.BaudCode) << " (" << BaudName(setup.BaudCode) << ")\n"
         << "  Morse dot time " << setup.DotTimeMs << " ms\n"
         << "  delay " << setup.DelayMs << " ms\n"
         << "  constant byte " << HexByte(setup.Constant) << "\n";
    if (settings.Mode == TTransmissionMode::Radio)
        text << "  callsign \"" << settings.Callsign << "\" (radio)\n";
    else
        text << "  identifier \"" << settings.Identifier << "\" (serial)\n";
    for (std::size_t k = 0; k < setup.Channels.size(); ++k) {
        const TChannelSetup& channel = setup.Channels[k];
        text << "  channel " << k + 1 << ": mode " << HexByte(channel.ModeCode) << " ("
             << ModeName(channel.ModeCode) << "), sign " << HexByte(channel.SignCode) << ", multiplier "
             << channel.Multiplier << ", offset " << channel.Offset << ", divisor " << channel.Divisor
             << "\n";
    }
    for (const std::string& warning : settings.Warnings)
        text << "  warning: " << warning << "\n";
    return text.str();
}

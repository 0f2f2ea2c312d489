#include "LineSpeed.h"

#include "SetupLayout.h"

// termios2 carries both speeds as numbers of baud, whichever way the programmer set them; it cannot
// share a file with <termios.h>.
#include <asm/termbits.h>
#include <sys/ioctl.h>

TLineSpeed ReadLineSpeed(int sondeEnd)
{
    termios2 line{};
    if (ioctl(sondeEnd, TCGETS2, &line) != 0)
        return {};
    return {line.c_ospeed, line.c_ispeed};
}

bool AtSondeSpeed(const TLineSpeed& speed)
{
    constexpr auto Sonde = static_cast<unsigned>(SetupLayout::SondeBaudRate);
    return speed.Sending == Sonde && speed.Hearing == Sonde;
}

std::string DescribeLineSpeed(const TLineSpeed& speed)
{
    std::string text = std::to_string(speed.Sending) + " baud";
    if (speed.Hearing != speed.Sending)
        text += ", listening at " + std::to_string(speed.Hearing) + " baud";
    return text;
}

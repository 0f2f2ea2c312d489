/*
 * Maps the port names users give, COMn or a device's own name, to paths; a folder set in the
 * environment replaces /dev/ttyS for COMn names.
 */
#include "PortNames.h"

#include <cstdlib>
#include <strings.h>

int ComPortNumber(const std::string& name)
{
    // A leading zero is refused, so COM0 and COM01 give 0 and are then taken as device names.
    if (name.size() < 4 || strncasecmp(name.c_str(), "COM", 3) != 0 || name[3] == '0')
        return 0;
    int number = 0;
    for (std::size_t i = 3; i < name.size(); ++i) {
        // The limit is checked before the next digit goes in, so number ends at 99999 at most and
        // cannot overflow: COM100000 gives 0.
        if (name[i] < '0' || name[i] > '9' || number > 9999)
            return 0;
        number = number * 10 + (name[i] - '0');
    }
    return number;
}

std::string DevicePathForPort(const std::string& name)
{
    if (name.empty() || name.find('/') != std::string::npos)
        return name;
    const int com = ComPortNumber(name);
    if (com == 0)
        return "/dev/" + name;
    if (const std::string folder = ComPortFolder(); !folder.empty())
        return folder + "/" + ComPortName(com);
    // COM numbers start at 1 and ttyS at 0: COM3 is /dev/ttyS2.
    return "/dev/ttyS" + std::to_string(com - 1);
}

std::string ComPortName(int number)
{
    return "COM" + std::to_string(number);
}

std::string ComPortFolder()
{
    const char* folder = std::getenv("NIMBREL_K5_PORT_DIR");
    return folder != nullptr ? folder : "";
}

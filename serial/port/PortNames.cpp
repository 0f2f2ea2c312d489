/*
 * Turns port names into device paths. ComPortNumber decides whether a name has the COMn form,
 * DevicePathForPort builds the path from that answer, and DeviceForPort follows the links behind
 * it except on Windows. The folder variable is read afresh at each COMn lookup.
 */
#include "PortNames.h"

#include <cstdlib>
#include <filesystem>

namespace {

bool StartsWithCom(const std::string& name)
{
    // Folds ASCII letters by hand, so the locale cannot change which names match.
    const auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
    return name.size() >= 3 && upper(name[0]) == 'C' && upper(name[1]) == 'O' && upper(name[2]) == 'M';
}

}  // namespace

int ComPortNumber(const std::string& name)
{
    if (name.size() < 4 || !StartsWithCom(name) || name[3] == '0')
        return 0;
    int number = 0;
    for (std::size_t i = 3; i < name.size(); ++i) {
        // Testing the bound before multiplying keeps the number at five digits: COM99999 passes,
        // and a sixth digit gives 0 instead of an overflow.
        if (name[i] < '0' || name[i] > '9' || number > 9999)
            return 0;
        number = number * 10 + (name[i] - '0');
    }
    return number;
}

#ifdef _WIN32

std::string DevicePathForPort(const std::string& name)
{
    // COM10 and above open only through the device namespace; COM1 to COM9 open there as well.
    if (name.empty() || name.starts_with("\\\\"))
        return name;
    return "\\\\.\\" + name;
}

std::string DeviceForPort(const std::string& name)
{
    return DevicePathForPort(name);
}

#else

std::string DevicePathForPort(const std::string& name)
{
    if (name.empty() || name.find('/') != std::string::npos)
        return name;
    const int com = ComPortNumber(name);
    if (com == 0)
        return "/dev/" + name;
    if (const std::string folder = ComPortFolder(); !folder.empty())
        return folder + "/" + ComPortName(com);
    return "/dev/ttyS" + std::to_string(com - 1);
}

std::string DeviceForPort(const std::string& name)
{
    const std::string path = DevicePathForPort(name);
    // With an error code, canonical reports a path that leads nowhere instead of throwing.
    std::error_code error;
    const std::filesystem::path device = std::filesystem::canonical(path, error);
    return error ? path : device.string();
}

#endif

std::string ComPortName(int number)
{
    return "COM" + std::to_string(number);
}

std::string ComPortFolder()
{
    const char* folder = std::getenv("NIMBREL_K5_PORT_DIR");
    return folder != nullptr ? folder : "";
}

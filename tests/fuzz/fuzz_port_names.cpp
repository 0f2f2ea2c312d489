// The POSIX port-name resolution on any name, with any NIMBREL_K5_PORT_DIR (or none): the empty name
// stays empty, a name holding "/" is used as it stands, "COMn" (n from 1 without a leading zero, at
// most five digits, "COM" in any case) is the entry COMn of the folder or /dev/ttyS<n-1>, and any other
// name is "/dev/" and the name. The names of numbers read back as their numbers. Nothing is opened.
#include "FuzzSupport.h"
#include "PortNames.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cctype>
#include <cstdlib>

namespace {

// The n of "COMn" as described above, 0 for any other name.
int ComNumber(const std::string& name)
{
    if (name.size() < 4 || name.size() > 8 || std::toupper(static_cast<unsigned char>(name[0])) != 'C' ||
        std::toupper(static_cast<unsigned char>(name[1])) != 'O' ||
        std::toupper(static_cast<unsigned char>(name[2])) != 'M' || name[3] == '0')
        return 0;
    for (std::size_t i = 3; i < name.size(); ++i)
        if (name[i] < '0' || name[i] > '9')
            return 0;
    return std::atoi(name.c_str() + 3);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider input(data, size);
    // The folder as the environment can hold it: up to its first NUL.
    const std::string folder = input.ConsumeRandomLengthString(64).c_str();
    const bool set = input.ConsumeBool();
    if (set)
        setenv("NIMBREL_K5_PORT_DIR", folder.c_str(), 1);
    else
        unsetenv("NIMBREL_K5_PORT_DIR");
    const std::string usedFolder = ComPortFolder();
    FUZZ_CHECK(usedFolder == (set ? folder : std::string()));
    const int number = input.ConsumeIntegralInRange(1, 99999);
    const std::string name = input.ConsumeRemainingBytesAsString();

    FUZZ_CHECK(ComPortNumber(ComPortName(number)) == number);
    const int com = ComPortNumber(name);
    FUZZ_CHECK(com == ComNumber(name));
    const std::string path = DevicePathForPort(name);
    if (name.empty() || name.find('/') != std::string::npos)
        FUZZ_CHECK(path == name);
    else if (com == 0)
        FUZZ_CHECK(path == "/dev/" + name);
    else if (!usedFolder.empty())
        FUZZ_CHECK(path == usedFolder + "/COM" + name.substr(3));
    else
        FUZZ_CHECK(path == "/dev/ttyS" + std::to_string(com - 1));
    return 0;
}

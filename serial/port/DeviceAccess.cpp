#include "DeviceAccess.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

bool ProcessIsInGroup(gid_t group)
{
    if (getegid() == group)
        return true;
    const int count = getgroups(0, nullptr);
    if (count <= 0)
        return false;
    std::vector<gid_t> groups(static_cast<std::size_t>(count));
    const int got = getgroups(count, groups.data());
    return got > 0 && std::find(groups.begin(), groups.begin() + got, group) != groups.begin() + got;
}

// Whether descriptor `fd` of the process at `process` (a /proc entry) was made with O_PATH: it names the
// device without having it open, as this layer does while it checks a name. False when it cannot be told
// (the process has gone).
bool OnlyNamesIt(const std::filesystem::path& process, const std::string& fd)
{
    std::ifstream info(process / "fdinfo" / fd);
    for (std::string key; info >> key;)
        if (key == "flags:") {
            unsigned long flags = 0;
            info >> std::oct >> flags;
            return (flags & O_PATH) != 0;
        }
    return false;
}

// The command name of the process at `process` (a /proc entry), without its line end; empty when it
// has gone.
std::string CommandName(const std::filesystem::path& process)
{
    std::ifstream comm(process / "comm");
    std::string name;
    std::getline(comm, name);
    return name;
}

// The kernel's numbers of the terminals that are the system's own (TTYAUX_MAJOR: /dev/tty,
// /dev/console, /dev/ptmx; TTY_MAJOR below 64: the virtual consoles). Each is in the terminal class,
// and each is held open by shells and terminal windows all over the machine.
constexpr unsigned int AuxiliaryTerminalMajor = 5;
constexpr unsigned int ConsoleMajor = 4;
constexpr unsigned int FirstSerialMinorOfConsoleMajor = 64;

bool IsSystemTerminal(dev_t device)
{
    return major(device) == AuxiliaryTerminalMajor ||
           (major(device) == ConsoleMajor && minor(device) < FirstSerialMinorOfConsoleMajor);
}

}  // namespace

bool MayBeSerialDevice(const struct stat& device)
{
    if (!S_ISCHR(device.st_mode) || IsSystemTerminal(device.st_rdev))
        return false;
    const std::string entry = "/sys/dev/char/" + std::to_string(major(device.st_rdev)) + ":" +
                              std::to_string(minor(device.st_rdev)) + "/subsystem";
    std::array<char, 256> target{};
    const ssize_t length = readlink(entry.c_str(), target.data(), target.size() - 1);
    if (length <= 0)
        return true;
    const std::string subsystem(target.data(), static_cast<std::size_t>(length));
    return subsystem.ends_with("/tty");
}

std::string PermissionGroupToJoin(const std::string& path)
{
    struct stat device {};
    if (stat(path.c_str(), &device) != 0)
        return {};
    constexpr mode_t readWrite = S_IRGRP | S_IWGRP;
    if (device.st_gid == 0 || (device.st_mode & readWrite) != readWrite || ProcessIsInGroup(device.st_gid))
        return {};
    const group* owner = getgrgid(device.st_gid);
    return owner != nullptr ? owner->gr_name : std::string();
}

std::vector<TDeviceHolder> DeviceHolders(dev_t device)
{
    namespace fs = std::filesystem;
    const std::string self = std::to_string(getpid());
    std::vector<TDeviceHolder> holders;
    // Processes come and go while they are listed: whatever cannot be read any more holds nothing.
    // Another user's descriptors cannot be listed without privileges.
    std::error_code error;
    for (fs::directory_iterator process("/proc", error), end; !error && process != end; process.increment(error)) {
        const std::string pid = process->path().filename();
        if (pid == self || pid.find_first_not_of("0123456789") != std::string::npos)
            continue;
        std::error_code unreadable;
        for (fs::directory_iterator descriptor(process->path() / "fd", unreadable);
             !unreadable && descriptor != end; descriptor.increment(unreadable)) {
            struct stat opened {};
            if (stat(descriptor->path().c_str(), &opened) == 0 && S_ISCHR(opened.st_mode) &&
                opened.st_rdev == device && !OnlyNamesIt(process->path(), descriptor->path().filename())) {
                holders.push_back({static_cast<pid_t>(std::stol(pid)), CommandName(process->path())});
                break;
            }
        }
    }
    std::sort(holders.begin(), holders.end(),
              [](const TDeviceHolder& a, const TDeviceHolder& b) { return a.Pid < b.Pid; });
    return holders;
}

bool HeldByAnotherProcess(dev_t device)
{
    return !DeviceHolders(device).empty();
}

#pragma once
// Who may open a device, and who holds it open. No Qt here.

#include <string>
#include <vector>

#include <sys/stat.h>
#include <sys/types.h>

// The group a user should join to open the device at `path`: the device's group when that group may
// read and write it, is not root's, and this process is not in it already. The empty text otherwise
// (then only the machine's administrator can help).
std::string PermissionGroupToJoin(const std::string& path);

// Whether `device` (as stat gives it) may be a serial port: a character device of the terminal class
// that is not one of the system's own terminals: the controlling terminal, the console and the
// pseudo-terminal multiplexer (/dev/tty, /dev/console, /dev/ptmx) and the virtual consoles
// (/dev/tty0 to /dev/tty63). False for files, folders, FIFOs and devices of another class
// (/dev/null). Pseudo-terminal slaves have no class entry and may be one; they are told apart by
// their state read after the open.
bool MayBeSerialDevice(const struct stat& device);

// A process that has a device open: its id and its command name (/proc/PID/comm, at most 15 bytes).
struct TDeviceHolder {
    pid_t Pid = 0;
    std::string Name;
};

// The processes other than this one that have `device` open: a descriptor in /proc/*/fd leads to it
// (one made with O_PATH only names it and does not count). In ascending order of their ids.
// Only the processes whose descriptors this user may list are seen: without privileges, those of
// other users are invisible.
std::vector<TDeviceHolder> DeviceHolders(dev_t device);

// Whether DeviceHolders(device) names anyone.
bool HeldByAnotherProcess(dev_t device);

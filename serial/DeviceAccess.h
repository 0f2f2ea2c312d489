#pragma once
// Who may open a device, and who holds it open. No Qt here.

#include <string>

#include <sys/types.h>

// The group a user should join to open the device at `path`: the device's group when that group may
// read and write it, is not root's, and this process is not in it already. The empty text otherwise
// (then only the machine's administrator can help).
std::string PermissionGroupToJoin(const std::string& path);

// Whether a process other than this one has `device` open: a descriptor in /proc/*/fd leads to it
// (one made with O_PATH only names it and does not count).
// Only the processes whose descriptors this user may list are seen: without privileges, those of
// other users are invisible.
bool HeldByAnotherProcess(dev_t device);

#pragma once
// Who may open a device. No Qt here.

#include <string>

// The group a user should join to open the device at `path`: the device's group when that group may
// read and write it, is not root's, and this process is not in it already. The empty text otherwise
// (then only the machine's administrator can help).
std::string PermissionGroupToJoin(const std::string& path);

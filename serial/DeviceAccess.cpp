/*
 * Works out from a device file's group, its mode and the process's own groups whether joining that
 * group would open the device.
 */
#include "DeviceAccess.h"

#include <algorithm>
#include <vector>

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool ProcessIsInGroup(gid_t group)
{
    // getgroups may leave the effective group out of its list, so it is compared by itself.
    if (getegid() == group)
        return true;
    const int count = getgroups(0, nullptr);
    if (count <= 0)
        return false;
    std::vector<gid_t> groups(static_cast<std::size_t>(count));
    const int got = getgroups(count, groups.data());
    return got > 0 && std::find(groups.begin(), groups.begin() + got, group) != groups.begin() + got;
}

}  // namespace

std::string PermissionGroupToJoin(const std::string& path)
{
    struct stat device {};
    if (stat(path.c_str(), &device) != 0)
        return {};
    constexpr mode_t readWrite = S_IRGRP | S_IWGRP;
    // Both group bits are needed: mode 0660 passes, 0640 does not.
    if (device.st_gid == 0 || (device.st_mode & readWrite) != readWrite || ProcessIsInGroup(device.st_gid))
        return {};
    const group* owner = getgrgid(device.st_gid);
    return owner != nullptr ? owner->gr_name : std::string();
}

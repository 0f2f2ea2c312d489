#pragma once
// What the desktop program keeps in its settings file (QSettings, the native format of the user's
// scope): the recent profiles and the folder of the last one. These keys are all it writes there.

#include <array>

inline constexpr const char* RecentProfilesKey = "Profiles/Recent";
inline constexpr const char* LastProfileFolderKey = "Profiles/LastFolder";
inline constexpr std::array<const char*, 2> StoredSettingsKeys{RecentProfilesKey, LastProfileFolderKey};

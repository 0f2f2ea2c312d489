#pragma once
// What the desktop program keeps in its settings file (QSettings, the native format of the user's
// scope): the recent profiles, the folder of the last one, and whom the flight sheet names for a finder
// of the sonde. These keys are all it writes there.

#include <array>

inline constexpr const char* RecentProfilesKey = "Profiles/Recent";
inline constexpr const char* LastProfileFolderKey = "Profiles/LastFolder";
inline constexpr const char* FlightSheetContactKey = "FlightSheet/Contact";
inline constexpr std::array<const char*, 3> StoredSettingsKeys{RecentProfilesKey, LastProfileFolderKey,
                                                               FlightSheetContactKey};

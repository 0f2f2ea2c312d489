#pragma once
// A portable copy of the programs (the Windows zip, unpacked onto a USB stick): the marker file beside
// the programs keeps the window's settings, the programming history and the profiles' folder in the
// programs' own folder, never in the user's profile. An installed copy has no marker and keeps them
// where the system keeps each user's. Only the Windows programs look for the marker.

#include <QString>

#include <optional>

inline constexpr const char* PortableMarkerName = "portable.txt";

// The programs' folder where the marker lies beside them; nothing otherwise. Asked after the
// application object exists.
std::optional<QString> PortableFolder();

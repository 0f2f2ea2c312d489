#pragma once
// What a site sets once for every attempt, in the desktop program's settings file (QSettings, the native
// format of the user's scope), read by the window and the command line alike: who programs and where,
// whether each attempt must name its sonde, and how long a callsign or identifier stays a sonde's own.

#include <optional>
#include <string>

inline constexpr const char* OperatorKey = "Site/Operator";
inline constexpr const char* StationKey = "Site/Station";
inline constexpr const char* SondeRequiredKey = "Site/SondeRequired";
inline constexpr const char* SharedNameHoursKey = "Site/SharedNameHours";

struct TSiteSettings {
    std::optional<std::string> Operator;
    std::optional<std::string> Station;
    // An attempt without the sonde's label is refused.
    bool SondeRequired = false;
    // A callsign or identifier programmed into one sonde is asked about before another sonde gets it
    // within this many hours; 0 asks never.
    int SharedNameHours = 12;
};

// The settings as the settings file holds them; what is missing or not a number from 0 reads as the
// default.
TSiteSettings ReadSiteSettings();

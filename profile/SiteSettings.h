#pragma once
// What a site sets once for every attempt, read by the window and the command line alike: who programs
// and where, whether each attempt must name its sonde, how long a callsign or identifier stays a sonde's
// own, the port to start with and the profile to start from.
//
// Each key is read from two settings files (QSettings, native format): the user's own and the machine's
// (the system scope: /etc/xdg/veltrona/NimbrelK5Programmer.conf on Linux, or the first folder of
// XDG_CONFIG_DIRS; HKEY_LOCAL_MACHINE on Windows), which an administrator writes for every user. The
// user's value wins, unless the machine's file names the key in Site/Locked:
//
//   [Site]
//   Operator=Ada Lovelace
//   Port=/dev/ttyUSB0
//   Locked=Site/Operator, Site/Port

#include <QSettings>
#include <QString>
#include <QVariant>

#include <array>
#include <optional>
#include <string>

inline constexpr const char* OperatorKey = "Site/Operator";
inline constexpr const char* StationKey = "Site/Station";
inline constexpr const char* SondeRequiredKey = "Site/SondeRequired";
inline constexpr const char* SharedNameHoursKey = "Site/SharedNameHours";
inline constexpr const char* SitePortKey = "Site/Port";
inline constexpr const char* SiteProfileKey = "Site/Profile";
// The keys the machine's file holds for every user, whatever the user's file says.
inline constexpr const char* LockedKeysKey = "Site/Locked";
// The keys a site may set, and so the only ones the support report names.
inline constexpr std::array<const char*, 6> SiteSettingsKeys{OperatorKey,  StationKey,  SondeRequiredKey,
                                                             SharedNameHoursKey, SitePortKey, SiteProfileKey};

// The user's settings file, where the window keeps what it remembers (in a portable copy settings.ini
// beside the programs, PortableFolder); and the machine's, which the program only reads.
QSettings UserSettingsStore();
QSettings MachineSettingsStore();
// Where Open and Save As start before any profile was opened: the home folder, or in a portable copy
// the folder "profiles" beside the programs.
QString StartProfileFolder();

// One key as it holds for this user: its value (invalid where neither file has it), whether it comes
// from the machine's file and whether that file locks it.
struct TSiteValue {
    QVariant Value;
    bool FromSite = false;
    bool Locked = false;
};
TSiteValue SiteValue(const char* key);
// The same from the user's file `user` (none: it has no keys) and the machine's file `machine`.
TSiteValue SiteValue(const char* key, const QSettings* user, const QSettings& machine);

// Why a locked key cannot be changed here, naming the machine's file, for a field's hint and the
// command line's refusal.
QString LockedReason();

struct TSiteSettings {
    std::optional<std::string> Operator;
    std::optional<std::string> Station;
    // An attempt without the sonde's label is refused.
    bool SondeRequired = false;
    // A callsign or identifier programmed into one sonde is asked about before another sonde gets it
    // within this many hours; 0 asks never.
    int SharedNameHours = 12;
    // The port the window starts with and the command line takes without --port.
    std::optional<QString> Port;
    // The profile the window opens at its start and the command line starts from without --profile.
    std::optional<QString> Profile;
    bool PortLocked = false;
    bool OperatorLocked = false;
    bool StationLocked = false;
};

// The settings as the two files hold them; what is missing or not a number from 0 reads as the
// default.
TSiteSettings ReadSiteSettings();

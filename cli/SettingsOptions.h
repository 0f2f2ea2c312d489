#pragma once
// The sonde settings options shared by the commands that build a setup string (encode, program,
// check --sonde).
// Their defaults are the start state (StartSetup), which their help shows.

#include "ConfigStringGenerator.h"
#include "Profile.h"

#include <QCommandLineParser>

#include <optional>
#include <string>
#include <vector>

void AddSettingsOptions(QCommandLineParser& parser);

// Why settings were refused: the text for a person (the window's error list, or a channel's
// calibration faults, ending in a line break) and the lines of that list, each channel fault
// prefixed "Channel N: ".
struct TSettingsRefusal {
    std::string Text;
    std::vector<std::string> Messages;
    // The settings rules' own refusals (ApplySettings), none for a channel's or a profile's; the channels
    // were all applied when there are some.
    TSettingsErrors Errors;
};

// Reads the settings options of a parsed command line and applies them to `generator` as the main
// window does: the start state, or the profile of --profile, then each option given on top of it.
// Answers ExitSuccess with the whole setup in `setup`; ExitRefused with what was refused in
// `refusal`; or ExitNoInput / ExitDataError when the profile cannot be read / is refused, with its
// one line in `refusal`. Raises TUsageError for a malformed option.
int ApplySettingsOptions(const QCommandLineParser& parser, TConfigStringGenerator& generator, TSettingsRefusal& refusal,
                         TProfile& setup);
int ApplySettingsOptions(const QCommandLineParser& parser, TConfigStringGenerator& generator, TSettingsRefusal& refusal);

// The name of the first settings option given ("callsign", "profile"), nothing when none was.
std::optional<QString> GivenSettingsOption(const QCommandLineParser& parser);

// The absolute path of the file of --profile, or of the site's profile without it; nothing when there is
// neither.
std::optional<std::string> ProfileFile(const QCommandLineParser& parser);

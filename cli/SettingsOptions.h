#pragma once
// The sonde settings options shared by the commands that build a setup string (encode, program).
// Their defaults are the main window's start state.

#include "ConfigStringGenerator.h"

#include <QCommandLineParser>

#include <iosfwd>

void AddSettingsOptions(QCommandLineParser& parser);

// Reads the settings options of a parsed command line and applies them to `generator` as the main
// window does. Answers ExitSuccess, or ExitRefused after writing what was refused to `errors`
// (the window's error list, or a channel's calibration faults). Raises TUsageError for a
// malformed option.
int ApplySettingsOptions(const QCommandLineParser& parser, TConfigStringGenerator& generator, std::ostream& errors);

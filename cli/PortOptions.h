#pragma once
// The options of the commands that talk to the sonde's port: its name and the exchange's tick.

#include <QCommandLineOption>
#include <QCommandLineParser>

// Made when a command builds its parser, so that their help is read in the user's language.
QCommandLineOption PortNameOption();
QCommandLineOption TickMsOption();

// The usage error of a command run without --port.
std::string MissingPortText();

// The value of --tick-ms: 1 to 1000; raises TUsageError for anything else.
int TickMsValue(const QCommandLineParser& parser);

#pragma once
// The options of the commands that talk to the sonde's port: its name and the exchange's tick.

#include <QCommandLineOption>
#include <QCommandLineParser>

#include "SiteSettings.h"

// Made when a command builds its parser, so that their help is read in the user's language.
QCommandLineOption PortNameOption();
QCommandLineOption TickMsOption();

// The port a command talks to: --port, or the site's port without it (TSiteSettings::Port). Raises
// TUsageError where there is neither ("missing --port NAME") or where the site locks its port.
QString PortValue(const QCommandLineParser& parser, const TSiteSettings& site);

// The value of --tick-ms: 1 to 1000; raises TUsageError for anything else.
int TickMsValue(const QCommandLineParser& parser);

#pragma once
// The options that name the sonde and its flight, beside the settings options of program and
// check --sonde. check's own --sonde says that a sonde is programmed at all, so there the sonde's label
// is --sonde-id.

#include "SiteSettings.h"
#include "SondeIdentity.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

#include <optional>

// The option of the sonde's label: --sonde for program, --sonde-id for check.
QCommandLineOption SondeLabelOption(const QString& name);
// --allow-shared-name: program even where the callsign or identifier is another sonde's (SharedName.h).
QCommandLineOption AllowSharedNameOption();

// Adds `sondeLabel`, --flight, --note, --operator, --station and --allow-shared-name.
void AddIdentityOptions(QCommandLineParser& parser, const QCommandLineOption& sondeLabel);

// The identity the options give, the operator and station of `site` where the options name none.
// Raises TUsageError for --operator or --station where the site locks it.
TSondeIdentity IdentityOfOptions(const QCommandLineParser& parser, const QCommandLineOption& sondeLabel,
                                 const TSiteSettings& site);

// The name of the first identity option given ("flight"), nothing when none was.
std::optional<QString> GivenIdentityOption(const QCommandLineParser& parser, const QCommandLineOption& sondeLabel);

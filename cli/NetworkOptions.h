#pragma once
// What the commands that reach the station network share: the connection made from the settings (or
// a --connection given), and the exit code and message of each way it fails.

#include "ExitCodes.h"
#include "NetworkConnection.h"
#include "PgConnection.h"

#include <QCommandLineOption>

#include <memory>
#include <string>

// --connection TEXT: a libpq connection string or service name in place of the setting's.
QCommandLineOption ConnectionOption();

// The connection to the network's server: `given` when not empty, else Network/Connection. Raises
// ENetworkSetting (with no server configured among its reasons) and EPgError. `plan` is what was made.
std::unique_ptr<TPgConnection> ConnectToNetwork(const QString& given, TConnectionPlan& plan);

// The exit code of a failed connection or statement.
TExitCode NetworkExitCode(const EPgError& error);

/*
 * Opens the connection to the station network's server and turns its failures into exit codes.
 */
#include "NetworkOptions.h"

#include <QCoreApplication>

QCommandLineOption ConnectionOption()
{
    return QCommandLineOption(
        QStringLiteral("connection"),
        QCoreApplication::translate("NetworkOptions",
                                    "Connect with this libpq connection string or service name instead of the "
                                    "setting Network/Connection."),
        QStringLiteral("TEXT"));
}

std::unique_ptr<TPgConnection> ConnectToNetwork(const QString& given, TConnectionPlan& plan)
{
    TNetworkSetting setting = ReadNetworkSetting();
    // Replaces only the connection text; the rest of the setting still applies. The check for an
    // empty text comes afterwards, so a given connection works even where none is configured.
    if (!given.isEmpty())
        setting.Connection = given.toStdString();
    if (setting.Connection.empty())
        throw ENetworkSetting(QCoreApplication::translate("NetworkOptions",
                                                          "no station network is configured (the setting %1)")
                                  .arg(QString::fromLatin1(NetworkConnectionKey))
                                  .toStdString());
    // Set before connecting, so the caller has the plan even when the connection itself throws.
    plan = PlanConnection(setting);
    return std::make_unique<TPgConnection>(plan.Connection);
}

TExitCode NetworkExitCode(const EPgError& error)
{
    // Without a default label, a compiler can warn when a new EPgFailure is not handled here.
    switch (error.Kind()) {
    case EPgFailure::NoServer:
        return ExitSyncNoServer;
    case EPgFailure::Login:
        return ExitSyncLogin;
    case EPgFailure::Tls:
        return ExitSyncTls;
    case EPgFailure::Refused:
        return ExitSyncRefused;
    case EPgFailure::Other:
        break;
    }
    return ExitSyncFailed;
}

#include "NetworkOptions.h"

#include <QCoreApplication>

namespace {

// This unit's texts, under the context the catalogues keep them in.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(NetworkOptions)
};

}  // namespace

QCommandLineOption ConnectionOption()
{
    return QCommandLineOption(
        QStringLiteral("connection"),
        Texts::tr("Connect with this libpq connection string or service name instead of the "
                                    "setting Network/Connection."),
        QStringLiteral("TEXT"));
}

std::unique_ptr<TPgConnection> ConnectToNetwork(const QString& given, TConnectionPlan& plan)
{
    TNetworkSetting setting = ReadNetworkSetting();
    if (!given.isEmpty())
        setting.Connection = given.toStdString();
    if (setting.Connection.empty())
        throw ENetworkSetting(Texts::tr("no station network is configured (the setting %1)")
                                  .arg(QString::fromLatin1(NetworkConnectionKey))
                                  .toStdString());
    plan = PlanConnection(setting);
    return std::make_unique<TPgConnection>(plan.Connection);
}

TExitCode NetworkExitCode(const EPgError& error)
{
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

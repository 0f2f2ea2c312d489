// nimbrel-k5 sync and nimbrel-k5 station setup: the station network.

#include "CommandLine.h"
#include "Commands.h"
#include "NetworkOptions.h"

#include "ProgrammingHistory.h"
#include "ShownQText.h"
#include "StationSchema.h"
#include "StationSync.h"

#include <QCoreApplication>

#include <iostream>

namespace {

// Said in every sync over a remote connection without verified TLS.
void SayUnverified(const TConnectionPlan& plan)
{
    // Goes to standard error, so the result line on standard output stays the same whether or not
    // the connection is verified.
    if (plan.Unverified)
        std::cerr << "nimbrel-k5 sync: "
                  << QCoreApplication::translate("SyncCommand",
                                                 "the connection to %1 is not verified TLS (Network/AllowPlaintext)")
                         .arg(ShownQText(plan.Host))
                         .toStdString()
                  << "\n";
}

}  // namespace

int RunSync(const QStringList& arguments)
{
    QCommandLineParser parser;
    // The batch size is filled in from the constant the help describes, so the text follows when
    // it changes.
    parser.setApplicationDescription(QCoreApplication::translate(
        "SyncCommand",
        "Sends every attempt of the programming history that the station network's server lacks, and the end "
        "of every attempt it holds unfinished, in batches of %1, each one transaction; what the server holds "
        "already is not sent again. The server is the setting Network/Connection, the station its login role; "
        "the password is in libpq's password file or service file, never in the setting.")
            .arg(SyncBatchSize));
    parser.addOption(ConnectionOption());
    if (!ParseCommandLine(parser, arguments))
        return ExitSuccess;
    // Declared outside the try because a handler below reads it too; ConnectToNetwork fills it in.
    TConnectionPlan plan;
    try {
        // The connection belongs to this block, so it is destroyed before a handler runs; the
        // handlers work from the exception and the plan alone.
        const std::unique_ptr<TPgConnection> connection = ConnectToNetwork(parser.value(ConnectionOption()), plan);
        // Said before the first attempt is sent, so that the notice does not wait for a long sync
        // to end.
        SayUnverified(plan);
        const TSyncOutcome outcome = SyncHistory(HistoryPath(), *connection);
        // translate() takes the count as an int. It fills %n and picks the singular or plural
        // form, while the numbered places are filled by the arg() calls in turn.
        const int sent = static_cast<int>(outcome.Sent);
        std::cout << QCoreApplication::translate("SyncCommand", "%1: %n attempts sent, %2 completed, %3 there already",
                                                 nullptr, sent)
                         .arg(ShownQText(connection->ServerName()))
                         .arg(outcome.Completed)
                         .arg(outcome.Held)
                         .toStdString()
                  << "\n";
        return ExitSuccess;
    } catch (const ENetworkSetting& e) {
        // Each kind of failure has its own exit code, so a script can tell a missing or bad
        // setting from a network fault, a refusal and an unavailable history.
        std::cerr << "nimbrel-k5 sync: " << e.what() << "\n";
        return ExitSyncNotConfigured;
    } catch (const EPgError& e) {
        SayUnverified(plan);
        std::cerr << "nimbrel-k5 sync: " << SyncFailureText(e) << "\n";
        // The code depends on the error itself, as one exception type covers different failures of
        // the connection and the server.
        return NetworkExitCode(e);
    } catch (const ESyncRefused& e) {
        std::cerr << "nimbrel-k5 sync: " << e.what() << "\n";
        return ExitSyncRefused;
    } catch (const EHistoryUnavailable& e) {
        std::cerr << "nimbrel-k5 sync: " << e.what() << "\n";
        return ExitNoInput;
    }
}

int RunStation(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "SyncCommand",
        "station setup prints the SQL that sets up the station network's database: its tables, the group role "
        "nimbrel_k5_station and row-level security, so that each station inserts and completes only its own "
        "attempts, reads every station's, and nobody changes another's or deletes any; with --station a login "
        "role for each station named. With --apply it runs them instead, connected as the database's owner."));
    const QCommandLineOption stationOption(
        QStringLiteral("station"),
        QCoreApplication::translate("SyncCommand", "Make a login role for the station NAME (repeatable)."),
        QStringLiteral("NAME"));
    const QCommandLineOption applyOption(
        QStringLiteral("apply"),
        QCoreApplication::translate("SyncCommand", "Run the statements on the server instead of printing them."));
    // --connection is accepted without --apply as well, but it is read only when the statements
    // are run.
    parser.addOptions({stationOption, applyOption, ConnectionOption()});
    parser.addPositionalArgument(QStringLiteral("ACTION"),
                                 QCoreApplication::translate("SyncCommand", "setup, the one action there is."));
    if (!ParseCommandLine(parser, arguments, 1))
        return ExitSuccess;
    // Compares the whole list, so a missing action and an unknown one end in the same usage error.
    if (parser.positionalArguments() != QStringList{QStringLiteral("setup")})
        throw TUsageError(QCoreApplication::translate("SyncCommand", "give what to do: station setup").toStdString());
    // Read before the branch because printing and running both go through the stations, in the
    // order given. With none named, both loops do nothing and the schema stands alone.
    const QStringList stations = parser.values(stationOption);
    // Printing needs no server and no network setting, so the SQL can be looked over or run by
    // other means.
    if (!parser.isSet(applyOption)) {
        // The schema comes before the station roles here and under --apply, since it makes the
        // group role the stations share.
        std::cout << StationSchemaSql();
        for (const QString& station : stations)
            std::cout << StationRoleSql(station.toStdString());
        return ExitSuccess;
    }
    try {
        TConnectionPlan plan;
        const std::unique_ptr<TPgConnection> connection = ConnectToNetwork(parser.value(ConnectionOption()), plan);
        connection->ExecuteScript(StationSchemaSql());
        // Each station is added by its own call after the schema script has run. If the second of
        // three fails, the calls for the schema and the first station have already returned, and
        // the third is not tried.
        for (const QString& station : stations)
            AddStation(*connection, station.toStdString());
        // Reached when the schema and every station went through; an exception skips it, so this
        // line on standard output means the whole setup was done.
        std::cout << QCoreApplication::translate("SyncCommand", "%1: the station network is set up")
                         .arg(ShownQText(connection->ServerName()))
                         .toStdString()
                  << "\n";
        return ExitSuccess;
    } catch (const ENetworkSetting& e) {
        // No handler for the history is needed, as this command does not open it. The exit codes
        // for a bad setting and for a network failure are those of sync.
        std::cerr << "nimbrel-k5 station: " << e.what() << "\n";
        return ExitSyncNotConfigured;
    } catch (const EPgError& e) {
        std::cerr << "nimbrel-k5 station: " << SyncFailureText(e) << "\n";
        return NetworkExitCode(e);
    }
}

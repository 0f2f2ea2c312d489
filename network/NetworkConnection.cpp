/*
 * Reads the server setting and turns it into the connection string to use, or refuses it with a
 * translated ENetworkSetting. PlanConnection works with two views of the setting: GivenOptions
 * holds what the setting itself says, ResolvedOptions what libpq makes of it with the service file
 * and the environment. The password and sslmode rules look at the first, the question whether the
 * server is this machine at the second. NetworkServerShown needs only the first view.
 */
#include "NetworkConnection.h"

#include "ShownQText.h"
#include "SiteSettings.h"

#include <libpq-fe.h>

#include <QCoreApplication>
#include <QSettings>

#include <algorithm>
#include <map>
#include <memory>
#include <sstream>

namespace {

// This unit's texts, under the context the catalogues keep them in.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(NetworkConnection)
};

template <typename... TArguments>
ENetworkSetting SettingRefusal(const char* source, const TArguments&... arguments)
{
    // The fold fills one argument after the other from left to right, %1 first and then %2. The
    // exception is returned, not thrown, so that the `throw` stands at the caller.
    QString text = Texts::tr(source);
    ((text = text.arg(arguments)), ...);
    return ENetworkSetting(text.toStdString());
}

// The options libpq reads from `connection`, its defaults left out.
std::map<std::string, std::string> GivenOptions(const std::string& connection)
{
    char* error = nullptr;
    std::unique_ptr<PQconninfoOption, decltype(&PQconninfoFree)> options(PQconninfoParse(connection.c_str(), &error),
                                                                      &PQconninfoFree);
    if (!options) {
        // The reason is copied before libpq's buffer is freed; libpq ends its messages with a line
        // break, hence the trim.
        const QString reason = QString::fromUtf8(error ? error : "").trimmed();
        PQfreemem(error);
        throw SettingRefusal(QT_TRANSLATE_NOOP("NetworkConnection", "the connection setting is no connection string (%1)"),
                             reason);
    }
    std::map<std::string, std::string> given;
    // The array ends at an entry with a null keyword. Options the string does not name have a null
    // value here, and one given as empty counts as not given.
    for (const PQconninfoOption* option = options.get(); option->keyword; ++option)
        if (option->val && *option->val)
            given[option->keyword] = option->val;
    return given;
}

std::string Quoted(const std::string& value)
{
    // A quote or backslash gets a backslash before it, as libpq's syntax asks: o'k becomes 'o\'k'.
    std::string quoted = "'";
    for (const char c : value)
        quoted += c == '\'' || c == '\\' ? std::string("\\") + c : std::string(1, c);
    return quoted + "'";
}

// The setting as libpq's connection string: a word without "=" and without a URI's scheme names a
// service of the service file.
std::string ConnectionString(const std::string& connection)
{
    // The scheme is tested as well because a URI may hold no "=". A plain word such as station1
    // becomes service='station1'.
    const bool isString = connection.find('=') != std::string::npos || connection.rfind("postgresql://", 0) == 0 ||
                          connection.rfind("postgres://", 0) == 0;
    return isString ? connection : "service=" + Quoted(connection);
}

// The options libpq would connect with: the setting's, then the service file's and the environment's,
// then its defaults. A connection is started for it but never carried on, so nothing reaches a server.
std::map<std::string, std::string> ResolvedOptions(const std::string& connection)
{
    // PQconnectStart is what makes libpq consult the service file and the environment; PQconninfo
    // then reads the outcome. PQfinish is due even for a failed start, which the unique_ptr sees
    // to.
    std::unique_ptr<PGconn, decltype(&PQfinish)> start(PQconnectStart(connection.c_str()), &PQfinish);
    std::map<std::string, std::string> resolved;
    if (!start)
        return resolved;
    std::unique_ptr<PQconninfoOption, decltype(&PQconninfoFree)> options(PQconninfo(start.get()), &PQconninfoFree);
    for (const PQconninfoOption* option = options.get(); option && option->keyword; ++option)
        if (option->val && *option->val)
            resolved[option->keyword] = option->val;
    return resolved;
}

// The hosts of a comma-separated list, each judged.
bool AllLocal(const std::string& hosts)
{
    if (hosts.empty())
        return true;  // libpq's default: the Unix socket
    std::stringstream list(hosts);
    std::string host;
    // libpq may try any host of the list, so one remote entry decides: "/tmp,db.example.org" is
    // not local.
    while (std::getline(list, host, ','))
        if (!IsLocalHost(host))
            return false;
    return true;
}

}  // namespace

TNetworkSetting ReadNetworkSetting()
{
    // As the site's other keys: the user's own, else the machine's (which may lock it), and in a
    // portable copy the settings beside the programs.
    TNetworkSetting setting;
    // Trimmed so that a value of blanks alone counts as no server configured.
    setting.Connection = SiteValue(NetworkConnectionKey).Value.toString().trimmed().toStdString();
    setting.AllowPlaintext = SiteValue(NetworkAllowPlaintextKey).Value.toBool();
    return setting;
}

TNetworkSetting NetworkSettingOf(const QSettings& settings)
{
    // Reads just the settings object it is handed, without the lookup of ReadNetworkSetting;
    // missing keys give an empty connection and false.
    TNetworkSetting setting;
    setting.Connection = settings.value(QString::fromLatin1(NetworkConnectionKey)).toString().trimmed().toStdString();
    setting.AllowPlaintext = settings.value(QString::fromLatin1(NetworkAllowPlaintextKey), false).toBool();
    return setting;
}

bool IsLocalHost(const std::string& host)
{
    // A leading "/" is a socket folder and a leading "@" an abstract socket, as libpq reads them.
    // The comparison is by spelling alone; no name is looked up.
    if (host.empty() || host.front() == '/' || host.front() == '@' || host == "localhost")
        return true;
    if (host == "::1" || host == "0:0:0:0:0:0:0:1")
        return true;
    // 127.0.0.0/8, written as four numbers.
    return host.rfind("127.", 0) == 0 && host.find_first_not_of("0123456789.") == std::string::npos &&
           std::count(host.begin(), host.end(), '.') == 3;
}

TConnectionPlan PlanConnection(const TNetworkSetting& setting)
{
    TConnectionPlan plan;
    plan.Connection = ConnectionString(setting.Connection);
    const std::map<std::string, std::string> given = GivenOptions(plan.Connection);
    // Looks at the setting's own options only: a password from the service file is allowed and
    // must not be refused here. It comes before ResolvedOptions, so a refused setting starts no
    // connection.
    if (given.count("password"))
        throw SettingRefusal(QT_TRANSLATE_NOOP("NetworkConnection",
                                               "the connection setting holds a password; keep it in libpq's password "
                                               "file (~/.pgpass) or service file instead"));
    const std::map<std::string, std::string> resolved = ResolvedOptions(plan.Connection);
    const auto host = resolved.find("host");
    const auto address = resolved.find("hostaddr");
    plan.Host = host != resolved.end() ? host->second : address != resolved.end() ? address->second : std::string();
    if (AllLocal(plan.Host) && (address == resolved.end() || AllLocal(address->second)))
        return plan;
    // Taken from the setting itself, so an sslmode set in the environment or the service file does
    // not count as asked for.
    const auto asked = given.find("sslmode");
    if (asked == given.end()) {
        plan.Connection += " sslmode=verify-full";
        return plan;
    }
    if (asked->second == "verify-full")
        return plan;
    // Anything but verify-full ends here, even modes that encrypt: sslmode=require is refused
    // unless AllowPlaintext is set, and is then used as given and marked Unverified.
    if (!setting.AllowPlaintext)
        throw SettingRefusal(QT_TRANSLATE_NOOP("NetworkConnection",
                                               "the connection to %1 would not be verified TLS (sslmode=%2); set "
                                               "Network/AllowPlaintext=true to allow it"),
                             ShownQText(plan.Host), ShownQText(asked->second));
    plan.Unverified = true;
    return plan;
}

std::string NetworkServerShown(const TNetworkSetting& setting)
{
    if (setting.Connection.empty())
        return {};
    std::map<std::string, std::string> given;
    try {
        given = GivenOptions(ConnectionString(setting.Connection));
    } catch (const ENetworkSetting&) {
        return setting.Connection.find("password") == std::string::npos ? setting.Connection : std::string();
    }
    std::string shown;
    // The keys are picked by name and shown in this order, whatever order the setting has:
    // "dbname=sondes host=db.example.org" is shown as "host=db.example.org dbname=sondes".
    for (const char* key : {"service", "host", "hostaddr", "port", "dbname", "user", "sslmode"})
        if (const auto value = given.find(key); value != given.end())
            shown += (shown.empty() ? "" : " ") + std::string(key) + "=" + value->second;
    return shown;
}

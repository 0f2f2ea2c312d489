#pragma once
// Where the station network's server is: one setting, read by the window and the command line alike,
// and the rules a connection to it keeps. The setting never holds a password: libpq's own password
// file (~/.pgpass, PGPASSFILE) or service file does.

#include "Exception.h"

#include <string>

inline constexpr const char* NetworkConnectionKey = "Network/Connection";
inline constexpr const char* NetworkAllowPlaintextKey = "Network/AllowPlaintext";

struct TNetworkSetting {
    // A libpq connection string ("host=db.example.org dbname=sondes user=station1"), a URI
    // (postgresql://...) or a service name of the service file; empty when no server is configured.
    std::string Connection;
    // A remote server may be reached without verified TLS.
    bool AllowPlaintext = false;
};

// The settings file's Network/Connection and Network/AllowPlaintext.
TNetworkSetting ReadNetworkSetting();

// The setting cannot be used: it holds a password, it is no connection string, or it asks for a remote
// connection without verified TLS while that is not allowed. Message in the user's language.
class ENetworkSetting : public Exception {
public:
    using Exception::Exception;
};

// A connection as it is to be made.
struct TConnectionPlan {
    std::string Connection;  // what libpq is given
    // The server is remote and the connection is not verified TLS (allowed by Network/AllowPlaintext);
    // every sync says so.
    bool Unverified = false;
    std::string Host;  // the host as the setting resolves it, for that notice
};

// Judges `setting` and answers the connection to make: sslmode=verify-full for a remote host unless the
// setting itself asks for less and AllowPlaintext allows it; a Unix socket or a loopback address as
// given. Raises ENetworkSetting.
TConnectionPlan PlanConnection(const TNetworkSetting& setting);

// Whether `host` (a host name, address or socket folder as libpq takes it) is this machine.
bool IsLocalHost(const std::string& host);

// The server the setting names, as the support report shows it: its host, address, port, database,
// role, service and sslmode, nothing else of it (never a password, should one be written there); empty
// for no setting, the setting as it stands for one that does not parse.
std::string NetworkServerShown(const TNetworkSetting& setting);

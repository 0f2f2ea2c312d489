// The tests' PostgreSQL server (PostgresServer.h) as a process of its own, for the tests that are not
// this build's C++: the Windows programs under Wine. It starts the server with the station network's
// schema, gives each STATION:PASSWORD argument a login role with that password, prints where the server
// is as shell assignments (PG_PORT, PG_CA, PG_OTHER_CA, PG_OWNER: the owner's connection over the Unix
// socket) and a line "ready", and stops the server when its standard input ends.
//   postgres_server [STATION:PASSWORD...]

#include "PostgresServer.h"

#include <QCoreApplication>

#include <iostream>
#include <string>

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    try {
        TPostgresServer server;
        for (int i = 1; i < argc; ++i) {
            const std::string station = argv[i];
            const std::size_t colon = station.find(':');
            if (colon == std::string::npos) {
                std::cerr << "postgres_server: " << station << " is no STATION:PASSWORD\n";
                return 2;
            }
            server.AddStation(station.substr(0, colon), station.substr(colon + 1));
        }
        std::cout << "PG_PORT=" << server.TcpPort() << "\nPG_CA=" << server.Path("ca.crt").toStdString()
                  << "\nPG_OTHER_CA=" << server.Path("other-ca.crt").toStdString() << "\nPG_OWNER='"
                  << server.OwnerConnection() << "'\nready" << std::endl;
        for (std::string line; std::getline(std::cin, line);) {
        }
    } catch (const std::exception& e) {
        std::cerr << "postgres_server: " << e.what() << "\n";
        return 1;
    }
    return 0;
}

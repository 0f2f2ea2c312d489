// The station network's first sync of a long history: 10,000 attempts written as programmers write
// them, sent by nimbrel-k5 sync to a throwaway PostgreSQL 15 server over its Unix socket and then
// over TLS on 127.0.0.1. Prints each sync's wall time.

#include "Station.h"

#include <QCoreApplication>

#include <chrono>
#include <cstdio>

namespace {

double SyncSeconds(const TStation& station)
{
    const auto start = std::chrono::steady_clock::now();
    const TFinishedRun run = station.Run({"sync"});
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (run.ExitCode != 0)
        std::fprintf(stderr, "sync failed (%d): %s", run.ExitCode, run.Err.c_str());
    return seconds;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const int attempts = argc > 1 ? std::atoi(argv[1]) : 10000;
    TPostgresServer server;
    for (const bool tls : {false, true}) {
        const std::string name = tls ? "bench_tls" : "bench_socket";
        server.AddStation(name, "secret");
        TStation station(name, "secret");
        station.SetConnection(tls ? server.TlsConnection(name) : server.SocketConnection(name));
        WriteAttempts(station.HistoryPath(), attempts);
        const double first = SyncSeconds(station);
        const double again = SyncSeconds(station);
        std::printf("%s: first sync of %d attempts %.2f s, the next sync (nothing to send) %.2f s\n",
                    tls ? "TLS on 127.0.0.1" : "Unix socket", attempts, first, again);
    }
    return 0;
}

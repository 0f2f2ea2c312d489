// Connects with libpq as the command line's station network does and has the server echo a text
// through a parameterised query: proves that libpq and OpenSSL for Windows load, find their
// certificates and passwords where Windows keeps them, and speak TLS with a Debian server.
//   pq_probe CONNINFO TEXT   prints "<TLS protocol> <TEXT as the server returned it>" and exits 0;
//                            a refused connection prints libpq's message and exits 1.
#include <libpq-fe.h>

#include <cstdio>
#include <memory>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: pq_probe CONNINFO TEXT\n");
        return 2;
    }
    const std::unique_ptr<PGconn, decltype(&PQfinish)> connection(PQconnectdb(argv[1]), PQfinish);
    if (PQstatus(connection.get()) != CONNECTION_OK) {
        std::fprintf(stderr, "%s", PQerrorMessage(connection.get()));
        return 1;
    }
    const char* values[] = {argv[2]};
    const std::unique_ptr<PGresult, decltype(&PQclear)> result(
        PQexecParams(connection.get(), "SELECT $1::text", 1, nullptr, values, nullptr, nullptr, 0), PQclear);
    if (PQresultStatus(result.get()) != PGRES_TUPLES_OK) {
        std::fprintf(stderr, "%s", PQerrorMessage(connection.get()));
        return 1;
    }
    const char* protocol = PQsslAttribute(connection.get(), "protocol");
    std::printf("%s %s\n", protocol ? protocol : "plaintext", PQgetvalue(result.get(), 0, 0));
    return 0;
}

#pragma once
// A throwaway PostgreSQL 15 cluster for the station network's tests and benchmark: made with initdb in a
// temporary folder, listening on a Unix socket there and with TLS on 127.0.0.1, its certificate signed
// by a CA the fixture makes with the openssl program (and a second CA that signed nothing of it, for
// a certificate that must not be trusted). PostgreSQL refuses to run as root: run as root, the server
// runs as the unprivileged user nimbrel-k5-postgres, made when missing.

#include "PgConnection.h"
#include "StationSchema.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

#include <memory>
#include <stdexcept>
#include <string>

#include <arpa/inet.h>
#include <pwd.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

inline constexpr const char* PostgresBin = "/usr/lib/postgresql/15/bin";
inline constexpr const char* ServerUser = "nimbrel-k5-postgres";
inline constexpr const char* OwnerRole = "nimbrel_owner";

class TPostgresServer {
public:
    TPostgresServer() : Folder(QDir::tempPath() + "/k5pg-XXXXXX")
    {
        Run("openssl", {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
                        "-keyout", Path("ca.key"), "-out", Path("ca.crt"), "-days", "2", "-subj", "/CN=Nimbrel-K5 test CA"});
        Run("openssl", {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
                        "-keyout", Path("other-ca.key"), "-out", Path("other-ca.crt"), "-days", "2", "-subj",
                        "/CN=Another CA"});
        Run("openssl", {"req", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes", "-keyout",
                        Path("server.key"), "-out", Path("server.csr"), "-subj", "/CN=localhost"});
        Write("server.ext", "subjectAltName=IP:127.0.0.1,DNS:localhost\n");
        Run("openssl", {"x509", "-req", "-in", Path("server.csr"), "-CA", Path("ca.crt"), "-CAkey", Path("ca.key"),
                        "-CAcreateserial", "-out", Path("server.crt"), "-days", "2", "-extfile", Path("server.ext")});
        QFile::setPermissions(Path("server.key"), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QDir(Folder.path()).mkdir("socket");
        QFile::setPermissions(Folder.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                                 QFileDevice::ReadOther | QFileDevice::ExeOther | QFileDevice::ReadGroup |
                                                 QFileDevice::ExeGroup);
        if (geteuid() == 0) {
            if (!getpwnam(ServerUser))
                Run("useradd", {"--system", "--no-create-home", "--shell", "/usr/sbin/nologin", ServerUser});
            Run("chown", {"-R", ServerUser, Folder.path()});
        }
        Port = FreePort();
        RunServerTool("initdb", {"-D", Path("data"), "-U", OwnerRole, "-E", "UTF8", "--no-locale", "--auth-local=trust"});
        Write("data/pg_hba.conf", std::string("local all ") + OwnerRole +
                                      " trust\n"
                                      "local all all scram-sha-256\n"
                                      "hostssl all all 127.0.0.1/32 scram-sha-256\n");
        QFile conf(Path("data/postgresql.conf"));
        conf.open(QIODevice::Append);
        conf.write(QStringLiteral("listen_addresses = '127.0.0.1'\nport = %1\nunix_socket_directories = '%2'\n"
                                  "ssl = on\nssl_cert_file = '%3'\nssl_key_file = '%4'\nfsync = off\n"
                                  "max_connections = 40\n")
                       .arg(Port)
                       .arg(Path("socket"), Path("server.crt"), Path("server.key"))
                       .toUtf8());
        conf.close();
        if (geteuid() == 0)
            Run("chown", {"-R", ServerUser, Folder.path()});
        Start();
        TPgConnection owner(OwnerConnection());
        owner.ExecuteScript(StationSchemaSql());
    }
    ~TPostgresServer() { RunServerTool("pg_ctl", {"-D", Path("data"), "-m", "immediate", "-w", "stop"}, false); }
    TPostgresServer(const TPostgresServer&) = delete;
    TPostgresServer& operator=(const TPostgresServer&) = delete;

    void Start() { RunServerTool("pg_ctl", {"-D", Path("data"), "-l", Path("server.log"), "-w", "-t", "60", "start"}); }
    // `mode` as pg_ctl takes it: "fast", or "immediate" for a server killed without a shutdown.
    void Stop(const QString& mode) { RunServerTool("pg_ctl", {"-D", Path("data"), "-m", mode, "-w", "stop"}); }
    // The postmaster's process id, for holding it with SIGSTOP.
    pid_t PostmasterPid() const
    {
        QFile pid(Path("data/postmaster.pid"));
        pid.open(QIODevice::ReadOnly);
        return static_cast<pid_t>(pid.readLine().trimmed().toLong());
    }

    std::string SocketConnection(const std::string& role) const
    {
        return "host=" + Path("socket").toStdString() + " port=" + std::to_string(Port) + " dbname=postgres user=" + role;
    }
    // TLS on 127.0.0.1, the server's certificate checked against `ca` ("ca.crt", or "other-ca.crt" which
    // did not sign it).
    std::string TlsConnection(const std::string& role, const char* ca = "ca.crt") const
    {
        return "host=127.0.0.1 port=" + std::to_string(Port) + " dbname=postgres sslmode=verify-full sslrootcert=" +
               Path(ca).toStdString() + " user=" + role;
    }
    std::string OwnerConnection() const { return SocketConnection(OwnerRole); }

    // A station's login role with `password`.
    void AddStation(const std::string& name, const std::string& password)
    {
        TPgConnection owner(OwnerConnection());
        ::AddStation(owner, name);
        owner.ExecuteScript(
            owner.Execute("SELECT format('ALTER ROLE %I PASSWORD %L', $1::text, $2::text)", {name, password}).Text(0, 0));
    }

    QString Path(const QString& name) const { return Folder.filePath(name); }
    // The TLS listener's port on 127.0.0.1.
    int TcpPort() const { return Port; }

private:
    static int FreePort()
    {
        const int probe = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
        getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
        close(probe);
        return ntohs(address.sin_port);
    }

    void Write(const QString& name, const std::string& text) const
    {
        QFile file(Path(name));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text.c_str()) < 0)
            throw std::runtime_error("cannot write " + name.toStdString());
    }

    void Run(const QString& program, const QStringList& arguments, bool required = true) const
    {
        QProcess process;
        // The server's user may not enter the folder the tests started in.
        process.setWorkingDirectory(Folder.path());
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(program, arguments);
        process.waitForFinished(120000);
        if (required && (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0))
            throw std::runtime_error((program + " " + arguments.join(' ') + ": " + process.readAll()).toStdString());
    }

    // initdb and pg_ctl as the unprivileged user when this runs as root.
    void RunServerTool(const QString& tool, const QStringList& arguments, bool required = true) const
    {
        const QString program = QString(PostgresBin) + "/" + tool;
        if (geteuid() == 0)
            Run("runuser", QStringList{"-u", ServerUser, "--", program} + arguments, required);
        else
            Run(program, arguments, required);
    }

    QTemporaryDir Folder;
    int Port = 0;
};

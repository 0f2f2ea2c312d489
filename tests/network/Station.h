#pragma once
// One programming station of the tests' network: its own programming history, settings file and
// libpq password file in a folder of its own, and nimbrel-k5 run as it.

#include "PostgresServer.h"
#include "Processes.h"
#include "ProgrammingHistory.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <string>

class TStation {
public:
    TStation(const std::string& name, const std::string& password) : Name(name) { SetPassword(password); }

    // The password file libpq reads: any server, this role.
    void SetPassword(const std::string& password)
    {
        QFile file(Folder.filePath("pgpass"));
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(QByteArray::fromStdString("*:*:*:" + Escaped(Name) + ":" + Escaped(password) + "\n"));
        file.close();
        QFile::setPermissions(file.fileName(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

    // Network/Connection (and Network/AllowPlaintext) in the station's settings file.
    void SetConnection(const std::string& connection, bool allowPlaintext = false)
    {
        QSettings settings(Folder.filePath("config/" K5_MAKER "/" K5_PROGRAM_NAME ".conf"), QSettings::IniFormat);
        settings.setValue("Network/Connection", QString::fromStdString(connection));
        settings.setValue("Network/AllowPlaintext", allowPlaintext);
    }

    QProcessEnvironment Environment() const
    {
        QProcessEnvironment environment = ProgramEnvironment();
        environment.insert("NIMBREL_K5_HISTORY", History());
        environment.insert("XDG_CONFIG_HOME", Folder.filePath("config"));
        environment.insert("PGPASSFILE", Folder.filePath("pgpass"));
        environment.remove("PGSERVICEFILE");
        environment.remove("PGHOST");
        environment.remove("PGSSLMODE");
        return environment;
    }

    TFinishedRun Run(const QStringList& arguments) const { return RunToEnd(NIMBREL_K5_CLI, arguments, Environment()); }

    QString History() const { return Folder.filePath("history.sqlite"); }
    std::string HistoryPath() const { return History().toStdString(); }

    const std::string Name;

private:
    static std::string Escaped(const std::string& field)
    {
        std::string escaped;
        for (const char c : field)
            escaped += c == ':' || c == '\\' ? std::string("\\") + c : std::string(1, c);
        return escaped;
    }

    QTemporaryDir Folder;
};

// `count` attempts written into the history at `path` as a programmer writes them, each ended unless
// `unfinished`; the attempt's callsign and note from `callsign` and `note`.
inline void WriteAttempts(const std::string& path, int count, bool unfinished = false, const std::string& callsign = "TEST",
                          const std::string& note = {})
{
    THistoryWriter writer(path);
    for (int i = 0; i < count; ++i) {
        THistoryAttempt attempt;
        attempt.Program = HistoryProgramCommandLine;
        attempt.Version = "test";
        attempt.Port = "/dev/ttyUSB0";
        attempt.Device = "/dev/ttyUSB0";
        attempt.Mode = "radio";
        attempt.Callsign = callsign;
        attempt.Setup = std::string(177, '0');
        attempt.Configuration = "CONFIG";
        attempt.Identity.Sonde = "K5-" + std::to_string(i % 50);
        if (!note.empty())
            attempt.Identity.Note = note;
        const std::int64_t id = writer.Begin(attempt);
        if (!unfinished)
            writer.End(id, "success", "", TExchangeTrace{});
    }
}

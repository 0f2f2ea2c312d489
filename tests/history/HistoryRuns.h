#pragma once
// The programming history's tests run the real programs against real database files: the environment
// that names the history, the runs of `program` and `history`, and a history written as programmers
// write it.

#include <chrono>
#include <cstdint>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

#include <signal.h>
#include <unistd.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>

#include <gtest/gtest.h>

#include "ProgrammingHistory.h"
#include "Processes.h"
#include "Sqlite.h"

inline const std::string NotRecorded = "nimbrel-k5 program: Nothing was recorded in the programming history (";

inline QProcessEnvironment Environment(const QString& history)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LC_ALL", "C");
    environment.remove("NIMBREL_K5_PORT_DIR");
    environment.insert("NIMBREL_K5_HISTORY", history);
    return environment;
}

inline QStringList ProgramArguments(const QString& port, int tickMs = 1)
{
    return {"program", "--port", port, "--tick-ms", QString::number(tickMs), "--callsign", "TEST"};
}

inline TFinishedRun Program(const QString& history, const QString& port, const QStringList& more = {})
{
    return RunToEnd(NIMBREL_K5_CLI, ProgramArguments(port) + more, Environment(history));
}

inline TFinishedRun History(const QString& history, const QStringList& arguments = {})
{
    return RunToEnd(NIMBREL_K5_CLI, QStringList{"history"} + arguments, Environment(history));
}

inline QJsonArray HistoryJson(const QString& history, const QStringList& more = {})
{
    const TFinishedRun run = History(history, QStringList{"--json"} + more);
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    return QJsonDocument::fromJson(QByteArray::fromStdString(run.Out)).array();
}

// The file's bytes, or "(none)" when there is no file.
inline std::string Bytes(const QString& path)
{
    std::ifstream file(path.toStdString(), std::ios::binary);
    if (!file)
        return "(none)";
    return {std::istreambuf_iterator<char>(file), {}};
}

inline std::string IntegrityCheck(const QString& path)
{
    TSqliteDatabase database(path.toStdString(), TSqliteDatabase::TAccess::ReadOnly);
    TSqliteStatement check(database, "PRAGMA integrity_check");
    return check.Step() ? check.Text(0) : std::string();
}

// A history as programmers of an older version left it: the second version's table with one attempt
// (callsign "OLD"), `more` run on it, then `version` set.
inline void WriteOlderHistory(const QString& path, int version, const char* more = "")
{
    std::ofstream(path.toStdString());
    TSqliteDatabase database(path.toStdString(), TSqliteDatabase::TAccess::ReadWrite);
    database.Execute(R"(CREATE TABLE attempts (id INTEGER PRIMARY KEY, started TEXT NOT NULL, ended TEXT,
        program TEXT NOT NULL, version TEXT NOT NULL, port TEXT NOT NULL, device TEXT NOT NULL, result TEXT,
        message TEXT, mode TEXT NOT NULL, callsign TEXT, identifier TEXT, setup TEXT NOT NULL,
        configuration TEXT NOT NULL, profile TEXT, trace BLOB))");
    database.Execute("INSERT INTO attempts (started, ended, program, version, port, device, result, message, mode, "
                     "callsign, setup, configuration) VALUES ('2026-12-15T14:02:30.000Z', '2026-12-15T14:02:39.000Z', "
                     "'command line', '1.1', 'COM1', '/dev/ttyS0', 'success', '', 'radio', 'OLD', '/0', 'K5P:TNNNNNNN')");
    if (*more != '\0')
        database.Execute(more);
    database.Execute(("PRAGMA user_version = " + std::to_string(version)).c_str());
}

// A history with `rows` finished attempts, written through the library as a programmer writes it.
inline void WriteHistory(const QString& path, int rows)
{
    THistoryWriter writer(path.toStdString());
    for (int i = 0; i < rows; ++i)
        writer.End(writer.Begin({"command line", "1.0", "COM1", "/dev/ttyS0", "radio", "TEST", std::nullopt,
                                 std::string(177, 'A'), "K5P:TNNNNNNN", std::nullopt, {}}),
                   "success", "", {});
}

// Waits until the running `process` has written `text` on standard error; answers what it wrote there
// up to then, or nothing when `text` did not come.
inline std::optional<std::string> WaitForError(QProcess& process, const std::string& text)
{
    process.setReadChannel(QProcess::StandardError);
    std::string err;
    for (int i = 0; i < 100 && err.find(text) == std::string::npos; ++i)
        if (process.waitForReadyRead(100))
            err += process.readAllStandardError().toStdString();
    if (err.find(text) == std::string::npos)
        return std::nullopt;
    return err;
}

// Waits until the history at `path` holds `rows` attempts.
inline bool WaitForRows(const QString& path, std::int64_t rows)
{
    for (int i = 0; i < 100; ++i) {
        if (THistoryReader(path.toStdString()).Count() >= rows)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

// Runs `program` on `port` with ticks slow enough to be caught sending, sends it `signalNumber` once it
// says it is sending (and the history holds `rows` attempts, when given), and answers its exit code;
// none when it did not get that far.
inline std::optional<int> SignalWhileSending(const QString& history, const QString& port, int signalNumber,
                                             std::int64_t rows = 0)
{
    QProcess program;
    program.setProcessEnvironment(Environment(history));
    program.start(NIMBREL_K5_CLI, ProgramArguments(port, 20));
    if (!WaitForError(program, "Sending configuration") || !WaitForRows(history, rows))
        return std::nullopt;
    kill(static_cast<pid_t>(program.processId()), signalNumber);
    program.waitForFinished(10000);
    return program.exitCode();
}

// Runs nimbrel-k5 with `arguments` on the history at `history` as a user without privileges: a folder
// without write permission stops everyone but root, so root runs it as nobody.
inline TFinishedRun RunUnprivileged(const QStringList& arguments, const QString& history)
{
    if (geteuid() != 0)
        return RunToEnd(NIMBREL_K5_CLI, arguments, Environment(history));
    return RunToEnd("setpriv", QStringList{"--reuid=65534", "--regid=65534", "--clear-groups", NIMBREL_K5_CLI} + arguments,
                    Environment(history));
}

// `err` without the one line that begins with `line`; nothing when there is no such line or more than one.
inline std::optional<std::string> WithoutLine(const std::string& err, const std::string& line)
{
    const std::size_t at = err.find(line);
    if (at == std::string::npos || (at != 0 && err[at - 1] != '\n') || err.find(line, at + 1) != std::string::npos)
        return std::nullopt;
    const std::size_t end = err.find('\n', at);
    return err.substr(0, at) + (end == std::string::npos ? std::string() : err.substr(end + 1));
}

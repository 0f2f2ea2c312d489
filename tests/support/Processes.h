#pragma once
// Test support: the simulator, the command-line programmer and the desktop program run as processes.

#include <csignal>
#include <string>

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

struct TFinishedRun {
    int ExitCode = -1;
    std::string Out;
    std::string Err;
};

// nimbrel-k5-sim running while the object lives; its device path is known once started.
class TSimProcess {
public:
    explicit TSimProcess(const QStringList& arguments = {})
    {
        Process.start(NIMBREL_K5_SIM, arguments);
        if (Process.waitForReadyRead(5000))
            Path = Process.readLine().trimmed().toStdString();
    }
    ~TSimProcess()
    {
        if (Process.state() != QProcess::NotRunning)
            Stop(SIGTERM);
    }
    TSimProcess(const TSimProcess&) = delete;
    TSimProcess& operator=(const TSimProcess&) = delete;

    const std::string& DevicePath() const { return Path; }
    QString Port() const { return QString::fromStdString(Path); }

    // Sends `signal` unless it has ended already (SIGSTOP and SIGCONT hold the sonde and let it go on).
    void Signal(int signal)
    {
        if (Process.state() != QProcess::NotRunning)
            kill(static_cast<pid_t>(Process.processId()), signal);
    }

    // Sends `signal` unless it has ended already, and collects how it ended.
    TFinishedRun Stop(int signal)
    {
        Signal(signal);
        Process.waitForFinished(5000);
        return {Process.exitStatus() == QProcess::NormalExit ? Process.exitCode() : -1,
                Process.readAllStandardOutput().toStdString(), Process.readAllStandardError().toStdString()};
    }

    // Whether it ends by itself within `milliseconds`.
    bool EndsWithin(int milliseconds) { return Process.waitForFinished(milliseconds); }

private:
    QProcess Process;
    std::string Path;
};

// The environment in which a test runs one of the programs: this process's, with the C locale (or
// `locale`, compiled into `localePath` when that is given) and English for what people read, so that
// texts are the ones compared, and
// NIMBREL_K5_PORT_DIR naming `portFolder`, or unset when that is empty.
inline QProcessEnvironment ProgramEnvironment(const QString& portFolder = {}, const QString& locale = "C",
                                              const QString& localePath = {})
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LC_ALL", locale);
    environment.insert("LANGUAGE", "en");
    if (!localePath.isEmpty())
        environment.insert("LOCPATH", localePath);
    environment.remove("NIMBREL_K5_PORT_DIR");
    if (!portFolder.isEmpty())
        environment.insert("NIMBREL_K5_PORT_DIR", portFolder);
    return environment;
}

// Runs `program` with `arguments` to its end.
inline TFinishedRun RunToEnd(const QString& program, const QStringList& arguments,
                             const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    process.waitForFinished(60000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput().toStdString(), process.readAllStandardError().toStdString()};
}

// Runs nimbrel-k5 with `arguments` to its end.
inline TFinishedRun RunCli(const QStringList& arguments,
                           const QProcessEnvironment& environment = ProgramEnvironment())
{
    return RunToEnd(NIMBREL_K5_CLI, arguments, environment);
}

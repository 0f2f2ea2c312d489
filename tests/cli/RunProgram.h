/*
 * RunProgram starts a program, blocks while it runs, and returns its exit code and both output
 * streams in a TProgramRun.
 */
#pragma once
// Runs one of the project's programs as a process and collects what it said.

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <string>

struct TProgramRun {
    int ExitCode = -1;
    std::string Out;
    std::string Err;
};

inline TProgramRun RunProgram(const QString& program, const QStringList& arguments,
                              const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    process.waitForFinished(60000);
    // A crash yields -1, the same as the field's default, which no exit code of a Unix program can
    // equal.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput().toStdString(), process.readAllStandardError().toStdString()};
}

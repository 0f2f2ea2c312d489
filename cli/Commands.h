#pragma once
// The subcommands of nimbrel-k5; each takes its arguments after the command name and answers
// the exit code.

#include <QStringList>

int RunEncode(const QStringList& arguments);
int RunFit(const QStringList& arguments);
int RunDecode(const QStringList& arguments);
// nimbrel-k5 program --port NAME [settings] [--tick-ms N]
int RunProgram(const QStringList& arguments);
// nimbrel-k5 ports: the names among COM1..COM31 that open, one per line; with --all every serial device
// of the machine (DeviceListLine), opening none; --json prints either list as one JSON array. Ended by
// the same signals as program.
int RunPorts(const QStringList& arguments);
// nimbrel-k5 check --port NAME [--loopback | --sonde]: what is wrong with the port, step by step
// (TPortCheck); the exit code names the step that failed.
int RunCheck(const QStringList& arguments);
// nimbrel-k5 history [--limit N] [--csv]: the recorded programming attempts, newest first.
int RunHistory(const QStringList& arguments);

#pragma once
// The subcommands of nimbrel-k5; each takes its arguments after the command name and answers
// the exit code.

#include <QStringList>

int RunEncode(const QStringList& arguments);
int RunFit(const QStringList& arguments);
int RunDecode(const QStringList& arguments);
int RunHistory(const QStringList& arguments);

#pragma once
// The command line of nimbrel-k5 after the process is set up: picks the command, runs it and turns its
// end (a result, a usage error, a failed check, output that could not be written) into the exit code.
// Tests call it in-process; cli/main.cpp only prepares the process for it.

#include "Commands.h"

#include <QStringList>

#include <span>
#include <string>

// `arguments` as QCoreApplication::arguments() gives them, the program's name first, run as one of
// `commands`. Needs a QCoreApplication.
int RunNimbrelK5(QStringList arguments, std::span<const TCommandEntry> commands = NimbrelK5Commands);

// `nimbrel-k5 --help` in the user's language: each of `commands` with its synopsis and summary, in
// their order.
std::string UsageText(std::span<const TCommandEntry> commands);

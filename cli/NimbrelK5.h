#pragma once
// The command line of nimbrel-k5 after the process is set up: picks the command, runs it and turns its
// end (a result, a usage error, a failed check, output that could not be written) into the exit code.
// Tests call it in-process; cli/main.cpp only prepares the process for it.

#include <QStringList>

// `arguments` as QCoreApplication::arguments() gives them, the program's name first. Needs a
// QCoreApplication.
int RunNimbrelK5(QStringList arguments);

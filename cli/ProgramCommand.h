#pragma once
// nimbrel-k5 program: the programming attempt without a window.

#include "ProgramExchange.h"

#include <QString>

#include <iosfwd>
#include <string>

// ExitSuccess for prSuccess, the command's exit code for a failure.
int ProgramExitCode(TProgramResult result);

struct TProgramRequest {
    std::string SetupString;
    QString PortName;
    int TickMs = TProgramExchange::DefaultTickMs;
};

struct TProgramOutcome {
    TProgramResult Result = prNone;
    // The window's message for a failure; for a failed open followed by why, in parentheses:
    // There was an error opening the COM port named "COM3" (Cannot open port: No such file or directory)
    std::string Message;
    // The quit signal that interrupted the attempt (Result is then prNone), 0 when none did.
    int QuitSignal = 0;
    // What the attempt sent and received, and when.
    TExchangeTrace Trace;
};

// Runs one programming attempt at 1200 baud, showing its progress on `errors`: a bar when `errors` is a
// terminal, the action texts as plain lines otherwise. On failure prints the window's message on
// `errors`, for a failed open followed by the window's advice (OpenFailureGuidance). SIGINT, SIGTERM,
// SIGHUP and SIGQUIT end the attempt through the event loop: the port is closed as at the end of an
// attempt, `errors` says so, and the outcome names the signal.
TProgramOutcome ProgramSonde(const TProgramRequest& request, std::ostream& errors, bool errorsIsTerminal);

#pragma once
// nimbrel-k5 program and ports: the programming attempt and the port search without a window.

#include "ProgramResult.h"

#include <QString>
#include <QStringList>

#include <csignal>
#include <initializer_list>
#include <iosfwd>
#include <string>

// The signals that end `program` and `ports` the clean way, through the event loop, caught from the
// first moment of the program: the quit signals, SIGQUIT too (the quit key of a terminal, the port
// must be closed all the same), and every other signal that ends a process by default.
inline constexpr std::initializer_list<int> QuitSignalNumbers{SIGINT,  SIGTERM,   SIGHUP,  SIGQUIT,
                                                              SIGUSR1, SIGUSR2,   SIGALRM, SIGVTALRM,
                                                              SIGPROF, SIGXCPU,   SIGXFSZ};

// Exit codes of `program` beyond ExitSuccess and ExitRefused: one per failed attempt's result.
enum TProgramExitCode : int {
    ExitOpenFailed = 3,
    ExitWriteFailed = 4,
    ExitNoResponse = 5,
    ExitInvalidResponse = 6,
};

// ExitSuccess for prSuccess, the code above for a failure.
int ProgramExitCode(TProgramResult result);

struct TProgramRequest {
    std::string SetupString;
    QString PortName;
    int TickMs = 20;
};

struct TProgramOutcome {
    TProgramResult Result = prNone;
    // The window's message for a failure; for a failed open followed by why, in parentheses:
    // There was an error opening the COM port named "COM3" (Cannot open port: No such file or directory)
    std::string Message;
    // The quit signal that interrupted the attempt (Result is then prNone), 0 when none did.
    int QuitSignal = 0;
};

// Runs one programming attempt at 1200 baud, showing its progress on `errors`: a bar when `errors` is a
// terminal, the action texts as plain lines otherwise. On failure prints the window's message on
// `errors`, for a failed open followed by the window's advice (OpenFailureGuidance). SIGINT, SIGTERM,
// SIGHUP and SIGQUIT end the attempt through the event loop: the port is closed as at the end of an
// attempt, `errors` says so, and the outcome names the signal.
TProgramOutcome ProgramSonde(const TProgramRequest& request, std::ostream& errors, bool errorsIsTerminal);

// nimbrel-k5 program --port NAME [settings] [--tick-ms N]
int RunProgramCommand(const QStringList& arguments);
// nimbrel-k5 ports: the names among COM1..COM31 that open, one per line; with --all every serial device
// of the machine (DeviceListLine), opening none; --json prints either list as one JSON array. Ended by the same signals as program.
int RunPortsCommand(const QStringList& arguments);

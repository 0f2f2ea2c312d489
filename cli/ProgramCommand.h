#pragma once
// nimbrel-k5 program: the programming attempt without a window.

#include "ProgramExchange.h"

#include "ConfigStringGenerator.h"
#include "HistoryRecorder.h"
#include "Profile.h"
#include "SiteSettings.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>

#include <iosfwd>
#include <optional>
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

// "Interrupted by SIGINT: the attempt was stopped and the port closed; program the sonde again.", in the
// user's language or, for the programming history, in English.
std::string StoppedAttemptText(int signalNumber, bool translated = true);

// What `program` and `check --sonde` send to the sonde: the settings options applied as the main
// window applies its fields; the sonde and flight of the identity options, and the site's settings.
struct TSondeSetup {
    TConfigStringGenerator Generator;
    TProfile Setup;
    TSondeIdentity Identity;
    TSiteSettings Site;
};

// Reads the settings and identity options of `parser` (the sonde's label under `sondeLabel`) into
// `setup`. On a refusal prints it on standard error (with --json also {"result": "refused", "message":
// ...} on standard output) and answers its exit code (ExitRefused, also for a missing label where the
// site requires one; ExitNoInput, ExitDataError); ExitSuccess otherwise. Nothing is sent before it.
int ReadSondeSetup(const QCommandLineParser& parser, const QCommandLineOption& sondeLabel, TSondeSetup& setup);

// Whether the attempt of `setup` on `port` would send the callsign or identifier another sonde got within
// the site's hours, in the local history or the station network's when it answers in time
// (SharedNameOnNetwork): then, unless --allow-shared-name was given, it says so on standard
// error ("nimbrel-k5 COMMAND: ...", with --json {"result": "shared name", "message": ...} on standard
// output) and answers ExitSharedName; ExitSuccess otherwise.
int RefuseSharedName(const char* command, const QCommandLineParser& parser, const QString& port,
                     const TSondeSetup& setup);

// --no-history, made when a command builds its parser.
QCommandLineOption NoHistoryOption();

// The record of one attempt of `command` in the programming history, unless --no-history was given.
// Begin writes its row beside the exchange, so that the attempt never waits for the history; End
// completes it and says once on standard error why it was not recorded ("nimbrel-k5 COMMAND: ...").
class TCommandRecord {
public:
    TCommandRecord(const char* command, const QCommandLineParser& parser);
    void Begin(const QString& port, const TSondeSetup& setup);
    void End(TProgramResult result, const std::string& message, const TExchangeTrace& trace);

private:
    const char* Command;
    const QCommandLineParser& Parser;
    std::optional<THistoryRecorder> Record;
};

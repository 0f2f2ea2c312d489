#pragma once
// The subcommands of nimbrel-k5; each takes its arguments after the command name and answers
// the exit code.

#include "CommandLine.h"
#include "ProgrammingHistory.h"

#include <QStringList>

#include <array>
#include <string>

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
// --json prints the attempts as they are read, page by page, one object each (HistoryEntryJson).
// With --sonde ID only the attempts of that sonde (THistoryReader::OfSonde).
int RunHistory(const QStringList& arguments);
// nimbrel-k5 sonde ID [--csv]: every recorded attempt of the sonde, newest first, as history prints them,
// then its last successful setup; --json one document {"sonde": ID, "last_success": id or null,
// "attempts": [...]}. A sonde without attempts: ExitUnknownAttempt, with --json
// {"result": "unknown sonde", "message": ...}.
int RunSonde(const QStringList& arguments);
// nimbrel-k5 trace [ID]: the trace of a recorded attempt (the newest without ID) as readable lines
// (TraceText); --json one document with every byte and its time. An ID not in the history: ExitUnknownAttempt,
// with --json {"result": "unknown attempt", "message": ...}.
int RunTrace(const QStringList& arguments);
// The result with which history --json and trace --json say that the programming history cannot be
// read (ExitNoInput): {"result": "unreadable", "message": "PATH: reason"}.
inline constexpr const char* UnreadableHistoryResult = "unreadable";
inline constexpr const char* UnknownSondeResult = "unknown sonde";
// The result with which program --json and check --sonde --json say that the callsign or identifier is
// another sonde's (ExitSharedName).
inline constexpr const char* SharedNameResult = "shared name";
// nimbrel-k5 report FILE: the support report (SupportReportText) written to FILE through a temporary file,
// or printed for "-". A file that cannot be written: ExitCannotCreate, nothing left behind.
int RunReport(const QStringList& arguments);
// nimbrel-k5 sheet [ID] --pdf FILE: the flight sheet (FlightSheetPage) of attempt ID, or of the newest
// successful attempt, written to FILE whole or not at all. No such successful attempt: ExitUnknownAttempt;
// a history that does not read: ExitNoInput; a file that cannot be written: ExitCannotCreate.
int RunSheet(const QStringList& arguments);
// nimbrel-k5 sync: sends the programming history to the station network (SyncHistory); the exit code
// names how it failed (ExitSync...).
int RunSync(const QStringList& arguments);
// nimbrel-k5 station setup [--station NAME]... [--apply]: the network's schema and stations' roles,
// printed or run.
int RunStation(const QStringList& arguments);
// The JSON text of one attempt as history --json prints it, the text JsonText writes for the same object:
// its keys in HistoryKeys' order, the id a number, what was not recorded null, then "channels": an
// array of the transmitted channels (AttemptChannelValues: numbers as numbers, an empty record field
// null); every text exactly as recorded. Written without Qt's document for each value, so that a long history prints about as fast as
// its CSV.
std::string HistoryEntryJson(const THistoryEntry& entry);

// One command of nimbrel-k5: its word, and its entry in `nimbrel-k5 --help`, both parts marked for the
// translator in context "NimbrelK5": how it is called, and what it does, each further line of that
// beneath the first.
struct TCommandEntry {
    const char* Name;
    const char* Synopsis;
    const char* Summary;
    TCommand Run;
};

// The commands in the order --help lists them: the one list the dispatch, the help and its tests read.
inline constexpr std::array<TCommandEntry, 13> NimbrelK5Commands{{
    {"encode", QT_TRANSLATE_NOOP("NimbrelK5", "encode [settings]"),
     QT_TRANSLATE_NOOP("NimbrelK5", "print the setup string and the Skyledger configuration string"), &RunEncode},
    {"fit", QT_TRANSLATE_NOOP("NimbrelK5", "fit voltage|frequency X1 X2 Y1 Y2"),
     QT_TRANSLATE_NOOP("NimbrelK5", "fit the integer equation of a two-point calibration"), &RunFit},
    {"program", QT_TRANSLATE_NOOP("NimbrelK5", "program --port NAME [settings]"),
     QT_TRANSLATE_NOOP("NimbrelK5", "program the sonde and print the Skyledger configuration string"), &RunProgram},
    {"ports", QT_TRANSLATE_NOOP("NimbrelK5", "ports [--all|--find]"),
     QT_TRANSLATE_NOOP("NimbrelK5", "list the serial ports COM1 to COM31 that open;\n"
                                    "with --all every serial device of the machine;\n"
                                    "with --find the one whose cable is plugged in again"),
     &RunPorts},
    {"check", QT_TRANSLATE_NOOP("NimbrelK5", "check --port NAME [--loopback|--sonde [settings]]"),
     QT_TRANSLATE_NOOP("NimbrelK5", "tell what is wrong with a port, step by step"), &RunCheck},
    {"decode", QT_TRANSLATE_NOOP("NimbrelK5", "decode TEXT"),
     QT_TRANSLATE_NOOP("NimbrelK5", "tell what a setup string or a configuration string says"), &RunDecode},
    {"history", QT_TRANSLATE_NOOP("NimbrelK5", "history [--limit N] [--csv]"),
     QT_TRANSLATE_NOOP("NimbrelK5", "print the recorded programming attempts, newest first"), &RunHistory},
    {"sonde", QT_TRANSLATE_NOOP("NimbrelK5", "sonde ID [--csv]"),
     QT_TRANSLATE_NOOP("NimbrelK5", "print every recorded attempt of a sonde and its last good setup"), &RunSonde},
    {"trace", QT_TRANSLATE_NOOP("NimbrelK5", "trace [ID]"),
     QT_TRANSLATE_NOOP("NimbrelK5", "print what a recorded attempt sent and received, and when"), &RunTrace},
    {"report", QT_TRANSLATE_NOOP("NimbrelK5", "report FILE"),
     QT_TRANSLATE_NOOP("NimbrelK5", "write the support report to send when programming fails"), &RunReport},
    {"sheet", QT_TRANSLATE_NOOP("NimbrelK5", "sheet [ID] --pdf FILE"),
     QT_TRANSLATE_NOOP("NimbrelK5", "write the flight sheet of a successful attempt as a PDF"), &RunSheet},
    {"sync", QT_TRANSLATE_NOOP("NimbrelK5", "sync"),
     QT_TRANSLATE_NOOP("NimbrelK5", "send the programming history to the station network"), &RunSync},
    {"station", QT_TRANSLATE_NOOP("NimbrelK5", "station setup [--station NAME] [--apply]"),
     QT_TRANSLATE_NOOP("NimbrelK5", "print or run the station network's database setup"), &RunStation},
}};

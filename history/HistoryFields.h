#pragma once
// How an attempt is written out: the keys of --json, --csv and the window's export in their order
// (HistoryKeys, the history's columns), RFC 4180 CSV, and the few words the list and the command line
// show.

#include "HistoryColumns.h"
#include "ProgrammingHistory.h"

#include <QString>

#include <array>
#include <optional>
#include <string>

using THistoryValues = std::array<std::optional<std::string>, HistoryKeys.size()>;

// The entry's values in key order, the id as its digits; nothing for what was not recorded.
THistoryValues HistoryValues(const THistoryEntry& entry);

// One CSV record (RFC 4180): fields separated by commas, a field holding a comma, a double quote, CR or
// LF enclosed in double quotes with its double quotes doubled, the record ended by CR LF. A missing
// value is an empty field. A text beginning with "=", "+", "-", "@", TAB or CR, which a spreadsheet
// would take for a formula, gets a leading "'" first (OWASP's advice against CSV injection):
// "=1+1" is written '=1+1. The id and the times are written as they are.
std::string CsvRecord(const THistoryValues& values);
// One text field of a record as CsvRecord writes it (neutralised, quoted where it must be), without a
// separator: for a column put before the history's own.
std::string CsvTextField(const std::string& text);
// The header record: the keys.
std::string HistoryCsvHeader();

// What stands for the result of an attempt that never ended (the programmer was killed or crashed).
inline constexpr const char* UnfinishedResult = QT_TRANSLATE_NOOP("History", "unfinished");
// The result as the history keeps it: ProgramResultName's words, or UnfinishedResult.
std::string ShownResult(const THistoryEntry& entry);
// A result as people read it, in the user's language: the label of ProgramResultName's words
// (ProgramResultLabel) or of UnfinishedResult; a word this program does not know (written by another
// version) as it stands, its controls escaped. English reads the words themselves. The window's list and
// plain `history` show this; CSV and --json keep the words.
QString ResultLabel(const std::string& result);
// The callsign in radio mode, the identifier in serial mode.
std::string ShownName(const THistoryEntry& entry);
// A recorded UTC time in local time with the date: "2026-12-16 08:41:09".
QString LocalTimeText(const std::string& utc);

// What stands for the trace of an attempt that has none (as written; shown translated, context "History").
inline constexpr const char* NoTraceText = QT_TRANSLATE_NOOP(
    "History", "No trace was recorded with this attempt: it was recorded by an older version, or never ended.");
// What stands for the trace of an attempt whose stored trace does not read (as written; shown
// translated, context "History").
inline constexpr const char* DamagedTraceText =
    QT_TRANSLATE_NOOP("History", "The trace recorded with this attempt is damaged and cannot be shown.");
// An attempt's trace as `nimbrel-k5 trace` prints it and the window shows it: a heading ("Attempt 42,
// 2026-12-16 08:41:09, port /dev/ttyUSB0: invalid response", the port with its controls escaped, the
// result its ResultLabel), a line per transmitted channel (AttemptChannelLine), then TraceText's lines
// (Marked counting the lines above them), or DamagedTraceText,
// or NoTraceText; in the user's language.
TTraceText AttemptTraceText(const THistoryTrace& traced);

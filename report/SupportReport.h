#pragma once
// The support report: one plain-text UTF-8 document an operator can mail to support when programming
// fails. It holds the program's version and build, the system and the Qt it runs with, the locale, the
// serial devices, the user's groups, the newest attempts with their traces, the check of the port last
// used and the settings file. It is composed on this machine and only written where the user says;
// nothing in it is secret (no other environment, no files beyond the settings).

#include "Exception.h"
#include "SerialDevices.h"

#include <QDateTime>
#include <QString>

#include <functional>

// How many of the newest attempts the report holds, each with its trace.
inline constexpr int ReportedAttempts = 10;

// The report as of now: the devices from `devices`, the attempts from the programming history
// (HistoryPath), the port check of the newest attempt's port in its first steps (nothing is sent), the
// settings file of the desktop program (only the keys it writes there, StoredSettingsKeys). Every text
// from outside is escaped (ShownText); a part that cannot be read says why in its place. Nothing here
// opens a FIFO or a device to read it; a wait for another programmer's hold on the history ends as soon
// as `stop` answers true.
QString SupportReportText(const TSerialDeviceSource& devices, const std::function<bool()>& stop = {});

// The name the window offers for a report made at `now`: nimbrel-k5-report-YYYYMMDD-HHMM.txt.
QString SupportReportFileName(const QDateTime& now);

// Whether `path` names the programming history's file or a journal file SQLite keeps beside it, by any
// of their names (links, "." and ".." resolved): a document written over any of them would leave a
// history that no longer reads.
bool IsHistoryFile(const QString& path);

// The report was not written. Message: "PATH: reason", both escaped.
class EReportNotSaved : public Exception {
public:
    using Exception::Exception;
};

// Writes `text` as UTF-8 to `path` through a temporary file renamed to it at the end (WriteWholeFile),
// readable by the user alone: a failure leaves what was at `path` as it was and no partial file. What is
// not a regular file or a new name, and the programming history's own files, are refused. Raises
// EReportNotSaved.
void WriteSupportReport(const QString& path, const QString& text);

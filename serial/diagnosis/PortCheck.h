#pragma once
// What is wrong with a port: the check that tells apart a missing device, a device the user may not
// open, one another process holds, a line that does not take its settings, a faulty cable or adapter
// (with a loopback plug) and a sonde that does not answer. The command line and the window show the
// same lines.

#include <cstdint>
#include <string>
#include <vector>

#include <QEventLoop>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include "ProgramExchange.h"
#include "SerialDevices.h"

// The steps of the check, in the order they run; a failed check names the first that failed.
enum class TCheckStep : std::uint8_t {
    None = 0,          // every step passed
    Device = 1,        // the name leads to a device that exists
    Permission = 2,    // the user may read and write it
    Holder = 3,        // no other process holds it open
    LineSettings = 4,  // it opens at the sonde's line speed, 8N1, and reads those settings back
    Loopback = 5,      // with a loopback plug: the test pattern comes back unchanged and in time
    Sonde = 6,         // the sonde takes its setup and answers with its echo
};

struct TPortCheckOptions {
    bool Loopback = false;  // a loopback plug is on the cable in place of the sonde
    bool Sonde = false;     // without a loopback plug: a real attempt that programs the sonde
    int TickMs = TProgramExchange::DefaultTickMs;  // the attempt's tick
    // The setup string the sonde is programmed with, one its settings rules took (the command line's
    // settings options, the main window's fields); only with Sonde.
    std::string SetupString;
};

// What one step found: passed with its line, or failed with the verdict and what to do.
struct TCheckOutcome {
    bool Passed = false;
    QString Line;
    QStringList Advice;
};

// One line for each step that passed; then, when one failed, that step, the verdict in one line and
// what to do (commands on their own indented lines, devices listed).
struct TPortCheckReport {
    QStringList Passed;
    TCheckStep Failed = TCheckStep::None;
    QString Verdict;
    QStringList Advice;
    bool Interrupted = false;  // stopped from outside before it ended; Failed is then None
};

// The report as the command line prints it and the window shows it: the lines of the steps passed, then
// the verdict and the advice of the one that failed.
QStringList PortCheckLines(const TPortCheckReport& report);

// A byte that came back, and when: milliseconds after the test pattern was handed to the line.
struct TArrival {
    unsigned char Byte = 0;
    double AtMs = 0;
};

// All 256 byte values in ascending order: what goes out through a loopback plug.
std::string LoopbackPattern();

// The loopback step judged from what came back for `sent`: nothing, too few bytes (lost), too many or
// a changed one (the first differing position, the bytes sent and received in hexadecimal, how many
// differ), or a gap between two bytes longer than one tick of `tickMs` (late). Every such fault is a
// cable or adapter fault. Passed with one line when every byte came back unchanged and in time.
// Depends on nothing but its arguments.
TCheckOutcome JudgeLoopback(const std::string& sent, const std::vector<TArrival>& received, int tickMs);

// What to do about the process `name` (its /proc comm) with id `pid` holding the port: for brltty,
// ModemManager, gpsd and the terminal programs the command that stops them on Debian and Ubuntu; for
// another programmer to wait for it; for anything else to close it or end it by its id.
QStringList HolderAdvice(const std::string& name, long pid);

// The device paths of `devices` that appeared within the last `seconds` (by the time their device node
// or link was made).
QStringList RecentDevices(const TSerialDeviceList& devices, int seconds);

class TPortCheck : public QObject {
    Q_OBJECT

public:
    // How long the loopback step waits for the next byte before it takes what came as all.
    static constexpr int LoopbackQuietMs = 1000;

    explicit TPortCheck(const TSerialDeviceSource& devices, QObject* parent = nullptr);

    // Runs the steps in order on the port `name` and stops at the first that fails. The loopback step
    // and the sonde's attempt handle events in a local loop meanwhile; needs a QCoreApplication.
    // Leaves the port closed with its line settings put back.
    TPortCheckReport Run(const QString& name, const TPortCheckOptions& options);

    // Ends a running loopback step or attempt at once; Run then answers an interrupted report.
    void Interrupt();

signals:
    // The sonde's attempt is about to reach the port named `name`, and it has ended with `result`
    // (prNone when it was interrupted), `message` (ProgramResultDetail, English) and what went over the
    // line: where the command line and the window record it in the programming history, as every
    // attempt is.
    void SondeAttemptStarting(const QString& name);
    void SondeAttemptEnded(TProgramResult result, const QString& message, const TExchangeTrace& trace);

private:
    TCheckOutcome CheckLoopback(TSerialPort& port, int tickMs);
    TCheckOutcome CheckSonde(TSerialPort& port, const QString& name, const TPortCheckOptions& options);

    const TSerialDeviceSource& Devices;
    bool Stopped = false;
    QPointer<QEventLoop> Waiting;
    QPointer<TProgramExchange> Attempt;
};

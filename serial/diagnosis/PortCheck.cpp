/*
 * Checks a serial port step by step and stops at the first step that fails. Run passes the outcome
 * of a step to a small lambda, which files it in the report as a passed line or as the verdict
 * with its advice. The device, permission and holder steps look at the device path and are left
 * out on Windows, where the open has to tell everything. The port opened for the line settings
 * step is then handed to the loopback or the sonde step, which wait in an event loop. Interrupt
 * can be called during that wait and shares Stopped, Waiting and Attempt with Run.
 */
#include "PortCheck.h"

#include "OpenFailureGuidance.h"
#include "PortError.h"
#include "PortNames.h"
#include "ShownQText.h"

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <optional>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>

#ifndef _WIN32
#include "DeviceAccess.h"

#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// This unit's texts, under the context the catalogues keep them in.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(PortCheck)
};

QString CheckWithLoopback()
{
    return Texts::tr("A check with a loopback plug in place of the sonde tests the cable and the adapter.");
}

QString Hex(unsigned char byte)
{
    // toUpper applies to the digits and not to the prefix, so 10 reads "0x0A" and not "0X0A".
    return QStringLiteral("0x") + QStringLiteral("%1").arg(byte, 2, 16, QLatin1Char('0')).toUpper();
}

// A failed open as a verdict: the reason, then the advice after a failed open.
TCheckOutcome FailedOpen(const ESerialPortException& failure, const QString& name, const TSerialDeviceList& devices)
{
    QStringList lines = OpenFailureGuidance(failure, name, devices);
    // The guidance starts with the line that names the failure, which becomes the verdict; what is
    // left after it is taken off is the advice. The list must not be empty here.
    const QString verdict = lines.takeFirst();
    return {false, verdict, lines};
}

// A failed open and an unplugged adapter are answered in CheckSonde before it comes here, so they
// need no case of their own; results without a case get no advice.
QStringList AttemptAdvice(TProgramResult result)
{
    switch (result) {
    case prNoResponse:
        return {Texts::tr("Nothing came back from the sonde: check that it is switched "
                          "on and that its cable is seated."),
                CheckWithLoopback()};
    case prInvalidResponse:
        return {Texts::tr("The sonde's echo came back wrong: noise on the line, or a "
                          "cable or adapter fault."),
                CheckWithLoopback()};
    case prWriteFailed:
        return {Texts::tr("The line stopped taking characters: check the cable and the "
                          "adapter."),
                CheckWithLoopback()};
    default: return {};
    }
}

#ifndef _WIN32

// The name as given, and the device it leads to when that reads otherwise: "COM3 (/dev/ttyS2)", both
// escaped.
QString Named(const QString& name, const std::string& path)
{
    const QString device = ShownQText(path);
    return name == QString::fromStdString(path) ? device : ShownQText(name) + QStringLiteral(" (") + device + QLatin1Char(')');
}

TCheckOutcome CheckDevice(const QString& name, const std::string& path, const TSerialDeviceList& devices)
{
    struct stat status {};
    // stat follows links, so a link whose device has gone counts as not existing. An empty path is
    // kept from stat and gets its own verdict below.
    if (!path.empty() && stat(path.c_str(), &status) == 0)
        return {true, Texts::tr("%1 exists.").arg(Named(name, path)), {}};
    QStringList advice{Texts::tr("Plug the programming cable in, or name one of the "
                                 "serial devices of this machine.")};
    advice += SerialDeviceListAdvice(devices);
    // With no devices at all, the question of which one is new makes no sense, so the line is left
    // out. Otherwise a cable plugged in moments ago can be told from the ports that were there
    // before.
    if (!devices.isEmpty()) {
        const QStringList recent = RecentDevices(devices, 60);
        advice.append(recent.isEmpty()
                          ? Texts::tr("None of them appeared in the last minute.")
                          : Texts::tr("Appeared in the last minute: %1")
                                .arg(recent.join(QStringLiteral(", "))));
    }
    if (path.empty())
        return {false, Texts::tr("No port name given."), advice};
    return {false, Texts::tr("%1 does not exist.").arg(Named(name, path)), advice};
}

TCheckOutcome CheckPermission(const QString& name, const std::string& path)
{
    // EACCES alone fails this step. Any other error, such as the device vanishing since the step
    // before, is left for the later steps to meet.
    if (access(path.c_str(), R_OK | W_OK) != 0 && errno == EACCES)
        return {false, Texts::tr("You may not read and write %1.").arg(Named(name, path)),
                PermissionAdvice(path)};
    return {true, Texts::tr("You may read and write it."), {}};
}

// What is no serial device fails the line settings at once, with the verdict its open would give, before
// anyone's hold on it is looked at: /dev/null and /dev/ptmx are held open all over the machine by
// programs that have nothing to do with a sonde. Nothing when the device may be a serial port.
std::optional<TCheckOutcome> NotASerialDevice(const QString& name, const std::string& path,
                                              const TSerialDeviceList& devices)
{
    struct stat status {};
    // A device that cannot be looked at is not judged here; the later steps go on with it.
    if (stat(path.c_str(), &status) != 0 || MayBeSerialDevice(status))
        return std::nullopt;
    // Nothing is opened or thrown here: the exception is built by hand with ENOTTY, so that the
    // user reads the same verdict and advice as after a real open of something that is not a
    // terminal.
    return FailedOpen(ESerialPortException(PortErrorMessage(peCannotReadState), ENOTTY), name, devices);
}

TCheckOutcome CheckHolder(const std::string& path)
{
    struct stat status {};
    // The lookup goes by device number rather than by path, because the number is the same
    // whichever name or link leads to the device. If stat fails the list stays empty and the step
    // passes, which leaves the failure to the open.
    const std::vector<TDeviceHolder> holders =
        stat(path.c_str(), &status) == 0 ? DeviceHolders(status.st_rdev) : std::vector<TDeviceHolder>();
    if (holders.empty())
        return {true, Texts::tr("No other process holds it open."), {}};
    // One holder is named even when there are several, so a new check after closing it may name
    // another.
    const TDeviceHolder& holder = holders.front();
    return {false,
            Texts::tr("%1 is held open by %2 (process %3).")
                .arg(ShownQText(path), ShownQText(holder.Name))
                .arg(holder.Pid),
            HolderAdvice(holder.Name, holder.Pid)};
}

#endif

// On success the port stays open for the caller, since the loopback step goes on to use it. The
// exception ends here and becomes a failed outcome, so Run needs no handler.
TCheckOutcome OpenAtSondeSpeed(TSerialPort& port, const QString& name, const TSerialDeviceList& devices)
{
    port.SetBaudRate(TProgramExchange::SondeBaudRate);
    try {
        port.OpenPort(name);
    } catch (const ESerialPortException& failure) {
        return FailedOpen(failure, name, devices);
    }
    return {true,
            Texts::tr("It opens at %1 baud, 8N1, and reads back the settings it was given.")
                .arg(TProgramExchange::SondeBaudRate),
            {}};
}

}  // namespace

QStringList PortCheckLines(const TPortCheckReport& report)
{
    if (report.Failed == TCheckStep::None)
        return report.Passed;
    return report.Passed + QStringList{report.Verdict} + report.Advice;
}

std::string LoopbackPattern()
{
    std::string pattern(256, '\0');
    // The value equals the index, so no value occurs twice and a byte that is lost or doubled
    // shifts everything after it visibly.
    for (std::size_t i = 0; i < pattern.size(); ++i)
        pattern[i] = static_cast<char>(i);
    return pattern;
}

// The checks run from nothing received, through changed values and a wrong count, to late bytes.
// The order matters: by the time the gaps are measured, the bytes are known to be complete and
// unchanged.
TCheckOutcome JudgeLoopback(const std::string& sent, const std::vector<TArrival>& received, int tickMs)
{
    const QString lostAdvice = Texts::tr(
        "Bytes are lost on the way: a cable or adapter fault. Reseat the cable, or try another cable or adapter.");
    const QString changedAdvice = Texts::tr(
        "Bytes are changed on the way: a cable or adapter fault. Reseat the cable, keep it away from power lines, "
        "or try another cable or adapter.");
    // Counts as Qt's plural forms take them; a test pattern and what comes back are a few hundred bytes.
    const int sentCount = static_cast<int>(sent.size());
    const int count = static_cast<int>(received.size());
    if (count == 0)
        return {false, Texts::tr("Nothing came back of the %1-byte test pattern.").arg(sentCount),
                {Texts::tr("Check that the loopback plug joins the send and receive pins "
                           "of the cable's end and that the cable is seated; otherwise "
                           "the cable or the adapter is at fault.")}};

    // Only the stretch both sides have is compared, which keeps the index inside both. Values come
    // before counts, so a byte missing in the middle shows as a change: without the value 5,
    // position 6 reads sent 0x05, received 0x06, and 250 of the 255 bytes differ. Bytes missing at
    // the end reach the count check below.
    const qsizetype compared = std::min(count, sentCount);
    qsizetype differing = 0;
    qsizetype first = -1;
    // The cast to unsigned char is needed where char is signed: there 0x80 is held as -128 and
    // would not equal the 128 received.
    for (qsizetype i = 0; i < compared; ++i)
        if (received[static_cast<std::size_t>(i)].Byte != static_cast<unsigned char>(sent[static_cast<std::size_t>(i)])) {
            ++differing;
            if (first < 0)
                first = i;
        }
    if (first >= 0)
        return {false,
                Texts::tr("Byte %1 of the test pattern came back changed: sent %2, received %3; %4 of "
                          "the %n bytes that came back differ.",
                          nullptr, count)
                    .arg(first + 1)
                    .arg(Hex(static_cast<unsigned char>(sent[static_cast<std::size_t>(first)])),
                         Hex(received[static_cast<std::size_t>(first)].Byte))
                    .arg(differing),
                {changedAdvice}};
    if (count < sentCount)
        return {false,
                Texts::tr("Only %1 of the %n bytes of the test pattern came back; the rest were lost.",
                          nullptr, sentCount)
                    .arg(count),
                {lostAdvice}};
    if (count > sentCount)
        return {false,
                Texts::tr("%n bytes came back for the %1 of the test pattern.", nullptr,
                          count)
                    .arg(sentCount),
                {changedAdvice}};

    // Finds the longest gap and the index of the byte that ended it. Arrivals at 0, 1 and 14 ms
    // give a gap of 13 ms and index 2, so with a 10 ms tick the verdict names byte 3. A gap
    // exactly as long as the tick passes. The wait before the first byte is not judged.
    std::size_t latest = 0;
    double longestGap = 0;
    for (std::size_t i = 1; i < received.size(); ++i)
        if (const double gap = received[i].AtMs - received[i - 1].AtMs; gap > longestGap) {
            longestGap = gap;
            latest = i;
        }
    if (longestGap > tickMs)
        return {false,
                Texts::tr("Byte %1 of the test pattern came back %2 ms after the one "
                          "before it, later than the %3 ms tick.")
                    .arg(latest + 1)
                    .arg(longestGap, 0, 'f', 0)
                    .arg(tickMs),
                {Texts::tr("The line stalls: an adapter fault (a counterfeit or "
                           "overloaded adapter, or a busy USB hub). Plug the adapter in "
                           "directly, or try another.")}};
    return {true,
            Texts::tr("The %1-byte test pattern came back unchanged, each byte within "
                      "the %2 ms tick of the one before it.")
                .arg(sentCount)
                .arg(tickMs),
            {}};
}

// Names are compared whole, apart from the programmer's, which is matched by its beginning. The
// kill command is built first but used just for the terminal programs and for names not known
// here, as the services get commands of their own.
QStringList HolderAdvice(const std::string& name, long pid)
{
    const QString end = AdviceIndent + QStringLiteral("kill %1").arg(pid);
    if (name == "brltty")
        return {Texts::tr("brltty, the braille display service, has claimed the "
                          "adapter; without a braille display, remove it:"),
                AdviceIndent + QStringLiteral("sudo apt remove brltty")};
    if (name == "ModemManager")
        return {Texts::tr("ModemManager is probing the port for a modem; stop it while you program:"),
                AdviceIndent + QStringLiteral("sudo systemctl stop ModemManager")};
    if (name == "gpsd")
        return {Texts::tr("gpsd has taken the port for a GPS receiver; stop it while you program:"),
                AdviceIndent + QStringLiteral("sudo systemctl stop gpsd.socket gpsd")};
    // The comm of a process is its program's name cut to 15 bytes.
    if (name.starts_with("nimbrel-k5"))
        return {Texts::tr("Another programmer is using the port: wait for its attempt "
                          "to end, or close it.")};
    static const std::vector<std::string> terminals{"minicom", "picocom", "screen", "cu", "tio", "microcom",
                                                    "putty", "gtkterm", "cutecom", "moserial"};
    if (std::find(terminals.begin(), terminals.end(), name) != terminals.end())
        return {Texts::tr("%1 is a terminal program: close it, or end it:")
                    .arg(QString::fromStdString(name)),
                end};
    return {Texts::tr("Close that program, or end it:"), end};
}

QStringList RecentDevices(const TSerialDeviceList& devices, int seconds)
{
    QStringList recent;
#ifndef _WIN32
    const std::time_t now = std::time(nullptr);
    for (const TSerialDevice& device : devices) {
        // A link made at plug-in (by-id, a COMn link) is as new as the device node it leads to.
        struct stat node {};
        struct stat link {};
        const QByteArray path = QFile::encodeName(device.Path);
        // A failed look counts as 0, and when both fail the device is skipped. The later time
        // wins, and the limit is inclusive: with 60 seconds, a device made 60 seconds ago is
        // listed and one made 61 seconds ago is not. st_ctime also moves when the owner or mode
        // changes, so such a device can look new.
        const std::time_t made = std::max(stat(path.constData(), &node) == 0 ? node.st_ctime : 0,
                                          lstat(path.constData(), &link) == 0 ? link.st_ctime : 0);
        if (made != 0 && now - made <= seconds)
            recent.append(device.Path);
    }
#else
    Q_UNUSED(devices)
    Q_UNUSED(seconds)
#endif
    return recent;
}

// The device source is kept by reference, so it must outlive this object.
TPortCheck::TPortCheck(const TSerialDeviceSource& devices, QObject* parent) : QObject(parent), Devices(devices)
{
}

void TPortCheck::Interrupt()
{
    // Set before anything is ended, because Run reads it once the wait is over to tell an
    // interrupted step from a failed one. Waiting and Attempt are QPointers to locals of the steps
    // and turn null when those are destroyed, so a call between steps or after Run just sets the
    // flag.
    Stopped = true;
    if (Waiting)
        Waiting->quit();
    if (Attempt)
        Attempt->Interrupt();
}

TPortCheckReport TPortCheck::Run(const QString& name, const TPortCheckOptions& options)
{
    // Cleared at the start, so an Interrupt from before this run does not count against it.
    Stopped = false;
    TPortCheckReport report;
    // Answers true when the run may go on. A failing outcome fills Failed, Verdict and Advice, and
    // the run takes no further step after it.
    const auto passes = [&report](TCheckStep step, const TCheckOutcome& outcome) {
        if (outcome.Passed) {
            report.Passed.append(outcome.Line);
            return true;
        }
        report.Failed = step;
        report.Verdict = outcome.Line;
        report.Advice = outcome.Advice;
        return false;
    };
    const TSerialDeviceList devices = Devices.Devices();
#ifndef _WIN32
    // On Windows a port is there or not, and in use or not, only as its open tells.
    const std::string path = DevicePathForPort(name.toStdString());
    // The || keeps the permission from being asked for a device that failed the first step.
    if (!passes(TCheckStep::Device, CheckDevice(name, path, devices)) ||
        !passes(TCheckStep::Permission, CheckPermission(name, path)))
        return report;
    if (const std::optional<TCheckOutcome> wrongKind = NotASerialDevice(name, path, devices)) {
        // The outcome is a failed one, so the lambda's answer is not needed. The report names
        // LineSettings although the holder step has not run.
        passes(TCheckStep::LineSettings, *wrongKind);
        return report;
    }
    if (!passes(TCheckStep::Holder, CheckHolder(path)))
        return report;
#endif
    TSerialPort port;
    if (!passes(TCheckStep::LineSettings, OpenAtSondeSpeed(port, name, devices)))
        return report;
    // The loopback plug takes the sonde's place on the cable, so when both options are set the
    // loopback step runs and the sonde step does not.
    if (options.Loopback) {
        const TCheckOutcome loopback = CheckLoopback(port, options.TickMs);
        report.Interrupted = Stopped;
        // The outcome of an interrupted step is dropped: a loopback cut short has bytes missing,
        // which would otherwise be blamed on the cable.
        if (!Stopped)
            passes(TCheckStep::Loopback, loopback);
    } else if (options.Sonde) {
        const TCheckOutcome attempt = CheckSonde(port, name, options);
        report.Interrupted = Stopped;
        if (!Stopped)
            passes(TCheckStep::Sonde, attempt);
    }
    port.Close();
    return report;
}

TCheckOutcome TPortCheck::CheckLoopback(TSerialPort& port, int tickMs)
{
    const std::string pattern = LoopbackPattern();
    std::vector<TArrival> arrivals;
    QElapsedTimer clock;
    clock.start();
    if (!port.Write(pattern).Written)
        return {false, Texts::tr("The test pattern could not be written to the port."),
                {Texts::tr("The line does not take bytes: a cable or adapter fault. "
                           "Reseat the cable, or try another cable or adapter.")}};
    QEventLoop loop;
    // Lets Interrupt end the wait; the pointer clears itself when the loop goes out of scope.
    Waiting = &loop;
    QTimer poll;
    // Arrival times are taken at the polls, so the gaps are no finer than the poll period. A
    // coarse timer would blur them further.
    poll.setTimerType(Qt::PreciseTimer);
    poll.setInterval(1);
    // The quiet time counts from the end of the write, so a slow write does not use up the wait
    // for the first byte.
    double lastMs = clock.nsecsElapsed() / 1e6;
    TSerialBuffer buffer(TSerialPort::MaxReadLength);
    connect(&poll, &QTimer::timeout, &loop, [&] {
        const int count = port.Read(buffer).Count;
        const double nowMs = clock.nsecsElapsed() / 1e6;
        // Bytes from one read share one time, so the gap between them is 0 and just the gaps
        // between reads can be late.
        for (int i = 0; i < count; ++i)
            arrivals.push_back({static_cast<unsigned char>(buffer[static_cast<std::size_t>(i)]), nowMs});
        if (count > 0)
            lastMs = nowMs;
        // Ends as soon as the pattern's length has come, or after more than LoopbackQuietMs
        // without a byte. Surplus bytes are therefore noticed when they arrive in the same read as
        // the last expected ones.
        if (arrivals.size() >= pattern.size() || nowMs - lastMs > LoopbackQuietMs)
            loop.quit();
    });
    poll.start();
    // Quitting a loop that has not started has no effect, so a stop that came earlier must be
    // caught here or the wait would run its full length.
    if (!Stopped)
        loop.exec();
    return JudgeLoopback(pattern, arrivals, tickMs);
}

TCheckOutcome TPortCheck::CheckSonde(TSerialPort& port, const QString& name, const TPortCheckOptions& options)
{
    // The attempt opens the port itself.
    port.Close();
    port.SetPort(name);
    TProgramExchange exchange(options.TickMs);
    Attempt = &exchange;
    // The empty outcome is not shown, since Run drops it when Stopped is set. Leaving before the
    // signals keeps an attempt that did not start out of the history.
    if (Stopped)
        return {false, {}, {}};
    emit SondeAttemptStarting(name);
    const TProgramResult result = exchange.Run(options.SetupString, port);
    // An interrupted attempt is announced as prNone whatever the exchange returned. The outcomes
    // below still use the result itself, which does no harm because Run discards them after a
    // stop.
    const TProgramResult endedAs = Stopped ? prNone : result;
    const std::optional<TLineFailure>& line = exchange.Trace().LineFailure;
    emit SondeAttemptEnded(endedAs, ProgramResultDetail(endedAs, name, exchange.OpenFailure(), line), exchange.Trace());
    if (result == prSuccess)
        return {true, Texts::tr("The sonde took its setup and answered with its echo."),
                {}};
    // The devices are asked for again, as the list Run took at its start may have changed by now.
    if (result == prOpenFailed && exchange.OpenFailure())
        return FailedOpen(*exchange.OpenFailure(), name, Devices.Devices());
    // Comes before the advice by result, because with the adapter gone the checks for a silent
    // sonde or a bad line would mislead.
    if (line && line->Unplugged)
        return {false, ProgramResultMessage(result, name, line), UnpluggedGuidance()};
    return {false, ProgramResultMessage(result, name, line), AttemptAdvice(result)};
}

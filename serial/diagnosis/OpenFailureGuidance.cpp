/*
 * Turns the result of a programming attempt into advice in the user's language. ResultGuidance
 * picks the case: an open failure goes to OpenFailureGuidance, which sorts it by OpenFailureKind
 * and puts the matching advice after a reason line, while an unplugged adapter or a missing answer
 * has fixed steps of its own. On Windows the advice shrinks to the busy text and the device list,
 * with nothing about permissions.
 */
#include "OpenFailureGuidance.h"

#include "PortError.h"
#include "PortNames.h"
#include "ShownQText.h"

#include <QCoreApplication>

#ifndef _WIN32
#include "DeviceAccess.h"

#include <filesystem>

#include <sys/stat.h>
#endif

namespace {

// This unit's texts, under the context the catalogues keep them in.
struct Texts {
    // Gives Texts a static tr under the context "OpenFailureGuidance", for functions that belong
    // to no QObject class. The QT_TRANSLATE_NOOP texts below must name the same context, or tr
    // would not find their translations.
    Q_DECLARE_TR_FUNCTIONS(OpenFailureGuidance)
};

QString BusyText()
{
    return Texts::tr("It is busy: another program has the port open. Close that program and try again.");
}

#ifdef _WIN32
// Windows denies a port that another program has open; there are no permissions to ask for, no device
// services that claim adapters, and every name leads to a port or to nothing.
QStringList BusyAdvice(const std::string&) { return {BusyText()}; }
// The path is not used here; it is taken so that the switch in OpenFailureGuidance can make the
// same call on both platforms.
QStringList MissingDeviceAdvice(const std::string&, const TSerialDeviceList& devices)
{
    return SerialDeviceListAdvice(devices);
}
QStringList NotASerialDeviceAdvice(const std::string&, const TSerialDeviceList& devices)
{
    return SerialDeviceListAdvice(devices);
}
#else
QStringList BrlttyAdvice()
{
    // The command stays outside the translated text, so a catalogue cannot alter it.
    return {Texts::tr("An adapter that vanishes right after plug-in may be claimed by brltty (the "
                      "braille display service); without a braille display, remove it:"),
            AdviceIndent + QStringLiteral("sudo apt remove brltty")};
}

// The kernel's name of the device that `path` leads to, links followed ("ttyUSB0" for a by-id link
// or a COMn link to it); the name's last part as it stands when it leads nowhere.
QString KernelName(const std::string& path)
{
    // The overload with an error code does not throw for a path that leads nowhere, which is to be
    // expected when the device is missing.
    std::error_code error;
    const std::filesystem::path device = std::filesystem::canonical(path, error);
    // For /dev/ttyUSB0 with its adapter gone, canonical fails and the last part of the given path
    // still answers "ttyUSB0", so the brltty advice is not lost.
    return QString::fromStdString((error ? std::filesystem::path(path) : device).filename().string());
}

// USB serial adapters (FTDI, CP210x, CH340) are the devices brltty may claim; USB modem-class devices
// the ones ModemManager probes after plug-in.
bool IsUsbSerial(const QString& kernelName) { return kernelName.startsWith(QStringLiteral("ttyUSB")); }
bool IsModemClass(const QString& kernelName) { return kernelName.startsWith(QStringLiteral("ttyACM")); }

QStringList BusyAdvice(const std::string& path)
{
    // The hints go by the device behind the name, the text by the name given: a link COM5 to
    // /dev/ttyACM0 gets the ModemManager line, and that line shows the link's path.
    const QString kernelName = KernelName(path);
    QStringList advice{BusyText()};
    if (IsModemClass(kernelName))
        advice.append(Texts::tr("Right after plug-in, ModemManager may be probing %1 for a few "
                                "seconds: wait a moment and try again.")
                          .arg(ShownQText(path)));
    if (IsUsbSerial(kernelName))
        advice += BrlttyAdvice();
    return advice;
}

QStringList MissingDeviceAdvice(const std::string& path, const TSerialDeviceList& devices)
{
    QStringList advice = SerialDeviceListAdvice(devices);
    if (IsUsbSerial(KernelName(path)))
        advice += BrlttyAdvice();
    return advice;
}

// A name that leads to no terminal at all, typically a profile or a folder given to --port by mistake:
// what it is, and what to give instead.
QStringList NotASerialDeviceAdvice(const std::string& path, const TSerialDeviceList& devices)
{
    struct stat status {};
    // stat follows links, so the kind of the target decides.
    const bool known = stat(path.c_str(), &status) == 0;
    // This first text stays for kinds not tested below, such as a character device that is no
    // terminal, and for a path stat fails on. Each variant is marked as a whole text because tr
    // gets only a variable further down, from which the catalogue tools cannot collect it.
    const char* text = QT_TRANSLATE_NOOP("OpenFailureGuidance",
                                         "%1 is a device of another kind, not a serial device: name the sonde's "
                                         "serial port, as COMn, a device name such as ttyUSB0, or its path.");
    if (known && S_ISREG(status.st_mode))
        text = QT_TRANSLATE_NOOP("OpenFailureGuidance",
                                 "%1 is a regular file, not a serial device: name the sonde's serial port, as COMn, a "
                                 "device name such as ttyUSB0, or its path.");
    else if (known && S_ISDIR(status.st_mode))
        text = QT_TRANSLATE_NOOP("OpenFailureGuidance",
                                 "%1 is a folder, not a serial device: name the sonde's serial port, as COMn, a device "
                                 "name such as ttyUSB0, or its path.");
    else if (known && S_ISFIFO(status.st_mode))
        text = QT_TRANSLATE_NOOP("OpenFailureGuidance",
                                 "%1 is a FIFO, not a serial device: name the sonde's serial port, as COMn, a device "
                                 "name such as ttyUSB0, or its path.");
    return QStringList{Texts::tr(text).arg(ShownQText(path))} +
           SerialDeviceListAdvice(devices);
}

#endif

}  // namespace

QStringList SerialDeviceListAdvice(const TSerialDeviceList& devices)
{
    // An empty list gets a hint about the plugs instead of a heading with nothing under it.
    if (devices.isEmpty())
        return {Texts::tr("This machine has no serial devices: check that "
                          "the sonde's cable and its adapter are plugged in.")};
    QStringList advice{Texts::tr("The serial devices of this machine:")};
    for (const TSerialDevice& known : devices)
        advice.append(AdviceIndent + DeviceLabel(known));
    return advice;
}

#ifndef _WIN32
QStringList PermissionAdvice(const std::string& path)
{
    const QString device = ShownQText(path);
    const QString group = ShownQText(PermissionGroupToJoin(path));
    if (group.isEmpty())
        return {Texts::tr("Ask the machine's administrator for read and write access to %1.")
                    .arg(device)};
    // The form of arg with two arguments fills both places in one pass, so a "%2" within the
    // group's name would not be taken for a place to fill.
    return {Texts::tr("The group \"%1\" may read and write %2; add your user to it:")
                .arg(group, device),
            AdviceIndent + QStringLiteral("sudo usermod -aG %1 $USER").arg(group),
            Texts::tr("then log out and in again.")};
}
#endif

QStringList OpenFailureGuidance(const ESerialPortException& failure, const QString& portName,
                                const TSerialDeviceList& devices)
{
    const std::string path = DevicePathForPort(portName.toStdString());
    // The exception carries the source text; translate looks it up under "PortError" and gives it
    // back unchanged when there is no translation.
    const QString what = QCoreApplication::translate("PortError", failure.what());
    const QString named = path.empty() ? Texts::tr("no port name given")
                                       : ShownQText(path);
    const QString systemReason = ShownQText(failure.SystemReason());
    const TOpenFailureKind kind = OpenFailureKind(failure.SystemError());
    QString reason;
    // Busy is tested first, because its system error would otherwise match the next branch and the
    // line would not say that another program has the port. Without a system error the bracket is
    // left out, as there is no reason to show in it.
    if (kind == TOpenFailureKind::Busy)
        reason = Texts::tr("%1: %2 (in use by another program: %3)")
                     .arg(what, named, systemReason);
    else if (failure.SystemError() != 0)
        reason = Texts::tr("%1: %2 (%3)").arg(what, named, systemReason);
    else
        reason = Texts::tr("%1: %2").arg(what, named);

    QStringList lines{reason};
    switch (kind) {
    // Windows adds nothing here, so the reason line stands alone there.
    case TOpenFailureKind::NotAllowed:
#ifndef _WIN32
        lines += PermissionAdvice(path);
#endif
        break;
    case TOpenFailureKind::Busy: lines += BusyAdvice(path); break;
    case TOpenFailureKind::Missing: lines += MissingDeviceAdvice(path, devices); break;
    case TOpenFailureKind::NotASerialDevice: lines += NotASerialDeviceAdvice(path, devices); break;
    case TOpenFailureKind::Other: break;
    }
    return lines;
}

// For an attempt whose port opened and took the whole setup but from which nothing was read, so
// the checks are about the sonde and its cable and not about access to the port.
QStringList NoResponseGuidance(const QString& portName)
{
    return {Texts::tr("Check that the sonde is switched on and that its "
                      "programming cable is seated at both ends."),
            Texts::tr("Check that \"%1\" is the port the cable is plugged "
                      "into; this lists the machine's serial devices:")
                .arg(portName),
            AdviceIndent + QStringLiteral("nimbrel-k5 ports --all")};
}

// Takes no port name, since the old one may not hold once the adapter is back.
QStringList UnpluggedGuidance()
{
    return {Texts::tr("The port's device went while the attempt ran: check "
                      "that the USB adapter is plugged in firmly and that "
                      "its cable is not damaged, then plug it in again."),
            Texts::tr("An adapter plugged in again may come back under "
                      "another name; this lists the machine's serial "
                      "devices:"),
            AdviceIndent + QStringLiteral("nimbrel-k5 ports --all")};
}

QStringList ResultGuidance(TProgramResult result, const std::optional<ESerialPortException>& openFailure,
                           const std::optional<TLineFailure>& line, const QString& portName,
                           const TSerialDeviceList& devices)
{
    // An open failure that comes without its exception has no reason to explain and falls through
    // to the checks below.
    if (result == prOpenFailed && openFailure)
        return OpenFailureGuidance(*openFailure, portName, devices);
    // Has to come before the check for no response: an adapter pulled out during the wait may also
    // end as prNoResponse, and advice about the sonde's switch would then mislead. After a success
    // the unplugging no longer matters, so nothing is said.
    if (line && line->Unplugged && result != prSuccess)
        return UnpluggedGuidance();
    if (result == prNoResponse)
        return NoResponseGuidance(portName);
    return {};
}

/*
 * Turns the error of a failed port open into lines for the user, the reason first and the advice
 * after it. OpenFailureGuidance maps the port's name to a device path, puts the system's reason
 * behind it and lets the system's error number pick one of the advice lists. An error with no list
 * of its own gets the reason line alone.
 */
#include "OpenFailureGuidance.h"

#include "DeviceAccess.h"
#include "PortNames.h"
#include "TermiosPort.h"

#include <cerrno>

namespace {

const QString Indent = QStringLiteral("   ");
const QString BrlttyAdvice = QStringLiteral(
    "An adapter that vanishes right after plug-in may be claimed by brltty (the braille display service); "
    "without a braille display, remove it: sudo apt remove brltty");

// An empty group from PermissionGroupToJoin means that joining one would not help, which leaves
// only the request to the administrator.
QStringList PermissionAdvice(const std::string& path)
{
    const QString device = QString::fromStdString(path);
    const QString group = QString::fromStdString(PermissionGroupToJoin(path));
    if (group.isEmpty())
        return {QStringLiteral("Ask the machine's administrator for read and write access to %1.").arg(device)};
    // $USER stays as written for the shell to expand; only the group's name is filled into the
    // command.
    return {QStringLiteral("The group \"%1\" may read and write %2; add your user to it:").arg(group, device),
            Indent + QStringLiteral("sudo usermod -aG %1 $USER").arg(group),
            QStringLiteral("then log out and in again.")};
}

QStringList BusyAdvice(const QString& device)
{
    QStringList advice{QStringLiteral("It is busy: another program has the port open. Close that program and try again.")};
    if (device.contains(QStringLiteral("ttyACM")))
        advice.append(QStringLiteral("Right after plug-in, ModemManager may be probing %1 for a few seconds: "
                                     "wait a moment and try again.")
                          .arg(device));
    advice.append(BrlttyAdvice);
    return advice;
}

QStringList MissingDeviceAdvice(const QString& device, const TSerialDeviceList& devices)
{
    QStringList advice;
    if (devices.isEmpty()) {
        advice.append(QStringLiteral("This machine has no serial devices: check that the sonde's cable and its "
                                     "adapter are plugged in."));
    } else {
        advice.append(QStringLiteral("The serial devices of this machine:"));
        for (const TSerialDevice& known : devices)
            advice.append(Indent + DeviceLabel(known));
    }
    // The name alone decides, since the device may be gone: /dev/ttyUSB0 gets the hint, /dev/ttyS0
    // does not.
    if (device.contains(QStringLiteral("ttyUSB")))
        advice.append(BrlttyAdvice);
    return advice;
}

}  // namespace

QStringList OpenFailureGuidance(const ESerialPortException& failure, const QString& portName,
                                const TSerialDeviceList& devices)
{
    const std::string path = DevicePathForPort(portName.toStdString());
    const QString device = QString::fromStdString(path);
    // An empty port name comes back from DevicePathForPort as an empty path, which would leave
    // nothing after the colon.
    QString reason = QString::fromUtf8(failure.what()) + QStringLiteral(": ") +
                     (path.empty() ? QStringLiteral("no port name given") : device);
    // A system error of 0 adds no bracket, so the line then ends at the path.
    if (IsBusyError(failure.SystemError()))
        reason += QStringLiteral(" (in use by another program: ") + QString::fromStdString(failure.SystemReason()) +
                  QLatin1Char(')');
    else if (failure.SystemError() != 0)
        reason += QStringLiteral(" (") + QString::fromStdString(failure.SystemReason()) + QLatin1Char(')');

    QStringList lines{reason};
    // Busy is recognised by IsBusyError and not by a case below, so it has to return here with its
    // advice.
    if (IsBusyError(failure.SystemError()))
        return lines + BusyAdvice(device);
    switch (failure.SystemError()) {
    case EACCES:
    case EPERM: lines += PermissionAdvice(path); break;
    case ENOENT:
    case ENODEV:
    case ENXIO: lines += MissingDeviceAdvice(device, devices); break;
    default: break;
    }
    return lines;
}

/*
 * Lists the serial devices of the machine and words them for display. Devices joins the system's
 * listing with the links of the COMn folder, and each part is sorted before the join.
 * DeviceSummary words what is known of a device, and both DeviceLabel and DeviceListLine build on
 * it. One device can have several names, so DevicesBeyond and the by-id lookup compare final
 * targets rather than the names themselves.
 */
#include "SerialDevices.h"

#include "PortNames.h"
#include "ShownQText.h"

#include <algorithm>

#include <QCollator>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSerialPortInfo>

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace {

// The file a path finally leads to, or the path itself when it leads nowhere.
QString FinalTarget(const QString& path)
{
    // Qt gives an empty text for a path that does not exist. Falling back to the path keeps two
    // different missing names from comparing equal.
    const QString target = QFileInfo(path).canonicalFilePath();
    return target.isEmpty() ? path : target;
}

void SortByPath(TSerialDeviceList& devices)
{
    // The C locale's collator compares code points only; the English one knows numbers.
    QCollator natural{QLocale(QLocale::English)};
    natural.setNumericMode(true);
    std::sort(devices.begin(), devices.end(),
              [&natural](const TSerialDevice& a, const TSerialDevice& b) { return natural(a.Path, b.Path); });
}

// What the system tells of the device at `path`.
TSerialDevice DeviceOf(const QSerialPortInfo& info, const QString& path)
{
    // The values follow the member order of TSerialDevice, so a change of that order must be made
    // here too. The two identifiers stay unset unless the system reports them, and IsUsb relies on
    // that.
    TSerialDevice device{path, info.description(), info.manufacturer(), info.serialNumber(), {}, {}, {}};
    if (info.hasVendorIdentifier())
        device.VendorId = info.vendorIdentifier();
    if (info.hasProductIdentifier())
        device.ProductId = info.productIdentifier();
    return device;
}

#ifdef _WIN32

// Windows names each port COMn, which is what a user types.
TSerialDeviceList SystemDevices()
{
    TSerialDeviceList devices;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
        devices.append(DeviceOf(info, info.portName()));
    SortByPath(devices);
    return devices;
}

TSerialDeviceList PortFolderDevices()
{
    return {};
}

#else

const QString ByIdFolder = QStringLiteral("/dev/serial/by-id");

bool IsCharacterDevice(const QString& path)
{
    // stat follows links, so a COMn link is judged by the device it leads to, and a dangling one
    // is refused.
    struct stat status {};
    return stat(QFile::encodeName(path).constData(), &status) == 0 && S_ISCHR(status.st_mode);
}

// The by-id link that leads to `device`, or empty.
QString ByIdName(const QString& device, const QFileInfoList& byIdLinks)
{
    // `device` must already be a final target, because each link is resolved before the
    // comparison. When several links lead to the same device, the first in the list wins.
    for (const QFileInfo& link : byIdLinks)
        if (link.canonicalFilePath() == device)
            return link.absoluteFilePath();
    return {};
}

// Whether /sys/class/tty has a device behind one of its entries: then an empty listing was taken at a
// bad moment (ttyS ports the driver registers without hardware count too, so this only allows a retry).
bool SystemHasTtyDevices()
{
    for (const QFileInfo& entry : QDir(QStringLiteral("/sys/class/tty")).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System))
        if (QFileInfo::exists(entry.absoluteFilePath() + QStringLiteral("/device")))
            return true;
    return false;
}

TSerialDeviceList SystemDevices()
{
    // QDir::Files alone leaves out device nodes, so QDir::System is needed to see the links to
    // them. Sorting by name makes the choice among several links to one device repeatable.
    const QFileInfoList byIdLinks = QDir(ByIdFolder).entryInfoList(QDir::System | QDir::Files, QDir::Name);
    TSerialDeviceList devices;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
        TSerialDevice device = DeviceOf(info, info.systemLocation());
        device.ById = ByIdName(FinalTarget(device.Path), byIdLinks);
        devices.append(device);
    }
    SortByPath(devices);
    return devices;
}

TSerialDeviceList PortFolderDevices()
{
    const QString folder = QString::fromLocal8Bit(ComPortFolder());
    if (folder.isEmpty())
        return {};
    TSerialDeviceList devices;
    for (const QFileInfo& entry : QDir(folder).entryInfoList(QDir::System | QDir::Files)) {
        if (ComPortNumber(entry.fileName().toStdString()) == 0 || !IsCharacterDevice(entry.absoluteFilePath()))
            continue;
        // Path keeps the link, so opening goes through the COMn entry; the target appears only in
        // the description. The identifiers stay unset, so these entries never count as USB.
        devices.append({entry.absoluteFilePath(), QCoreApplication::translate("SerialDevices", "link to %1").arg(FinalTarget(entry.absoluteFilePath())),
                        {}, {}, {}, {}, {}});
    }
    SortByPath(devices);
    return devices;
}

#endif

QString Hex4(quint16 value)
{
    // Pads with zeros to four digits: 0x403 becomes "0403".
    return QStringLiteral("%1").arg(value, 4, 16, QLatin1Char('0'));
}

}  // namespace

TSerialDeviceList TSystemSerialDevices::Devices() const
{
    constexpr int Listings = 3;
    TSerialDeviceList devices = SystemDevices();
#ifndef _WIN32
    // The first listing counts as one of the three, so at most two more follow. /sys is looked at
    // only after an empty listing.
    for (int again = 1; again < Listings && devices.isEmpty() && SystemHasTtyDevices(); ++again)
        devices = SystemDevices();
#endif
    return devices + PortFolderDevices();
}

bool TSystemSerialDevices::MakesStableNames() const
{
#ifdef _WIN32
    return false;
#else
    return QFileInfo::exists(QStringLiteral("/run/udev/control"));
#endif
}

QString DeviceSummary(const TSerialDevice& device)
{
    // Empty parts are skipped so that no stray comma or empty brackets appear: with only a serial
    // number known, the result is "FT232R USB UART (A50285BI)".
    QStringList maker;
    for (const QString& part : {device.Manufacturer, device.SerialNumber})
        if (!part.isEmpty())
            maker.append(ShownQText(part));
    if (device.Description.isEmpty())
        return maker.join(QStringLiteral(", "));
    if (maker.isEmpty())
        return ShownQText(device.Description);
    return ShownQText(device.Description) + QStringLiteral(" (") + maker.join(QStringLiteral(", ")) + QStringLiteral(")");
}

QString DeviceLabel(const TSerialDevice& device)
{
    const QString summary = DeviceSummary(device);
    const QString path = ShownQText(device.Path);
    return summary.isEmpty() ? path : path + QStringLiteral(" - ") + summary;
}

QString DeviceListLine(const TSerialDevice& device)
{
    QStringList known;
    if (const QString summary = DeviceSummary(device); !summary.isEmpty())
        known.append(summary);
    // The pair is shown only when both identifiers are known, never half of it.
    if (device.VendorId && device.ProductId)
        known.append(Hex4(*device.VendorId) + QLatin1Char(':') + Hex4(*device.ProductId));
    if (!device.ById.isEmpty())
        known.append(ShownQText(device.ById));
    const QString path = ShownQText(device.Path);
    return known.isEmpty() ? path : path + QLatin1Char('\t') + known.join(QLatin1Char(' '));
}

TSerialDeviceList DevicesBeyond(const TSerialDeviceList& devices, const QStringList& portNames)
{
    QStringList reached;
    for (const QString& name : portNames)
        reached.append(FinalTarget(QString::fromStdString(DevicePathForPort(name.toStdString()))));
    TSerialDeviceList beyond;
    // Both sides take the same route through DevicePathForPort and FinalTarget. On Windows that
    // gives a bare COM3 the same device-namespace prefix on either side; elsewhere a path with a
    // slash passes the first step unchanged.
    for (const TSerialDevice& device : devices)
        if (!reached.contains(FinalTarget(QString::fromStdString(DevicePathForPort(device.Path.toStdString())))))
            beyond.append(device);
    return beyond;
}

QString StartPortChoice(const QStringList& polledNames, const TSerialDeviceList& devices)
{
    if (!polledNames.isEmpty())
        return polledNames.first();
    const auto usb = [](const TSerialDevice& device) { return device.IsUsb(); };
    // Exactly one USB device is required: with two or more the choice would be a guess, so the
    // field starts empty. The count also guarantees that find_if finds an element to dereference.
    if (std::count_if(devices.begin(), devices.end(), usb) == 1)
        return std::find_if(devices.begin(), devices.end(), usb)->Path;
    return {};
}

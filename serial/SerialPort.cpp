/*
 * Wraps a serial device in a Qt object that reports a failed open as an ESerialPortException. The
 * name and the baud rate can be changed only while the port is closed, and Open uses both. Reads
 * and writes do not throw here but hand back the device's own result, which the caller has to
 * check.
 */
#include "SerialPort.h"

#include <algorithm>

#include "PortNames.h"

std::string ESerialPortException::SystemReason() const
{
    return SystemErrorText(SystemErrorNumber);
}

bool KeptThroughText(std::string_view bytes)
{
    const QByteArray given(bytes.data(), static_cast<qsizetype>(bytes.size()));
    // A malformed UTF-8 sequence becomes the replacement character on the way in and comes back as
    // other bytes, so the comparison fails.
    return QString::fromUtf8(given).toUtf8() == given;
}

TSerialPort::TSerialPort(QObject* owner) : QObject(owner) {}

TSerialPort::~TSerialPort()
{
    Close();
}

void TSerialPort::SetPort(const QString& name)
{
    if (IsOpen())
        throw ESerialPortException("Cannot switch COM ports: Port is already open");
    PortName = name;
}

void TSerialPort::SetBaudRate(int rate)
{
    if (IsOpen())
        throw ESerialPortException("Cannot set baud rate: Port is already open");
    Baud = rate;
}

// Leaves PortName alone, so PollPorts can try other names without losing the one that was set.
void TSerialPort::OpenPort(const QString& name)
{
    if (IsOpen())
        throw ESerialPortException("Close current serial port before opening another");
    if (!Device.Open(DevicePathForPort(name.toStdString()), Baud))
        throw ESerialPortException(PortErrorMessage(Device.LastError()), Device.LastSystemError());
}

void TSerialPort::Open()
{
    OpenPort(PortName);
}

void TSerialPort::Close()
{
    Device.Close();
}

int TSerialPort::Read(TSerialBuffer& buffer)
{
    const int wanted = static_cast<int>(std::min<std::size_t>(buffer.size(), MaxReadLength));
    return Device.Read(buffer.data(), wanted);
}

bool TSerialPort::Write(std::string_view text)
{
    return Device.Write(text.data(), text.size());
}

const QStringList& TSerialPort::PollPorts()
{
    if (IsOpen())
        throw ESerialPortException("Cannot poll ports while a port is open");
    // Emptied only after the check above, so a refused poll keeps the earlier list. Callers get a
    // reference to this same list, which the next poll changes under them.
    PortList.clear();
    for (int number = 1; number <= PolledPortCount; ++number) {
        const QString name = QStringLiteral("COM%1").arg(number);
        try {
            OpenPort(name);
        } catch (const ESerialPortException&) {
            continue;
        }
        // OpenPort refuses while a port is open, so each port found is closed before the next
        // number is tried.
        Close();
        PortList.append(name);
    }
    return PortList;
}

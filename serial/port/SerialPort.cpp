/*
 * Runs one serial device through Device and turns its failed opens into exceptions, while reads
 * and writes report failure in their results. The setters only store name and rate, which reach
 * the device at the next open. Probing uses the same open and close, so it needs a closed
 * component.
 */
#include "SerialPort.h"

#include <algorithm>

#include "PortNames.h"

std::string ESerialPortException::SystemReason() const
{
    return SystemErrorText(SystemErrorNumber);
}

std::string ESerialPortException::EnglishSystemReason() const
{
    return EnglishSystemErrorText(SystemErrorNumber);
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

void TSerialPort::OpenPort(const QString& name)
{
    if (IsOpen())
        throw ESerialPortException("Close current serial port before opening another");
    // PortName is not updated here, so Port() can differ from the port that is open.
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

TPortRead TSerialPort::Read(TSerialBuffer& buffer)
{
    // Taking the minimum as size_t keeps the cast within int: 4096 elements ask for 1000, 64 for
    // 64.
    const int wanted = static_cast<int>(std::min<std::size_t>(buffer.size(), MaxReadLength));
    return Device.Read(buffer.data(), wanted);
}

TPortWrite TSerialPort::Write(std::string_view text)
{
    return Device.Write(text.data(), text.size());
}

const QStringList& TSerialPort::PollPorts()
{
    if (IsOpen())
        throw ESerialPortException("Cannot poll ports while a port is open");
    PortList.clear();
    for (int number = 1; number <= PolledComCount; ++number)
        if (const QString name = QString::fromStdString(ComPortName(number)); Opens(name))
            PortList.append(name);
    return PortList;
}

bool TSerialPort::Opens(const QString& name)
{
    try {
        // This also throws while a port is open, so the answer is then false and that port stays
        // open.
        OpenPort(name);
    } catch (const ESerialPortException&) {
        return false;
    }
    Close();
    return true;
}

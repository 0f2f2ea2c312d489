#pragma once
// The serial port component: one port, opened by name for exclusive use at BaudRate, 8N1.

#include <vector>
#include <string_view>

#include <QObject>
#include <QString>
#include <QStringList>

#include "SerialPortException.h"
#include "PortDevice.h"

// Bytes read from a port; Read fills it in place and never changes its length.
using TSerialBuffer = std::vector<char>;

class TSerialPort : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString Port READ Port WRITE SetPort)
    Q_PROPERTY(int BaudRate READ BaudRate WRITE SetBaudRate)
    Q_PROPERTY(bool IsOpen READ IsOpen)

public:
    // Reads ask for at most this many bytes at a time.
    static constexpr int MaxReadLength = 1000;
    explicit TSerialPort(QObject* owner = nullptr);
    ~TSerialPort() override;

    QString Port() const { return PortName; }
    // Raises "Cannot switch COM ports: Port is already open" while open, keeping the old name.
    void SetPort(const QString& name);

    int BaudRate() const { return Baud; }
    // Stored unchecked; an unusable rate shows at the next open. Raises "Cannot set baud rate: Port is
    // already open" while open, keeping the old rate.
    void SetBaudRate(int rate);

    bool IsOpen() const { return Device.IsOpen(); }

    // Opens the port that `name` leads to (see DevicePathForPort) at BaudRate.
    // Raises ESerialPortException: "Close current serial port before opening another" while open (the
    // open port is not touched); otherwise the layer's message and system error, leaving the component
    // closed and the device's settings as they were.
    void OpenPort(const QString& name);
    // OpenPort(Port()).
    void Open();
    // Puts back the settings found at the open and closes; does nothing when closed.
    void Close();

    // Copies the bytes that have arrived, at most min(buffer length, MaxReadLength), to the front of
    // `buffer` and says how many; elements past it keep what they held. 0 when closed or when nothing has
    // arrived; HungUp when the device went (see TPortRead).
    TPortRead Read(TSerialBuffer& buffer);
    // Writes all bytes of `text`; not Written when closed or when the write failed (see TPortWrite).
    TPortWrite Write(std::string_view text);

    // Whether the port `name` opens at BaudRate: it is opened and closed again at once. Exceptions other
    // than ESerialPortException from the open pass through.
    bool Opens(const QString& name);

    // The names among COM1..COM20 that open, in ascending order; each is opened at BaudRate and closed
    // again at once. The list is this component's own and is refilled by the next call.
    // Raises "Cannot poll ports while a port is open" while open, keeping the list.
    const QStringList& PollPorts();

private:
    TPortDevice Device;
    int Baud = 9600;
    QString PortName;
    QStringList PortList;
};

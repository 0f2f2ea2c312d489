#pragma once
// The serial devices this machine knows, for the port field's drop-down, `ports --all` and the advice
// after a failed open.

#include <optional>

#include <QList>
#include <QString>
#include <QStringList>

struct TSerialDevice {
    QString Path;           // what to open: /dev/ttyUSB0, or a COMn link of NIMBREL_K5_PORT_DIR
    QString Description;    // as the system gives them; empty when unknown
    QString Manufacturer;
    QString SerialNumber;
    std::optional<quint16> VendorId;   // USB devices only
    std::optional<quint16> ProductId;
    QString ById;           // its stable name under /dev/serial/by-id/, or empty

    bool IsUsb() const { return VendorId.has_value(); }
    friend bool operator==(const TSerialDevice&, const TSerialDevice&) = default;
};

using TSerialDeviceList = QList<TSerialDevice>;

// Where the list of serial devices comes from; tests hand the window a list of their own.
class TSerialDeviceSource {
public:
    virtual ~TSerialDeviceSource() = default;
    // Read afresh on every call: a device plugged in or pulled out shows at the next call.
    virtual TSerialDeviceList Devices() const = 0;
    // Whether the system makes by-id names (udev runs), so that a device just plugged in gets its own a
    // moment after it is listed.
    virtual bool MakesStableNames() const { return false; }
};

// The machine's own: every device QSerialPortInfo lists, then the COMn links of NIMBREL_K5_PORT_DIR
// that lead to a character device (the simulator's pseudo-terminals, which the system never lists),
// described as "link to <device>". Each part in natural order of its path (ttyS2 before ttyS10).
// Opens no device. A listing that comes back empty while the system has serial devices (as one taken
// at the moment of a removal can) is taken again, a few times at most.
class TSystemSerialDevices : public TSerialDeviceSource {
public:
    TSerialDeviceList Devices() const override;
    // Where udev runs (its control socket is there); never on Windows.
    bool MakesStableNames() const override;
};

// "FT232R USB UART (FTDI, A50285BI)": the description with the manufacturer and serial number that are
// known in brackets; without a description, those two alone; empty when none is known. Here and in the
// lines below, what the system tells (a device's own strings among it) is shown through ShownText.
QString DeviceSummary(const TSerialDevice& device);

// "/dev/ttyUSB0 - FT232R USB UART (FTDI, A50285BI)", or the path alone when nothing more is known.
QString DeviceLabel(const TSerialDevice& device);

// One line of `ports --all`: the path, a tab, then the summary, "VID:PID" (four lower-case hexadecimal
// digits each) and the by-id name as far as known, separated by blanks; the path alone when nothing
// more is known.
QString DeviceListLine(const TSerialDevice& device);

// The devices of `devices` that none of `portNames` leads to (compared by the device both finally
// reach, so COM1 hides /dev/ttyS0 and a COM3 link hides the pseudo-terminal behind it), in their order.
TSerialDeviceList DevicesBeyond(const TSerialDeviceList& devices, const QStringList& portNames);

// What the port field starts with: the first polled name; with none, the path of the machine's only
// USB serial device; otherwise the empty text.
QString StartPortChoice(const QStringList& polledNames, const TSerialDeviceList& devices);

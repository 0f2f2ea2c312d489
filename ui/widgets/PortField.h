#pragma once
// The port field: an editable drop-down that offers the COM names found by the start-up poll or the
// port search, then every other serial device of the machine with its description. Choosing a device
// puts its path, and only that, into the field; any name or path may be typed. The devices are read
// again each time the drop-down opens, so an adapter plugged in later appears and one pulled out goes.

#include <memory>

#include <QComboBox>
#include <QStringList>

#include "SerialDevices.h"

class TPortField : public QComboBox {
    Q_OBJECT

public:
    TPortField(std::shared_ptr<const TSerialDeviceSource> devices, QWidget* parent = nullptr);

    // The COM names to offer first; the devices are read again. The field's text stays.
    void SetPortNames(const QStringList& names);
    // The COM names alone, the devices not read: for the program's start, which reads them once its
    // window is on the screen. The field's text stays.
    void OfferPortNames(const QStringList& names);
    // Reads the devices again and offers those beyond the COM names; the field's text stays. Answers
    // the devices read.
    TSerialDeviceList RefreshDevices();
    // Puts `port` (a COM name, a path or anything typed) into the field, selecting its entry if it has one.
    void Choose(const QString& port);

    // Read-only from now on, for a port the site locks: its text stays as it is, neither typed over nor
    // chosen from the drop-down, which stays shut; Choose changes nothing either.
    void Lock();
    bool Locked() const { return IsLocked; }

    TSerialDeviceList Devices() const { return Source->Devices(); }
    const QStringList& PortNames() const { return Names; }

    void showPopup() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    // The entry that puts `port` into the field, or -1.
    int EntryOf(const QString& port) const;
    // Offers the COM names, then those of `devices` beyond them; the field's text stays.
    void Offer(const TSerialDeviceList& devices);
    void PutChosenPort(int index);

    std::shared_ptr<const TSerialDeviceSource> Source;
    QStringList Names;
    bool IsLocked = false;
};

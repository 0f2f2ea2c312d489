/*
 * Offers port names, then devices, in an editable drop-down. New names, a refresh and the opening
 * of the list all end in Offer, which rebuilds the entries and hands the earlier text to Choose.
 * Device entries carry their path as item data, plain names carry none, and both the lookup and
 * the reaction to a choice rest on that difference.
 */
#include "PortField.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QWheelEvent>

TPortField::TPortField(std::shared_ptr<const TSerialDeviceSource> devices, QWidget* parent)
    : QComboBox(parent), Source(std::move(devices))
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    // A device's entry shows its description; the field takes its path. Choosing the entry already
    // selected raises only `activated`.
    connect(this, &QComboBox::currentIndexChanged, this, &TPortField::PutChosenPort);
    connect(this, &QComboBox::activated, this, &TPortField::PutChosenPort);
}

void TPortField::SetPortNames(const QStringList& names)
{
    Names = names;
    RefreshDevices();
}

void TPortField::OfferPortNames(const QStringList& names)
{
    Names = names;
    Offer({});
}

TSerialDeviceList TPortField::RefreshDevices()
{
    TSerialDeviceList devices = Source->Devices();
    Offer(devices);
    return devices;
}

void TPortField::Offer(const TSerialDeviceList& devices)
{
    const QString text = currentText();
    {
        // Refilling moves the current index; unblocked, that would run PutChosenPort as if the
        // user had chosen.
        const QSignalBlocker quiet(this);
        clear();
        addItems(Names);
        for (const TSerialDevice& device : DevicesBeyond(devices, Names))
            addItem(DeviceLabel(device), device.Path);
    }
    Choose(text);
}

void TPortField::Choose(const QString& port)
{
    if (IsLocked)
        return;
    // The index goes first because selecting an entry writes its label into the field, and -1
    // empties it; the edit text then puts `port` itself there.
    setCurrentIndex(EntryOf(port));
    setEditText(port);
}

void TPortField::Lock()
{
    IsLocked = true;
    lineEdit()->setReadOnly(true);
}

void TPortField::keyPressEvent(QKeyEvent* event)
{
    // What the read-only text leaves to the drop-down (Up, Down, Page keys, Alt+Down) would choose
    // another entry.
    if (IsLocked) {
        event->ignore();
        return;
    }
    QComboBox::keyPressEvent(event);
}

void TPortField::wheelEvent(QWheelEvent* event)
{
    if (IsLocked) {
        event->ignore();
        return;
    }
    QComboBox::wheelEvent(event);
}

void TPortField::showPopup()
{
    if (IsLocked)
        return;
    RefreshDevices();
    QComboBox::showPopup();
}

int TPortField::EntryOf(const QString& port) const
{
    // Devices are found by path. A name's position in Names is also its row, because Offer adds
    // the names first; an unknown port gives -1.
    const int device = findData(port);
    return device >= 0 ? device : static_cast<int>(Names.indexOf(port));
}

void TPortField::PutChosenPort(int index)
{
    const QVariant path = itemData(index);
    if (path.isValid())
        setEditText(path.toString());
}

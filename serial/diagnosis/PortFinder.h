#pragma once
// Finding the sonde's port by its cable: the user unplugs it and plugs it in again, and the device that
// came is the one. The window's port search and `nimbrel-k5 ports --find` show the same texts.

#include <optional>

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QTimer>

#include "SerialDevices.h"

// "Unplug the programming cable, then plug it in again."
QString PlugAgainText();
// "/dev/ttyUSB0 went; now plug the cable in again."
QString DeviceWentText(const QString& path);
// That no device went and came within `seconds`, and what to try then.
QString NothingPluggedText(int seconds);

// Which name the finder gives for the device that came at `path`: "/dev/ttyUSB1 came; its stable name
// is /dev/serial/by-id/...", or that the system gave it none (its name may change at the next plug-in).
QString FoundNameText(const QString& path, const QString& name);

// The name to keep for `device`: its by-id name when the system gives one (it stays the same whichever
// port the cable is plugged into next), else its path.
QString StableName(const TSerialDevice& device);

class TPortFinder : public QObject {
    Q_OBJECT

public:
    static constexpr int DefaultPollMs = 100;
    // A device counts as gone once this many looks in a row lack it: one listing taken at the moment of
    // a removal can come back empty or short.
    static constexpr int GoneLooks = 2;
    // Where the system makes by-id names (udev), how long a device that came may take to get its own.
    static constexpr int SettleMs = 1500;

    // Watches the devices of `devices`, looking at them every `pollMs`.
    explicit TPortFinder(const TSerialDeviceSource& devices, int pollMs = DefaultPollMs, QObject* parent = nullptr);

    // Records the devices there are now, emits Watching and returns at once; the timer then drives Poll, which gives up
    // after `pollCount` looks.
    void Start(int pollCount);
    // Start for the next sonde of a series: a device that comes ends the search as well when none went
    // before it, since the operator may plug the next sonde's cable in beside the last one's.
    void StartForArrival(int pollCount);
    // Start, then handles events in a local loop until it ends; answers what Finished gave.
    // Needs a QCoreApplication.
    QString Run(int pollCount);
    // Ends a running search at once with Finished(""). Does nothing when none runs.
    void Interrupt();

    // One look, compared with the devices there were at the start: first one of them must go (missing
    // from GoneLooks looks in a row, Went), then a device must come that was not there at the start (in
    // the same look as the going, or later) or one that went must come back; that ends the search with
    // its stable name (Came first), after up to SettleMs of looks for its by-id name where the source
    // makes them. A look that lacks devices and brings none changes nothing; a device that comes while
    // none is missing joins those there were (after StartForArrival it ends the search). A device that goes and comes between two looks is missed.
    void Poll();

    bool IsRunning() const { return Timer.isActive(); }

signals:
    // The devices there are have been recorded: the user may unplug the cable now.
    void Watching();
    void Went(const QString& path);
    // The device at `path` came; Finished follows, at once or once its stable name is known.
    void Came(const QString& path);
    // Once per Start: the stable name of the device that came, or the empty text when the looks ran out
    // or the search was interrupted.
    void Finished(const QString& name);

private:
    void Finish(const QString& name);
    // The device that came, or nothing.
    std::optional<TSerialDevice> Arrival(const TSerialDeviceList& now, const QSet<QString>& paths) const;
    // Ends with `device`'s stable name, or waits for it where the source makes them.
    void Arrived(const TSerialDevice& device);
    void Settle(const TSerialDeviceList& now);

    const TSerialDeviceSource& Devices;
    QTimer Timer;
    QSet<QString> Known;             // the paths there were at the start, and those that came while none was missing
    QHash<QString, int> MissingFor;  // of those, how many looks in a row lacked each
    QSet<QString> Gone;              // those missing for GoneLooks looks
    QString Coming;                  // the path of the device that came, while its stable name is awaited
    int SettleLooksLeft = 0;
    int LooksLeft = 0;
    bool ArrivalEnds = false;  // StartForArrival: a device that comes ends the search without one going
};

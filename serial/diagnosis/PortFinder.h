#pragma once
// Finding the sonde's port by its cable: the user unplugs it and plugs it in again, and the device that
// came is the one. The window's port search and `nimbrel-k5 ports --find` show the same texts.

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

// The name to keep for `device`: its by-id name when the system gives one (it stays the same whichever
// port the cable is plugged into next), else its path.
QString StableName(const TSerialDevice& device);

class TPortFinder : public QObject {
    Q_OBJECT

public:
    static constexpr int DefaultPollMs = 100;

    // Watches the devices of `devices`, looking at them every `pollMs`.
    explicit TPortFinder(const TSerialDeviceSource& devices, int pollMs = DefaultPollMs, QObject* parent = nullptr);

    // Records the devices there are now, emits Watching and returns at once; the timer then drives Poll, which gives up
    // after `pollCount` looks.
    void Start(int pollCount);
    // Start, then handles events in a local loop until it ends; answers what Finished gave.
    // Needs a QCoreApplication.
    QString Run(int pollCount);
    // Ends a running search at once with Finished(""). Does nothing when none runs.
    void Interrupt();

    // One look: first a recorded device must go (Went), then one that was not there must come, which
    // ends the search with its stable name. A device that goes and comes between two looks is missed.
    void Poll();

    bool IsRunning() const { return Timer.isActive(); }

signals:
    // The devices there are have been recorded: the user may unplug the cable now.
    void Watching();
    void Went(const QString& path);
    // Once per Start: the stable name of the device that came, or the empty text when the looks ran out
    // or the search was interrupted.
    void Finished(const QString& name);

private:
    void Finish(const QString& name);

    const TSerialDeviceSource& Devices;
    QTimer Timer;
    QSet<QString> Known;  // the paths of the latest look
    bool Gone = false;
    int LooksLeft = 0;
};

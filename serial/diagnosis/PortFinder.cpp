/*
 * Finds out which port a programming cable is on by watching the device list while the user
 * unplugs the cable and plugs it in again. Start takes the paths present as the baseline, and the
 * timer then has Poll compare a fresh list with it. An arrival ends the search at once, or goes
 * through Settle while its stable name is awaited. Every search ends in Finish, with an empty name
 * when the looks run out or Interrupt is called; Run wraps this in a local event loop.
 */
#include "PortFinder.h"

#include "ShownQText.h"

#include <algorithm>

#include <QCoreApplication>
#include <QEventLoop>

namespace {

// This unit's texts, under the context the catalogues keep them in.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(PortFinder)
};

QSet<QString> PathsOf(const TSerialDeviceList& devices)
{
    QSet<QString> paths;
    for (const TSerialDevice& device : devices)
        paths.insert(device.Path);
    return paths;
}

}  // namespace

QString PlugAgainText()
{
    return Texts::tr("Unplug the programming cable, then plug it in again.");
}

QString DeviceWentText(const QString& path)
{
    return Texts::tr("%1 went; now plug the cable in again.").arg(path);
}

QString NothingPluggedText(int seconds)
{
    return Texts::tr("No device went and came back within %1 s: check that the "
                     "cable's adapter is plugged into this machine, or name the port "
                     "yourself.")
        .arg(seconds);
}

QString FoundNameText(const QString& path, const QString& name)
{
    if (name != path)
        return Texts::tr("%1 came; its stable name is %2.")
            .arg(ShownQText(path), ShownQText(name));
    return Texts::tr("%1 came; the system gives it no stable name, so it may have "
                     "another name the next time it is plugged in.")
        .arg(ShownQText(path));
}

QString StableName(const TSerialDevice& device)
{
    return device.ById.isEmpty() ? device.Path : device.ById;
}

TPortFinder::TPortFinder(const TSerialDeviceSource& devices, int pollMs, QObject* parent)
    : QObject(parent), Devices(devices)
{
    Timer.setInterval(pollMs);
    connect(&Timer, &QTimer::timeout, this, &TPortFinder::Poll);
}

void TPortFinder::Start(int pollCount)
{
    Known = PathsOf(Devices.Devices());
    MissingFor.clear();
    Gone.clear();
    Coming.clear();
    LooksLeft = pollCount;
    Timer.start();
    emit Watching();
}

QString TPortFinder::Run(int pollCount)
{
    QEventLoop loop;
    QString found;
    const auto onFinished = connect(this, &TPortFinder::Finished, &loop, [&](const QString& name) {
        found = name;
        loop.quit();
    });
    Start(pollCount);
    loop.exec();
    disconnect(onFinished);
    return found;
}

void TPortFinder::Interrupt()
{
    if (IsRunning())
        Finish({});
}

void TPortFinder::Finish(const QString& name)
{
    // The timer stops before the signal, so a slot that starts a new search does not have its
    // timer stopped again.
    Timer.stop();
    emit Finished(name);
}

void TPortFinder::Poll()
{
    const TSerialDeviceList now = Devices.Devices();
    if (!Coming.isEmpty()) {
        Settle(now);
        return;
    }
    const QSet<QString> paths = PathsOf(now);
    bool missing = false;
    for (const QString& path : Known) {
        int& looks = MissingFor[path];
        // Counts looks in a row: one look that finds the path again sets it back to 0, so a brief
        // dropout does not count as gone.
        looks = paths.contains(path) ? 0 : looks + 1;
        missing = missing || looks > 0;
        if (looks >= GoneLooks && !Gone.contains(path)) {
            if (Gone.isEmpty())
                emit Went(path);
            Gone.insert(path);
        }
    }
    // A new path counts as the cable once a known one is missing. Until then new devices join the
    // baseline, so something else plugged in first is not mistaken for it.
    if (missing || !Gone.isEmpty()) {
        if (const std::optional<TSerialDevice> device = Arrival(now, paths)) {
            Arrived(*device);
            return;
        }
    } else {
        Known.unite(paths);
    }
    if (--LooksLeft <= 0)
        Finish({});
}

std::optional<TSerialDevice> TPortFinder::Arrival(const TSerialDeviceList& now, const QSet<QString>& paths) const
{
    // A new path goes before a returned one, as the adapter may come back under another name.
    for (const TSerialDevice& device : now)
        if (!Known.contains(device.Path))
            return device;
    for (const QString& path : Gone)
        if (paths.contains(path))
            for (const TSerialDevice& device : now)
                if (device.Path == path)
                    return device;
    return std::nullopt;
}

void TPortFinder::Arrived(const TSerialDevice& device)
{
    emit Came(device.Path);
    if (!device.ById.isEmpty() || !Devices.MakesStableNames()) {
        Finish(StableName(device));
        return;
    }
    Coming = device.Path;
    // The inner max prevents a division by a zero interval, the outer one grants at least one
    // look.
    SettleLooksLeft = std::max(1, SettleMs / std::max(1, Timer.interval()));
}

void TPortFinder::Settle(const TSerialDeviceList& now)
{
    for (const TSerialDevice& device : now)
        if (device.Path == Coming && !device.ById.isEmpty()) {
            Finish(device.ById);
            return;
        }
    // Without a stable name in time, the plain path is the answer.
    if (--SettleLooksLeft <= 0)
        Finish(Coming);
}

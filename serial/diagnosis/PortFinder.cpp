#include "PortFinder.h"

#include <QCoreApplication>
#include <QEventLoop>

namespace {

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
    return QCoreApplication::translate("PortFinder", "Unplug the programming cable, then plug it in again.");
}

QString DeviceWentText(const QString& path)
{
    return QCoreApplication::translate("PortFinder", "%1 went; now plug the cable in again.").arg(path);
}

QString NothingPluggedText(int seconds)
{
    return QCoreApplication::translate("PortFinder", "No device went and came back within %1 s: check that the "
                                                     "cable's adapter is plugged into this machine, or name the port "
                                                     "yourself.")
        .arg(seconds);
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
    Gone = false;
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
    Timer.stop();
    emit Finished(name);
}

void TPortFinder::Poll()
{
    const TSerialDeviceList now = Devices.Devices();
    const QSet<QString> paths = PathsOf(now);
    if (!Gone)
        for (const QString& path : Known)
            if (!paths.contains(path)) {
                Gone = true;
                emit Went(path);
                break;
            }
    if (Gone)
        for (const TSerialDevice& device : now)
            if (!Known.contains(device.Path)) {
                Finish(StableName(device));
                return;
            }
    Known = paths;
    if (--LooksLeft <= 0)
        Finish({});
}

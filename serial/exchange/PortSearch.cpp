/*
 * Tries one COM name per timer tick and reports each that opens through PortFound, until the last
 * tick or Interrupt stops the timer and emits Finished.
 */
#include "PortSearch.h"

#include <QEventLoop>

#include "Progress.h"

TPortSearch::TPortSearch(int tickMs, QObject* parent) : QObject(parent)
{
    Timer.setTimerType(Qt::PreciseTimer);
    Timer.setInterval(tickMs);
    connect(&Timer, &QTimer::timeout, this, &TPortSearch::Tick);
}

void TPortSearch::Start(TSerialPort& port)
{
    Number = 0;
    // Only the address is kept, so the port must outlive the search.
    TargetPort = &port;
    Timer.start();
}

QStringList TPortSearch::Run(TSerialPort& port)
{
    QEventLoop loop;
    QStringList found;
    const auto onFound = connect(this, &TPortSearch::PortFound, &loop, [&](const QString& name) {
        found.append(name);
    });
    const auto onFinished = connect(this, &TPortSearch::Finished, &loop, &QEventLoop::quit);
    Start(port);
    loop.exec();
    disconnect(onFound);
    disconnect(onFinished);
    return found;
}

void TPortSearch::Interrupt()
{
    if (!IsRunning())
        return;
    Timer.stop();
    emit Finished();
}

void TPortSearch::Tick()
{
    ++Number;
    emit ProgressChanged(ProgressPercent(Number, TickCount));
    // Number counts from 1, so ticks 1 to 31 try COM1 to COM31 and tick 32 ends the search without
    // trying a name.
    if (Number >= TickCount) {
        Timer.stop();
        emit Finished();
        return;
    }
    if (const QString name = QString::fromStdString(ComPortName(Number)); TargetPort->Opens(name))
        emit PortFound(name);
}

#pragma once
// The search for usable ports: COM1 to COM31, one name per tick, each opened and closed again at once.

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include "PortNames.h"
#include "SerialPort.h"

class TPortSearch : public QObject {
    Q_OBJECT

public:
    static constexpr int DefaultTickMs = 1;
    // Ticks of one search: one per name COM1..COM31, then one tick that ends it.
    static constexpr int TickCount = SearchedComCount + 1;

    explicit TPortSearch(int tickMs = DefaultTickMs, QObject* parent = nullptr);

    // Begins a search with `port`, which should be closed (an open one makes every try fail), and returns
    // at once; the timer then drives Tick.
    void Start(TSerialPort& port);
    // Start, then handles events in a local loop until the search ends; returns the names found.
    // Needs a QCoreApplication.
    QStringList Run(TSerialPort& port);

    // Ends a running search at once (every port it tried is closed again already) and emits Finished.
    // Does nothing when no search runs.
    void Interrupt();

    // One step: the next name is tried, or at the end the search stops. Exceptions other than
    // ESerialPortException from an open pass through.
    void Tick();

    bool IsRunning() const { return Timer.isActive(); }
    int TickInterval() const { return Timer.interval(); }
    int PortNumber() const { return Number; }

signals:
    void ProgressChanged(int percent);
    void PortFound(const QString& name);
    // Once per Start, after the timer has stopped.
    void Finished();

private:
    QTimer Timer;
    int Number = 0;
    TSerialPort* TargetPort = nullptr;
};

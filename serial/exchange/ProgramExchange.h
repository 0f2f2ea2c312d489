#pragma once
// One programming attempt: open the port, send the setup string one character per tick, wait a fixed
// number of ticks, read the sonde's echo and check it.
//
// Tick by tick for a setup string of L characters: tick 1 opens the port; ticks 2 to L+1 send the
// characters; tick L+2 switches to waiting; the next WaitTickCount ticks wait, and the last of them reads
// and judges the echo. For the 177 characters of a setup string that is 429 ticks. From the open on, each
// tick takes what has arrived (up to ResponseLength bytes in all), so that the trace tells when each
// byte came; the echo is judged once, on all of them, at the end of the wait. What arrives from the open
// on at every tick, until a tick finds nothing, while characters are still to go (the late rest of an
// earlier attempt's echo, which the open's flush missed), is kept in the trace apart and never judged.
// A device that hangs up (an adapter unplugged) ends the attempt at the tick that finds it: while
// sending as a failed write, while waiting on what has arrived (the whole echo is still a success;
// anything less is no response).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>

#include "ExchangeTrace.h"
#include "ProgramResult.h"
#include "SerialPort.h"
#include "SetupLayout.h"

enum TExchangeState : std::uint8_t {
    esOpening = 0,  // the next tick opens the port
    esSending = 1,  // each tick sends one character
    esWaiting = 2,  // each tick counts towards the wait
};

class TProgramExchange : public QObject {
    Q_OBJECT

public:
    // The line to the sonde runs at this rate (8N1); the port handed to Start should be set to it.
    static constexpr int SondeBaudRate = SetupLayout::SondeBaudRate;
    static constexpr int DefaultTickMs = 20;
    static constexpr int WaitTickCount = 250;
    static constexpr int ResponseLength = 500;
    // Bytes that must have arrived from the first "$" on: a group of four for each byte of the setup
    // string and two closing bytes.
    static constexpr int EchoLength = 4 * static_cast<int>(SetupLayout::ByteCount) + 2;

    // `tickMs` is the interval of the tick timer (a precise timer; late ticks are dropped, not made up).
    explicit TProgramExchange(int tickMs = DefaultTickMs, QObject* parent = nullptr);

    // Begins an attempt with `setup` on `port`, which must be closed and name the port to use, and
    // returns at once; the timer then drives Tick. Progress is reset to 0.
    void Start(const std::string& setup, TSerialPort& port);
    // Start, then handles events in a local loop until the attempt ends; needs a QCoreApplication.
    TProgramResult Run(const std::string& setup, TSerialPort& port);

    // Ends a running attempt at once, as when it is stopped from outside (a quit signal): the timer
    // stops, the port is closed (its line settings put back, its exclusive hold released), nothing more
    // is written, and Finished(prNone) is emitted. Does nothing when no attempt runs.
    void Interrupt();

    // One step of the attempt. Exceptions other than ESerialPortException from the open pass through.
    void Tick();
    // Takes what has arrived and judges all that came since the open; a read that finds the device hung
    // up judges what came before it and gives prNoResponse short of the whole echo.
    TProgramResult ReadResponse();

    // Whether the first `count` bytes of `received` hold the sonde's echo of `setup`: from the first "$"
    // (only that one is tried) at least EchoLength bytes must be there, and each group k is "$", the
    // characters 2k+2 and 2k+3 (1-based) of `setup` with their letter case, and one byte not examined.
    static bool CheckEcho(const TSerialBuffer& received, int count, std::string_view setup);

    bool IsRunning() const { return Timer.isActive(); }
    int TickInterval() const { return Timer.interval(); }
    TExchangeState State() const { return Step; }
    int SendPosition() const { return Sent; }
    int WaitTicks() const { return Waited; }
    // The bytes received, ReceivedCount() of them at its front.
    const TSerialBuffer& Response() const { return Received; }
    int ReceivedCount() const { return Count; }
    // What the latest attempt sent and received, and when; complete once it has finished.
    const TExchangeTrace& Trace() const { return Traced; }
    // Why the latest attempt's open failed; empty unless it ended in prOpenFailed.
    const std::optional<ESerialPortException>& OpenFailure() const { return FailedOpen; }

signals:
    void ActionChanged(const QString& text);
    void ProgressChanged(int percent);
    // Once per Start, after the timer has stopped; prNone when the attempt was interrupted.
    void Finished(TProgramResult result);

private:
    // Appends what has arrived to the response, while it has room, or while the late rest of an earlier
    // echo still comes to the trace's late bytes; false when the device hung up (the trace then keeps
    // why).
    bool TakeArrived();
    // prSuccess when the bytes received hold the echo, `otherwise` when not.
    TProgramResult JudgedEcho(TProgramResult otherwise) const;
    void Finish(TProgramResult result);

    QTimer Timer;
    TSerialBuffer Received = TSerialBuffer(ResponseLength);
    TSerialBuffer Arrived = TSerialBuffer(ResponseLength);
    int Count = 0;
    TExchangeTrace Traced;
    QElapsedTimer Clock;  // started at the open
    TExchangeState Step = esOpening;
    std::string SetupString;
    int Sent = 0;
    int Waited = 0;
    bool LateRest = false;  // every tick since the open has found bytes, and characters are still to go
    TSerialPort* TargetPort = nullptr;
    std::optional<ESerialPortException> FailedOpen;
};

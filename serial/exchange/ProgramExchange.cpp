/*
 * Drives one programming attempt as a state machine on a timer: Tick opens the port, then sends
 * one character per tick, then waits, and each ending passes through Finish. TakeArrived runs
 * before each write and at each waiting tick, sorting bytes into the late rest or the response,
 * which JudgedEcho compares with the setup string. Sent, Waited, Count and LateRest carry the
 * state from tick to tick, so Start resets them before it starts the timer.
 */
#include "ProgramExchange.h"

#include <algorithm>

#include <QEventLoop>

#include "PortNames.h"
#include "Progress.h"

TProgramExchange::TProgramExchange(int tickMs, QObject* parent) : QObject(parent)
{
    Timer.setTimerType(Qt::PreciseTimer);
    Timer.setInterval(tickMs);
    connect(&Timer, &QTimer::timeout, this, &TProgramExchange::Tick);
}

void TProgramExchange::Start(const std::string& setup, TSerialPort& port)
{
    emit ProgressChanged(0);
    Step = esOpening;
    SetupString = setup;
    Sent = 0;
    Waited = 0;
    LateRest = true;
    // Received is not cleared; bytes of an earlier attempt stay in it, and only the first Count
    // are valid.
    Count = 0;
    Traced = {};
    TargetPort = &port;
    FailedOpen.reset();
    Timer.start();
}

TProgramResult TProgramExchange::Run(const std::string& setup, TSerialPort& port)
{
    QEventLoop loop;
    TProgramResult result = prNone;
    const auto connection = connect(this, &TProgramExchange::Finished, &loop, [&](TProgramResult outcome) {
        result = outcome;
        loop.quit();
    });
    // The timer fires only once the loop handles events, so Finished cannot come before there is a
    // loop to quit.
    Start(setup, port);
    loop.exec();
    disconnect(connection);
    return result;
}

void TProgramExchange::Interrupt()
{
    if (!IsRunning())
        return;
    // Closed before Finish, so that whoever handles Finished finds the port closed already.
    TargetPort->Close();
    Finish(prNone);
}

void TProgramExchange::Tick()
{
    switch (Step) {
    case esOpening:
        emit ActionChanged(tr("Sending configuration"));
        try {
            TargetPort->Open();
        } catch (const ESerialPortException& failure) {
            FailedOpen = failure;
            Finish(prOpenFailed);
            return;
        }
        Clock.start();
        Traced.Opened = true;
        Traced.Device = DeviceForPort(TargetPort->Port().toStdString());
        Traced.BaudRate = TargetPort->BaudRate();
        Traced.Sent.reserve(SetupString.size());
        Traced.Received.reserve(ResponseLength);
        Step = esSending;
        return;
    case esSending: {
        // Must come before ++Sent: TakeArrived needs the number of characters already gone, so
        // that bytes read just before the last one goes can still count as late rest.
        const bool lineUp = TakeArrived();
        ++Sent;
        const int length = static_cast<int>(SetupString.size());
        // A device gone before this tick's character went fails its write; gone after the last one,
        // it ends the wait before it began.
        if (!lineUp) {
            Finish(Sent > length ? JudgedEcho(prNoResponse) : prWriteFailed);
            return;
        }
        // For 177 characters this is the tick where Sent becomes 178: nothing is left to send, and
        // the wait begins with the next tick.
        if (Sent > length) {
            Step = esWaiting;
            emit ActionChanged(tr("Waiting for response"));
            emit ProgressChanged(0);
            return;
        }
        emit ProgressChanged(ProgressPercent(Sent, length));
        const char character = SetupString[static_cast<std::size_t>(Sent - 1)];
        if (const TPortWrite written = TargetPort->Write(std::string_view(&character, 1)); !written.Written) {
            if (written.HungUp || written.SystemError != 0)
                Traced.LineFailure = TLineFailure{written.HungUp, written.SystemError};
            Finish(prWriteFailed);
            return;
        }
        // Recorded only after the write succeeded, since the trace's comparison takes these
        // characters as the setup.
        Traced.Sent.push_back({Clock.elapsed(), character});
        return;
    }
    case esWaiting:
        ++Waited;
        emit ProgressChanged(ProgressPercent(Waited, WaitTickCount));
        // A whole echo does not shorten the wait; before its last tick only a hang-up ends it.
        if (Waited >= WaitTickCount)
            Finish(ReadResponse());
        else if (!TakeArrived())
            Finish(JudgedEcho(prNoResponse));
        return;
    }
}

bool TProgramExchange::TakeArrived()
{
    // The sonde answers only once the last character has come: until then, bytes that have come at
    // every tick since the open are the rest of an earlier echo, which a real line delivers over
    // seconds. The first tick that finds nothing ends it.
    LateRest = LateRest && Sent < static_cast<int>(SetupString.size()) &&
               static_cast<int>(Traced.Late.size()) < ResponseLength;
    // The late rest and the response each have their own ResponseLength bytes. When the response
    // is full, nothing more is read and the line counts as up.
    const int room = LateRest ? ResponseLength - static_cast<int>(Traced.Late.size()) : ResponseLength - Count;
    if (room <= 0)
        return true;
    Arrived.resize(static_cast<std::size_t>(room));
    const TPortRead read = TargetPort->Read(Arrived);
    // Leaves before the loop below, so this read adds no bytes; those of earlier ticks stay to be
    // judged.
    if (read.HungUp) {
        Traced.LineFailure = TLineFailure{true, read.SystemError};
        return false;
    }
    const int count = read.Count;
    const std::int64_t now = Clock.elapsed();
    // Once false it stays false until the next Start, so a pause followed by more bytes counts as
    // response.
    LateRest = LateRest && count > 0;
    for (int i = 0; i < count; ++i) {
        const char byte = Arrived[static_cast<std::size_t>(i)];
        if (LateRest) {
            Traced.Late.push_back({now, byte});
            continue;
        }
        Received[static_cast<std::size_t>(Count++)] = byte;
        Traced.Received.push_back({now, byte});
    }
    return true;
}

// A whole echo is a success however the attempt ended; the caller only chooses which failure
// applies without it.
TProgramResult TProgramExchange::JudgedEcho(TProgramResult otherwise) const
{
    return CheckEcho(Received, Count, SetupString) ? prSuccess : otherwise;
}

TProgramResult TProgramExchange::ReadResponse()
{
    // A read that failed came to nothing: what arrived before it is judged, and anything but the whole
    // echo is no response.
    if (!TakeArrived())
        return JudgedEcho(prNoResponse);
    if (Count <= 0)
        return prNoResponse;
    return JudgedEcho(prInvalidResponse);
}

bool TProgramExchange::CheckEcho(const TSerialBuffer& received, int count, std::string_view setup)
{
    // Keeps the view inside the buffer: a negative count gives an empty view, too large a one the
    // whole buffer.
    const int n = std::clamp(count, 0, static_cast<int>(received.size()));
    return CompareEcho(std::string_view(received.data(), static_cast<std::size_t>(n)), setup).Matches();
}

void TProgramExchange::Finish(TProgramResult result)
{
    // The timer stops and the trace is completed before the signal, so a handler can read Trace()
    // or call Start again; no member is touched afterwards.
    Timer.stop();
    // The clock starts only at a successful open, so without one it has no time to give.
    Traced.EndedMs = Traced.Opened ? Clock.elapsed() : 0;
    Traced.Result = result;
    emit Finished(result);
}

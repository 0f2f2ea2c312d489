/*
 * Sends a setup string through a serial port one character per timer tick, waits a fixed number of
 * ticks and then judges the echo. Start only resets the state and starts the timer; Tick moves the
 * attempt from opening to sending to waiting, and every end goes through Finish, which stops the
 * timer and reports the result. Run wraps the same course in a local event loop for callers that
 * need the result before they go on.
 */
#include "ProgramExchange.h"

#include <algorithm>

#include <QEventLoop>

#include "Progress.h"

TProgramExchange::TProgramExchange(int tickMs, QObject* parent) : QObject(parent)
{
    Timer.setTimerType(Qt::PreciseTimer);
    Timer.setInterval(tickMs);
    connect(&Timer, &QTimer::timeout, this, &TProgramExchange::Tick);
}

// The port is kept by address, so it must outlive the attempt.
void TProgramExchange::Start(const std::string& setup, TSerialPort& port)
{
    emit ProgressChanged(0);
    Step = esOpening;
    SetupString = setup;
    Sent = 0;
    Waited = 0;
    TargetPort = &port;
    FailedOpen.reset();
    Timer.start();
}

TProgramResult TProgramExchange::Run(const std::string& setup, TSerialPort& port)
{
    QEventLoop loop;
    TProgramResult result = prNone;
    // Connected before Start, so that no result can be missed; the result stays prNone if the loop
    // is left in another way.
    const auto connection = connect(this, &TProgramExchange::Finished, &loop, [&](TProgramResult outcome) {
        result = outcome;
        loop.quit();
    });
    Start(setup, port);
    loop.exec();
    disconnect(connection);
    return result;
}

void TProgramExchange::Interrupt()
{
    if (!IsRunning())
        return;
    // Finish does not close the port, so an interrupted attempt closes it here first.
    TargetPort->Close();
    Finish(prNone);
}

void TProgramExchange::Tick()
{
    switch (Step) {
    case esOpening:
        emit ActionChanged(QStringLiteral("Sending configuration"));
        try {
            TargetPort->Open();
        } catch (const ESerialPortException& failure) {
            FailedOpen = failure;
            Finish(prOpenFailed);
            return;
        }
        Step = esSending;
        return;
    case esSending: {
        // Sent counts from 1: a setup of 3 characters goes out on ticks 1 to 3, and tick 4 finds
        // Sent at 4 and turns to waiting.
        ++Sent;
        const int length = static_cast<int>(SetupString.size());
        if (Sent > length) {
            Step = esWaiting;
            emit ActionChanged(QStringLiteral("Waiting for response"));
            emit ProgressChanged(0);
            return;
        }
        emit ProgressChanged(ProgressPercent(Sent, length));
        if (!TargetPort->Write(std::string_view(SetupString).substr(Sent - 1, 1)))
            Finish(prWriteFailed);
        return;
    }
    case esWaiting:
        ++Waited;
        emit ProgressChanged(ProgressPercent(Waited, WaitTickCount));
        if (Waited >= WaitTickCount)
            Finish(ReadResponse());
        return;
    }
}

TProgramResult TProgramExchange::ReadResponse()
{
    const int count = TargetPort->Read(Received);
    if (count <= 0)
        return prNoResponse;
    return CheckEcho(Received, count, SetupString) ? prSuccess : prInvalidResponse;
}

bool TProgramExchange::CheckEcho(const TSerialBuffer& received, int count, std::string_view setup)
{
    const int n = std::min(count, static_cast<int>(received.size()));
    if (n < EchoLength)
        return false;
    const auto end = received.begin() + n;
    // Bytes ahead of the first '$' are skipped, as long as at least EchoLength bytes remain from
    // it on.
    const auto first = std::find(received.begin(), end, '$');
    if (first == end)
        return false;
    const int p = static_cast<int>(first - received.begin());
    if (p > n - EchoLength)
        return false;
    const int length = static_cast<int>(setup.size());
    // j counts 1-based in `setup`, q 0-based in `received`.
    for (int j = 2, q = p; j < length; j += 2, q += 4) {
        // Each step compares a '$' and two bytes with two setup characters and passes over a
        // fourth byte: the setup "xABCD" matches "$AB-$CD", its own first character not compared.
        // The bound is tested first, so a short answer is not read past n.
        if (q + 2 >= n || received[q] != '$' || received[q + 1] != setup[j - 1] ||
            received[q + 2] != setup[j])
            return false;
    }
    return true;
}

void TProgramExchange::Finish(TProgramResult result)
{
    // Stopped before the signal, so that a receiver may call Start from its handler without losing
    // the new run of the timer.
    Timer.stop();
    emit Finished(result);
}

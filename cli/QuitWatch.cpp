#include "QuitWatch.h"

TQuitWatch::TQuitWatch(std::function<void()> stop) : Signals(TQuitSignals::EndingByDefault)
{
    QObject::connect(&Signals, &TQuitSignals::Received, [this, stop = std::move(stop)](int signalNumber) {
        if (First == 0)
            First = signalNumber;
        stop();
    });
}

std::string InterruptedText(int signalNumber, const char* what)
{
    return "Interrupted by SIG" + SignalName(signalNumber) + ": " + what;
}

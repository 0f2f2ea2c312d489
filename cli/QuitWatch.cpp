/*
 * Turns each quit signal into a call of the command's stop function, keeps the number of the
 * first, and words the message about it.
 */
#include "QuitWatch.h"

#include <csignal>
#include <cstring>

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
    // The GNU function gives the name without its prefix, "INT" for SIGINT, and null for a number
    // it does not know, which is shown as "?".
    const char* name = sigabbrev_np(signalNumber);
    return std::string("Interrupted by SIG") + (name != nullptr ? name : "?") + ": " + what;
}

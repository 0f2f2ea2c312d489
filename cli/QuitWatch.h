#pragma once
// How `program` and `ports` end on a quit signal: through the event loop, never inside a handler.

#include "QuitSignals.h"

#include <functional>
#include <string>

// While it lives, any signal that ends a process by default (TQuitSignals::EndingByDefault) calls
// `stop`, which ends the command's event loop; the first such signal is remembered.
class TQuitWatch {
public:
    explicit TQuitWatch(std::function<void()> stop);
    // The first quit signal received, 0 when none came.
    int Signal() const { return First; }

private:
    TQuitSignals Signals;
    int First = 0;
};

// "Interrupted by SIGINT: " and `what`, a text marked in the context "QuitWatch": in the user's language,
// or in English for the programming history.
std::string InterruptedText(int signalNumber, const char* what, bool translated = true);

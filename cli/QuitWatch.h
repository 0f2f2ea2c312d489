#pragma once
// How `program` and `ports` end on a quit signal: through the event loop, never inside a handler.

#include "QuitSignals.h"

#include <csignal>
#include <functional>
#include <initializer_list>
#include <string>

// The signals that end `program` and `ports` the clean way, through the event loop, caught from the
// first moment of the program: the quit signals, SIGQUIT too (the quit key of a terminal, the port
// must be closed all the same), and every other signal that ends a process by default.
inline constexpr std::initializer_list<int> QuitSignalNumbers{SIGINT,  SIGTERM,   SIGHUP,  SIGQUIT,
                                                              SIGUSR1, SIGUSR2,   SIGALRM, SIGVTALRM,
                                                              SIGPROF, SIGXCPU,   SIGXFSZ};

// While it lives, a signal of QuitSignalNumbers calls `stop`, which ends the command's event loop; the
// first such signal is remembered.
class TQuitWatch {
public:
    explicit TQuitWatch(std::function<void()> stop);
    // The first quit signal received, 0 when none came.
    int Signal() const { return First; }

private:
    TQuitSignals Signals;
    int First = 0;
};

// "Interrupted by SIGINT: " and `what`.
std::string InterruptedText(int signalNumber, const char* what);

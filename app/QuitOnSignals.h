#pragma once
// The desktop program's clean end on SIGINT, SIGTERM and SIGHUP. The signal reaches the event loop
// (TQuitSignals); there an attempt in progress ends its port use as at the end of an attempt (the
// port closed with its line settings put back, nothing more written), and then the program ends with
// 128 + the signal's number, the way a shell reports a program stopped by that signal.

#include <functional>

class TApplicationWindows;
class TQuitSignals;

// Connects `quitSignals` to the windows: on a signal, whatever runs is ended and `quit` is called with
// the exit code. The program passes QCoreApplication::exit.
void QuitOnSignals(TQuitSignals& quitSignals, TApplicationWindows& windows, std::function<void(int exitCode)> quit);

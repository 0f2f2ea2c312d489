#pragma once
// The signals that ask a program to end (SIGINT, SIGTERM, SIGHUP, ...), handed to the event loop.
//
// On Linux the handler only records the signal: it writes its number into a pipe and returns. The event
// loop reads the pipe and emits Received, so whatever the program does to end (close a port, put its line
// settings back) runs as ordinary code, never inside a signal handler.
//
// On Windows a console program gets no such signals but control events, which arrive here as signals:
// Ctrl+C as SIGINT, Ctrl+Break as SIGBREAK, and closing the console, logging off or shutting down as
// SIGTERM. The event is queued to the event loop as well; for the last three the system ends the process
// once the handler returns, so the handler waits there until the program has ended itself.

#include <csignal>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include <QObject>

class QSocketNotifier;

// The exit code of a program that ended on `signalNumber`: 128 + its number, the way a shell reports
// a program stopped by that signal.
constexpr int QuitExitCode(int signalNumber)
{
    return 128 + signalNumber;
}

class TQuitSignals : public QObject {
    Q_OBJECT

public:
#ifdef _WIN32
    // The console's control events.
    static constexpr std::initializer_list<int> Usual{SIGINT, SIGBREAK, SIGTERM};
    static constexpr std::initializer_list<int> EndingByDefault{SIGINT, SIGBREAK, SIGTERM};
#else
    // The signals a program on a terminal or under a service manager is stopped with.
    static constexpr std::initializer_list<int> Usual{SIGINT, SIGTERM, SIGHUP};
    // Those, SIGQUIT (the quit key of a terminal) and every other signal that ends a process by
    // default: a command that holds a port closes it all the same, whichever of them comes.
    static constexpr std::initializer_list<int> EndingByDefault{SIGINT,  SIGTERM, SIGHUP,    SIGQUIT,
                                                                SIGUSR1, SIGUSR2, SIGALRM,   SIGVTALRM,
                                                                SIGPROF, SIGXCPU, SIGXFSZ};
#endif

    // Catches `signalNumbers` while the object lives; their earlier handling comes back when it goes.
    // One object at a time per process; a second one raises std::logic_error. Raises std::system_error
    // when the pipe cannot be made. After CatchFromStart the object takes what was caught before it,
    // first of all.
    explicit TQuitSignals(std::initializer_list<int> signalNumbers = Usual, QObject* parent = nullptr);

    // Catches `signalNumbers` from this moment on, before the event loop or any object exists (the
    // first thing `main` does), so that a signal in a program's first milliseconds does not end it
    // halfway: a TQuitSignals made later receives it. Raises std::system_error when the pipe cannot
    // be made.
    static void CatchFromStart(std::initializer_list<int> signalNumbers);
    // Gives the signals of CatchFromStart their default handling back. A signal caught that no
    // TQuitSignals received then takes its default course at once: the program ends by it; after
    // KeepExitCode none ends it any more.
    static void EndCatchFromStart();
    // The program's result is out: a quit signal from now on, or one caught and not yet taken, no
    // longer ends it by that signal, and it exits with the code it returns.
    static void KeepExitCode();
    // Whether a quit signal has come since signals are caught: for a wait that does not run the event
    // loop (a thread waiting for another programmer's write) to end at once. Answers from any thread.
    static bool QuitRequested();
    // The first quit signal that came since signals are caught, 0 when none did: for a command that
    // runs no event loop to end with 128 + N once its wait is over. Answers from any thread.
    static int FirstQuitSignal();
    // Writes `bytes` to standard output, each write going on where the last one stopped, until all are
    // written, a write fails, or a quit signal comes: a reader that takes nothing holds the program no
    // longer than that. Answers 0 when all were written, else the system's error (EINTR after a quit
    // signal). From then on a quit signal ends any system call that waits: for a command's last output.
    static int WriteToStandardOutput(std::string_view bytes);
    ~TQuitSignals() override;
    TQuitSignals(const TQuitSignals&) = delete;
    TQuitSignals& operator=(const TQuitSignals&) = delete;

signals:
    // Once per signal delivered, in the event loop, in the order they came.
    void Received(int signalNumber);

private:
#ifdef _WIN32
    std::vector<int> Caught;
#else
    void Deliver();

    int ReadEnd = -1;
    bool OwnsPipe = true;  // false when the pipe is CatchFromStart's
    QSocketNotifier* Notifier = nullptr;
    std::vector<std::pair<int, struct sigaction>> Earlier;
#endif
};

// The signal's short name without "SIG": "INT" for SIGINT; "?" for one it does not know.
std::string SignalName(int signalNumber);

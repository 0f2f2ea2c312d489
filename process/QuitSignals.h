#pragma once
// The signals that ask a program to end (SIGINT, SIGTERM, SIGHUP, ...), handed to the event loop.
//
// The handler only records the signal: it writes its number into a pipe and returns. The event loop
// reads the pipe and emits Received, so whatever the program does to end (close a port, put its line
// settings back) runs as ordinary code, never inside a signal handler.

#include <csignal>
#include <initializer_list>
#include <vector>

#include <QObject>
#include <QSocketNotifier>

// The exit code of a program that ended on `signalNumber`: 128 + its number, the way a shell reports
// a program stopped by that signal.
constexpr int QuitExitCode(int signalNumber)
{
    return 128 + signalNumber;
}

class TQuitSignals : public QObject {
    Q_OBJECT

public:
    // The signals a program on a terminal or under a service manager is stopped with.
    static constexpr std::initializer_list<int> Usual{SIGINT, SIGTERM, SIGHUP};
    // Those, SIGQUIT (the quit key of a terminal) and every other signal that ends a process by
    // default: a command that holds a port closes it all the same, whichever of them comes.
    static constexpr std::initializer_list<int> EndingByDefault{SIGINT,  SIGTERM, SIGHUP,    SIGQUIT,
                                                                SIGUSR1, SIGUSR2, SIGALRM,   SIGVTALRM,
                                                                SIGPROF, SIGXCPU, SIGXFSZ};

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
    // TQuitSignals received then takes its default course at once: the program ends by it.
    static void EndCatchFromStart();
    ~TQuitSignals() override;
    TQuitSignals(const TQuitSignals&) = delete;
    TQuitSignals& operator=(const TQuitSignals&) = delete;

signals:
    // Once per signal delivered, in the event loop, in the order they came.
    void Received(int signalNumber);

private:
    void Deliver();

    int ReadEnd = -1;
    bool OwnsPipe = true;  // false when the pipe is CatchFromStart's
    QSocketNotifier* Notifier = nullptr;
    std::vector<std::pair<int, struct sigaction>> Earlier;
};

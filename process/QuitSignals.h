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
    // Those and SIGQUIT, the quit key of a terminal: a command that holds a port closes it all the same.
    static constexpr std::initializer_list<int> WithQuitKey{SIGINT, SIGTERM, SIGHUP, SIGQUIT};

    // Catches `signalNumbers` while the object lives; their earlier handling comes back when it goes.
    // One object at a time per process; a second one raises std::logic_error. Raises std::system_error
    // when the pipe cannot be made.
    explicit TQuitSignals(std::initializer_list<int> signalNumbers = Usual, QObject* parent = nullptr);
    ~TQuitSignals() override;
    TQuitSignals(const TQuitSignals&) = delete;
    TQuitSignals& operator=(const TQuitSignals&) = delete;

signals:
    // Once per signal delivered, in the event loop, in the order they came.
    void Received(int signalNumber);

private:
    void Deliver();

    int ReadEnd = -1;
    QSocketNotifier* Notifier = nullptr;
    std::vector<std::pair<int, struct sigaction>> Earlier;
};

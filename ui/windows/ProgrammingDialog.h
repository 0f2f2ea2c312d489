#pragma once
// The small window that shows a programming attempt: what it does now and how far it has come. It
// shows until the result: an attempt cannot be cancelled.

#include <optional>
#include <string>

#include "OwnedDialog.h"
#include "ProgramExchange.h"

class QLabel;
class QProgressBar;

// How an attempt ended, all a receiver needs to show it.
struct TAttemptOutcome {
    TProgramResult Result = prNone;
    // Why the port did not open; set only with prOpenFailed.
    std::optional<ESerialPortException> OpenFailure;
    // The attempt was stopped from outside (a quit signal) before its end; Result is then prNone.
    bool Interrupted = false;
    // What the attempt sent and received, and when.
    TExchangeTrace Trace;
};

class TProgramDlg : public TOwnedDialog {
    Q_OBJECT

public:
    explicit TProgramDlg(QWidget* owner = nullptr, int tickMs = TProgramExchange::DefaultTickMs);

    // Shows the window over its owner without making it modal and starts the attempt; returns at once. `port` must be
    // closed and name the port to use.
    void StartProgramming(const std::string& setup, TSerialPort& port);

    // Ends a running attempt at once (its port closed, its line settings put back, nothing more
    // written); it reports as Interrupted. Does nothing when no attempt runs.
    void Interrupt();

    // The attempt's steps, to watch them.
    const TProgramExchange& Exchange() const { return Attempt; }

signals:
    // Once per attempt, after the window has hidden.
    void Finished(const TAttemptOutcome& outcome);

private:
    // The bar, focused, named by the step `action` the attempt begins.
    void AnnounceStep(const QString& action);
    void AttemptFinished(TProgramResult result);

    TProgramExchange Attempt;
    bool Interrupting = false;
    QLabel* ActionLabel;
    QProgressBar* ProgressBar;
};

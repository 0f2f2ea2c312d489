#pragma once
// The small window that shows a programming attempt: what it does now and how far it has come. It
// shows until the result: an attempt cannot be cancelled.

#include <functional>
#include <string>

#include "OwnedDialog.h"
#include "ProgramExchange.h"

class QLabel;
class QProgressBar;

class TProgramDlg : public TOwnedDialog {
    Q_OBJECT

public:
    using TProgramFinishedEvent = std::function<void(TProgramResult)>;

    explicit TProgramDlg(QWidget* owner = nullptr, int tickMs = TProgramExchange::DefaultTickMs);

    // Shows the window over its owner without making it modal and starts the attempt; returns at once. `port` must be
    // closed and name the port to use.
    void StartProgramming(const std::string& setup, TSerialPort& port);

    // Called once per attempt, after the window has hidden; nothing is reported when it is empty.
    TProgramFinishedEvent OnFinished;

    TProgramExchange& Exchange() { return Attempt; }

private:
    void Finished(TProgramResult result);

    TProgramExchange Attempt;
    QLabel* ActionLabel;
    QProgressBar* ProgressBar;
};

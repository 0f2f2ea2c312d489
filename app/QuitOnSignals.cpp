#include "QuitOnSignals.h"

#include "ApplicationWindows.h"
#include "ProgrammingDialog.h"
#include "QuitSignals.h"

void QuitOnSignals(TQuitSignals& quitSignals, TApplicationWindows& windows, std::function<void(int exitCode)> quit)
{
    QObject::connect(&quitSignals, &TQuitSignals::Received, &quitSignals, [&windows, quit](int signalNumber) {
        // The attempt reports as any attempt does (no result to show), so the main window is free.
        windows.ProgramDlg->Interrupt();
        quit(QuitExitCode(signalNumber));
    });
}

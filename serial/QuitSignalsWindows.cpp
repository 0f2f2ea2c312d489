#include "QuitSignals.h"

#include <algorithm>
#include <mutex>
#include <stdexcept>

#include <windows.h>

namespace {

// The living TQuitSignals and the signals it catches; the console handler runs on a thread of its own.
std::mutex InstanceLock;
TQuitSignals* Instance = nullptr;
std::vector<int>* InstanceSignals = nullptr;

int SignalFor(DWORD event)
{
    switch (event) {
    case CTRL_C_EVENT: return SIGINT;
    case CTRL_BREAK_EVENT: return SIGBREAK;
    default: return SIGTERM;  // the console closed, the user logging off, the machine shutting down
    }
}

BOOL WINAPI ConsoleEvent(DWORD event)
{
    const int signalNumber = SignalFor(event);
    {
        const std::lock_guard lock(InstanceLock);
        if (Instance == nullptr ||
            std::find(InstanceSignals->begin(), InstanceSignals->end(), signalNumber) == InstanceSignals->end())
            return FALSE;
        QMetaObject::invokeMethod(Instance, "Received", Qt::QueuedConnection, Q_ARG(int, signalNumber));
    }
    // After these the system ends the process as soon as the handler returns (or after its grace time):
    // the program ends itself meanwhile, its port closed and its settings put back.
    if (event == CTRL_CLOSE_EVENT || event == CTRL_LOGOFF_EVENT || event == CTRL_SHUTDOWN_EVENT)
        Sleep(INFINITE);
    return TRUE;
}

}  // namespace

TQuitSignals::TQuitSignals(std::initializer_list<int> signalNumbers, QObject* parent)
    : QObject(parent), Caught(signalNumbers)
{
    const std::lock_guard lock(InstanceLock);
    if (Instance != nullptr)
        throw std::logic_error("quit signals are caught already");
    Instance = this;
    InstanceSignals = &Caught;
    SetConsoleCtrlHandler(ConsoleEvent, TRUE);
}

TQuitSignals::~TQuitSignals()
{
    SetConsoleCtrlHandler(ConsoleEvent, FALSE);
    const std::lock_guard lock(InstanceLock);
    Instance = nullptr;
    InstanceSignals = nullptr;
}

std::string SignalName(int signalNumber)
{
    switch (signalNumber) {
    case SIGINT: return "INT";
    case SIGBREAK: return "BREAK";
    case SIGTERM: return "TERM";
    default: return "?";
    }
}

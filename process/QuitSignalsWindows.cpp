#include "QuitSignals.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <mutex>
#include <stdexcept>

#include <windows.h>

namespace {

// The console handler runs on a thread of its own: everything it reads is behind this lock.
std::mutex Lock;
// The living TQuitSignals and the signals it catches.
TQuitSignals* Instance = nullptr;
const std::vector<int>* InstanceSignals = nullptr;
// CatchFromStart's signals while it holds, and what it caught that no object has taken yet.
bool CatchingFromStart = false;
std::vector<int> StartSignals;
std::vector<int> Pending;
bool ExitCodeKept = false;
std::atomic<int> FirstQuit = 0;

int SignalFor(DWORD event)
{
    switch (event) {
    case CTRL_C_EVENT: return SIGINT;
    case CTRL_BREAK_EVENT: return SIGBREAK;
    default: return SIGTERM;  // the console closed, the user logging off, the machine shutting down
    }
}

bool Contains(const std::vector<int>& signalNumbers, int signalNumber)
{
    return std::find(signalNumbers.begin(), signalNumbers.end(), signalNumber) != signalNumbers.end();
}

void Queue(TQuitSignals* receiver, int signalNumber)
{
    QMetaObject::invokeMethod(receiver, "Received", Qt::QueuedConnection, Q_ARG(int, signalNumber));
}

BOOL WINAPI ConsoleEvent(DWORD event)
{
    const int signalNumber = SignalFor(event);
    {
        const std::lock_guard guard(Lock);
        if (Instance != nullptr && Contains(*InstanceSignals, signalNumber))
            Queue(Instance, signalNumber);
        else if (Instance == nullptr && CatchingFromStart && Contains(StartSignals, signalNumber))
            Pending.push_back(signalNumber);
        else
            return FALSE;
    }
    int none = 0;
    FirstQuit.compare_exchange_strong(none, signalNumber);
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
    const std::lock_guard guard(Lock);
    if (Instance != nullptr)
        throw std::logic_error("quit signals are caught already");
    Instance = this;
    InstanceSignals = &Caught;
    for (const int signalNumber : Pending)
        Queue(this, signalNumber);
    Pending.clear();
    if (!CatchingFromStart)
        SetConsoleCtrlHandler(ConsoleEvent, TRUE);
}

TQuitSignals::~TQuitSignals()
{
    const std::lock_guard guard(Lock);
    if (!CatchingFromStart)
        SetConsoleCtrlHandler(ConsoleEvent, FALSE);
    Instance = nullptr;
    InstanceSignals = nullptr;
}

void TQuitSignals::CatchFromStart(std::initializer_list<int> signalNumbers)
{
    const std::lock_guard guard(Lock);
    if (CatchingFromStart || Instance != nullptr)
        throw std::logic_error("quit signals are caught already");
    CatchingFromStart = true;
    StartSignals = signalNumbers;
    SetConsoleCtrlHandler(ConsoleEvent, TRUE);
}

void TQuitSignals::EndCatchFromStart()
{
    const std::lock_guard guard(Lock);
    if (!CatchingFromStart || Instance != nullptr)
        return;
    SetConsoleCtrlHandler(ConsoleEvent, FALSE);
    CatchingFromStart = false;
    // An event no object took ends the program as the console's own handling would have, unless its
    // result is out.
    if (!Pending.empty() && !ExitCodeKept)
        ExitProcess(STATUS_CONTROL_C_EXIT);
}

void TQuitSignals::KeepExitCode()
{
    const std::lock_guard guard(Lock);
    ExitCodeKept = true;
}

bool TQuitSignals::QuitRequested()
{
    return FirstQuit != 0;
}

int TQuitSignals::FirstQuitSignal()
{
    return FirstQuit;
}

int TQuitSignals::WriteToStandardOutput(std::string_view bytes)
{
    // A console event interrupts no write; the program ends after the handler's wait at the latest.
    errno = 0;
    if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size() || std::fflush(stdout) != 0)
        return errno != 0 ? errno : EIO;
    return 0;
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

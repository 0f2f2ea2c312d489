#include "QuitSignals.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <system_error>

#include <QSocketNotifier>

#include <fcntl.h>
#include <unistd.h>

namespace {

// The pipe's write end while a TQuitSignals lives or CatchFromStart holds, -1 otherwise; read by the
// handler only.
volatile std::sig_atomic_t WriteEnd = -1;

// The first quit signal, set by the handler; 0 until one came.
volatile std::sig_atomic_t FirstQuit = 0;

// CatchFromStart's pipe (its read end, -1 when none) and its signals.
int StartReadEnd = -1;
std::vector<int> StartSignals;
bool ObjectLives = false;
bool ExitCodeKept = false;

void Record(int signalNumber, siginfo_t* info, void*)
{
    // The kernel sends SIGXFSZ in the name of the process whose write passed the file-size limit: that
    // write fails with EFBIG and is reported as any failed write (a history that cannot grow); only
    // SIGXFSZ sent by another process asks the program to end.
    if (signalNumber == SIGXFSZ && info != nullptr && info->si_code == SI_USER && info->si_pid == getpid())
        return;
    if (FirstQuit == 0)
        FirstQuit = signalNumber;
    const int savedErrno = errno;
    const unsigned char number = static_cast<unsigned char>(signalNumber);
    // A full pipe drops the signal: dozens are already waiting to be handled.
    [[maybe_unused]] const ssize_t written = write(WriteEnd, &number, 1);
    errno = savedErrno;
}

// Makes the pipe; answers its read end.
int MakePipe()
{
    int ends[2];
    if (pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0)
        throw std::system_error(errno, std::generic_category(), "pipe for quit signals");
    WriteEnd = ends[1];
    return ends[0];
}

// Catches `signalNumber` with Record; answers its earlier handling. A signal the program was started
// with ignored stays ignored: under nohup, SIGHUP must not end it.
struct sigaction Catch(int signalNumber)
{
    struct sigaction earlier {};
    sigaction(signalNumber, nullptr, &earlier);
    if (earlier.sa_handler == SIG_IGN)
        return earlier;
    struct sigaction action {};
    action.sa_sigaction = Record;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART | SA_SIGINFO;
    sigaction(signalNumber, &action, nullptr);
    return earlier;
}

}  // namespace

TQuitSignals::TQuitSignals(std::initializer_list<int> signalNumbers, QObject* parent) : QObject(parent)
{
    if (ObjectLives || (WriteEnd >= 0 && StartReadEnd < 0))
        throw std::logic_error("quit signals are caught already");
    OwnsPipe = StartReadEnd < 0;
    ReadEnd = OwnsPipe ? MakePipe() : StartReadEnd;
    ObjectLives = true;
    Notifier = new QSocketNotifier(ReadEnd, QSocketNotifier::Read, this);
    connect(Notifier, &QSocketNotifier::activated, this, &TQuitSignals::Deliver);
    for (const int signalNumber : signalNumbers)
        Earlier.emplace_back(signalNumber, Catch(signalNumber));
}

TQuitSignals::~TQuitSignals()
{
    for (const auto& [signalNumber, earlier] : Earlier)
        sigaction(signalNumber, &earlier, nullptr);
    ObjectLives = false;
    if (!OwnsPipe)
        return;
    const int writeEnd = WriteEnd;
    WriteEnd = -1;
    close(writeEnd);
    close(ReadEnd);
}

void TQuitSignals::CatchFromStart(std::initializer_list<int> signalNumbers)
{
    if (WriteEnd >= 0)
        throw std::logic_error("quit signals are caught already");
    StartReadEnd = MakePipe();
    sigset_t caught;
    sigemptyset(&caught);
    for (const int signalNumber : signalNumbers)
        if (Catch(signalNumber).sa_handler != SIG_IGN) {
            StartSignals.push_back(signalNumber);
            sigaddset(&caught, signalNumber);
        }
    // A program started with these signals blocked would hold one sent before `main` for good; caught
    // now, it is taken at once.
    sigprocmask(SIG_UNBLOCK, &caught, nullptr);
}

void TQuitSignals::EndCatchFromStart()
{
    if (StartReadEnd < 0 || ObjectLives)
        return;
    // With the result out, a signal on the way out must not turn it into 128 + N.
    for (const int signalNumber : StartSignals)
        std::signal(signalNumber, ExitCodeKept ? SIG_IGN : SIG_DFL);
    unsigned char number = 0;
    const bool caught = read(StartReadEnd, &number, 1) == 1;
    const int writeEnd = WriteEnd;
    WriteEnd = -1;
    close(writeEnd);
    close(StartReadEnd);
    StartReadEnd = -1;
    if (caught && !ExitCodeKept)
        raise(number);
}

void TQuitSignals::KeepExitCode()
{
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
    // Without SA_RESTART a write waiting for the reader ends with EINTR, or with what it wrote so far.
    for (int signalNumber = 1; signalNumber < NSIG; ++signalNumber) {
        struct sigaction action {};
        if (sigaction(signalNumber, nullptr, &action) != 0 || (action.sa_flags & SA_SIGINFO) == 0 ||
            action.sa_sigaction != Record)
            continue;
        action.sa_flags &= ~SA_RESTART;
        sigaction(signalNumber, &action, nullptr);
    }
    while (!bytes.empty()) {
        if (FirstQuit != 0)
            return EINTR;
        const ssize_t written = write(STDOUT_FILENO, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR)
            return errno;
        if (written > 0)
            bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

void TQuitSignals::Deliver()
{
    unsigned char numbers[64];
    ssize_t count;
    while ((count = read(ReadEnd, numbers, sizeof numbers)) > 0 || (count < 0 && errno == EINTR))
        for (ssize_t i = 0; i < count; ++i)
            emit Received(numbers[i]);
}

std::string SignalName(int signalNumber)
{
    const char* name = sigabbrev_np(signalNumber);
    return name != nullptr ? name : "?";
}

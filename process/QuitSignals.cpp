#include "QuitSignals.h"

#include <cerrno>
#include <stdexcept>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace {

// The pipe's write end while a TQuitSignals lives, -1 otherwise; read by the handler only.
volatile std::sig_atomic_t WriteEnd = -1;

void Record(int signalNumber)
{
    const int savedErrno = errno;
    const unsigned char number = static_cast<unsigned char>(signalNumber);
    // A full pipe drops the signal: dozens are already waiting to be handled.
    [[maybe_unused]] const ssize_t written = write(WriteEnd, &number, 1);
    errno = savedErrno;
}

}  // namespace

TQuitSignals::TQuitSignals(std::initializer_list<int> signalNumbers, QObject* parent) : QObject(parent)
{
    if (WriteEnd >= 0)
        throw std::logic_error("quit signals are caught already");
    int ends[2];
    if (pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0)
        throw std::system_error(errno, std::generic_category(), "pipe for quit signals");
    ReadEnd = ends[0];
    WriteEnd = ends[1];
    Notifier = new QSocketNotifier(ReadEnd, QSocketNotifier::Read, this);
    connect(Notifier, &QSocketNotifier::activated, this, &TQuitSignals::Deliver);

    struct sigaction action {};
    action.sa_handler = Record;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signalNumber : signalNumbers) {
        struct sigaction earlier {};
        sigaction(signalNumber, &action, &earlier);
        Earlier.emplace_back(signalNumber, earlier);
    }
}

TQuitSignals::~TQuitSignals()
{
    for (const auto& [signalNumber, earlier] : Earlier)
        sigaction(signalNumber, &earlier, nullptr);
    const int writeEnd = WriteEnd;
    WriteEnd = -1;
    close(writeEnd);
    close(ReadEnd);
}

void TQuitSignals::Deliver()
{
    unsigned char numbers[64];
    ssize_t count;
    while ((count = read(ReadEnd, numbers, sizeof numbers)) > 0 || (count < 0 && errno == EINTR))
        for (ssize_t i = 0; i < count; ++i)
            emit Received(numbers[i]);
}

// Quit signals reach the event loop, and an attempt they stop leaves the port as it found it.

#include <csignal>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include <QSignalSpy>

#include <gtest/gtest.h>

#include "FarEnd.h"
#include "ProgramExchange.h"
#include "QuitSignals.h"

namespace {

volatile std::sig_atomic_t EarlierHandlerRan = 0;

void EarlierHandler(int)
{
    EarlierHandlerRan = 1;
}

}  // namespace

TEST(QuitSignals, EachSignalReachesTheEventLoopAndTheEarlierHandlingComesBack)
{
    std::signal(SIGHUP, EarlierHandler);
    {
        TQuitSignals quit;
        QSignalSpy received(&quit, &TQuitSignals::Received);
        std::raise(SIGHUP);
        std::raise(SIGTERM);
        std::raise(SIGINT);
        EXPECT_TRUE(received.isEmpty()) << "the handler only records; the event loop delivers";
        while (received.size() < 3 && received.wait(5000)) {
        }
        ASSERT_EQ(received.size(), 3);
        EXPECT_EQ(received[0][0].toInt(), SIGHUP);
        EXPECT_EQ(received[1][0].toInt(), SIGTERM);
        EXPECT_EQ(received[2][0].toInt(), SIGINT);
        EXPECT_EQ(EarlierHandlerRan, 0);
        EXPECT_THROW(TQuitSignals second, std::logic_error);
    }
    std::raise(SIGHUP);
    EXPECT_EQ(EarlierHandlerRan, 1);
    std::signal(SIGHUP, SIG_DFL);

    // A new object may catch them again once the first has gone.
    TQuitSignals again({SIGHUP});
    QSignalSpy received(&again, &TQuitSignals::Received);
    std::raise(SIGHUP);
    EXPECT_TRUE(received.wait(5000));
}

TEST(QuitSignals, AnInterruptedAttemptClosesThePortAsFoundAndWritesNothingMore)
{
    TFarEnd farEnd;
    termios unusual = farEnd.DeviceSettings();
    cfsetispeed(&unusual, B9600);
    cfsetospeed(&unusual, B9600);
    unusual.c_lflag |= ICANON | ECHO;
    farEnd.SetDeviceSettings(unusual);
    const termios before = farEnd.DeviceSettings();

    // Interrupted while opening (nothing opened yet), while sending, and while waiting.
    for (const int ticks : {0, 5, 190}) {
        SCOPED_TRACE(ticks);
        TSerialPort port;
        port.SetBaudRate(TProgramExchange::SondeBaudRate);
        port.SetPort(QString::fromStdString(farEnd.DevicePath()));
        TProgramExchange exchange;
        std::vector<TProgramResult> results;
        QObject::connect(&exchange, &TProgramExchange::Finished, [&](TProgramResult r) { results.push_back(r); });
        exchange.Start(ReferenceSetup, port);
        for (int tick = 0; tick < ticks; ++tick)
            exchange.Tick();
        farEnd.Receive(ReferenceSetup.size(), std::chrono::milliseconds(50));

        exchange.Interrupt();
        EXPECT_EQ(results, std::vector<TProgramResult>{prNone});
        EXPECT_FALSE(exchange.IsRunning());
        EXPECT_FALSE(port.IsOpen());
        EXPECT_TRUE(SameSettings(farEnd.DeviceSettings(), before));
        exchange.Interrupt();
        EXPECT_EQ(results.size(), 1u) << "a second interrupt does nothing";
        EXPECT_EQ(farEnd.Receive(1, std::chrono::milliseconds(50)), "");

        TSerialPort next;  // the exclusive hold is gone
        EXPECT_NO_THROW(next.OpenPort(QString::fromStdString(farEnd.DevicePath())));
    }
}

// A signal caught from the start, before the result is out, ends the program by that signal; once
// the program has said its result, neither that one nor a later one changes its exit code.
TEST(QuitSignals, OnceTheResultIsOutASignalNoLongerEndsTheProgram)
{
    for (const bool resultOut : {false, true}) {
        SCOPED_TRACE(resultOut);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            TQuitSignals::CatchFromStart({SIGHUP});
            std::raise(SIGHUP);
            if (resultOut)
                TQuitSignals::KeepExitCode();
            TQuitSignals::EndCatchFromStart();
            std::raise(SIGHUP);
            _exit(TQuitSignals::QuitRequested() ? 7 : 8);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        if (resultOut) {
            ASSERT_TRUE(WIFEXITED(status));
            EXPECT_EQ(WEXITSTATUS(status), 7);
        } else {
            ASSERT_TRUE(WIFSIGNALED(status));
            EXPECT_EQ(WTERMSIG(status), SIGHUP);
        }
    }
}

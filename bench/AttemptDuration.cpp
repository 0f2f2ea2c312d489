// Measures how long whole programming attempts take at a given tick against a simulated sonde on a
// pseudo-terminal, beside the nominal 429 ticks.
//
// attempt-duration [ATTEMPTS [TICK_MS]]   (defaults: 3 attempts at 20 ms)

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include <QCoreApplication>
#include <QSocketNotifier>

#include "ProgramExchange.h"
#include "SimulatedSonde.h"

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const int attempts = argc > 1 ? std::atoi(argv[1]) : 3;
    const int tickMs = argc > 2 ? std::atoi(argv[2]) : TProgramExchange::DefaultTickMs;
    // The start settings with the callsign TEST.
    const std::string setup =
        "/06643A981962027FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF0B020032C71B0075000000010000000100000001000000010000"
        "0001000000010000000100000001000000010000000100000001000000010000000100000001";
    const int ticks = 1 + static_cast<int>(setup.size()) + 1 + TProgramExchange::WaitTickCount;

    std::ostringstream log;
    TSimulatedSonde sonde({}, log);
    QSocketNotifier input(sonde.Fd(), QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] { input.setEnabled(sonde.Service()); });

    TSerialPort port;
    port.SetBaudRate(TProgramExchange::SondeBaudRate);
    port.SetPort(QString::fromStdString(sonde.DevicePath()));
    TProgramExchange exchange(tickMs);
    // The longest pause between two progress steps of an attempt, and the step after it.
    std::chrono::steady_clock::time_point lastStep;
    double longestPause = 0;
    int step = 0;
    int stepAfterPause = 0;
    QObject::connect(&exchange, &TProgramExchange::ProgressChanged, [&] {
        const auto now = std::chrono::steady_clock::now();
        const double pause = std::chrono::duration<double, std::milli>(now - lastStep).count();
        if (step > 1 && pause > longestPause) {
            longestPause = pause;
            stepAfterPause = step;
        }
        lastStep = now;
        ++step;
    });
    std::printf("%d ticks of %d ms: nominal %d ms\n", ticks, tickMs, ticks * tickMs);
    for (int attempt = 1; attempt <= attempts; ++attempt) {
        port.Close();
        step = 0;
        longestPause = 0;
        const auto started = std::chrono::steady_clock::now();
        const TProgramResult result = exchange.Run(setup, port);
        const auto took = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started);
        std::printf("attempt %d: %.1f ms (%+.1f ms, %.3f ms a tick; longest pause %.1f ms before step %d)%s\n",
                    attempt, took.count(), took.count() - ticks * tickMs, took.count() / ticks, longestPause,
                    stepAfterPause, result == prSuccess ? "" : "  NOT ACCEPTED");
    }
    return 0;
}

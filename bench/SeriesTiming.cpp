// Measures a series of sondes against a simulated sonde on a pseudo-terminal whose cable the
// measurement pulls out and plugs in again as soon as the series asks for the next sonde: how long
// from the cable appearing to the attempt starting, and what the series costs per sonde beyond the
// exchanges themselves (the finder's looks, the history, the flight sheets).
//
// series-timing [SONDES [TICK_MS]]   (defaults: 12 sondes at 20 ms)

#include "SeriesRun.h"
#include "SimulatedSonde.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace {

using TClock = std::chrono::steady_clock;

double Ms(TClock::duration duration)
{
    return std::chrono::duration<double, std::milli>(duration).count();
}

// The cable as the measurement plugs it: the sonde's device listed or not.
class TPluggedCable : public TSerialDeviceSource {
public:
    TSerialDeviceList Devices() const override { return List; }
    TSerialDeviceList List;
};

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const int count = argc > 1 ? std::atoi(argv[1]) : 12;
    const int tickMs = argc > 2 ? std::atoi(argv[2]) : TProgramExchange::DefaultTickMs;

    std::ostringstream log;
    TSimulatedSonde sonde({}, log);
    QSocketNotifier input(sonde.Fd(), QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] { input.setEnabled(sonde.Service()); });
    const TSerialDevice device{QString::fromStdString(sonde.DevicePath()), {}, {}, {}, {}, {}, {}};

    TSetup setup = StartSetup();
    setup.Transmission.Mode = TTransmissionMode::Serial;
    setup.Transmission.Identifier = "N01";
    QTemporaryDir folder;
    TSeriesOptions options;
    options.TickMs = tickMs;
    options.History = folder.filePath("history.sqlite").toStdString();
    options.SheetFolder = folder.path();
    TPluggedCable cable;
    TSeriesRun run(SeriesSetups(setup.Transmission, setup.Channels, CountedSeries("K5-0001", count, "N01"), {},
                                HistoryProgramCommandLine, std::nullopt),
                   options, cable);

    // The operator: pulls the last sonde's cable out, and plugs the next one in once the series has
    // seen it go (two looks).
    TClock::time_point plugged, started, seriesStart = TClock::now();
    double exchanges = 0, longestStart = 0, startSum = 0;
    int attempts = 0;
    QObject::connect(&run, &TSeriesRun::WaitingForCable, [&](int) {
        cable.List = {};
        QTimer::singleShot(3 * options.PollMs, [&] {
            cable.List = {device};
            plugged = TClock::now();
        });
    });
    QObject::connect(&run, &TSeriesRun::AttemptStarted, [&](int, const QString&) {
        started = TClock::now();
        const double toStart = Ms(started - plugged);
        longestStart = std::max(longestStart, toStart);
        startSum += toStart;
        ++attempts;
    });
    QObject::connect(&run, &TSeriesRun::SondeProgrammed, [&](int, qint64, const QString&) {
        exchanges += Ms(TClock::now() - started);
    });
    QObject::connect(&run, &TSeriesRun::Finished, &application, &QCoreApplication::quit);
    seriesStart = TClock::now();
    run.Start();
    application.exec();
    const double total = Ms(TClock::now() - seriesStart);
    // The operator's own pause before each plug-in is hers, not the series'.
    const double operatorPauses = count * 3.0 * options.PollMs;
    const double beyond = (total - exchanges - operatorPauses) / count;
    std::printf("%d sondes at %d ms a tick: %.0f ms in all, %.0f ms in the exchanges\n", count, tickMs, total, exchanges);
    std::printf("cable to attempt: mean %.0f ms, longest %.0f ms (goal < 1000 ms) %s\n", startSum / attempts,
                longestStart, longestStart < 1000 ? "ok" : "OVER");
    std::printf("beyond the exchanges: %.0f ms a sonde (goal < 5000 ms) %s\n", beyond, beyond < 5000 ? "ok" : "OVER");
    return longestStart < 1000 && beyond < 5000 ? 0 : 1;
}

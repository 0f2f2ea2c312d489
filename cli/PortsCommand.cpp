/*
 * Looks for serial ports in three ways and prints what it finds: a search that tries ports, a
 * listing of the devices without opening them, and a wait for a cable to be unplugged and plugged
 * in again. RunPorts parses the options, rejects combinations that do not fit and picks one way;
 * the listing ends at once, while the two searches run under a TQuitWatch. After a search the quit
 * signal is looked at before the result. Results go to standard output, prompts and explanations
 * to standard error.
 */
#include "CommandLine.h"
#include "Commands.h"
#include "JsonOutput.h"
#include "QuitWatch.h"

#include "PortFinder.h"
#include "PortSearch.h"
#include "ProgramExchange.h"
#include "SerialDevices.h"

#include <QCoreApplication>

#include <iostream>

namespace {

// This unit's texts, under the context the catalogues keep them in.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(PortsCommand)
};

// One object per device, its keys in the order of the description; what the system does not tell is null.
QCborArray DevicesJson(const TSerialDeviceList& devices)
{
    // An empty text counts as not told.
    const auto textOrNull = [](const QString& text) { return text.isEmpty() ? QCborValue() : QCborValue(text); };
    // The optional is tested, not the number, so an id of 0 stays 0; 0x0403 becomes the number
    // 1027.
    const auto numberOrNull = [](std::optional<quint16> number) {
        return number ? QCborValue(static_cast<int>(*number)) : QCborValue();
    };
    QCborArray array;
    for (const TSerialDevice& device : devices)
        array.append(QCborMap{{"path", device.Path},
                              {"description", textOrNull(device.Description)},
                              {"manufacturer", textOrNull(device.Manufacturer)},
                              {"serial_number", textOrNull(device.SerialNumber)},
                              {"vendor_id", numberOrNull(device.VendorId)},
                              {"product_id", numberOrNull(device.ProductId)},
                              {"by_id", textOrNull(device.ById)}});
    return array;
}

// The seconds --timeout allows the cable to go and come: 1 to 3600.
int FindSeconds(const QCommandLineParser& parser, const QCommandLineOption& timeout)
{
    return BoundedOptionValue(parser, timeout, 1, 3600);
}

// ports --find: the device whose cable is unplugged and plugged in again, by its stable name.
int FindPort(int seconds, bool json)
{
    const TSystemSerialDevices devices;
    TPortFinder finder(devices);
    // The prompt comes once the devices are recorded: a cable pulled before would never be seen going.
    QObject::connect(&finder, &TPortFinder::Watching,
                     [] { std::cerr << PlugAgainText().toStdString() << std::endl; });
    QObject::connect(&finder, &TPortFinder::Went,
                     [](const QString& path) { std::cerr << DeviceWentText(path).toStdString() << std::endl; });
    // The path as it came is kept beside Run's answer, since the closing message is given both.
    QString came;
    QObject::connect(&finder, &TPortFinder::Came, [&came](const QString& path) { came = path; });
    // Declared after the finder, so it is destroyed first and never calls Interrupt on a finder
    // that is gone.
    const TQuitWatch quit([&finder] { finder.Interrupt(); });
    // Run is given a number of polls, not a time: the seconds become milliseconds, divided by the
    // poll interval and rounded down. At the limit of 3600 seconds the product is 3600000, well
    // within an int.
    const QString found = finder.Run(seconds * 1000 / TPortFinder::DefaultPollMs);
    // Comes before the test for an empty name, so a stopped search is told as interrupted and not
    // as nothing plugged.
    if (quit.Signal() != 0) {
        const std::string message = InterruptedText(quit.Signal(), QT_TRANSLATE_NOOP("QuitWatch", "the search was stopped."));
        std::cerr << message << "\n";
        if (json)
            PrintOutcomeJson("interrupted", QString::fromStdString(message));
        return QuitExitCode(quit.Signal());
    }
    if (found.isEmpty()) {
        std::cerr << NothingPluggedText(seconds).toStdString() << "\n";
        if (json)
            PrintOutcomeJson("nothing plugged", NothingPluggedText(seconds));
        return ExitNothingPlugged;
    }
    // The explanation goes to standard error; standard output gets the found name alone, so a
    // script can take it as it is.
    std::cerr << FoundNameText(came, found).toStdString() << "\n";
    if (json)
        PrintJson(QCborMap{{"result", "found"}, {"port", found}});
    else
        std::cout << found.toStdString() << "\n";
    return ExitSuccess;
}

}  // namespace

int RunPorts(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        Texts::tr("Tries the ports COM1 to COM31 and prints those that open, one per line. With "
                  "--all lists every serial device of the machine instead, opening none."));
    const QCommandLineOption all(
        QStringLiteral("all"),
        Texts::tr("List every serial device of the machine: its path, a tab, then what the system "
                  "tells of it (description, manufacturer, serial number, VID:PID, by-id name)."));
    const QCommandLineOption find(
        QStringLiteral("find"),
        Texts::tr("Find the sonde's port by its cable: unplug it, then plug it in again; prints "
                  "the device that came, by its /dev/serial/by-id/ name where it has one."));
    const QCommandLineOption timeout(
        QStringLiteral("timeout"),
        Texts::tr("With --find, give up after SECONDS (default 60)."),
        QStringLiteral("SECONDS"), QStringLiteral("60"));
    parser.addOption(all);
    parser.addOption(find);
    parser.addOption(timeout);
    parser.addOption(JsonOption());
    if (!ParseCommandLine(parser, arguments))
        return ExitSuccess;
    if (parser.isSet(all) && parser.isSet(find))
        throw TUsageError(
            Texts::tr("--all and --find exclude each other").toStdString());
    if (parser.isSet(find))
        return FindPort(FindSeconds(parser, timeout), parser.isSet(JsonOption()));
    // Reached only without --find. The default of 60 does not count as set, so this catches only a
    // --timeout that was typed.
    if (parser.isSet(timeout))
        throw TUsageError(Texts::tr("--timeout is only for --find").toStdString());

    if (parser.isSet(all)) {
        const TSerialDeviceList devices = TSystemSerialDevices().Devices();
        if (parser.isSet(JsonOption()))
            PrintJson(DevicesJson(devices));
        else
            for (const TSerialDevice& device : devices)
                std::cout << DeviceListLine(device).toStdString() << "\n";
        return ExitSuccess;
    }

    // One port object, set to the exchange's speed, is handed to the search.
    TSerialPort port;
    port.SetBaudRate(TProgramExchange::SondeBaudRate);
    TPortSearch search;
    const TQuitWatch quit([&search] { search.Interrupt(); });
    const QStringList names = search.Run(port);
    // A stopped search prints no names, not even those found before the signal.
    if (quit.Signal() != 0) {
        const std::string message = InterruptedText(quit.Signal(), QT_TRANSLATE_NOOP("QuitWatch", "the search was stopped."));
        std::cerr << message << "\n";
        if (parser.isSet(JsonOption()))
            PrintOutcomeJson("interrupted", QString::fromStdString(message));
        return QuitExitCode(quit.Signal());
    }
    // Finding no port is no failure: without --json nothing is printed, and the exit code is still
    // success.
    if (parser.isSet(JsonOption()))
        PrintJson(JsonStrings(names));
    else
        for (const QString& name : names)
            std::cout << name.toStdString() << "\n";
    return ExitSuccess;
}

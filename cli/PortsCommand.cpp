#include "CommandLine.h"
#include "Commands.h"
#include "JsonOutput.h"
#include "QuitWatch.h"

#include "PortSearch.h"
#include "ProgramExchange.h"
#include "SerialDevices.h"

#include <iostream>

namespace {

// One object per device, its keys in the order of the description; what the system does not tell is null.
QCborArray DevicesJson(const TSerialDeviceList& devices)
{
    const auto textOrNull = [](const QString& text) { return text.isEmpty() ? QCborValue() : QCborValue(text); };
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

}  // namespace

int RunPorts(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription("Tries the ports COM1 to COM31 and prints those that open, one per line. "
                                     "With --all lists every serial device of the machine instead, opening none.");
    const QCommandLineOption all("all", "List every serial device of the machine: its path, a tab, then what the "
                                        "system tells of it (description, manufacturer, serial number, VID:PID, "
                                        "by-id name).");
    parser.addOption(all);
    parser.addOption(JsonOption);
    if (!ParseCommandLine(parser, arguments))
        return ExitSuccess;

    if (parser.isSet(all)) {
        const TSerialDeviceList devices = TSystemSerialDevices().Devices();
        if (parser.isSet(JsonOption))
            PrintJson(DevicesJson(devices));
        else
            for (const TSerialDevice& device : devices)
                std::cout << DeviceListLine(device).toStdString() << "\n";
        return ExitSuccess;
    }

    TSerialPort port;
    port.SetBaudRate(TProgramExchange::SondeBaudRate);
    TPortSearch search;
    const TQuitWatch quit([&search] { search.Interrupt(); });
    const QStringList names = search.Run(port);
    if (quit.Signal() != 0) {
        const std::string message = InterruptedText(quit.Signal(), "the search was stopped.");
        std::cerr << message << "\n";
        if (parser.isSet(JsonOption))
            PrintJson(QCborMap{{"result", "interrupted"}, {"message", QString::fromStdString(message)}});
        return QuitExitCode(quit.Signal());
    }
    if (parser.isSet(JsonOption))
        PrintJson(JsonStrings(names));
    else
        for (const QString& name : names)
            std::cout << name.toStdString() << "\n";
    return ExitSuccess;
}

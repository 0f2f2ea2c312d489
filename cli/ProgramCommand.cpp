#include "ProgramCommand.h"

#include "CommandLine.h"
#include "JsonOutput.h"
#include "SettingsOptions.h"

#include "OpenFailureGuidance.h"
#include "PortSearch.h"
#include "ProgramExchange.h"
#include "QuitSignals.h"

#include <csignal>
#include <cstring>
#include <functional>
#include <iostream>
#include <unistd.h>

namespace {

const QCommandLineOption PortOption("port", "Serial port: COMn, a device name under /dev, or a path.", "NAME");
const QCommandLineOption TickOption("tick-ms", "Milliseconds per tick of the exchange (the sonde's is 20).", "N",
                                    "20");

// The progress of an attempt on standard error: one line per action, with a bar on a terminal.
class TProgressDisplay {
public:
    TProgressDisplay(std::ostream& stream, bool terminal) : Stream(stream), Terminal(terminal) {}

    void Action(const QString& text)
    {
        EndLine();
        Text = text.toStdString();
        Shown = true;
        if (Terminal)
            Draw(0);
        else
            Stream << Text << "\n" << std::flush;
    }

    void Progress(int percent)
    {
        if (Terminal && Shown)
            Draw(percent);
    }

    void EndLine()
    {
        if (Terminal && Shown)
            Stream << "\n" << std::flush;
    }

private:
    void Draw(int percent)
    {
        constexpr int Width = 30;
        const int filled = percent * Width / 100;
        Stream << "\r" << Text << std::string(Text.size() < 22 ? 22 - Text.size() : 1, ' ') << "["
               << std::string(filled, '#') << std::string(Width - filled, '.') << "] " << percent << "%"
               << std::flush;
    }

    std::ostream& Stream;
    bool Terminal;
    std::string Text;
    bool Shown = false;
};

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

// While it lives, a quit signal calls `stop`, which ends the command's event loop; the first such signal
// is remembered.
class TQuitWatch {
public:
    explicit TQuitWatch(std::function<void()> stop) : Signals(QuitSignalNumbers)
    {
        QObject::connect(&Signals, &TQuitSignals::Received, [this, stop = std::move(stop)](int signalNumber) {
            if (First == 0)
                First = signalNumber;
            stop();
        });
    }
    // The first quit signal received, 0 when none came.
    int Signal() const { return First; }

private:
    TQuitSignals Signals;
    int First = 0;
};

// "Interrupted by SIGINT: " and `what`.
std::string InterruptedText(int signalNumber, const char* what)
{
    const char* name = sigabbrev_np(signalNumber);
    return std::string("Interrupted by SIG") + (name != nullptr ? name : "?") + ": " + what;
}

// How --json names a failed attempt's result.
QString ResultName(TProgramResult result)
{
    switch (result) {
    case prOpenFailed: return "open failed";
    case prWriteFailed: return "write failed";
    case prNoResponse: return "no response";
    case prInvalidResponse: return "invalid response";
    case prNone:
    case prSuccess: break;
    }
    return "internal error";
}

int TickInterval(const QCommandLineParser& parser)
{
    bool isNumber = false;
    const int tickMs = parser.value(TickOption).toInt(&isNumber);
    if (!isNumber || tickMs < 1 || tickMs > 1000)
        throw TUsageError("invalid value for --tick-ms: '" + parser.value(TickOption).toStdString() +
                          "' (expected 1 to 1000)");
    return tickMs;
}

}  // namespace

int ProgramExitCode(TProgramResult result)
{
    switch (result) {
    case prSuccess: return ExitSuccess;
    case prOpenFailed: return ExitOpenFailed;
    case prWriteFailed: return ExitWriteFailed;
    case prNoResponse: return ExitNoResponse;
    case prInvalidResponse: return ExitInvalidResponse;
    case prNone: break;
    }
    return ExitInternal;
}

TProgramOutcome ProgramSonde(const TProgramRequest& request, std::ostream& errors, bool errorsIsTerminal)
{
    TSerialPort port;
    port.SetBaudRate(TProgramExchange::SondeBaudRate);
    port.SetPort(request.PortName);
    TProgramExchange exchange(request.TickMs);
    TProgressDisplay display(errors, errorsIsTerminal);
    QObject::connect(&exchange, &TProgramExchange::ActionChanged, [&display](const QString& text) {
        display.Action(text);
    });
    QObject::connect(&exchange, &TProgramExchange::ProgressChanged, [&display](int percent) {
        display.Progress(percent);
    });

    const TQuitWatch quit([&exchange] { exchange.Interrupt(); });
    TProgramOutcome outcome{exchange.Run(request.SetupString, port), {}};
    display.EndLine();
    if (quit.Signal() != 0) {
        outcome.QuitSignal = quit.Signal();
        outcome.Message = InterruptedText(quit.Signal(), "the attempt was stopped and the port closed; program the sonde again.");
        errors << outcome.Message << "\n";
        return outcome;
    }
    if (outcome.Result == prSuccess)
        return outcome;
    outcome.Message = ProgramResultMessage(outcome.Result, request.PortName).toStdString();
    errors << outcome.Message << "\n";
    if (const auto& failure = exchange.OpenFailure()) {
        for (const QString& line : OpenFailureGuidance(*failure, request.PortName, TSystemSerialDevices().Devices()))
            errors << line.toStdString() << "\n";
        outcome.Message += " (" + std::string(failure->what()) +
                           (failure->SystemError() != 0 ? ": " + failure->SystemReason() : std::string()) + ")";
    }
    return outcome;
}

int RunProgramCommand(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription("Programs the sonde on a serial port: sends the setup string, checks the "
                                     "echo and prints the configuration string for Skyledger.");
    parser.addOption(PortOption);
    parser.addOption(TickOption);
    AddSettingsOptions(parser);
    parser.addOption(JsonOption);
    if (!ParseCommandLine(parser, arguments))
        return ExitSuccess;
    if (!parser.isSet(PortOption))
        throw TUsageError("missing --port NAME");
    const int tickMs = TickInterval(parser);
    const bool json = parser.isSet(JsonOption);

    TConfigStringGenerator generator;
    TSettingsRefusal refusal;
    if (const int refused = ApplySettingsOptions(parser, generator, refusal)) {
        std::cerr << refusal.Text;
        if (json)
            PrintJson(QCborMap{{"result", "refused"},
                               {"message", QString::fromStdString(refusal.Text).trimmed()}});
        return refused;
    }
    const TProgramOutcome outcome = ProgramSonde({generator.GetSetupString(), parser.value(PortOption), tickMs},
                                                 std::cerr, isatty(STDERR_FILENO) != 0);
    const std::string configuration = generator.GetConfigurationString();
    if (json && outcome.Result == prSuccess)
        PrintJson(QCborMap{{"result", "success"}, {"configuration", QString::fromStdString(configuration)}});
    else if (json)
        PrintJson(QCborMap{{"result", outcome.QuitSignal != 0 ? QStringLiteral("interrupted") : ResultName(outcome.Result)},
                           {"message", QString::fromStdString(outcome.Message)}});
    else if (outcome.Result == prSuccess)
        std::cout << (generator.TransmissionMode == 0 ? configuration : "<Serial port not yet supported in Skyledger>")
                  << "\n";
    return outcome.QuitSignal != 0 ? 128 + outcome.QuitSignal : ProgramExitCode(outcome.Result);
}

int RunPortsCommand(const QStringList& arguments)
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
        return 128 + quit.Signal();
    }
    if (parser.isSet(JsonOption))
        PrintJson(JsonStrings(names));
    else
        for (const QString& name : names)
            std::cout << name.toStdString() << "\n";
    return ExitSuccess;
}

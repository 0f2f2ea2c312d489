#include "ProgramCommand.h"

#include "CommandLine.h"
#include "Commands.h"
#include "JsonOutput.h"
#include "PortOptions.h"
#include "ProgressDisplay.h"
#include "QuitWatch.h"
#include "SettingsOptions.h"

#include "HistoryRecorder.h"
#include "OpenFailureGuidance.h"
#include "ProgramExchange.h"
#include "SerialDevices.h"

#include <QCoreApplication>

#include <iostream>
#include <unistd.h>

namespace {

// How the attempt ends on a quit signal.
const char* const Stopped =
    QT_TRANSLATE_NOOP("QuitWatch", "the attempt was stopped and the port closed; program the sonde again.");

// Says on standard error why the attempt was not recorded, once.
void ReportHistoryFailure(std::optional<THistoryRecorder>& record)
{
    if (record)
        if (const std::string failure = record->TakeFailure(); !failure.empty())
            std::cerr << "nimbrel-k5 program: " << failure << "\n";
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
    TProgramOutcome outcome;
    outcome.Result = exchange.Run(request.SetupString, port);
    outcome.Trace = exchange.Trace();
    display.EndLine();
    if (quit.Signal() != 0) {
        outcome.QuitSignal = quit.Signal();
        outcome.Message = InterruptedText(quit.Signal(), Stopped, false);
        errors << InterruptedText(quit.Signal(), Stopped) << "\n";
        return outcome;
    }
    if (outcome.Result == prSuccess)
        return outcome;
    errors << ProgramResultMessage(outcome.Result, request.PortName).toStdString() << "\n";
    for (const QString& line :
         ResultGuidance(outcome.Result, exchange.OpenFailure(), request.PortName, TSystemSerialDevices().Devices()))
        errors << line.toStdString() << "\n";
    outcome.Message = ProgramResultDetail(outcome.Result, request.PortName, exchange.OpenFailure()).toStdString();
    return outcome;
}

int RunProgram(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QCoreApplication::translate("ProgramCommand",
                                    "Programs the sonde on a serial port: sends the setup string, checks the echo "
                                    "and prints the configuration string for Skyledger."));
    const QCommandLineOption noHistory(
        QStringLiteral("no-history"),
        QCoreApplication::translate("ProgramCommand", "Record nothing in the programming history."));
    parser.addOption(PortNameOption());
    parser.addOption(TickMsOption());
    parser.addOption(noHistory);
    AddSettingsOptions(parser);
    parser.addOption(JsonOption());
    if (!ParseCommandLine(parser, arguments))
        return ExitSuccess;
    if (!parser.isSet(PortNameOption()))
        throw TUsageError(MissingPortText());
    const int tickMs = TickMsValue(parser);
    const bool json = parser.isSet(JsonOption());

    TConfigStringGenerator generator;
    TSettingsRefusal refusal;
    TProfile setup;
    if (const int refused = ApplySettingsOptions(parser, generator, refusal, setup)) {
        std::cerr << refusal.Text;
        if (json)
            PrintOutcomeJson("refused", QString::fromStdString(refusal.Text).trimmed());
        return refused;
    }
    const QString port = parser.value(PortNameOption());
    // The row is written beside the exchange: the attempt never waits for the history, and a quit
    // signal ends any wait for it at once.
    std::optional<THistoryRecorder> record;
    if (!parser.isSet(noHistory))
        record.emplace(HistoryPath(),
                       HistoryAttempt(HistoryProgramCommandLine, port.toStdString(), setup.Transmission, generator,
                                      ProfileFile(parser)),
                       &TQuitSignals::QuitRequested);
    const TProgramOutcome outcome =
        ProgramSonde({generator.GetSetupString(), port, tickMs}, std::cerr, isatty(STDERR_FILENO) != 0);
    // The sonde has its answer: a quit signal from now on must not tell the operator to program it again.
    TQuitSignals::KeepExitCode();
    const TProgramResult endedAs = outcome.QuitSignal != 0 ? prNone : outcome.Result;
    if (record)
        record->End(endedAs, outcome.Message, outcome.Trace);
    ReportHistoryFailure(record);
    const std::string configuration = generator.GetConfigurationString();
    if (json && outcome.Result == prSuccess)
        PrintJson(QCborMap{{"result", "success"}, {"configuration", QString::fromStdString(configuration)}});
    else if (json)
        PrintOutcomeJson(ProgramResultName(endedAs), QString::fromStdString(outcome.Message));
    else if (outcome.Result == prSuccess)
        std::cout << configuration << "\n";
    // Scripts get the configuration string in either mode; a person reads the window's notice when
    // Skyledger cannot take it yet.
    if (outcome.Result == prSuccess && !generator.SkyledgerReadsOutput())
        std::cerr << CoreLine(generator.SuccessText()) << "\n";
    return outcome.QuitSignal != 0 ? QuitExitCode(outcome.QuitSignal) : ProgramExitCode(outcome.Result);
}

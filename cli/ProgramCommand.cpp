/*
 * Runs one programming attempt from parsed options to exit code. RunProgram reads port, tick and
 * setup, lets the site's rules and the shared-name check refuse, and only then begins a history
 * record and calls ProgramSonde, which drives the exchange and reports progress and failure on a
 * stream. The outcome it returns feeds the record, the printed result and the exit code in turn.
 * The order matters: refusals come before the record and the exchange, so a refused command sends
 * nothing and leaves no history row.
 */
#include "ProgramCommand.h"

#include "CommandLine.h"
#include "Commands.h"
#include "JsonOutput.h"
#include "PortOptions.h"
#include "ProgressDisplay.h"
#include "QuitWatch.h"
#include "IdentityOptions.h"
#include "SettingsOptions.h"

#include "NetworkConnection.h"
#include "NetworkSharedName.h"
#include "SharedName.h"

#include "OpenFailureGuidance.h"
#include "ProgramExchange.h"
#include "SerialDevices.h"

#include <QCoreApplication>

#include <iostream>
#include <unistd.h>

namespace {

// This unit's texts, under the context the catalogues keep them in.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(ProgramCommand)
};

} // namespace

std::string StoppedAttemptText(int signalNumber, bool translated)
{
    return InterruptedText(signalNumber,
                           QT_TRANSLATE_NOOP("QuitWatch",
                                             "the attempt was stopped and the port closed; program the sonde again."),
                           translated);
}

int ReadSondeSetup(const QCommandLineParser& parser, const QCommandLineOption& sondeLabel, TSondeSetup& setup)
{
    TSettingsRefusal refusal;
    // The code is held until the end of the method, so that one place prints a refusal, be it of
    // the settings or of the site.
    int refused = ApplySettingsOptions(parser, setup.Generator, refusal, setup.Setup);
    setup.Site = ReadSiteSettings();
    setup.Identity = IdentityOfOptions(parser, sondeLabel, setup.Site);
    // Asked only when the settings were accepted; a refused setting keeps its own text and exit
    // code.
    if (refused == ExitSuccess && setup.Site.SondeRequired && !setup.Identity.Sonde) {
        // The text takes the option's own first name, since the caller chooses the label option:
        // one made as `sonde` reads --sonde. The newline is added because the text is printed as
        // it stands below; the JSON message has it trimmed.
        refusal.Text = Texts::tr("This site keeps the sonde with each attempt: give its label "
                                 "with --%1.")
                           .arg(sondeLabel.names().front())
                           .toStdString() +
                       "\n";
        refused = ExitRefused;
    }
    if (refused != ExitSuccess) {
        std::cerr << refusal.Text;
        if (parser.isSet(JsonOption()))
            PrintOutcomeJson("refused", QString::fromStdString(refusal.Text).trimmed());
    }
    return refused;
}

int RefuseSharedName(const char* command, const QCommandLineParser& parser, const QString& port,
                     const TSondeSetup& setup)
{
    // Asked first, so with --allow-shared-name neither the history nor the network is looked at.
    if (parser.isSet(AllowSharedNameOption()))
        return ExitSuccess;
    // This attempt is built only to be compared, not recorded, and names no profile file.
    const std::optional<THistoryEntry> other = SharedNameOnNetwork(
        HistoryPath(), ReadNetworkSetting(), HistoryAttempt(HistoryProgramCommandLine, port.toStdString(), setup.Setup.Transmission,
                                      setup.Setup.Channels, setup.Generator, std::nullopt, setup.Identity),
        setup.Site.SharedNameHours);
    if (!other)
        return ExitSuccess;
    const QString message =
        SharedNameText(*other) + " " +
        Texts::tr("Two sondes sending one name merge into one track; nothing was "
                  "sent. --allow-shared-name programs the sonde all the same.");
    std::cerr << "nimbrel-k5 " << command << ": " << message.toStdString() << "\n";
    if (parser.isSet(JsonOption()))
        PrintOutcomeJson(SharedNameResult, message);
    return ExitSharedName;
}

QCommandLineOption NoHistoryOption()
{
    return {QStringLiteral("no-history"),
            Texts::tr("Record nothing in the programming history.")};
}

// Keeps a reference to the parser and the bare pointer to the command's name, so both must outlive
// the record.
TCommandRecord::TCommandRecord(const char* command, const QCommandLineParser& parser)
    : Command(command), Parser(parser)
{
}

void TCommandRecord::Begin(const QString& port, const TSondeSetup& setup)
{
    // A quit signal ends any wait for the history at once.
    if (!Parser.isSet(NoHistoryOption()))
        Record.emplace(HistoryPath(),
                       HistoryAttempt(HistoryProgramCommandLine, port.toStdString(), setup.Setup.Transmission,
                                      setup.Setup.Channels, setup.Generator, ProfileFile(Parser), setup.Identity),
                       &TQuitSignals::QuitRequested);
}

void TCommandRecord::End(TProgramResult result, const std::string& message, const TExchangeTrace& trace)
{
    // Empty with --no-history, or when Begin was not called.
    if (!Record)
        return;
    Record->End(result, message, trace);
    if (const std::string failure = Record->TakeFailure(); !failure.empty())
        std::cerr << "nimbrel-k5 " << Command << ": " << failure << "\n";
    // Emptied so that a second End does nothing.
    Record.reset();
}

int ProgramExitCode(TProgramResult result)
{
    switch (result) {
    case prSuccess: return ExitSuccess;
    case prOpenFailed: return ExitOpenFailed;
    case prWriteFailed: return ExitWriteFailed;
    case prNoResponse: return ExitNoResponse;
    case prInvalidResponse: return ExitInvalidResponse;
    // prNone leaves the switch and ends as ExitInternal, like a value outside the list. With no
    // default case, a compiler that checks enum switches can point out a new result that has no
    // exit code.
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

    // Declared after the exchange, so it is gone before the exchange is.
    const TQuitWatch quit([&exchange] { exchange.Interrupt(); });
    TProgramOutcome outcome;
    outcome.Result = exchange.Run(request.SetupString, port);
    // Taken before the outcomes part, so a stopped or failed attempt has its trace too.
    outcome.Trace = exchange.Trace();
    // Comes before any message, which would otherwise be written on the bar's line.
    display.EndLine();
    if (quit.Signal() != 0) {
        outcome.QuitSignal = quit.Signal();
        // One event in two wordings: English for the history, the user's language for the stream.
        outcome.Message = StoppedAttemptText(quit.Signal(), false);
        errors << StoppedAttemptText(quit.Signal()) << "\n";
        return outcome;
    }
    if (outcome.Result == prSuccess)
        return outcome;
    const std::optional<TLineFailure>& line = outcome.Trace.LineFailure;
    errors << ProgramResultMessage(outcome.Result, request.PortName, line).toStdString() << "\n";
    // The `line` handed to ResultGuidance is the failure above: the loop's own `line` exists only
    // in the body, after the range is evaluated.
    for (const QString& line :
         ResultGuidance(outcome.Result, exchange.OpenFailure(), line, request.PortName, TSystemSerialDevices().Devices()))
        errors << line.toStdString() << "\n";
    outcome.Message = ProgramResultDetail(outcome.Result, request.PortName, exchange.OpenFailure(), line).toStdString();
    return outcome;
}

int RunProgram(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        Texts::tr("Programs the sonde on a serial port: sends the setup string, checks the echo "
                  "and prints the configuration string for Skyledger."));
    parser.addOption(PortNameOption());
    parser.addOption(TickMsOption());
    parser.addOption(NoHistoryOption());
    AddSettingsOptions(parser);
    const QCommandLineOption sondeLabel = SondeLabelOption(QStringLiteral("sonde"));
    AddIdentityOptions(parser, sondeLabel);
    parser.addOption(JsonOption());
    if (!ParseCommandLine(parser, arguments))
        return ExitSuccess;
    // Read before the settings are applied, so a missing port is told ahead of any refusal of the
    // settings.
    const QString port = PortValue(parser, ReadSiteSettings());
    const int tickMs = TickMsValue(parser);
    const bool json = parser.isSet(JsonOption());

    TSondeSetup sonde;
    // The code is tested as a number here, so ExitSuccess must be zero for the command to go on.
    if (const int refused = ReadSondeSetup(parser, sondeLabel, sonde))
        return refused;
    const TConfigStringGenerator& generator = sonde.Generator;
    if (const int shared = RefuseSharedName("program", parser, port, sonde))
        return shared;
    TCommandRecord record("program", parser);
    record.Begin(port, sonde);
    const TProgramOutcome outcome =
        ProgramSonde({generator.GetSetupString(), port, tickMs}, std::cerr, isatty(STDERR_FILENO) != 0);
    // The sonde has its answer: a quit signal from now on must not tell the operator to program it again.
    TQuitSignals::KeepExitCode();
    // An interrupted attempt is recorded, and named in the JSON, as prNone, whatever Run answered.
    const TProgramResult endedAs = outcome.QuitSignal != 0 ? prNone : outcome.Result;
    record.End(endedAs, outcome.Message, outcome.Trace);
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
    // The signal decides first: prNone would otherwise turn an interruption into ExitInternal.
    return outcome.QuitSignal != 0 ? QuitExitCode(outcome.QuitSignal) : ProgramExitCode(outcome.Result);
}

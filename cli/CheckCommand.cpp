/*
 * Runs the port check from the command line: it reads the options, refuses combinations that make
 * no sense, lets TPortCheck work through its steps and prints the report as text or JSON. The step
 * that failed decides the exit code. With --sonde it first builds the setup to send, and the
 * check's two signals open and close the history record around the attempt. A quit signal
 * interrupts the check and takes the place of the report, unless the sonde's attempt had already
 * ended without one.
 */
#include "CommandLine.h"
#include "Commands.h"
#include "IdentityOptions.h"
#include "JsonOutput.h"
#include "PortOptions.h"
#include "ProgramCommand.h"
#include "QuitWatch.h"
#include "SettingsOptions.h"

#include "PortCheck.h"
#include "QuitSignals.h"
#include "SerialDevices.h"

#include <QCoreApplication>

#include <iostream>
#include <optional>

namespace {

// This unit's texts, under the context the catalogues keep them in.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(CheckCommand)
};

// The exit code of a check that stopped at `step`.
int CheckExitCode(TCheckStep step)
{
    switch (step) {
    case TCheckStep::None: return ExitSuccess;
    case TCheckStep::Device: return ExitCheckNoDevice;
    case TCheckStep::Permission: return ExitCheckNotAllowed;
    case TCheckStep::Holder: return ExitCheckHeld;
    case TCheckStep::LineSettings: return ExitCheckLineSettings;
    case TCheckStep::Loopback: return ExitCheckLoopback;
    case TCheckStep::Sonde: return ExitCheckSonde;
    }
    // Reached only by a value that is none of the enumerators.
    return ExitInternal;
}

QCborMap ReportJson(const TPortCheckReport& report)
{
    // The steps passed are listed either way; step, verdict and advice are added only after a
    // failure. The step is the enumerator's own number, so reordering TCheckStep would change what
    // scripts read.
    QCborMap json{{"result", report.Failed == TCheckStep::None ? "passed" : "failed"},
                  {"passed", JsonStrings(report.Passed)}};
    if (report.Failed != TCheckStep::None) {
        json.insert(QStringLiteral("step"), static_cast<int>(report.Failed));
        json.insert(QStringLiteral("verdict"), report.Verdict);
        json.insert(QStringLiteral("advice"), JsonStrings(report.Advice));
    }
    return json;
}

}  // namespace

int RunCheck(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(Texts::tr(
        "Checks what is wrong with a port, step by step, and stops at the first fault with its verdict and what to "
        "do: the device exists, you may open it, no other process holds it, it opens at the sonde's line speed; "
        "with --loopback the cable and adapter carry a test pattern back unchanged; with --sonde the sonde takes "
        "the setup of the settings options, as program sends it, and answers with its echo; the attempt is "
        "recorded in the programming history."));
    const QCommandLineOption loopback(
        QStringLiteral("loopback"),
        Texts::tr("A loopback plug joins the send and receive pins at the cable's end, in place "
                  "of the sonde: send a test pattern through it."));
    const QCommandLineOption sonde(
        QStringLiteral("sonde"),
        Texts::tr("Program the sonde with the setup of the settings options, as "
                  "program does, and check its echo."));
    parser.addOption(PortNameOption());
    parser.addOption(loopback);
    parser.addOption(sonde);
    parser.addOption(TickMsOption());
    parser.addOption(NoHistoryOption());
    AddSettingsOptions(parser);
    // check's --sonde says that a sonde is programmed; its label is --sonde-id.
    const QCommandLineOption sondeLabel = SondeLabelOption(QStringLiteral("sonde-id"));
    AddIdentityOptions(parser, sondeLabel);
    parser.addOption(JsonOption());
    // False means that help was printed, which counts as success. A malformed line leaves by
    // TUsageError instead, and so does a stray word, since no positional arguments are allowed for
    // here.
    if (!ParseCommandLine(parser, arguments))
        return ExitSuccess;
    if (!parser.isSet(PortNameOption()))
        throw TUsageError(MissingPortText());
    if (parser.isSet(loopback) && parser.isSet(sonde))
        throw TUsageError(Texts::tr(
                              "--loopback and --sonde exclude each other: the plug is where the sonde would be")
                              .toStdString());
    const int tickMs = TickMsValue(parser);
    // The last field, the setup string, stays empty unless --sonde fills it below.
    TPortCheckOptions options{parser.isSet(loopback), parser.isSet(sonde), tickMs, {}};
    TSondeSetup setup;
    if (options.Sonde) {
        // Both calls answer 0 to go on or else the exit code to end with. The setup string is
        // taken only after both have let the setup through, and before the check is run.
        if (const int refused = ReadSondeSetup(parser, sondeLabel, setup))
            return refused;
        if (const int shared = RefuseSharedName("check", parser, parser.value(PortNameOption()), setup))
            return shared;
        options.SetupString = setup.Generator.GetSetupString();
    } else {
        // Without --sonde nothing is sent and nothing recorded: an option about either is a mistake.
        std::optional<QString> given = GivenSettingsOption(parser);
        if (!given)
            given = GivenIdentityOption(parser, sondeLabel);
        // Looked at last and replaces a name found before, so with a settings option and this one
        // together the message names this one.
        if (parser.isSet(NoHistoryOption()))
            given = NoHistoryOption().names().front();
        if (given)
            throw TUsageError(Texts::tr("--%1 goes with --sonde: without it nothing is sent to the "
                                        "sonde")
                                  .arg(*given)
                                  .toStdString());
    }

    // The order of these declarations matters: destruction runs backwards, so the quit watch goes
    // before the check its callback refers to, and the check goes before the devices it was given.
    const TSystemSerialDevices devices;
    TPortCheck check(devices);
    const TQuitWatch quit([&check] { check.Interrupt(); });
    // The sonde's attempt is recorded as program records its own.
    TCommandRecord record("check", parser);
    // The signal that stopped the sonde's attempt; once the sonde has answered, a later one must not
    // tell the operator to program it again.
    std::optional<int> stoppedBy;
    // The record begins when the check announces the attempt, not when the command starts, so a
    // check that stops at an earlier step begins none. The lambdas may hold references to locals
    // because Run is called within this function.
    QObject::connect(&check, &TPortCheck::SondeAttemptStarting,
                     [&record, &setup](const QString& name) { record.Begin(name, setup); });
    QObject::connect(&check, &TPortCheck::SondeAttemptEnded,
                     [&record, &quit, &stoppedBy](TProgramResult result, const QString& message,
                                                  const TExchangeTrace& trace) {
                         // Stored even when it is 0: a held 0 says that the attempt ended with no
                         // signal, an empty optional that no attempt has ended.
                         stoppedBy = quit.Signal();
                         TQuitSignals::KeepExitCode();
                         // An attempt stopped by a signal is recorded with a text made from that
                         // signal, any other with the check's own message; result and trace are
                         // passed on as they came.
                         record.End(result,
                                    *stoppedBy != 0 ? StoppedAttemptText(*stoppedBy, false) : message.toStdString(),
                                    trace);
                     });
    const TPortCheckReport report = check.Run(parser.value(PortNameOption()), options);
    // What was stored at the attempt's end outranks the present state. If signal 2 comes after the
    // sonde's answer, stoppedBy holds 0 and the report is still printed; if it comes during an
    // earlier step, stoppedBy is empty, quit.Signal() gives 2 and the check counts as interrupted.
    if (const int signalNumber = stoppedBy.value_or(quit.Signal()); signalNumber != 0) {
        const std::string message = InterruptedText(signalNumber, QT_TRANSLATE_NOOP("QuitWatch", "the check was stopped."));
        // Goes to the error stream under --json too, apart from the JSON outcome that follows.
        std::cerr << message << "\n";
        if (parser.isSet(JsonOption()))
            PrintOutcomeJson("interrupted", QString::fromStdString(message));
        return QuitExitCode(signalNumber);
    }
    if (parser.isSet(JsonOption())) {
        PrintJson(ReportJson(report));
    } else {
        for (const QString& line : PortCheckLines(report))
            std::cout << line.toStdString() << "\n";
    }
    // The code is the same for text and JSON, so a script can tell the failed step without reading
    // either.
    return CheckExitCode(report.Failed);
}

// nimbrel-k5 trace [ID]: what one recorded attempt sent and received, and when.

#include "CommandLine.h"
#include "Commands.h"
#include "JsonOutput.h"

#include "HistoryFields.h"
#include "ProgrammingHistory.h"

#include <QCoreApplication>

#include <iostream>

namespace {

// This unit's texts, under the context the catalogues keep them in.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(TraceCommand)
};

// Each byte becomes a pair [milliseconds, value]. The cast to unsigned char keeps the value within
// 0 to 255, so 0xB0 comes out as 176 and not as a negative number where char is signed.
QCborArray JsonBytes(const std::vector<TTracedByte>& bytes)
{
    QCborArray array;
    for (const TTracedByte& byte : bytes)
        array.append(QCborArray{static_cast<qint64>(byte.Ms), static_cast<unsigned char>(byte.Byte)});
    return array;
}

// The echo numbers and the verdict both derive from the same trace: TraceEcho supplies the counts
// and positions, TraceVerdict the sentences.
QCborValue JsonTrace(const TExchangeTrace& trace)
{
    const TEchoComparison echo = TraceEcho(trace);
    // Stays an undefined value, not an empty map, when the echo shows no difference, so a reader
    // can tell "none" from a difference with missing fields.
    QCborValue first;
    // Positions count from 0 inside the program and from 1 in the output: a difference in the very
    // first character has *echo.First == 0 and is printed as position 1. The echo's start below is
    // shifted the same way.
    if (echo.First)
        first = QCborMap{{"position", *echo.First + 1},
                         {"expected", static_cast<unsigned char>(echo.Expected)},
                         {"received", static_cast<unsigned char>(echo.Got)}};
    return QCborMap{{"opened", trace.Opened},
                    {"device", QString::fromStdString(trace.Device)},
                    {"baud", trace.BaudRate},
                    {"sent", JsonBytes(trace.Sent)},
                    {"received", JsonBytes(trace.Received)},
                    {"ended_ms", static_cast<qint64>(trace.EndedMs)},
                    {"result", ProgramResultName(trace.Result)},
                    {"echo", QCborMap{{"bytes", echo.Count},
                                      {"start", echo.Start ? QCborValue(*echo.Start + 1) : QCborValue()},
                                      {"examined", echo.Examined},
                                      {"differing", echo.Differing},
                                      {"first_difference", first},
                                      {"short", echo.Short}}},
                    {"verdict", JsonStrings(TraceVerdict(trace))}};
}

}  // namespace

int RunTrace(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(Texts::tr(
        "Prints the trace of a recorded programming attempt (the newest when no ID is given): the port's open with "
        "its device and line, each character sent and each byte received with its time in milliseconds since the "
        "open, the end and its result, and where the echo differs from what was sent."));
    parser.addPositionalArgument(
        QStringLiteral("ID"), Texts::tr("the attempt's id, as history --json gives it"),
        QStringLiteral("[ID]"));
    parser.addOption(JsonOption());
    // A false return ends the command with success before the history is opened.
    if (!ParseCommandLine(parser, arguments, 1))
        return ExitSuccess;
    const std::optional<std::int64_t> id = AttemptId(parser.positionalArguments());
    const bool json = parser.isSet(JsonOption());

    std::optional<THistoryTrace> traced;
    // Only an unavailable history is handled here; any other exception leaves this function. The
    // reason goes to stderr in both modes, and --json adds an outcome document, so a program
    // reading the output gets one on failure too.
    try {
        traced = THistoryReader(HistoryPath()).Traced(id);
    } catch (const EHistoryUnavailable& e) {
        std::cerr << "nimbrel-k5 trace: " << e.what() << "\n";
        if (json)
            PrintOutcomeJson(UnreadableHistoryResult, QString::fromStdString(e.what()));
        return ExitNoInput;
    }
    // The history could be read but holds no matching attempt, which has its own exit code.
    // Without an ID this can only mean an empty history, hence the second message.
    if (!traced) {
        const QString missing =
            id ? Texts::tr("no attempt %1 in the programming history").arg(*id)
               : Texts::tr("the programming history holds no attempt");
        std::cerr << "nimbrel-k5 trace: " << missing.toStdString() << "\n";
        if (json)
            PrintOutcomeJson("unknown attempt", missing);
        return ExitUnknownAttempt;
    }
    if (json) {
        // An attempt with no result or no trace is still a success: its "result" or "trace" is
        // then an undefined value, and the other fields are given as usual.
        PrintJson(QCborMap{{"id", static_cast<qint64>(traced->Entry.Id)},
                           {"started", QString::fromStdString(traced->Entry.Started)},
                           {"port", QString::fromStdString(traced->Entry.Attempt.Port)},
                           {"result", traced->Entry.Result ? QCborValue(QString::fromStdString(*traced->Entry.Result))
                                                           : QCborValue()},
                           {"trace", traced->Trace ? JsonTrace(*traced->Trace) : QCborValue()}});
        return ExitSuccess;
    }
    for (const std::string& line : AttemptTraceText(*traced).Lines)
        std::cout << line << "\n";
    return ExitSuccess;
}

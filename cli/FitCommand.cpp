/*
 * Turns a channel kind and four calibration values into a manual channel configuration, has it
 * work out its integer equation, and prints the result as a table, a JSON object or plain text.
 * The command line is checked first, so a usage error leaves as TUsageError before any calculation
 * starts. The equation and the budget are then both computed before the first output. A refused
 * calibration and a missing equation are caught here and become exit codes of their own, explained
 * on standard error and, with --json, in a document on standard output too.
 */
#include "BudgetOutput.h"
#include "Commands.h"
#include "CommandLine.h"
#include "JsonOutput.h"

#include "CalibrationBudget.h"
#include "CalibrationRules.h"
#include "TextConversion.h"
#include "TransmissionSettings.h"

#include "Language.h"

#include <QCoreApplication>

#include <charconv>
#include <cstdio>
#include <iostream>
#include <memory>
#include <optional>

namespace {

// This unit's texts, under the context the catalogues keep them in.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(FitCommand)
};

// The slope error in the shortest text that reads back as the same double, with "." whatever the
// user's locale: a rounded one could pass a check that the error itself fails.
std::string FormatError(double error)
{
    // The longest shortest form of a double has 24 characters, such as -2.2250738585072014e-308,
    // so the buffer cannot run out. to_chars writes no terminating null, which is why the string
    // is built from the range up to result.ptr.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, error);
    return std::string(buffer, result.ptr);
}

// The rows --table prints: every `--step`th reading (default: every converter step, every 100 Hz) and
// the top one, in the format asked for.
struct TTableRequest {
    int Step = 1;
    TTableFormat Format = TTableFormat::Text;
};

// Answers nothing when no table is asked for, which RunFit takes as the sign to print the equation
// instead.
std::optional<TTableRequest> TableRequest(const QCommandLineParser& parser, TChannelKind kind, bool json,
                                          const QCommandLineOption& table, const QCommandLineOption& step,
                                          const QCommandLineOption& csv)
{
    if (!parser.isSet(table)) {
        // Pointers keep the list from copying the options. With both given, the message names
        // --step, the first one tried.
        for (const QCommandLineOption* option : {&step, &csv})
            if (parser.isSet(*option))
                throw TUsageError(Texts::tr("--%1 is only for --table")
                                      .arg(option->names().constFirst())
                                      .toStdString());
        return std::nullopt;
    }
    // This clash can only arise with --table, since --csv without it was refused above.
    if (json && parser.isSet(csv))
        throw TUsageError(JsonWithCsvRefusal());
    TTableRequest request;
    request.Format = json ? TTableFormat::Json : parser.isSet(csv) ? TTableFormat::Csv : TTableFormat::Text;
    // A given --step must lie between 1 and the kind's top reading. Without one, voltage steps by
    // 1 and frequency by 100; frequency with --step 50 steps by 50.
    request.Step = parser.isSet(step) ? BoundedOptionValue(parser, step, 1, TopReadingOf(kind))
                   : kind == TChannelKind::Frequency ? 100
                                                     : 1;
    return request;
}

} // namespace

int RunFit(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(Texts::tr(
        "Fits the integer equation of a two-point calibration: volts (voltage channels 1-7, in the decimal "
        "notation of your locale) or Hz (frequency channel 8) at the sensor minimum and maximum, and the "
        "calibrated values there."));
    parser.addPositionalArgument("kind", Texts::tr("voltage or frequency"));
    parser.addPositionalArgument("X1", Texts::tr("sensor minimum"));
    parser.addPositionalArgument("X2", Texts::tr("sensor maximum"));
    parser.addPositionalArgument("Y1", Texts::tr("calibrated value at the minimum"));
    parser.addPositionalArgument("Y2", Texts::tr("calibrated value at the maximum"));
    const QCommandLineOption table(
        QStringLiteral("table"),
        Texts::tr("Print what the sonde sends for each reading instead: the reading, "
                  "its input (volts or Hz), the exact value, the value sent and its "
                  "deviation from the calibration line."));
    const QCommandLineOption step(
        QStringLiteral("step"),
        Texts::tr("With --table, every Nth reading and the top one (default: every "
                  "converter step, every 100 Hz)."),
        QStringLiteral("N"));
    const QCommandLineOption csv(QStringLiteral("csv"),
                                 Texts::tr("With --table, print the table as CSV."));
    parser.addOptions({table, step, csv, JsonOption()});
    if (!ParseCommandLine(parser, arguments, 5))
        return ExitSuccess;
    // The parser looks options up by name, so a freshly made JsonOption() finds the one added
    // above.
    const bool json = parser.isSet(JsonOption());
    const QStringList values = parser.positionalArguments();
    if (values.size() != 5)
        throw TUsageError(
            Texts::tr("fit takes a kind and four values: voltage|frequency X1 X2 Y1 Y2")
                .toStdString());

    // The kind must match exactly, so "Voltage" is refused. From here on the code works through
    // the base class, and KindOf tells the two kinds apart where it matters.
    std::unique_ptr<TBaseChannelConfig> config;
    if (values[0] == "voltage")
        config = std::make_unique<TVoltageChannelConfig>();
    else if (values[0] == "frequency")
        config = std::make_unique<TFrequencyChannelConfig>();
    else
        throw TUsageError(
            Texts::tr("unknown channel kind '%1' (expected voltage or frequency)")
                .arg(values[0])
                .toStdString());
    // Needs the configuration, because the default step and its upper bound depend on the kind.
    // Placed ahead of the calculation so that a bad table option is refused first.
    const auto tableRequest = TableRequest(parser, KindOf(*config), json, table, step, csv);
    config->CalcType = ctManual;
    // The values stay text as typed; the user's decimal separator goes along with the calls below
    // that work on them.
    config->X1 = values[1].toStdString();
    config->X2 = values[2].toStdString();
    config->Y1 = values[3].toStdString();
    config->Y2 = values[4].toStdString();

    try {
        // Either call may throw, and neither handler's case has printed a result by then. Both get
        // the same separator, so that they read the typed values alike. The multiplier, offset and
        // divisor are read from the configuration only after this.
        const double error = config->CalculateEquation(UserDecimalSeparator());
        const TCalibrationBudget budget = ChannelBudget(*config, UserDecimalSeparator());
        // The table is tried before --json: with both given, the rows are printed in JSON format
        // and the equation object is left out.
        if (tableRequest)
            PrintTable(std::cout, budget, TableRows(budget, tableRequest->Step), tableRequest->Format);
        else if (json)
            PrintJson(QCborMap{{"multiplier", config->Multiplier},
                               {"offset", config->Offset},
                               {"divisor", config->Divisor},
                               {"error", error},
                               {"description", QString::fromStdString(config->ManualDescription.English())},
                               {"budget", BudgetJson(budget)}});
        else
            std::cout << "multiplier=" << config->Multiplier << " offset=" << config->Offset
                      << " divisor=" << config->Divisor << " error=" << FormatError(error) << "\n"
                      << CoreLine(config->ManualDescription) << "\n"
                      << BudgetText(budget);
        return ExitSuccess;
    } catch (const ECalcParameters& e) {
        char flags[8];
        // Pads to at least four hexadecimal digits: flags of 18 give "0012", shown as 0x0012. The
        // JSON below carries the flags unformatted, as 18.
        std::snprintf(flags, sizeof flags, "%04X", e.ErrorFlags);
        // The same lines go to standard error and into "errors", so both name the same faults.
        const auto lines = CalibrationFaultLines(KindOf(*config), e.ErrorFlags);
        std::cerr << Texts::tr("%1 (flags 0x%2)")
                         .arg(CoreText(ECalcParameters::Text), QString::fromLatin1(flags))
                         .toStdString()
                  << "\n" << ErrorListShown(lines).toStdString() << "\n"
                  << SeparatorAdviceShown({config->X1, config->X2, config->Y1, config->Y2}).toStdString();
        if (json)
            PrintJson(QCborMap{{"flags", e.ErrorFlags}, {"errors", JsonStrings(lines)}});
        return ExitRefused;
    } catch (const EEquation& e) {
        // A failure without flags: "errors" holds the single message in a list, so a script reads
        // that key the same way as for a refused calibration. The exit code differs, which tells
        // the two apart.
        std::cerr << CoreLine(EEquation::Text) << "\n";
        if (json)
            PrintJson(QCborMap{{"errors", JsonStrings(std::vector<std::string>{e.Message()})}});
        return ExitNoEquation;
    }
}

#pragma once
// What every command of nimbrel-k5 shares: parsing and usage errors.

#include "ExitCodes.h"
#include "Translatable.h"

#include <QCommandLineParser>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// A malformed command line; its message is printed as one line and the program exits with ExitUsage.
class TUsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What a command printed did not get through to standard output; its message is the system's reason.
// The program says so and exits with ExitOutputFailed.
class TOutputFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Core's texts as the user reads them, for printing.
std::string CoreLine(const std::string& source);
std::string CoreLine(const TText& text);

// A subcommand: its arguments after the command's name (argument 0 is "nimbrel-k5 <command>").
using TCommand = int (*)(const QStringList& arguments);

// Parses `arguments` with `parser` (which already holds the command's options) and handles --help and
// --help-all alike. A word written as a negative number ("-1", "-0.5") is a value, never an option.
// Raises TUsageError for an unknown option, a missing value, or a word beyond the command's first
// `positionalCount` ("unexpected argument 'ABC'"). Answers false when help was printed and the command
// should end successfully.
bool ParseCommandLine(QCommandLineParser& parser, const QStringList& arguments, qsizetype positionalCount = 0);

// While `help` is set, ParseCommandLine puts a command's help text there instead of printing it, and the
// command ends as after --help: how the shells' completion reads every command's options.
void CollectHelpInstead(QString* help);

// The whole number given to `option`, from `lowest` to `highest`; raises TUsageError for anything else:
// "invalid value for --tick-ms: 'x' (expected 1 to 1000)".
int BoundedOptionValue(const QCommandLineParser& parser, const QCommandLineOption& option, int lowest, int highest);

// Raises TUsageError where `option` is given though the machine's settings lock the key it sets:
// "--port: Set for every user of this machine and locked in /etc/xdg/veltrona/NimbrelK5Programmer.conf".
void RefuseLockedOption(const QCommandLineParser& parser, const QCommandLineOption& option, bool locked);

// The refusal of --json together with --csv: "--json and --csv cannot be used together".
std::string JsonWithCsvRefusal();

// The attempt named by the first of `words` (its id, from 1, as history --json gives it), nothing for
// the newest when there is none; raises TUsageError for anything else.
std::optional<std::int64_t> AttemptId(const QStringList& words);

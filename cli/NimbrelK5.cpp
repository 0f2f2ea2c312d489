#include "NimbrelK5.h"

#include "CommandLine.h"
#include "Commands.h"

#include "Exception.h"
#include "ShownText.h"

#include <QCoreApplication>

#include <cerrno>
#include <cstring>
#include <iostream>

namespace {

// This unit's texts, under the context the catalogues keep them in.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(NimbrelK5)
};

// The command of `commands` named `name`, or nullptr.
const TCommandEntry* FindCommand(std::span<const TCommandEntry> commands, const QString& name)
{
    for (const TCommandEntry& command : commands)
        if (name == QLatin1String(command.Name))
            return &command;
    return nullptr;
}

// Where the commands' summaries begin in the help; a longer synopsis has its summary on the next line.
constexpr int SummaryColumn = 37;

// Flushes standard output; answers the system's reason when what was printed did not get through.
std::string OutputFailure()
{
    errno = 0;
    std::cout.flush();
    if (std::cout)
        return {};
    return errno != 0 ? std::strerror(errno)
                      : Texts::tr("write failed").toStdString();
}

// Says that the result did not get through to standard output, and why.
int OutputFailed(const std::string& speaker, const std::string& reason)
{
    std::cerr << speaker << ": "
              << Texts::tr("cannot write the result to standard output (%1)")
                     .arg(QString::fromStdString(reason))
                     .toStdString()
              << "\n";
    return ExitOutputFailed;
}

} // namespace

std::string UsageText(std::span<const TCommandEntry> commands)
{
    QString text = Texts::tr("Usage: nimbrel-k5 <command> [options]\n"
                             "\n"
                             "Commands:") +
                   QLatin1Char('\n');
    const QString indent(SummaryColumn, QLatin1Char(' '));
    for (const TCommandEntry& command : commands) {
        const QString synopsis = QStringLiteral("  ") + Texts::tr(command.Synopsis);
        const QStringList summary = Texts::tr(command.Summary).split(QLatin1Char('\n'));
        text += synopsis.size() < SummaryColumn - 1 ? synopsis.leftJustified(SummaryColumn) : synopsis + QLatin1Char('\n') + indent;
        text += summary.join(QLatin1Char('\n') + indent) + QLatin1Char('\n');
    }
    text += QStringLiteral("\n\n") +
            Texts::tr("With --json a command prints one JSON document on standard output.\n"
                      "nimbrel-k5 <command> --help describes a command's options.\n");
    return text.toStdString();
}

int RunNimbrelK5(QStringList arguments, std::span<const TCommandEntry> commands)
{
    const QString first = arguments.value(1);
    // At the top level --help-all is --help: the program has no further options to list.
    const bool help = first == "--help" || first == "-h" || first == "--help-all";
    const bool version = first == "--version" || first == "-v";
    const TCommandEntry* command = FindCommand(commands, first);
    if (!help && !version && command == nullptr) {
        const QString why = first.isEmpty() ? Texts::tr("missing command")
                                            : Texts::tr("unknown command '%1'")
                                                  .arg(QString::fromStdString(ShownText(first.toStdString())));
        std::cerr << "nimbrel-k5: "
                  << Texts::tr("%1; try nimbrel-k5 --help").arg(why).toStdString() << "\n";
        return ExitUsage;
    }
    // Messages name the command, or the program alone for its own help and version.
    const std::string speaker = help || version ? "nimbrel-k5" : "nimbrel-k5 " + first.toStdString();
    if ((help || version) && arguments.size() > 2) {
        std::cerr << speaker << ": "
                  << Texts::tr("unexpected argument '%1'")
                         .arg(QString::fromStdString(ShownText(arguments[2].toStdString())))
                         .toStdString()
                  << "\n";
        return ExitUsage;
    }

    // The command's own parser sees "nimbrel-k5 <command>" as its program name.
    arguments[0] = QCoreApplication::applicationName() + " " + arguments.takeAt(1);
    try {
        int exitCode = ExitSuccess;
        if (help)
            std::cout << UsageText(commands);
        else if (version)
            std::cout << "nimbrel-k5 " << K5_VERSION << "\n";
        else
            exitCode = command->Run(arguments);
        if (const std::string failure = OutputFailure(); !failure.empty())
            return OutputFailed(speaker, failure);
        return exitCode;
    } catch (const TOutputFailure& e) {
        return OutputFailed(speaker, e.what());
    } catch (const TUsageError& e) {
        // A usage error quotes the words it refuses, as typed.
        std::cerr << speaker << ": " << ShownText(e.what()) << "\n";
        return ExitUsage;
    } catch (const Exception& e) {
        std::cerr << speaker << ": " << e.what() << "\n";
        return ExitInternal;
    }
}

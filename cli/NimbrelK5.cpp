#include "NimbrelK5.h"

#include "CommandLine.h"
#include "Commands.h"

#include "Exception.h"
#include "ShownText.h"

#include <QCoreApplication>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <map>

namespace {

const std::map<QString, TCommand> Commands{
    {"encode", RunEncode},
    {"fit", RunFit},
    {"decode", RunDecode},
    {"program", RunProgram},
    {"ports", RunPorts},
    {"history", RunHistory},
    {"sonde", RunSonde},
    {"trace", RunTrace},
    {"check", RunCheck},
    {"report", RunReport},
    {"sheet", RunSheet},
};

const char* const Usage = QT_TRANSLATE_NOOP(
    "NimbrelK5",
    "Usage: nimbrel-k5 <command> [options]\n"
    "\n"
    "Commands:\n"
    "  encode [settings]                  print the setup string and the Skyledger configuration string\n"
    "  fit voltage|frequency X1 X2 Y1 Y2  fit the integer equation of a two-point calibration\n"
    "  program --port NAME [settings]     program the sonde and print the Skyledger configuration string\n"
    "  ports [--all|--find]               list the serial ports COM1 to COM31 that open;\n"
    "                                     with --all every serial device of the machine;\n"
    "                                     with --find the one whose cable is plugged in again\n"
    "  check --port NAME [--loopback|--sonde [settings]]\n"
    "                                     tell what is wrong with a port, step by step\n"
    "  decode TEXT                        tell what a setup string or a configuration string says\n"
    "  history [--limit N] [--csv]        print the recorded programming attempts, newest first\n"
    "  sonde ID [--csv]                   print every recorded attempt of a sonde and its last good setup\n"
    "  trace [ID]                         print what a recorded attempt sent and received, and when\n"
    "  report FILE                        write the support report to send when programming fails\n"
    "  sheet [ID] --pdf FILE              write the flight sheet of a successful attempt as a PDF\n"
    "\n"
    "\n"
    "With --json a command prints one JSON document on standard output.\n"
    "nimbrel-k5 <command> --help describes a command's options.\n");

// Flushes standard output; answers the system's reason when what was printed did not get through.
std::string OutputFailure()
{
    errno = 0;
    std::cout.flush();
    if (std::cout)
        return {};
    return errno != 0 ? std::strerror(errno)
                      : QCoreApplication::translate("NimbrelK5", "write failed").toStdString();
}

// Says that the result did not get through to standard output, and why.
int OutputFailed(const std::string& speaker, const std::string& reason)
{
    std::cerr << speaker << ": "
              << QCoreApplication::translate("NimbrelK5", "cannot write the result to standard output (%1)")
                     .arg(QString::fromStdString(reason))
                     .toStdString()
              << "\n";
    return ExitOutputFailed;
}

} // namespace

int RunNimbrelK5(QStringList arguments)
{
    const QString first = arguments.value(1);
    // At the top level --help-all is --help: the program has no further options to list.
    const bool help = first == "--help" || first == "-h" || first == "--help-all";
    const bool version = first == "--version" || first == "-v";
    const auto command = Commands.find(first);
    if (!help && !version && command == Commands.end()) {
        const QString why = first.isEmpty() ? QCoreApplication::translate("NimbrelK5", "missing command")
                                            : QCoreApplication::translate("NimbrelK5", "unknown command '%1'")
                                                  .arg(QString::fromStdString(ShownText(first.toStdString())));
        std::cerr << "nimbrel-k5: "
                  << QCoreApplication::translate("NimbrelK5", "%1; try nimbrel-k5 --help").arg(why).toStdString() << "\n";
        return ExitUsage;
    }
    // Messages name the command, or the program alone for its own help and version.
    const std::string speaker = help || version ? "nimbrel-k5" : "nimbrel-k5 " + first.toStdString();
    if ((help || version) && arguments.size() > 2) {
        std::cerr << speaker << ": "
                  << QCoreApplication::translate("NimbrelK5", "unexpected argument '%1'")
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
            std::cout << QCoreApplication::translate("NimbrelK5", Usage).toStdString();
        else if (version)
            std::cout << "nimbrel-k5 " << K5_VERSION << "\n";
        else
            exitCode = command->second(arguments);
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

// nimbrel-k5: the sonde programmer without a window. This prepares the process; RunNimbrelK5 does
// the rest.

#include "ExitCodes.h"
#include "NimbrelK5.h"
#include "QuitWatch.h"

#include "Language.h"
#include "ProgramArguments.h"

#include <QCoreApplication>

#include <cerrno>
#include <csignal>
#include <iostream>

#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

#ifndef _WIN32
// A standard descriptor the program was started without is taken by one that refuses writes, so that
// neither a port nor anything else opened later lands on it and the result goes nowhere unnoticed.
void ReserveClosedStandardDescriptors()
{
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd)
        if (fcntl(fd, F_GETFD) < 0 && errno == EBADF)
            open("/dev/null", O_RDONLY);
}
#endif

// Output for other programs (--json, --csv) reads the same on every machine: the command then speaks
// English throughout, its messages and the system's reasons included, whatever language the user reads.
bool AsksForDataOutput(const QStringList& arguments)
{
    return arguments.contains(QStringLiteral("--json")) || arguments.contains(QStringLiteral("--csv"));
}

int Run(int argc, char* argv[])
{
#ifndef _WIN32
    ReserveClosedStandardDescriptors();
    // A reader that went away shows as a failed write, reported below, not as a silent end.
    std::signal(SIGPIPE, SIG_IGN);
#endif
    const std::optional<QStringList> arguments = ArgumentsAsText(argc, argv, "nimbrel-k5");
    if (!arguments)
        return ExitUsage;
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName("nimbrel-k5");
    QCoreApplication::setApplicationVersion(QString::fromLatin1(K5_VERSION));
    if (AsksForDataOutput(*arguments))
        KeepSystemTextsInEnglish();
    else
        InstallTranslations();
    return RunNimbrelK5(*arguments);
}

} // namespace

int main(int argc, char* argv[])
{
    // Before anything else: a signal in the first milliseconds of `program` still ends it the clean way,
    // with its one line, its document and 128 + N.
    TQuitSignals::CatchFromStart(TQuitSignals::EndingByDefault);
    const int exitCode = Run(argc, argv);
    std::cout.flush();
    TQuitSignals::EndCatchFromStart();
    return exitCode;
}

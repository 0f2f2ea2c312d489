// nimbrel-k5-sim: a Nimbrel-K5 sonde on a pseudo-terminal, for trying the programmer without hardware.

#include <cerrno>
#include <csignal>
#include <iostream>
#include <optional>
#include <string>
#include <utility>
#include <system_error>

#include <poll.h>
#include <unistd.h>

#include <QCommandLineParser>
#include <QCoreApplication>

#include "Language.h"
#include "QuitSignals.h"
#include "SetupLayout.h"
#include "SimulatedSonde.h"

namespace {

// This unit's texts, under the context the catalogues keep them in.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Simulator)
};

volatile std::sig_atomic_t StopRequested = 0;

void RequestStop(int)
{
    StopRequested = 1;
}

// SIGINT, SIGTERM and SIGHUP end the loop; they are blocked except while waiting, so none slips in
// between the check and the wait. Returns the mask to wait with.
sigset_t CatchStopSignals()
{
    struct sigaction action {};
    action.sa_handler = RequestStop;
    sigemptyset(&action.sa_mask);
    sigset_t stops, waiting;
    sigemptyset(&stops);
    for (const int signalNumber : TQuitSignals::Usual) {
        sigaction(signalNumber, &action, nullptr);
        sigaddset(&stops, signalNumber);
    }
    sigprocmask(SIG_BLOCK, &stops, &waiting);
    for (const int signalNumber : TQuitSignals::Usual)
        sigdelset(&waiting, signalNumber);
    return waiting;
}

// Serves the sonde until a stop signal or until it hangs up. While nobody has the device open, the
// sonde's end reads as ready without data, so then it looks again every 10 ms instead; while a burst of
// noise is pending, it looks again once the line has been quiet for the burst gap.
void Serve(TSimulatedSonde& sonde, const sigset_t& waitMask)
{
    constexpr timespec IdleLook{0, 10'000'000};
    constexpr timespec BurstGap{0, TSimulatedSonde::BurstGapMs * 1'000'000L};
    while (!StopRequested) {
        pollfd input{sonde.Fd(), POLLIN, 0};
        const bool idle = sonde.DeviceClosed();
        const timespec* look = idle ? &IdleLook : sonde.NoisePending() ? &BurstGap : nullptr;
        if (ppoll(&input, idle ? 0 : 1, look, &waitMask) < 0) {
            if (errno == EINTR)
                continue;
            std::cerr << "nimbrel-k5-sim: " << std::generic_category().message(errno) << "\n";
            return;
        }
        if (!sonde.Service())
            return;
    }
}

// A symbolic link at `link` to the sonde's device while it lives; removed again only if it still
// points there.
class TDeviceLink {
public:
    TDeviceLink(std::string link, const std::string& target) : Link(std::move(link)), Target(target)
    {
        if (!Link.empty() && symlink(Target.c_str(), Link.c_str()) != 0)
            throw std::system_error(errno, std::generic_category(),
                                    Texts::tr("cannot make the link %1")
                                        .arg(QString::fromStdString(Link))
                                        .toStdString());
    }
    ~TDeviceLink()
    {
        char pointsTo[4096];
        const ssize_t length = Link.empty() ? -1 : readlink(Link.c_str(), pointsTo, sizeof pointsTo);
        if (length >= 0 && std::string(pointsTo, static_cast<std::size_t>(length)) == Target)
            unlink(Link.c_str());
    }
    TDeviceLink(const TDeviceLink&) = delete;
    TDeviceLink& operator=(const TDeviceLink&) = delete;

private:
    std::string Link;
    std::string Target;
};

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("nimbrel-k5-sim"));
    QCoreApplication::setApplicationVersion(QStringLiteral(K5_VERSION));
    InstallTranslations();

    QCommandLineParser parser;
    parser.setApplicationDescription(
        Texts::tr(
            "A Nimbrel-K5 sonde on a pseudo-terminal. Prints the device path on the first line of standard\n"
            "output, answers every setup string sent to it at %1 baud with its echo (one sent at another\n"
            "speed with garble), and tells on standard error what it received. Runs until interrupted\n"
            "(SIGINT, SIGTERM or SIGHUP).")
            .arg(SetupLayout::SondeBaudRate));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption linkOption(QStringLiteral("link"),
                                        Texts::tr("Make PATH a symbolic link to the "
                                                  "device while running."),
                                        QStringLiteral("PATH"));
    const QCommandLineOption faultOption(
        QStringLiteral("fault"),
        Texts::tr(
            "Misbehave: silent, lowercase, stray-dollar, short or hangup-after=K; loopback (send every "
            "byte back at once, as a loopback plug does); noisy=P (change each byte sent back with "
            "probability P, 0 to 1). Given more than once, the faults add up."),
        QStringLiteral("MODE"));
    parser.addOption(linkOption);
    parser.addOption(faultOption);
    parser.process(application);

    TSondeFault fault;
    for (const QString& text : parser.values(faultOption)) {
        const std::optional<TSondeFault> parsed = ParseFault(text.toStdString(), fault);
        if (!parsed) {
            std::cerr << "nimbrel-k5-sim: "
                      << Texts::tr("unknown fault \"%1\"").arg(text).toStdString() << "\n";
            return 2;
        }
        fault = *parsed;
    }

    const sigset_t waitMask = CatchStopSignals();
    // A sonde keeps answering when nobody reads its log any more: a write to a closed standard error
    // fails and is dropped instead of ending the process.
    std::signal(SIGPIPE, SIG_IGN);
    try {
        TSimulatedSonde sonde(fault, std::cerr);
        const TDeviceLink link(parser.value(linkOption).toStdString(), sonde.DevicePath());
        std::cout << sonde.DevicePath() << std::endl;
        Serve(sonde, waitMask);
    } catch (const std::system_error& failure) {
        std::cerr << "nimbrel-k5-sim: " << failure.what() << "\n";
        return 1;
    }
    return 0;
}

// nimbrel-k5 series [FILE]: a series of sondes programmed in a row with one setup (TSeriesRun).

#include "CommandLine.h"
#include "Commands.h"
#include "IdentityOptions.h"
#include "PortOptions.h"
#include "ProgramCommand.h"
#include "QuitWatch.h"
#include "SettingsOptions.h"

#include "SeriesRun.h"
#include "ShownQText.h"
#include "WholeFile.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <iostream>

namespace {

// Takes texts marked with QT_TRANSLATE_NOOP under this same context: lupdate collects them by the
// mark, and a text marked under another context would stay untranslated.
QString Tr(const char* text)
{
    return QCoreApplication::translate("SeriesCommand", text);
}

// A list far longer than any day's launches is not a list of sondes.
constexpr qint64 MaxListBytes = 1024 * 1024;

// Built at the first call and then kept, with its help in the language in force at that moment, so
// the first call must come after the translators are installed. The three options below work the
// same way.
const QCommandLineOption& FirstOption()
{
    static const QCommandLineOption option(
        QStringLiteral("first"), Tr(QT_TRANSLATE_NOOP("SeriesCommand", "instead of a list: the first sonde's label, whose number counts up for each further sonde, as the identifier's does")),
        QStringLiteral("SONDE"));
    return option;
}

const QCommandLineOption& CountOption()
{
    static const QCommandLineOption option(
        QStringLiteral("count"), Tr(QT_TRANSLATE_NOOP("SeriesCommand", "with --first: how many sondes the series has")), QStringLiteral("N"));
    return option;
}

const QCommandLineOption& SheetsOption()
{
    static const QCommandLineOption option(
        QStringLiteral("sheets"), Tr(QT_TRANSLATE_NOOP("SeriesCommand", "save each programmed sonde's flight sheet in FOLDER, named after the sonde")),
        QStringLiteral("FOLDER"));
    return option;
}

const QCommandLineOption& ContactOption()
{
    static const QCommandLineOption option(
        QStringLiteral("contact"), Tr(QT_TRANSLATE_NOOP("SeriesCommand", "with --sheets: whom a finder of a sonde calls, printed in each sheet's \"If found\" box")),
        QStringLiteral("TEXT"));
    return option;
}

// Messages go to standard error, so that standard output holds only the lines for scripts.
void Say(const QString& text)
{
    std::cerr << "nimbrel-k5 series: " << text.toStdString() << "\n";
}

// The sondes of FILE or of --first and --count; on a refusal says it and answers the exit code.
std::variant<std::vector<TSeriesSonde>, int> SeriesSondes(const QCommandLineParser& parser, const TProfile& setup)
{
    const QStringList files = parser.positionalArguments();
    const bool counted = parser.isSet(FirstOption());
    // Exactly one source must be given. With both, the two sides are true; with neither, both are
    // false; equal means refused.
    if (counted == !files.isEmpty())
        throw TUsageError(Tr(QT_TRANSLATE_NOOP("SeriesCommand", "give either a list FILE or --first SONDE with --count N")).toStdString());
    // Also catches --count beside a FILE, where --first is absent.
    if (counted != parser.isSet(CountOption()))
        throw TUsageError(Tr(QT_TRANSLATE_NOOP("SeriesCommand", "--first and --count go together")).toStdString());
    try {
        if (counted) {
            // The identifier is handed on as a start for counting only in serial mode; in other
            // modes the series gets none.
            const bool serial = setup.Transmission.Mode == TTransmissionMode::Serial;
            return CountedSeries(parser.value(FirstOption()).toStdString(), BoundedOptionValue(parser, CountOption(), 1, 100000),
                                 serial ? std::optional(setup.Transmission.Identifier) : std::nullopt);
        }
        const TWholeFileBytes list = ReadWholeFile(files.front(), MaxListBytes);
        // A file that cannot be read, or is over 1048576 bytes, ends with ExitNoInput; a list
        // refused after it was read ends with ExitDataError in the catch below.
        if (!list.Read()) {
            Say(ShownQText(files.front()) + QStringLiteral(": ") +
                (list.TooLarge ? Tr(QT_TRANSLATE_NOOP("SeriesCommand", "too large for a list of sondes")) : ShownQText(list.Failure)));
            return ExitNoInput;
        }
        return ReadSeriesList(list.Bytes.toStdString());
    } catch (const ESeriesListRefused& e) {
        // With --first there is no file to name, and front() on the empty list would be undefined.
        Say((counted ? QString() : ShownQText(files.front()) + QStringLiteral(": ")) + QString::fromStdString(e.what()));
        return ExitDataError;
    }
}

// "K5-0003 (3 of 5)"
QString SondeText(const TSeriesRun& run, int index)
{
    // The index counts from 0 and the text from 1: index 2 in a series of 5 reads (3 of 5).
    return Tr(QT_TRANSLATE_NOOP("SeriesCommand", "%1 (%2 of %3)"))
        .arg(ShownQText(run.Sondes()[static_cast<std::size_t>(index)].Sonde.Sonde))
        .arg(index + 1)
        .arg(run.Sondes().size());
}

}  // namespace

// Works in three stages: the options and the list become one setup per sonde, the run is wired to
// its messages, and an event loop carries it to its end. A refusal of the list or of a setup ends
// the command before the run is made.
int RunSeries(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(Tr(QT_TRANSLATE_NOOP("SeriesCommand",
        "Programs a series of sondes in a row with one setup: the sondes of the list FILE (a CSV whose first line "
        "names its columns: sonde, and optionally callsign, identifier and delay), or --count sondes from --first "
        "on. For each sonde it waits for its cable to come (plug it in, or out and in again), programs it, records "
        "it in the programming history and goes on; a failed attempt is offered again for the same sonde at its "
        "cable's next coming. Stopped between sondes (Ctrl+C), the same command goes on where it stopped: a sonde "
        "whose newest attempt programmed this setup is done.")));
    parser.addPositionalArgument(QStringLiteral("FILE"), Tr(QT_TRANSLATE_NOOP("SeriesCommand", "the list of sondes")), QStringLiteral("[FILE]"));
    parser.addOption(FirstOption());
    parser.addOption(CountOption());
    parser.addOption(SheetsOption());
    parser.addOption(ContactOption());
    parser.addOption(TickMsOption());
    parser.addOption(NoHistoryOption());
    AddSettingsOptions(parser);
    // The sondes' labels come from the list; the rest of the identity is the series'.
    const QCommandLineOption noLabel = SondeLabelOption(QStringLiteral("sonde"));
    AddIdentityOptions(parser, noLabel);
    if (!ParseCommandLine(parser, arguments, 1))
        return ExitSuccess;
    // The parser knows the option through AddIdentityOptions, so giving it passes the parsing and
    // is refused here with its reason.
    if (parser.isSet(noLabel))
        throw TUsageError(Tr(QT_TRANSLATE_NOOP("SeriesCommand", "--sonde is for one sonde; a series names its sondes in its list or with --first")).toStdString());
    const int tickMs = TickMsValue(parser);

    TConfigStringGenerator generator;
    TSettingsRefusal refusal;
    TProfile setup;
    // The settings' own refusals wait for each sonde's values: a list may give each its callsign.
    if (const int refused = ApplySettingsOptions(parser, generator, refusal, setup);
        refused != ExitSuccess && refusal.Errors.Empty()) {
        // Reached only for a refusal without entries in Errors; one with entries is passed over
        // here, and the setups made below decide for each sonde.
        std::cerr << refusal.Text;
        return refused;
    }
    // Holds either the sondes or, as an int, the exit code of a refusal already told.
    const std::variant<std::vector<TSeriesSonde>, int> sondes = SeriesSondes(parser, setup);
    if (const int* exitCode = std::get_if<int>(&sondes))
        return *exitCode;
    const TSiteSettings site = ReadSiteSettings();
    std::vector<TSeriesSondeSetup> setups;
    try {
        // All sondes are set up before the first is programmed, so a value refused in the last row
        // stops the series while nothing has been sent.
        setups = SeriesSetups(setup.Transmission, setup.Channels, std::get<std::vector<TSeriesSonde>>(sondes), IdentityOfOptions(parser, noLabel, site),
                              HistoryProgramCommandLine, ProfileFile(parser));
    } catch (const ESeriesSondeRefused& e) {
        std::cerr << e.what() << "\n";
        return ExitRefused;
    }

    TSeriesOptions options;
    options.TickMs = tickMs;
    if (!parser.isSet(NoHistoryOption()))
        options.History = HistoryPath();
    options.SheetFolder = parser.value(SheetsOption());
    options.Contact = parser.value(ContactOption());
    // --allow-shared-name gives the run a span of 0 hours in place of the site's.
    options.SharedNameHours = parser.isSet(AllowSharedNameOption()) ? 0 : site.SharedNameHours;
    // Declared before the run that is given it, so it outlives the run.
    const TSystemSerialDevices devices;
    TSeriesRun run(std::move(setups), options, devices);

    // Counts the successes of this command only; sondes finished earlier are in AlreadyDone.
    int programmed = 0;
    QObject::connect(&run, &TSeriesRun::WaitingForCable, [&run](int index) {
        Say(Tr(QT_TRANSLATE_NOOP("SeriesCommand", "sonde %1: plug its cable in (or out and in again).")).arg(SondeText(run, index)));
    });
    QObject::connect(&run, &TSeriesRun::AttemptStarted, [&run](int index, const QString& port) {
        Say(Tr(QT_TRANSLATE_NOOP("SeriesCommand", "sonde %1: programming through %2.")).arg(SondeText(run, index), ShownQText(port)));
    });
    QObject::connect(&run, &TSeriesRun::SondeProgrammed, [&](int index, qint64 attempt, const QString& sheet) {
        ++programmed;
        const TSeriesSondeSetup& sonde = run.Sondes()[static_cast<std::size_t>(index)];
        // An attempt of 0 means there is no history row to name, so the text leaves the number
        // out.
        QString text = attempt ? Tr(QT_TRANSLATE_NOOP("SeriesCommand", "sonde %1 is programmed, attempt %2 in the programming history.")).arg(SondeText(run, index)).arg(attempt)
                               : Tr(QT_TRANSLATE_NOOP("SeriesCommand", "sonde %1 is programmed.")).arg(SondeText(run, index));
        if (!sheet.isEmpty())
            text += QLatin1Char(' ') + Tr(QT_TRANSLATE_NOOP("SeriesCommand", "Its flight sheet is in %1.")).arg(ShownQText(sheet));
        // The person's line goes to standard error; the script's line after it goes to standard
        // output and is flushed at once, so a reader gets each sonde as soon as it is done.
        Say(text);
        // Scripts read each programmed sonde and its configuration string for Skyledger.
        std::cout << sonde.Sonde.Sonde << "\t" << sonde.Sheet.Entry.Attempt.Configuration << std::endl;
    });
    QObject::connect(&run, &TSeriesRun::AttemptFailed, [&run](int index, const QString& message) {
        Say(Tr(QT_TRANSLATE_NOOP("SeriesCommand", "sonde %1: %2 It is offered again.")).arg(SondeText(run, index), message));
    });
    QObject::connect(&run, &TSeriesRun::Trouble, [](const QString& text) { Say(text); });
    QObject::connect(&run, &TSeriesRun::SharedNameStopped, [](int, const QString& text) {
        Say(text + QLatin1Char(' ') +
            Tr(QT_TRANSLATE_NOOP("SeriesCommand", "Two sondes sending one name merge into one track; the series stopped before this sonde. "
               "--allow-shared-name programs it all the same.")));
    });
    QEventLoop loop;
    TSeriesEnd end = TSeriesEnd::Stopped;
    QObject::connect(&run, &TSeriesRun::Finished, [&](TSeriesEnd how) {
        end = how;
        loop.quit();
    });
    const TQuitWatch quit([&run] { run.Interrupt(); });
    run.Start();
    // The run may already be over when Start returns. Finished has then called quit() on a loop
    // that was not running, which has no effect, and an exec() entered afterwards would wait for
    // an end that has passed.
    if (run.IsRunning())
        loop.exec();

    const int total = static_cast<int>(run.Sondes().size());
    // With 5 sondes, 2 done before and 1 now, done is 3 and the stop message says 3 of 5.
    const int done = run.AlreadyDone() + programmed;
    if (end == TSeriesEnd::Complete) {
        Say(Tr(QT_TRANSLATE_NOOP("SeriesCommand", "the series is complete: %1 of %2 sondes programmed now, %3 before.")).arg(programmed).arg(total).arg(run.AlreadyDone()));
        return ExitSuccess;
    }
    Say(Tr(QT_TRANSLATE_NOOP("SeriesCommand", "the series stopped with %1 of %2 sondes programmed; the same command goes on with the next.")).arg(done).arg(total));
    if (end == TSeriesEnd::SharedName)
        return ExitSharedName;
    // A stop with no signal behind it has no cause known here and ends as ExitInternal.
    return quit.Signal() != 0 ? QuitExitCode(quit.Signal()) : ExitInternal;
}

/*
 * Prepares the setup of each sonde in a series and runs the series as a loop driven by signals.
 * NextSonde picks the first sonde not done, WaitForCable starts the port finder, CableCame starts
 * the exchange on the port found, and AttemptEnded records the result and goes back to NextSonde,
 * or to WaitForCable after a failure. `Current` and `Attempt` carry the sonde at hand between
 * these steps. A run that has started leaves through End, which emits Finished.
 */
#include "SeriesRun.h"

#include "HistoryRecorder.h"
#include "Language.h"
#include "PortFinder.h"
#include "PortNames.h"
#include "ProgramResult.h"
#include "SharedName.h"
#include "ShownText.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>

#include <climits>

std::vector<TSeriesSondeSetup> SeriesSetups(const TTransmissionSettings& settings, TChannelConfigs channels,
                                            const std::vector<TSeriesSonde>& sondes,
                                            const TSondeIdentity& identity, const char* program,
                                            const std::optional<std::string>& profile)
{
    std::vector<TSeriesSondeSetup> setups;
    for (const TSeriesSonde& sonde : sondes) {
        // A fresh copy for each sonde, so one sonde's own values don't carry over to the next.
        TTransmissionSettings transmission = settings;
        transmission.Callsign = sonde.Callsign.value_or(transmission.Callsign);
        transmission.Identifier = sonde.Identifier.value_or(transmission.Identifier);
        transmission.Delay = sonde.Delay.value_or(transmission.Delay);
        TConfigStringGenerator generator;
        TSettingsErrors errors;
        ApplySettings(transmission, channels, generator, errors);
        // Throwing here drops the setups made so far: the caller gets setups for all sondes or for
        // none.
        if (!errors.Empty())
            throw ESeriesSondeRefused(QCoreApplication::translate("SeriesRun", "sonde %1: %2")
                                          .arg(QString::fromStdString(ShownText(sonde.Sonde)),
                                               ErrorListShown(ErrorMessages(errors)))
                                          .toStdString());
        TSondeIdentity own = identity;
        own.Sonde = sonde.Sonde;
        TSeriesSondeSetup sondeSetup{sonde, {}};
        sondeSetup.Sheet.Entry.Attempt =
            HistoryAttempt(program, {}, transmission, channels, generator, profile, own);
        KeepCalibrations(sondeSetup.Sheet, channels);
        setups.push_back(std::move(sondeSetup));
    }
    return setups;
}

// Only the newest entry is judged, so a later failed attempt, or a later success with another
// setup, makes the sonde due again even if it once had this setup.
bool SeriesSondeDone(const std::string& path, const TSeriesSondeSetup& setup)
{
    try {
        THistoryReader history(path);
        const std::vector<THistoryEntry> newest = history.OfSonde(setup.Sonde.Sonde, 0, 1);
        return !newest.empty() && newest.front().Result == ProgramResultName(prSuccess).toStdString() &&
               newest.front().Attempt.Setup == setup.Sheet.Entry.Attempt.Setup;
    } catch (const EHistoryUnavailable&) {
        // With an unreadable history the sonde is offered again rather than passed over.
        return false;
    }
}

QString SeriesSheetPath(const QString& folder, const std::string& sonde)
{
    QString name;
    // The ASCII limit is needed because isLetterOrNumber also accepts letters of other scripts.
    // "K5/0001" becomes "K5_0001.pdf".
    for (const QChar c : QString::fromStdString(sonde))
        name += (c.isLetterOrNumber() && c.unicode() < 0x80) || c == u'-' || c == u'_' || c == u'.' ? c : QChar(u'_');
    return QDir(folder).filePath(name + QStringLiteral(".pdf"));
}

// Finder and Exchange read the member `Options`, not the parameter already moved from, so
// `Options` must stay declared before them in the class.
TSeriesRun::TSeriesRun(std::vector<TSeriesSondeSetup> sondes, TSeriesOptions options, const TSerialDeviceSource& devices,
                       QObject* parent)
    : QObject(parent),
      Setups(std::move(sondes)),
      Options(std::move(options)),
      Finder(std::make_unique<TPortFinder>(devices, Options.PollMs)),
      Exchange(Options.TickMs)
{
    Port.SetBaudRate(TProgramExchange::SondeBaudRate);
    connect(Finder.get(), &TPortFinder::Finished, this, &TSeriesRun::CableCame);
    connect(&Exchange, &TProgramExchange::Finished, this, &TSeriesRun::AttemptEnded);
    connect(&Exchange, &TProgramExchange::ProgressChanged, this, &TSeriesRun::ProgressChanged);
}

// Defined here because the header only declares THistoryRecorder and TPortFinder, and their
// unique_ptrs need the complete types to delete them.
TSeriesRun::~TSeriesRun() = default;

void TSeriesRun::Start()
{
    Running = true;
    StopAsked = false;
    // Rebuilt from the history at each start. Without a history nothing counts as done and every
    // sonde is offered.
    Done.assign(Setups.size(), false);
    DoneBefore = 0;
    if (!Options.History.empty())
        for (std::size_t k = 0; k < Setups.size(); ++k)
            if (SeriesSondeDone(Options.History, Setups[k])) {
                Done[k] = true;
                ++DoneBefore;
            }
    Current = -1;
    NextSonde();
}

// The flag covers a running attempt: the exchange goes on, and WaitForCable sees the flag
// afterwards. If that attempt completes the last sonde, the series still ends as Complete.
void TSeriesRun::Stop()
{
    StopAsked = true;
    Finder->Interrupt();
}

void TSeriesRun::Interrupt()
{
    StopAsked = true;
    Finder->Interrupt();
    Exchange.Interrupt();
}

void TSeriesRun::NextSonde()
{
    // Searches from the front each time. A sonde is marked done only after success, so the list's
    // order is kept.
    std::size_t next = 0;
    while (next < Done.size() && Done[next])
        ++next;
    if (next == Done.size()) {
        End(TSeriesEnd::Complete);
        return;
    }
    Current = static_cast<int>(next);
    WaitForCable();
}

void TSeriesRun::WaitForCable()
{
    // Checked here because the way on after a success and the retry after a failure both pass
    // through this method.
    if (StopAsked) {
        End(TSeriesEnd::Stopped);
        return;
    }
    emit WaitingForCable(Current);
    // A series waits as long as the operator takes to plug the next sonde in.
    Finder->StartForArrival(INT_MAX);
}

void TSeriesRun::CableCame(const QString& port)
{
    if (port.isEmpty()) {  // interrupted
        End(TSeriesEnd::Stopped);
        return;
    }
    // A copy, so that a retry starts from the prepared sheet without the port, start time or id of
    // the failed attempt.
    Attempt = Setups[static_cast<std::size_t>(Current)].Sheet;
    THistoryAttempt& attempt = Attempt.Entry.Attempt;
    attempt.Port = port.toStdString();
    attempt.Device = DeviceForPort(attempt.Port);
    // Looked up before the recorder is made and the exchange started, so a series stopped here has
    // sent nothing to this sonde.
    if (!Options.History.empty())
        if (const std::optional<THistoryEntry> other =
                SharedNameAttempt(Options.History, attempt, Options.SharedNameHours)) {
            emit SharedNameStopped(Current, SharedNameText(*other));
            End(TSeriesEnd::SharedName);
            return;
        }
    Attempt.Entry.Started = QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs).toStdString();
    if (!Options.History.empty())
        Record = std::make_unique<THistoryRecorder>(Options.History, attempt);
    Port.Close();
    Port.SetPort(port);
    emit AttemptStarted(Current, port);
    Exchange.Start(attempt.Setup, Port);
}

void TSeriesRun::AttemptEnded(TProgramResult result)
{
    // The operator pulls this sonde's cable next: the port is let go of at once.
    Port.Close();
    const QString port = QString::fromStdString(Attempt.Entry.Attempt.Port);
    const std::optional<TLineFailure>& line = Exchange.Trace().LineFailure;
    // There is a recorder only when a history is kept. An interrupted attempt is recorded too,
    // since this comes before the test for prNone.
    if (Record) {
        Record->End(result, ProgramResultDetail(result, port, Exchange.OpenFailure(), line).toStdString(),
                    Exchange.Trace());
        if (const std::string failure = Record->TakeFailure(); !failure.empty())
            emit Trouble(QString::fromStdString(failure));
        // The id must be taken before the recorder is let go; the flight sheet and SondeProgrammed
        // use it.
        Attempt.Entry.Id = Record->RecordedId();
        Record.reset();
    }
    if (result == prNone) {
        End(TSeriesEnd::Stopped);
        return;
    }
    // `Current` stays as it is, so the same sonde waits for its cable again.
    if (result != prSuccess) {
        emit AttemptFailed(Current, ProgramResultMessage(result, port, line));
        WaitForCable();
        return;
    }
    // Marked before the sheet is written: a sheet that can't be saved is reported through Trouble
    // and leaves the path empty, but the sonde stays programmed.
    Done[static_cast<std::size_t>(Current)] = true;
    QString sheet;
    if (!Options.SheetFolder.isEmpty()) {
        Attempt.Entry.Result = ProgramResultName(prSuccess).toStdString();
        Attempt.Contact = Options.Contact;
        sheet = SeriesSheetPath(Options.SheetFolder, Attempt.Entry.Attempt.Identity.Sonde.value_or(std::string()));
        try {
            WriteFlightSheetPdf(sheet, FlightSheetPage(Attempt, PaperOfLocale(QLocale())));
        } catch (const EFlightSheetNotSaved& e) {
            emit Trouble(QString::fromStdString(e.what()));
            sheet.clear();
        }
    }
    emit SondeProgrammed(Current, Attempt.Entry.Id, sheet);
    NextSonde();
}

void TSeriesRun::End(TSeriesEnd end)
{
    // Cleared before the signal, so a slot that asks IsRunning() already gets false.
    Running = false;
    emit Finished(end);
}

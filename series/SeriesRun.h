#pragma once
// A series of sondes programmed in a row with one profile, without a window: for each sonde it waits
// for its cable to come (the port finder), programs it (the exchange), records it in the programming
// history with its identity, saves its flight sheet where asked, and goes on to the next. A sonde's
// number or identifier is used up only once its echo was verified: a failed attempt is offered again
// for the same sonde, at its cable's next coming. The history is the series' record of its progress: a
// sonde whose newest attempt programmed the setup the series gives it is done, so a series stopped
// between sondes and started again goes on where it stopped. The window's dialog and `nimbrel-k5
// series` follow its signals.

#include "SeriesList.h"

#include "FlightSheet.h"
#include "ProgramExchange.h"
#include "ProgrammingHistory.h"
#include "SerialDevices.h"
#include "SerialPort.h"
#include "TransmissionSettings.h"

#include <QObject>
#include <QString>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class THistoryRecorder;
class TPortFinder;

// What one sonde of a series is sent and how it is recorded: the profile's setup with the sonde's own
// callsign, identifier and delay, judged as the window judges its fields.
struct TSeriesSondeSetup {
    TSeriesSonde Sonde;
    TFlightSheet Sheet;  // its attempt (the port named once the cable came) and calibrations
};

// A sonde's setup that the settings rules refuse: "sonde K5-0003: " and the error list's text.
class ESeriesSondeRefused : public Exception {
public:
    using Exception::Exception;
};

// Each sonde's setup: `transmission` with the sonde's own values and `channels` as they are, recorded
// as `program`'s (HistoryProgramWindow, HistoryProgramCommandLine) with `identity` (operator, station,
// flight, note) and the sonde's label. Every sonde is judged before the first is programmed: raises
// ESeriesSondeRefused for the first one refused.
std::vector<TSeriesSondeSetup> SeriesSetups(const TTransmissionSettings& transmission, TChannelConfigs channels,
                                            const std::vector<TSeriesSonde>& sondes,
                                            const TSondeIdentity& identity, const char* program,
                                            const std::optional<std::string>& profile);

// Whether the history at `path` already holds the sonde of `setup` as programmed with its setup: its
// newest attempt succeeded with the same setup string. A history that does not read holds nothing.
bool SeriesSondeDone(const std::string& path, const TSeriesSondeSetup& setup);

// The file a sonde's flight sheet is saved as in `folder`: its label, each character other than a
// letter, digit, "-", "_" or "." as "_", and ".pdf".
QString SeriesSheetPath(const QString& folder, const std::string& sonde);

struct TSeriesOptions {
    int TickMs = TProgramExchange::DefaultTickMs;
    std::string History;           // the programming history's file; empty records nothing
    QString SheetFolder;           // where each programmed sonde's flight sheet goes; empty saves none
    QString Contact;               // the sheets' "If found" box
    int SharedNameHours = 0;       // 0 compares nothing (SharedNameAttempt)
    int PollMs = 100;              // the port finder's look
};

// How a series ended.
enum class TSeriesEnd {
    Complete,    // every sonde of the list is programmed
    Stopped,     // stopped between sondes, or an attempt interrupted; the rest is left for a later run
    SharedName,  // the next sonde's callsign or identifier is another sonde's (SharedNameStopped says which)
};

class TSeriesRun : public QObject {
    Q_OBJECT

public:
    TSeriesRun(std::vector<TSeriesSondeSetup> sondes, TSeriesOptions options, const TSerialDeviceSource& devices,
               QObject* parent = nullptr);
    ~TSeriesRun() override;

    const std::vector<TSeriesSondeSetup>& Sondes() const { return Setups; }
    // Which sondes the history held as done when Start began.
    int AlreadyDone() const { return DoneBefore; }

    // Passes over the sondes already done and waits for the first other one's cable; ends at once
    // (Finished(Complete)) when none is left. Returns at once; the event loop runs the rest.
    void Start();
    // Stops between sondes: a wait for a cable ends at once, an attempt running ends first.
    void Stop();
    // Ends at once: a running attempt is interrupted (recorded as such) and the series stops.
    void Interrupt();
    bool IsRunning() const { return Running; }

signals:
    // The series waits for the cable of sonde `index` (its first attempt, or again after a failure).
    void WaitingForCable(int index);
    // Sonde `index`'s cable came at `port`, and its attempt starts.
    void AttemptStarted(int index, const QString& port);
    void ProgressChanged(int percent);
    // Sonde `index` is programmed: its attempt's id in the history (0 unrecorded), its sheet's path
    // (empty when none is saved).
    void SondeProgrammed(int index, qint64 attempt, const QString& sheet);
    // Sonde `index`'s attempt failed with `message` (ProgramResultMessage); it is offered again.
    void AttemptFailed(int index, const QString& message);
    // What could not be recorded or saved, said once each: the history's failure, a sheet not saved.
    void Trouble(const QString& text);
    // The series would send sonde `index` a name another sonde got lately: what SharedNameText says.
    void SharedNameStopped(int index, const QString& text);
    void Finished(TSeriesEnd end);

private:
    void WaitForCable();
    void CableCame(const QString& port);
    void AttemptEnded(TProgramResult result);
    void NextSonde();
    void End(TSeriesEnd end);

    std::vector<TSeriesSondeSetup> Setups;
    TSeriesOptions Options;
    std::unique_ptr<TPortFinder> Finder;
    TProgramExchange Exchange;
    TSerialPort Port;
    std::unique_ptr<THistoryRecorder> Record;
    TFlightSheet Attempt;  // the running attempt's sheet
    std::vector<bool> Done;
    int Current = -1;
    int DoneBefore = 0;
    bool Running = false;
    bool StopAsked = false;
};

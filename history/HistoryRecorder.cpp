/*
 * Writes the start of an attempt on a thread of its own and its end on the caller's. The
 * constructor starts the thread, which runs Begin and leaves Writer and Row behind; End joins it
 * before using either, so these two need no lock there. Failure can be set while the caller asks
 * for it, hence FailureLock.
 */
#include "HistoryRecorder.h"

#include "PortNames.h"

#include <QCoreApplication>

THistoryAttempt HistoryAttempt(const char* program, const std::string& port, const TTransmissionSettings& settings,
                               TChannelConfigs channels, const TConfigStringGenerator& generator,
                               const std::optional<std::string>& profile, const TSondeIdentity& identity)
{
    const bool radio = settings.Mode == TTransmissionMode::Radio;
    return {program,
            K5_VERSION,
            port,
            DeviceForPort(port),
            TransmissionModeNames.at(static_cast<std::size_t>(settings.Mode)),
            radio ? std::optional(settings.Callsign) : std::nullopt,
            radio ? std::nullopt : std::optional(settings.Identifier),
            generator.GetSetupString(),
            generator.GetConfigurationString(),
            profile,
            AttemptChannels(channels),
            identity};
}

THistoryRecorder::THistoryRecorder(const std::string& path, const THistoryAttempt& attempt, std::function<bool()> stop)
    : Beginning([this, path, attempt, started = std::chrono::system_clock::now(), stop = std::move(stop)] {
          Begin(path, attempt, started, stop);
      })
{
}

THistoryRecorder::~THistoryRecorder()
{
    if (Beginning.joinable())
        Beginning.join();
}

void THistoryRecorder::Begin(const std::string& path, const THistoryAttempt& attempt,
                             std::chrono::system_clock::time_point started, const std::function<bool()>& stop)
{
    try {
        auto writer = std::make_unique<THistoryWriter>(path, stop);
        Row = writer->Begin(attempt, started);
        // Handed over only once the row is written: a set Writer means that Row is valid.
        Writer = std::move(writer);
    } catch (const EHistoryUnavailable& e) {
        Failed(QT_TRANSLATE_NOOP("History", "Nothing was recorded in the programming history (%1)"), e);
    }
}

void THistoryRecorder::End(TProgramResult result, const std::string& message, const TExchangeTrace& trace)
{
    // Taken before the join, so that waiting for the start's write does not lengthen the attempt.
    const auto ended = std::chrono::system_clock::now();
    if (Beginning.joinable())
        Beginning.join();
    // Without a writer there is no row to complete, and Begin has already kept the reason.
    if (!Writer)
        return;
    try {
        Writer->End(Row, ProgramResultName(result).toStdString(), message, trace, ended);
    } catch (const EHistoryUnavailable& e) {
        Failed(QT_TRANSLATE_NOOP("History", "The attempt's end was not recorded in the programming history (%1)"), e);
    }
    // Closes the history and lets RecordedId answer Row, even when the end's write failed.
    Writer.reset();
}

std::string THistoryRecorder::TakeFailure()
{
    const std::lock_guard guard(FailureLock);
    return std::exchange(Failure, std::string());
}

void THistoryRecorder::Failed(const char* what, const std::exception& e)
{
    const std::lock_guard guard(FailureLock);
    Failure = QCoreApplication::translate("History", what).arg(QString::fromStdString(e.what())).toStdString();
}

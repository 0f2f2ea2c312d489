#include "HistoryRecorder.h"

#include "PortNames.h"

THistoryAttempt HistoryAttempt(const char* program, const std::string& port, const TTransmissionSettings& settings,
                               const TConfigStringGenerator& generator, const std::optional<std::string>& profile)
{
    const bool radio = settings.Mode == TTransmissionMode::Radio;
    return {program,
            K5_VERSION,
            port,
            DevicePathForPort(port),
            TransmissionModeNames.at(static_cast<std::size_t>(settings.Mode)),
            radio ? std::optional(settings.Callsign) : std::nullopt,
            radio ? std::nullopt : std::optional(settings.Identifier),
            generator.GetSetupString(),
            generator.GetConfigurationString(),
            profile};
}

THistoryRecorder::THistoryRecorder(const std::string& path, const THistoryAttempt& attempt)
{
    try {
        Writer = std::make_unique<THistoryWriter>(path);
        Row = Writer->Begin(attempt);
    } catch (const EHistoryUnavailable& e) {
        Writer.reset();
        Failed("Nothing was recorded", e);
    }
}

THistoryRecorder::~THistoryRecorder() = default;

void THistoryRecorder::End(TProgramResult result, const std::string& message)
{
    if (!Writer)
        return;
    try {
        Writer->End(Row, ProgramResultName(result).toStdString(), message);
    } catch (const EHistoryUnavailable& e) {
        Failed("The attempt's end was not recorded", e);
    }
    Writer.reset();
}

std::string THistoryRecorder::TakeFailure()
{
    return std::exchange(Failure, std::string());
}

void THistoryRecorder::Failed(const char* what, const std::exception& e)
{
    Failure = std::string(what) + " in the programming history (" + e.what() + ")";
}

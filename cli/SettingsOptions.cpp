#include "SettingsOptions.h"

#include "CalibrationRules.h"
#include "TextConversion.h"
#include "CommandLine.h"
#include "TransmissionSettings.h"

#include <QFileInfo>

#include <algorithm>
#include <span>

namespace {

// The start state, of which every option's help names its default.
const TSetup Start = StartSetup();

// `description` followed by the option's value in the start state.
QString WithDefault(const char* description, const std::string& start)
{
    return QString::fromUtf8(description) + " Default: " +
           (start.empty() ? QStringLiteral("empty") : QString::fromStdString(start)) + ".";
}

// The start's channels in the words of --channel: "1 on; 1-7 temperature, 8 raw".
std::string StartChannelsText()
{
    const auto name = [](const TBaseChannelConfig& config) {
        for (const auto& [text, calcType] : CalculationNames)
            if (calcType == config.CalcType)
                return std::string(text);
        return std::string();
    };
    std::string used;
    std::string calculations;
    const auto count = static_cast<int>(Start.Channels.size());
    for (int k = 0; k < count; ++k) {
        if (Start.Channels[k]->Used)
            used += (used.empty() ? "" : ", ") + std::to_string(k + 1);
        int last = k;
        while (last + 1 < count && name(*Start.Channels[last + 1]) == name(*Start.Channels[k]))
            ++last;
        calculations += (calculations.empty() ? "" : ", ") + std::to_string(k + 1) +
                        (last > k ? "-" + std::to_string(last + 1) : std::string()) + " " + name(*Start.Channels[k]);
        k = last;
    }
    return used + " on; " + calculations;
}

const QCommandLineOption ModeOption(
    "mode",
    WithDefault("Transmission: radio (Morse with a callsign) or serial.",
                TransmissionModeNames[static_cast<size_t>(Start.Transmission.Mode)]),
    "radio|serial");
const QCommandLineOption DelayOption(
    "delay", WithDefault("Milliseconds between transmissions (0-65535).", Start.Transmission.Delay), "TEXT");
const QCommandLineOption DotOption(
    "dot", WithDefault("Milliseconds per Morse dot (1-255), radio mode.", Start.Transmission.MorseSpeed), "TEXT");
const QCommandLineOption CallsignOption(
    "callsign", WithDefault("Amateur radio callsign, radio mode.", Start.Transmission.Callsign), "TEXT");
const QCommandLineOption IdentifierOption(
    "identifier", WithDefault("Identifier sent in serial mode.", Start.Transmission.Identifier), "TEXT");
const QCommandLineOption DelimiterOption(
    "delimiter",
    WithDefault("Serial output delimiter.", DelimiterNames[static_cast<size_t>(Start.Transmission.Delimiter)]),
    "comma|tab");
const QCommandLineOption BaudOption("baud",
                                    WithDefault("Serial output baud rate: 1200, 9600, 300, \"1200 Inverted\", "
                                                "\"9600 Inverted\" or \"300 Inverted\".",
                                                BaudListEntries[Start.Transmission.BaudIndex]),
                                    "ENTRY");
const QCommandLineOption ChannelOption(
    "channel",
    WithDefault("Channel N (1-8): off, on, raw, voltage, temperature, pressure, humidity (1-7 only), or "
                "manual:X1:X2:Y1:Y2 (volts for 1-7, Hz for 8). Repeatable.",
                StartChannelsText()),
    "N=CALC");
const QCommandLineOption ProfileOption("profile",
                                       "Start from the setup of this profile instead of the start state; the other "
                                       "options change it.",
                                       "FILE");

// A value that must be one of `choices`; answers its index.
size_t Choice(const QCommandLineParser& parser, const QCommandLineOption& option, std::span<const char* const> names)
{
    QStringList choices;
    for (const char* name : names)
        choices << QString::fromLatin1(name);
    const QString value = parser.value(option);
    const auto index = choices.indexOf(value);
    if (index < 0)
        throw TUsageError("invalid value for --" + option.names().first().toStdString() + ": '" + value.toStdString() +
                          "' (expected " + choices.join(", ").toStdString() + ")");
    return static_cast<size_t>(index);
}

// Applies one --channel N=CALC to the channel configurations. Answers false with the faults of a
// refused manual calibration in `refusal`.
bool ApplyChannelOption(const QString& text, TChannelConfigs channels, TSettingsRefusal& refusal)
{
    const auto usage = [&text](const std::string& why) {
        return TUsageError("invalid --channel '" + text.toStdString() + "': " + why);
    };
    const auto equals = text.indexOf('=');
    bool isNumber = false;
    const int number = text.left(equals).toInt(&isNumber);
    if (equals < 0 || !isNumber || number < 1 || number > TConfigStringGenerator::ChannelCount)
        throw usage("expected N=CALC with N from 1 to 8");
    TBaseChannelConfig& config = *channels[number - 1];
    const std::string calculation = text.mid(equals + 1).toStdString();

    if (calculation == "on" || calculation == "off") {
        config.Used = calculation == "on";
        return true;
    }
    for (const auto& [name, calcType] : CalculationNames)
        if (calcType != ctManual && calculation == name) {
            if (!CalculationOffered(KindOf(config), calcType))
                throw usage("channel 8 counts a frequency: raw or manual only");
            config.CalcType = calcType;
            config.Used = true;
            return true;
        }

    const QStringList parts = QString::fromStdString(calculation).split(':');
    if (parts[0] != "manual")
        throw usage("unknown calculation");
    if (parts.size() != 5)
        throw usage("manual takes X1:X2:Y1:Y2");
    config.X1 = parts[1].toStdString();
    config.X2 = parts[2].toStdString();
    config.Y1 = parts[3].toStdString();
    config.Y2 = parts[4].toStdString();
    config.CalcType = ctManual;
    config.Used = true;
    const auto outcome = FitManualEquation(config, UserDecimalSeparator());
    const std::string channel =
        QCoreApplication::translate("SettingsOptions", "Channel %1:").arg(number).toStdString();
    switch (outcome.Kind) {
    case TManualFitOutcome::Accepted:
        return true;
    case TManualFitOutcome::BadParameters: {
        const auto lines = CalibrationFaultLines(KindOf(config), outcome.ErrorFlags);
        refusal.Text = channel + "\n" + ErrorListLines(lines) + "\n" +
                       SeparatorAdviceText({config.X1, config.X2, config.Y1, config.Y2});
        for (const std::string& line : lines)
            refusal.Messages.push_back(channel + " " + line);
        return false;
    }
    case TManualFitOutcome::ErrorTooHigh:
    case TManualFitOutcome::NoEquation:
        refusal.Text = channel + " " + CoreLine(outcome.Message) + "\n";
        refusal.Messages = {channel + " " + outcome.Message.English()};
        return false;
    }
    return false;
}

} // namespace

void AddSettingsOptions(QCommandLineParser& parser)
{
    parser.addOptions({ProfileOption, ModeOption, DelayOption, DotOption, CallsignOption, IdentifierOption,
                       DelimiterOption, BaudOption, ChannelOption});
}

int ApplySettingsOptions(const QCommandLineParser& parser, TConfigStringGenerator& generator, TSettingsRefusal& refusal,
                         TProfile& setup)
{
    setup = StartSetup();
    if (parser.isSet(ProfileOption)) {
        try {
            setup = ReadProfile(parser.value(ProfileOption), UserDecimalSeparator());
        } catch (const EProfileUnreadable& e) {
            refusal = {e.Message() + "\n", {e.Message()}};
            return ExitNoInput;
        } catch (const EProfileRefused& e) {
            refusal = {e.Message() + "\n", {e.Message()}};
            return ExitDataError;
        }
    }
    TTransmissionSettings& settings = setup.Transmission;
    const auto text = [&parser](const QCommandLineOption& option, std::string& field) {
        if (parser.isSet(option))
            field = parser.value(option).toStdString();
    };
    if (parser.isSet(ModeOption))
        settings.Mode = static_cast<TTransmissionMode>(Choice(parser, ModeOption, TransmissionModeNames));
    if (parser.isSet(DelimiterOption))
        settings.Delimiter = static_cast<TDelimiterChoice>(Choice(parser, DelimiterOption, DelimiterNames));
    if (parser.isSet(BaudOption))
        settings.BaudIndex = static_cast<uint8_t>(Choice(parser, BaudOption, BaudListEntries));
    text(DelayOption, settings.Delay);
    text(DotOption, settings.MorseSpeed);
    text(CallsignOption, settings.Callsign);
    text(IdentifierOption, settings.Identifier);

    for (const QString& channel : parser.values(ChannelOption))
        if (!ApplyChannelOption(channel, setup.Channels, refusal))
            return ExitRefused;

    TSettingsErrors refused;
    ApplySettings(settings, setup.Channels, generator, refused);
    if (!refused.Empty()) {
        refusal.Messages = ErrorMessages(refused);
        refusal.Text = ErrorListLines(refusal.Messages) + "\n";
        return ExitRefused;
    }
    return ExitSuccess;
}

int ApplySettingsOptions(const QCommandLineParser& parser, TConfigStringGenerator& generator, TSettingsRefusal& refusal)
{
    TProfile setup;
    return ApplySettingsOptions(parser, generator, refusal, setup);
}

std::optional<std::string> ProfileFile(const QCommandLineParser& parser)
{
    if (!parser.isSet(ProfileOption))
        return std::nullopt;
    return QFileInfo(parser.value(ProfileOption)).absoluteFilePath().toStdString();
}

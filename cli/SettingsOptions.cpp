/*
 * Declares the command-line options that describe a sonde setup and turns a parsed command line
 * into a TProfile and a loaded generator. The SettingsOptions table drives the registering of
 * options and the test for whether one was given, while ApplySettingsOptions reads them by name.
 * It builds the setup in layers: the start state or a profile, the transmission fields, the
 * channels, the calibration records, and last ApplySettings, the one step that is handed the
 * generator. Malformed options raise TUsageError; well-formed values that are refused come back as
 * an exit code with the reasons in a TSettingsRefusal.
 */
#include "SettingsOptions.h"

#include "CalibrationRules.h"
#include "TextConversion.h"
#include "CommandLine.h"
#include "TransmissionSettings.h"

#include "Language.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>
#include <set>
#include <span>

namespace {

// This unit's texts, under the context the catalogues keep them in.
struct Texts {
    // Gives free functions a static tr() with a fixed context. The QT_TRANSLATE_NOOP marks below
    // must name the same context, or the lookup at run time misses and the source text is shown.
    Q_DECLARE_TR_FUNCTIONS(SettingsOptions)
};

// The start state, of which every option's help names its default.
const TSetup Start = StartSetup();

// The start's channels in the words of --channel: "1 on; 1-7 temperature, 8 raw".
std::string StartChannelsText()
{
    // Looks up the word for a channel's calculation; a type that CalculationNames does not list
    // gives an empty string.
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
        // Neighbouring channels with the same calculation are written as one range. With
        // temperature on 1-7 and raw on 8, k = 0 carries last to 6 and writes "1-7 temperature";
        // the loop then resumes at k = 7 and writes "8 raw". Indexes count from 0, the printed
        // numbers from 1.
        int last = k;
        while (last + 1 < count && name(*Start.Channels[last + 1]) == name(*Start.Channels[k]))
            ++last;
        calculations += (calculations.empty() ? "" : ", ") + std::to_string(k + 1) +
                        (last > k ? "-" + std::to_string(last + 1) : std::string()) + " " + name(*Start.Channels[k]);
        k = last;
    }
    return used + " on; " + calculations;
}

// `description` followed by the option's value in the start state.
QString WithDefault(const char* description, const std::string& start)
{
    // Both values go into one arg() call, which fills the places in a single pass, so a percent
    // sign in the description or the start value is not taken for a place marker.
    return Texts::tr("%1 Default: %2.")
        .arg(Texts::tr(description),
             start.empty() ? Texts::tr("empty") : QString::fromStdString(start));
}

// The options' names, which the commands read them by.
namespace Name {
const QString Mode = QStringLiteral("mode");
const QString Delay = QStringLiteral("delay");
const QString Dot = QStringLiteral("dot");
const QString Callsign = QStringLiteral("callsign");
const QString Identifier = QStringLiteral("identifier");
const QString Delimiter = QStringLiteral("delimiter");
const QString Baud = QStringLiteral("baud");
const QString Channel = QStringLiteral("channel");
const QString Calibration = QStringLiteral("calibration");
const QString Profile = QStringLiteral("profile");
}  // namespace Name

// Each option's help, marked here and translated when the option is made, and its start value.
struct TSettingsOption {
    // A reference to one of the Name constants, which live as long as the program, so the table
    // holds no copy.
    const QString& OptionName;
    const char* Help;
    const char* ValueName;
    // A plain function pointer, which the captureless lambdas below convert to. The value is
    // worked out when the help is built, not when the table is.
    std::string (*StartValue)();
};

// A new option needs an entry here and code in ApplySettingsOptions that reads it; the entry alone
// makes it accepted but without effect. The order of entries is the order in which
// GivenSettingsOption looks. --profile is not listed, as it has no start value to show, and is
// handled apart wherever the table is walked.
const TSettingsOption SettingsOptions[] = {
    {Name::Mode, QT_TRANSLATE_NOOP("SettingsOptions", "Transmission: radio (Morse with a callsign) or serial."),
     "radio|serial",
     [] { return std::string(TransmissionModeNames[static_cast<size_t>(Start.Transmission.Mode)]); }},
    {Name::Delay, QT_TRANSLATE_NOOP("SettingsOptions", "Milliseconds between transmissions (0-65535)."), "TEXT",
     [] { return Start.Transmission.Delay; }},
    {Name::Dot, QT_TRANSLATE_NOOP("SettingsOptions", "Milliseconds per Morse dot (1-255), radio mode."), "TEXT",
     [] { return Start.Transmission.MorseSpeed; }},
    {Name::Callsign, QT_TRANSLATE_NOOP("SettingsOptions", "Amateur radio callsign, radio mode."), "TEXT",
     [] { return Start.Transmission.Callsign; }},
    {Name::Identifier, QT_TRANSLATE_NOOP("SettingsOptions", "Identifier sent in serial mode."), "TEXT",
     [] { return Start.Transmission.Identifier; }},
    {Name::Delimiter, QT_TRANSLATE_NOOP("SettingsOptions", "Serial output delimiter."), "comma|tab",
     [] { return std::string(DelimiterNames[static_cast<size_t>(Start.Transmission.Delimiter)]); }},
    {Name::Baud,
     QT_TRANSLATE_NOOP("SettingsOptions", "Serial output baud rate: 1200, 9600, 300, \"1200 Inverted\", "
                                          "\"9600 Inverted\" or \"300 Inverted\"."),
     "ENTRY", [] { return std::string(BaudListEntries[Start.Transmission.BaudIndex]); }},
    {Name::Channel,
     QT_TRANSLATE_NOOP("SettingsOptions",
                       "Channel N (1-8): off, on, raw, voltage, temperature, pressure, humidity (1-7 only), or "
                       "manual:X1:X2:Y1:Y2 (volts for 1-7, Hz for 8). Repeatable."),
     "N=CALC", StartChannelsText},
    {Name::Calibration,
     QT_TRANSLATE_NOOP("SettingsOptions",
                       "One field of manual channel N's calibration record: date, by, reference, certificate or "
                       "note, the text after the colon as it stands (empty clears the field). Repeatable."),
     "N=FIELD:TEXT", [] { return std::string(); }},
};

// A value that must be one of `choices`; answers its index.
size_t Choice(const QCommandLineParser& parser, const QString& option, std::span<const char* const> names)
{
    QStringList choices;
    for (const char* name : names)
        choices << QString::fromLatin1(name);
    // When the option is given several times, value() answers the last one. The comparison below
    // is exact, so a different case or an added space is refused.
    const QString value = parser.value(option);
    const auto index = choices.indexOf(value);
    if (index < 0)
        throw TUsageError(Texts::tr("invalid value for --%1: '%2' (expected %3)")
                              .arg(option, value, choices.join(", "))
                              .toStdString());
    // Callers cast this index to an enum or store it as BaudIndex, so each array of names must
    // stand in the order of the values it names. The table above indexes the same arrays the other
    // way, from value to name.
    return static_cast<size_t>(index);
}

// Applies one --channel N=CALC to the channel configurations. Answers false with the faults of a
// refused manual calibration in `refusal`.
bool ApplyChannelOption(const QString& text, TChannelConfigs channels, TSettingsRefusal& refusal)
{
    // Builds the error instead of throwing it, so that each call site shows the throw and the end
    // of its path.
    const auto usage = [&text](const char* why) {
        return TUsageError(Texts::tr("invalid --channel '%1': %2")
                               .arg(text, Texts::tr(why))
                               .toStdString());
    };
    // For "8=raw", equals is 1, the number is 8 and the configuration is channels[7]. Without an
    // equals sign the index is -1 and the test below refuses the text before it is used any
    // further.
    const auto equals = text.indexOf('=');
    bool isNumber = false;
    const int number = text.left(equals).toInt(&isNumber);
    if (equals < 0 || !isNumber || number < 1 || number > TConfigStringGenerator::ChannelCount)
        throw usage(QT_TRANSLATE_NOOP("SettingsOptions", "expected N=CALC with N from 1 to 8"));
    TBaseChannelConfig& config = *channels[number - 1];
    const std::string calculation = text.mid(equals + 1).toStdString();

    // These two words change only whether the channel is sent; its calculation stays, so "3=raw"
    // followed by "3=off" leaves channel 3 off with raw still chosen.
    if (calculation == "on" || calculation == "off") {
        config.Used = calculation == "on";
        return true;
    }
    // Manual is passed over here because it needs its four values; a bare "manual" falls through
    // to the split below and gets the message that names them.
    for (const auto& [name, calcType] : CalculationNames)
        if (calcType != ctManual && calculation == name) {
            if (!CalculationOffered(KindOf(config), calcType))
                throw usage(QT_TRANSLATE_NOOP("SettingsOptions", "channel 8 counts a frequency: raw or manual only"));
            config.CalcType = calcType;
            // Naming a calculation also turns the channel on, so "3=off" followed by "3=raw"
            // leaves it on.
            config.Used = true;
            return true;
        }

    // The split keeps empty parts, so parts[0] exists even for an empty calculation, and a value
    // left blank still counts towards the five. "manual:0:5:-50:50" gives X1 0, X2 5, Y1 -50 and
    // Y2 50, kept as text.
    const QStringList parts = QString::fromStdString(calculation).split(':');
    if (parts[0] != "manual")
        throw usage(QT_TRANSLATE_NOOP("SettingsOptions", "unknown calculation"));
    if (parts.size() != 5)
        throw usage(QT_TRANSLATE_NOOP("SettingsOptions", "manual takes X1:X2:Y1:Y2"));
    // The record of another calibration does not describe this one.
    config.Record = {};
    config.X1 = parts[1].toStdString();
    config.X2 = parts[2].toStdString();
    config.Y1 = parts[3].toStdString();
    config.Y2 = parts[4].toStdString();
    config.CalcType = ctManual;
    config.Used = true;
    // The fit is handed the configuration, so the four values must be stored before this call. A
    // refusal therefore leaves them in the channel; the caller stops there and does not go on to
    // the generator.
    const auto outcome = FitManualEquation(config, UserDecimalSeparator());
    const std::string channel =
        Texts::tr("Channel %1:").arg(number).toStdString();
    switch (outcome.Kind) {
    case TManualFitOutcome::Accepted:
        return true;
    case TManualFitOutcome::BadParameters: {
        // Bad parameters can have several faults at once, so the flags are spread into one line
        // each; the other refusals carry a single message.
        const auto lines = CalibrationFaultLines(KindOf(config), outcome.ErrorFlags);
        refusal.Text = channel + "\n" + ErrorListShown(lines).toStdString() + "\n" +
                       SeparatorAdviceShown({config.X1, config.X2, config.Y1, config.Y2}).toStdString();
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

// Applies every --calibration N=FIELD:TEXT, once the channels are set, to manual channels only: the
// record tells how a manual equation's two points were measured. A field given twice for one channel
// is refused rather than one of the texts silently kept.
void ApplyCalibrationOptions(const QStringList& texts, TChannelConfigs channels)
{
    // Keyed by the parsed number, not the typed text, so "1" and "01" count as the same channel.
    std::set<std::pair<int, std::string>> given;
    for (const QString& text : texts) {
        const auto usage = [&text](const QString& why) {
            return TUsageError(Texts::tr("invalid --calibration '%1': %2")
                                   .arg(text, why)
                                   .toStdString());
        };
        const auto equals = text.indexOf('=');
        // The search starts after the equals sign and takes the first colon, so later ones belong
        // to the text. In "3=note:Bath at 5:30", equals is 1 and colon is 6, the key is the 4
        // characters "note" and the text is "Bath at 5:30".
        const auto colon = text.indexOf(':', equals + 1);
        bool isNumber = false;
        const int number = text.left(equals).toInt(&isNumber);
        if (equals < 0 || colon < 0 || !isNumber || number < 1 || number > TConfigStringGenerator::ChannelCount)
            throw usage(Texts::tr("expected N=FIELD:TEXT with N from 1 to 8"));
        const std::string key = text.mid(equals + 1, colon - equals - 1).toStdString();
        const TCalibrationRecordField* field = CalibrationRecordField(key);
        if (field == nullptr) {
            QStringList keys;
            for (const TCalibrationRecordField& known : CalibrationRecordFields)
                keys << QString::fromLatin1(known.Key);
            throw usage(Texts::tr("unknown field (expected %1)").arg(keys.join(", ")));
        }
        TBaseChannelConfig& config = *channels[number - 1];
        // Tests the channel as the profile and the --channel options left it, so a channel that a
        // profile made manual can have its record changed without a --channel option.
        if (config.CalcType != ctManual)
            throw usage(Texts::tr("channel %1 is not manual").arg(number));
        if (!given.insert({number, key}).second)
            throw usage(Texts::tr("the field is given twice for channel %1").arg(number));
        // Text is a pointer to a member of the record, and the arrow binds before the .* operator:
        // the field found by its key says which string to set. Nothing after the colon stores an
        // empty string.
        config.Record.*field->Text = text.mid(colon + 1).toStdString();
    }
}

} // namespace

// The help texts are translated during this call, so the translators must be installed before it.
void AddSettingsOptions(QCommandLineParser& parser)
{
    parser.addOption(QCommandLineOption(Name::Profile,
                                        Texts::tr("Start from the setup of this profile instead of "
                                                  "the start state; the other options change it."),
                                        QStringLiteral("FILE")));
    for (const TSettingsOption& option : SettingsOptions)
        parser.addOption(QCommandLineOption(option.OptionName, WithDefault(option.Help, option.StartValue()),
                                            QString::fromLatin1(option.ValueName)));
}

int ApplySettingsOptions(const QCommandLineParser& parser, TConfigStringGenerator& generator, TSettingsRefusal& refusal,
                         TProfile& setup)
{
    // Replaces whatever the caller had in the setup, so no earlier value can show through.
    setup = StartSetup();
    if (parser.isSet(Name::Profile)) {
        try {
            setup = ReadProfile(parser.value(Name::Profile), UserDecimalSeparator());
        } catch (const EProfileUnreadable& e) {
            // Sets the text and the messages and leaves Errors empty. The text ends in a line
            // break and the message does not.
            refusal = {e.Message() + "\n", {e.Message()}};
            return ExitNoInput;
        } catch (const EProfileRefused& e) {
            refusal = {e.Message() + "\n", {e.Message()}};
            return ExitDataError;
        }
    }
    // Refers into the setup, so the changes below reach the caller's profile directly. It is bound
    // after the profile is read, though the assignment would not move it.
    TTransmissionSettings& settings = setup.Transmission;
    // Writes a field only when its option is present, which keeps the profile's or start state's
    // value otherwise. Presence is what counts: an option given with an empty value empties the
    // field.
    const auto text = [&parser](const QString& option, std::string& field) {
        if (parser.isSet(option))
            field = parser.value(option).toStdString();
    };
    if (parser.isSet(Name::Mode))
        settings.Mode = static_cast<TTransmissionMode>(Choice(parser, Name::Mode, TransmissionModeNames));
    if (parser.isSet(Name::Delimiter))
        settings.Delimiter = static_cast<TDelimiterChoice>(Choice(parser, Name::Delimiter, DelimiterNames));
    if (parser.isSet(Name::Baud))
        settings.BaudIndex = static_cast<uint8_t>(Choice(parser, Name::Baud, BaudListEntries));
    // These four go on as typed; their ranges are not tested here but left to ApplySettings.
    text(Name::Delay, settings.Delay);
    text(Name::Dot, settings.MorseSpeed);
    text(Name::Callsign, settings.Callsign);
    text(Name::Identifier, settings.Identifier);

    // Applied in the order given, so a later option for the same channel works on the result of
    // the earlier one. The first refusal ends the command with the setup partly changed.
    for (const QString& channel : parser.values(Name::Channel))
        if (!ApplyChannelOption(channel, setup.Channels, refusal))
            return ExitRefused;
    // Must follow all the channel options: a manual calibration clears the channel's record, which
    // would wipe out fields set earlier, and a record is accepted only on a channel that is
    // already manual.
    ApplyCalibrationOptions(parser.values(Name::Calibration), setup.Channels);

    TSettingsErrors refused;
    // The generator is first used here, so a malformed option or a refused channel leaves it as it
    // was.
    ApplySettings(settings, setup.Channels, generator, refused);
    if (!refused.Empty()) {
        refusal.Messages = ErrorMessages(refused);
        refusal.Text = ErrorListShown(refusal.Messages).toStdString() + "\n";
        return ExitRefused;
    }
    return ExitSuccess;
}

int ApplySettingsOptions(const QCommandLineParser& parser, TConfigStringGenerator& generator, TSettingsRefusal& refusal)
{
    // For callers that need the generator alone; the finished setup is dropped.
    TProfile setup;
    return ApplySettingsOptions(parser, generator, refusal, setup);
}

// First means first in this search, --profile and then the table's order, not the order on the
// command line.
std::optional<QString> GivenSettingsOption(const QCommandLineParser& parser)
{
    if (parser.isSet(Name::Profile))
        return Name::Profile;
    for (const TSettingsOption& option : SettingsOptions)
        if (parser.isSet(option.OptionName))
            return option.OptionName;
    return std::nullopt;
}

std::optional<std::string> ProfileFile(const QCommandLineParser& parser)
{
    if (!parser.isSet(Name::Profile))
        return std::nullopt;
    // A relative name is resolved against the current directory; the file need not exist for this.
    return QFileInfo(parser.value(Name::Profile)).absoluteFilePath().toStdString();
}

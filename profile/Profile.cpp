#include "Profile.h"

#include "CalibrationRules.h"
#include "JsonScalar.h"
#include "TextConversion.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStringDecoder>

#include <algorithm>
#include <span>

namespace {

const QString FormatName = QStringLiteral("nimbrel-k5-profile");
constexpr int Version = 1;
// The calibration keys in the order of TCalibrationField.
constexpr std::array<const char*, 4> CalibrationKeys{"x1", "x2", "y1", "y2"};

// ---- Reading ---------------------------------------------------------------------------------

[[noreturn]] void Refuse(const QString& key, const QString& reason)
{
    throw EProfileRefused((key + QStringLiteral(": ") + reason).toStdString());
}

// A fault of the file as a whole, where no key is to blame.
[[noreturn]] void RefuseWhole(const QString& reason)
{
    throw EProfileRefused(reason.toStdString());
}

QString Join(const QString& at, const QString& key)
{
    return at.isEmpty() ? key : at + '.' + key;
}

// A key as the message shows it: control characters written as \uXXXX, so that a stray NUL or line
// end in a file's key cannot cut or split the message.
QString Printable(const QString& key)
{
    QString printable;
    for (const QChar c : key)
        printable += c.unicode() < 0x20 || c.unicode() == 0x7F
                         ? QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'))
                         : QString(c);
    return printable;
}

QString Quoted(const QString& text)
{
    return '"' + text + '"';
}

// Every key of `keys` must be in `object`, and no other.
void RequireKeys(const QJsonObject& object, const QString& at, std::initializer_list<const char*> keys)
{
    for (const char* key : keys)
        if (!object.contains(QLatin1String(key)))
            Refuse(Join(at, QLatin1String(key)), QStringLiteral("missing"));
    for (const QString& key : object.keys())
        if (std::none_of(keys.begin(), keys.end(), [&key](const char* k) { return key == QLatin1String(k); }))
            Refuse(Join(at, Printable(key)), QStringLiteral("unknown key"));
}

QJsonObject Object(const QJsonValue& value, const QString& key)
{
    if (!value.isObject())
        Refuse(key, QStringLiteral("expected an object"));
    return value.toObject();
}

QString Text(const QJsonObject& object, const QString& at, const char* key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (!value.isString())
        Refuse(Join(at, QLatin1String(key)), QStringLiteral("expected a string"));
    return value.toString();
}

// The index of the value of `key` among `names`.
template <typename Names, typename NameOf>
size_t OneOf(const QJsonObject& object, const QString& at, const char* key, const Names& names, NameOf nameOf)
{
    const QString text = Text(object, at, key);
    QStringList expected;
    for (size_t i = 0; i < std::size(names); ++i) {
        const QString name = QString::fromLatin1(nameOf(names[i]));
        if (text == name)
            return i;
        expected << Quoted(name);
    }
    Refuse(Join(at, QLatin1String(key)), QStringLiteral("expected one of ") + expected.join(QStringLiteral(", ")));
}

size_t OneOf(const QJsonObject& object, const QString& at, const char* key, std::span<const char* const> names)
{
    return OneOf(object, at, key, names, [](const char* name) { return name; });
}

TTransmissionSettings ReadTransmission(const QJsonValue& value)
{
    const QString at = QStringLiteral("transmission");
    const QJsonObject object = Object(value, at);
    RequireKeys(object, at, {"mode", "delay", "dot", "callsign", "identifier", "delimiter", "baud"});
    TTransmissionSettings settings;
    settings.Mode = static_cast<TTransmissionMode>(OneOf(object, at, "mode", TransmissionModeNames));
    settings.Delay = Text(object, at, "delay").toStdString();
    settings.MorseSpeed = Text(object, at, "dot").toStdString();
    settings.Callsign = Text(object, at, "callsign").toStdString();
    settings.Identifier = Text(object, at, "identifier").toStdString();
    settings.Delimiter = static_cast<TDelimiterChoice>(OneOf(object, at, "delimiter", DelimiterNames));
    settings.BaudIndex = static_cast<uint8_t>(OneOf(object, at, "baud", BaudListEntries));
    return settings;
}

// Fits a manual channel from its "." texts as the channel dialog's OK does, refusing what the dialog
// would refuse; then gives the texts `decimalSeparator` and fits again, so that the channel holds
// what the dialog would hold had the user typed them.
void FitManualChannel(TBaseChannelConfig& config, const QString& at, std::string_view decimalSeparator)
{
    const TChannelKind kind = KindOf(config);
    const TManualFitOutcome outcome = FitManualEquation(config, ".");
    if (outcome.Kind == TManualFitOutcome::BadParameters) {
        for (const TCalibrationFault& fault : CalibrationFaults(kind)) {
            if (!(outcome.ErrorFlags & fault.Bit))
                continue;
            const auto field = std::find_if(fault.Hints.begin(), fault.Hints.end(), [](const char* h) { return h; });
            Refuse(at + QLatin1String(CalibrationKeys[static_cast<size_t>(field - fault.Hints.begin())]),
                   QString::fromUtf8(fault.Line));
        }
    }
    if (outcome.Kind != TManualFitOutcome::Accepted)
        Refuse(at.chopped(1), QString::fromStdString(outcome.Message));
    if (decimalSeparator == ".")
        return;
    for (std::string* text : {&config.X1, &config.X2, &config.Y1, &config.Y2})
        *text = ReplaceDecimalSeparator(*text, ".", decimalSeparator);
    Assert(FitManualEquation(config, decimalSeparator).Kind == TManualFitOutcome::Accepted,
           "Internal: a profile's calibration fits differently with the locale's separator", "Profile", __LINE__);
}

void ReadChannel(const QJsonValue& value, size_t index, TBaseChannelConfig& config, std::string_view decimalSeparator)
{
    const QString at = QStringLiteral("channels[%1]").arg(index);
    const QJsonObject object = Object(value, at);
    const QJsonValue number = object.value(QLatin1String("channel"));
    if (!object.contains(QLatin1String("channel")))
        Refuse(Join(at, QStringLiteral("channel")), QStringLiteral("missing"));
    if (!number.isDouble() || number.toDouble() != static_cast<double>(index + 1))
        Refuse(Join(at, QStringLiteral("channel")), QStringLiteral("expected %1: the channels in order").arg(index + 1));
    const QJsonValue used = object.value(QLatin1String("used"));
    if (!object.contains(QLatin1String("used")))
        Refuse(Join(at, QStringLiteral("used")), QStringLiteral("missing"));
    if (!used.isBool())
        Refuse(Join(at, QStringLiteral("used")), QStringLiteral("expected true or false"));
    if (!object.contains(QLatin1String("calculation")))
        Refuse(Join(at, QStringLiteral("calculation")), QStringLiteral("missing"));

    const TChannelKind kind = KindOf(config);
    std::vector<TCalculationName> offered;
    std::copy_if(CalculationNames.begin(), CalculationNames.end(), std::back_inserter(offered),
                 [kind](const TCalculationName& c) { return CalculationOffered(kind, c.CalcType); });
    const auto calculation = offered[OneOf(object, at, "calculation", offered,
                                           [](const TCalculationName& c) { return c.Name; })];
    config.Used = used.toBool();
    config.CalcType = calculation.CalcType;
    if (calculation.CalcType != ctManual) {
        RequireKeys(object, at, {"channel", "used", "calculation"});
        return;
    }
    RequireKeys(object, at, {"channel", "used", "calculation", "calibration"});
    const QString calibrationAt = Join(at, QStringLiteral("calibration"));
    const QJsonObject calibration = Object(object.value(QLatin1String("calibration")), calibrationAt);
    RequireKeys(calibration, calibrationAt, {"x1", "x2", "y1", "y2"});
    config.X1 = Text(calibration, calibrationAt, "x1").toStdString();
    config.X2 = Text(calibration, calibrationAt, "x2").toStdString();
    config.Y1 = Text(calibration, calibrationAt, "y1").toStdString();
    config.Y2 = Text(calibration, calibrationAt, "y2").toStdString();
    FitManualChannel(config, calibrationAt + '.', decimalSeparator);
}

// ---- Writing ---------------------------------------------------------------------------------

// `text` as a JSON string, quotes included.
QByteArray JsonString(const std::string& text)
{
    return JsonScalarText(QString::fromStdString(text));
}

QByteArray JsonString(const char* text)
{
    return JsonString(std::string(text));
}

const char* CalculationName(const TBaseChannelConfig& config)
{
    for (const TCalculationName& calculation : CalculationNames)
        if (calculation.CalcType == config.CalcType && CalculationOffered(KindOf(config), config.CalcType))
            return calculation.Name;
    throw EInternalConfigError("Internal error: channel " + config.ChannelNumber + " has calculation " +
                               std::to_string(config.CalcType) + ", which no profile holds");
}

QByteArray ChannelLine(const TBaseChannelConfig& config, int number, std::string_view decimalSeparator)
{
    QByteArray line = "    { \"channel\": " + QByteArray::number(number) +
                      ", \"used\": " + (config.Used ? "true" : "false") +
                      ", \"calculation\": " + JsonString(CalculationName(config));
    if (config.CalcType == ctManual) {
        line += ",\n      \"calibration\": { ";
        const std::array<const std::string*, 4> texts{&config.X1, &config.X2, &config.Y1, &config.Y2};
        for (size_t i = 0; i < texts.size(); ++i) {
            line += (i ? ", \"" : "\"") + QByteArray(CalibrationKeys[i]) + "\": ";
            line += JsonString(ReplaceDecimalSeparator(*texts[i], decimalSeparator, "."));
        }
        line += " }";
    }
    return line + " }";
}

} // namespace

TProfile ParseProfile(const QByteArray& bytes, std::string_view decimalSeparator)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    (void)QString(utf8(bytes));
    if (utf8.hasError())
        RefuseWhole(QStringLiteral("not UTF-8 text"));
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError)
        RefuseWhole(QStringLiteral("not valid JSON at byte %1: %2").arg(error.offset).arg(error.errorString()));
    if (!document.isObject())
        RefuseWhole(QStringLiteral("expected a JSON object"));
    const QJsonObject root = document.object();

    if (!root.contains(QLatin1String("format")))
        Refuse(QStringLiteral("format"), QStringLiteral("missing"));
    if (root.value(QLatin1String("format")) != FormatName)
        Refuse(QStringLiteral("format"), QStringLiteral("expected ") + Quoted(FormatName));
    const QJsonValue version = root.value(QLatin1String("version"));
    if (!root.contains(QLatin1String("version")))
        Refuse(QStringLiteral("version"), QStringLiteral("missing"));
    if (!version.isDouble() || version.toDouble() != Version)
        Refuse(QStringLiteral("version"), QStringLiteral("expected %1").arg(Version));
    RequireKeys(root, {}, {"format", "version", "transmission", "channels"});

    TProfile profile;
    profile.Transmission = ReadTransmission(root.value(QLatin1String("transmission")));
    const QJsonValue channels = root.value(QLatin1String("channels"));
    if (!channels.isArray())
        Refuse(QStringLiteral("channels"), QStringLiteral("expected an array"));
    const QJsonArray array = channels.toArray();
    profile.Channels = MakeStartChannelConfigs();
    if (array.size() != static_cast<qsizetype>(profile.Channels.size()))
        Refuse(QStringLiteral("channels"),
               QStringLiteral("expected %1 channels, found %2").arg(profile.Channels.size()).arg(array.size()));
    for (size_t i = 0; i < profile.Channels.size(); ++i)
        ReadChannel(array.at(static_cast<qsizetype>(i)), i, *profile.Channels[i], decimalSeparator);
    return profile;
}

TProfile ReadProfile(const QString& path, std::string_view decimalSeparator)
{
    const auto unreadable = [&path](const QString& reason) {
        return EProfileUnreadable((path + QStringLiteral(": ") + reason).toStdString());
    };
    const QFileInfo info(path);
    if (info.exists() && !info.isFile())
        throw unreadable(QStringLiteral("not a regular file"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw unreadable(file.errorString());
    const QString tooLarge = QStringLiteral("larger than 1 MiB, not a profile");
    if (file.size() > MaxProfileBytes)
        throw unreadable(tooLarge);
    const QByteArray bytes = file.read(MaxProfileBytes + 1);
    if (file.error() != QFileDevice::NoError)
        throw unreadable(file.errorString());
    if (bytes.size() > MaxProfileBytes)
        throw unreadable(tooLarge);
    try {
        return ParseProfile(bytes, decimalSeparator);
    } catch (const EProfileRefused& e) {
        throw EProfileRefused(path.toStdString() + ": " + e.Message());
    }
}

QByteArray ProfileBytes(const TTransmissionSettings& transmission, TChannelConfigs channels,
                        std::string_view decimalSeparator)
{
    Assert(channels.size() == TConfigStringGenerator::ChannelCount, "Internal: a profile holds eight channels",
           "Profile", __LINE__);
    QByteArray bytes = "{\n"
                       "  \"format\": " + JsonString(FormatName.toStdString()) + ",\n"
                       "  \"version\": " + QByteArray::number(Version) + ",\n"
                       "  \"transmission\": {\n";
    const std::pair<const char*, std::string> fields[] = {
        {"mode", TransmissionModeNames[static_cast<size_t>(transmission.Mode)]},
        {"delay", transmission.Delay},
        {"dot", transmission.MorseSpeed},
        {"callsign", transmission.Callsign},
        {"identifier", transmission.Identifier},
        {"delimiter", DelimiterNames[static_cast<size_t>(transmission.Delimiter)]},
        {"baud", BaudListEntries.at(transmission.BaudIndex)},
    };
    for (size_t i = 0; i < std::size(fields); ++i)
        bytes += "    \"" + QByteArray(fields[i].first) + "\": " + JsonString(fields[i].second) +
                 (i + 1 < std::size(fields) ? ",\n" : "\n");
    bytes += "  },\n"
             "  \"channels\": [\n";
    for (size_t i = 0; i < channels.size(); ++i)
        bytes += ChannelLine(*channels[i], static_cast<int>(i + 1), decimalSeparator) +
                 (i + 1 < channels.size() ? ",\n" : "\n");
    return bytes + "  ]\n"
                   "}\n";
}

void WriteProfile(const QString& path, const TTransmissionSettings& transmission, TChannelConfigs channels,
                  std::string_view decimalSeparator)
{
    const QByteArray bytes = ProfileBytes(transmission, channels, decimalSeparator);
    QSaveFile file(path);
    const auto notSaved = [&path, &file] {
        return EProfileNotSaved((path + QStringLiteral(": ") + file.errorString()).toStdString());
    };
    if (!file.open(QIODevice::WriteOnly))
        throw notSaved();
    if (file.write(bytes) != bytes.size()) {
        const auto error = notSaved();
        file.cancelWriting();
        throw error;
    }
    if (!file.commit())
        throw notSaved();
}

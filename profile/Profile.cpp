#include "Profile.h"

#include "CalibrationRules.h"
#include "JsonScalar.h"
#include "Language.h"
#include "ShownText.h"
#include "TextConversion.h"
#include "WholeFile.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QStringDecoder>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <set>
#include <span>

namespace {

// This unit's texts, under the context the catalogues keep them in.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Profile)
};

using Json = nlohmann::json;

const std::string FormatName = "nimbrel-k5-profile";
// Version 2 added the calibration record of a manual channel ("record"). A profile without one is
// still written as version 1, which every older programmer at a launch site reads alike; only a
// record, which an older programmer could not keep, makes the file version 2.
constexpr int FirstVersion = 1;
constexpr int RecordVersion = 2;
// The calibration keys in the order of TCalibrationField.
constexpr std::array<const char*, 4> CalibrationKeys{"x1", "x2", "y1", "y2"};

// ---- Reading ---------------------------------------------------------------------------------

[[noreturn]] void Refuse(const std::string& key, const std::string& reason)
{
    throw EProfileRefused(key + ": " + reason);
}

// A fault of the file as a whole, where no key is to blame.
[[noreturn]] void RefuseWhole(const std::string& reason)
{
    throw EProfileRefused(reason);
}

std::string Join(const std::string& at, const std::string& key)
{
    return at.empty() ? key : at + '.' + key;
}

std::string Quoted(const std::string& text)
{
    return '"' + text + '"';
}

// The channel at `index` of "channels", named as the window numbers it with the key that JSON
// counts from 0 after it: "channel 2 (channels[1])".
std::string ChannelAt(size_t index)
{
    return Texts::tr("channel %1 (channels[%2])").arg(index + 1).arg(index).toStdString();
}

// The words of the reasons that several checks give.
std::string Missing() { return Texts::tr("missing").toStdString(); }
std::string AnArray() { return Texts::tr("an array").toStdString(); }
std::string AnObject() { return Texts::tr("an object").toStdString(); }

// What a file holds where something else was expected, as the message names it: the text "1", the
// number 2, true, null, an object. A long text is cut after 40 characters: the message names it,
// it need not repeat it.
std::string Found(const Json& value)
{
    constexpr qsizetype Shown = 40;
    switch (value.type()) {
    case Json::value_t::string: {
        const QString text = QString::fromStdString(value.get_ref<const std::string&>());
        return Texts::tr("the text %1")
            .arg(QString::fromStdString(Quoted(ShownText(text.left(Shown).toStdString()) + (text.size() > Shown ? "..." : ""))))
            .toStdString();
    }
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float:
        return Texts::tr("the number %1").arg(QString::fromStdString(value.dump())).toStdString();
    case Json::value_t::boolean: return value.dump();
    case Json::value_t::array: return AnArray();
    case Json::value_t::object: return AnObject();
    default: return "null";
    }
}

// "KEY: expected WHAT, found VALUE".
[[noreturn]] void RefuseValue(const std::string& key, const std::string& expected, const Json& found)
{
    Refuse(key, Texts::tr("expected %1, found %2")
                    .arg(QString::fromStdString(expected), QString::fromStdString(Found(found)))
                    .toStdString());
}

// Why the JSON parser stopped at byte `byte` (counted from 1) of `bytes`, in the user's words: where
// (line and column) and what it met there. The parser's own English detail is not shown.
QString JsonSyntaxFault(const QByteArray& bytes, std::size_t byte, const std::string& parserDetail)
{
    // The kinds of fault the parser tells apart, by the words its detail uses for them.
    static const std::pair<const char*, const char*> kinds[] = {
        {"unexpected end of input", QT_TRANSLATE_NOOP("Profile", "the text ends before the document does")},
        {"invalid string", QT_TRANSLATE_NOOP("Profile", "a string that is not written correctly")},
        {"invalid number", QT_TRANSLATE_NOOP("Profile", "a number that is not written correctly")},
        {"invalid literal", QT_TRANSLATE_NOOP("Profile", "a word other than true, false or null")},
    };
    const char* kind = QT_TRANSLATE_NOOP("Profile", "a character that cannot stand there");
    for (const auto& [words, text] : kinds)
        if (parserDetail.find(words) != std::string::npos) {
            kind = text;
            break;
        }
    const qsizetype before = std::clamp<qsizetype>(static_cast<qsizetype>(byte) - 1, 0, bytes.size());
    const qsizetype lineStart = bytes.lastIndexOf('\n', before - 1) + 1;
    return Texts::tr("not valid JSON at line %1, column %2: %3")
        .arg(QString::number(bytes.left(before).count('\n') + 1), QString::number(before - lineStart + 1),
             Texts::tr(kind));
}

// The JSON document in `bytes`. A key twice in one object is refused, naming it: a hand-merged file
// must not program whichever of two callsigns happens to come last.
Json ParseJson(const QByteArray& bytes)
{
    // The objects and arrays open at the moment of the parse, outermost first.
    struct TOpen {
        std::string Path;
        bool IsObject = false;
        std::set<std::string> Keys;
        std::string LastKey;  // as shown
        size_t NextIndex = 0;
    };
    std::vector<TOpen> open;
    const auto nextPath = [&open]() -> std::string {
        if (open.empty())
            return {};
        TOpen& parent = open.back();
        if (parent.IsObject)
            return Join(parent.Path, parent.LastKey);
        const size_t index = parent.NextIndex++;
        return parent.Path == "channels" ? ChannelAt(index) : parent.Path + '[' + std::to_string(index) + ']';
    };
    const Json::parser_callback_t watch = [&open, &nextPath](int, Json::parse_event_t event, Json& parsed) {
        switch (event) {
        case Json::parse_event_t::object_start:
        case Json::parse_event_t::array_start:
            open.push_back({nextPath(), event == Json::parse_event_t::object_start, {}, {}, 0});
            break;
        case Json::parse_event_t::object_end:
        case Json::parse_event_t::array_end:
            open.pop_back();
            break;
        case Json::parse_event_t::key: {
            TOpen& object = open.back();
            const std::string& key = parsed.get_ref<const std::string&>();
            object.LastKey = ShownText(key);
            if (!object.Keys.insert(key).second)
                Refuse(Join(object.Path, object.LastKey),
                       Texts::tr("the key appears twice").toStdString());
            break;
        }
        case Json::parse_event_t::value:
            if (!open.empty() && !open.back().IsObject)
                ++open.back().NextIndex;
            break;
        }
        return true;
    };
    try {
        return Json::parse(bytes.begin(), bytes.end(), watch);
    } catch (const Json::parse_error& e) {
        // e.what(): "[json.exception.parse_error.101] parse error at line 1, column 2: syntax error ...".
        RefuseWhole(JsonSyntaxFault(bytes, e.byte, e.what()).toStdString());
    } catch (const Json::out_of_range& e) {
        // A number past what a double holds ("1e999"): e.what() is
        // "[json.exception.out_of_range.406] number overflow parsing '1e999'".
        const std::string what = e.what();
        const auto open = what.find('\'');
        const auto close = what.rfind('\'');
        const std::string number = open < close ? what.substr(open + 1, close - open - 1) : std::string();
        RefuseWhole(Texts::tr("not valid JSON: the number %1 is too large")
                        .arg(QString::fromStdString(ShownText(number)))
                        .toStdString());
    }
}

// Every key of `keys` must be in `object`, and no other.
void RequireKeys(const Json& object, const std::string& at, std::initializer_list<const char*> keys)
{
    for (const char* key : keys)
        if (!object.contains(key))
            Refuse(Join(at, key), Missing());
    for (const auto& item : object.items()) {
        const std::string& key = item.key();
        if (std::none_of(keys.begin(), keys.end(), [&key](const char* k) { return key == k; }))
            Refuse(Join(at, ShownText(key)), Texts::tr("unknown key").toStdString());
    }
}

const Json& Object(const Json& value, const std::string& key)
{
    if (!value.is_object())
        RefuseValue(key, AnObject(), value);
    return value;
}

const std::string& Text(const Json& object, const std::string& at, const char* key)
{
    const Json& value = object.at(key);
    if (!value.is_string())
        RefuseValue(Join(at, key), Texts::tr("a text").toStdString(), value);
    return value.get_ref<const std::string&>();
}

// Whether `value` is the number `number`, however written (1, 1.0, 1e0).
bool IsNumber(const Json& value, double number)
{
    return value.is_number() && value.get<double>() == number;
}

// The index of the value of `key` among `names`.
template <typename Names, typename NameOf>
size_t OneOf(const Json& object, const std::string& at, const char* key, const Names& names, NameOf nameOf)
{
    const std::string& text = Text(object, at, key);
    std::string expected;
    for (size_t i = 0; i < std::size(names); ++i) {
        const std::string name = nameOf(names[i]);
        if (text == name)
            return i;
        expected += (i ? ", " : "") + Quoted(name);
    }
    RefuseValue(Join(at, key),
                Texts::tr("one of %1").arg(QString::fromStdString(expected)).toStdString(),
                object.at(key));
}

size_t OneOf(const Json& object, const std::string& at, const char* key, std::span<const char* const> names)
{
    return OneOf(object, at, key, names, [](const char* name) { return name; });
}

TTransmissionSettings ReadTransmission(const Json& value)
{
    const std::string at = "transmission";
    const Json& object = Object(value, at);
    RequireKeys(object, at, {"mode", "delay", "dot", "callsign", "identifier", "delimiter", "baud"});
    TTransmissionSettings settings;
    settings.Mode = static_cast<TTransmissionMode>(OneOf(object, at, "mode", TransmissionModeNames));
    settings.Delay = Text(object, at, "delay");
    settings.MorseSpeed = Text(object, at, "dot");
    settings.Callsign = Text(object, at, "callsign");
    settings.Identifier = Text(object, at, "identifier");
    settings.Delimiter = static_cast<TDelimiterChoice>(OneOf(object, at, "delimiter", DelimiterNames));
    settings.BaudIndex = static_cast<uint8_t>(OneOf(object, at, "baud", BaudListEntries));
    return settings;
}

// Fits a manual channel from its "." texts as the channel dialog's OK does, refusing what the dialog
// would refuse; then gives the texts `decimalSeparator` and fits again, so that the channel holds
// what the dialog would hold had the user typed them.
void FitManualChannel(TBaseChannelConfig& config, const std::string& at, std::string_view decimalSeparator)
{
    const TChannelKind kind = KindOf(config);
    const TManualFitOutcome outcome = FitManualEquation(config, ".");
    if (outcome.Kind == TManualFitOutcome::BadParameters) {
        for (const TCalibrationFault& fault : CalibrationFaults(kind)) {
            if (!(outcome.ErrorFlags & fault.Bit))
                continue;
            const auto field = static_cast<size_t>(
                std::find_if(fault.Hints.begin(), fault.Hints.end(), [](const THint& h) { return h.Short != nullptr; }) -
                fault.Hints.begin());
            const std::array<const std::string*, 4> texts{&config.X1, &config.X2, &config.Y1, &config.Y2};
            Refuse(Join(at, CalibrationKeys[field]), Texts::tr("%1, found %2")
                                                         .arg(CoreText(fault.Line), QString::fromStdString(Found(*texts[field])))
                                                         .toStdString());
        }
    }
    if (outcome.Kind != TManualFitOutcome::Accepted)
        Refuse(at, CoreText(outcome.Message).toStdString());
    if (decimalSeparator == ".")
        return;
    for (std::string* text : {&config.X1, &config.X2, &config.Y1, &config.Y2})
        *text = ReplaceDecimalSeparator(*text, ".", decimalSeparator);
    Assert(FitManualEquation(config, decimalSeparator).Kind == TManualFitOutcome::Accepted,
           "Internal: a profile's calibration fits differently with the locale's separator", "Profile", __LINE__);
}

// The calibration record of a manual channel: any of its fields, each a text.
TCalibrationRecord ReadRecord(const Json& value, const std::string& at)
{
    const Json& object = Object(value, at);
    TCalibrationRecord record;
    for (const auto& item : object.items()) {
        const TCalibrationRecordField* field = CalibrationRecordField(item.key());
        if (field == nullptr)
            Refuse(Join(at, ShownText(item.key())), Texts::tr("unknown key").toStdString());
        record.*field->Text = Text(object, at, field->Key);
    }
    return record;
}

void ReadChannel(const Json& value, size_t index, TBaseChannelConfig& config, std::string_view decimalSeparator,
                 int version)
{
    const std::string at = ChannelAt(index);
    const Json& object = Object(value, at);
    const auto present = [&object, &at](const char* key) -> const Json& {
        if (!object.contains(key))
            Refuse(Join(at, key), Missing());
        return object.at(key);
    };
    if (const Json& number = present("channel"); !IsNumber(number, static_cast<double>(index + 1)))
        RefuseValue(Join(at, "channel"),
                    Texts::tr("the number %1 (the channels in order)").arg(index + 1).toStdString(),
                    number);
    const Json& used = present("used");
    if (!used.is_boolean())
        RefuseValue(Join(at, "used"), Texts::tr("true or false").toStdString(), used);
    present("calculation");

    const TChannelKind kind = KindOf(config);
    std::vector<TCalculationName> offered;
    std::copy_if(CalculationNames.begin(), CalculationNames.end(), std::back_inserter(offered),
                 [kind](const TCalculationName& c) { return CalculationOffered(kind, c.CalcType); });
    const auto calculation = offered[OneOf(object, at, "calculation", offered,
                                           [](const TCalculationName& c) { return c.Name; })];
    config.Used = used.get<bool>();
    config.CalcType = calculation.CalcType;
    if (calculation.CalcType != ctManual) {
        RequireKeys(object, at, {"channel", "used", "calculation"});
        return;
    }
    if (version >= RecordVersion && object.contains("record")) {
        RequireKeys(object, at, {"channel", "used", "calculation", "calibration", "record"});
        config.Record = ReadRecord(object.at("record"), Join(at, "record"));
    } else {
        RequireKeys(object, at, {"channel", "used", "calculation", "calibration"});
    }
    const std::string calibrationAt = Join(at, "calibration");
    const Json& calibration = Object(object.at("calibration"), calibrationAt);
    RequireKeys(calibration, calibrationAt, {"x1", "x2", "y1", "y2"});
    config.X1 = Text(calibration, calibrationAt, "x1");
    config.X2 = Text(calibration, calibrationAt, "x2");
    config.Y1 = Text(calibration, calibrationAt, "y1");
    config.Y2 = Text(calibration, calibrationAt, "y2");
    FitManualChannel(config, calibrationAt, decimalSeparator);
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
        if (const TCalibrationRecord record = config.RecordInForce(); !record.Empty()) {
            line += ",\n      \"record\": { ";
            bool first = true;
            for (const TCalibrationRecordField& field : CalibrationRecordFields)
                if (const std::string& text = record.*field.Text; !text.empty()) {
                    line += (first ? "\"" : ", \"") + QByteArray(field.Key) + "\": " + JsonString(text);
                    first = false;
                }
            line += " }";
        }
    }
    return line + " }";
}

// "FILE: reason" of a file that could not be read or written, both shown with their controls escaped
// (keys and texts of the file are so already): a file's name or a stray NUL or line end in a file
// cannot cut, split or paint over the message.
std::string About(const QString& path, const std::string& reason)
{
    return ShownText(path.toStdString()) + ": " + ShownText(reason);
}

std::string TooLargeForAProfile()
{
    return Texts::tr("larger than 1 MiB, not a profile").toStdString();
}

} // namespace

TProfile ParseProfile(const QByteArray& bytes, std::string_view decimalSeparator)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    (void)QString(utf8(bytes));
    if (utf8.hasError())
        RefuseWhole(Texts::tr("not UTF-8 text").toStdString());
    const Json root = ParseJson(bytes);
    if (!root.is_object())
        RefuseWhole(Texts::tr("expected a JSON object").toStdString());

    if (!root.contains("format"))
        Refuse("format", Missing());
    if (root.at("format") != FormatName)
        RefuseValue("format",
                    Texts::tr("the text %1").arg(QString::fromStdString(Quoted(FormatName))).toStdString(),
                    root.at("format"));
    if (!root.contains("version"))
        Refuse("version", Missing());
    const Json& versionValue = root.at("version");
    if (!IsNumber(versionValue, FirstVersion) && !IsNumber(versionValue, RecordVersion))
        RefuseValue("version",
                    Texts::tr("the number %1 or %2").arg(FirstVersion).arg(RecordVersion).toStdString(),
                    versionValue);
    const int version = versionValue.get<int>();
    RequireKeys(root, {}, {"format", "version", "transmission", "channels"});

    TProfile profile;
    profile.Transmission = ReadTransmission(root.at("transmission"));
    const Json& channels = root.at("channels");
    if (!channels.is_array())
        RefuseValue("channels", AnArray(), channels);
    profile.Channels = MakeStartChannelConfigs();
    if (const int expected = static_cast<int>(profile.Channels.size()); channels.size() != profile.Channels.size())
        Refuse("channels", Texts::tr("expected %n channels, found %1", nullptr, expected)
                               .arg(channels.size())
                               .toStdString());
    for (size_t i = 0; i < profile.Channels.size(); ++i)
        ReadChannel(channels.at(i), i, *profile.Channels[i], decimalSeparator, version);
    return profile;
}

TProfile ReadProfile(const QString& path, std::string_view decimalSeparator)
{
    const TWholeFileBytes file = ReadWholeFile(path, MaxProfileBytes);
    if (!file.Read())
        throw EProfileUnreadable(About(path, file.TooLarge ? TooLargeForAProfile() : file.Failure.toStdString()));
    const QByteArray& bytes = file.Bytes;
    try {
        return ParseProfile(bytes, decimalSeparator);
    } catch (const EProfileRefused& e) {
        throw EProfileRefused(About(path, e.Message()));
    }
}

QByteArray ProfileBytes(const TTransmissionSettings& transmission, TChannelConfigs channels,
                        std::string_view decimalSeparator)
{
    Assert(channels.size() == TConfigStringGenerator::ChannelCount, "Internal: a profile holds eight channels",
           "Profile", __LINE__);
    const bool recorded = std::any_of(channels.begin(), channels.end(),
                                      [](const auto& channel) { return !channel->RecordInForce().Empty(); });
    QByteArray bytes = "{\n"
                       "  \"format\": " + JsonString(FormatName) + ",\n"
                       "  \"version\": " + QByteArray::number(recorded ? RecordVersion : FirstVersion) + ",\n"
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
    if (const QString reason = WriteWholeFile(path, bytes); !reason.isEmpty())
        throw EProfileNotSaved(About(path, reason.toStdString()));
}

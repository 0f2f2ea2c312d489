/*
 * Tells what a setup string or a configuration string says, as translated text or as one JSON
 * document. RunDecode has DecodeString sort the argument into a setup, a configuration or a
 * refusal, and hands the result to SetupText or SetupJson, or to ConfigurationText. Both setup
 * writers follow the mode: radio has a dot time and a callsign, the other a delimiter and an
 * identifier. Warnings and refusals are translated in the plain output but stay English in the
 * JSON, so scripts can rely on them.
 */
#include "BudgetOutput.h"
#include "Commands.h"
#include "CommandLine.h"
#include "JsonOutput.h"

#include "CalibrationBudget.h"
#include "SetupDecoder.h"
#include "ShownText.h"

#include "Language.h"

#include <QCoreApplication>

#include <iostream>

namespace {

// This unit's texts, under the context the catalogues keep them in.
struct Texts {
    // The marks QT_TRANSLATE_NOOP below name the same context; a label marked under another one
    // would come out untranslated.
    Q_DECLARE_TR_FUNCTIONS(DecodeCommand)
};

// The identifier in quotes, shown as ShownText shows text from outside: "K5\x0d\x01".
std::string QuotedIdentifier(const std::string& identifier)
{
    return '"' + ShownText(identifier) + '"';
}

// The texts as --json holds them: English whatever the user reads.
std::vector<std::string> EnglishTexts(const std::vector<TText>& texts)
{
    std::vector<std::string> english;
    for (const TText& text : texts)
        english.push_back(text.English());
    return english;
}

// One line of the plain output: `label`, translated, its pieces filled in one pass as they stand.
std::string Line(const char* label, const std::vector<std::string>& pieces = {})
{
    // The label arrives marked but untranslated. It is translated before the pieces go in, so a
    // translation may put the placeholders in another order.
    return FillPlaceholders(Texts::tr(label).toStdString(), pieces) + "\n";
}

// The budget of channel `k`'s (0 to 7) equation: channel 8 counts Hz, the others converter steps.
TCalibrationBudget ChannelBudgetOf(std::size_t k, const TSetupChannel& c)
{
    // `k` counts from 0 and the channels from 1: k = 7 gives 8, the last channel, and so
    // Frequency, while k = 6 gives 7 and Voltage.
    const TChannelKind kind = k + 1 == SetupLayout::ChannelCount ? TChannelKind::Frequency : TChannelKind::Voltage;
    return CalibrationBudget(kind, {c.Multiplier, c.Offset, c.Divisor});
}

// Writes one line per setting and appends the warnings last. Of the settings that belong to one
// mode only, the other mode's are left out rather than shown empty; SetupJson gives them as null.
std::string SetupText(const TSetupSettings& s)
{
    std::string text;
    const bool radio = s.Mode == TTransmissionMode::Radio;
    text += Line(QT_TRANSLATE_NOOP("DecodeCommand", "Baud: %1"), {BaudText(s)});
    text += Line(QT_TRANSLATE_NOOP("DecodeCommand", "Mode: %1"), {ModeName(s.Mode)});
    if (radio)
        text += Line(QT_TRANSLATE_NOOP("DecodeCommand", "Morse dot time: %1 ms"), {std::to_string(s.DotTimeMs)});
    else
        text += Line(QT_TRANSLATE_NOOP("DecodeCommand", "Delimiter: %1"), {DelimiterName(s.Delimiter)});
    text += Line(QT_TRANSLATE_NOOP("DecodeCommand", "Delay: %1 ms"), {std::to_string(s.DelayMs)});
    if (radio)
        text += Line(QT_TRANSLATE_NOOP("DecodeCommand", "Callsign: %1"), {s.Callsign});
    else
        text += Line(QT_TRANSLATE_NOOP("DecodeCommand", "Identifier: %1"), {QuotedIdentifier(s.Identifier)});
    // Channels that are not transmitted are listed too, since the setup string carries an equation
    // for them as well.
    for (std::size_t k = 0; k < s.Channels.size(); ++k) {
        const TSetupChannel& c = s.Channels[k];
        // Two whole sentences rather than one with a word put in, so that each can be translated
        // as its language needs.
        const char* label =
            c.Used ? QT_TRANSLATE_NOOP("DecodeCommand",
                                       "Channel %1: transmitted, multiplier %2, offset %3, divisor %4, %5")
                   : QT_TRANSLATE_NOOP("DecodeCommand",
                                       "Channel %1: not transmitted, multiplier %2, offset %3, divisor %4, %5");
        text += Line(label, {std::to_string(k + 1), std::to_string(c.Multiplier), std::to_string(c.Offset),
                             std::to_string(c.Divisor), CoreLine(c.Calculation)});
        // The budget follows its channel, indented beneath it, and only for a transmitted one; the
        // JSON has null in its place otherwise.
        if (c.Used)
            text += BudgetText(ChannelBudgetOf(k, c), "   ");
    }
    // Channel numbers start at 1, so 0 is free to mean that no channel is transmitted.
    if (s.LastUsedChannel)
        text += Line(QT_TRANSLATE_NOOP("DecodeCommand", "Last transmitted channel: %1"),
                     {std::to_string(s.LastUsedChannel)});
    else
        text += Line(QT_TRANSLATE_NOOP("DecodeCommand", "Last transmitted channel: none"));
    for (const TText& warning : s.Warnings)
        text += Line(QT_TRANSLATE_NOOP("DecodeCommand", "Warning: %1"), {CoreLine(warning)});
    return text;
}

// The keys are the same in both modes, and a setting that the mode does not have is null, so a
// reader need not test whether a key exists.
QCborMap SetupJson(const TSetupSettings& s)
{
    const bool radio = s.Mode == TTransmissionMode::Radio;
    QCborArray channels;
    for (std::size_t k = 0; k < s.Channels.size(); ++k) {
        const TSetupChannel& c = s.Channels[k];
        // The number is cast because QCborValue has no constructor for std::size_t. Both sides of
        // the budget's choice are wrapped as QCborValue to give the expression one type.
        channels.append(QCborMap{{"channel", static_cast<int>(k + 1)},
                                 {"used", c.Used},
                                 {"multiplier", c.Multiplier},
                                 {"offset", c.Offset},
                                 {"divisor", c.Divisor},
                                 {"calculation", QString::fromStdString(c.Calculation)},
                                 {"budget", c.Used ? QCborValue(BudgetJson(ChannelBudgetOf(k, c))) : QCborValue(nullptr)}});
    }
    const QCborValue none(nullptr);
    return QCborMap{
        {"kind", "setup"},
        {"baud", QString::fromStdString(BaudText(s))},
        {"mode", ModeName(s.Mode)},
        {"delimiter", radio ? none : QCborValue(DelimiterName(s.Delimiter))},
        {"dot_ms", radio ? QCborValue(s.DotTimeMs) : none},
        {"delay_ms", s.DelayMs},
        {"callsign", radio ? QCborValue(QString::fromStdString(s.Callsign)) : none},
        // Bytes beyond ASCII (warned about) keep their value as a character.
        {"identifier", radio ? none : QCborValue(QString::fromLatin1(s.Identifier))},
        {"last_used_channel", s.LastUsedChannel ? QCborValue(s.LastUsedChannel) : none},
        {"channels", channels},
        {"warnings", JsonStrings(EnglishTexts(s.Warnings))},
    };
}

// The position of a letter is its channel: the first letter belongs to channel 1. The number goes
// to LetterMeaning along with the letter, as the meaning is looked up for that channel.
std::string ConfigurationText(const TConfigurationSettings& c)
{
    std::string text = Line(QT_TRANSLATE_NOOP("DecodeCommand", "Mode: %1"), {ModeName(c.Mode)});
    for (std::size_t k = 0; k < c.Letters.size(); ++k)
        text += Line(QT_TRANSLATE_NOOP("DecodeCommand", "Channel %1: %2 = %3"),
                     {std::to_string(k + 1), std::string(1, c.Letters[k]),
                      CoreLine(LetterMeaning(static_cast<int>(k + 1), c.Letters[k]))});
    return text;
}

}  // namespace

int RunDecode(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(Texts::tr(
        "Tells what a setup string (\"/\" and 176 upper-case hexadecimal digits) or a Skyledger configuration "
        "string (\"K5P:\" or \"K5S:\" and eight letters) says. Values the sonde takes but the programmer never "
        "writes are shown as they stand, each with a warning line."));
    parser.addPositionalArgument(
        QStringLiteral("TEXT"),
        Texts::tr("the setup string or the configuration string"));
    parser.addOption(JsonOption());
    // False means that nothing is left to do, and the command ends successfully without asking for
    // TEXT.
    if (!ParseCommandLine(parser, arguments, 1))
        return ExitSuccess;
    const QStringList texts = parser.positionalArguments();
    // No word and several words are refused alike, before anything is decoded.
    if (texts.size() != 1)
        throw TUsageError(
            Texts::tr("decode takes one setup string or configuration string")
                .toStdString());
    const bool json = parser.isSet(JsonOption());

    const TDecodedString decoded = DecodeString(texts.first().toStdString());
    switch (decoded.Kind) {
    case TDecodedString::Refused:
        // The refusal goes to standard error even with --json; the JSON on standard output then
        // repeats it in English, and the exit code is the same either way.
        std::cerr << "nimbrel-k5 decode: " << CoreLine(decoded.Refusal) << "\n";
        if (json)
            PrintJson(QCborMap{{"errors", JsonStrings(std::vector<std::string>{decoded.Refusal.English()})}});
        return ExitDataError;
    case TDecodedString::Setup:
        if (json)
            PrintJson(SetupJson(decoded.SetupSettings));
        else
            std::cout << SetupText(decoded.SetupSettings);
        return ExitSuccess;
    case TDecodedString::Configuration:
        if (json)
            PrintJson(QCborMap{{"kind", "configuration"},
                               {"mode", ModeName(decoded.ConfigurationSettings.Mode)},
                               {"letters", QString::fromStdString(decoded.ConfigurationSettings.Letters)}});
        else
            std::cout << ConfigurationText(decoded.ConfigurationSettings);
        return ExitSuccess;
    }
    // Reached only if Kind holds none of the three values above, each of which returns.
    return ExitInternal;
}

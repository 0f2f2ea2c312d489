#include "Commands.h"
#include "CommandLine.h"
#include "JsonOutput.h"

#include "SetupDecoder.h"
#include "ShownText.h"

#include "Language.h"

#include <QCoreApplication>

#include <iostream>
#include <sstream>

namespace {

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

std::string SetupText(const TSetupSettings& s)
{
    std::ostringstream text;
    const bool radio = s.Mode == TTransmissionMode::Radio;
    text << "Baud: " << BaudText(s) << "\n" << "Mode: " << ModeName(s.Mode) << "\n";
    if (radio)
        text << "Morse dot time: " << s.DotTimeMs << " ms\n";
    else
        text << "Delimiter: " << DelimiterName(s.Delimiter) << "\n";
    text << "Delay: " << s.DelayMs << " ms\n";
    if (radio)
        text << "Callsign: " << s.Callsign << "\n";
    else
        text << "Identifier: " << QuotedIdentifier(s.Identifier) << "\n";
    for (std::size_t k = 0; k < s.Channels.size(); ++k) {
        const TSetupChannel& c = s.Channels[k];
        text << "Channel " << k + 1 << ": " << (c.Used ? "transmitted" : "not transmitted") << ", multiplier "
             << c.Multiplier << ", offset " << c.Offset << ", divisor " << c.Divisor << ", " << c.Calculation << "\n";
    }
    text << "Last transmitted channel: "
         << (s.LastUsedChannel ? std::to_string(s.LastUsedChannel) : std::string("none")) << "\n";
    for (const TText& warning : s.Warnings)
        text << QCoreApplication::translate("DecodeCommand", "Warning: %1").arg(CoreText(warning)).toStdString() << "\n";
    return text.str();
}

QCborMap SetupJson(const TSetupSettings& s)
{
    const bool radio = s.Mode == TTransmissionMode::Radio;
    QCborArray channels;
    for (std::size_t k = 0; k < s.Channels.size(); ++k) {
        const TSetupChannel& c = s.Channels[k];
        channels.append(QCborMap{{"channel", static_cast<int>(k + 1)},
                                 {"used", c.Used},
                                 {"multiplier", c.Multiplier},
                                 {"offset", c.Offset},
                                 {"divisor", c.Divisor},
                                 {"calculation", QString::fromStdString(c.Calculation)}});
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

std::string ConfigurationText(const TConfigurationSettings& c)
{
    std::ostringstream text;
    text << "Mode: " << ModeName(c.Mode) << "\n";
    for (std::size_t k = 0; k < c.Letters.size(); ++k)
        text << "Channel " << k + 1 << ": " << c.Letters[k] << " = "
             << LetterMeaning(static_cast<int>(k + 1), c.Letters[k]) << "\n";
    return text.str();
}

}  // namespace

int RunDecode(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Tells what a setup string (\"/\" and 176 upper-case hexadecimal digits) or a Skyledger configuration "
        "string (\"K5P:\" or \"K5S:\" and eight letters) says. Values the sonde takes but the programmer never "
        "writes are shown as they stand, each with a warning line.");
    parser.addPositionalArgument("TEXT", "the setup string or the configuration string");
    parser.addOption(JsonOption);
    if (!ParseCommandLine(parser, arguments, 1))
        return ExitSuccess;
    const QStringList texts = parser.positionalArguments();
    if (texts.size() != 1)
        throw TUsageError("decode takes one setup string or configuration string");
    const bool json = parser.isSet(JsonOption);

    const TDecodedString decoded = DecodeString(texts.first().toStdString());
    switch (decoded.Kind) {
    case TDecodedString::Refused:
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
    return ExitInternal;
}

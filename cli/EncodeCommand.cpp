#include "Commands.h"
#include "CommandLine.h"
#include "JsonOutput.h"
#include "SettingsOptions.h"

#include <iostream>

int RunEncode(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription("Prints the setup string the sonde takes and the configuration string for "
                                     "Skyledger, one per line.");
    AddSettingsOptions(parser);
    parser.addOption(JsonOption);
    if (!ParseCommandLine(parser, arguments))
        return ExitSuccess;
    const bool json = parser.isSet(JsonOption);

    TConfigStringGenerator generator;
    TSettingsRefusal refusal;
    if (const int refused = ApplySettingsOptions(parser, generator, refusal)) {
        std::cerr << refusal.Text;
        if (json)
            PrintJson(QCborMap{{"errors", JsonStrings(refusal.Messages)}});
        return refused;
    }
    const std::string setup = generator.GetSetupString();
    const std::string configuration = generator.GetConfigurationString();
    if (json)
        PrintJson(QCborMap{{"setup", QString::fromStdString(setup)},
                           {"configuration", QString::fromStdString(configuration)}});
    else
        std::cout << setup << "\n" << configuration << "\n";
    return ExitSuccess;
}

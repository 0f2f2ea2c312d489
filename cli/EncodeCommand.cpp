#include "Commands.h"
#include "CommandLine.h"
#include "SettingsOptions.h"

#include <iostream>

int RunEncode(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription("Prints the setup string the sonde takes and the configuration string for "
                                     "Skyledger, one per line.");
    AddSettingsOptions(parser);
    if (!ParseCommandLine(parser, arguments))
        return ExitSuccess;

    TConfigStringGenerator generator;
    if (const int refused = ApplySettingsOptions(parser, generator, std::cerr))
        return refused;
    std::cout << generator.GetSetupString() << "\n" << generator.GetConfigurationString() << "\n";
    return ExitSuccess;
}

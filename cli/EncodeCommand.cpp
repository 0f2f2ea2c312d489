/*
 * Turns the settings of the command line into the setup string and the configuration string and
 * prints both. ApplySettingsOptions fills the generator or a refusal, and a profile that cannot be
 * saved is turned into a refusal as well, so one place reports both.
 */
#include "Commands.h"
#include "CommandLine.h"
#include "TextConversion.h"
#include "JsonOutput.h"
#include "SettingsOptions.h"

#include <QCoreApplication>

#include <iostream>

namespace {

// This unit's texts, under the context the catalogues keep them in.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(EncodeCommand)
};

} // namespace

int RunEncode(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(Texts::tr(
        "Prints the setup string the sonde takes and the configuration string for Skyledger, one per line."));
    AddSettingsOptions(parser);
    parser.addOption(JsonOption());
    const QCommandLineOption saveProfile(
        QStringLiteral("save-profile"),
        Texts::tr("Also write the setup as a profile to FILE; refused settings write nothing."),
        QStringLiteral("FILE"));
    parser.addOption(saveProfile);
    if (!ParseCommandLine(parser, arguments))
        return ExitSuccess;
    const bool json = parser.isSet(JsonOption());

    TConfigStringGenerator generator;
    TSettingsRefusal refusal;
    TProfile applied;
    // Answers 0 when the settings are accepted, otherwise the exit code to end with.
    int refused = ApplySettingsOptions(parser, generator, refusal, applied);
    if (!refused && parser.isSet(saveProfile)) {
        try {
            WriteProfile(parser.value(saveProfile), applied.Transmission, applied.Channels, UserDecimalSeparator());
        } catch (const EProfileNotSaved& e) {
            // Text is printed as it stands and so needs its line break; Messages become JSON
            // strings and do not.
            refusal = {e.Message() + "\n", {e.Message()}};
            refused = ExitCannotCreate;
        }
    }
    // After a failed save the strings are not printed either, although the settings were accepted.
    if (refused) {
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

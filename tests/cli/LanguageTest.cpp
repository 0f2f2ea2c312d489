// Output for other programs does not follow the language the user reads: --json gives the same bytes,
// on standard output and standard error alike, whatever LANGUAGE and LC_MESSAGES say.

#include "GeneratedLocales.h"
#include "Processes.h"

#include <gtest/gtest.h>

namespace {

// The program's environment with the language of messages set and the numeric locale held at "C".
QProcessEnvironment WithLanguage(const QString& language, const QString& messages, const QString& localePath)
{
    QProcessEnvironment environment = ProgramEnvironment();
    environment.remove("LC_ALL");
    environment.remove("LANG");
    environment.insert("LC_NUMERIC", "C");
    environment.insert("LANGUAGE", language);
    environment.insert("LC_MESSAGES", messages);
    environment.insert("LOCPATH", localePath);
    return environment;
}

} // namespace

TEST(Language, JsonRunsGiveTheSameBytesInEveryLanguage)
{
    const TGeneratedLocales locales({"de_DE.UTF-8"});
    const QString localePath = QString::fromStdString(locales.Path().string());
    const QStringList runs[] = {
        {"encode", "--delay", "x", "--json"},
        {"encode", "--callsign", "TEST", "--json"},
        {"encode", "--callsign", "TEST", "--channel", "2=manual:1:1:0:100", "--json"},
        {"fit", "voltage", "0.5", "4.5", "0", "100", "--json"},
        {"fit", "voltage", "-1", "x", "0", "0", "--json"},
        {"fit", "frequency", "0", "25000", "0", "65535", "--json"},
        {"decode", "K5P:TNNNNNNNN", "--json"},
        {"decode", "/06" + QString(174, 'F'), "--json"},
    };
    for (const QStringList& arguments : runs) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const auto english = RunCli(arguments, WithLanguage("C", "C", localePath));
        const auto german = RunCli(arguments, WithLanguage("de", "de_DE.UTF-8", localePath));
        EXPECT_EQ(german.ExitCode, english.ExitCode);
        EXPECT_EQ(german.Out, english.Out);
        EXPECT_EQ(german.Err, english.Err);
        EXPECT_FALSE(english.Out.empty());
    }
}

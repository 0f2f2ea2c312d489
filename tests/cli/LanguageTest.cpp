// What people read follows the user's language; output for other programs does not: --json gives the
// same bytes, on standard output and standard error alike, whatever LANGUAGE and LC_MESSAGES say.

#include "GeneratedLocales.h"
#include "Processes.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <QFile>

#include <cerrno>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include <locale.h>

namespace {

// A history no program can open: the name leads through a file, and the system says why.
const QString UnreachableHistory = QStringLiteral("/dev/null/history.sqlite");

// The program's environment with the language of messages set and the numeric locale held at "C".
QProcessEnvironment WithLanguage(const QString& language, const QString& messages, const QString& localePath)
{
    QProcessEnvironment environment = ProgramEnvironment();
    environment.insert("NIMBREL_K5_HISTORY", UnreachableHistory);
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
        {"fit", "voltage", "0.5", "4.5", "0", "100", "--table", "--json"},
        {"fit", "frequency", "100", "20000", "0", "1000", "--table", "--csv"},
        {"decode", "/06643A981962027FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF01020032C71B007500000001000000010B0100260F2F0137000000010000"
                   "00010000000100000001000000010000000100000001000000010000000100000001", "--json"},
        {"decode", "K5P:TNNNNNNNN", "--json"},
        {"decode", "/06" + QString(174, 'F'), "--json"},
        // The system's reasons: a port that is not there, a history and profiles behind a file.
        {"program", "--port", "/dev/nonexist", "--callsign", "TEST", "--json"},
        {"history", "--json"},
        {"trace", "--json"},
        {"encode", "--profile", "/dev/null/site.k5p", "--json"},
        {"encode", "--callsign", "TEST", "--save-profile", "/dev/null/site.k5p", "--json"},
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

// The budget's lines and the table's headings are read in the user's language; the equation, a formula
// of the sonde's numbers, reads the same in every language.
TEST(Language, BudgetLinesFollowTheUsersLanguage)
{
    const TGeneratedLocales locales({"de_DE.UTF-8"});
    const QString localePath = QString::fromStdString(locales.Path().string());
    struct Row {
        const char* Language;
        std::vector<std::string> Lines;
        std::vector<std::string> TableWords; // headings, and the mark of a reading outside
    };
    const Row rows[] = {
        {"de",
         {"Gesendet: (38 x reading - 3887) / 311, die Division zur Null hin abgeschnitten\n",
          "Auflösung: 0.1222 je Wandlerschritt\n",
          "Darstellbar: Rohwerte 103 bis 1023 (0.503 V bis 5.000 V); die übrigen liegen außerhalb dessen, was die "
          "Gleichung darstellen kann\n",
          "Größte Abweichung von der Kalibriergeraden über 0.500 V bis 4.500 V: -0.998 bei Rohwert 757 (3.700 V), "
          "1 Einheit\n"},
         {"Rohwert", "Volt", "exakt", "gesendet", "Abweichung", "außerhalb"}},
        {"fr",
         {"Envoyé\u00A0: (38 x reading - 3887) / 311, la division tronquée vers zéro\n",
          "Résolution\u00A0: 0.1222 par pas du convertisseur\n",
          "Plus grand écart sur toute la plage\u00A0: -0.998 à la valeur brute 757 (3.700 V), 1 unité\n"},
         {"valeur brute", "volts", "exacte", "envoyée", "écart", "hors plage"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Language);
        const auto fit = RunCli({"fit", "voltage", "0.5", "4.5", "0", "100"},
                                WithLanguage(row.Language, "de_DE.UTF-8", localePath));
        EXPECT_EQ(fit.ExitCode, 0) << fit.Err;
        for (const std::string& line : row.Lines)
            EXPECT_NE(fit.Out.find(line), std::string::npos) << line << fit.Out;
        const auto table = RunCli({"fit", "voltage", "0.5", "4.5", "0", "100", "--table", "--step", "500"},
                                  WithLanguage(row.Language, "de_DE.UTF-8", localePath));
        for (const std::string& word : row.TableWords)
            EXPECT_NE(table.Out.find(word), std::string::npos) << word << table.Out;
    }
}

// What people read follows the first language the user prefers that the program has, as LANGUAGE,
// LC_ALL, LC_MESSAGES and LANG name it; the C locale and a language the program lacks give English.
TEST(Language, MessagesAndHelpFollowTheUsersLanguage)
{
    struct TRow {
        std::map<QString, QString> Environment;
        const char* Refusal;  // why `encode --delay x` refuses
        const char* Usage;    // the first line of `--help`
    };
    const char* const english = "Transmission delay must be an integer number";
    const TRow rows[] = {
        {{{"LANG", "de_DE.UTF-8"}}, "Sendepause muss eine ganze Zahl sein", "Aufruf: nimbrel-k5"},
        {{{"LANGUAGE", "fr"}}, "Le délai entre émissions doit être un nombre entier", "Utilisation\u00A0: nimbrel-k5"},
        {{{"LANGUAGE", "es:fr:de"}, {"LANG", "de_DE.UTF-8"}}, "Le délai entre émissions doit être un nombre entier",
         "Utilisation\u00A0: nimbrel-k5"},
        {{{"LC_MESSAGES", "de_DE.UTF-8"}, {"LANG", "fr_FR.UTF-8"}}, "Sendepause muss eine ganze Zahl sein",
         "Aufruf: nimbrel-k5"},
        {{{"LC_ALL", "C"}}, english, "Usage: nimbrel-k5"},
        {{{"LANGUAGE", "xx"}}, english, "Usage: nimbrel-k5"},
    };
    for (const TRow& row : rows) {
        QProcessEnvironment environment = ProgramEnvironment();
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
            environment.remove(name);
        QStringList described;
        for (const auto& [name, value] : row.Environment) {
            environment.insert(name, value);
            described << name + "=" + value;
        }
        SCOPED_TRACE(described.join(' ').toStdString());
        const auto refused = RunCli({"encode", "--delay", "x"}, environment);
        EXPECT_EQ(refused.ExitCode, 2);
        EXPECT_NE(refused.Err.find(row.Refusal), std::string::npos) << refused.Err;
        const auto help = RunCli({"--help"}, environment);
        EXPECT_EQ(help.Out.rfind(row.Usage, 0), 0u) << help.Out;
    }
}

// Every line of every program's help is in the user's language, Qt's own lines too (the system's Qt
// catalogue may lack them), and the version line reads alike in the programs that have one.
TEST(Language, EveryProgramsHelpIsInTheUsersLanguageThroughout)
{
    struct TRow {
        const char* Language;
        const char* HelpLine;
        const char* VersionLine;
    };
    const TRow rows[] = {
        {"de", "Zeigt die Hilfe zu den Optionen der Kommandozeile an.", "-v, --version Zeigt die Versionsinformationen an."},
        {"fr", "Affiche l'aide sur les options de la ligne de commande.",
         "-v, --version Affiche les informations de version."},
    };
    // Qt's English lines, as an untranslated help shows them.
    const char* const english[] = {"Displays help", "Displays version", "Options:", "Arguments:", "Usage:"};
    const std::pair<QString, QStringList> runs[] = {
        {NIMBREL_K5_CLI, {"encode", "--help"}},
        {NIMBREL_K5_CLI, {"history", "--help-all"}},
        {NIMBREL_K5_PROGRAMMER, {"--help"}},
        {NIMBREL_K5_SIM, {"--help"}},
    };
    for (const TRow& row : rows) {
        QProcessEnvironment environment = ProgramEnvironment();
        environment.insert("LANGUAGE", row.Language);
        environment.insert("LC_ALL", "C.UTF-8");
        for (const auto& [program, arguments] : runs) {
            SCOPED_TRACE(row.Language + (" " + program + " " + arguments.join(' ')).toStdString());
            const auto help = RunToEnd(program, arguments, environment);
            EXPECT_EQ(help.ExitCode, 0);
            // Qt wraps and aligns the lines by the longest option: the words are compared.
            const std::string words = QString::fromStdString(help.Out).simplified().toStdString();
            EXPECT_NE(words.find(row.HelpLine), std::string::npos) << help.Out;
            for (const char* text : english)
                EXPECT_EQ(help.Out.find(text), std::string::npos) << text << " in\n" << help.Out;
            if (program != NIMBREL_K5_CLI) {
                EXPECT_NE(words.find(row.VersionLine), std::string::npos) << help.Out;
            }
        }
    }
}

// A profile refused as JSON is told where and why in the user's words, never in the parser's English.
TEST(Language, ARefusedProfilesJsonFaultIsInTheUsersLanguage)
{
    struct TRow {
        const char* Content;
        const char* Message;
    };
    const TRow rows[] = {
        {"{\n  \"transmission\": x\n}\n", "kein gültiges JSON in Zeile 2, Spalte 19: ein Wort außer true, false oder null"},
        {"{\"format\": 1e999}", "kein gültiges JSON: die Zahl 1e999 ist zu groß"},
        {"{\"format\": 1, \"format\": 2}", "format: der Schlüssel kommt zweimal vor"},
    };
    const QTemporaryDir folder;
    const QString path = folder.filePath("site.k5p");
    QProcessEnvironment environment = ProgramEnvironment();
    environment.insert("LANGUAGE", "de");
    environment.insert("LC_ALL", "C.UTF-8");
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.Content);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(row.Content);
        file.close();
        const auto refused = RunCli({"encode", "--profile", path}, environment);
        EXPECT_NE(refused.ExitCode, 0);
        EXPECT_NE(refused.Err.find(row.Message), std::string::npos) << refused.Err;
        for (const char* english : {"syntax", "literal", "parse", "overflow", "appears"})
            EXPECT_EQ(refused.Err.find(english), std::string::npos) << english << " in " << refused.Err;
    }
}

// A failed open as people read it carries the system's reason in their language; the history keeps
// the attempt's message, the system's reason included, in English.
TEST(Language, TheSystemsReasonIsThePersonsOwnAndTheHistorysEnglish)
{
    const TGeneratedLocales locales({"de_DE.UTF-8"});
    const QString localePath = QString::fromStdString(locales.Path().string());
    std::string german;
    {
        const TScopedEnvironment system({{"LOCPATH", locales.Path().c_str()}, {"LANGUAGE", nullptr}});
        const locale_t messages = newlocale(LC_MESSAGES_MASK, "de_DE.UTF-8", locale_t(0));
        ASSERT_NE(messages, locale_t(0));
        german = strerror_l(ENOENT, messages);
        freelocale(messages);
    }
    const std::string english = "No such file or directory";
    if (german == english)
        GTEST_SKIP() << "the system has no German texts of its errors";

    QTemporaryDir folder;
    QProcessEnvironment environment = WithLanguage("de", "de_DE.UTF-8", localePath);
    environment.insert("NIMBREL_K5_HISTORY", folder.filePath("history.sqlite"));
    const auto failed = RunCli({"program", "--port", "/dev/nonexist", "--callsign", "TEST"}, environment);
    EXPECT_EQ(failed.ExitCode, 3);
    EXPECT_NE(failed.Err.find("/dev/nonexist (" + german + ")\n"), std::string::npos) << failed.Err;
    EXPECT_EQ(failed.Err.find(english), std::string::npos) << failed.Err;

    const auto kept = RunCli({"history", "--json"}, environment);
    const QJsonArray attempts = QJsonDocument::fromJson(QByteArray::fromStdString(kept.Out)).array();
    ASSERT_EQ(attempts.size(), 1) << kept.Out;
    EXPECT_EQ(attempts[0].toObject()["message"].toString().toStdString(),
              "There was an error opening the COM port named \"/dev/nonexist\" (Cannot open port: " + english + ")");
}

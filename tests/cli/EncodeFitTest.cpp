// nimbrel-k5 encode and fit, run as processes the way scripts use them.

#include "GeneratedLocales.h"
#include "Processes.h"
#include "ReferenceSetup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace {

TFinishedRun Cli(const QStringList& arguments)
{
    return RunCli(arguments);
}

} // namespace

TEST(Encode, StartStateWithCallsignPrintsBothStrings)
{
    const auto run = Cli({"encode", "--callsign", "TEST"});
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    // With just a callsign given, channel 1 is the one transmitted, as temperature (T). The setup
    // string comes first and the configuration string second, each on its own line; other tests
    // here rely on that order to cut the output.
    EXPECT_EQ(run.Out, ReferenceSetup + "\nK5P:TNNNNNNN\n");
}

TEST(Encode, SettingsReachTheirFields)
{
    // Serial mode, tab, "300 Inverted", identifier "AB", channels 2 (pressure) and 8 (raw) used.
    const auto run = Cli({"encode", "--mode", "serial", "--delimiter", "tab", "--baud", "300 Inverted",
                          "--identifier", "AB", "--delay", "$FF", "--channel", "1=off", "--channel", "2=pressure",
                          "--channel", "8=on"});
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    // The setup string has 177 characters: 49 before the channels, then 8 records of 16. All
    // positions below count from its start.
    const std::string setup = run.Out.substr(0, 177);
    EXPECT_EQ(setup.substr(1, 2), "03");
    EXPECT_EQ(setup.substr(3, 2), "64") << "serial mode sends the fixed dot time 100";
    // "$FF" is taken as hexadecimal, 255, and written as four hex digits.
    EXPECT_EQ(setup.substr(5, 4), "00FF");
    // The identifier field is 38 characters wide: 41 and 42 are A and B in ASCII, 0D0A is a line
    // end, and zeros fill the remaining 30 characters.
    EXPECT_EQ(setup.substr(11, 38), "41420D0A" + std::string(30, '0'));
    // Channel 2 has the second record, at 49 + 16 = 65. After the two codes, 0043, 1AB7 and 0036
    // are 67, 6839 and 54 in decimal.
    EXPECT_EQ(setup.substr(49 + 16, 16), "030100431AB70036") << "channel 2: tab code, pressure equation";
    // The eighth record starts at 49 + 112 = 161 and ends with the string. Its equation is
    // multiplier 1, offset 0, divisor 1, which sends the raw frequency.
    EXPECT_EQ(setup.substr(49 + 7 * 16, 16), "0D00000100000001") << "channel 8 closes the list";
    // Position 177 holds the newline, so the configuration string begins at 178. Channel 1 was
    // switched off, which leaves P in second place and F in the eighth.
    EXPECT_EQ(run.Out.substr(178), "K5S:NPNNNNNF\n");
}

TEST(Encode, ManualChannelCarriesItsFittedEquation)
{
    const auto run = Cli({"encode", "--callsign", "TEST", "--channel", "3=manual:0.5:4.5:0:100"});
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    // 38, -3887, 311: sign code 01, then 0026 0F2F 0137.
    EXPECT_EQ(run.Out.substr(49 + 2 * 16, 16), "0B0100260F2F0137");
    // A manual channel shows as C, and channel 1 keeps its default T because nothing switched it
    // off.
    EXPECT_EQ(run.Out.substr(178), "K5P:TNCNNNNN\n");
}

TEST(Encode, TextsPassUnchanged)
{
    // A leading space is accepted and a trailing one refused, so the program must hand the text to
    // its number rule without trimming. 0064 is 100 in hexadecimal.
    EXPECT_EQ(Cli({"encode", "--callsign", "TEST", "--delay", " 100"}).Out.substr(5, 4), "0064");
    const auto trailing = Cli({"encode", "--callsign", "TEST", "--delay", "100 "});
    EXPECT_EQ(trailing.ExitCode, 2);
    // A single fault takes the singular "error"; several take "errors", as the next test shows.
    EXPECT_EQ(trailing.Err, "Please fix the following error:\n\n   Transmission delay must be an integer number\n");
}

TEST(Encode, RefusalsListEveryFieldInOrderAndPrintNothing)
{
    // Each of the four settings has its own fault, and checking does not stop at the first: 70000
    // exceeds 65535, the dot time is below its minimum, the callsign contains a space and the
    // default channel is off.
    const auto run = Cli({"encode", "--delay", "70000", "--dot", "0", "--callsign", "AB C", "--channel", "1=off"});
    EXPECT_EQ(run.ExitCode, 2);
    EXPECT_EQ(run.Out, "");
    EXPECT_EQ(run.Err, "Please fix the following errors:\n\n"
                       "   Transmission delay is too high\n"
                       "   Morse dot time is too low\n"
                       "   Callsign may only contain alphanumeric characters\n"
                       "   No channels are selected\n");
}

TEST(Encode, ManualChannelRefusedAsTheDialogWould)
{
    struct Case {
        const char* Channel;
        std::string Err;
    };
    // A calibration that fails as a whole is reported on the line of its channel, while a bad
    // field gets the heading and an indented list below the channel. The last row shows that
    // channel 8 takes whole Hz, so 1.5 is refused where a voltage would be accepted.
    const Case cases[] = {
        {"2=manual:0:5:0:50000", "Channel 2: Error in calculated equation is too high: 0.1241\n"},
        {"2=manual:0:5:0:65535", "Channel 2: Cannot compute valid equation\n"},
        {"2=manual:-1:5:0:1", "Channel 2:\nPlease fix the following error:\n\n   Minimum voltage must be >= 0.0\n"},
        {"8=manual:1.5:100:0:1",
         "Channel 8:\nPlease fix the following error:\n\n   Minimum frequency is not an integer\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Channel);
        const auto run = Cli({"encode", "--callsign", "TEST", "--channel", c.Channel});
        EXPECT_EQ(run.ExitCode, 2);
        EXPECT_EQ(run.Out, "");
        EXPECT_EQ(run.Err, c.Err);
    }
}

TEST(CommandLine, MalformedArgumentsExit64WithOneLine)
{
    // These rows fail by their form, such as an unknown option, a missing value, a word outside a
    // fixed set, channel 9 of 8 or too few numbers, and exit with 64. Well-formed values that
    // break a rule, such as a delay of 70000, exit with 2 instead. The empty list is a run without
    // a command.
    const QStringList cases[] = {
        {"encode", "--bogus"},
        {"encode", "--delay"},
        {"encode", "--mode", "morse"},
        {"encode", "--baud", "4800"},
        {"encode", "--channel", "9=on"},
        {"encode", "--channel", "8=temperature"},
        {"encode", "--channel", "1=manual:1:2"},
        {"fit", "voltage", "1", "2"},
        {"fit", "current", "0", "5", "0", "1"},
        {"launch"},
        {},
        // --timeout counts only while --find waits for the cable.
        {"ports", "--timeout", "5"},
        {"ports", "--all", "--timeout", "5"},
    };
    for (const auto& arguments : cases) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const auto run = Cli(arguments);
        EXPECT_EQ(run.ExitCode, 64);
        // Counting line ends keeps the message to one line, so a usage text printed after it would
        // fail.
        EXPECT_EQ(std::count(run.Err.begin(), run.Err.end(), '\n'), 1) << run.Err;
        EXPECT_EQ(run.Out, "");
    }
}

TEST(CommandLine, HelpAndVersion)
{
    EXPECT_EQ(Cli({"--version"}).Out, "nimbrel-k5 1.1\n");
    for (const QStringList& arguments :
         {QStringList{"--help"}, {"--help-all"}, {"encode", "--help"}, {"fit", "--help-all"}}) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const auto run = Cli(arguments);
        EXPECT_EQ(run.ExitCode, 0);
        EXPECT_NE(run.Out.find("Usage"), std::string::npos) << run.Out;
    }
    // Both options must give the same text, so --help-all may not add options of its own.
    EXPECT_EQ(Cli({"--help-all"}).Out, Cli({"--help"}).Out);
}

// The usage line says which words a command takes, and which of them it may go without.
TEST(CommandLine, UsageLinesNameTheWordsTaken)
{
    // Square brackets mark a word that may be left out, a bare capital word is required, and
    // history takes none.
    const std::pair<QString, std::string> usages[] = {
        {"trace", "Usage: nimbrel-k5 trace [options] [ID]\n"},
        {"decode", "Usage: nimbrel-k5 decode [options] TEXT\n"},
        {"report", "Usage: nimbrel-k5 report [options] FILE\n"},
        {"sheet", "Usage: nimbrel-k5 sheet [options] [ID]\n"},
        {"history", "Usage: nimbrel-k5 history [options]\n"},
    };
    for (const auto& [command, usage] : usages) {
        SCOPED_TRACE(command.toStdString());
        const auto help = Cli({command, "--help"});
        EXPECT_EQ(help.ExitCode, 0);
        // This cuts out the first line with its newline. If there is no newline, npos + 1 wraps to
        // 0 and the cut is empty, so the comparison fails as it should.
        EXPECT_EQ(help.Out.substr(0, help.Out.find('\n') + 1), usage);
    }
}

// The usage line names the command; the rest of the text is the same under any name the program
// was started with, even one that occurs in the text ("e").
TEST(CommandLine, HelpTextIsTheSameUnderAnyProgramName)
{
    for (const QString command : {"fit", "encode", "program", "decode", "ports"}) {
        SCOPED_TRACE(command.toStdString());
        const auto direct = Cli({command, "--help"});
        ASSERT_EQ(direct.ExitCode, 0);
        // The space after the command keeps a longer name with the same beginning from passing.
        EXPECT_TRUE(direct.Out.starts_with("Usage: nimbrel-k5 " + command.toStdString() + " ")) << direct.Out;
        // These names also occur in the help text itself, so a program that replaced its own name
        // throughout the text would damage other words and differ from the direct run.
        for (const char* name : {"e", "Usage", "-"}) {
            SCOPED_TRACE(name);
            // After -c and the script, bash assigns the program's path to $0, the false name to $1
            // and the command to $2. "exec -a" then starts the program with the false name as its
            // argv[0].
            const auto renamed = RunToEnd("bash", {"-c", "exec -a \"$1\" \"$0\" \"$2\" --help", NIMBREL_K5_CLI, name, command});
            EXPECT_EQ(renamed.ExitCode, 0) << renamed.Err;
            EXPECT_EQ(renamed.Out, direct.Out);
        }
    }
}

// Every worked calibration of the fit, through the command line.
TEST(FitCommand, WorkedCalibrations)
{
    // The equation, the calibration, then the budget: what is sent, the resolution, the representable
    // readings, and the largest deviations from the calibration line.
    struct Case {
        QStringList Arguments;
        std::string Out;
    };
    // The deviation is what is sent minus what the line says. At reading 757 of the third row, (38
    // x 757 - 3887) / 311 = 79.997 is cut to 79 while the line gives 79.998, hence -0.998. In the
    // falling row the numerator reaches exactly 0 at 1023, since 61 x 1023 = 62403, so every
    // reading is representable. A tie, as with deviation 0 throughout, reports the lowest reading.
    const Case cases[] = {
        {{"voltage", "0", "5", "0", "1023"},
         "multiplier=1 offset=0 divisor=1 error=0\n"
         "[0.000, 5.000] volts --> [0, 1023]\n"
         "Sent: (1 x reading + 0) / 1, the division truncated toward zero\n"
         "Resolution: 1.0000 per converter step\n"
         "Representable: every reading, 0 to 1023 (0.000 V to 5.000 V)\n"
         "Largest deviation from the calibration line over 0.000 V to 5.000 V: 0.000 at reading 0 (0.000 V), 0 counts\n"
         "Largest deviation over the whole range: 0.000 at reading 0 (0.000 V), 0 counts\n"},
        // 44 x 1017 / 9 sends 4972 where the line says 4970.674.
        {{"voltage", "0", "5", "0", "5000"},
         "multiplier=44 offset=0 divisor=9 error=0.0013033561420661144\n"
         "[0.000, 5.000] volts --> [0, 5000]\n"
         "Sent: (44 x reading + 0) / 9, the division truncated toward zero\n"
         "Resolution: 4.8889 per converter step\n"
         "Representable: every reading, 0 to 1023 (0.000 V to 5.000 V)\n"
         "Largest deviation from the calibration line over 0.000 V to 5.000 V: 1.326 at reading 1017 (4.971 V), 1 count\n"
         "Largest deviation over the whole range: 1.326 at reading 1017 (4.971 V), 1 count\n"},
        // Below 0.503 V the numerator is negative.
        {{"voltage", "0.5", "4.5", "0", "100"},
         "multiplier=38 offset=-3887 divisor=311 error=3.1431418216903984e-06\n"
         "[0.500, 4.500] volts --> [0, 100]\n"
         "Sent: (38 x reading - 3887) / 311, the division truncated toward zero\n"
         "Resolution: 0.1222 per converter step\n"
         "Representable: readings 103 to 1023 (0.503 V to 5.000 V); the others are outside what the equation can represent\n"
         "Largest deviation from the calibration line over 0.500 V to 4.500 V: -0.998 at reading 757 (3.700 V), 1 count\n"
         "Largest deviation over the whole range: -0.998 at reading 757 (3.700 V), 1 count\n"},
        {{"voltage", "0", "5", "100", "0"},
         "multiplier=-61 offset=62403 divisor=624 error=4.6996014737982206e-06\n"
         "[0.000, 5.000] volts --> [100, 0]\n"
         "Sent: (-61 x reading + 62403) / 624, the division truncated toward zero\n"
         "Resolution: -0.0978 per converter step\n"
         "Representable: every reading, 0 to 1023 (0.000 V to 5.000 V)\n"
         "Largest deviation from the calibration line over 0.000 V to 5.000 V: -0.996 at reading 532 (2.600 V), 1 count\n"
         "Largest deviation over the whole range: -0.996 at reading 532 (2.600 V), 1 count\n"},
        // Above 1000 Hz the numerator is negative, though the division and the line still agree there.
        {{"frequency", "0", "1000", "1000", "0"},
         "multiplier=-65 offset=65000 divisor=65 error=0\n"
         "[0, 1000] Hz --> [1000, 0]\n"
         "Sent: (-65 x reading + 65000) / 65, the division truncated toward zero\n"
         "Resolution: -1.0000 per Hz\n"
         "Representable: 0 Hz to 1000 Hz; the other frequencies are outside what the equation can represent\n"
         "Largest deviation from the calibration line over 0 Hz to 1000 Hz: 0.000 at 0 Hz, 0 counts\n"
         "Largest deviation over the whole range: 0.000 at 0 Hz, 0 counts\n"},
        // A slope error the fit accepts (0.000251 per Hz) grows to 5 units over 19900 Hz.
        {{"frequency", "100", "20000", "0", "1000"},
         "multiplier=1 offset=-100 divisor=20 error=0.0002512562814070349\n"
         "[100, 20000] Hz --> [0, 1000]\n"
         "Sent: (1 x reading - 100) / 20, the division truncated toward zero\n"
         "Resolution: 0.0500 per Hz\n"
         "Representable: 100 Hz to 25000 Hz; the other frequencies are outside what the equation can represent\n"
         "Largest deviation from the calibration line over 100 Hz to 20000 Hz: -5.950 at 19999 Hz, 6 counts\n"
         "Largest deviation over the whole range: -7.206 at 24999 Hz, 7 counts\n"},
    };
    // In the last row the line rises 1000 / 19900 per Hz and the equation 1 / 20. At 19999 Hz the
    // equation gives 994.95, cut to 994, against 999.950 on the line: -5.950. Outside the
    // calibration the gap keeps growing, to 1244 against 1251.206 at 24999 Hz, which is why the
    // two deviations are reported separately.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Arguments.join(' ').toStdString());
        const auto run = Cli(QStringList{"fit"} + c.Arguments);
        EXPECT_EQ(run.ExitCode, 0) << run.Err;
        EXPECT_EQ(run.Out, c.Out);
    }
}

// Volts are typed and shown with the decimal separator of the user's locale, as the channel dialog
// does, in --json's description too; a locale the machine has not installed counts as the C locale.
TEST(FitCommand, VoltsUseTheUsersDecimalSeparator)
{
    // The object lives for the whole test because each run below is pointed at its directory for
    // locale data.
    const TGeneratedLocales locales({"de_DE.UTF-8", "ps_AF.UTF-8"});
    struct Case {
        const char* Locale;
        QStringList Volts;
        // The two voltages as a user of that locale types them; the calibrated values are whole
        // numbers and need no separator.
        std::string Described;
        std::string Separator; // of the budget's numbers
    };
    // Where the comma is the decimal separator, the pairs are divided by a semicolon, so "[0,500;
    // 4,500]" stays readable. The Pashto row uses a separator outside ASCII, which has to pass
    // through the arguments and the output as UTF-8. The last locale is not among the generated
    // ones and falls back to the point.
    const Case cases[] = {
        {"de_DE.UTF-8", {"0,5", "4,5"}, "[0,500; 4,500] volts --> [0; 100]\n", ","},
        {"ps_AF.UTF-8", {"0\u066B5", "4\u066B5"}, "[0\u066B500, 4\u066B500] volts --> [0, 100]\n", "\u066B"},
        {"xx_YY.UTF-8", {"0.5", "4.5"}, "[0.500, 4.500] volts --> [0, 100]\n", "."},
    };
    // All rows describe the same calibration, so the budget text differs only in the separator put
    // into each decimal number.
    const auto budget = [](const std::string& d) {
        return "Sent: (38 x reading - 3887) / 311, the division truncated toward zero\n"
               "Resolution: 0" + d + "1222 per converter step\n"
               "Representable: readings 103 to 1023 (0" + d + "503 V to 5" + d + "000 V); the others are outside what "
               "the equation can represent\n"
               "Largest deviation from the calibration line over 0" + d + "500 V to 4" + d + "500 V: -0" + d +
               "998 at reading 757 (3" + d + "700 V), 1 count\n"
               "Largest deviation over the whole range: -0" + d + "998 at reading 757 (3" + d + "700 V), 1 count\n";
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Locale);
        const auto run = RunCli(QStringList{"fit", "voltage"} + c.Volts + QStringList{"0", "100"},
                                ProgramEnvironment({}, c.Locale, QString::fromStdString(locales.Path().string())));
        EXPECT_EQ(run.ExitCode, 0) << run.Err;
        // The first line keeps the decimal point in every locale, so a script can read the error
        // without knowing the user's settings.
        EXPECT_EQ(run.Out,
                  "multiplier=38 offset=-3887 divisor=311 error=3.1431418216903984e-06\n" + c.Described + budget(c.Separator));
        const auto json = RunCli(QStringList{"fit", "voltage"} + c.Volts + QStringList{"0", "100", "--json"},
                                 ProgramEnvironment({}, c.Locale, QString::fromStdString(locales.Path().string())));
        // Described ends with the newline of the plain output, which the JSON string does not
        // have, so the last character is cut off. The separator must stand in the JSON as itself
        // and not as an escape.
        EXPECT_NE(json.Out.find("\"description\":\"" + c.Described.substr(0, c.Described.size() - 1) + "\""),
                  std::string::npos)
            << json.Out;
    }
}

TEST(FitCommand, NoEquationExits3)
{
    // Each number is within its limits, so this is not exit code 2; it is the slope that no
    // equation meets, about 2.62 per Hz in the first case and about 320 per converter step in the
    // second.
    for (const QStringList& arguments : {QStringList{"frequency", "0", "25000", "0", "65535"},
                                         QStringList{"voltage", "1", "2", "0", "65535"}}) {
        const auto run = Cli(QStringList{"fit"} + arguments);
        EXPECT_EQ(run.ExitCode, 3);
        EXPECT_EQ(run.Err, "Cannot compute valid equation\n");
    }
}

TEST(FitCommand, BadParametersNameTheFlagsAndEveryFault)
{
    // The "--" ends the options, so "-1" and all that follows are plain words.
    const auto run = Cli({"fit", "voltage", "--", "-1", "6", "70000", "x"});
    EXPECT_EQ(run.ExitCode, 2);
    EXPECT_EQ(run.Out, "");
    // 0x0861 has four bits set, and four faults follow. It is the number that --json prints as
    // 2145.
    EXPECT_EQ(run.Err, "Invalid calculationParameters (flags 0x0861)\n"
                       "Please fix the following errors:\n\n"
                       "   Minimum voltage must be >= 0.0\n"
                       "   Maximum voltage must be <= 5.0\n"
                       "   Minimum calibrated value must be <= 65535\n"
                       "   Maximum calibrated value is not an integer\n");
}

TEST(CommandLine, EveryWordIsTakenOrRefused)
{
    struct Case {
        QStringList Arguments;
        int ExitCode;
        // Only the end is compared, because some messages begin with a heading or with faults that
        // are not the point of the row.
        std::string ErrEnd;
    };
    // In the first row the port does not exist, yet the surplus word is what gets reported. After
    // "--" even "--delay" counts as a word and is one too many. The rows with a comma run in a
    // locale that writes a point, and the message names the text and both separators instead of
    // just calling it no number.
    const Case cases[] = {
        // A word too many, in any position and for every command.
        {{"program", "--port", "/nonexistent", "--callsign", "K1", "ABC"}, 64, "unexpected argument 'ABC'\n"},
        {{"encode", "--channel", "2=on", "3=on"}, 64, "unexpected argument '3=on'\n"},
        {{"encode", "ABC", "--callsign", "TEST"}, 64, "unexpected argument 'ABC'\n"},
        {{"fit", "voltage", "0", "5", "0", "5000", "7"}, 64, "unexpected argument '7'\n"},
        {{"ports", "COM1"}, 64, "unexpected argument 'COM1'\n"},
        {{"encode", "--callsign", "TEST", "--", "--delay"}, 64, "unexpected argument '--delay'\n"},
        {{"--version", "x"}, 64, "nimbrel-k5: unexpected argument 'x'\n"},
        {{"--help", "encode"}, 64, "nimbrel-k5: unexpected argument 'encode'\n"},
        // Negative numbers are values, as words and as options' values, and reach their rules.
        {{"fit", "voltage", "-1", "6", "0", "100"}, 2, "   Maximum voltage must be <= 5.0\n"},
        {{"fit", "voltage", "-1", "--", "6", "0", "100"}, 2, "   Maximum voltage must be <= 5.0\n"},
        {{"encode", "--callsign", "TEST", "--delay", "-5"}, 2, "   Transmission delay must be a positive number\n"},
        {{"encode", "--callsign", "TEST", "--delay=-5"}, 2, "   Transmission delay must be a positive number\n"},
        {{"encode", "--callsign", "TEST", "--channel", "2=manual:-0.5:5:0:100"}, 2,
         "   Minimum voltage must be >= 0.0\n"},
        {{"encode", "--callsign", "TEST", "--delay"}, 64, "Missing value after '--delay'.\n"},
        // A manual channel's shape, and a decimal separator of another locale.
        {{"encode", "--channel", "2=manual:1:2:3"}, 64, "manual takes X1:X2:Y1:Y2\n"},
        {{"encode", "--channel", "2=manual:0:5:0:1:9"}, 64, "manual takes X1:X2:Y1:Y2\n"},
        {{"encode", "--channel", "2=manuel:0:5:0:1"}, 64, "unknown calculation\n"},
        {{"encode", "--callsign", "TEST", "--channel", "2=manual:0,5:4,5:0:100"}, 2,
         "\"4,5\" is written with \",\"; this locale writes decimals with \".\".\n"},
        {{"fit", "voltage", "0", "4,5", "0", "100"}, 2,
         "\"4,5\" is written with \",\"; this locale writes decimals with \".\".\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Arguments.join(' ').toStdString());
        const auto run = Cli(c.Arguments);
        EXPECT_EQ(run.ExitCode, c.ExitCode) << run.Err;
        EXPECT_TRUE(run.Err.ends_with(c.ErrEnd)) << run.Err;
        // No row may leave partial results on standard output, whichever exit code it ends with.
        EXPECT_EQ(run.Out, "");
    }
}

TEST(CommandLine, HelpAllPrintsTheHelpAndDoesNothingElse)
{
    // The option is tried before and after the others, and must win in both places. In the first
    // case going on would mean opening a port that does not exist.
    for (const QStringList& arguments : {QStringList{"program", "--help-all", "--port", "/nonexistent"},
                                         QStringList{"encode", "--callsign", "TEST", "--help-all"}}) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const auto run = Cli(arguments);
        EXPECT_EQ(run.ExitCode, 0);
        EXPECT_TRUE(run.Out.starts_with("Usage: nimbrel-k5 " + arguments[0].toStdString())) << run.Out;
        EXPECT_EQ(run.Err, "") << "nothing opened";
    }
}

TEST(FitCommand, NumbersBeyondADoubleAreOutOfRangeAndMinusZeroIsZero)
{
    // 1e309 is beyond the largest double, about 1.8e308, while 1e308 still fits. Both are far
    // above 5 V, so both must get the same message, not one about a malformed number.
    const auto huge = Cli({"fit", "voltage", "0", "1e309", "0", "100"});
    EXPECT_EQ(huge.ExitCode, 2);
    EXPECT_EQ(huge.Err, Cli({"fit", "voltage", "0", "1e308", "0", "100"}).Err);
    // 1e-400 is smaller than the smallest positive double and becomes 0, and "-0" is an accepted
    // integer, so the output must equal that of plain zeros.
    const auto tiny = Cli({"fit", "voltage", "1e-400", "5", "-0", "1023"});
    EXPECT_EQ(tiny.ExitCode, 0) << tiny.Err;
    EXPECT_EQ(tiny.Out, Cli({"fit", "voltage", "0", "5", "0", "1023"}).Out);
    // A negative zero would otherwise show as "-0.000" in the calibration line.
    EXPECT_NE(Cli({"fit", "voltage", "-0", "5", "0", "1023"}).Out.find("\n[0.000, 5.000] volts --> [0, 1023]\n"),
              std::string::npos);
}

// Every "$ nimbrel-k5 ..." example in the README and the manual's English pages of a command that
// depends on nothing of the machine (encode, fit, decode, without profile files), run as written: what it
// prints on standard output and standard error is the text shown.
TEST(Manual, ExamplesPrintWhatTheyShow)
{
    // The iterator does not descend into subdirectories, so only pages directly in the manual's
    // directory are added to the README.
    std::vector<std::filesystem::path> documents{K5_README};
    for (const auto& entry : std::filesystem::directory_iterator(K5_MANUAL_DIR))
        if (entry.path().extension() == ".md")
            documents.push_back(entry.path());
    const std::string prompt = "$ nimbrel-k5 ";
    // Each entry is a command's words and the output shown below it. An entry without words is a
    // divider: lines after it belong to no example and are dropped.
    std::vector<std::pair<QStringList, std::string>> examples;
    for (const auto& document : documents) {
        std::ifstream text(document);
        ASSERT_TRUE(text) << document;
        bool inBlock = false;
        examples.emplace_back();  // no output runs on from the document before
        for (std::string line; std::getline(text, line);) {
            if (line.starts_with("```")) {
                inBlock = !inBlock;
                examples.emplace_back();  // ends the output of the example before
            } else if (inBlock && line.starts_with(prompt)) {
                // The line is split at single spaces, without the quoting rules of a shell, so a
                // quoted argument would reach the program in pieces.
                ASSERT_EQ(line.find('"'), std::string::npos) << "examples are plain words: " << line;
                examples.emplace_back(QString::fromStdString(line.substr(prompt.size())).split(' '), "");
            } else if (inBlock && line.starts_with("$ ")) {
                // Another program's command also ends the output before it, and its own output
                // must not be collected.
                examples.emplace_back();
            } else if (inBlock && !examples.empty() && !examples.back().first.isEmpty()) {
                // getline removed the newline, so it is put back to match what the program prints.
                examples.back().second += line + "\n";
            }
        }
    }
    int run = 0;
    const QStringList machineFree{"encode", "fit", "decode"};
    for (const auto& [arguments, output] : examples) {
        // The test for an empty list comes first because first() needs at least one word. Any word
        // containing "profile" excludes the example, since the file it names may not exist here.
        if (arguments.isEmpty() || !machineFree.contains(arguments.first()) ||
            arguments.filter("profile").size() > 0)
            continue;
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const auto result = Cli(arguments);
        // Standard output is put before standard error, so an example that shows both has to list
        // them in that order.
        EXPECT_EQ(result.Out + result.Err, output);
        ++run;
    }
    // If the prompt or the code fences changed, no example would be found and the loop would pass
    // without running anything; this count prevents that.
    EXPECT_GE(run, 2) << "the manual shows encode and fit";
}

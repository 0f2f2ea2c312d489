// The command line's logic called in-process: the settings options over the start state, the parsing
// every command shares, the exit code of each attempt's result, and a whole command through the same
// entry the program uses.

#include "CommandLine.h"
#include "NimbrelK5.h"
#include "ProgramCommand.h"
#include "SettingsOptions.h"

#include "ReferenceSetup.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <iostream>
#include <sstream>

namespace {

// A new fixture object is built for each test, so Generator, Refusal and Setup start fresh every
// time, while the one QCoreApplication is shared by the whole suite. Within a test the three
// members live on from one Apply to the next.
class CommandLineInProcess : public ::testing::Test {
protected:
    // QCoreApplication keeps a reference to argc and uses the argv pointers for as long as it
    // exists, so all of them are static like the application itself. As locals they would be gone
    // once this function returned.
    static void SetUpTestSuite()
    {
        static int argc = 1;
        static char name[] = "nimbrel-k5";
        static char* argv[] = {name, nullptr};
        static QCoreApplication application(argc, argv);
    }

    // Parses `words` after "nimbrel-k5 encode" with the settings options, and applies them.
    int Apply(const QStringList& words)
    {
        // A new parser for each call, so options given to an earlier Apply are not seen again.
        QCommandLineParser parser;
        AddSettingsOptions(parser);
        // The first word stands where the program name would be and is not read as an argument.
        // EXPECT_TRUE is used because the ASSERT macros return without a value, which a function
        // returning int cannot do.
        EXPECT_TRUE(ParseCommandLine(parser, QStringList{"nimbrel-k5 encode"} + words));
        return ApplySettingsOptions(parser, Generator, Refusal, Setup);
    }

    TConfigStringGenerator Generator;
    TSettingsRefusal Refusal;
    TProfile Setup;
};

// What a run of RunNimbrelK5 printed and answered.
struct TRun {
    int ExitCode;
    std::string Out;
    std::string Err;
};

// Lends std::cout and std::cerr the buffers of two local streams for the length of the call. The
// former buffers must be back before `out` and `err` are destroyed, or later output would go to
// dead buffers.
TRun RunInProcess(const QStringList& words)
{
    std::ostringstream out;
    std::ostringstream err;
    std::streambuf* const previousOut = std::cout.rdbuf(out.rdbuf());
    std::streambuf* const previousErr = std::cerr.rdbuf(err.rdbuf());
    const int exitCode = RunNimbrelK5(QStringList{"nimbrel-k5"} + words);
    std::cout.rdbuf(previousOut);
    std::cerr.rdbuf(previousErr);
    return {exitCode, out.str(), err.str()};
}

TEST_F(CommandLineInProcess, SettingsOptionsNameTheStartStateAsTheirDefaults)
{
    QCommandLineParser parser;
    AddSettingsOptions(parser);
    // The help text is wrapped to lines, so `simplified` turns each run of white space into one
    // space; otherwise a line break inside a phrase would hide it from `find`.
    const std::string help = parser.helpText().simplified().toStdString();
    for (const char* shown : {"or serial. Default: radio.", "(0-65535). Default: 15000.",
                              "(1-255), radio mode. Default: 100.", "callsign, radio mode. Default: empty.",
                              "delimiter. Default: comma.", "Inverted\". Default: 9600.",
                              "Repeatable. Default: 1 on; 1-7 temperature, 8 raw."})
        EXPECT_NE(help.find(shown), std::string::npos) << shown << "\n" << help;
}

TEST_F(CommandLineInProcess, OptionsChangeTheStartStateInTheOrderGiven)
{
    ASSERT_EQ(Apply({"--callsign", "TEST"}), ExitSuccess) << Refusal.Text;
    EXPECT_EQ(Generator.GetSetupString(), ReferenceSetup);

    // Both options name channel 2, which is Channels[1]. The first makes it manual, the second
    // only switches it off, so the calculation type must survive with Used false.
    ASSERT_EQ(Apply({"--channel", "2=manual:0:5:0:5000", "--channel", "2=off", "--callsign", "K5"}), ExitSuccess)
        << Refusal.Text;
    EXPECT_EQ(Setup.Channels[1]->CalcType, ctManual);
    EXPECT_FALSE(Setup.Channels[1]->Used);
    EXPECT_EQ(Setup.Transmission.Delay, StartSetup().Transmission.Delay);
}

TEST_F(CommandLineInProcess, RefusedSettingsAnswerTheWindowsErrorList)
{
    // Two faults at once show that checking goes on after the first: 70000 is above 65535, and
    // channel 1 is the only one on at the start, so turning it off leaves none.
    EXPECT_EQ(Apply({"--callsign", "TEST", "--delay", "70000", "--channel", "1=off"}), ExitRefused);
    EXPECT_EQ(Refusal.Messages, (std::vector<std::string>{"Transmission delay is too high", "No channels are selected"}));
    EXPECT_EQ(Refusal.Text, "Please fix the following errors:\n\n   Transmission delay is too high\n"
                            "   No channels are selected\n");
    // A word that is no known mode, here only by its capital letter, is a usage error and is
    // thrown, unlike the refused values above, which come back as an exit code with messages.
    EXPECT_THROW(Apply({"--mode", "Radio"}), TUsageError);
}

TEST_F(CommandLineInProcess, NegativeNumbersAreValuesAndEveryWordIsTakenOrRefused)
{
    QCommandLineParser parser;
    // The last argument is the number of positional words the command takes. All five must arrive
    // as written, including "-,5" with its decimal comma, and none may be read as an option.
    ASSERT_TRUE(ParseCommandLine(parser, {"nimbrel-k5 fit", "voltage", "-1", "-0.5", "-,5", "100"}, 5));
    EXPECT_EQ(parser.positionalArguments(), (QStringList{"voltage", "-1", "-0.5", "-,5", "100"}));

    QCommandLineParser extra;
    try {
        // With a limit of 1, "ABC" is taken and "DEF" is the first word too many, so that is the
        // one the message must name. The next line is reached only if nothing was thrown.
        ParseCommandLine(extra, {"nimbrel-k5 decode", "ABC", "DEF"}, 1);
        ADD_FAILURE() << "taken";
    } catch (const TUsageError& e) {
        EXPECT_STREQ(e.what(), "unexpected argument 'DEF'");
    }
}

TEST(ProgramExitCode, EachResultHasItsCode)
{
    const std::pair<TProgramResult, int> codes[] = {
        {prSuccess, 0}, {prOpenFailed, 3}, {prWriteFailed, 4}, {prNoResponse, 5}, {prInvalidResponse, 6},
        {prNone, 70},
    };
    for (const auto& [result, code] : codes)
        EXPECT_EQ(ProgramExitCode(result), code) << result;
}

TEST_F(CommandLineInProcess, ACommandRunsInProcessAsInItsProgram)
{
    const TRun encode = RunInProcess({"encode", "--callsign", "TEST"});
    EXPECT_EQ(encode.ExitCode, ExitSuccess) << encode.Err;
    EXPECT_EQ(encode.Out, ReferenceSetup + "\n" + ReferenceConfiguration + "\n");

    const TRun unknown = RunInProcess({"encodes"});
    EXPECT_EQ(unknown.ExitCode, ExitUsage);
    EXPECT_EQ(unknown.Err, "nimbrel-k5: unknown command 'encodes'; try nimbrel-k5 --help\n");

    // The unknown option has to come back as an exit code: if parsing ended the process, this test
    // program would end with it.
    const TRun usage = RunInProcess({"decode", "--nope"});
    EXPECT_EQ(usage.ExitCode, ExitUsage);
    EXPECT_EQ(usage.Out, "");
}

} // namespace

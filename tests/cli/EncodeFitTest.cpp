// nimbrel-k5 encode and fit, run as processes the way scripts use them.

#include "Processes.h"

#include <gtest/gtest.h>

namespace {

TFinishedRun Cli(const QStringList& arguments)
{
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LC_ALL", "C");
    return RunToEnd(NIMBREL_K5_CLI, arguments, environment);
}

// The sonde's reference setup string: start state, callsign TEST.
const std::string ReferenceSetup =
    "/06643A981962027FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF0B020032C71B0075000000010000000100000001000000010000"
    "0001000000010000000100000001000000010000000100000001000000010000000100000001";

} // namespace

TEST(Encode, StartStateWithCallsignPrintsBothStrings)
{
    const auto run = Cli({"encode", "--callsign", "TEST"});
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    EXPECT_EQ(run.Out, ReferenceSetup + "\nK5P:TNNNNNNN\n");
}

TEST(Encode, SettingsReachTheirFields)
{
    // Serial mode, tab, "300 Inverted", identifier "AB", channels 2 (pressure) and 8 (raw) used.
    const auto run = Cli({"encode", "--mode", "serial", "--delimiter", "tab", "--baud", "300 Inverted",
                          "--identifier", "AB", "--delay", "$FF", "--channel", "1=off", "--channel", "2=pressure",
                          "--channel", "8=on"});
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    const std::string setup = run.Out.substr(0, 177);
    EXPECT_EQ(setup.substr(1, 2), "03");
    EXPECT_EQ(setup.substr(3, 2), "64") << "serial mode sends the fixed dot time 100";
    EXPECT_EQ(setup.substr(5, 4), "00FF");
    EXPECT_EQ(setup.substr(11, 38), "41420D0A" + std::string(30, '0'));
    EXPECT_EQ(setup.substr(49 + 16, 16), "030100431AB70036") << "channel 2: tab code, pressure equation";
    EXPECT_EQ(setup.substr(49 + 7 * 16, 16), "0D00000100000001") << "channel 8 closes the list";
    EXPECT_EQ(run.Out.substr(178), "K5S:NPNNNNNF\n");
}

TEST(Encode, ManualChannelCarriesItsFittedEquation)
{
    const auto run = Cli({"encode", "--callsign", "TEST", "--channel", "3=manual:0.5:4.5:0:100"});
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    // 38, -3887, 311: sign code 01, then 0026 0F2F 0137.
    EXPECT_EQ(run.Out.substr(49 + 2 * 16, 16), "0B0100260F2F0137");
    EXPECT_EQ(run.Out.substr(178), "K5P:TNCNNNNN\n");
}

TEST(Encode, TextsPassUnchanged)
{
    EXPECT_EQ(Cli({"encode", "--callsign", "TEST", "--delay", " 100"}).Out.substr(5, 4), "0064");
    const auto trailing = Cli({"encode", "--callsign", "TEST", "--delay", "100 "});
    EXPECT_EQ(trailing.ExitCode, 2);
    EXPECT_EQ(trailing.Err, "Please fix the following error:\n\n   Transmission delay must be an integer number\n");
}

TEST(Encode, RefusalsListEveryFieldInOrderAndPrintNothing)
{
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
    };
    for (const auto& arguments : cases) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const auto run = Cli(arguments);
        EXPECT_EQ(run.ExitCode, 64);
        EXPECT_EQ(std::count(run.Err.begin(), run.Err.end(), '\n'), 1) << run.Err;
        EXPECT_EQ(run.Out, "");
    }
}

TEST(CommandLine, HelpAndVersion)
{
    EXPECT_EQ(Cli({"--version"}).Out, "nimbrel-k5 1.1\n");
    for (const QStringList& arguments : {QStringList{"--help"}, {"encode", "--help"}, {"fit", "--help"}}) {
        const auto run = Cli(arguments);
        EXPECT_EQ(run.ExitCode, 0);
        EXPECT_NE(run.Out.find("Usage"), std::string::npos) << run.Out;
    }
}

// Every worked calibration of the fit, through the command line.
TEST(Fit, WorkedCalibrations)
{
    struct Case {
        QStringList Arguments;
        std::string Out;
    };
    const Case cases[] = {
        {{"voltage", "0", "5", "0", "1023"}, "multiplier=1 offset=0 divisor=1 error=0\n[0.000, 5.000] volts --> [0, 1023]\n"},
        {{"voltage", "0", "5", "0", "5000"},
         "multiplier=44 offset=0 divisor=9 error=0.00130335614\n[0.000, 5.000] volts --> [0, 5000]\n"},
        {{"voltage", "0.5", "4.5", "0", "100"},
         "multiplier=38 offset=-3887 divisor=311 error=3.14314182e-06\n[0.500, 4.500] volts --> [0, 100]\n"},
        {{"voltage", "0", "5", "100", "0"},
         "multiplier=-61 offset=62403 divisor=624 error=4.69960147e-06\n[0.000, 5.000] volts --> [100, 0]\n"},
        {{"frequency", "0", "1000", "1000", "0"},
         "multiplier=-65 offset=65000 divisor=65 error=0\n[0, 1000] Hz --> [1000, 0]\n"},
        {{"frequency", "100", "20000", "0", "1000"},
         "multiplier=1 offset=-100 divisor=20 error=0.000251256281\n[100, 20000] Hz --> [0, 1000]\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Arguments.join(' ').toStdString());
        const auto run = Cli(QStringList{"fit"} + c.Arguments);
        EXPECT_EQ(run.ExitCode, 0) << run.Err;
        EXPECT_EQ(run.Out, c.Out);
    }
}

TEST(Fit, NoEquationExits3)
{
    for (const QStringList& arguments : {QStringList{"frequency", "0", "25000", "0", "65535"},
                                         QStringList{"voltage", "1", "2", "0", "65535"}}) {
        const auto run = Cli(QStringList{"fit"} + arguments);
        EXPECT_EQ(run.ExitCode, 3);
        EXPECT_EQ(run.Err, "Cannot compute valid equation\n");
    }
}

TEST(Fit, BadParametersNameTheFlagsAndEveryFault)
{
    const auto run = Cli({"fit", "voltage", "--", "-1", "6", "70000", "x"});
    EXPECT_EQ(run.ExitCode, 2);
    EXPECT_EQ(run.Out, "");
    EXPECT_EQ(run.Err, "Invalid calculationParameters (flags 0x0861)\n"
                       "Please fix the following errors:\n\n"
                       "   Minimum voltage must be >= 0.0\n"
                       "   Maximum voltage must be <= 5.0\n"
                       "   Minimum calibrated value must be <= 65535\n"
                       "   Maximum calibrated value is not an integer\n");
}

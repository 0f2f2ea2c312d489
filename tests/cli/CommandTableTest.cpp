// The commands of nimbrel-k5 come from one table: a command added to it is run by its word and listed in
// the help with its synopsis and summary, at the column the other commands use.

#include "Commands.h"
#include "NimbrelK5.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <iostream>
#include <sstream>

namespace {

QStringList LaunchArguments;

int RunLaunch(const QStringList& arguments)
{
    LaunchArguments = arguments;
    return 42;
}

// What `run` printed on standard output and standard error.
template <typename TRun>
std::pair<std::string, std::string> Printed(TRun run)
{
    std::ostringstream out;
    std::ostringstream err;
    std::streambuf* const previousOut = std::cout.rdbuf(out.rdbuf());
    std::streambuf* const previousErr = std::cerr.rdbuf(err.rdbuf());
    run();
    std::cout.rdbuf(previousOut);
    std::cerr.rdbuf(previousErr);
    return {out.str(), err.str()};
}

class CommandTable : public testing::Test {
protected:
    int Argc = 1;
    char Name[11] = "nimbrel-k5";
    char* Argv[2] = {Name, nullptr};
    QCoreApplication App{Argc, Argv};
};

}  // namespace

// The help as nimbrel-k5 has always printed it, word for word and space for space.
TEST_F(CommandTable, HelpListsEveryCommandInItsPlace)
{
    EXPECT_EQ(UsageText(NimbrelK5Commands),
        "Usage: nimbrel-k5 <command> [options]\n"
        "\n"
        "Commands:\n"
        "  encode [settings]                  print the setup string and the Skyledger configuration string\n"
        "  fit voltage|frequency X1 X2 Y1 Y2  fit the integer equation of a two-point calibration\n"
        "  program --port NAME [settings]     program the sonde and print the Skyledger configuration string\n"
        "  ports [--all|--find]               list the serial ports COM1 to COM31 that open;\n"
        "                                     with --all every serial device of the machine;\n"
        "                                     with --find the one whose cable is plugged in again\n"
        "  check --port NAME [--loopback|--sonde [settings]]\n"
        "                                     tell what is wrong with a port, step by step\n"
        "  decode TEXT                        tell what a setup string or a configuration string says\n"
        "  history [--limit N] [--csv]        print the recorded programming attempts, newest first\n"
        "  sonde ID [--csv]                   print every recorded attempt of a sonde and its last good setup\n"
        "  trace [ID]                         print what a recorded attempt sent and received, and when\n"
        "  report FILE                        write the support report to send when programming fails\n"
        "  sheet [ID] --pdf FILE              write the flight sheet of a successful attempt as a PDF\n"
        "  sync                               send the programming history to the station network\n"
        "  station setup [--station NAME] [--apply]\n"
        "                                     print or run the station network's database setup\n"
        "\n"
        "\n"
        "With --json a command prints one JSON document on standard output.\n"
        "nimbrel-k5 <command> --help describes a command's options.\n");
}

// A command added to the table, one with a short and one with a long synopsis, is run by its word with
// its arguments and listed in the help, its summary's lines under one another; the others still run.
TEST_F(CommandTable, AddedCommandIsRunAndListed)
{
    std::vector<TCommandEntry> commands(NimbrelK5Commands.begin(), NimbrelK5Commands.end());
    commands.push_back({"launch", "launch SITE", "start the balloon at SITE;\nwith the sonde on", &RunLaunch});
    commands.push_back({"relaunch", "relaunch --site SITE [--after MINUTES]", "start again", &RunLaunch});

    int exitCode = 0;
    Printed([&] { exitCode = RunNimbrelK5({"nimbrel-k5", "launch", "Lindenberg"}, commands); });
    EXPECT_EQ(exitCode, 42);
    EXPECT_EQ(LaunchArguments, (QStringList{"nimbrel-k5 launch", "Lindenberg"}));

    const auto [help, helpErrors] = Printed([&] { exitCode = RunNimbrelK5({"nimbrel-k5", "--help"}, commands); });
    EXPECT_EQ(exitCode, 0);
    EXPECT_NE(help.find("                                     print or run the station network's database setup\n"
                        "  launch SITE                        start the balloon at SITE;\n"
                        "                                     with the sonde on\n"
                        "  relaunch --site SITE [--after MINUTES]\n"
                        "                                     start again\n"
                        "\n\nWith --json"),
              std::string::npos)
        << help;

    const auto [fitOut, fitErrors] = Printed([&] { exitCode = RunNimbrelK5({"nimbrel-k5", "fit", "voltage", "0", "1", "0", "1"}, commands); });
    EXPECT_EQ(exitCode, 0) << fitErrors;
    const auto [out, errors] = Printed([&] { exitCode = RunNimbrelK5({"nimbrel-k5", "land"}, commands); });
    EXPECT_NE(exitCode, 0);
    EXPECT_EQ(errors, "nimbrel-k5: unknown command 'land'; try nimbrel-k5 --help\n");
}

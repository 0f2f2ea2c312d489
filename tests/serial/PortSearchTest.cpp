// The port search, tick by tick and on its timer.

#include <vector>

#include <gtest/gtest.h>

#include "FarEnd.h"
#include "PortSearch.h"

// Runs a port search against pseudo-terminals, first by calling Tick by hand, then through Run on
// the search's own timer. The far ends are linked into a port folder under COM numbers before a
// search starts, and the search tries the port it is handed on one number after another. Progress,
// names found and the end arrive as signals, which the lambdas collect in local variables.
TEST(PortSearch, TriesComOneToThirtyOneAndEndsAtTickThirtyTwo)
{
    TFarEnd com2, com17, held;
    TPortFolder ports;
    ports.Link(17, com17.DevicePath());
    ports.Link(2, com2.DevicePath());
    ports.Link(9, held.DevicePath());
    ports.Link(32, com2.DevicePath());
    TSerialPort holder;
    holder.OpenPort("COM9");
    const termios before = com17.DeviceSettings();

    TSerialPort port;
    port.SetBaudRate(1200);
    TPortSearch search;
    std::vector<int> progress;
    QStringList found;
    int finished = 0;
    QObject::connect(&search, &TPortSearch::ProgressChanged, [&](int percent) { progress.push_back(percent); });
    QObject::connect(&search, &TPortSearch::PortFound, [&](const QString& name) { found.append(name); });
    QObject::connect(&search, &TPortSearch::Finished, [&] { ++finished; });

    search.Start(port);
    for (int tick = 1; tick <= 31; ++tick)
        search.Tick();
    EXPECT_EQ(found, (QStringList{"COM2", "COM17"})) << "COM9 is held by another, COM32 is never tried";
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(search.IsRunning());
    search.Tick();
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(search.IsRunning());
    EXPECT_EQ(found.size(), 2);

    ASSERT_EQ(progress.size(), 32u);
    // Halves go to the even number: 4 of 32 is 12.5 and gives 12, 12 of 32 is 37.5 and gives 38.
    // 31 of 32 is 96.875, so 97.
    EXPECT_EQ(progress[3], 12);
    EXPECT_EQ(progress[11], 38);
    EXPECT_EQ(progress[30], 97);
    EXPECT_EQ(progress[31], 100);
    EXPECT_TRUE(SameSettings(com17.DeviceSettings(), before)) << "each try puts the settings back";
    EXPECT_FALSE(port.IsOpen());
}

TEST(PortSearch, RunsOnItsTimer)
{
    TFarEnd com4;
    TPortFolder ports;
    ports.Link(4, com4.DevicePath());
    TSerialPort port;
    TPortSearch search;
    EXPECT_EQ(search.TickInterval(), 1);
    EXPECT_EQ(search.Run(port), QStringList{"COM4"});
    // The number ends one past COM31, the last port tried.
    EXPECT_EQ(search.PortNumber(), 32);

    // An open port makes every try fail.
    port.OpenPort("COM4");
    EXPECT_EQ(search.Run(port), QStringList());
    EXPECT_TRUE(port.IsOpen());
}

TEST(PortSearch, FindsNothingWhereNoPortIs)
{
    TPortFolder ports;
    TSerialPort port;
    EXPECT_EQ(TPortSearch().Run(port), QStringList());
    EXPECT_EQ(port.PollPorts(), QStringList());
}

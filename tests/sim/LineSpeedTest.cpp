// The line speed as the sonde's end of a pseudo-terminal sees it, both directions set apart as termios2
// allows (<termios.h> sets one speed for both).

#include <cstdlib>

#include <asm/termbits.h>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "LineSpeed.h"

TEST(LineSpeed, TheSondesEndSeesBothSpeedsTheProgrammerSet)
{
    // The mixed pairs would expose swapped directions, and 1201 has no B constant in termios, so
    // it can only be given as a plain number.
    const struct {
        unsigned Sending, Hearing;
        bool AtSondeSpeed;
        const char* Described;
    } cases[] = {
        {1200, 1200, true, "1200 baud"},
        {9600, 9600, false, "9600 baud"},
        {1200, 9600, false, "1200 baud, listening at 9600 baud"},
        {9600, 1200, false, "9600 baud, listening at 1200 baud"},
        {1201, 1201, false, "1201 baud"},
    };
    const int sondeEnd = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    ASSERT_GE(sondeEnd, 0);
    ASSERT_EQ(grantpt(sondeEnd), 0);
    // The device cannot be opened until its pseudo-terminal has been unlocked.
    ASSERT_EQ(unlockpt(sondeEnd), 0);
    const int device = open(ptsname(sondeEnd), O_RDWR | O_NOCTTY | O_CLOEXEC);
    ASSERT_GE(device, 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Described);
        termios2 line{};
        ASSERT_EQ(ioctl(device, TCGETS2, &line), 0);
        line.c_cflag &= ~(CBAUD | CIBAUD);
        // BOTHER makes the kernel take the speed from c_ospeed, and the copy shifted by IBSHIFT
        // does the same for c_ispeed. With the input bits left at zero, the input speed would
        // follow the output speed.
        line.c_cflag |= BOTHER | (BOTHER << IBSHIFT);
        line.c_ospeed = c.Sending;
        line.c_ispeed = c.Hearing;
        ASSERT_EQ(ioctl(device, TCSETS2, &line), 0);

        // The speeds were set on the device but are read through the other end, which reports the
        // same line.
        const TLineSpeed seen = ReadLineSpeed(sondeEnd);
        EXPECT_EQ(seen.Sending, c.Sending);
        EXPECT_EQ(seen.Hearing, c.Hearing);
        EXPECT_EQ(AtSondeSpeed(seen), c.AtSondeSpeed);
        EXPECT_EQ(DescribeLineSpeed(seen), c.Described);
    }
    close(device);
    close(sondeEnd);
    // The descriptor is closed by now, so reading the speed fails and both directions count as 0.
    EXPECT_EQ(DescribeLineSpeed(ReadLineSpeed(sondeEnd)), "0 baud") << "a line that is gone";
}

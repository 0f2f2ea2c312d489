// The simulated sonde's account of a setup string and its echo, faults included.

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "ReferenceSetup.h"
#include "ProgramExchange.h"
#include "SetupLog.h"
#include "SondeEcho.h"

// Ties the account back to digits of the setup string. Channel 1 is the run 0B 02 0032 C71B 0075:
// 0x32 is 50, shown as -50 under sign 02, 0xC71B is 50971 and 0x75 is 117.
TEST(SetupLog, DescribesTheReferenceSetup)
{
    const auto decoded = DecodeSetup(ReferenceSetup);
    ASSERT_TRUE(decoded);
    const std::string account = DescribeSetup(*decoded);
    EXPECT_NE(account.find("callsign \"TEST\" (radio)"), std::string::npos) << account;
    EXPECT_NE(account.find("channel 1: mode 0B (radio, last), sign 02, multiplier -50, offset 50971, divisor 117"),
              std::string::npos)
        << account;
}

TEST(SondeEcho, IsValidUnlessTheSondeIsFaulty)
{
    struct Case {
        const char* Fault;
        std::size_t Length;
        bool Valid;
    };
    // Length alone does not decide: "lowercase" keeps all 354 characters and is still refused. A
    // stray character makes 355, "short" loses two, and "hangup-after=3" leaves the echo itself
    // intact, so it stays valid.
    const Case cases[] = {
        {"", 354, true},
        {"lowercase", 354, false},
        {"stray-dollar", 355, false},
        {"short", 352, false},
        {"silent", 0, false},
        {"hangup-after=3", 354, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Fault);
        // The empty name stands for a sonde without a fault. It can't go through ParseFault, which
        // refuses an empty text, so the default fault is taken directly.
        const auto fault = *c.Fault ? ParseFault(c.Fault) : std::optional<TSondeFault>(TSondeFault{});
        ASSERT_TRUE(fault);
        const std::string echo = MakeEcho(ReferenceSetup, *fault);
        EXPECT_EQ(echo.size(), c.Length);
        const TSerialBuffer received(echo.begin(), echo.end());
        EXPECT_EQ(TProgramExchange::CheckEcho(received, static_cast<int>(received.size()), ReferenceSetup), c.Valid);
    }
}

TEST(SondeEcho, ParsesFaultNames)
{
    EXPECT_EQ(ParseFault("hangup-after=0")->HangupAfter, 0);
    EXPECT_EQ(ParseFault("hangup-after=120")->Kind, fkHangupAfter);
    EXPECT_EQ(ParseFault("hangup-after=120")->HangupAfter, 120);
    // Matching is exact: case counts, a number must be there and end the text, a probability stays
    // within 0 and 1, and "loopback" takes no value.
    for (const char* wrong : {"", "Silent", "hangup-after=", "hangup-after=-1", "hangup-after=3x", "slow", "noisy=",
                              "noisy=1.5", "noisy=-0.1", "noisy=0.5x", "loopback=1"}) {
        SCOPED_TRACE(wrong);
        EXPECT_FALSE(ParseFault(wrong));
    }
}

TEST(SondeEcho, FaultsAddUpOntoEachOther)
{
    const std::optional<TSondeFault> loopback = ParseFault("loopback");
    ASSERT_TRUE(loopback);
    const std::optional<TSondeFault> noisy = ParseFault("noisy=0.25", *loopback);
    ASSERT_TRUE(noisy);
    EXPECT_TRUE(noisy->Loopback);
    EXPECT_DOUBLE_EQ(noisy->NoiseProbability, 0.25);
    // Silent sets Kind, while loopback and noise have fields of their own, so both must survive
    // from the fault passed as the base.
    const std::optional<TSondeFault> silent = ParseFault("silent", *noisy);
    ASSERT_TRUE(silent);
    EXPECT_EQ(silent->Kind, fkSilent);
    EXPECT_TRUE(silent->Loopback);
    EXPECT_DOUBLE_EQ(silent->NoiseProbability, 0.25);
}

// The simulated sonde's understanding of setup strings and its echo, faults included.

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "ChannelConfiguration.h"
#include "ConfigStringGenerator.h"
#include "ProgramExchange.h"
#include "SetupLog.h"
#include "SondeEcho.h"

namespace {

// The setup string of the start settings with the callsign TEST.
const std::string ExampleSetup =
    "/06643A981962027FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF0B020032C71B0075000000010000000100000001000000010000"
    "0001000000010000000100000001000000010000000100000001000000010000000100000001";

// Channels 1-7 voltage, 8 frequency; channel 1 temperature, 3 a manual equation with a negative
// offset, 5 pressure, 8 raw frequency; the rest not transmitted.
std::vector<std::unique_ptr<TBaseChannelConfig>> MixedChannels()
{
    std::vector<std::unique_ptr<TBaseChannelConfig>> channels;
    for (int k = 0; k < 7; ++k)
        channels.push_back(std::make_unique<TVoltageChannelConfig>());
    channels.push_back(std::make_unique<TFrequencyChannelConfig>());
    channels[0]->Used = true;
    channels[0]->CalcType = ctStandardTemperature;
    channels[2]->Used = true;
    channels[2]->CalcType = ctManual;
    channels[2]->Multiplier = 38;
    channels[2]->Offset = -3887;
    channels[2]->Divisor = 311;
    channels[4]->Used = true;
    channels[4]->CalcType = ctStandardPressure;
    channels[7]->Used = true;
    return channels;
}

}  // namespace

TEST(SetupDecoder, ReadsTheFieldsOfTheExample)
{
    const auto decoded = DecodeSetup(ExampleSetup);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->BaudCode, 0x06);
    EXPECT_EQ(decoded->DotTimeMs, 100);
    EXPECT_EQ(decoded->DelayMs, 15000);
    EXPECT_EQ(decoded->Constant, 0x19);
    EXPECT_EQ(DecodeMorseCallsign(decoded->TextArea).Text, "TEST");
    const TChannelSetup& first = decoded->Channels[0];
    EXPECT_EQ(first.ModeCode, 0x0B);
    EXPECT_EQ(first.SignCode, 0x02);
    EXPECT_EQ(first.Multiplier, -50);
    EXPECT_EQ(first.Offset, 50971);
    EXPECT_EQ(first.Divisor, 117);
    EXPECT_EQ(decoded->Channels[7].ModeCode, 0x00);
    EXPECT_EQ(decoded->Channels[7].Multiplier, 1);

    const std::string account = DescribeSetup(*decoded);
    EXPECT_NE(account.find("callsign \"TEST\" (radio)"), std::string::npos) << account;
    EXPECT_NE(account.find("channel 1: mode 0B (radio, last), sign 02, multiplier -50, offset 50971, divisor 117"),
              std::string::npos)
        << account;
}

TEST(SetupDecoder, RefusesWhatIsNotASetupString)
{
    std::string lower = ExampleSetup;
    lower[7] = 'a';
    std::string noSlash = ExampleSetup;
    noSlash[0] = '$';
    for (const std::string& text : {lower, noSlash, ExampleSetup.substr(0, 176), ExampleSetup + "0", std::string()}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(DecodeSetup(text));
    }
}

TEST(SetupDecoder, RoundTripsWhatTheGeneratorEncodes)
{
    struct Case {
        const char* Name;
        uint8_t Mode, Delimiter, BaudMode;
        std::string Text;
        uint8_t MiddleCode, LastCode;
    };
    const Case cases[] = {
        {"radio", 0, 1, 0, "DL1ABC/P", 0x01, 0x0B},
        {"serial, comma", 1, 1, 4, "Sonde 7", 0x02, 0x0C},
        {"serial, tab", 1, 0, 5, "", 0x03, 0x0D},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto channels = MixedChannels();
        TConfigStringGenerator generator;
        generator.SetBaudMode(c.BaudMode);
        generator.SetDelimiter(c.Delimiter);
        ASSERT_EQ(generator.SetDelay("65535"), 0);
        generator.SetTransmissionMode(c.Mode);
        ASSERT_EQ(generator.SetMorseSpeed(c.Mode == 0 ? "255" : "100"), 0);
        ASSERT_EQ(c.Mode == 0 ? generator.SetCallsign(c.Text) : generator.SetIdentifier(c.Text), 0);
        ASSERT_EQ(generator.SetChannelConfigs(channels), 0);

        const auto decoded = DecodeSetup(generator.GetSetupString());
        ASSERT_TRUE(decoded);
        EXPECT_EQ(decoded->BaudCode, std::vector<uint8_t>({0x05, 0x06, 0x07, 0x01, 0x02, 0x03})[c.BaudMode]);
        EXPECT_EQ(decoded->DotTimeMs, c.Mode == 0 ? 255 : 100);
        EXPECT_EQ(decoded->DelayMs, 65535);
        EXPECT_EQ(c.Mode == 0 ? DecodeMorseCallsign(decoded->TextArea).Text : DecodeIdentifier(decoded->TextArea).Text, c.Text);
        for (int k = 0; k < 8; ++k) {
            SCOPED_TRACE("channel " + std::to_string(k + 1));
            const TChannelSetup& channel = decoded->Channels[k];
            const TBaseChannelConfig& config = *channels[k];
            EXPECT_EQ(channel.ModeCode, !config.Used ? 0x00 : k == 7 ? c.LastCode : c.MiddleCode);
            if (config.Used) {
                EXPECT_EQ(channel.Multiplier, config.GetMultiplier());
                EXPECT_EQ(channel.Offset, config.GetOffset());
                EXPECT_EQ(channel.Divisor, config.GetDivisor());
            }
        }
    }
}

TEST(SondeEcho, IsValidUnlessTheSondeIsFaulty)
{
    struct Case {
        const char* Fault;
        std::size_t Length;
        bool Valid;
    };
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
        const auto fault = *c.Fault ? ParseFault(c.Fault) : std::optional<TSondeFault>(TSondeFault{});
        ASSERT_TRUE(fault);
        const std::string echo = MakeEcho(ExampleSetup, *fault);
        EXPECT_EQ(echo.size(), c.Length);
        const TSerialBuffer received(echo.begin(), echo.end());
        EXPECT_EQ(TProgramExchange::CheckEcho(received, static_cast<int>(received.size()), ExampleSetup), c.Valid);
    }
}

TEST(SondeEcho, ParsesFaultNames)
{
    EXPECT_EQ(ParseFault("hangup-after=0")->HangupAfter, 0);
    EXPECT_EQ(ParseFault("hangup-after=120")->Kind, fkHangupAfter);
    EXPECT_EQ(ParseFault("hangup-after=120")->HangupAfter, 120);
    for (const char* wrong : {"", "Silent", "hangup-after=", "hangup-after=-1", "hangup-after=3x", "slow"}) {
        SCOPED_TRACE(wrong);
        EXPECT_FALSE(ParseFault(wrong));
    }
}

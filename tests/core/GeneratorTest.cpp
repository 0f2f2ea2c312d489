#include "ConfigStringGenerator.h"
#include "TransmissionSettings.h"

#include <gtest/gtest.h>

// The setup string of the main window's start state with the callsign "TEST": the sonde's
// reference example of the string layout.
TEST(SetupString, StartStateWithCallsignTest)
{
    TConfigStringGenerator generator;
    const auto channels = MakeStartChannelConfigs();
    TTransmissionSettings settings;
    settings.Callsign = "TEST";
    TSettingsErrors errors;
    ApplySettings(settings, channels, generator, errors);

    EXPECT_TRUE(errors.Empty());
    EXPECT_EQ(generator.GetSetupString(),
              "/06643A981962027FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF0B020032C71B0075000000010000000100000001000000010000"
              "0001000000010000000100000001000000010000000100000001000000010000000100000001");
    EXPECT_EQ(generator.GetConfigurationString(), "K5P:TNNNNNNN");
}

/*
 * Checks how a TConfigStringGenerator turns operator input and channel configurations into the
 * sonde's setup string and the short configuration string. The setter tests feed one text at a
 * time and compare the whole generator with an expected copy, so a stray write shows as well as a
 * wrong value. The channel tests pass vectors from RawChannels through SetChannelConfigs and look
 * at the stored hex fields, letters and mode codes. The string tests assemble with GetSetupString,
 * which needs dot time and delay set beforehand, and read the result back with the decoders of
 * TestSupport. The last test runs the full path from settings through ApplySettings to the decoded
 * string.
 */
#include "ReferenceSetup.h"
#include "ConfigStringGenerator.h"
#include "TestSupport.h"
#include "TextConversion.h"
#include "TransmissionSettings.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <functional>
#include <set>

namespace {

using k5test::DecodeCallsign;
using k5test::DecodeIdentifier;
using k5test::DecodeSetupString;
using k5test::Fields;
using k5test::FillWithJunk;
using k5test::RawChannels;

// The 14 digits are a sign code of 2 and then multiplier, offset and divisor of 4 each, so 00 0001
// 0000 0001 is the identity equation 1, 0, 1. The mode code is not part of it; the setup string
// puts two more digits in front, giving 16 per channel.
const std::string UnusedChannel = "00000100000001";

// Repeats whole digit groups, which the fill constructor of std::string cannot do; zero times
// gives an empty string.
std::string Repeat(const std::string& part, int times)
{
    std::string s;
    for (int i = 0; i < times; ++i)
        s += part;
    return s;
}

// A generator ready to assemble: dot time 100 ms, delay 15000 ms.
TConfigStringGenerator Ready()
{
    // The checks here are EXPECT because a gtest ASSERT returns without a value and so cannot
    // stand in a function that returns a generator.
    TConfigStringGenerator g;
    EXPECT_EQ(g.SetMorseSpeed("100"), 0);
    EXPECT_EQ(g.SetDelay("15000"), 0);
    return g;
}

// Runs the action and hands back the text of the EAssertionFailed it throws. When nothing is
// thrown the fallback text comes back, which equals no expected message, so a check that did not
// fire fails the comparison. Other exception types pass through to gtest.
std::string AssertionMessage(const std::function<void()>& action)
{
    try {
        action();
    } catch (const EAssertionFailed& e) {
        return e.what();
    }
    return "no assertion failure";
}

// ---- The whole string ---------------------------------------------------------------------------

// The setup string of the main window's start state with the callsign "TEST": the sonde's
// reference example of the string layout.
TEST(SetupString, StartStateWithCallsignTest)
{
    // Nothing is set on the generator directly: dot time, delay, callsign and channels must all
    // arrive through ApplySettings, the settings' defaults supplying everything but the callsign.
    TConfigStringGenerator generator;
    const auto channels = MakeStartChannelConfigs();
    TTransmissionSettings settings;
    settings.Callsign = "TEST";
    TSettingsErrors errors;
    ApplySettings(settings, channels, generator, errors);

    EXPECT_TRUE(errors.Empty());
    EXPECT_EQ(generator.MorseSpeedHex, "64");
    EXPECT_EQ(generator.DelayHex, "3A98");
    // Two bits per Morse symbol: 00 dot, 01 dash, 10 gap between letters, 11 filler. TEST is 01 10
    // 00 10 00 00 00 10 01, and with one filler 11 these 20 bits read 62027; the other 33 digits
    // are fillers, F being 11 11.
    EXPECT_EQ(generator.CallsignHex, "62027" + std::string(33, 'F'));
    EXPECT_EQ(generator.ChannelHex[0], "020032C71B0075");
    // The index counts from 0, so this is channel 1.
    EXPECT_EQ(generator.LastUsedChannel, 0);
    EXPECT_EQ(generator.GetSetupString(), ReferenceSetup);
    EXPECT_EQ(generator.GetSetupString(), ReferenceSetup); // assembling changes nothing
    EXPECT_EQ(generator.GetConfigurationString(), "K5P:TNNNNNNN");

    // The reader of the setup string used below, on this reference.
    const auto d = DecodeSetupString(ReferenceSetup);
    // An ASSERT, because the lines below dereference the result.
    ASSERT_TRUE(d);
    EXPECT_EQ(d->BaudCode, "06");
    EXPECT_EQ(d->DotTime, 100);
    EXPECT_EQ(d->Delay, 15000);
    EXPECT_EQ(d->Constant, "19");
    EXPECT_EQ(DecodeCallsign(d->TextArea), "TEST");
    EXPECT_EQ(d->Channels[0].ModeCode, "0B");
    // Multiplier and offset come back with their signs, which the decoder takes from the sign
    // code: 02 makes the multiplier -50 from 0032, while C71B stays +50971.
    EXPECT_EQ(std::tuple(d->Channels[0].Multiplier, d->Channels[0].Offset, d->Channels[0].Divisor),
              std::tuple(-50, 50971, 117));
    EXPECT_EQ(d->Channels[7].ModeCode, "00");
    // The complete string has 177 characters: 11 up to the constant, 38 of text area and 8 times
    // 16 for the channels. One character less must be refused.
    EXPECT_FALSE(DecodeSetupString(ReferenceSetup.substr(0, 176)));
    std::string lower = ReferenceSetup;
    // Position 20 lies in the text area's run of F fillers, so only the case changes and not the
    // digit's value; the decoder must still refuse it.
    lower[20] = 'f';
    EXPECT_FALSE(DecodeSetupString(lower));

    // The "1200" baud entry changes only the baud code.
    generator.SetBaudMode(0);
    // The slash and the two baud digits are the first three characters, so everything from index 3
    // on must match the reference.
    EXPECT_EQ(generator.GetSetupString(), "/05" + ReferenceSetup.substr(3));
}

// With no text and no channels set, the text area is 38 zeros in both modes and each channel is
// the identity. Channel 1 still carries the closing code 0B or 0C, because the last used channel
// starts out as index 0.
TEST(SetupString, FreshGeneratorNeedsOnlyDotTimeAndDelay)
{
    for (const uint8_t mode : {0, 1}) {
        SCOPED_TRACE(mode == 0 ? "radio" : "serial");
        auto g = Ready();
        g.SetTransmissionMode(mode);
        const std::string channels =
            (mode == 0 ? "0B" : "0C") + UnusedChannel + Repeat("00" + UnusedChannel, 7);
        EXPECT_EQ(g.GetSetupString(), "/06643A9819" + std::string(38, '0') + channels);
        EXPECT_EQ(g.GetConfigurationString(), mode == 0 ? "K5P:NNNNNNNN" : "K5S:NNNNNNNN");
    }
}

// The codes do not rise with the list index: entries 0 to 2 give 05 to 07 and entries 3 to 5 start
// again at 01. Reordering the list therefore needs the code table changed with it.
TEST(SetupString, BaudListEntriesGiveTheSondesBaudCodes)
{
    const std::pair<uint8_t, const char*> rows[] = {{0, "05"}, {1, "06"}, {2, "07"}, {3, "01"}, {4, "02"}, {5, "03"}};
    for (const auto& [mode, code] : rows) {
        SCOPED_TRACE(BaudListEntries[mode]);
        auto g = Ready();
        g.SetBaudMode(mode);
        EXPECT_EQ(g.BaudMode, mode);
        EXPECT_EQ(g.GetSetupString().substr(1, 2), code);
    }
}

TEST(SetupString, MissingOrMalformedFieldsFailTheConsistencyChecks)
{
    // 6 is the first index after the six list entries and 255 the largest a byte holds.
    // SetBaudMode takes both, and the fault comes out only when the string is assembled.
    for (const uint8_t mode : {6, 255}) {
        // The cast makes the trace print a number; a uint8_t would be streamed as a character.
        SCOPED_TRACE(int(mode));
        auto g = Ready();
        g.SetBaudMode(mode); // stored without complaint
        EXPECT_EQ(g.BaudMode, mode);
        EXPECT_EQ(AssertionMessage([&] { g.GetSetupString(); }),
                  "Baud rate setup string error. (ConfigStringGenerator, line 101)");
    }

    // A fresh generator has no usable delay or dot time, and one shared message reports either
    // being absent, so the two halves are tried separately.
    TConfigStringGenerator noDelay;
    ASSERT_EQ(noDelay.SetMorseSpeed("100"), 0);
    EXPECT_EQ(AssertionMessage([&] { noDelay.GetSetupString(); }),
              "Bad morse speed or delay string length (ConfigStringGenerator, line 105)");

    TConfigStringGenerator noDotTime;
    ASSERT_EQ(noDotTime.SetDelay("100"), 0);
    EXPECT_EQ(AssertionMessage([&] { noDotTime.GetSetupString(); }),
              "Bad morse speed or delay string length (ConfigStringGenerator, line 105)");

    // A text area of the wrong width (only reachable by writing the field directly).
    auto shortArea = Ready();
    shortArea.CallsignHex = "FF";
    EXPECT_EQ(AssertionMessage([&] { shortArea.GetSetupString(); }),
              "Bad callsign/id length (ConfigStringGenerator, line 112)");

    // The excess is two digits. The count in the message leaves out the slash: 176 regular digits
    // plus 2 make 178.
    auto longChannel = Ready();
    longChannel.ChannelHex[3] += "00";
    EXPECT_EQ(AssertionMessage([&] { longChannel.GetSetupString(); }),
              "Setup string length is 178 (ConfigStringGenerator, line 136)");
}

// ---- Setters of operator input ------------------------------------------------------------------

// The generator field a setter writes on success.
enum class TTarget { Delay, MorseSpeed, Callsign, Identifier };

// One call of a setter with its expected outcome. In the tables below 1 stands for too low or
// empty, 2 for too high or too long, and 3 for text that cannot be read or encoded.
struct TSetterRow {
    TTarget Target;
    std::string Text;
    uint8_t Result;
    std::string Stored; // the field's new content when Result is 0
};

// The names are indexed by the enum's value, so their order must follow that of TTarget.
std::string Describe(const TSetterRow& row)
{
    const char* names[] = {"SetDelay", "SetMorseSpeed", "SetCallsign", "SetIdentifier"};
    return std::string(names[static_cast<int>(row.Target)]) + "(\"" + row.Text + "\")";
}

// Returns the setter's own result code. The 99 after the switch is a result no row expects, so a
// target without a case here would fail its test.
uint8_t Call(TConfigStringGenerator& g, const TSetterRow& row)
{
    switch (row.Target) {
    case TTarget::Delay: return g.SetDelay(row.Text);
    case TTarget::MorseSpeed: return g.SetMorseSpeed(row.Text);
    case TTarget::Callsign: return g.SetCallsign(row.Text);
    case TTarget::Identifier: return g.SetIdentifier(row.Text);
    }
    return 99;
}

// Gives a reference, so CheckSetters can overwrite the field in its expected copy. Identifier
// leaves the switch and is served by the final return, which gives every path a result.
std::string& Target(TConfigStringGenerator& g, TTarget target)
{
    switch (target) {
    case TTarget::Delay: return g.DelayHex;
    case TTarget::MorseSpeed: return g.MorseSpeedHex;
    case TTarget::Callsign: return g.CallsignHex;
    case TTarget::Identifier: break;
    }
    return g.IdentifierHex;
}

// Every setter row starts from a generator full of junk: an accepted text replaces exactly its own
// field, a refused one leaves every field as it was.
void CheckSetters(const std::vector<TSetterRow>& rows)
{
    for (const auto& row : rows) {
        SCOPED_TRACE(Describe(row));
        // Both generators get the same junk, and the expected one then receives the single
        // permitted change. Comparing all fields afterwards relies on FillWithJunk filling both
        // alike.
        TConfigStringGenerator g;
        FillWithJunk(g);
        TConfigStringGenerator expected;
        FillWithJunk(expected);
        if (row.Result == 0)
            Target(expected, row.Target) = row.Stored;
        EXPECT_EQ(Call(g, row), row.Result);
        EXPECT_EQ(Fields(g), Fields(expected));
    }
}

TEST(Setters, DelayInMilliseconds)
{
    using enum TTarget;
    // Sixteen bits, always four digits. A leading blank, a sign and the prefixes $, 0x and x are
    // read, but a trailing blank is not. 2147483648 gives 3 and not 2 because it no longer fits a
    // 32-bit integer and so fails as text before the range is looked at.
    CheckSetters({
        {Delay, "15000", 0, "3A98"}, // computed by hand: 15000 = 0x3A98
        {Delay, "0", 0, "0000"},
        {Delay, "65535", 0, "FFFF"},
        {Delay, "255", 0, "00FF"},
        {Delay, "256", 0, "0100"},
        {Delay, " 100", 0, "0064"},
        {Delay, "+7", 0, "0007"},
        {Delay, "-0", 0, "0000"},
        {Delay, "$FF", 0, "00FF"},
        {Delay, "0x00ff", 0, "00FF"},
        {Delay, "xFFFF", 0, "FFFF"},
        {Delay, "-1", 1, ""},
        {Delay, "-2147483648", 1, ""},
        {Delay, "65536", 2, ""},
        {Delay, "$10000", 2, ""},
        {Delay, "2147483647", 2, ""},
        {Delay, "abc", 3, ""},
        {Delay, "100 ", 3, ""},
        {Delay, "", 3, ""},
        {Delay, "1.5", 3, ""},
        {Delay, "2147483648", 3, ""},
    });
}

TEST(Setters, MorseDotTimeInMilliseconds)
{
    using enum TTarget;
    // The dot time is a single byte of two digits and, unlike the delay, must be at least 1: zero
    // is refused as too low.
    CheckSetters({
        {MorseSpeed, "100", 0, "64"},
        {MorseSpeed, "1", 0, "01"},
        {MorseSpeed, "255", 0, "FF"},
        {MorseSpeed, "10", 0, "0A"},
        {MorseSpeed, "$80", 0, "80"},
        {MorseSpeed, "0", 1, ""},
        {MorseSpeed, "-5", 1, ""},
        {MorseSpeed, "256", 2, ""},
        {MorseSpeed, "", 3, ""},
        {MorseSpeed, "ten", 3, ""},
    });
}

TEST(Setters, CallsignInMorse)
{
    using enum TTarget;
    // The field holds 76 symbols, 38 digits of two each, and the gaps between letters count. 38
    // times E is 38 dots and 37 gaps, 75 symbols, and fits; 39 times E is 39 and 38, 77, and does
    // not. A zero has five dashes, so twelve take 60 + 11 = 71 and thirteen 65 + 12 = 77.
    CheckSetters({
        // "- . ... -" then fillers.
        {Callsign, "TEST", 0, "62027" + std::string(33, 'F')},
        {Callsign, "test", 0, "62027" + std::string(33, 'F')},
        // ".- .----": 8 symbols.
        {Callsign, "a1", 0, "1855" + std::string(34, 'F')},
        // 75 symbols, one filler.
        {Callsign, std::string(38, 'E'), 0, std::string(37, '2') + "3"},
        // 71 symbols.
        {Callsign, std::string(12, '0'), 0, Repeat("556", 11) + "557FF"},
        {Callsign, "", 1, ""},
        {Callsign, std::string(39, 'E'), 2, ""},   // 77 symbols
        {Callsign, std::string(13, '0'), 2, ""},   // 77 symbols
        {Callsign, "AB C", 3, ""},                 // the blank has no code
        {Callsign, "AB.C", 3, ""},
        {Callsign, "caf\xC3\xA9", 3, ""},          // "café"
        {Callsign, std::string(39, 'E') + "?", 3, ""}, // a bad character wins over the length
    });
}

TEST(Setters, CallsignsWithSlashAndHyphenReadBack)
{
    // Lower case is included on purpose: Morse has no case, so the text reads back in capitals and
    // has to be compared in that form.
    for (const std::string text : {"TEST/P", "TEST-1", "dl1abc/mm", "0123456789", "QZ-/"}) {
        SCOPED_TRACE(text);
        TConfigStringGenerator g;
        ASSERT_EQ(g.SetCallsign(text), 0);
        std::string upper = text;
        // The detour through unsigned char is required by std::toupper, whose argument must not be
        // negative other than EOF.
        for (char& c : upper)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        EXPECT_EQ(DecodeCallsign(g.CallsignHex), upper);
    }
}

TEST(MorseCode, KnowsExactlyTheSondesCharacters)
{
    EXPECT_EQ(MorseCode('A'), ".-");
    EXPECT_EQ(MorseCode('Q'), "--.-");
    EXPECT_EQ(MorseCode('0'), "-----");
    EXPECT_EQ(MorseCode('9'), "----.");
    EXPECT_EQ(MorseCode('-'), "-....-");
    EXPECT_EQ(MorseCode('/'), "-..-.");

    // A-Z, 0-9, "-" and "/", each with a code of its own; nothing else, lower case included.
    std::set<std::string> codes;
    // Runs through all 256 values of a char, whether the platform's char is signed or not.
    for (int c = -128; c < 128; ++c) {
        const char ch = static_cast<char>(c);
        const bool known = (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '-' || ch == '/';
        SCOPED_TRACE(c);
        if (known) {
            const std::string code = MorseCode(ch);
            EXPECT_TRUE(code.find_first_not_of(".-") == std::string::npos && !code.empty()) << code;
            // The insertion reports false for a code already in the set, so two characters sharing
            // a code are caught, which would make a callsign impossible to read back.
            EXPECT_TRUE(codes.insert(code).second) << "code used twice: " << code;
        } else {
            try {
                MorseCode(ch);
                ADD_FAILURE() << "a code for character " << c;
            } catch (const EInvalidMorseChar& e) {
                EXPECT_STREQ(e.what(), "Invalid Morse character");
            }
        }
    }
    // 26 letters, 10 digits and 2 signs.
    EXPECT_EQ(codes.size(), 38u);
}

TEST(Setters, IdentifierAsCharacterCodes)
{
    using enum TTarget;
    const std::string seventeen = "ABCDEFGHIJKLMNOPQ";
    // Each character becomes two digits, followed by 0D0A and zeros up to 38 digits, so 17
    // characters fill the field: 17 * 2 + 4 = 38. The length is judged before the characters, the
    // reverse of the callsign: 18 times "é" gives 2, though 17 of them give 3.
    CheckSetters({
        {Identifier, "", 0, "0D0A" + std::string(34, '0')},
        {Identifier, "ABC", 0, "4142430D0A" + std::string(28, '0')},
        {Identifier, seventeen, 0, "4142434445464748494A4B4C4D4E4F50510D0A"},
        {Identifier, " !,~", 0, "20212C7E0D0A" + std::string(26, '0')}, // blanks and punctuation
        {Identifier, "\x7F", 0, "7F0D0A" + std::string(32, '0')},        // the last ASCII code
        {Identifier, seventeen + "R", 2, ""},
        {Identifier, "\xC3\xA9", 3, ""},                                   // "é"
        {Identifier, "\x80", 3, ""},
        // Lengths count characters: 16 letters and "é" are 17 characters (18 bytes), so the
        // refusal is for the character, not the length.
        {Identifier, seventeen.substr(0, 16) + "\xC3\xA9", 3, ""},
        {Identifier, Repeat("\xC3\xA9", 17), 3, ""},
        {Identifier, Repeat("\xC3\xA9", 18), 2, ""},
        {Identifier, Repeat("\xE2\x82\xAC", 18), 2, ""}, // 18 euro signs
    });
}

TEST(Setters, IdentifierReadsBack)
{
    // The empty text and the full 17 characters are the two ends: one leaves the longest run of
    // padding, the other none. The tab shows that control characters are accepted too.
    for (const std::string text : {"", "ABC", "Sonde #7 flight2", "ABCDEFGHIJKLMNOPQ", "\t<tab> & \x7F"}) {
        SCOPED_TRACE(text);
        TConfigStringGenerator g;
        ASSERT_EQ(g.SetIdentifier(text), 0);
        EXPECT_EQ(DecodeIdentifier(g.IdentifierHex), text);
    }
}

// ---- Channels -----------------------------------------------------------------------------------

TEST(ChannelConfigs, StandardEquationsGiveTheirFields)
{
    const std::pair<int32_t, const char*> rows[] = {
        {ctRaw, "00000100000001"},
        {ctSensorVoltage, "00002C00000009"},
        {ctStandardTemperature, "020032C71B0075"}, // -50, 50971, 117
        {ctStandardPressure, "0100431AB70036"},    // 67, -6839, 54
        {ctStandardHumidity, "01003C26280167"},    // 60, -9768, 359
    };
    for (const auto& [calcType, field] : rows) {
        SCOPED_TRACE(calcType);
        // RawChannels takes channel numbers from 1, whereas the vector and ChannelHex count from
        // 0; channel 4 is therefore index 3.
        auto channels = RawChannels({4});
        channels[3]->CalcType = calcType;
        TConfigStringGenerator g;
        FillWithJunk(g);
        ASSERT_EQ(g.SetChannelConfigs(channels), 0);
        EXPECT_EQ(g.ChannelHex[3], field);
        EXPECT_EQ(g.LastUsedChannel, 3);
        // The junk in the other seven fields must be gone: a successful call writes all eight
        // channels, not just the used ones.
        for (int k : {0, 1, 2, 4, 5, 6, 7})
            EXPECT_EQ(g.ChannelHex[k], UnusedChannel) << "channel " << k + 1;
    }
}

struct TManualRow {
    int32_t Multiplier, Offset, Divisor;
    const char* Field;
};

TEST(ChannelConfigs, ManualEquationSignsAndMagnitudes)
{
    // The leading two digits are the sign code: 00 for neither negative, 01 for a negative offset,
    // 02 for a negative multiplier. The three numbers follow as magnitudes, so -61 is sent as 02
    // and 003D.
    const TManualRow rows[] = {
        {38, -3887, 311, "0100260F2F0137"},   // 38 = 0x26, 3887 = 0x0F2F, 311 = 0x137
        {-61, 62403, 624, "02003DF3C30270"},  // 61 = 0x3D, 62403 = 0xF3C3, 624 = 0x270
        {0, 0, 1, "00000000000001"},          // zero counts as not negative
        {0, -1, 1, "01000000010001"},
        {-1, 0, 1, "02000100000001"},
        {5, 3, -7, "00000500030007"},         // the divisor by its magnitude only
        {65535, -65535, 65535, "01FFFFFFFFFFFF"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Field);
        auto channels = RawChannels({8});
        auto& hz = *channels[7];
        hz.CalcType = ctManual;
        hz.Multiplier = row.Multiplier;
        hz.Offset = row.Offset;
        hz.Divisor = row.Divisor;
        TConfigStringGenerator g;
        ASSERT_EQ(g.SetChannelConfigs(channels), 0);
        EXPECT_EQ(g.ChannelHex[7], row.Field);
        EXPECT_EQ(g.ChannelLetters, "NNNNNNNC");
    }
}

// A magnitude above 65535 needs more than four digits and makes the field too long. 65536 is 10000
// in hexadecimal, so 2 + 5 + 4 + 4 = 15; 2147483647 takes eight digits in each of three places, 2
// + 3 * 8 = 26.
TEST(ChannelConfigs, MagnitudeBeyondSixteenBitsFailsTheFieldCheck)
{
    const std::pair<int32_t, const char*> rows[] = {
        {65536, "Channel string length is 15 (ConfigStringGenerator, line 332)"},
        // What a failed fit leaves in the equation fields.
        {2147483647, "Channel string length is 26 (ConfigStringGenerator, line 332)"},
    };
    for (const auto& [magnitude, message] : rows) {
        SCOPED_TRACE(magnitude);
        // Channel 1 is valid and comes first, so the unchanged fields show that nothing is stored
        // until every channel has been encoded.
        auto channels = RawChannels({1, 2});
        channels[1]->CalcType = ctManual;
        channels[1]->Multiplier = magnitude;
        // Only the larger row fills all three numbers, as a fit without a result does; 65536 stays
        // in the multiplier alone.
        if (magnitude > 65536)
            channels[1]->Offset = channels[1]->Divisor = magnitude;
        TConfigStringGenerator g;
        FillWithJunk(g);
        const auto before = Fields(g);
        EXPECT_EQ(AssertionMessage([&] { g.SetChannelConfigs(channels); }), message);
        EXPECT_EQ(Fields(g), before);
    }
}

TEST(ChannelConfigs, RefusalsLeaveEveryFieldAsItWas)
{
    struct TRow {
        const char* Name;
        std::vector<std::unique_ptr<TBaseChannelConfig>> Channels;
        uint8_t Result;
    };
    // The rows own their channels through unique_ptr and cannot be copied, so they are pushed one
    // at a time and then altered in place; an initializer list would need copies.
    std::vector<TRow> rows;
    rows.push_back({"seven channels", RawChannels({1}), 1});
    rows.back().Channels.pop_back();
    rows.push_back({"nine channels", RawChannels({1}), 1});
    rows.back().Channels.push_back(std::make_unique<TFrequencyChannelConfig>());
    rows.push_back({"no channel used", RawChannels({}), 2});
    // The sign code can mark the multiplier or the offset as negative but not both, so such an
    // equation is refused with 3.
    rows.push_back({"used channel with multiplier and offset below 0", RawChannels({1, 6}), 3});
    rows.back().Channels[5]->CalcType = ctManual;
    rows.back().Channels[5]->Multiplier = -3;
    rows.back().Channels[5]->Offset = -4;

    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        TConfigStringGenerator g;
        FillWithJunk(g);
        const auto before = Fields(g);
        EXPECT_EQ(g.SetChannelConfigs(row.Channels), row.Result);
        EXPECT_EQ(Fields(g), before);
    }
}

// Channel 6 holds the equation that gives result 3 when the channel is used. Here it passes, so
// the equation of an unused channel is not examined at all.
TEST(ChannelConfigs, UnusedChannelIsSentAsTheIdentityWhateverItsEquation)
{
    auto channels = RawChannels({1});
    channels[5]->CalcType = ctManual; // both negative, but not transmitted
    channels[5]->Multiplier = -3;
    channels[5]->Offset = -4;
    channels[6]->CalcType = ctStandardPressure;
    TConfigStringGenerator g;
    FillWithJunk(g);
    ASSERT_EQ(g.SetChannelConfigs(channels), 0);
    EXPECT_EQ(g.ChannelHex[5], UnusedChannel);
    EXPECT_EQ(g.ChannelHex[6], UnusedChannel);
    // Only the channel fields were written.
    EXPECT_EQ(g.MorseSpeedHex, "AB");
    EXPECT_EQ(g.DelayHex, "CDEF");
    EXPECT_EQ(g.CallsignHex, std::string(38, '2'));
    EXPECT_EQ(g.IdentifierHex, std::string(38, '1'));
    // 7 and the other values checked here are the junk from FillWithJunk and must be kept in step
    // with it.
    EXPECT_EQ(g.TransmissionMode, 7);
    EXPECT_EQ(g.ChannelUsed, (std::array<bool, 8>{true, false, false, false, false, false, false, false}));
    EXPECT_EQ(g.LastUsedChannel, 0);
    EXPECT_EQ(g.ChannelLetters, "CNNNNNNN");
}

struct TModeRow {
    const char* Name;
    uint8_t Mode, Delimiter;
    std::vector<int> Used;
    const char* Codes; // the eight channel mode codes, channel 1 first
};

// Open channels get 01 for radio, 02 for serial with comma and 03 for serial with tab. The last
// used channel gets the same code plus 0A, thus 0B, 0C or 0D, and unused ones 00. For channels 2
// and 5 over radio that is 00 01 00 00 0B 00 00 00. Mode 0 is radio and delimiter 1 the comma; the
// other values tried count as serial and tab.
TEST(ChannelModeCodes, MarkModeDelimiterAndTheLastTransmittedChannel)
{
    const TModeRow rows[] = {
        {"radio, channel 1", 0, 1, {1}, "0B00000000000000"},
        {"radio, channels 2 and 5", 0, 1, {2, 5}, "000100000B000000"},
        {"radio, channel 8 only", 0, 1, {8}, "000000000000000B"},
        {"serial comma, channels 2 and 5", 1, 1, {2, 5}, "00020000" "0C000000"},
        {"serial tab, channels 2 and 5", 1, 0, {2, 5}, "00030000" "0D000000"},
        {"delimiter 2 is a tab", 1, 2, {2, 5}, "00030000" "0D000000"},
        {"mode 2 is serial", 2, 1, {2, 5}, "00020000" "0C000000"},
        {"radio ignores the delimiter", 0, 0, {2, 5}, "00010000" "0B000000"},
        {"serial comma, channel 8 only", 1, 1, {8}, "000000000000000C"},
        {"serial tab, channel 8 only", 1, 0, {8}, "000000000000000D"},
        {"radio, all eight", 0, 1, {1, 2, 3, 4, 5, 6, 7, 8}, "010101010101010B"},
        {"serial tab, all eight", 1, 0, {1, 2, 3, 4, 5, 6, 7, 8}, "030303030303030D"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        // Starting from Ready is necessary, since GetSetupString asserts on a missing dot time or
        // delay.
        auto g = Ready();
        g.SetTransmissionMode(row.Mode);
        g.SetDelimiter(row.Delimiter);
        ASSERT_EQ(g.SetChannelConfigs(RawChannels(row.Used)), 0);
        const auto decoded = DecodeSetupString(g.GetSetupString());
        ASSERT_TRUE(decoded);
        std::string codes;
        for (const auto& channel : decoded->Channels)
            codes += channel.ModeCode;
        EXPECT_EQ(codes, row.Codes);
    }
}

struct TLetterRow {
    const char* Name;
    int Channel; // 1 to 8
    int32_t CalcType;
    bool Used;
    const char* Letters;
};

// A calculation type unknown to the channel's kind adds no letter and raises no error, so the
// string is then seven letters long and later letters move one place forward. An unused channel
// still gives N, which keeps the places.
TEST(ConfigurationString, OneLetterPerChannel)
{
    // Channel 1 stays used with the raw value ("C") so that there is always something to send.
    const TLetterRow rows[] = {
        {"voltage raw", 3, ctRaw, true, "CNCNNNNN"},
        {"sensor voltage", 3, ctSensorVoltage, true, "CNVNNNNN"},
        {"temperature", 3, ctStandardTemperature, true, "CNTNNNNN"},
        {"pressure", 3, ctStandardPressure, true, "CNPNNNNN"},
        {"humidity", 3, ctStandardHumidity, true, "CNUNNNNN"},
        {"voltage manual", 3, ctManual, true, "CNCNNNNN"},
        {"voltage unknown type gives no letter", 3, 5, true, "CNNNNNN"},
        {"not used, whatever its type", 3, ctStandardHumidity, false, "CNNNNNNN"},
        {"frequency raw", 8, ctRaw, true, "CNNNNNNF"},
        {"frequency manual", 8, ctManual, true, "CNNNNNNC"},
        {"frequency with a voltage type gives no letter", 8, ctStandardTemperature, true, "CNNNNNN"},
        {"frequency not used", 8, ctManual, false, "CNNNNNNN"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        auto channels = RawChannels({1});
        channels[row.Channel - 1]->CalcType = row.CalcType;
        channels[row.Channel - 1]->Used = row.Used;
        TConfigStringGenerator g;
        FillWithJunk(g);
        ASSERT_EQ(g.SetChannelConfigs(channels), 0);
        EXPECT_EQ(g.ChannelLetters, row.Letters);
        // The mode must be set before the prefix means anything, as the junk left 7 there. 0 gives
        // K5P and the 3 used below gives K5S.
        g.SetTransmissionMode(0);
        EXPECT_EQ(g.GetConfigurationString(), std::string("K5P:") + row.Letters);
        g.SetTransmissionMode(3);
        EXPECT_EQ(g.GetConfigurationString(), std::string("K5S:") + row.Letters);
    }
}

// ---- Switching and keeping ----------------------------------------------------------------------

TEST(SetupString, SwitchingModesChangesOnlyTextAreaAndModeCodes)
{
    // Callsign and identifier are both stored from the start; the mode only chooses which of them
    // GetSetupString puts into the text area, so switching back restores the first string exactly.
    auto g = Ready();
    ASSERT_EQ(g.SetCallsign("TEST"), 0);
    ASSERT_EQ(g.SetIdentifier("ABC"), 0);
    ASSERT_EQ(g.SetChannelConfigs(RawChannels({2, 5})), 0);

    const std::string radio = g.GetSetupString();
    g.SetTransmissionMode(1);
    const std::string serial = g.GetSetupString();
    g.SetTransmissionMode(0);
    EXPECT_EQ(g.GetSetupString(), radio);
    EXPECT_EQ(g.CallsignHex, "62027" + std::string(33, 'F'));
    EXPECT_EQ(g.IdentifierHex, "4142430D0A" + std::string(28, '0'));

    // The text area begins at index 11, after the slash, 2 baud digits, 2 of dot time, 4 of delay
    // and the 2 of the constant.
    EXPECT_EQ(radio.substr(11, 38), g.CallsignHex);
    EXPECT_EQ(serial.substr(11, 38), g.IdentifierHex);
    std::string differ;
    for (size_t i = 0; i < radio.size(); ++i)
        differ += radio[i] == serial[i] ? '.' : 'x';
    // Positions 12-49 hold the text area; after it only the mode codes of channels 2 and 5 change
    // (01 -> 02, 0B -> 0C).
    EXPECT_EQ(differ.substr(0, 11), std::string(11, '.'));
    // The 128 channel digits in groups of 16: channel 1 is equal, channel 2 differs in its second
    // digit, channels 3 and 4 are equal, channel 5 differs in its second digit, and channels 6 to
    // 8 are equal.
    EXPECT_EQ(differ.substr(49), std::string(16, '.') + ".x" + std::string(14, '.') + std::string(16 * 2, '.') +
                                     ".x" + std::string(14, '.') + std::string(16 * 3, '.'));
}

// Neither kind of refusal, an unknown character or an empty text, may clear or partly overwrite
// the accepted callsign.
TEST(SetupString, RefusedCallsignKeepsThePreviousOne)
{
    auto g = Ready();
    ASSERT_EQ(g.SetCallsign("TEST"), 0);
    const std::string before = g.GetSetupString();
    EXPECT_EQ(g.SetCallsign("AB C"), 3);
    EXPECT_EQ(g.SetCallsign(""), 1);
    EXPECT_EQ(g.GetSetupString(), before);
    EXPECT_EQ(DecodeCallsign(DecodeSetupString(before)->TextArea), "TEST");
}

// ---- Round trip ---------------------------------------------------------------------------------

struct TRoundTripRow {
    const char* Name;
    TTransmissionSettings Settings;
    // Changes the start channels for this row. It must run before ApplySettings, which encodes the
    // configurations as they stand at that moment.
    std::function<void(std::vector<std::unique_ptr<TBaseChannelConfig>>&)> Channels;
};

TEST(SetupString, ReadsBackAsTheSettings)
{
    // Fits 0.5 to 4.5 V onto 0 to 100, which gives 38, -3887, 311, so the round trip carries a
    // negative offset.
    const auto manualRise = [](TBaseChannelConfig& c) {
        c.CalcType = ctManual;
        c.X1 = "0.5";
        c.X2 = "4.5";
        c.Y1 = "0";
        c.Y2 = "100";
        c.CalculateEquation();
    };
    std::vector<TRoundTripRow> rows;
    rows.push_back({"start state", {}, [](auto& ch) { (void)ch; }});
    rows.back().Settings.Callsign = "TEST";
    rows.push_back({"radio, 300 inverted, manual and pressure", {}, [&](auto& ch) {
                        ch[2]->Used = true;
                        manualRise(*ch[2]);
                        ch[5]->Used = true;
                        ch[5]->CalcType = ctStandardPressure;
                    }});
    rows.back().Settings = {"$FFFF", "1", "dl1abc/p", "", TTransmissionMode::Radio, TDelimiterChoice::Tab, 5};
    rows.push_back({"serial tab, frequency manual only", {}, [](auto& ch) {
                        // The start state has channel 1 in use; it is switched off here so that
                        // channel 8 is the only one transmitted. Its fit of a falling line gives a
                        // negative multiplier.
                        ch[0]->Used = false;
                        ch[7]->Used = true;
                        ch[7]->CalcType = ctManual;
                        ch[7]->X1 = "0";
                        ch[7]->X2 = "1000";
                        ch[7]->Y1 = "1000";
                        ch[7]->Y2 = "0";
                        ch[7]->CalculateEquation();
                    }});
    // The question mark has no Morse code, yet no error is expected: in serial mode the callsign
    // and dot time typed by the operator are not applied. The next row relies on the same with an
    // empty callsign and a dot time of 300, beyond the byte's range.
    rows.back().Settings = {" 0", "7", "IGNORED?", "Flight #3,sonde 9", TTransmissionMode::Serial,
                            TDelimiterChoice::Tab, 3};
    rows.push_back({"serial comma, all channels", {}, [](auto& ch) {
                        for (auto& c : ch)
                            c->Used = true;
                    }});
    rows.back().Settings = {"1000", "300", "", "", TTransmissionMode::Serial, TDelimiterChoice::Comma, 2};

    const char* baudCodes[] = {"05", "06", "07", "01", "02", "03"};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        // Each row gets new channels, because the row's function alters them and a fit overwrites
        // their equation fields.
        auto channels = MakeStartChannelConfigs();
        row.Channels(channels);
        TConfigStringGenerator g;
        TSettingsErrors errors;
        ApplySettings(row.Settings, channels, g, errors);
        ASSERT_TRUE(errors.Empty()) << errors.Word();

        const auto d = DecodeSetupString(g.GetSetupString());
        ASSERT_TRUE(d);
        const bool radio = row.Settings.Mode == TTransmissionMode::Radio;
        EXPECT_EQ(d->BaudCode, baudCodes[row.Settings.BaudIndex]);
        EXPECT_EQ(d->Delay, *TextToInt(row.Settings.Delay));
        // Serial mode sends a dot time of 100 whatever the settings hold, so the 7 and the 300
        // above do not appear.
        EXPECT_EQ(d->DotTime, radio ? *TextToInt(row.Settings.MorseSpeed) : 100);
        EXPECT_EQ(d->Constant, "19");
        if (radio) {
            std::string upper = row.Settings.Callsign;
            for (char& c : upper)
                c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            EXPECT_EQ(DecodeCallsign(d->TextArea), upper);
        } else {
            EXPECT_EQ(DecodeIdentifier(d->TextArea), row.Settings.Identifier);
        }
        // Finds the highest used index, the channel that must carry the closing code. Each row
        // leaves at least one channel in use, so the starting 0 is never mistaken for a result.
        int last = 0;
        for (int k = 0; k < 8; ++k)
            if (channels[k]->Used)
                last = k;
        const std::string closing = radio ? "0B" : row.Settings.Delimiter == TDelimiterChoice::Comma ? "0C" : "0D";
        const std::string open = radio ? "01" : row.Settings.Delimiter == TDelimiterChoice::Comma ? "02" : "03";
        for (int k = 0; k < 8; ++k) {
            SCOPED_TRACE("channel " + std::to_string(k + 1));
            const auto& ch = d->Channels[k];
            const auto& config = *channels[k];
            // Unused is tested first and wins over the position; only used channels are told apart
            // as last or not.
            EXPECT_EQ(ch.ModeCode, !config.Used ? "00" : k == last ? closing : open);
            EXPECT_EQ(ch.Multiplier, config.Used ? config.GetMultiplier() : 1);
            EXPECT_EQ(ch.Offset, config.Used ? config.GetOffset() : 0);
            // The divisor travels without a sign, so only its magnitude can be compared, while
            // multiplier and offset come back signed.
            EXPECT_EQ(ch.Divisor, config.Used ? std::abs(config.GetDivisor()) : 1);
        }
    }
}

} // namespace

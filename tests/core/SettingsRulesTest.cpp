/*
 * Checks how the transmission settings typed by the user are validated and passed to the
 * configuration string generator. ApplySettings reads the settings and the channel list, writes
 * accepted values into the generator as hex texts and codes, and adds one member to a
 * TSettingsErrors set for each refusal. ErrorMessages, FieldError and ErrorListText then turn that
 * set into the list and the hints a user sees. The set is only added to, so a caller who wants a
 * fresh result must start with an empty one. Channel data that should never occur raises an
 * exception instead of a member.
 */
#include "TestSupport.h"
#include "TransmissionSettings.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using k5test::Fields;
using k5test::FillWithJunk;

// One case: Change edits a valid start state, Errors holds the members expected in the set, and
// Messages their texts in display order.
struct TSettingsRow {
    const char* Name;
    std::function<void(TTransmissionSettings&)> Change;
    std::vector<TSettingsError> Errors;
    std::vector<std::string> Messages; // the error list, in its order
    bool NoChannel = false;            // no channel used
};

// Works on a copy, so a row has to assign the result back with s = Serial(s) before it changes
// further fields.
TTransmissionSettings Serial(TTransmissionSettings s)
{
    s.Mode = TTransmissionMode::Serial;
    return s;
}

// The main window's start state with a callsign, changed by each row.
TEST(ApplySettings, RecordsEachRefusalAsItsMember)
{
    using S = TTransmissionSettings&;
    // The limits follow from the space in the generator's texts. The delay has four hex digits, so
    // 65535 passes; the dot time has two, so it ends at 255. A zero in Morse takes five symbols
    // plus a gap between letters: twelve give 12 * 6 - 1 = 71 and pass, thirteen give 77 and fail.
    // The identifier has 19 bytes, two of them taken by the line end, which leaves 17 characters.
    // A leading blank is accepted in a number, a trailing one is not.
    const std::vector<TSettingsRow> rows = {
        {"start state", [](S) {}, {}, {}},
        {"delay 0", [](S s) { s.Delay = "0"; }, {}, {}},
        {"delay 65535", [](S s) { s.Delay = "65535"; }, {}, {}},
        {"delay with a leading blank", [](S s) { s.Delay = " 100"; }, {}, {}},
        {"delay 65536", [](S s) { s.Delay = "65536"; }, {seDelayTooHigh}, {"Transmission delay is too high"}},
        {"delay -1", [](S s) { s.Delay = "-1"; }, {seDelayNegative}, {"Transmission delay must be a positive number"}},
        {"delay letters", [](S s) { s.Delay = "abc"; }, {seDelayNotInteger},
         {"Transmission delay must be an integer number"}},
        {"delay empty", [](S s) { s.Delay = ""; }, {seDelayNotInteger}, {"Transmission delay must be an integer number"}},
        {"delay not trimmed", [](S s) { s.Delay = "100 "; }, {seDelayNotInteger},
         {"Transmission delay must be an integer number"}},
        {"dot time 1", [](S s) { s.MorseSpeed = "1"; }, {}, {}},
        {"dot time 255", [](S s) { s.MorseSpeed = "255"; }, {}, {}},
        {"dot time 0", [](S s) { s.MorseSpeed = "0"; }, {seMorseTooLow}, {"Morse dot time is too low"}},
        {"dot time 256", [](S s) { s.MorseSpeed = "256"; }, {seMorseTooHigh}, {"Morse dot time is too high"}},
        {"dot time empty", [](S s) { s.MorseSpeed = ""; }, {seMorseNotInteger},
         {"Morse dot time must be an integer number"}},
        {"callsign empty", [](S s) { s.Callsign = ""; }, {seCallsignTooShort}, {"Callsign is too short"}},
        {"callsign of every kind of character", [](S s) { s.Callsign = "aZ09-/"; }, {}, {}},
        {"callsign with a blank", [](S s) { s.Callsign = "AB C"; }, {seCallsignInvalidChar},
         {"Callsign may only contain alphanumeric characters"}},
        {"callsign with an accented letter", [](S s) { s.Callsign = "\xC3\x89T"; }, {seCallsignInvalidChar},
         {"Callsign may only contain alphanumeric characters"}},
        {"callsign of twelve zeros (71 symbols)", [](S s) { s.Callsign = std::string(12, '0'); }, {}, {}},
        {"callsign of thirteen zeros (77 symbols)", [](S s) { s.Callsign = std::string(13, '0'); },
         {seCallsignTooLong}, {"Callsign is too long"}},
        {"radio ignores a bad identifier", [](S s) { s.Identifier = std::string(30, '\x80'); }, {}, {}},
        {"serial, identifier of 17", [](S s) { s = Serial(s); s.Identifier = std::string(17, 'I'); }, {}, {}},
        {"serial, identifier of 18", [](S s) { s = Serial(s); s.Identifier = std::string(18, 'I'); },
         {seIdentifierTooLong}, {"Identifier is too long"}},
        {"serial, empty identifier", [](S s) { s = Serial(s); s.Identifier = ""; }, {}, {}},
        {"serial, identifier with blanks and punctuation", [](S s) { s = Serial(s); s.Identifier = "a b, c; d!"; }, {},
         {}},
        {"serial, identifier outside ASCII", [](S s) { s = Serial(s); s.Identifier = "\xC3\xA9"; },
         {seIdentifierInvalidChar}, {"Identifier may only contain ASCII characters"}},
        {"serial ignores a bad callsign and dot time",
         [](S s) { s = Serial(s); s.Callsign = "?"; s.MorseSpeed = "x"; }, {}, {}},
        {"no channel used", [](S) {}, {seNoChannels}, {"No channels are selected"}, true},
        {"delay too high and no channel",
         [](S s) { s.Delay = "70000"; }, {seDelayTooHigh, seNoChannels},
         {"Transmission delay is too high", "No channels are selected"}, true},
        {"one error per field, in field order",
         [](S s) { s.Delay = "x"; s.MorseSpeed = "0"; s.Callsign = ""; }, {seDelayNotInteger, seMorseTooLow, seCallsignTooShort},
         {"Transmission delay must be an integer number", "Morse dot time is too low", "Callsign is too short"}},
        {"serial: delay, identifier and channels",
         [](S s) { s = Serial(s); s.Delay = "-5"; s.Identifier = std::string(20, 'x'); },
         {seDelayNegative, seIdentifierTooLong, seNoChannels},
         {"Transmission delay must be a positive number", "Identifier is too long", "No channels are selected"}, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        TTransmissionSettings settings;
        // The start state has no usable callsign, and without one each radio row would also report
        // seCallsignTooShort.
        settings.Callsign = "TEST";
        row.Change(settings);
        // In the start list channel 0 is the used one, so clearing its flag is enough to leave no
        // channel selected.
        auto channels = MakeStartChannelConfigs();
        if (row.NoChannel)
            channels[0]->Used = false;
        TConfigStringGenerator generator;
        TSettingsErrors errors;
        ApplySettings(settings, channels, generator, errors);

        TSettingsErrors expected;
        for (const auto e : row.Errors)
            expected.Include(e);
        // The word proves which members are set but says nothing about order; the message list
        // below covers that.
        EXPECT_EQ(errors.Word(), expected.Word());
        EXPECT_EQ(errors.Count(), static_cast<int>(row.Errors.size()));
        EXPECT_EQ(ErrorMessages(errors), row.Messages);
    }
}

TEST(ApplySettings, PassesEachSettingToItsGenerator)
{
    auto channels = MakeStartChannelConfigs();
    channels[2]->Used = true;
    TConfigStringGenerator g;
    // Junk in the generator beforehand shows which fields are really written: what still holds
    // junk afterwards was not passed on.
    FillWithJunk(g);
    TSettingsErrors errors;

    // "$10" is hexadecimal, so the delay is 16 and becomes "0010"; the dot time 20 becomes "14".
    // The callsign is stored in capitals.
    TTransmissionSettings radio{"$10", "20", "k1abc", "ID", TTransmissionMode::Radio, TDelimiterChoice::Tab, 4};
    ApplySettings(radio, channels, g, errors);
    ASSERT_TRUE(errors.Empty());
    EXPECT_EQ(g.BaudMode, 4);
    EXPECT_EQ(g.Delimiter, 0);
    EXPECT_EQ(g.TransmissionMode, 0);
    EXPECT_EQ(g.DelayHex, "0010");
    EXPECT_EQ(g.MorseSpeedHex, "14");
    EXPECT_EQ(k5test::DecodeCallsign(g.CallsignHex), "K1ABC");
    EXPECT_EQ(g.IdentifierHex, std::string(38, '1')); // not passed on in radio mode
    // Channels count from 0 here. With channels 0 and 2 in use the last one is 2, and the letters
    // have a T in those two places.
    EXPECT_EQ(g.LastUsedChannel, 2);
    EXPECT_EQ(g.ChannelLetters, "TNTNNNNN");

    // Serial: a fixed dot time of 100 ms whatever the field holds; the callsign stays as it was.
    TTransmissionSettings serial{"1", "200", "never", "ID", TTransmissionMode::Serial, TDelimiterChoice::Comma, 0};
    // The same generator is used again without new junk, so the callsign left from the radio call
    // can show that serial mode does not touch it.
    ApplySettings(serial, channels, g, errors);
    ASSERT_TRUE(errors.Empty());
    EXPECT_EQ(g.BaudMode, 0);
    EXPECT_EQ(g.Delimiter, 1);
    EXPECT_EQ(g.TransmissionMode, 1);
    // 100 ms is 0x64; the 200 in the settings would have given "C8".
    EXPECT_EQ(g.MorseSpeedHex, "64");
    // "ID" is 49 44, followed by carriage return and line feed (0D 0A), then zeros up to 38
    // digits, which is 19 bytes.
    EXPECT_EQ(g.IdentifierHex, "49440D0A" + std::string(30, '0'));
    EXPECT_EQ(k5test::DecodeCallsign(g.CallsignHex), "K1ABC");
}

TEST(ApplySettings, RefusedSettingsLeaveTheGeneratorsFieldsAlone)
{
    auto channels = MakeStartChannelConfigs();
    TConfigStringGenerator g;
    TSettingsErrors errors;
    TTransmissionSettings good;
    good.Callsign = "TEST";
    ApplySettings(good, channels, g, errors);
    ASSERT_TRUE(errors.Empty());
    // The good settings are applied first so that the generator holds real values, which a refused
    // setting could overwrite.
    const auto before = Fields(g);

    // Copying the good settings keeps mode, delimiter and baud mode equal. Those are stored
    // without a check, so a different value there would change the generator even though other
    // settings are refused.
    TTransmissionSettings bad = good;
    bad.Delay = "-1";
    bad.MorseSpeed = "1000";
    bad.Callsign = "A B";
    channels[0]->Used = false;
    ApplySettings(bad, channels, g, errors);
    // Delay, dot time, callsign and channels each add one member: a refusal in one field does not
    // stop the checks of the next.
    EXPECT_EQ(errors.Count(), 4);
    EXPECT_EQ(Fields(g), before); // the stored-only settings were the same again
}

TEST(ApplySettings, OnlyAddsMembers)
{
    TSettingsErrors errors;
    // These settings are in radio mode, where the identifier is not checked, so this member can
    // only be the one put in by hand.
    errors.Include(seIdentifierInvalidChar);
    TConfigStringGenerator g;
    TTransmissionSettings settings;
    settings.Callsign = "TEST";
    ApplySettings(settings, MakeStartChannelConfigs(), g, errors);
    EXPECT_EQ(errors.Word(), 1u << seIdentifierInvalidChar);
}

TEST(ApplySettings, CodesThatShouldNeverComeRaiseInternalErrors)
{
    struct TRow {
        const char* Name;
        std::vector<std::unique_ptr<TBaseChannelConfig>> Channels;
        const char* Message;
    };
    // The rows own their channels through unique_ptr and cannot be copied. An initializer list
    // would need copies, so the rows are pushed one at a time and altered in place.
    std::vector<TRow> rows;
    rows.push_back({"seven channels", MakeStartChannelConfigs(), "Internal error: wrong # channels"});
    // The start list has eight channels, and the generator insists on that number.
    rows.back().Channels.pop_back();
    rows.push_back({"both signs negative", MakeStartChannelConfigs(), "Internal error: channel sign error"});
    rows.back().Channels[4]->Used = true;
    // The channel's own multiplier and offset only count under the manual type; with a built-in
    // type the two negative values set below would be ignored.
    rows.back().Channels[4]->CalcType = ctManual;
    rows.back().Channels[4]->Multiplier = -1;
    rows.back().Channels[4]->Offset = -1;

    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        TTransmissionSettings settings;
        // One too high, so that an ordinary refusal is already recorded when the exception comes.
        settings.Delay = "65536";
        settings.Callsign = "TEST";
        TConfigStringGenerator g;
        TSettingsErrors errors;
        try {
            ApplySettings(settings, row.Channels, g, errors);
            // Reached only if ApplySettings returns normally, which would mean that the bad
            // channel list was accepted.
            FAIL() << "no internal error";
        } catch (const EInternalConfigError& e) {
            EXPECT_STREQ(e.what(), row.Message);
        }
        // What was recorded and stored before the channels stays.
        EXPECT_EQ(errors.Word(), 1u << seDelayTooHigh);
        // 0x64 is a dot time of 100. The exception does not undo what was written to the
        // generator, so a caller who catches it must not treat the generator as unchanged.
        EXPECT_EQ(g.MorseSpeedHex, "64");
    }
}

TEST(SettingsErrors, MemberKIsBitK)
{
    TSettingsErrors errors;
    EXPECT_TRUE(errors.Empty());
    errors.Include(seDelayNegative);
    errors.Include(seNoChannels);
    // Including a member twice has no further effect, so the count below is 2 and not 3.
    errors.Include(seNoChannels);
    // seDelayNegative is bit 0 and seNoChannels bit 11: 0x0001 + 0x0800 = 0x0801.
    EXPECT_EQ(errors.Word(), 0x0801);
    EXPECT_EQ(errors.Count(), 2);
    errors.Exclude(seNoChannels);
    EXPECT_EQ(errors.Word(), 0x0001);
    EXPECT_FALSE(errors.Contains(seNoChannels));
    errors.Clear();
    EXPECT_TRUE(errors.Empty());
}

TEST(SettingsErrors, EachFieldShowsItsFirstMemberInCheckingOrder)
{
    // Several members of one field can only come from a set built by hand; the display picks one.
    TSettingsErrors errors;
    // The members go in with the one to be shown last for the delay, and seDelayNegative has the
    // lowest bit, yet "not an integer" is shown. So neither the order of inclusion nor the bit
    // number decides, but the order in which a field is checked.
    errors.Include(seDelayTooHigh);
    errors.Include(seDelayNegative);
    errors.Include(seDelayNotInteger);
    errors.Include(seMorseTooHigh);
    errors.Include(seMorseTooLow);
    errors.Include(seCallsignTooLong);
    errors.Include(seCallsignInvalidChar);
    errors.Include(seIdentifierTooLong);
    errors.Include(seIdentifierInvalidChar);
    EXPECT_EQ(ErrorMessages(errors),
              (std::vector<std::string>{"Transmission delay must be an integer number", "Morse dot time is too low",
                                        "Callsign may only contain alphanumeric characters",
                                        "Identifier may only contain ASCII characters"}));

    const auto* delay = FieldError(errors, TSettingsField::Delay);
    // FieldError answers with a null pointer for a field that has no error, so the result has to
    // be tested before it is used.
    ASSERT_NE(delay, nullptr);
    EXPECT_EQ(delay->Error, seDelayNotInteger);
    EXPECT_EQ(k5test::Joined(delay->Hint), "This is not an integer|Transmission delay must be an integer number");
    // No channel member is in the set yet; errors on other fields must not show up here.
    EXPECT_EQ(FieldError(errors, TSettingsField::Channels), nullptr);

    errors.Include(seNoChannels);
    const auto* channels = FieldError(errors, TSettingsField::Channels);
    ASSERT_NE(channels, nullptr);
    // The channels' hint has its own wording in both parts, unlike the other fields, whose long
    // part repeats the list message.
    EXPECT_EQ(k5test::Joined(channels->Hint),
                 "Error!  No channels are selected|Error!  You must select at least one Nimbrel channel to transmit");
}

TEST(SettingsErrors, EveryMemberHasOneTextOnItsField)
{
    // Lists the twelve members with the field that has to show them. A new member needs a row here
    // as well, or its text goes unchecked.
    const std::pair<TSettingsError, TSettingsField> owners[] = {
        {seDelayNegative, TSettingsField::Delay},         {seDelayTooHigh, TSettingsField::Delay},
        {seDelayNotInteger, TSettingsField::Delay},       {seMorseTooLow, TSettingsField::MorseSpeed},
        {seMorseTooHigh, TSettingsField::MorseSpeed},     {seMorseNotInteger, TSettingsField::MorseSpeed},
        {seCallsignTooShort, TSettingsField::Callsign},   {seCallsignTooLong, TSettingsField::Callsign},
        {seCallsignInvalidChar, TSettingsField::Callsign}, {seIdentifierTooLong, TSettingsField::Identifier},
        {seIdentifierInvalidChar, TSettingsField::Identifier}, {seNoChannels, TSettingsField::Channels},
    };
    for (const auto& [member, field] : owners) {
        SCOPED_TRACE(int(member));
        // Counting the matches instead of stopping at the first finds both a member without a text
        // and one with two.
        int found = 0;
        for (const auto& text : SettingsErrorTexts)
            if (text.Error == member) {
                ++found;
                EXPECT_EQ(text.Field, field);
                // The long part of the hint is the list message, except for the channels' wording.
                if (member != seNoChannels) {
                    // Compares the characters; the two texts need not be the same pointer.
                    EXPECT_STREQ(text.Hint.Long, text.Message);
                }
            }
        EXPECT_EQ(found, 1);
    }
}

TEST(SettingsErrors, NormalHints)
{
    EXPECT_EQ(k5test::Joined(NormalHint(TSettingsField::Delay)),
                 "Milliseconds between Nimbrel transmissions|Enter the number of milliseconds to pause between data "
                 "transmissions");
    EXPECT_EQ(k5test::Joined(NormalHint(TSettingsField::Identifier)), "A custom string to transmit|A custom string to transmit");
    // For the channels the second argument tells whether the channel is used, and picks between
    // two hints.
    EXPECT_EQ(k5test::Joined(NormalHint(TSettingsField::Channels, true)), "Channel is used|Channel data will be sent by the Nimbrel");
    EXPECT_EQ(k5test::Joined(NormalHint(TSettingsField::Channels, false)),
                 "Channel is not used|Channel data will be IGNORED by the Nimbrel");
}

TEST(ErrorListText, HeadingBlankLineAndIndentedEntries)
{
    // The heading as an untranslated run reads it, for as many entries as the list has.
    const auto english = [](const std::vector<std::string>& messages) {
        // The heading is chosen by the number of messages: singular for one, plural for two or
        // three. ErrorListText receives it as finished text, so translation is settled before the
        // list is put together.
        return ErrorListText(ErrorListHeading(messages.size()).English(), messages);
    };
    // A blank line follows the heading, each entry is indented by three blanks, and no line break
    // comes after the last one.
    EXPECT_EQ(english({"Transmission delay is too high"}),
              "Please fix the following error:\n\n   Transmission delay is too high");
    EXPECT_EQ(english({"Transmission delay is too high", "No channels are selected"}),
              "Please fix the following errors:\n\n   Transmission delay is too high\n   No channels are selected");
    EXPECT_EQ(english({"a", "b", "c"}), "Please fix the following errors:\n\n   a\n   b\n   c");
}

} // namespace

// Reading the setup string and the configuration string back: the worked example, what breaks the
// layout, what the programmer never writes, and the round trip through the window's settings.

#include "ReferenceSetup.h"
#include "SetupDecoder.h"
#include "TransmissionSettings.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// `text` with the characters from 1-based `position` on replaced by `digits`.
std::string With(const std::string& text, std::size_t position, const std::string& digits)
{
    // The length stays the same because as many characters are dropped as `digits` holds, so every
    // later position keeps its meaning. A replacement must end within the text: one that reaches
    // past the end makes the second `substr` throw `std::out_of_range`.
    return text.substr(0, position - 1) + digits + text.substr(position - 1 + digits.size());
}

std::string ExampleWith(std::size_t position, const std::string& digits)
{
    return With(ReferenceSetup, position, digits);
}

// Position of channel n's mode code (1-based, as the layout counts characters).
std::size_t ChannelAt(int n)
{
    // The slash, baud code (2), dot time (2), delay (4), constant (2) and text area (38) fill
    // characters 1 to 49, so channel 1 starts at 50. Each channel takes 16 digits: mode 2, sign 2,
    // multiplier 4, offset 4, divisor 4. Channel 3 therefore starts at 82, and channel 8 runs from
    // 162 to 177, the last character.
    return 50 + 16 * (n - 1);
}

// `hex` has to hold all 38 digits of the area. With two or more digits missing, `substr` or `stoi`
// throws, so a badly miscounted table row does not pass as an area padded with zeros.
std::array<std::uint8_t, 19> Area(const std::string& hex)
{
    std::array<std::uint8_t, 19> area{};
    for (std::size_t i = 0; i < area.size(); ++i)
        area[i] = static_cast<std::uint8_t>(std::stoi(hex.substr(2 * i, 2), nullptr, 16));
    return area;
}

// The setup string the window's rules make of `settings` and `channels`.
std::string Encode(const TTransmissionSettings& settings, TChannelConfigs channels)
{
    TConfigStringGenerator generator;
    TSettingsErrors errors;
    ApplySettings(settings, channels, generator, errors);
    // Not an `ASSERT_` macro, because those return from the function without a value and this one
    // returns a string. A refused setting is therefore reported, and the caller still gets
    // whatever string the generator holds.
    EXPECT_TRUE(errors.Empty()) << errors.Word();
    return generator.GetSetupString();
}

} // namespace

TEST(SetupDecoder, ReadsTheWorkedExample)
{
    const TDecodedString decoded = DecodeString(ReferenceSetup);
    // Fatal, since the settings checked below carry meaning only for a string recognised as a
    // setup string.
    ASSERT_EQ(decoded.Kind, TDecodedString::Setup) << decoded.Refusal.English();
    const TSetupSettings& s = decoded.SetupSettings;
    EXPECT_EQ(BaudText(s), "9600");
    EXPECT_EQ(s.Mode, TTransmissionMode::Radio);
    EXPECT_EQ(s.DotTimeMs, 100);
    EXPECT_EQ(s.DelayMs, 15000);
    EXPECT_EQ(s.Callsign, "TEST");
    EXPECT_EQ(s.LastUsedChannel, 1);
    // The streamed text is evaluated only when the check fails, so `front()` is not called on an
    // empty list.
    EXPECT_TRUE(s.Warnings.empty()) << s.Warnings.front().English();
    EXPECT_TRUE(s.Channels[0].Used);
    // The equation is compared as one tuple, so a failure shows all three numbers together. Here
    // only the multiplier is negative, which the sign code 0x02 expresses.
    EXPECT_EQ(std::tie(s.Channels[0].Multiplier, s.Channels[0].Offset, s.Channels[0].Divisor),
              std::make_tuple(-50, 50971, 117));
    EXPECT_EQ(s.Channels[0].Calculation, "Standard temperature (Kelvin)");
    // `k` counts from 0, so `k < 7` covers the voltage channels up to number 7 and `k == 7` is the
    // frequency channel. Unsent channels still carry the equation 1, 0, 1 and are named as raw.
    for (int k = 1; k < 8; ++k) {
        SCOPED_TRACE(k + 1);
        EXPECT_FALSE(s.Channels[k].Used);
        EXPECT_EQ(s.Channels[k].Calculation, k < 7 ? "Raw ADC Value" : "Raw Frequency");
    }
}

TEST(SetupDecoder, RefusesWhatBreaksEitherLayoutAndSaysWhere)
{
    struct Case {
        std::string Text;
        std::string Refusal;
    };
    const Case cases[] = {
        {"", "the text is empty; expected a setup string or a configuration string"},
        {ExampleWith(7, "a"),
         "character 7 ('a') is lower case; a setup string is \"/\" and 176 upper-case hexadecimal digits"},
        {ExampleWith(177, "G"),
         "character 177 ('G') is not a hexadecimal digit; a setup string is \"/\" and 176 upper-case hexadecimal digits"},
        {ExampleWith(50, " "),
         "character 50 (byte 0x20) is not a hexadecimal digit; a setup string is \"/\" and 176 upper-case "
         "hexadecimal digits"},
        {ReferenceSetup.substr(0, 176), "the setup string has 176 characters instead of 177"},
        {ReferenceSetup + "0", "the setup string has 178 characters instead of 177"},
        {ReferenceSetup + "\n", "the setup string has 178 characters instead of 177"},
        {"/", "the setup string has 1 character instead of 177"},
        {ReferenceSetup + "\u00e9", "the setup string has 178 characters instead of 177"},
        {ReferenceSetup.substr(1),
         "character 1 ('0') starts neither a setup string (\"/\") nor a configuration string (\"K5P:\" or \"K5S:\")"},
        {"k5p:TNNNNNNN",
         "character 1 ('k') starts neither a setup string (\"/\") nor a configuration string (\"K5P:\" or \"K5S:\")"},
        {"K5X:TNNNNNNN", "character 3 ('X') does not fit; a configuration string starts with \"K5P:\" or \"K5S:\""},
        {"K5P:TnNNNNNN",
         "character 6 ('n') is not an upper-case letter; a configuration string has one letter per channel"},
        {"K5P:TNFNNNNN", "character 7 ('F') stands for no calculation of channel 3"},
        {"K5P:TNNNNNNT", "character 12 ('T') stands for no calculation of channel 8"},
        {"K5P:TNNNNNN", "the configuration string has 11 characters instead of 12"},
        {"K5P:TNNNNNNNN", "the configuration string has 13 characters instead of 12"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        const TDecodedString decoded = DecodeString(c.Text);
        // Non-fatal, so that one wrong message does not hide the results of the remaining rows.
        EXPECT_EQ(decoded.Kind, TDecodedString::Refused);
        EXPECT_EQ(decoded.Refusal.English(), c.Refusal);
    }
}

// Values the sonde takes but the window never writes: shown as they stand, each with its warning.
TEST(SetupDecoder, WarnsOfWhatTheProgrammerNeverWrites)
{
    // Each row edits the worked example as little as its warning needs. `Name` labels the row in a
    // failure, since two setup strings of 177 characters are hard to tell apart.
    struct Case {
        const char* Name;
        std::string Text;
        std::string Warning;
    };
    // A digit of the callsign area holds two symbols, and the example's area begins 62027. Writing
    // 000 at position 12 gives six dots, and the 2 that follows adds a dot and a separator, hence
    // the seven dots in the message. Position 48 is the 37th digit of the area, so its first
    // symbol is number 2 * 36 + 1 = 73. Rows that turn channel 1 serial with 0C also replace the
    // area, because it is then read as an identifier.
    const Case cases[] = {
        {"baud code", ExampleWith(2, "09"), "the baud code 0x09 is no entry of the baud list"},
        {"dot time 0", ExampleWith(4, "00"), "the Morse dot time is 0 ms; the programmer sends 1 to 255 ms"},
        {"constant", ExampleWith(10, "18"), "the constant byte is 0x18 instead of 0x19"},
        {"Morse pattern", ExampleWith(12, "000"), "the Morse pattern ....... is no character"},
        {"empty callsign", ExampleWith(12, "FFFFF"), "the callsign is empty"},
        {"two separators", ExampleWith(12, "6A"), "the callsign has two separators in a row or one at an end"},
        {"symbols after the filler", ExampleWith(48, "0"), "Morse symbols follow the end of the callsign at symbol 73"},
        {"no filler", ExampleWith(16, std::string(34, '0')), "the callsign area has no filler after the last character"},
        {"sign code", ExampleWith(52, "03"),
         "channel 1 has the sign code 0x03, which the programmer never writes; multiplier and offset are shown without sign"},
        {"negative zero", ExampleWith(52, "020000"), "channel 1 has the sign code 0x02 on a zero, which the programmer never writes"},
        {"divisor 0", ExampleWith(62, "0000"), "channel 1 divides by 0"},
        {"multiplier 0", ExampleWith(54, "0000"), "channel 1 has the multiplier 0, which no fit gives"},
        {"mode code", ExampleWith(ChannelAt(3), "04"), "channel 3 has the mode code 0x04, which the programmer never writes"},
        {"equation of an unsent channel", ExampleWith(ChannelAt(2) + 2, "01"),
         "channel 2 is not transmitted but carries an equation other than 1, 0, 1"},
        {"no channel", ExampleWith(ChannelAt(1), "00"), "no channel is transmitted"},
        {"two closing channels", ExampleWith(ChannelAt(4), "0B"), "channel 1 closes the list though a later channel is transmitted"},
        {"last not closing", ExampleWith(ChannelAt(1), "01"), "channel 1 is the last transmitted but does not close the list"},
        {"radio after serial", With(ExampleWith(ChannelAt(1), "02"), ChannelAt(4), "0B"),
         "channel 4 is sent as radio, channel 1 as serial with commas"},
        {"tab after comma", With(ExampleWith(ChannelAt(1), "02"), ChannelAt(4), "0D"),
         "channel 4 is sent as serial with tabs, channel 1 as serial with commas"},
        {"serial dot time", With(With(ExampleWith(4, "32"), 12, "0D0A" + std::string(34, '0')), ChannelAt(1), "0C"),
         "the Morse dot time is 50 ms; in serial mode the programmer sends 100 ms"},
        {"identifier without line end", With(ExampleWith(12, std::string(38, '0')), ChannelAt(1), "0C"),
         "the identifier has no line end after it"},
        {"identifier byte", With(ExampleWith(12, "A40D0A" + std::string(32, '0')), ChannelAt(1), "0C"),
         "identifier character 1 is the byte 0xA4, outside ASCII"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const TDecodedString decoded = DecodeString(c.Text);
        // An odd value must lead to a warning and not to a refusal; only a broken layout refuses
        // the string.
        ASSERT_EQ(decoded.Kind, TDecodedString::Setup) << decoded.Refusal.English();
        std::vector<std::string> warnings;
        for (const TText& warning : decoded.SetupSettings.Warnings)
            warnings.push_back(warning.English());
        // The warning is searched for and not compared with the whole list, because one edit may
        // break several rules at once. On failure only the first warning found is printed, and the
        // empty case is handled before `front()` is reached.
        EXPECT_NE(std::find(warnings.begin(), warnings.end(), c.Warning), warnings.end())
            << (warnings.empty() ? "no warning" : warnings.front());
    }
}

TEST(SetupDecoder, ReadsMorseAreasBackToTheirCallsigns)
{
    // Areas worked by hand from the sonde's packing (four symbols a byte, first in the high bits).
    struct Case {
        std::string Hex;
        std::string Callsign;
    };
    // Symbols are dot 0, dash 1, separator 2 and filler 3. "A1" is 0 1 2 0 1 1 1 1, which packs
    // into the digits 1, 8, 5, 5. The 38 E's need a dot each and 37 separators, 75 of the 76
    // symbols, leaving one filler in the final 3. Twelve zeros take 12 * 5 + 11 = 71 symbols. Six
    // dots match no character, so the pattern itself is shown in brackets.
    const Case cases[] = {
        {"62027" + std::string(33, 'F'), "TEST"},
        {"1855" + std::string(34, 'F'), "A1"},
        {std::string(37, '2') + "3", std::string(38, 'E')},
        {[] { std::string s; for (int i = 0; i < 11; ++i) s += "556"; return s + "557FF"; }(), std::string(12, '0')},
        {"000" + std::string(35, 'F'), "[......]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Callsign);
        // Only the text is checked here; the warnings belong to the test above.
        EXPECT_EQ(DecodeMorseCallsign(Area(c.Hex)).Text, c.Callsign);
    }
}

TEST(SetupDecoder, ReadsIdentifiersUpToTheirLastLineEnd)
{
    struct Case {
        std::string Hex;
        std::string Identifier;
        bool Warned;
    };
    // The identifier ends at the last 0D0A, so an earlier line end stays part of the text, as in
    // "A\r\nB". Seventeen characters plus the line end fill all 19 bytes and leave no padding. The
    // row with a zero byte passes the length 2 explicitly, because a plain literal would stop at
    // the first zero. With no line end at all, the zeros count as padding and the text is empty,
    // with a warning.
    const Case cases[] = {
        {"0D0A" + std::string(34, '0'), "", false},
        {"4142430D0A" + std::string(28, '0'), "ABC", false},
        {"410D0A420D0A" + std::string(26, '0'), "A\r\nB", false},
        {"41000D0A" + std::string(30, '0'), std::string("A\0", 2), false},
        {"4142434445464748494A4B4C4D4E4F50510D0A", "ABCDEFGHIJKLMNOPQ", false},
        {std::string(38, '0'), "", true},
        {"41A40D0A" + std::string(30, '0'), "A\xA4", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Hex);
        const TDecodedText identifier = DecodeIdentifier(Area(c.Hex));
        EXPECT_EQ(identifier.Text, c.Identifier);
        // Checks only whether there is a warning, not its wording, which the test of the warnings
        // covers.
        EXPECT_EQ(!identifier.Warnings.empty(), c.Warned);
    }
}

TEST(SetupDecoder, ExplainsConfigurationLetters)
{
    // The letter C depends on the channel: on channels 1 to 7 it covers both the raw value and a
    // manual equation, while channel 8 has its own letter F for raw, so C there means manual
    // alone.
    const TDecodedString decoded = DecodeString("K5S:CVTPUNNC");
    ASSERT_EQ(decoded.Kind, TDecodedString::Configuration) << decoded.Refusal.English();
    EXPECT_EQ(decoded.ConfigurationSettings.Mode, TTransmissionMode::Serial);
    EXPECT_EQ(decoded.ConfigurationSettings.Letters, "CVTPUNNC");
    EXPECT_EQ(LetterMeaning(1, 'C').English(), "Raw ADC Value or manual");
    EXPECT_EQ(LetterMeaning(2, 'V').English(), "Sensor voltage (mVolts)");
    EXPECT_EQ(LetterMeaning(5, 'U').English(), "Standard humidity (%RH)");
    EXPECT_EQ(LetterMeaning(8, 'F').English(), "Raw Frequency");
    EXPECT_EQ(LetterMeaning(8, 'C').English(), "manual");
    EXPECT_EQ(LetterMeaning(8, 'N').English(), "not transmitted");
}

// Many settings the window can hold: each setup string decodes without a warning to those settings,
// and the decoded settings give the very same string again.
TEST(SetupDecoder, RoundTripsGeneratedSettings)
{
    // The fixed seed makes a failing round repeatable with the same standard library. The engine's
    // sequence is fixed by the C++ standard, but the way `uniform_int_distribution` maps it to a
    // range is not.
    std::mt19937 random(20261215);
    // Both bounds are included, so an index into a string needs `size() - 1` as its upper bound.
    // The engine is captured by reference so that each call advances the same sequence.
    const auto pick = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    const std::string morseCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-/";

    for (int round = 0; round < 3000; ++round) {
        TTransmissionSettings settings;
        settings.Mode = pick(0, 1) ? TTransmissionMode::Serial : TTransmissionMode::Radio;
        settings.Delimiter = pick(0, 1) ? TDelimiterChoice::Tab : TDelimiterChoice::Comma;
        settings.BaudIndex = static_cast<uint8_t>(pick(0, 5));
        settings.Delay = std::to_string(pick(0, 65535));
        settings.MorseSpeed = std::to_string(pick(1, 255));
        // `pick` runs once, in the loop's initialiser, and fixes the length before the first
        // character is drawn. Callsign and identifier are both filled in every round, though the
        // string carries only the one that belongs to the mode.
        for (int n = pick(1, 12); n > 0; --n)
            settings.Callsign += morseCharacters[pick(0, static_cast<int>(morseCharacters.size()) - 1)];
        // Seventeen characters leave room for the two bytes of the line end in the 19-byte area.
        // All ASCII codes are drawn, including zero, CR and LF, which tests that only the closing
        // line end is taken off.
        for (int n = pick(0, 17); n > 0; --n)
            settings.Identifier += static_cast<char>(pick(0, 127));
        auto channels = MakeStartChannelConfigs();
        for (int k = 0; k < 8; ++k) {
            TBaseChannelConfig& config = *channels[k];
            config.Used = pick(0, 2) == 0;
            // Channel 8 draws from its two calculations only; the voltage channels draw from the
            // wider range.
            config.CalcType = k == 7 ? (pick(0, 1) ? ctManual : ctRaw) : pick(-1, 4);
            config.Multiplier = pick(-65535, 65535);
            // A channel has one sign code, which marks either the offset (0x01) or the multiplier
            // (0x02) as negative. With a negative multiplier the offset is therefore drawn from 0
            // upwards, as both signs could not be stored.
            config.Offset = config.Multiplier < 0 ? pick(0, 65535) : pick(-65535, 65535);
            // Starts at 1, because a divisor of 0 brings a warning and this test expects none.
            config.Divisor = pick(1, 65535);
        }
        // Each channel is used with a chance of one in three, so about 4 percent of the rounds,
        // (2/3)^8, would otherwise transmit nothing and bring the warning for that.
        channels[pick(0, 7)]->Used = true;
        SCOPED_TRACE("round " + std::to_string(round) + ", callsign " + settings.Callsign);

        const std::string setup = Encode(settings, channels);
        const TDecodedString decoded = DecodeString(setup);
        ASSERT_EQ(decoded.Kind, TDecodedString::Setup) << decoded.Refusal.English();
        const TSetupSettings& s = decoded.SetupSettings;
        ASSERT_TRUE(s.Warnings.empty()) << s.Warnings.front().English() << "\n" << setup;
        EXPECT_EQ(s.BaudIndex, settings.BaudIndex);
        EXPECT_EQ(s.Mode, settings.Mode);
        // Compared as text, which works because the delay was made with `std::to_string` and so
        // has no leading zeros.
        EXPECT_EQ(std::to_string(s.DelayMs), settings.Delay);
        // Only the fields the mode puts into the string can come back. The dot time is compared in
        // radio mode alone, since serial mode sends 100 ms whatever the Morse speed says, and the
        // radio mode codes carry no delimiter.
        if (settings.Mode == TTransmissionMode::Radio) {
            EXPECT_EQ(std::to_string(s.DotTimeMs), settings.MorseSpeed);
            EXPECT_EQ(s.Callsign, settings.Callsign);
        } else {
            EXPECT_EQ(s.Delimiter, settings.Delimiter);
            EXPECT_EQ(s.Identifier, settings.Identifier);
        }
        for (int k = 0; k < 8; ++k) {
            SCOPED_TRACE("channel " + std::to_string(k + 1));
            const TBaseChannelConfig& config = *channels[k];
            EXPECT_EQ(s.Channels[k].Used, config.Used);
            if (config.Used) {
                // The expected values come from the getters and not from the random fields set
                // above, since a calculation other than manual brings its own equation.
                EXPECT_EQ(std::make_tuple(s.Channels[k].Multiplier, s.Channels[k].Offset, s.Channels[k].Divisor),
                          std::make_tuple(config.GetMultiplier(), config.GetOffset(), config.GetDivisor()));
            }
            // The string holds numbers but no name for the calculation, so a manual equation has
            // no description that could be expected back.
            if (config.Used && config.CalcType != ctManual) {
                EXPECT_EQ(s.Channels[k].Calculation, config.GetDescription());
            }
        }

        // Settings that the string does not carry, such as the equation of an unused channel, may
        // differ from the original ones. Comparing the second string with the first shows that
        // nothing the sonde receives was lost.
        const TSetup again = SettingsOfSetup(s);
        EXPECT_EQ(Encode(again.Transmission, again.Channels), setup);
    }
}

namespace {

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
    // Together with channel 1, whose temperature equation has a negative multiplier, this puts
    // both negative sign codes into one setup string.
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
    // `DecodeSetup` gives the fields as they are stored, codes included, without the texts and
    // warnings that `DecodeString` adds.
    const auto decoded = DecodeSetup(ReferenceSetup);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->BaudCode, 0x06);
    EXPECT_EQ(decoded->DotTimeMs, 100);
    EXPECT_EQ(decoded->DelayMs, 15000);
    EXPECT_EQ(decoded->Constant, 0x19);
    EXPECT_EQ(DecodeMorseCallsign(decoded->TextArea).Text, "TEST");
    const TChannelSetup& first = decoded->Channels[0];
    EXPECT_EQ(first.ModeCode, 0x0B);
    EXPECT_EQ(first.SignCode, 0x02);
    // Stored as the magnitude 0032 with the sign code 0x02, not as a two's complement number. The
    // offset C71B is read unsigned for the same reason: 50971 lies above 32767 and would otherwise
    // turn negative.
    EXPECT_EQ(first.Multiplier, -50);
    EXPECT_EQ(first.Offset, 50971);
    EXPECT_EQ(first.Divisor, 117);
    EXPECT_EQ(decoded->Channels[7].ModeCode, 0x00);
    // An unsent channel holds the equation 1, 0, 1 and not zeros, so its divisor is never 0.
    EXPECT_EQ(decoded->Channels[7].Multiplier, 1);

}

TEST(SetupDecoder, RefusesWhatIsNotASetupString)
{
    std::string lower = ReferenceSetup;
    // Index 7 is the eighth character, a digit of the delay. The length stays 177 here and in the
    // string without the slash, so each of them breaks a single rule.
    lower[7] = 'a';
    std::string noSlash = ReferenceSetup;
    noSlash[0] = '$';
    for (const std::string& text : {lower, noSlash, ReferenceSetup.substr(0, 176), ReferenceSetup + "0", std::string()}) {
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
    // A delimiter of 1 means comma and 0 means tab. Within each row the closing code is the middle
    // code plus 0x0A, for instance 0x02 and 0x0C.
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
        // The setters return 0 when they accept a value. 65535 is the largest delay that fits the
        // four digits, FFFF.
        ASSERT_EQ(generator.SetDelay("65535"), 0);
        generator.SetTransmissionMode(c.Mode);
        // 255 is the largest dot time one byte holds; in serial mode 100 is the value expected in
        // the string.
        ASSERT_EQ(generator.SetMorseSpeed(c.Mode == 0 ? "255" : "100"), 0);
        ASSERT_EQ(c.Mode == 0 ? generator.SetCallsign(c.Text) : generator.SetIdentifier(c.Text), 0);
        ASSERT_EQ(generator.SetChannelConfigs(channels), 0);

        const auto decoded = DecodeSetup(generator.GetSetupString());
        ASSERT_TRUE(decoded);
        // The list is indexed by the baud mode, so modes 0, 4 and 5 of the table give the codes
        // 0x05, 0x02 and 0x03.
        EXPECT_EQ(decoded->BaudCode, std::vector<uint8_t>({0x05, 0x06, 0x07, 0x01, 0x02, 0x03})[c.BaudMode]);
        EXPECT_EQ(decoded->DotTimeMs, c.Mode == 0 ? 255 : 100);
        EXPECT_EQ(decoded->DelayMs, 65535);
        // The same 19 bytes hold packed Morse or plain characters, and nothing in the area says
        // which, so the mode has to choose the decoder.
        EXPECT_EQ(c.Mode == 0 ? DecodeMorseCallsign(decoded->TextArea).Text : DecodeIdentifier(decoded->TextArea).Text, c.Text);
        for (int k = 0; k < 8; ++k) {
            SCOPED_TRACE("channel " + std::to_string(k + 1));
            const TChannelSetup& channel = decoded->Channels[k];
            const TBaseChannelConfig& config = *channels[k];
            // Channel 8 is the last one used in `MixedChannels`, so it alone carries the closing
            // code. Channels 1, 3 and 5 carry the middle code, and unused ones 0x00.
            EXPECT_EQ(channel.ModeCode, !config.Used ? 0x00 : k == 7 ? c.LastCode : c.MiddleCode);
            if (config.Used) {
                EXPECT_EQ(channel.Multiplier, config.GetMultiplier());
                EXPECT_EQ(channel.Offset, config.GetOffset());
                EXPECT_EQ(channel.Divisor, config.GetDivisor());
            }
        }
    }
}

// nimbrel-k5 decode and the --json documents of encode, fit and decode, run as processes the way
// launch scripts use them.

#include "Processes.h"
#include "ReferenceSetup.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

TFinishedRun Cli(const QStringList& arguments)
{
    return RunCli(arguments);
}

// The one JSON document a --json run prints on standard output; fails the test if there is more.
QJsonValue Document(const TFinishedRun& run)
{
    // The checks here do not stop the test. Text that fails to parse gives a null document, which
    // is returned as an empty object, so a caller's lookups then find nothing and fail in their
    // own comparisons.
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(run.Out), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << run.Out;
    // One line end in the whole output means the document is compact and closed by a newline, with
    // no second line before or after it.
    EXPECT_EQ(std::count(run.Out.begin(), run.Out.end(), '\n'), 1) << run.Out;
    return document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
}

} // namespace

TEST(Decode, TellsWhatTheReferenceSetupStringSays)
{
    const auto run = Cli({"decode", QString::fromStdString(ReferenceSetup)});
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    EXPECT_EQ(run.Err, "");
    // The representable range follows from the sign of the numerator: at reading 1019 it is -50 x
    // 1019 + 50971 = 21, at 1020 it is -29. Reading 1019 of 1023 at 5 V is 4.980 V, and the
    // resolution is -50 / 117 = -0.4274.
    EXPECT_EQ(run.Out, "Baud: 9600\n"
                       "Mode: radio\n"
                       "Morse dot time: 100 ms\n"
                       "Delay: 15000 ms\n"
                       "Callsign: TEST\n"
                       "Channel 1: transmitted, multiplier -50, offset 50971, divisor 117, Standard temperature (Kelvin)\n"
                       "   Sent: (-50 x reading + 50971) / 117, the division truncated toward zero\n"
                       "   Resolution: -0.4274 per converter step\n"
                       "   Representable: readings 0 to 1019 (0.000 V to 4.980 V); the others are outside what the "
                       "equation can represent\n"
                       "Channel 2: not transmitted, multiplier 1, offset 0, divisor 1, Raw ADC Value\n"
                       "Channel 3: not transmitted, multiplier 1, offset 0, divisor 1, Raw ADC Value\n"
                       "Channel 4: not transmitted, multiplier 1, offset 0, divisor 1, Raw ADC Value\n"
                       "Channel 5: not transmitted, multiplier 1, offset 0, divisor 1, Raw ADC Value\n"
                       "Channel 6: not transmitted, multiplier 1, offset 0, divisor 1, Raw ADC Value\n"
                       "Channel 7: not transmitted, multiplier 1, offset 0, divisor 1, Raw ADC Value\n"
                       "Channel 8: not transmitted, multiplier 1, offset 0, divisor 1, Raw Frequency\n"
                       "Last transmitted channel: 1\n");

    const auto json = Cli({"decode", "--json", QString::fromStdString(ReferenceSetup)});
    EXPECT_EQ(json.ExitCode, 0) << json.Err;
    // The raw text is compared, because a parsed object would hide the order of the keys. The
    // resolution appears here with all its digits, where the plain text rounds it to four
    // decimals.
    EXPECT_TRUE(json.Out.starts_with(
        R"j({"kind":"setup","baud":"9600","mode":"radio","delimiter":null,"dot_ms":100,"delay_ms":15000,)j"
        R"j("callsign":"TEST","identifier":null,"last_used_channel":1,"channels":[{"channel":1,"used":true,)j"
        R"j("multiplier":-50,"offset":50971,"divisor":117,"calculation":"Standard temperature (Kelvin)",)j"
        R"j("budget":{"equation":"(-50 x reading + 50971) / 117","resolution":-0.42735042735042733,)j"
        R"j("representable":{"first":0,"last":1019},"calibrated":null,"largest_deviation_calibrated":null,)j"
        R"j("largest_deviation":null}},{"channel":2,"used":false,)j"))
        << json.Out;
    // The end is checked apart from the start: channel 8 is not transmitted, so its budget is
    // null, and the warnings array is present even when empty.
    EXPECT_TRUE(json.Out.ends_with(R"j("calculation":"Raw Frequency","budget":null}],"warnings":[]})j"
                                   "\n"))
        << json.Out;
}

// Whatever encode prints for a row of settings, decode gives those settings back.
TEST(Decode, GivesBackTheSettingsEncodePrinted)
{
    struct Case {
        QStringList Settings;
        // Only the fields listed are compared. QJsonValue() is an explicit null, which differs
        // from the undefined value of a missing key, so such a row requires the key to be there.
        QJsonObject Expected;      // fields of the decoded document
        QString Used;              // "1" per transmitted channel, channel 1 first
        QJsonObject Channel;       // one channel's fields, checked when not empty
    };
    // The rows also pin defaults and normalization. The callsign comes back in upper case; serial
    // mode without an identifier gives "" and a comma delimiter, while radio mode gives null for
    // both. Channel 1 stays transmitted unless "1=off" is given, hence "11001000" for channels 2
    // and 5. In the last row 8 is named before 4, yet last_used_channel is 8: it is the highest
    // transmitted channel, not the last one typed.
    const Case cases[] = {
        {{"--callsign", "dl1abc/p", "--baud", "1200", "--dot", "255", "--delay", "0"},
         {{"baud", "1200"}, {"mode", "radio"}, {"delimiter", QJsonValue()}, {"dot_ms", 255}, {"delay_ms", 0},
          {"callsign", "DL1ABC/P"}, {"identifier", QJsonValue()}, {"last_used_channel", 1}},
         "10000000", {}},
        {{"--mode", "serial", "--baud", "9600", "--identifier", "K5 \"01\"", "--delimiter", "tab"},
         {{"baud", "9600"}, {"mode", "serial"}, {"delimiter", "tab"}, {"dot_ms", QJsonValue()},
          {"callsign", QJsonValue()}, {"identifier", "K5 \"01\""}},
         "10000000", {}},
        {{"--mode", "serial", "--baud", "300", "--delay", "65535"},
         {{"baud", "300"}, {"delimiter", "comma"}, {"delay_ms", 65535}, {"identifier", ""}}, "10000000", {}},
        {{"--callsign", "E", "--baud", "1200 Inverted", "--channel", "2=pressure", "--channel", "5=humidity"},
         {{"baud", "1200 Inverted"}, {"callsign", "E"}, {"last_used_channel", 5}},
         "11001000",
         {{"channel", 5}, {"used", true}, {"multiplier", 60}, {"offset", -9768}, {"divisor", 359},
          {"calculation", "Standard humidity (%RH)"}}},
        {{"--callsign", "TEST", "--baud", "9600 Inverted", "--channel", "3=manual:0.5:4.5:0:100"},
         {{"baud", "9600 Inverted"}, {"last_used_channel", 3}},
         "10100000",
         {{"channel", 3}, {"used", true}, {"multiplier", 38}, {"offset", -3887}, {"divisor", 311},
          {"calculation", "manual"}}},
        {{"--mode", "serial", "--identifier", "X", "--baud", "300 Inverted", "--channel", "1=off", "--channel", "8=on"},
         {{"baud", "300 Inverted"}, {"mode", "serial"}, {"identifier", "X"}, {"last_used_channel", 8}},
         "00000001",
         {{"channel", 8}, {"used", true}, {"multiplier", 1}, {"offset", 0}, {"divisor", 1},
          {"calculation", "Raw Frequency"}}},
        {{"--callsign", "TEST", "--channel", "8=manual:0:1000:1000:0", "--channel", "4=voltage"},
         {{"last_used_channel", 8}},
         "10010001",
         {{"channel", 8}, {"used", true}, {"multiplier", -65}, {"offset", 65000}, {"divisor", 65},
          {"calculation", "manual"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Settings.join(' ').toStdString());
        const auto encoded = Cli(QStringList{"encode", "--json"} + c.Settings);
        // A failed encode leaves no setup string to decode, so the test ends here instead of
        // reporting errors that merely follow from it.
        ASSERT_EQ(encoded.ExitCode, 0) << encoded.Err;
        // The string is taken from the JSON document and handed to decode unchanged, which makes
        // the loop a round trip through two separate processes.
        const QString setup = Document(encoded)["setup"].toString();

        const auto decoded = Cli({"decode", "--json", setup});
        ASSERT_EQ(decoded.ExitCode, 0) << decoded.Err;
        const QJsonObject document = Document(decoded).toObject();
        EXPECT_EQ(document["kind"], "setup");
        EXPECT_EQ(document["warnings"], QJsonArray());
        for (auto field = c.Expected.begin(); field != c.Expected.end(); ++field)
            EXPECT_EQ(document[field.key()], field.value()) << field.key().toStdString();
        const QJsonArray channels = document["channels"].toArray();
        // This has to be fatal, since the code below indexes the array by channel number.
        ASSERT_EQ(channels.size(), 8);
        // The flags are joined into one string so that a mismatch shows the whole pattern of
        // channels at once.
        QString used;
        for (const QJsonValue& channel : channels)
            used += channel["used"].toBool() ? "1" : "0";
        EXPECT_EQ(used, c.Used);
        if (!c.Channel.isEmpty()) {
            // Channel numbers start at 1 and array positions at 0. Taking the budget out of the
            // copy leaves just the fields that c.Channel lists, so the comparison below is exact
            // and an added field would fail it.
            QJsonObject channel = channels[c.Channel["channel"].toInt() - 1].toObject();
            // The budget of a transmitted channel's equation; its fields are checked with decode's budget.
            const QJsonObject budget = channel.take("budget").toObject();
            EXPECT_EQ(channel, c.Channel) << QJsonDocument(channel).toJson().toStdString();
            EXPECT_TRUE(budget["equation"].isString());
        }

        const auto text = Cli({"decode", setup});
        EXPECT_EQ(text.ExitCode, 0);
        // The plain text must agree with the empty warnings array checked above.
        EXPECT_EQ(text.Out.find("Warning"), std::string::npos) << text.Out;
    }
}

// Under each transmitted channel its equation's budget: a setup string holds no calibration, so no
// deviation; channel 8 counts Hz.
TEST(Decode, GivesEachTransmittedChannelsBudget)
{
    const auto encoded = Cli({"encode", "--callsign", "TEST", "--channel", "1=off", "--channel", "3=manual:0.5:4.5:0:100",
                              "--channel", "8=manual:0:1000:1000:0"});
    ASSERT_EQ(encoded.ExitCode, 0) << encoded.Err;
    // Plain encode prints the setup string first, 177 characters long, then a newline and the
    // configuration string, so the cut drops the rest.
    const std::string setup = encoded.Out.substr(0, 177);
    const auto run = Cli({"decode", QString::fromStdString(setup)});
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    // For channel 3 the numerator is 38 x 103 - 3887 = 27 at reading 103 and -11 at 102, so the
    // range starts at 103, which is 103 x 5 / 1023 = 0.503 V. It runs to the top: at 1023 the
    // result is 34987 / 311, cut to 112. The text goes on to channel 4 so that an additional
    // budget line would break the match.
    EXPECT_NE(run.Out.find("Channel 2: not transmitted, multiplier 1, offset 0, divisor 1, Raw ADC Value\n"
                           "Channel 3: transmitted, multiplier 38, offset -3887, divisor 311, manual\n"
                           "   Sent: (38 x reading - 3887) / 311, the division truncated toward zero\n"
                           "   Resolution: 0.1222 per converter step\n"
                           "   Representable: readings 103 to 1023 (0.503 V to 5.000 V); the others are outside what "
                           "the equation can represent\n"
                           "Channel 4: not transmitted"),
              std::string::npos)
        << run.Out;
    // At 1000 Hz the numerator -65 x 1000 + 65000 is exactly 0, which can still be sent; at 1001
    // Hz it is -65. The unit is Hz here, with no volts beside it.
    EXPECT_NE(run.Out.find("Channel 8: transmitted, multiplier -65, offset 65000, divisor 65, manual\n"
                           "   Sent: (-65 x reading + 65000) / 65, the division truncated toward zero\n"
                           "   Resolution: -1.0000 per Hz\n"
                           "   Representable: 0 Hz to 1000 Hz; the other frequencies are outside what the equation "
                           "can represent\n"
                           "Last transmitted channel: 8\n"),
              std::string::npos)
        << run.Out;
    // Channel 1 was switched off, so the two lines must follow each other directly, with no
    // indented line between them.
    EXPECT_NE(run.Out.find("Channel 1: not transmitted, multiplier 1, offset 0, divisor 1, Raw ADC Value\n"
                           "Channel 2: not transmitted, multiplier 1, offset 0, divisor 1, Raw ADC Value\n"
                           "Channel 3:"),
              std::string::npos)
        << "no budget for a channel not transmitted";

    const QJsonArray channels = Document(Cli({"decode", "--json", QString::fromStdString(setup)}))["channels"].toArray();
    // A channel that is not transmitted keeps the budget key with the value null; a missing key
    // would be undefined and fail this comparison.
    EXPECT_EQ(channels[0]["budget"], QJsonValue());
    // The whole object is compared, so the three calibration fields have to be present as nulls
    // even though a setup string cannot fill them.
    EXPECT_EQ(channels[7]["budget"].toObject(),
              (QJsonObject{{"equation", "(-65 x reading + 65000) / 65"},
                           {"resolution", -1},
                           {"representable", QJsonObject{{"first", 0}, {"last", 1000}}},
                           {"calibrated", QJsonValue()},
                           {"largest_deviation_calibrated", QJsonValue()},
                           {"largest_deviation", QJsonValue()}}));

    // A divisor of 0, which the sonde may hold but no fit writes: nothing is defined.
    std::string byZero = setup;
    // The channel records start at 49 and take 16 characters each, so channel 3 starts at 49 + 2 *
    // 16 = 81. Inside a record, four characters of codes, the multiplier and the offset come
    // before the divisor, which puts it at 81 + 12 = 93. Four digits replace four, so the length
    // stays 177 and the layout is still accepted.
    byZero.replace(49 + 2 * 16 + 12, 4, "0000");
    const auto divided = Cli({"decode", QString::fromStdString(byZero)});
    EXPECT_EQ(divided.ExitCode, 0);
    // "Channel 4:" right after the Sent line shows that the Resolution and Representable lines are
    // left out when the divisor is 0.
    EXPECT_NE(divided.Out.find("divisor 0, manual\n   Sent: nothing defined; (38 x reading - 3887) / 0 divides by 0\n"
                               "Channel 4:"),
              std::string::npos)
        << divided.Out;
    // The budget stays an object for a divisor of 0; it is the values inside that turn null.
    const QJsonObject budget =
        Document(Cli({"decode", "--json", QString::fromStdString(byZero)}))["channels"][2]["budget"].toObject();
    EXPECT_EQ(budget["resolution"], QJsonValue());
    EXPECT_EQ(budget["representable"], QJsonValue());
}

TEST(Decode, ConfigurationStringsNameEachChannelsLetter)
{
    // The prefix gives the mode, K5P for radio and K5S for serial, and the eight letters after the
    // colon belong to channels 1 to 8 in order. C covers two calculations, so the string alone
    // cannot tell raw from manual.
    const auto run = Cli({"decode", "K5P:TNCNNNVF"});
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    EXPECT_EQ(run.Out, "Mode: radio\n"
                       "Channel 1: T = Standard temperature (Kelvin)\n"
                       "Channel 2: N = not transmitted\n"
                       "Channel 3: C = Raw ADC Value or manual\n"
                       "Channel 4: N = not transmitted\n"
                       "Channel 5: N = not transmitted\n"
                       "Channel 6: N = not transmitted\n"
                       "Channel 7: V = Sensor voltage (mVolts)\n"
                       "Channel 8: F = Raw Frequency\n");
    // The JSON form passes the letters on as they stand, without the explanations of the plain
    // text.
    EXPECT_EQ(Cli({"decode", "--json", "K5S:NNNNNNNC"}).Out,
              R"j({"kind":"configuration","mode":"serial","letters":"NNNNNNNC"})j"
              "\n");
}

// What the sonde would take but the window never writes: shown as it stands, warned about, exit 0.
TEST(Decode, ShowsWhatTheWindowNeverWritesWithAWarning)
{
    // A copy is changed, because the other tests compare against the shared reference string.
    std::string setup = ReferenceSetup;
    setup.replace(11, 3, "000");  // the callsign begins with seven dots, a code no character has
    const auto run = Cli({"decode", QString::fromStdString(setup)});
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    // The code without a character is shown in brackets as its dots, and decoding goes on after
    // it: the final T of TEST is still read.
    EXPECT_NE(run.Out.find("Callsign: [.......]T\n"), std::string::npos) << run.Out;
    // The leading newline requires the warning to start a line of its own.
    EXPECT_NE(run.Out.find("\nWarning: "), std::string::npos) << run.Out;

    const auto json = Cli({"decode", "--json", QString::fromStdString(setup)});
    EXPECT_EQ(json.ExitCode, 0);
    EXPECT_FALSE(Document(json)["warnings"].toArray().isEmpty()) << json.Out;
}

TEST(Decode, RefusesABrokenLayoutWithOneLineAndExit65)
{
    std::string lower = ReferenceSetup;
    // Index 20 is the character that the message counts as 21, since messages number characters
    // from 1.
    lower[20] = 'f';
    struct Case {
        std::string Text;
        std::string Why;
    };
    // The rows cover a wrong digit, a wrong length for each of the two kinds, and a text that is
    // neither kind. The configuration string needs 12 characters, 4 for the prefix and 8 letters;
    // "K5P:TNNNN" has 9.
    const Case cases[] = {
        {lower, "character 21 ('f') is lower case"},
        {ReferenceSetup.substr(0, 170), "the setup string has 170 characters instead of 177"},
        {"K5P:TNNNN", "the configuration string has 9 characters instead of 12"},
        {"hello", "character 1 ('h') starts neither"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        const auto run = Cli({"decode", QString::fromStdString(c.Text)});
        EXPECT_EQ(run.ExitCode, 65);
        EXPECT_EQ(run.Out, "");
        // Why is only the start of the message, so the wording after it may change without
        // breaking the test.
        EXPECT_TRUE(run.Err.starts_with("nimbrel-k5 decode: " + c.Why)) << run.Err;
        EXPECT_EQ(std::count(run.Err.begin(), run.Err.end(), '\n'), 1) << run.Err;

        const auto json = Cli({"decode", "--json", QString::fromStdString(c.Text)});
        EXPECT_EQ(json.ExitCode, 65);
        EXPECT_EQ(json.Err, run.Err) << "human messages stay on standard error";
        // In the document the message stands without the "nimbrel-k5 decode: " prefix that
        // standard error carries.
        EXPECT_TRUE(Document(json)["errors"][0].toString().startsWith(QString::fromStdString(c.Why))) << json.Out;
    }
    // A missing or surplus word is a fault of the command line and exits with 64; 65 is kept for a
    // single text that cannot be read.
    for (const QStringList& arguments : {QStringList{"decode"}, QStringList{"decode", "K5P:TNNNNNNN", "K5P:TNNNNNNN"}})
        EXPECT_EQ(Cli(arguments).ExitCode, 64);
}

// Each document exactly, keys in their order, with the exit code and standard error of the plain run.
TEST(Json, EncodeAndFitDocuments)
{
    struct Case {
        QStringList Arguments;
        int ExitCode;
        // Out has no final newline; the comparison adds it.
        std::string Out;
    };
    // Exit code 2 stands for refused input and 3 for input that is valid but has no equation. In
    // the JSON a channel's fault is one string beginning with "Channel 2: ". The 0.1241 is the gap
    // between the wanted slope 50000 / 1023 = 48.8759 and 49. The flags value 2145 is decimal for
    // the 0x0861 that the plain run prints.
    const Case cases[] = {
        {{"encode", "--callsign", "TEST"}, 0,
         R"j({"setup":")j" + ReferenceSetup + R"j(","configuration":"K5P:TNNNNNNN"})j"},
        {{"encode", "--delay", "70000", "--dot", "0", "--callsign", "AB C", "--channel", "1=off"}, 2,
         R"j({"errors":["Transmission delay is too high","Morse dot time is too low",)j"
         R"j("Callsign may only contain alphanumeric characters","No channels are selected"]})j"},
        {{"encode", "--callsign", "TEST", "--channel", "2=manual:-1:5:0:1"}, 2,
         R"j({"errors":["Channel 2: Minimum voltage must be >= 0.0"]})j"},
        {{"encode", "--callsign", "TEST", "--channel", "2=manual:0:5:0:50000"}, 2,
         R"j({"errors":["Channel 2: Error in calculated equation is too high: 0.1241"]})j"},
        {{"fit", "frequency", "0", "1000", "1000", "0"}, 0,
         R"j({"multiplier":-65,"offset":65000,"divisor":65,"error":0,"description":"[0, 1000] Hz --> [1000, 0]",)j"
         R"j("budget":{"equation":"(-65 x reading + 65000) / 65","resolution":-1,)j"
         R"j("representable":{"first":0,"last":1000},"calibrated":{"first":0,"last":1000},)j"
         R"j("largest_deviation_calibrated":{"reading":0,"input":0,"deviation":0,"counts":0},)j"
         R"j("largest_deviation":{"reading":0,"input":0,"deviation":0,"counts":0}}})j"},
        {{"fit", "voltage", "--", "-1", "6", "70000", "x"}, 2,
         R"j({"flags":2145,"errors":["Minimum voltage must be >= 0.0","Maximum voltage must be <= 5.0",)j"
         R"j("Minimum calibrated value must be <= 65535","Maximum calibrated value is not an integer"]})j"},
        {{"fit", "frequency", "0", "25000", "0", "65535"}, 3, R"j({"errors":["Cannot compute valid equation"]})j"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Arguments.join(' ').toStdString());
        const auto plain = Cli(c.Arguments);
        QStringList withJson = c.Arguments;
        // The option goes straight after the command name. At the end of the list it would fall
        // behind the "--" of the fit row and be read as a word.
        withJson.insert(1, "--json");
        const auto json = Cli(withJson);
        EXPECT_EQ(json.ExitCode, c.ExitCode);
        EXPECT_EQ(plain.ExitCode, c.ExitCode);
        EXPECT_EQ(json.Out, c.Out + "\n");
        EXPECT_EQ(json.Err, plain.Err);
        // Called for the checks it makes, valid JSON on a single line; the result is not needed.
        Document(json);
    }

    // The slope error keeps every digit it has.
    const auto fit = Cli({"fit", "--json", "voltage", "0", "5", "0", "5000"});
    // The wanted slope is 5000 / 1023 and the fitted one 44 / 9, which differ by about 0.0013. The
    // comparison is exact, so a number printed with fewer digits than the double needs would fail.
    EXPECT_EQ(Document(fit)["error"].toDouble(), 0.0013033561420661144);
}

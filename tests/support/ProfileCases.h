/*
 * Derives broken JSON profiles from one accepted text and pairs them with the key and reason a
 * refusal is expected to give. ValidProfile is the shared base: ValidProfileWith edits a copy of
 * it, and RefusedProfiles gathers such copies, along with a few texts written out whole, into a
 * table a test can loop over. WriteTestFile puts a text on disk so that a reader can be given it
 * by path. The edits search for literal pieces of ValidProfile, spaces and line breaks included,
 * so a change to its layout, key order or values has to be carried into the cases that quote it.
 */
#pragma once
// Test support: a valid profile and the files made from it that every reader of profiles must
// refuse, each with the key its message names ("" when the file as a whole is at fault).

#include <string>
#include <vector>

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Writes `text` as the file `name` in `folder`; answers its path.
inline QString WriteTestFile(const QTemporaryDir& folder, const QString& name, const std::string& text)
{
    // The name is resolved inside the temporary folder, so the file goes when the caller's
    // QTemporaryDir does; the returned path is of use only until then.
    QFile file(folder.filePath(name));
    // WriteOnly empties a file of the same name, so a name can be used again for the next case.
    // Without the Text flag line ends are not translated. A failed open marks the test as failed
    // but does not leave the function: the path is still returned.
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    // The size is passed along, so the bytes go out as they are, with no text conversion and no
    // stop at a zero byte. The case that is not UTF-8 depends on this.
    file.write(text.data(), static_cast<qint64>(text.size()));
    // The QFile closes as it goes out of scope, which flushes what was written before the caller
    // opens the path.
    return file.fileName();
}

// Radio, callsign TEST, channel 3 manual over 0.5..4.5 V, channel 8 raw: accepted everywhere.
inline const std::string ValidProfile = R"({
  "format": "nimbrel-k5-profile",
  "version": 1,
  "transmission": {
    "mode": "radio",
    "delay": "15000",
    "dot": "100",
    "callsign": "TEST",
    "identifier": "",
    "delimiter": "comma",
    "baud": "9600"
  },
  "channels": [
    { "channel": 1, "used": true, "calculation": "temperature" },
    { "channel": 2, "used": false, "calculation": "temperature" },
    { "channel": 3, "used": true, "calculation": "manual",
      "calibration": { "x1": "0.5", "x2": "4.5", "y1": "0", "y2": "100" } },
    { "channel": 4, "used": false, "calculation": "temperature" },
    { "channel": 5, "used": false, "calculation": "temperature" },
    { "channel": 6, "used": false, "calculation": "temperature" },
    { "channel": 7, "used": false, "calculation": "temperature" },
    { "channel": 8, "used": false, "calculation": "raw" }
  ]
}
)";

// The table fills this by position, so the order of the members matters: Why, Text, Key, Reason.
struct TRefusedProfile {
    const char* Why;
    // A byte string and not a QString, since one case holds bytes that are not valid UTF-8.
    std::string Text;
    // Channels appear here both by number, from 1, and by array index, from 0: "channel 3
    // (channels[2]).calibration.y2".
    std::string Key;    // "" when the file as a whole is at fault
    std::string Reason; // what follows "KEY: "; "" where it depends on the JSON parser's wording
};

// ValidProfile with the first `from` replaced by `to`.
inline std::string ValidProfileWith(const std::string& from, const std::string& to)
{
    std::string text = ValidProfile;
    // Only the first match counts: replacing "used": true changes channel 1 and leaves channel 3,
    // which holds the same text, as it is.
    const auto at = text.find(from);
    // Text that is not found leaves the profile unchanged and therefore valid, so `from` must
    // match ValidProfile to the character.
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

// Some cases make two edits: they raise the version from 1 to 2, then replace at an offset found
// in ValidProfile itself. The offset still fits because "1" and "2" are equally long. The counts
// 30 and 13 are the lengths of the pieces replaced, "calculation": "temperature" } and "y2": "100"
// }, and must follow any change to those.
inline std::vector<TRefusedProfile> RefusedProfiles()
{
    // The start of channel 3's entry, used on both sides of the last case's replacement; the line
    // break and indentation after it must match ValidProfile.
    const std::string channel3 = R"({ "channel": 3, "used": true, "calculation": "manual",)";
    // Where the key's opening quote stands. It ends the kept part just below and starts the block
    // copied for "transmission twice".
    const auto transmission = ValidProfile.find(R"("transmission")");
    // Swaps the whole transmission object for a text. The tail begins at the line break before
    // "channels", so the result is still well-formed JSON and the wrong type is its only fault.
    const std::string transmissionAsText = ValidProfile.substr(0, transmission) + R"("transmission": "radio",)" +
                                           ValidProfile.substr(ValidProfile.find("\n  \"channels\""));
    return {
        {"truncated", ValidProfile.substr(0, ValidProfile.size() / 2), "", ""},
        {"not JSON", "format = nimbrel-k5-profile", "", ""},
        {"a number past every range", ValidProfileWith(R"("version": 1)", R"("version": 88E888888888888887)"), "",
         ""},
        {"not an object", "[1, 2]", "", "expected a JSON object"},
        {"not UTF-8", ValidProfileWith("TEST", "T\xC3\x28ST"), "", "not UTF-8 text"},
        {"another format", ValidProfileWith("nimbrel-k5-profile", "nimbrel-k6-profile"), "format",
         R"(expected the text "nimbrel-k5-profile", found the text "nimbrel-k6-profile")"},
        {"a newer version", ValidProfileWith(R"("version": 1)", R"("version": 3)"), "version",
         "expected the number 1 or 2, found the number 3"},
        {"version as text", ValidProfileWith(R"("version": 1)", R"("version": "1")"), "version",
         R"(expected the number 1 or 2, found the text "1")"},
        {"a record in a first-version profile",
         ValidProfileWith(R"("y2": "100" })", R"("y2": "100" }, "record": { "by": "A. Meyer" })"),
         "channel 3 (channels[2]).record", "unknown key"},
        {"a record on a standard channel",
         ValidProfileWith(R"("version": 1)", R"("version": 2)").replace(
             ValidProfile.find(R"("calculation": "temperature" })"), 30,
             R"("calculation": "temperature", "record": {} })"),
         "channel 1 (channels[0]).record", "unknown key"},
        {"an unknown record field",
         ValidProfileWith(R"("version": 1)", R"("version": 2)").replace(
             ValidProfile.find(R"("y2": "100" })"), 13, R"("y2": "100" }, "record": { "operator": "A" })"),
         "channel 3 (channels[2]).record.operator", "unknown key"},
        {"a record field as a number",
         ValidProfileWith(R"("version": 1)", R"("version": 2)").replace(
             ValidProfile.find(R"("y2": "100" })"), 13, R"("y2": "100" }, "record": { "date": 20261201 })"),
         "channel 3 (channels[2]).record.date", "expected a text, found the number 20261201"},
        {"missing key", ValidProfileWith("    \"dot\": \"100\",\n", ""), "transmission.dot", "missing"},
        {"extra key", ValidProfileWith(R"("version": 1,)", R"("version": 1, "comment": "",)"), "comment", "unknown key"},
        {"control character in an extra key", ValidProfileWith(R"("version": 1,)", R"("version": 1, "a\u0000b": 0,)"),
         R"(a\x00b)", "unknown key"},
        {"callsign twice", ValidProfileWith(R"("callsign": "TEST",)", R"("callsign": "TEST", "callsign": "X",)"),
         "transmission.callsign", "the key appears twice"},
        {"used twice", ValidProfileWith(R"("used": true,)", R"("used": true, "used": false,)"),
         "channel 1 (channels[0]).used", "the key appears twice"},
        {"calibration key twice", ValidProfileWith(R"("y2": "100")", R"("y2": "100", "x1": "0.5")"),
         "channel 3 (channels[2]).calibration.x1", "the key appears twice"},
        {"transmission twice",
         ValidProfileWith(R"(  "channels": [)", ValidProfile.substr(transmission, ValidProfile.find("  \"channels\"") - transmission) + R"(  "channels": [)"),
         "transmission", "the key appears twice"},
        {"transmission not an object", transmissionAsText, "transmission",
         R"(expected an object, found the text "radio")"},
        {"text as number", ValidProfileWith(R"("delay": "15000")", R"("delay": 15000)"), "transmission.delay",
         "expected a text, found the number 15000"},
        {"mode outside its set", ValidProfileWith(R"("mode": "radio")", R"("mode": "Radio")"), "transmission.mode",
         R"(expected one of "radio", "serial", found the text "Radio")"},
        {"baud outside the list", ValidProfileWith(R"("baud": "9600")", R"("baud": "4800")"), "transmission.baud",
         R"(expected one of "1200", "9600", "300", "1200 Inverted", "9600 Inverted", "300 Inverted", found the text "4800")"},
        {"used as text", ValidProfileWith(R"("used": true)", R"("used": "true")"), "channel 1 (channels[0]).used",
         R"(expected true or false, found the text "true")"},
        {"seven channels", ValidProfileWith("    { \"channel\": 7, \"used\": false, \"calculation\": \"temperature\" },\n", ""),
         "channels", "expected 8 channels, found 7"},
        {"channels out of order", ValidProfileWith(R"("channel": 2,)", R"("channel": 4,)"), "channel 2 (channels[1]).channel",
         "expected the number 2 (the channels in order), found the number 4"},
        {"channel 8 with a voltage calculation", ValidProfileWith(R"("calculation": "raw")", R"("calculation": "temperature")"),
         "channel 8 (channels[7]).calculation", R"(expected one of "raw", "manual", found the text "temperature")"},
        {"manual without calibration",
         ValidProfileWith(",\n      \"calibration\": { \"x1\": \"0.5\", \"x2\": \"4.5\", \"y1\": \"0\", \"y2\": \"100\" }", ""),
         "channel 3 (channels[2]).calibration", "missing"},
        {"calibration on a standard channel",
         ValidProfileWith(R"("calculation": "temperature" })", R"("calculation": "temperature", "calibration": {} })"),
         "channel 1 (channels[0]).calibration", "unknown key"},
        {"calibration value as number", ValidProfileWith(R"("y2": "100")", R"("y2": 100)"), "channel 3 (channels[2]).calibration.y2",
         "expected a text, found the number 100"},
        {"calibration the dialog refuses", ValidProfileWith(R"("y2": "100")", R"("y2": "70000")"),
         "channel 3 (channels[2]).calibration.y2",
         R"(Maximum calibrated value must be <= 65535, found the text "70000")"},
        {"volts with a comma", ValidProfileWith(R"("x1": "0.5")", R"("x1": "0,5")"), "channel 3 (channels[2]).calibration.x1",
         R"(Minimum voltage is not a number, found the text "0,5")"},
        {"no equation fits", ValidProfileWith(R"("y2": "100")", R"("y2": "65535")"),
         "channel 3 (channels[2]).calibration", "Cannot compute valid equation"},
        {"fit error too high", ValidProfileWith(channel3 + R"(
      "calibration": { "x1": "0.5", "x2": "4.5", "y1": "0", "y2": "100" })",
                                                channel3 + R"(
      "calibration": { "x1": "0", "x2": "5", "y1": "0", "y2": "50000" })"),
         "channel 3 (channels[2]).calibration", "Error in calculated equation is too high: 0.1241"},
    };
}

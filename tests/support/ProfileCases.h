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
    QFile file(folder.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.data(), static_cast<qint64>(text.size()));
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

struct TRefusedProfile {
    const char* Why;
    std::string Text;
    std::string Key;
};

// ValidProfile with the first `from` replaced by `to`.
inline std::string ValidProfileWith(const std::string& from, const std::string& to)
{
    std::string text = ValidProfile;
    const auto at = text.find(from);
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

inline std::vector<TRefusedProfile> RefusedProfiles()
{
    const std::string channel3 = R"({ "channel": 3, "used": true, "calculation": "manual",)";
    const auto transmission = ValidProfile.find(R"("transmission")");
    const std::string transmissionAsText = ValidProfile.substr(0, transmission) + R"("transmission": "radio",)" +
                                           ValidProfile.substr(ValidProfile.find("\n  \"channels\""));
    return {
        {"truncated", ValidProfile.substr(0, ValidProfile.size() / 2), ""},
        {"not JSON", "format = nimbrel-k5-profile", ""},
        {"not an object", "[1, 2]", ""},
        {"not UTF-8", ValidProfileWith("TEST", "T\xC3\x28ST"), ""},
        {"another format", ValidProfileWith("nimbrel-k5-profile", "nimbrel-k6-profile"), "format"},
        {"another version", ValidProfileWith(R"("version": 1)", R"("version": 2)"), "version"},
        {"version as text", ValidProfileWith(R"("version": 1)", R"("version": "1")"), "version"},
        {"missing key", ValidProfileWith("    \"dot\": \"100\",\n", ""), "transmission.dot"},
        {"extra key", ValidProfileWith(R"("version": 1,)", R"("version": 1, "comment": "",)"), "comment"},
        {"control character in an extra key", ValidProfileWith(R"("version": 1,)", R"("version": 1, "a\u0000b": 0,)"),
         R"(a\u0000b)"},
        {"callsign twice", ValidProfileWith(R"("callsign": "TEST",)", R"("callsign": "TEST", "callsign": "X",)"),
         "transmission.callsign"},
        {"used twice", ValidProfileWith(R"("used": true,)", R"("used": true, "used": false,)"), "channels[0].used"},
        {"calibration key twice", ValidProfileWith(R"("y2": "100")", R"("y2": "100", "x1": "0.5")"),
         "channels[2].calibration.x1"},
        {"transmission twice",
         ValidProfileWith(R"(  "channels": [)", ValidProfile.substr(transmission, ValidProfile.find("  \"channels\"") - transmission) + R"(  "channels": [)"),
         "transmission"},
        {"transmission not an object", transmissionAsText,
         "transmission"},
        {"text as number", ValidProfileWith(R"("delay": "15000")", R"("delay": 15000)"), "transmission.delay"},
        {"mode outside its set", ValidProfileWith(R"("mode": "radio")", R"("mode": "Radio")"), "transmission.mode"},
        {"baud outside the list", ValidProfileWith(R"("baud": "9600")", R"("baud": "4800")"), "transmission.baud"},
        {"used as text", ValidProfileWith(R"("used": true)", R"("used": "true")"), "channels[0].used"},
        {"seven channels", ValidProfileWith("    { \"channel\": 7, \"used\": false, \"calculation\": \"temperature\" },\n", ""),
         "channels"},
        {"channels out of order", ValidProfileWith(R"("channel": 2,)", R"("channel": 4,)"), "channels[1].channel"},
        {"channel 8 with a voltage calculation", ValidProfileWith(R"("calculation": "raw")", R"("calculation": "temperature")"),
         "channels[7].calculation"},
        {"manual without calibration",
         ValidProfileWith(",\n      \"calibration\": { \"x1\": \"0.5\", \"x2\": \"4.5\", \"y1\": \"0\", \"y2\": \"100\" }", ""),
         "channels[2].calibration"},
        {"calibration on a standard channel",
         ValidProfileWith(R"("calculation": "temperature" })", R"("calculation": "temperature", "calibration": {} })"),
         "channels[0].calibration"},
        {"calibration value as number", ValidProfileWith(R"("y2": "100")", R"("y2": 100)"), "channels[2].calibration.y2"},
        {"calibration the dialog refuses", ValidProfileWith(R"("y2": "100")", R"("y2": "70000")"),
         "channels[2].calibration.y2"},
        {"volts with a comma", ValidProfileWith(R"("x1": "0.5")", R"("x1": "0,5")"), "channels[2].calibration.x1"},
        {"no equation fits", ValidProfileWith(R"("y2": "100")", R"("y2": "65535")"), "channels[2].calibration"},
        {"fit error too high", ValidProfileWith(channel3 + R"(
      "calibration": { "x1": "0.5", "x2": "4.5", "y1": "0", "y2": "100" })",
                                                channel3 + R"(
      "calibration": { "x1": "0", "x2": "5", "y1": "0", "y2": "50000" })"),
         "channels[2].calibration"},
    };
}

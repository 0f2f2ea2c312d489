// The profile reader and writer in-process: the bytes written for a setup read back to the same setup
// and the same bytes, whatever the decimal separator; a broken file is refused whole, naming its key;
// files that are no profile are refused unread, and a failed save leaves the old file.

#include "Profile.h"
#include "ProfileCases.h"

#include "CalibrationRules.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The message of the profile error `read` raises; the empty text when it raises none.
template <typename TError>
std::string Refusal(const std::function<void()>& read)
{
    // Only TError is caught here. An exception of another type leaves the helper and fails the
    // running test, so it cannot pass for the expected refusal.
    try {
        read();
    } catch (const TError& e) {
        return e.Message();
    }
    return {};
}

QByteArray Valid()
{
    // The same bytes serve as input and as expected output, so ValidProfile has to be spelled
    // exactly as the writer spells it, down to order and spacing.
    return QByteArray::fromStdString(ValidProfile);
}

TEST(ProfileFile, WritesTheBytesItReadWithEitherDecimalSeparator)
{
    for (const std::string separator : {".", ","}) {
        SCOPED_TRACE(separator);
        const TProfile read = ParseProfile(Valid(), separator);
        // The window shows calibration texts with the locale's separator; the file keeps ".".
        EXPECT_EQ(read.Channels[2]->X1, separator == "." ? "0.5" : "0,5");
        EXPECT_EQ(read.Channels[2]->CalcType, ctManual);
        EXPECT_EQ(read.Transmission.Callsign, "TEST");
        // The separator has to be the one used for reading: with "," the text "0,5" in memory must
        // go back to "0.5", or the bytes differ from the input.
        EXPECT_EQ(ProfileBytes(read.Transmission, read.Channels, separator), Valid());
    }
}

// A calibration record makes the file version 2 and reads back field for field, texts exactly as
// typed; without one the file stays version 1, which older programmers read. A record on a channel
// that is not manual is not written: it describes no calibration of the operator's.
TEST(ProfileFile, ACalibrationRecordIsKeptAndOnlyItRaisesTheVersion)
{
    const std::string recorded = ValidProfileWith(R"("version": 1)", R"("version": 2)");
    const std::string withRecord = std::string(recorded).replace(
        recorded.find(R"("y2": "100" })"), 13,
        "\"y2\": \"100\" },\n      \"record\": { \"date\": \"2026-12-01\", \"reference\": \"Fluke 87V\", "
        "\"certificate\": \"DKD-K-4711\", \"note\": \"line 1\\nline \\\"2\\\"\" }");
    for (const std::string separator : {".", ","}) {
        SCOPED_TRACE(separator);
        const TProfile read = ParseProfile(QByteArray::fromStdString(withRecord), separator);
        const TCalibrationRecord expected{"2026-12-01", "Fluke 87V", "DKD-K-4711", "", "line 1\nline \"2\""};
        EXPECT_EQ(read.Channels[2]->Record, expected);
        EXPECT_TRUE(read.Channels[0]->Record.Empty());
        EXPECT_EQ(ProfileBytes(read.Transmission, read.Channels, separator).toStdString(), withRecord);

        read.Channels[2]->Record = {};
        read.Channels[0]->Record.By = "kept only while manual";
        EXPECT_EQ(ProfileBytes(read.Transmission, read.Channels, separator), Valid());
    }
}

TEST(ProfileFile, TheStartStateSurvivesAFileAsItIs)
{
    const TSetup start = StartSetup();
    const QByteArray bytes = ProfileBytes(start.Transmission, start.Channels, ".");
    const TProfile read = ParseProfile(bytes, ".");
    // Equal bytes show only that what the writer puts down survives. A field it left out would be
    // missing from both sides, so the lines below compare some fields with the start state
    // directly.
    EXPECT_EQ(ProfileBytes(read.Transmission, read.Channels, "."), bytes);
    EXPECT_EQ(read.Transmission.Delay, start.Transmission.Delay);
    for (size_t k = 0; k < start.Channels.size(); ++k) {
        EXPECT_EQ(read.Channels[k]->Used, start.Channels[k]->Used) << k;
        EXPECT_EQ(read.Channels[k]->CalcType, start.Channels[k]->CalcType) << k;
    }
}

TEST(ProfileFile, RefusesEveryBrokenFileWholeNamingItsKey)
{
    for (const auto& refused : RefusedProfiles()) {
        SCOPED_TRACE(refused.Why);
        const std::string message =
            Refusal<EProfileRefused>([&] { ParseProfile(QByteArray::fromStdString(refused.Text), "."); });
        // An empty message means the broken text was accepted. The assertion ends the whole test
        // there, so later cases do not run.
        ASSERT_FALSE(message.empty()) << "taken";
        if (!refused.Key.empty()) {
            // The 2 counts the colon and the space after the key, so a longer key that merely
            // begins with this one does not match.
            EXPECT_EQ(message.substr(0, refused.Key.size() + 2), refused.Key + ": ") << message;
        }
        EXPECT_EQ(message.find('\n'), std::string::npos) << message;
    }
}

TEST(ProfileFile, RefusesWhatIsNoFileUnreadNamingThePath)
{
#ifdef _WIN32
    // A device name is no file to Windows: refused unread, for whatever reason the system gives.
    const QString device = "NUL";
    const std::string deviceReason;
#else
    const QString device = "/dev/null";
    const std::string deviceReason = "not a regular file";
#endif
    QTemporaryDir folder;
    const QString large = WriteTestFile(folder, "large.k5p", std::string(MaxProfileBytes + 1, ' '));
    const struct {
        QString Path;
        std::string Reason;
    } cases[] = {
        {folder.path(), "not a regular file"},
        {device, deviceReason},
        {large, "larger than 1 MiB, not a profile"},
        {folder.filePath("missing.k5p"), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Path.toStdString());
        const std::string message = Refusal<EProfileUnreadable>([&] { ReadProfile(c.Path, "."); });
        EXPECT_EQ(message.substr(0, c.Path.size() + 2), c.Path.toStdString() + ": ") << message;
        EXPECT_GT(message.size(), c.Path.size() + 2) << "a reason follows";
        if (!c.Reason.empty()) {
            EXPECT_EQ(message.substr(c.Path.size() + 2), c.Reason);
        }
    }
}

TEST(ProfileFile, AFailedSaveSaysWhyAndLeavesWhatWasThere)
{
    QTemporaryDir folder;
    const TProfile read = ParseProfile(Valid(), ".");
    // Two ways to fail: the parent folder "gone" is never created, and the second target name is
    // already taken by a folder.
    const QString gone = folder.filePath("gone/site.k5p");
    const QString aFolder = folder.filePath("site.k5p");
    ASSERT_TRUE(QDir(folder.path()).mkdir("site.k5p"));
    for (const QString& path : {gone, aFolder}) {
        SCOPED_TRACE(path.toStdString());
        const std::string message =
            Refusal<EProfileNotSaved>([&] { WriteProfile(path, read.Transmission, read.Channels, "."); });
        EXPECT_EQ(message.substr(0, path.size() + 2), path.toStdString() + ": ") << message;
        EXPECT_GT(message.size(), path.size() + 2) << "a reason follows";
    }
    EXPECT_FALSE(QFileInfo::exists(gone));
    EXPECT_TRUE(QFileInfo(aFolder).isDir());
    // Folders are listed as well as files, so a "gone" folder created on the way would show up
    // here too.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"site.k5p"})
        << "no temporary file stays";
}

TEST(ProfileFile, ASaveReplacesTheWholeFile)
{
    QTemporaryDir folder;
    const TProfile read = ParseProfile(Valid(), ".");
    // The old content shares nothing with a profile, so any of it left before or after the new
    // text breaks the comparison of the whole file.
    const QString path = WriteTestFile(folder, "site.k5p", std::string(4096, 'x'));
    WriteProfile(path, read.Transmission, read.Channels, ".");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), Valid());
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"site.k5p"}) << "no temporary file stays";
}

} // namespace

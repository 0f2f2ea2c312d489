// --calibration N=FIELD:TEXT run as processes: the record goes into a saved profile and comes back from
// it, never changes the setup string, and every malformed option is a usage error that writes nothing.

#include "Processes.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

std::string Contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string("(none)");
}

const QStringList Manual3{"encode", "--callsign", "TEST", "--channel", "3=manual:0.5:4.5:0:100"};

TEST(CalibrationRecord, IsSavedInTheProfileReadBackAndNeverSent)
{
    QTemporaryDir folder;
    const QString site = folder.filePath("site.k5p");
    const TFinishedRun plain = RunCli(Manual3);
    ASSERT_EQ(plain.ExitCode, 0) << plain.Err;
    const TFinishedRun saved =
        RunCli(Manual3 + QStringList{"--calibration", "3=by:A. Meyer, site 2", "--calibration", "3=reference:Fluke 87V",
                                     "--calibration", "3=date:2026-12-01", "--save-profile", site});
    ASSERT_EQ(saved.ExitCode, 0) << saved.Err;
    EXPECT_EQ(saved.Out, plain.Out) << "the setup string does not change with the record";
    const std::string file = Contents(site);
    EXPECT_NE(file.find("\"version\": 2,"), std::string::npos) << file;
    EXPECT_NE(file.find("\"record\": { \"date\": \"2026-12-01\", \"by\": \"A. Meyer, site 2\", \"reference\": \"Fluke 87V\" }"),
              std::string::npos)
        << file;

    // Read back and saved again, the record is the same; a field given on top replaces its text, an
    // empty one clears it.
    const QString again = folder.filePath("again.k5p");
    ASSERT_EQ(RunCli({"encode", "--callsign", "TEST", "--profile", site, "--save-profile", again}).ExitCode, 0);
    EXPECT_EQ(Contents(again), file);
    ASSERT_EQ(RunCli({"encode", "--callsign", "TEST", "--profile", site, "--calibration", "3=by:B. Kraus", "--calibration", "3=date:",
                      "--save-profile", again})
                  .ExitCode,
              0);
    EXPECT_NE(Contents(again).find("\"record\": { \"by\": \"B. Kraus\", \"reference\": \"Fluke 87V\" }"), std::string::npos)
        << Contents(again);

    // A new calibration of the channel drops the record of the old one; with no record left the file is
    // version 1 again, which older programmers read.
    ASSERT_EQ(RunCli({"encode", "--callsign", "TEST", "--profile", site, "--channel", "3=manual:0.5:4.5:0:200", "--save-profile", again})
                  .ExitCode,
              0);
    EXPECT_EQ(Contents(again).find("\"record\""), std::string::npos) << Contents(again);
    EXPECT_NE(Contents(again).find("\"version\": 1,"), std::string::npos) << Contents(again);
}

TEST(CalibrationRecord, MalformedOptionsAreUsageErrorsThatWriteNothing)
{
    struct Case {
        QStringList Options;
        std::string Reason;
    };
    const Case cases[] = {
        {{"--calibration", "3=by:A"}, "channel 3 is not manual"},
        {{"--channel", "3=manual:0.5:4.5:0:100", "--calibration", "9=by:A"}, "expected N=FIELD:TEXT with N from 1 to 8"},
        {{"--channel", "3=manual:0.5:4.5:0:100", "--calibration", "3=by"}, "expected N=FIELD:TEXT with N from 1 to 8"},
        {{"--channel", "3=manual:0.5:4.5:0:100", "--calibration", "by:A"}, "expected N=FIELD:TEXT with N from 1 to 8"},
        {{"--channel", "3=manual:0.5:4.5:0:100", "--calibration", "3=operator:A"},
         "unknown field (expected date, by, reference, certificate, note)"},
        {{"--channel", "3=manual:0.5:4.5:0:100", "--calibration", "3=by:A", "--calibration", "3=by:B"},
         "the field is given twice for channel 3"},
        {{"--channel", "3=manual:0.5:4.5:0:100", "--channel", "3=temperature", "--calibration", "3=by:A"},
         "channel 3 is not manual"},
    };
    QTemporaryDir folder;
    const QString site = folder.filePath("site.k5p");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Options.join(' ').toStdString());
        const TFinishedRun run = RunCli(QStringList{"encode", "--callsign", "TEST"} + c.Options + QStringList{"--save-profile", site});
        EXPECT_EQ(run.ExitCode, 64);
        EXPECT_EQ(run.Out, "");
        const std::string option = c.Options[c.Options.size() - 1].toStdString();
        EXPECT_NE(run.Err.find("invalid --calibration '" + option + "': " + c.Reason + "\n"), std::string::npos) << run.Err;
        EXPECT_FALSE(QFile::exists(site));
    }
}

}  // namespace

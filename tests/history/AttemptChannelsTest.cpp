// What each transmitted channel got and how a manual one was calibrated, kept with the attempt: a
// version-2 history lists as it stands (also read-only) and is brought up by the next programmer, its
// rows kept without channels; history --json and trace show the new rows' channels, outside texts
// escaped where people read them.

#include <sys/stat.h>

#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "HistoryRuns.h"
#include "ShownText.h"

namespace {

// Sent through the command line, the database, JSON and the trace. The two bytes C3 BC are one
// valid UTF-8 letter that must survive, while ESC "[2K" would erase a terminal line, the carriage
// return would overwrite it, and the quotes need escaping in JSON.
const std::string HostileBy = "A. M\xC3\xBCller\x1b[2K\r\"ok\"";

TEST(AttemptChannels, ASecondVersionHistoryListsAsItIsAndGainsTheChannels)
{
    QTemporaryDir folder;
    const QString history = folder.filePath("history.sqlite");
    WriteOlderHistory(history, 2);
    // With the file at 0444 and the folder at 0555, the reader can neither change the history nor
    // create a journal beside it. Mode bits do not bind root, hence the unprivileged run below;
    // 0555 also opens the folder, which QTemporaryDir makes for its owner alone, to another user.
    ASSERT_EQ(chmod(history.toLocal8Bit().constData(), 0444), 0);
    ASSERT_EQ(chmod(folder.path().toLocal8Bit().constData(), 0555), 0);
    const std::string before = Bytes(history);
    const TFinishedRun readOnly = RunUnprivileged({"history", "--json"}, history);
    ASSERT_EQ(readOnly.ExitCode, 0) << readOnly.Err;
    const QJsonArray old = QJsonDocument::fromJson(QByteArray::fromStdString(readOnly.Out)).array();
    ASSERT_EQ(old.size(), 1);
    EXPECT_EQ(old[0].toObject()["callsign"], "OLD");
    EXPECT_EQ(old[0].toObject()["channels"], QJsonArray());
    EXPECT_EQ(Bytes(history), before) << "reading leaves a second version as it is";
    // Programming has to write both the file and its journal, and the temporary folder can only be
    // emptied at the end once it is writable again.
    ASSERT_EQ(chmod(folder.path().toLocal8Bit().constData(), 0755), 0);
    ASSERT_EQ(chmod(history.toLocal8Bit().constData(), 0644), 0);

    TSimProcess sim;
    const TFinishedRun programmed =
        Program(history, sim.Port(),
                {"--channel", "3=manual:0.5:4.5:0:100", "--channel", "8=on", "--calibration", "3=date:2026-12-01",
                 "--calibration", "3=by:" + QString::fromStdString(HostileBy), "--calibration",
                 "3=certificate:DKD-K-4711:2026", "--calibration", "3=note:"});
    ASSERT_EQ(programmed.ExitCode, 0) << programmed.Err;
    // Opened read-only, so the check cannot itself bring the schema up; the version found was left
    // by the programming run.
    EXPECT_EQ(TSqliteDatabase(history.toStdString(), TSqliteDatabase::TAccess::ReadOnly).Integer("PRAGMA user_version"),
              HistorySchemaVersion);
    EXPECT_EQ(IntegrityCheck(history), "ok");

    // Rows come newest first: rows[0] is the attempt just programmed and rows[1] the one from the
    // older file.
    const QJsonArray rows = HistoryJson(history);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[1].toObject()["channels"], QJsonArray()) << "the older attempt is kept without channels";
    const QJsonArray channels = rows[0].toObject()["channels"].toArray();
    ASSERT_EQ(channels.size(), 3) << "channels 1, 3 and 8 are transmitted";
    // Builds a whole object to compare against, so that an extra or a missing key fails as well as
    // a wrong value.
    const auto object = [](std::initializer_list<std::pair<QString, QJsonValue>> values) {
        QJsonObject o;
        for (const auto& [key, value] : values)
            o.insert(key, value);
        return o;
    };
    // Null is not the same as Undefined, which a const QJsonObject gives for a key it lacks.
    // Comparing manual["reference"] with this therefore also proves that the key is present.
    const QJsonValue none(QJsonValue::Null);
    EXPECT_EQ(channels[0].toObject(), object({{"channel", 1}, {"calculation", "temperature"}, {"multiplier", -50},
                                              {"offset", 50971}, {"divisor", 117}, {"date", none}, {"by", none},
                                              {"reference", none}, {"certificate", none}, {"note", none}}));
    const QJsonObject manual = channels[1].toObject();
    EXPECT_EQ(manual["channel"], 3);
    EXPECT_EQ(manual["calculation"], "manual");
    EXPECT_EQ(manual["date"], "2026-12-01");
    EXPECT_EQ(manual["by"].toString().toStdString(), HostileBy) << "JSON keeps the text exactly";
    EXPECT_EQ(manual["certificate"], "DKD-K-4711:2026") << "the text after the first colon is the field's";
    EXPECT_EQ(manual["reference"], none);
    EXPECT_EQ(manual["note"], none) << "an empty text clears the field";
    EXPECT_EQ(channels[2].toObject()["calculation"], "raw");
    EXPECT_EQ(channels[2].toObject()["by"], none);

    // The equation recorded is the one the setup string carries: programming the same channel without a
    // record sends the same setup.
    const TFinishedRun plain = Program(history, sim.Port(), {"--channel", "3=manual:0.5:4.5:0:100", "--channel", "8=on"});
    // This third attempt becomes three[0] and the recorded one moves to three[1]. Equal setups
    // show that the calibration record stays out of what is sent to the device.
    ASSERT_EQ(plain.ExitCode, 0) << plain.Err;
    const QJsonArray three = HistoryJson(history);
    EXPECT_EQ(three[0].toObject()["setup"], three[1].toObject()["setup"]);
    const QJsonObject unrecorded = three[0].toObject()["channels"].toArray()[1].toObject();
    for (const char* key : {"multiplier", "offset", "divisor"})
        EXPECT_EQ(unrecorded[key], manual[key]) << key;
    EXPECT_EQ(unrecorded["by"], none);

    // Attempt 1 is the row from the older file, 2 the one with the calibration record and 3 the
    // plain one.
    const TFinishedRun trace = RunToEnd(NIMBREL_K5_CLI, {"trace", "2"}, Environment(history));
    ASSERT_EQ(trace.ExitCode, 0) << trace.Err;
    // The numbers are taken from the JSON, so both outputs must agree on the equation. The
    // reference and the note are unset and must leave no label behind; ESC in the name appears as
    // the four characters \x1b.
    const std::string line = "Channel 3: manual, multiplier " + std::to_string(manual["multiplier"].toInt()) + ", offset " +
                             std::to_string(manual["offset"].toInt()) + ", divisor " +
                             std::to_string(manual["divisor"].toInt()) + "; Calibrated on: 2026-12-01; Calibrated by: " +
                             ShownText(HostileBy) + "; Certificate number: DKD-K-4711:2026\n";
    // The leading newline ties the match to the start of a line. Channel 3 must follow channel 1
    // directly, so a line for the unused channel 2, or calibration text after channel 1, would
    // fail here.
    EXPECT_NE(trace.Out.find("\nChannel 1: temperature, multiplier -50, offset 50971, divisor 117\n" + line),
              std::string::npos)
        << trace.Out;
    EXPECT_EQ(trace.Out.find('\x1b'), std::string::npos) << "an outside text cannot act on the terminal";
}

}  // namespace

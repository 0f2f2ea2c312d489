// nimbrel-k5 fit --table: what the sonde sends for each reading, run as a process the way scripts read it.

#include "Processes.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <string>

namespace {

TFinishedRun Cli(const QStringList& arguments)
{
    return RunCli(arguments);
}

long Lines(const std::string& text)
{
    return std::count(text.begin(), text.end(), '\n');
}

} // namespace

// (1 x reading - 100) / 20 against the line through 100 Hz -> 0 and 20000 Hz -> 1000: below 100 Hz the
// numerator is negative, and the division truncates toward zero there ((1 x 99 - 100) / 20 sends 0).
TEST(FitTable, CsvHoldsEveryColumnAsData)
{
    const auto run = Cli({"fit", "frequency", "100", "20000", "0", "1000", "--table", "--step", "99", "--csv"});
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    EXPECT_EQ(run.Err, "");
    const QStringList records = QString::fromStdString(run.Out).split("\r\n");
    ASSERT_EQ(records.size(), 1 + 253 + 1 + 1) << "heading, 0 to 24948, 25000, and the end";
    EXPECT_EQ(records[0], "reading,input,exact,sent,deviation,representable");
    EXPECT_EQ(records.last(), "");
    struct Row {
        const char* Fields;   // every field but the deviation, which the line gives only to rounding
        double Deviation;
    };
    const std::pair<int, Row> rows[] = {
        {1, {"0,0,-5,-5,false", 0.0251256}},           // the line: -5.025
        {2, {"99,99,-0.05,0,false", 0.0502513}},       // -0.05 sends 0: truncated toward zero
        {3, {"198,198,4.9,4,true", -0.9246231}},
        {254, {"25000,25000,1245,1245,true", -6.2562814}}, // the top reading ends it
    };
    for (const auto& [index, row] : rows) {
        SCOPED_TRACE(row.Fields);
        QStringList fields = records[index].split(',');
        ASSERT_EQ(fields.size(), 6);
        const QString deviation = fields.takeAt(4);
        EXPECT_EQ(fields.join(','), row.Fields);
        EXPECT_NEAR(deviation.toDouble(), row.Deviation, 1e-6);
    }
}

// Every converter step of a voltage channel, every 100 Hz of the frequency channel, or every Nth reading;
// the top reading always ends the table.
TEST(FitTable, StepsChooseTheReadings)
{
    struct Case {
        QStringList Arguments;
        int Rows;
        int Second; // the reading in the second row
    };
    const Case cases[] = {
        {{"voltage", "0", "5", "0", "5000"}, 1024, 1},
        {{"voltage", "0", "5", "0", "5000", "--step", "1023"}, 2, 1023},
        {{"voltage", "0", "5", "0", "5000", "--step", "100"}, 12, 100}, // 0 to 1000, then 1023
        {{"frequency", "0", "25000", "0", "1000"}, 251, 100},
        {{"frequency", "0", "25000", "0", "1000", "--step", "7"}, 3573, 7}, // 0 to 24997, then 25000
        {{"frequency", "0", "25000", "0", "1000", "--step", "25000"}, 2, 25000},
        {{"frequency", "0", "25000", "0", "1000", "--step", "1"}, 25001, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Arguments.join(' ').toStdString());
        const auto run = Cli(QStringList{"fit", "--table", "--json"} + c.Arguments);
        ASSERT_EQ(run.ExitCode, 0) << run.Err;
        EXPECT_EQ(Lines(run.Out), 1);
        const QJsonArray rows = QJsonDocument::fromJson(QByteArray::fromStdString(run.Out)).array();
        ASSERT_EQ(rows.size(), c.Rows);
        EXPECT_EQ(rows[1]["reading"].toInt(), c.Second);
        EXPECT_EQ(rows.last()["reading"].toInt(), c.Arguments[0] == "voltage" ? 1023 : 25000);
        EXPECT_EQ(QStringList(rows[0].toObject().keys()).size(), 6);

        const auto csv = Cli(QStringList{"fit", "--table", "--csv"} + c.Arguments);
        EXPECT_EQ(Lines(csv.Out), c.Rows + 1) << "a heading and one row per reading";
        const auto text = Cli(QStringList{"fit", "--table"} + c.Arguments);
        EXPECT_EQ(Lines(text.Out), c.Rows + 1);
    }
}

// One row of the JSON table: volts as data, and a reading the equation cannot represent.
TEST(FitTable, JsonRowsCarryTheReadingsValues)
{
    const auto run = Cli({"fit", "voltage", "0.5", "4.5", "0", "100", "--table", "--json"});
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    const QJsonArray rows = QJsonDocument::fromJson(QByteArray::fromStdString(run.Out)).array();
    ASSERT_EQ(rows.size(), 1024);
    // 38 x 0 - 3887 = -3887: -12.498 truncated toward zero, outside 0..65535.
    const QJsonObject first = rows[0].toObject();
    EXPECT_EQ(first.keys(), (QStringList{"deviation", "exact", "input", "reading", "representable", "sent"}));
    EXPECT_EQ(first["reading"].toInt(), 0);
    EXPECT_EQ(first["input"].toDouble(), 0);
    EXPECT_NEAR(first["exact"].toDouble(), -12.498, 0.001);
    EXPECT_EQ(first["sent"].toInt(), -12);
    EXPECT_NEAR(first["deviation"].toDouble(), 0.5, 1e-9); // the line's -12.5
    EXPECT_FALSE(first["representable"].toBool());
    const QJsonObject at757 = rows[757].toObject();
    EXPECT_DOUBLE_EQ(at757["input"].toDouble(), 757 * 5.0 / 1023);
    EXPECT_EQ(at757["sent"].toInt(), 79);
    EXPECT_NEAR(at757["deviation"].toDouble(), -0.99756, 0.00001);
    EXPECT_TRUE(at757["representable"].toBool());
    EXPECT_FALSE(rows[102]["representable"].toBool());
    EXPECT_TRUE(rows[103]["representable"].toBool());
}

// Options of the table without it, a step outside 1 to the top reading, or two formats: one line, exit 64,
// nothing on standard output.
TEST(FitTable, MalformedTableOptionsExit64)
{
    struct Case {
        QStringList Arguments;
        std::string Err;
    };
    const Case cases[] = {
        {{"voltage", "0", "5", "0", "5000", "--step", "2"}, "nimbrel-k5 fit: --step is only for --table\n"},
        {{"voltage", "0", "5", "0", "5000", "--csv"}, "nimbrel-k5 fit: --csv is only for --table\n"},
        {{"voltage", "0", "5", "0", "5000", "--table", "--step", "0"},
         "nimbrel-k5 fit: invalid value for --step: '0' (expected 1 to 1023)\n"},
        {{"voltage", "0", "5", "0", "5000", "--table", "--step", "1024"},
         "nimbrel-k5 fit: invalid value for --step: '1024' (expected 1 to 1023)\n"},
        {{"frequency", "0", "25000", "0", "1000", "--table", "--step", "25001"},
         "nimbrel-k5 fit: invalid value for --step: '25001' (expected 1 to 25000)\n"},
        {{"frequency", "0", "25000", "0", "1000", "--table", "--step", "-5"},
         "nimbrel-k5 fit: invalid value for --step: '-5' (expected 1 to 25000)\n"},
        {{"frequency", "0", "25000", "0", "1000", "--table", "--step", "1.5"},
         "nimbrel-k5 fit: invalid value for --step: '1.5' (expected 1 to 25000)\n"},
        {{"frequency", "0", "25000", "0", "1000", "--table", "--step"}, "nimbrel-k5 fit: Missing value after '--step'.\n"},
        {{"frequency", "0", "25000", "0", "1000", "--table", "--csv", "--json"},
         "nimbrel-k5 fit: --json and --csv cannot be used together\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Arguments.join(' ').toStdString());
        const auto run = Cli(QStringList{"fit"} + c.Arguments);
        EXPECT_EQ(run.ExitCode, 64);
        EXPECT_EQ(run.Out, "");
        EXPECT_EQ(run.Err, c.Err);
    }
}

// A calibration the fit refuses or cannot fit prints no table, as it prints no equation.
TEST(FitTable, RefusedCalibrationPrintsNoTable)
{
    const auto refused = Cli({"fit", "voltage", "-1", "5", "0", "100", "--table"});
    EXPECT_EQ(refused.ExitCode, 2);
    EXPECT_EQ(refused.Out, "");
    const auto none = Cli({"fit", "frequency", "0", "25000", "0", "65535", "--table", "--csv"});
    EXPECT_EQ(none.ExitCode, 3);
    EXPECT_EQ(none.Out, "");
}

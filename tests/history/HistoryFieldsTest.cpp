// How an attempt is written out: RFC 4180 CSV and the words of the list.

#include <gtest/gtest.h>

#include "HistoryFields.h"

namespace {

constexpr std::size_t Port = 5;  // a text field

// The record of an attempt whose only values are `port` and an "ended" of "z".
std::string RecordWithPort(const std::string& port)
{
    THistoryValues values;
    values[Port] = port;
    values[2] = "z";
    return CsvRecord(values);
}

std::string RecordOf(const std::string& portField)
{
    return ",,z,,," + portField + std::string(HistoryKeys.size() - Port - 1, ',') + "\r\n";
}

}  // namespace

TEST(HistoryFields, CsvQuotesOnlyWhatMustBeQuoted)
{
    struct Case {
        const char* Field;
        const char* Written;
    };
    // RFC 4180, section 2: fields with commas, double quotes or line breaks are enclosed in double
    // quotes, and a double quote inside is doubled.
    const Case cases[] = {
        {"K5P:TNNNNNNN", "K5P:TNNNNNNN"},
        {"", ""},
        {"a,b", "\"a,b\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"two\nlines", "\"two\nlines\""},
        {"cr\r", "\"cr\r\""},
        {"Grüße ; 'x'", "Grüße ; 'x'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Field);
        EXPECT_EQ(RecordWithPort(c.Field), RecordOf(c.Written));
    }
    EXPECT_EQ(HistoryCsvHeader(), "id,started,ended,program,version,port,device,result,message,mode,callsign,identifier,"
                                  "setup,configuration,profile,sonde,operator,station,flight,note\r\n");
}

// OWASP's CSV injection advice: a text that a spreadsheet would start evaluating gets a leading "'";
// the same character inside a text is harmless and stays.
TEST(HistoryFields, CsvTextsThatASpreadsheetWouldEvaluateBeginWithAQuote)
{
    struct Case {
        const char* Field;
        const char* Written;
    };
    const Case cases[] = {
        {"=1+1", "'=1+1"},
        {"@SUM(1+9)", "'@SUM(1+9)"},
        {"+49 30", "'+49 30"},
        {"-2+3", "'-2+3"},
        {"=HYPERLINK(\"http://x.example\",\"COM1\")", "\"'=HYPERLINK(\"\"http://x.example\"\",\"\"COM1\"\")\""},
        {"\t=1", "'\t=1"},
        {"\r=1", "\"'\r=1\""},
        {"a=1+1", "a=1+1"},
        {" =1", " =1"},
        {"'=1", "'=1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Field);
        EXPECT_EQ(RecordWithPort(c.Field), RecordOf(c.Written));
    }
}

// Every text key is neutralised, the id and the times never: they are numbers and times a spreadsheet
// should read as such.
TEST(HistoryFields, CsvNeutralisesEveryTextButNeverTheIdOrTheTimes)
{
    for (std::size_t i = 0; i < HistoryKeys.size(); ++i) {
        SCOPED_TRACE(HistoryKeys[i]);
        THistoryValues values;
        values[i] = "-1";
        const std::string record = CsvRecord(values);
        const std::string expected = i < 3 ? "-1" : "'-1";
        EXPECT_EQ(record, std::string(i, ',') + expected + std::string(HistoryKeys.size() - i - 1, ',') + "\r\n");
    }
}

TEST(HistoryFields, AnAttemptWithoutEndIsUnfinished)
{
    THistoryEntry entry;
    entry.Attempt.Identifier = "K5-01";
    EXPECT_EQ(ShownResult(entry), "unfinished");
    EXPECT_EQ(ShownName(entry), "K5-01");
    entry.Ended = "2026-12-16T07:41:18.100Z";
    entry.Result = "no response";
    EXPECT_EQ(ShownResult(entry), "no response");
}

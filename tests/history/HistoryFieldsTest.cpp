// How an attempt is written out: RFC 4180 CSV and the words of the list.

#include <gtest/gtest.h>

#include "HistoryFields.h"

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
        THistoryValues values;
        values[0] = c.Field;
        values[2] = "z";
        EXPECT_EQ(CsvRecord(values), std::string(c.Written) + ",," + "z" + std::string(HistoryKeys.size() - 3, ',') + "\r\n");
    }
    EXPECT_EQ(HistoryCsvHeader(), "id,started,ended,program,version,port,device,result,message,mode,callsign,identifier,"
                                  "setup,configuration,profile\r\n");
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

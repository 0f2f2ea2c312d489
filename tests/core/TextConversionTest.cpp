/*
 * Checks the conversions between text and numbers, along with the hexadecimal, assertion-message
 * and separator-advice helpers, against literal expected results. Most tests walk a table of rows,
 * where an empty optional stands for a refused text, and a scoped trace names the row so that a
 * failure can be found. Separators are passed in as arguments, so these tests do not depend on the
 * user's locale. The rounding-mode test is the one that changes state shared by the process, and
 * it puts the mode back before it checks its results.
 */
#include "Exception.h"
#include "TextConversion.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

namespace {

struct TIntRow {
    const char* Text;
    // An empty optional means the text must be refused, which keeps a refusal distinct from a
    // valid 0.
    std::optional<int32_t> Expected;
};

// The accepted form is blanks, then one optional sign, then an optional hexadecimal prefix, then
// digits up to the end of the text. The sign goes before the prefix: "-0x10" is -16, while "$-1"
// is refused. "-$80000000" has the magnitude 2147483648, one more than a positive int32_t can
// hold, so the range must be judged with the sign applied.
TEST(TextToInt, ReadsTheOperatorsIntegerForms)
{
    const TIntRow rows[] = {
        {"15000", 15000},
        {"0", 0},
        {"-0", 0},
        {"+7", 7},
        {"-42", -42},
        {"007", 7},
        {"   100", 100},  // leading blanks are skipped
        {" -$1F", -31},
        // Hexadecimal prefixes, in either case, with digits in either case.
        {"$FF", 255},
        {"$ff", 255},
        {"x1f", 31},
        {"X1F", 31},
        {"0x00ff", 255},
        {"0XFF", 255},
        {"-0x10", -16},
        {"+$10", 16},
        // The 32-bit range, both ends and one past them.
        {"2147483647", 2147483647},
        {"-2147483648", std::numeric_limits<int32_t>::min()},
        {"$7FFFFFFF", 2147483647},
        {"-$80000000", std::numeric_limits<int32_t>::min()},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"99999999999999999999", std::nullopt},
        // Nothing may follow the digits, and there must be digits.
        {"100 ", std::nullopt},
        {"12abc", std::nullopt},
        {"1.5", std::nullopt},
        {"1e3", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"-", std::nullopt},
        {"+", std::nullopt},
        {"$", std::nullopt},
        {"x", std::nullopt},
        {"0x", std::nullopt},
        {"--1", std::nullopt},
        {"+-1", std::nullopt},
        {"- 1", std::nullopt},
        {"$-1", std::nullopt},
        {"0x$1", std::nullopt},
        {"1 2", std::nullopt},
        {"$FG", std::nullopt},
        {"12$", std::nullopt},
        {"\t5", std::nullopt},  // only blanks are skipped
        {"abc", std::nullopt},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string("text \"") + row.Text + "\"");
        // Compares optional with optional, so a refusal where 0 is expected fails, as does a 0
        // where a refusal is expected. EXPECT lets the remaining rows run after a failure.
        EXPECT_EQ(TextToInt(row.Text), row.Expected);
    }
}

struct TDecimalRow {
    const char* Text;
    const char* Separator;
    // Empty when the text must be refused; a number too large or too small for a double is still
    // accepted and has a value here.
    std::optional<double> Expected;
};

// Unlike TextToInt, this conversion allows blanks after the number and an exponent, but no
// hexadecimal form. Digits may be missing on one side of the separator, as in ".5" and "5.", but
// not on both, so "." alone is refused.
TEST(TextToDecimal, ReadsVoltsWithTheCallersSeparator)
{
    const TDecimalRow rows[] = {
        {"4.5", ".", 4.5},
        {"4,5", ",", 4.5},
        {"4.5", ",", std::nullopt},  // the other separator is not a separator
        {"4,5", ".", std::nullopt},
        {"5", ".", 5.0},
        {"  0.5  ", ".", 0.5},       // blanks around the number
        {"+0.5", ".", 0.5},
        {"-1", ".", -1.0},
        {"-1,25", ",", -1.25},
        {".5", ".", 0.5},
        {"-,5", ",", -0.5},
        {"5.", ".", 5.0},
        {"1.5e-1", ".", 0.15},
        {"1,5E+1", ",", 15.0},
        {"2e0", ".", 2.0},
        {"0.00000001", ".", 1e-8},
        {"4.5", "", 4.5},             // no separator given: "."
        {"4<>5", "<>", 4.5},          // a separator of more than one character
        {"", ".", std::nullopt},
        {"  ", ".", std::nullopt},
        {".", ".", std::nullopt},
        {"-", ".", std::nullopt},
        {"e5", ".", std::nullopt},
        {"1e", ".", std::nullopt},
        {"1e+", ".", std::nullopt},
        {"1.2.3", ".", std::nullopt},
        {"1 .5", ".", std::nullopt},
        {"--1", ".", std::nullopt},
        {"4.5V", ".", std::nullopt},
        {"nan", ".", std::nullopt},
        {"NaN", ".", std::nullopt},
        {"inf", ".", std::nullopt},
        {"-infinity", ".", std::nullopt},
        {"0x1p3", ".", std::nullopt},
        {"$5", ".", std::nullopt},
        // Beyond a double's range: the largest one of its sign, refused by every range check as
        // "1e308" is; too small to be told from 0: 0.
        {"1e400", ".", std::numeric_limits<double>::max()},
        {"-1e309", ".", -std::numeric_limits<double>::max()},
        {"0.001e99999999999999999999", ".", std::numeric_limits<double>::max()},
        {"1e-400", ".", 0.0},
        {"-1e-400", ".", 0.0},
        {"123456e-99999999999999999999", ".", 0.0},
        {"-0", ".", 0.0},
        {"-0,000", ",", 0.0},
        {"1e308", ".", 1e308},
        {"4.9e-324", ".", 4.9e-324},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string("text \"") + row.Text + "\" separator \"" + row.Separator + "\"");
        const auto value = TextToDecimal(row.Text, row.Separator);
        // Must be an ASSERT: it leaves the test on a mismatch, so the dereferences below happen
        // only when both optionals hold a value.
        ASSERT_EQ(value.has_value(), row.Expected.has_value());
        if (value) {
            EXPECT_DOUBLE_EQ(*value, *row.Expected);
            // EXPECT_DOUBLE_EQ takes -0.0 and 0.0 as equal, so the sign needs its own check. "-0"
            // and "-1e-400" must both give a zero without a sign.
            EXPECT_EQ(std::signbit(*value), std::signbit(*row.Expected)) << "zero has no sign";
        }
    }
}

TEST(RoundHalfEven, RoundsHalvesToTheEvenNeighbour)
{
    // A half goes to the even neighbour, so 1.5 and 2.5 both give 2. The value just below a half
    // catches rounding done by adding 0.5 and taking the floor: that sum is itself rounded to 1.0
    // in a double. At 2^52 + 1 the same addition would move a number that is already whole.
    const std::pair<double, double> rows[] = {
        {0.5, 0},   {1.5, 2},   {2.5, 2},   {3.5, 4},     {-0.5, 0},   {-1.5, -2},  {-2.5, -2},
        {2.4, 2},   {2.6, 3},   {-2.6, -3}, {7.0, 7},     {0.49999999999999994, 0}, // just below a half: 1 by some C libraries' round()
        {4503599627370497.0, 4503599627370497.0},                                    // 2^52 + 1, already whole
        {65534.5, 65534}, {65535.5, 65536},
    };
    for (const auto& [value, expected] : rows) {
        SCOPED_TRACE(value);
        EXPECT_EQ(RoundHalfEven(value), expected);
    }
}

// The inputs are ones a directed mode would get wrong if it leaked into the result: upward would
// turn 2.5 into 3 and -3.5 into -3, and downward would turn 2.6 into 2.
TEST(RoundHalfEven, IgnoresAndKeepsTheCallersRoundingMode)
{
    for (const int mode : {FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
        SCOPED_TRACE(mode);
        ASSERT_EQ(std::fesetround(mode), 0);
        const double up = RoundHalfEven(2.5);
        const double down = RoundHalfEven(-3.5);
        const double near = RoundHalfEven(2.6);
        // Read before the mode is reset below; afterwards it would show FE_TONEAREST whatever
        // RoundHalfEven had left behind.
        const int after = std::fegetround();
        // Restored before the first EXPECT, so that neither the reporting of a failure nor a later
        // test runs under a directed rounding mode.
        std::fesetround(FE_TONEAREST);
        EXPECT_EQ(up, 2);
        EXPECT_EQ(down, -4);
        EXPECT_EQ(near, 3);
        EXPECT_EQ(after, mode);
    }
}

TEST(FormatDecimal, WritesFixedDecimalsWithTheCallersSeparator)
{
    EXPECT_EQ(FormatDecimal(0.5, 3, ","), "0,500");
    EXPECT_EQ(FormatDecimal(4.5, 3, "."), "4.500");
    EXPECT_EQ(FormatDecimal(0.12409, 4, "."), "0.1241");
    // -1.25 is exact in binary and so a true tie at one decimal; it goes to the even digit, giving
    // 2 and not 3.
    EXPECT_EQ(FormatDecimal(-1.25, 1, "<>"), "-1<>2");
    EXPECT_EQ(FormatDecimal(5, 0, ","), "5"); // no decimals, no separator
    EXPECT_EQ(FormatDecimal(65535, 4, "."), "65535.0000");

    // Whatever the rounding of the last digit, it is printf's "%.*f" with another separator.
    for (const double value : {0.0005, 1.2345, 2.675, 4.9999, 1e-9, 123456.78951}) {
        SCOPED_TRACE(value);
        char expected[64];
        // printf takes its decimal point from the C library's locale. A program starts in the "C"
        // locale, so the expected text has "." as long as nothing in the process calls setlocale.
        std::snprintf(expected, sizeof expected, "%.3f", value);
        EXPECT_EQ(FormatDecimal(value, 3, "."), expected);
    }
}

// The replacement works on the text alone and does not ask whether it is a number, so blanks,
// exponents and malformed input pass through with just the separators changed.
TEST(ReplaceDecimalSeparator, SwapsEverySeparatorAndNothingElse)
{
    EXPECT_EQ(ReplaceDecimalSeparator("4,5", ",", "."), "4.5");
    EXPECT_EQ(ReplaceDecimalSeparator(" 1,5e-1 ", ",", "."), " 1.5e-1 ");
    // The literal is split because a hexadecimal escape in C++ has no length limit: written in one
    // piece, the digits 2 and 5 would become part of the escape after \xD9.
    EXPECT_EQ(ReplaceDecimalSeparator("0.25", ".", "\xD9\xAB"), "0\xD9\xAB" "25"); // a two-byte separator
    EXPECT_EQ(ReplaceDecimalSeparator("0\xD9\xAB" "25", "\xD9\xAB", "."), "0.25");
    EXPECT_EQ(ReplaceDecimalSeparator("1,2,3", ",", "."), "1.2.3") << "a bad text stays bad";
    EXPECT_EQ(ReplaceDecimalSeparator("1.5", ".", "."), "1.5");
    EXPECT_EQ(ReplaceDecimalSeparator("", ",", "."), "");
}

TEST(Hex, WritesUpperCaseDigitsHighFirst)
{
    // Computed by hand: 15000 = 0x3A98, 10 = 0x0A.
    EXPECT_EQ(HexWord(15000), "3A98");
    EXPECT_EQ(HexWord(0), "0000");
    EXPECT_EQ(HexWord(65535), "FFFF");
    EXPECT_EQ(HexByte(10), "0A");
    EXPECT_EQ(HexByte(255), "FF");
    // Too large for its width: every digit kept, so a length check downstream catches it.
    EXPECT_EQ(HexByte(300), "12C");
    // 65536 is 0x10000, five digits; cut to 16 bits it would read "0000" and pass for a valid
    // word.
    EXPECT_EQ(HexWord(65536).size(), 5u);
}

TEST(Assert, FormsTheMessageFromTextModuleAndLine)
{
    EXPECT_NO_THROW(Assert(true, "never shown", "Module", 1));
    try {
        Assert(false, "Delay Length is 5", "ConfigStringGenerator", 457);
        // Reached only if Assert returned; FAIL records the failure and leaves the test.
        FAIL() << "no exception";
    } catch (const EAssertionFailed& e) {
        EXPECT_STREQ(e.what(), "Delay Length is 5 (ConfigStringGenerator, line 457)");
        EXPECT_EQ(e.Message(), e.what());
    }
}


// Advice is due when a text fails with the wanted separator but reads as a number with the other
// one. "0,5e" is a number with neither, so it gets no line, and neither do "abc" and the empty
// text.
TEST(SeparatorAdviceLines, NamesOnlyTextsThatAreNumbersWithTheOtherSeparator)
{
    struct TRow {
        std::vector<std::string> Texts;
        const char* Wanted;
        const char* Advice;
    };
    const TRow rows[] = {
        {{"0.5", "4,5", "abc", ""}, ",", "\"0.5\" is written with \".\"; this locale writes decimals with \",\".\n"},
        {{"0,5", "1.5e-1", "0,5e"}, ".", "\"0,5\" is written with \",\"; this locale writes decimals with \".\".\n"},
        {{"0.5", "4.5"}, ".", ""},
        {{"100", "-3"}, ",", ""}, // whole numbers read the same with either separator
        {{"1.5", "2.5"}, ",",
         "\"1.5\" is written with \".\"; this locale writes decimals with \",\".\n"
         "\"2.5\" is written with \".\"; this locale writes decimals with \",\".\n"},
    };
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.Advice);
        std::string advice;
        // Joining the lines into one string checks their number, order and wording in a single
        // comparison; no advice at all gives the empty string.
        for (const TText& line : SeparatorAdviceLines(row.Texts, row.Wanted))
            advice += line.English() + "\n";
        EXPECT_EQ(advice, row.Advice);
    }
}

// A point is replaced only with a digit on both sides. In "5. See" a blank follows it and in "a.b"
// letters surround it, so both stay.
TEST(WithDecimalSeparator, WritesOnlyPointsBetweenDigits)
{
    EXPECT_EQ(WithDecimalSeparator("Enter the sensors minimum voltage 0.0 <= V < 5.0", ","),
              "Enter the sensors minimum voltage 0,0 <= V < 5,0");
    EXPECT_EQ(WithDecimalSeparator("Error! Minimum voltage must be < 5.0", "\xd9\xab"),
              "Error! Minimum voltage must be < 5\xd9\xab" "0");
    // A sentence's full stop, a path's dot and grouped thousands stay.
    EXPECT_EQ(WithDecimalSeparator("Must be 5. See a.b and 25,000.", ","), "Must be 5. See a.b and 25,000.");
    EXPECT_EQ(WithDecimalSeparator("0.0 <= V < 5.0", "."), "0.0 <= V < 5.0");
}

} // namespace

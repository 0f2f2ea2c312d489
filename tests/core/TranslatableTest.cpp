// Composed texts: the English a person reads without a translation is exactly the text as it was
// written before it was split into a template and its pieces.

#include "TextConversion.h"
#include "TransmissionSettings.h"
#include "Translatable.h"

#include <gtest/gtest.h>

// English() is what a person reads when no translation is in use. Pieces may be numbers, plain
// texts or composed texts, and a nested piece is filled in before it appears in the outer text.
TEST(ComposedText, EnglishFillsEveryPieceOnce)
{
    struct Row {
        const char* Name;
        TText Text;
        std::string English;
    };
    // Filling has to be a single pass over the template. With the pieces "%2" and "b", replacing
    // %1 first and then searching again for %2 would give "b and b" instead of "%2 and b". A
    // placeholder with no matching piece stays visible and is not dropped.
    const Row rows[] = {
        {"pieces in order", Composed("channel %1 is sent as %2", {Plain(3), Composed("radio")}),
         "channel 3 is sent as radio"},
        {"a piece holding a placeholder stays as it is", Composed("%1 and %2", {Plain("%2"), Plain("b")}), "%2 and b"},
        {"a placeholder without its piece stays", Composed("%1 of %3", {Plain("a")}), "a of %3"},
        {"plural", Counted("%n character", "%n characters", 179), "179 characters"},
        {"singular", Counted("%n character", "%n characters", 1), "1 character"},
        {"zero is plural", Counted("%n character", "%n characters", 0), "0 characters"},
        {"a counted piece", Composed("the setup string has %1 instead of %2", {Counted("%n character", "%n characters", 1), Plain(177)}),
         "the setup string has 1 character instead of 177"},
        {"plain text is never filled", Plain("100 %1 %n"), "100 %1 %n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        EXPECT_EQ(row.Text.English(), row.English);
    }
}

// The heading depends on the number of entries, while ErrorListText takes its heading as given. A
// blank line follows the heading, each entry is indented by three blanks, and no line break ends
// the text.
TEST(ComposedText, ErrorListHeadingIsSingularForOneEntry)
{
    EXPECT_EQ(ErrorListHeading(1).English(), "Please fix the following error:");
    EXPECT_EQ(ErrorListHeading(2).English(), "Please fix the following errors:");
    EXPECT_EQ(ErrorListText("Heading:", {"a", "b"}), "Heading:\n\n   a\n   b");
}

// With "," wanted, "1,5" already reads correctly and "x" is no number either way, so "0.5" alone
// gets a line.
TEST(ComposedText, SeparatorAdviceLinesAreTheAdvice)
{
    const auto lines = SeparatorAdviceLines({"0.5", "x", "1,5"}, ",");
    // An ASSERT, because lines[0] below must not be read from an empty result.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].English(), "\"0.5\" is written with \".\"; this locale writes decimals with \",\".");
}

// With a decimal comma, an interval from 0,5 to 1,5 joined by ", " would be hard to read, so the
// ends are set apart as "0,5; 1,5". The Arabic separator is a different character from the comma
// and keeps the ordinary ", ".
TEST(ListSeparator, SetsIntervalEndsApartFromADecimalComma)
{
    EXPECT_EQ(ListSeparator(","), "; ");
    EXPECT_EQ(ListSeparator("."), ", ");
    EXPECT_EQ(ListSeparator("\u066B"), ", ");
}

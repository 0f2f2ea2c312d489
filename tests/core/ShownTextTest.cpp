#include "ShownText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace std::string_literals;

struct TShownRow {
    const char* Why;
    // A std::string rather than a char pointer, because the NUL row has to carry all three bytes
    // of "a\0b"; a pointer would end at the NUL.
    std::string Text;
    std::string Shown;
};

TEST(ShownText, EscapesWhatWouldActInsteadOfBeingRead)
{
    const TShownRow rows[] = {
        {"empty", "", ""},
        {"plain port name", "/dev/ttyUSB0", "/dev/ttyUSB0"},
        {"other scripts: two, three and four UTF-8 bytes", "Grüße 東京 \xF0\x9F\x8E\x88", "Grüße 東京 \xF0\x9F\x8E\x88"},
        {"backslash stays: a Windows path", R"(C:\Users\op\x1b.k5p)", R"(C:\Users\op\x1b.k5p)"},
        // The failed attempt that paints itself as a success on a terminal.
        {"erase line and carriage return", "COM1\x1b[2K\rsuccess", R"(COM1\x1b[2K\x0dsuccess)"},
        {"tab and line feed split a record", "a\tb\nc", R"(a\x09b\x0ac)"},
        {"NUL keeps what follows", "a\0b"s, R"(a\x00b)"},
        {"bell, last C0, DEL", "\x07\x1f\x7f", R"(\x07\x1f\x7f)"},
        {"space and tilde are characters", " ~", " ~"},
        // C1 controls as UTF-8 sequences, and the characters just past them.
        {"first and last C1", "\xC2\x80\xC2\x9F", R"(\u0080\u009f)"},
        {"next line (NEL)", "a\xC2\x85" "b", R"(a\u0085b)"},
        {"no-break space after C1", "\xC2\xA0", "\xC2\xA0"},
        // Bidirectional marks and overrides, and their neighbours.
        {"right-to-left override", "\xE2\x80\xAE" "cod.exe", R"(\u202ecod.exe)"},
        {"embeddings and overrides U+202A..U+202E", "\xE2\x80\xAA\xE2\x80\xAE", R"(\u202a\u202e)"},
        {"isolates U+2066..U+2069", "\xE2\x81\xA6\xE2\x81\xA9", R"(\u2066\u2069)"},
        {"marks LRM, RLM, ALM", "\xE2\x80\x8E\xE2\x80\x8F\xD8\x9C", R"(\u200e\u200f\u061c)"},
        {"narrow no-break space after the overrides", "\xE2\x80\xAF", "\xE2\x80\xAF"},
        {"superscript zero after the isolates", "\xE2\x81\xB0", "\xE2\x81\xB0"},
        // Bytes that are not UTF-8, each on its own.
        {"byte never in UTF-8", "a\xFF" "b", R"(a\xffb)"},
        {"lone continuation byte", "\x80", R"(\x80)"},
        {"sequence cut by the end", "\xE2\x80", R"(\xe2\x80)"},
        {"sequence cut by a character", "\xE2(", R"(\xe2()"},
        {"overlong slash", "\xC0\xAF", R"(\xc0\xaf)"},
        {"overlong three bytes", "\xE0\x80\xAF", R"(\xe0\x80\xaf)"},
        {"surrogate", "\xED\xA0\x80", R"(\xed\xa0\x80)"},
        {"past U+10FFFF", "\xF4\x90\x80\x80", R"(\xf4\x90\x80\x80)"},
        {"last code point", "\xF4\x8F\xBF\xBF", "\xF4\x8F\xBF\xBF"},
        {"an escape byte cut from its C1 lead", "\xC2\x1b", R"(\xc2\x1b)"},
    };
    for (const TShownRow& row : rows) {
        SCOPED_TRACE(row.Why);
        EXPECT_EQ(ShownText(row.Text), row.Shown);
    }
}

}  // namespace

// ShownText on any bytes: the output is well-formed UTF-8 without a control character or a
// bidirectional mark, whatever came in. Held against a second reading of the input, byte range by byte
// range: each shown character stays as it is, each control character becomes its escape, each byte
// that is not part of well-formed UTF-8 becomes "\xNN", and nothing else changes.
#include "FuzzSupport.h"
#include "ShownText.h"

#include <cstdio>

namespace {

std::string Escape(const char* format, unsigned value)
{
    char escape[16];
    std::snprintf(escape, sizeof escape, format, value);
    return escape;
}

// What ShownText must give for `text`.
std::string Expected(std::string_view text)
{
    std::string shown;
    while (!text.empty()) {
        char32_t c = 0;
        const std::size_t length = WellFormedLength(text, c);
        if (length == 0)
            shown += Escape("\\x%02x", static_cast<unsigned char>(text.front()));
        else if (ShownAsItself(c))
            shown += text.substr(0, length);
        else
            shown += Escape(c < 0x80 ? "\\x%02x" : "\\u%04x", static_cast<unsigned>(c));
        text.remove_prefix(length == 0 ? 1 : length);
    }
    return shown;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string shown = ShownText(text);
    FUZZ_CHECK(IsShownText(shown));
    FUZZ_CHECK(shown == Expected(text));
    if (IsShownText(text))
        FUZZ_CHECK(shown == text);
    FUZZ_CHECK(ShownText(shown) == shown);
    return 0;
}

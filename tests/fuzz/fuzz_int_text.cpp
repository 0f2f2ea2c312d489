// Integer text: an accepted text reads back as the same number, and refusals never crash.
#include "FuzzSupport.h"
#include "TextConversion.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const auto value = TextToInt(text)) {
        FUZZ_CHECK(TextToInt(std::to_string(*value)) == value);
        FUZZ_CHECK(!text.empty() && text.back() != ' ');
    }
    return 0;
}

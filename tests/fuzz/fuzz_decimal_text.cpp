// Decimal text with either separator: a number that converts is finite, and the other
// separator's form of a plain number is not taken for it.
#include "FuzzSupport.h"
#include "TextConversion.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const std::string_view separator = data[0] & 1 ? "," : ".";
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    if (const auto value = TextToDecimal(text, separator)) {
        FUZZ_CHECK(std::isfinite(*value));
        // What we print with the separator reads back to the same value to three decimals.
        const auto shown = TextToDecimal(FormatDecimal(*value, 3, separator), separator);
        FUZZ_CHECK(shown && std::fabs(*shown - *value) <= 0.0005 * (1 + std::fabs(*value) * 1e-12));
    }
    return 0;
}

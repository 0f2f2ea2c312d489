// SetDelay on any text.
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Returning SetDelay's result from the lambda lets the shared text check judge it.
    CheckTextSetter(data, size, [](TConfigStringGenerator& g, const std::string& text) { return g.SetDelay(text); }, 3);
    return 0;
}

/*
 * Turns a failed check into an exception naming its place.
 */
#include "Exception.h"

void Assert(bool condition, const std::string& text, const char* module, int line)
{
    // The text is joined only on failure.
    if (!condition)
        throw EAssertionFailed(text + " (" + module + ", line " + std::to_string(line) + ")");
}

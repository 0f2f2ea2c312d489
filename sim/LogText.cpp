/*
 * Makes received bytes fit one log line; doubling the backslash keeps a received "\x41" distinct
 * from an escaped byte.
 */
#include "LogText.h"

std::string LogText(std::string_view bytes)
{
    constexpr char Digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size());
    for (const char c : bytes) {
        // Without this, bytes from 0x80 could be negative and misindex Digits.
        const auto byte = static_cast<unsigned char>(c);
        if (byte == '\\') {
            text += "\\\\";
        } else if (byte >= 0x20 && byte < 0x7F) {
            text += c;
        } else {
            text += "\\x";
            text += Digits[byte >> 4];
            text += Digits[byte & 0x0F];
        }
    }
    return text;
}

/*
 * Turns typed text into numbers and numbers into text without consulting the locale:
 * std::from_chars and std::to_chars know "." alone, so the decimal separator comes in as an
 * argument and is swapped on the way in and out. The readers answer nothing for text they refuse
 * instead of throwing. SeparatorAdviceLines explains such a refusal by reading the text a second
 * time with the other separator. The functions share no state, so they can be called in any order.
 */
#include "TextConversion.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

// Gives -1 for a character that is no hexadecimal digit, so the caller can test for a negative
// result before adding it in.
int HexDigitValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

} // namespace

std::optional<int32_t> TextToInt(std::string_view text)
{
    size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';

    // A "0" without an "x" behind it is left in place as an ordinary decimal digit, so "010" reads
    // as 10, not 8.
    int base = 10;
    if (i < text.size() && (text[i] == '$' || text[i] == 'x' || text[i] == 'X')) {
        base = 16;
        ++i;
    } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }

    // Reached with nothing left for "", "-", "$" and "0x": a sign or prefix without digits is not
    // a number.
    if (i == text.size())
        return std::nullopt;
    // The limit is one above the largest int32_t, because -2147483648 is valid while its magnitude
    // is not. The positive 2147483648 passes the loop and is refused after the sign is applied.
    // Testing after each digit also keeps the 64-bit sum from overflowing, however long the text
    // is.
    constexpr int64_t limit = int64_t{1} << 31;
    int64_t magnitude = 0;
    for (; i < text.size(); ++i) {
        const int digit = base == 16 ? HexDigitValue(text[i]) : (IsDigit(text[i]) ? text[i] - '0' : -1);
        if (digit < 0)
            return std::nullopt;
        magnitude = magnitude * base + digit;
        if (magnitude > limit)
            return std::nullopt;
    }
    const int64_t value = negative ? -magnitude : magnitude;
    if (value > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return static_cast<int32_t>(value);
}

namespace {

// The power of ten of the leading digit of `plain` (digits, at most one ".", an optional exponent),
// for a number that is not zero: "123.4" gives 2, "0.05e3" gives 1. Huge exponents are capped.
long DecimalExponent(const std::string& plain)
{
    // A missing "e" or "." is found at npos; the minimum turns that into the end of the number or
    // of the mantissa, so the subtractions below work for "123" as well.
    const auto mantissaEnd = std::min(plain.find('e'), plain.size());
    const auto point = std::min(plain.find('.'), mantissaEnd);
    const auto leading = plain.find_first_of("123456789");
    long exponent = 0;
    // Without an exponent the loop starts past the end and does not run. Its sign is skipped here
    // and applied afterwards. The cap stops a long row of digits from overflowing the long.
    for (auto i = mantissaEnd + 1; i < plain.size(); ++i)
        if (IsDigit(plain[i]))
            exponent = std::min(exponent * 10 + (plain[i] - '0'), 100000L);
    if (mantissaEnd + 1 < plain.size() && plain[mantissaEnd + 1] == '-')
        exponent = -exponent;
    // In "123.4" the point is at 3 and the leading digit at 0: 3 - 0 - 1 = 2. In "0.05e3" they are
    // at 1 and 3: -(3 - 1) = -2, and the exponent makes it 1.
    const long leadingPower = leading < point ? static_cast<long>(point - leading) - 1
                                              : -static_cast<long>(leading - point);
    return leadingPower + exponent;
}

}  // namespace

std::optional<double> TextToDecimal(std::string_view text, std::string_view decimalSeparator)
{
    if (decimalSeparator.empty())
        decimalSeparator = ".";
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);

    // Rewrite the number in the one form std::from_chars reads, whatever the separator.
    std::string plain;
    size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-')
            plain += '-';
        // A leading "+" is dropped because std::from_chars refuses it; the one in an exponent is
        // accepted and may stay.
        ++i;
    }
    int digits = 0;
    bool separatorSeen = false;
    // Stops at the first character that fits neither case, a second separator included. What is
    // left must then be an exponent or the text is refused. The separator may be several bytes
    // long, so it is matched as a string.
    while (i < text.size()) {
        if (IsDigit(text[i])) {
            plain += text[i++];
            ++digits;
        } else if (!separatorSeen && text.substr(i).starts_with(decimalSeparator)) {
            plain += '.';
            separatorSeen = true;
            i += decimalSeparator.size();
        } else {
            break;
        }
    }
    // One digit on either side of the separator is enough: ".5" and "5." pass, "." and "-" do not.
    if (digits == 0)
        return std::nullopt;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        plain += 'e';
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            plain += text[i++];
        int exponentDigits = 0;
        while (i < text.size() && IsDigit(text[i])) {
            plain += text[i++];
            ++exponentDigits;
        }
        if (exponentDigits == 0)
            return std::nullopt;
    }
    if (i != text.size())
        return std::nullopt;

    double value = 0;
    const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    // std::from_chars reports too large and too small with the same error and leaves `value`
    // untouched, so the power of ten decides: "1e999" gives 999 and the largest double, "1e-999"
    // gives -999 and zero.
    if (error == std::errc::result_out_of_range && end == plain.data() + plain.size())
        value = std::copysign(DecimalExponent(plain) > 0 ? std::numeric_limits<double>::max() : 0.0,
                              plain.front() == '-' ? -1.0 : 1.0);
    else if (error != std::errc() || end != plain.data() + plain.size())
        return std::nullopt;
    // Minus zero is zero: it is shown as "0.000", never "-0.000".
    return value == 0 ? 0.0 : value;
}

std::string FormatDecimal(double value, int decimals, std::string_view decimalSeparator)
{
    // The largest double has 309 digits before the point; with a sign and the point, 89 characters
    // remain for decimals.
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    std::string text(buffer, result.ptr);
    // With `decimals` 0 there is no point to replace.
    if (const auto dot = text.find('.'); dot != std::string::npos)
        text.replace(dot, 1, decimalSeparator);
    return text;
}

std::vector<TText> SeparatorAdviceLines(const std::vector<std::string>& texts, std::string_view wanted)
{
    const std::string_view other = wanted == "," ? "." : ",";
    std::vector<TText> lines;
    // Text that fails with both separators, such as "abc", gets no line: changing the separator
    // would not help it.
    for (const std::string& text : texts)
        if (!TextToDecimal(text, wanted) && TextToDecimal(text, other))
            lines.push_back(Composed(
                QT_TRANSLATE_NOOP("Core", "\"%1\" is written with \"%2\"; this locale writes decimals with \"%3\"."),
                {Plain(text), Plain(std::string(other)), Plain(std::string(wanted))}));
    return lines;
}

std::string ListSeparator(std::string_view decimalSeparator)
{
    return decimalSeparator == "," ? "; " : ", ";
}

std::string WithDecimalSeparator(std::string_view text, std::string_view decimalSeparator)
{
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    std::string written;
    for (size_t i = 0; i < text.size(); ++i) {
        // Both neighbours are looked up in `text`, not in what has been written, so a replaced
        // separator does not affect the next test. A full stop at the end of a sentence stays.
        const bool decimalPoint = text[i] == '.' && i > 0 && i + 1 < text.size() && digit(text[i - 1]) && digit(text[i + 1]);
        if (decimalPoint)
            written += decimalSeparator;
        else
            written += text[i];
    }
    return written;
}

std::string ReplaceDecimalSeparator(std::string_view text, std::string_view from, std::string_view to)
{
    // An empty `from` would match at every position without moving `at` forward, and the loop
    // would not end.
    if (from.empty() || from == to)
        return std::string(text);
    std::string replaced;
    for (size_t at = 0;;) {
        const size_t next = text.find(from, at);
        // After the last match `next` is npos; the count is then huge and substr cuts it to the
        // rest of the text.
        replaced += text.substr(at, next - at);
        if (next == std::string_view::npos)
            return replaced;
        replaced += to;
        at = next + from.size();
    }
}

double RoundHalfEven(double value)
{
    // Worked out from the exact parts of `value` alone, so that every C library gives the same: round()
    // is not exact everywhere (mingw's gives 1 for 0.49999999999999994), and the floating-point
    // environment's rounding mode is slow to switch (the fit rounds twice per candidate) and may be moved
    // across the switch by the compiler. trunc() and value - trunc(value) are exact.
    const double whole = std::trunc(value);
    const double fraction = std::fabs(value - whole);
    const double away = whole + std::copysign(1.0, value);
    if (fraction > 0.5)
        return away;
    if (fraction < 0.5)
        return whole;
    // An exact half: 2.5 has the even whole 2 and keeps it, 3.5 has 3 and goes to 4, -3.5 goes to
    // -4. NaN and the infinities fail both comparisons above and come out of here unchanged,
    // through `away`.
    return std::fmod(whole, 2.0) == 0 ? whole : away;
}

std::string HexByte(unsigned value)
{
    char buffer[16];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, 16);
    std::string text(buffer, result.ptr);
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text.size() < 2 ? std::string(2 - text.size(), '0') + text : text;
}

std::string HexWord(unsigned value)
{
    // 15000 splits into 58 and 152, "3A" and "98". From 65536 on the high part needs three digits,
    // so the result grows past four.
    return HexByte(value / 256) + HexByte(value % 256);
}

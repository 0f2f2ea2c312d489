#pragma once
// Text to number and number to text, the way the operator's fields are read and shown.

#include "Translatable.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A 32-bit signed integer: leading blanks, an optional "+" or "-", then decimal digits or a
// hexadecimal prefix ("$", "x" or "0x", either case) and hexadecimal digits; nothing may follow.
// Answers nothing for any other text, the empty one included, and for values outside 32 bits.
// Example: TextToInt(" -$1F") == -31, TextToInt("12 ") is empty.
std::optional<int32_t> TextToInt(std::string_view text);

// A decimal number written with `decimalSeparator`: blanks around it, an optional sign, digits with
// at most one separator, an optional exponent ("1,5e-1" with ","). "nan", "inf" and hexadecimal forms
// answer nothing. A number beyond a double's range reads as the largest double of its sign (so every
// range check refuses it, as it refuses "1e308"); one too small to be told from 0, and "-0", read as 0.
// Example: TextToDecimal("4,5", ",") == 4.5.
std::optional<double> TextToDecimal(std::string_view text, std::string_view decimalSeparator);

// The decimal separator of the user's numeric locale (LC_ALL, LC_NUMERIC or LANG, as the C library
// reads them now): "," for de_DE.UTF-8, the Arabic decimal separator U+066B (UTF-8) for ps_AF.UTF-8.
// A locale the system has not installed counts as the C locale: ".". On Windows: the separator of the
// user's region settings. The window and the command line read and write volts with it.
std::string UserDecimalSeparator();

// `value` with exactly `decimals` digits after `decimalSeparator`: FormatDecimal(0.5, 3, ",") == "0,500".
std::string FormatDecimal(double value, int decimals, std::string_view decimalSeparator);

// `text` with every `from` replaced by `to`: how volts typed with the locale's decimal separator are kept
// with "." in a file and shown again with the locale's. ReplaceDecimalSeparator("4,5", ",", ".") == "4.5".
std::string ReplaceDecimalSeparator(std::string_view text, std::string_view from, std::string_view to);

// One line for each of `texts` that is not a number only because it is written with the other decimal
// separator than `wanted`, saying which one the locale wants; none when there is none. The window's error
// list and the command line give the same advice (SeparatorAdviceShown):
// SeparatorAdviceLines({"0.5"}, ",")[0].English() ==
//     "\"0.5\" is written with \".\"; this locale writes decimals with \",\"."
std::vector<TText> SeparatorAdviceLines(const std::vector<std::string>& texts, std::string_view wanted);

// What separates the two ends of an interval shown with `decimalSeparator`: "; " where the decimal
// separator is ",", so that "[0,500; 4,500]" cannot be misread, else ", ": "[0.500, 4.500]".
std::string ListSeparator(std::string_view decimalSeparator);

// `text` with every "." that stands between two digits written as `decimalSeparator`: how a hint's
// numbers ("0.0 <= V < 5.0") read in the user's locale. Grouped thousands ("25,000") stay as written.
std::string WithDecimalSeparator(std::string_view text, std::string_view decimalSeparator);

// The nearest whole number, halves to the even neighbour: 2.5 -> 2, 3.5 -> 4, -0.5 -> 0.
double RoundHalfEven(double value);

// Upper-case hexadecimal digits, most significant first: HexByte(10) == "0A", HexWord(15000) == "3A98".
// A value too large for its width keeps all its digits (HexByte(300) == "12C"), so a length check
// downstream notices it instead of a digit silently vanishing.
std::string HexByte(unsigned value);
std::string HexWord(unsigned value);

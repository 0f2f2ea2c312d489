/*
 * Builds the texts people read from a source with placeholders and its pieces, and fills in the
 * English form. Composed, Plain and Counted make the TText; English walks it from the inside out,
 * since each piece may be a text with pieces of its own.
 */
#include "Translatable.h"

std::string TText::English() const
{
    if (!Marked)
        return Source;
    std::vector<std::string> pieces;
    for (const TText& arg : Args)
        pieces.push_back(arg.English());
    return FillPlaceholders(EnglishWording(Source.c_str(), Singular, Count), pieces, Count);
}

TText Composed(const char* source, std::vector<TText> args)
{
    TText text;
    text.Source = source;
    text.Args = std::move(args);
    return text;
}

TText Plain(std::string text)
{
    TText plain;
    plain.Source = std::move(text);
    plain.Marked = false;
    return plain;
}

TText Plain(long long number)
{
    return Plain(std::to_string(number));
}

// A count of 0 takes the plural, as does a text without a singular or without a count.
const char* EnglishWording(const char* plural, const char* singular, std::optional<long long> count)
{
    return count && *count == 1 && singular ? singular : plural;
}

TText Counted(const char* singular, const char* plural, long long count)
{
    TText text;
    text.Source = plural;
    text.Count = count;
    text.Singular = singular;
    return text;
}

std::string FillPlaceholders(const std::string& source, const std::vector<std::string>& args,
                             std::optional<long long> count)
{
    std::string filled;
    for (std::size_t i = 0; i < source.size(); ++i) {
        const char next = i + 1 < source.size() ? source[i + 1] : '\0';
        // "%3" with two pieces fails the size test and is copied as written. One digit is read, so
        // "%10" is piece 1 followed by "0".
        if (source[i] == '%' && next >= '1' && next <= '9' && static_cast<std::size_t>(next - '1') < args.size()) {
            filled += args[next - '1'];
            ++i;
        } else if (source[i] == '%' && next == 'n' && count) {
            filled += std::to_string(*count);
            ++i;
        } else {
            filled += source[i];
        }
    }
    return filled;
}

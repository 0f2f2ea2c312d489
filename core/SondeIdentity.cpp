/*
 * Trims ASCII white space at both ends; text of nothing but spaces counts as not given.
 */
#include "SondeIdentity.h"

std::optional<std::string> IdentityField(std::string_view text)
{
    constexpr std::string_view spaces = " \t\r\n\v\f";
    const auto first = text.find_first_not_of(spaces);
    if (first == std::string_view::npos)
        return std::nullopt;
    return std::string(text.substr(first, text.find_last_not_of(spaces) - first + 1));
}

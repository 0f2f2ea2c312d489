#include "SondeEcho.h"

#include <algorithm>
#include <cctype>
#include <charconv>

std::optional<TSondeFault> ParseFault(const std::string& text)
{
    if (text == "silent")
        return TSondeFault{fkSilent};
    if (text == "lowercase")
        return TSondeFault{fkLowercase};
    if (text == "stray-dollar")
        return TSondeFault{fkStrayDollar};
    if (text == "short")
        return TSondeFault{fkShort};
    constexpr std::string_view hangup = "hangup-after=";
    if (text.starts_with(hangup)) {
        int count = -1;
        const char* end = text.data() + text.size();
        const auto [stop, error] = std::from_chars(text.data() + hangup.size(), end, count);
        if (error == std::errc() && stop == end && count >= 0 && text.size() > hangup.size())
            return TSondeFault{fkHangupAfter, count};
    }
    return std::nullopt;
}

std::string MakeEcho(const std::string& setup, const TSondeFault& fault)
{
    if (fault.Kind == fkSilent)
        return {};
    std::string echo = fault.Kind == fkStrayDollar ? "$" : "";
    for (std::size_t i = 1; i + 1 < setup.size(); i += 2) {
        echo += '$';
        echo += setup[i];
        echo += setup[i + 1];
        echo += ' ';
    }
    if (fault.Kind != fkShort)
        echo += "\r\n";
    if (fault.Kind == fkLowercase)
        std::transform(echo.begin(), echo.end(), echo.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return echo;
}

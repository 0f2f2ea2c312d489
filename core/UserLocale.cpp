// The user's numeric conventions as each system keeps them.

#include "TextConversion.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <langinfo.h>
#include <locale.h>
#endif

#ifdef _WIN32

std::string UserDecimalSeparator()
{
    // The separator chosen in the region settings, which may differ from the language's own.
    wchar_t separator[8] = {};
    const int length = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, separator, 8);
    if (length <= 1)
        return ".";
    char text[32] = {};
    const int size = WideCharToMultiByte(CP_UTF8, 0, separator, length - 1, text, sizeof text, nullptr, nullptr);
    return size > 0 ? std::string(text, static_cast<std::size_t>(size)) : ".";
}

#else

std::string UserDecimalSeparator()
{
    // A locale object of its own: the program's global locale is neither read nor changed.
    const locale_t user = newlocale(LC_NUMERIC_MASK, "", locale_t(0));
    if (user == locale_t(0))
        return ".";
    const char* radix = nl_langinfo_l(RADIXCHAR, user);
    std::string separator = radix && *radix ? radix : ".";
    freelocale(user);
    return separator;
}

#endif

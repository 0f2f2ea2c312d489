/*
 * Splits the process's UTF-16 command line into QStrings, leaving the argv parameters unused.
 */
#include "ProgramArguments.h"

#include <iostream>

#include <windows.h>
#include <shellapi.h>

std::optional<QStringList> ArgumentsAsText(int, const char* const*, std::string_view program)
{
    int count = 0;
    wchar_t** const words = CommandLineToArgvW(GetCommandLineW(), &count);
    if (words == nullptr) {
        std::cerr << program << ": the command line cannot be read\n";
        return std::nullopt;
    }
    QStringList arguments;
    for (int i = 0; i < count; ++i)
        arguments << QString::fromWCharArray(words[i]);
    // The words lie in one block, freed once they are copied.
    LocalFree(words);
    return arguments;
}

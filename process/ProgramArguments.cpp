/*
 * Turns argv into QStrings, refusing an argument whose bytes would not come back from one
 * unchanged.
 */
#include "ProgramArguments.h"

#include <iostream>

#include <QByteArray>
#include <QString>

bool KeptThroughText(std::string_view bytes)
{
    const QByteArray given(bytes.data(), static_cast<qsizetype>(bytes.size()));
    // A lone FF byte becomes U+FFFD, which comes back as EF BF BD.
    return QString::fromUtf8(given).toUtf8() == given;
}

#ifndef _WIN32
std::optional<QStringList> ArgumentsAsText(int argc, const char* const* argv, std::string_view program)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        // The program's own name, argument 0, is not checked.
        if (i > 0 && !KeptThroughText(argv[i])) {
            std::cerr << program << ": argument " << i << " is not UTF-8 text and cannot be passed on unchanged\n";
            return std::nullopt;
        }
        arguments << QString::fromUtf8(argv[i]);
    }
    return arguments;
}
#endif

#include "ProgramArguments.h"

#include <iostream>

#include <QByteArray>
#include <QString>

bool KeptThroughText(std::string_view bytes)
{
    const QByteArray given(bytes.data(), static_cast<qsizetype>(bytes.size()));
    return QString::fromUtf8(given).toUtf8() == given;
}

bool RefuseArgumentsNotText(int argc, const char* const* argv, std::string_view program)
{
    for (int i = 1; i < argc; ++i)
        if (!KeptThroughText(argv[i])) {
            std::cerr << program << ": argument " << i << " is not UTF-8 text and cannot be passed on unchanged\n";
            return true;
        }
    return false;
}

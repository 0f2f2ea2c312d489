#include "CommandLine.h"

#include <QCoreApplication>

#include <clocale>
#include <iostream>

bool ParseCommandLine(QCommandLineParser& parser, const QStringList& arguments)
{
    const auto helpOption = parser.addHelpOption();
    if (!parser.parse(arguments))
        throw TUsageError(parser.errorText().toStdString());
    if (parser.isSet(helpOption)) {
        // Qt names the program by its path; the usage line names the command instead.
        QString help = parser.helpText();
        help.replace(QCoreApplication::arguments().constFirst(), arguments.constFirst());
        std::cout << help.toStdString();
        return false;
    }
    return true;
}

std::string LocaleDecimalSeparator()
{
    const lconv* conventions = std::localeconv();
    return conventions && conventions->decimal_point && *conventions->decimal_point ? conventions->decimal_point
                                                                                     : ".";
}

std::string TerminalText(const std::string& text)
{
    std::string plain;
    for (size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n'))
            plain += text[i];
    return plain;
}

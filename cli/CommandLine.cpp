#include "CommandLine.h"

#include "Language.h"

#include <QCoreApplication>

#include <iostream>

namespace {

// This unit's texts, under the context the catalogues keep them in.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

// "-1", "-0.5", "-,5", "-2e3": a value written with a sign, not an option.
bool IsNegativeNumber(const QString& word)
{
    const auto isDigit = [](QChar c) { return c >= u'0' && c <= u'9'; };
    return word.size() >= 2 && word[0] == u'-' &&
           (isDigit(word[1]) || (word.size() >= 3 && (word[1] == u'.' || word[1] == u',') && isDigit(word[2])));
}

// Whether the option word `option` ("--delay") takes the next word as its value: alone it then lacks one.
bool TakesValue(QCommandLineParser& parser, const QString& program, const QString& option)
{
    return !option.contains(u'=') && !parser.parse({program, option}) && parser.unknownOptionNames().isEmpty();
}

// The same command line with the options and their values first and every other word after "--", in
// their order, so that a negative number reaches the command as a word. Left as it is when its last
// option lacks its value, for the parser to report.
QStringList WordsAfterOptions(QCommandLineParser& parser, const QStringList& arguments)
{
    QStringList options{arguments.value(0)};
    QStringList words;
    bool valueNext = false;
    bool onlyWords = false;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& word = arguments[i];
        if (onlyWords) {
            words << word;
        } else if (valueNext) {
            options << word;
            valueNext = false;
        } else if (word == u"--") {
            onlyWords = true;
        } else if (word.startsWith(u'-') && word.size() > 1 && !IsNegativeNumber(word)) {
            options << word;
            valueNext = TakesValue(parser, options[0], word);
        } else {
            words << word;
        }
    }
    if (valueNext)
        return arguments;
    return options + QStringList{QStringLiteral("--")} + words;
}

}  // namespace

std::string CoreLine(const std::string& source)
{
    return CoreText(source).toStdString();
}

std::string CoreLine(const TText& text)
{
    return CoreText(text).toStdString();
}

bool ParseCommandLine(QCommandLineParser& parser, const QStringList& arguments, qsizetype positionalCount)
{
    const auto helpOption = parser.addHelpOption();
    if (!parser.parse(WordsAfterOptions(parser, arguments)))
        throw TUsageError(parser.errorText().toStdString());
    if (parser.isSet(helpOption) || parser.isSet(QStringLiteral("help-all"))) {
        // Qt's usage line names the program as it was started; it names the command instead. Only that
        // name is replaced: the program may have been started under a name that the text holds elsewhere.
        QString help = parser.helpText();
        const QString started = QCommandLineParser::tr("Usage: %1").arg(QCoreApplication::arguments().constFirst());
        if (help.startsWith(started))
            help.replace(0, started.size(), QCommandLineParser::tr("Usage: %1").arg(arguments.constFirst()));
        std::cout << help.toStdString();
        return false;
    }
    const QStringList words = parser.positionalArguments();
    if (words.size() > positionalCount)
        throw TUsageError(Texts::tr("unexpected argument '%1'")
                              .arg(words[positionalCount])
                              .toStdString());
    return true;
}

int BoundedOptionValue(const QCommandLineParser& parser, const QCommandLineOption& option, int lowest, int highest)
{
    bool isNumber = false;
    const QString text = parser.value(option);
    const int value = text.toInt(&isNumber);
    if (!isNumber || value < lowest || value > highest)
        throw TUsageError(Texts::tr("invalid value for --%1: '%2' (expected %3 to %4)")
                              .arg(option.names().constFirst(), text, QString::number(lowest), QString::number(highest))
                              .toStdString());
    return value;
}

std::string JsonWithCsvRefusal()
{
    return Texts::tr("--json and --csv cannot be used together").toStdString();
}

std::optional<std::int64_t> AttemptId(const QStringList& words)
{
    if (words.isEmpty())
        return std::nullopt;
    bool isNumber = false;
    const qlonglong id = words.first().toLongLong(&isNumber);
    if (!isNumber || id < 1)
        throw TUsageError(QCoreApplication::translate("TraceCommand",
                                                      "invalid attempt '%1' (expected an id from 1, as history --json "
                                                      "gives it)")
                              .arg(words.first())
                              .toStdString());
    return id;
}

// Every text of a command's help goes through the translator: a translator that writes every text it
// is asked for in capitals leaves no lower-case word in the help but the command words, which are data.

#include "Commands.h"
#include "NimbrelK5.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTranslator>

#include <gtest/gtest.h>

#include <iostream>
#include <sstream>

namespace {

// Answers every text of every context in capitals, so that a text shown without it stands out.
class TCapitalsTranslator : public QTranslator {
public:
    QString translate(const char*, const char* source, const char*, int) const override
    {
        return QString::fromUtf8(source).toUpper();
    }
    bool isEmpty() const override { return false; }
};

// What a run of nimbrel-k5 in this process printed on standard output.
std::string PrintedBy(const QStringList& arguments)
{
    std::ostringstream out;
    std::streambuf* const previous = std::cout.rdbuf(out.rdbuf());
    RunNimbrelK5(arguments);
    std::cout.rdbuf(previous);
    return out.str();
}

// The lower-case words of the help of `command` that are not data: options (--port, -h), value names
// (<FILE>, in capitals), the command's name, fit's "kind" and the words that option values and defaults are written in.
QStringList UnmarkedWords(const QString& help, const QString& command)
{
    const QStringList data{"nimbrel-k5", command, "kind", "radio", "serial", "comma", "tab", "on", "off", "raw", "temperature"};
    QStringList unmarked;
    for (const QString& word : QString(help).remove(QRegularExpression("<[^>]*>|\\[[^\\]]*\\]")).split(
             QRegularExpression("[\\s,;.:()]+"), Qt::SkipEmptyParts))
        if (!word.startsWith('-') && word != word.toUpper() && !data.contains(word))
            unmarked << word;
    return unmarked;
}

}  // namespace

TEST(MarkedHelp, EveryCommandsHelpIsTranslated)
{
    int argc = 1;
    char name[] = "nimbrel-k5";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    TCapitalsTranslator capitals;
    QCoreApplication::installTranslator(&capitals);
    for (const TCommandEntry& entry : NimbrelK5Commands) {
        const char* const command = entry.Name;
        SCOPED_TRACE(command);
        const QString help = QString::fromStdString(PrintedBy({"nimbrel-k5", command, "--help"}));
        EXPECT_FALSE(help.isEmpty());
        EXPECT_EQ(UnmarkedWords(help, command).join(' ').toStdString(), "") << help.toStdString();
    }
    QCoreApplication::removeTranslator(&capitals);
}

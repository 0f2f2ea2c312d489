// The shells' completion the package installs, run through Debian's bash-completion as a shell would
// run it: every command and every option that --help lists completes, and the values that have forms
// (--mode's choices, --channel's forms, --port's names from `ports`, a file) complete with them.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>

#include "Processes.h"

namespace {

// SetUp looks for this file first, and the script in Complete sources it before the program's own
// completion.
const QString BashCompletion = QStringLiteral("/usr/share/bash-completion/bash_completion");

class Completion : public ::testing::Test {
protected:
    void SetUp() override
    {
        // GTEST_FAIL returns from SetUp, and after a fatal failure there GoogleTest does not run
        // the test body, so a machine without bash-completion gets this one message instead of a
        // row of empty completions.
        if (!QFile::exists(BashCompletion))
            GTEST_FAIL() << "bash-completion is not installed (scripts/common.sh installs it)";
        // COM4 leads to the simulated sonde, so that `ports` names it.
        ASSERT_TRUE(QFile::link(Sim.Port(), Ports.filePath("COM4")));
    }

    QProcessEnvironment Environment() const
    {
        QProcessEnvironment environment = ProgramEnvironment(Ports.path());
        // The built program's directory goes in front of the inherited PATH, so a bare nimbrel-k5
        // started by the completion resolves to this build and not to an installed one.
        environment.insert("PATH", QFileInfo(NIMBREL_K5_CLI).path() + ":" + environment.value("PATH"));
        return environment;
    }

    // What bash-completion offers for the last of `words`, one entry a line, sorted.
    QStringList Complete(const QStringList& words) const
    {
        // The second "bash" in the call becomes $0 and the words become $1 onward, so quoting
        // inside a word survives. For {"nimbrel-k5", "pro"}, $# is 2 and COMP_CWORD is 1: the
        // current word is "pro" and the previous one "nimbrel-k5". The function is called
        // directly, with "8=" kept as one word. A failed source exits with 9; otherwise the exit
        // code is that of printf.
        const QString script = QStringLiteral(
            "source %1 && source %2 || exit 9\n"
            "COMP_WORDS=(\"$@\"); COMP_CWORD=$(($# - 1)); COMP_LINE=\"$*\"; COMP_POINT=${#COMP_LINE}\n"
            "_nimbrel_k5 nimbrel-k5 \"${COMP_WORDS[COMP_CWORD]}\" \"${COMP_WORDS[COMP_CWORD-1]}\"\n"
            "printf '%s\\n' \"${COMPREPLY[@]}\"\n").arg(BashCompletion, K5_BASH_COMPLETION);
        const TFinishedRun run = RunToEnd("bash", QStringList{"-c", script, "bash"} + words, Environment());
        EXPECT_EQ(run.ExitCode, 0) << run.Err;
        // With no candidates printf still prints one empty line, which SkipEmptyParts drops, so
        // nothing offered becomes an empty list. Splitting at line ends keeps "9600 Inverted"
        // whole.
        QStringList offered = QString::fromStdString(run.Out).split('\n', Qt::SkipEmptyParts);
        offered.sort();
        return offered;
    }

    // The words of nimbrel-k5 `arguments` --help: its commands ("  encode [settings] ..." under
    // "Commands:") or a command's options ("  -h, --help", "  --port <NAME>").
    QStringList HelpWords(const QStringList& arguments, const QString& pattern) const
    {
        const TFinishedRun run = RunToEnd(NIMBREL_K5_CLI, arguments + QStringList{"--help"}, Environment());
        EXPECT_EQ(run.ExitCode, 0) << run.Err;
        QStringList words;
        const QRegularExpression line(pattern);
        // A match adds each group that captured something: "  -h, --help" gives two words, while "
        // --port <NAME>" leaves the short option's group empty and gives one.
        for (const QString& text : QString::fromStdString(run.Out).split('\n'))
            if (const QRegularExpressionMatch match = line.match(text); match.hasMatch())
                for (int group = 1; group <= match.lastCapturedIndex(); ++group)
                    if (!match.captured(group).isEmpty())
                        words << match.captured(group);
        return words;
    }

    // Members are destroyed in reverse order, so the directory holding the COM4 link goes before
    // the simulated sonde it leads to.
    TSimProcess Sim;
    QTemporaryDir Ports;
    QTemporaryDir Files;
};

}  // namespace

TEST_F(Completion, EveryCommandAndEveryOptionHelpListsCompletes)
{
    const QStringList commands = HelpWords({}, "^  ([a-z]+) ");
    // Without a lower bound, a help layout that the pattern no longer matches would leave the loop
    // empty and the test passing.
    ASSERT_GE(commands.size(), 11);
    const QStringList offered = Complete({"nimbrel-k5", ""});
    for (const QString& command : commands) {
        EXPECT_TRUE(offered.contains(command)) << command.toStdString();
        const QStringList options = HelpWords({command}, "^  (?:(-\\w), )?(--[\\w-]+)");
        ASSERT_FALSE(options.isEmpty()) << command.toStdString();
        // A single dash is a prefix of short and long options alike, so one call covers both.
        // Extra offers do not fail the test.
        const QStringList completed = Complete({"nimbrel-k5", command, "-"});
        for (const QString& option : options)
            EXPECT_TRUE(completed.contains(option)) << command.toStdString() << " " << option.toStdString();
    }
}

TEST_F(Completion, PrefixesAndValuesCompleteWithTheirForms)
{
    // Each stream is a temporary that closes at the end of its statement, so both files exist
    // before bash looks for them.
    std::ofstream(Files.filePath("radio.k5p").toStdString()) << "{}";
    std::ofstream(Files.filePath("ready.txt").toStdString()) << "";
    // Words ends with the word being completed, and an empty string there stands for a cursor
    // after a space. A row that leaves Among out compares the whole sorted list, so its Expected
    // must be in sorted order, and an empty Expected demands that nothing is offered.
    const struct {
        QStringList Words;
        QStringList Expected;  // exactly, or
        QString Among;         // one entry of many
    } cases[] = {
        {{"nimbrel-k5", "pro"}, {"program"}},
        {{"nimbrel-k5", "po"}, {"ports"}},
        {{"nimbrel-k5", "program", "--ti"}, {"--tick-ms"}},
        {{"nimbrel-k5", "program", "--mode", ""}, {"radio", "serial"}},
        {{"nimbrel-k5", "encode", "--delimiter", "t"}, {"tab"}},
        {{"nimbrel-k5", "encode", "--channel", "8="}, {"8=manual:", "8=off", "8=on", "8=raw"}},
        {{"nimbrel-k5", "encode", "--channel", "3=m"}, {"3=manual:"}},
        {{"nimbrel-k5", "encode", "--channel", "7=h"}, {"7=humidity"}},
        {{"nimbrel-k5", "encode", "--baud", "9"}, {"9600", "9600 Inverted"}},
        {{"nimbrel-k5", "program", "--port", ""}, {}, "COM4"},
        {{"nimbrel-k5", "check", "--sonde", "--tick"}, {"--tick-ms"}},
        {{"nimbrel-k5", "program", "--sonde", ""}, {}},
        {{"nimbrel-k5", "encode", "--profile", Files.filePath("ra")}, {Files.filePath("radio.k5p")}},
    };
    for (const auto& c : cases) {
        const QStringList offered = Complete(c.Words);
        // The ports of the machine running the test may be listed beside COM4, so that row asks
        // for membership and not for equality.
        if (c.Among.isEmpty())
            EXPECT_EQ(offered, c.Expected) << c.Words.join(' ').toStdString();
        else
            EXPECT_TRUE(offered.contains(c.Among)) << c.Words.join(' ').toStdString() << ": "
                                                   << offered.join(' ').toStdString();
    }
}

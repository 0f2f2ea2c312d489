/*
 * Builds the completion script for one shell out of what the commands say of themselves.
 * CommandsWithOptions runs each command of the table with --help, OptionOfHelpLine turns the
 * option lines of that text into TOption records, and BashScript, ZshScript or FishScript writes
 * the records out in its shell's syntax. Channel forms and baud entries are written into the
 * script as fixed words, while port names are asked for when the user completes. The shells split
 * and quote candidates differently, so a new TValueKind needs a case in all three writers.
 */
#include "Completion.h"

#include "CalibrationRules.h"
#include "ConfigStringGenerator.h"
#include "TransmissionSettings.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <vector>

namespace {

// The commands' summaries are the help's own texts.
struct Texts {
    // The context has to be the one the table's QT_TRANSLATE_NOOP marks use, or tr finds no
    // translation for a summary.
    Q_DECLARE_TR_FUNCTIONS(NimbrelK5)
};

// What a completed value is.
enum class TValueKind { None, Choices, File, Port, Channel, Baud };

struct TOption {
    QString Short;  // "-h", or empty
    QString Long;   // "--port"
    TValueKind Kind = TValueKind::None;
    QStringList Choices;  // TValueKind::Choices
    // Kept apart from Kind: an option whose value has no candidates is Kind None with TakesValue
    // true, and the scripts must still know that a value follows.
    bool TakesValue = false;
};

struct TCommandOptions {
    QString Name;
    QString Summary;
    std::vector<TOption> Options;
};

// The option of one line of Qt's help text ("  -h, --help   ...", "  --port <NAME>   ..."), by its
// value name: a|b its choices, FILE a file, N=CALC a channel, ENTRY a baud, NAME of --port a port.
std::optional<TOption> OptionOfHelpLine(const QString& line)
{
    // Exactly two spaces may precede the option, so the deeper indented continuation lines of a
    // description do not match, nor do positional arguments, which lack the dashes. "  --port
    // <NAME>   ..." captures an empty short form, "--port" and "NAME".
    static const QRegularExpression pattern(QStringLiteral("^  (?:(-\\w), )?(--[\\w-]+)(?: <([^>]*)>)?(?:\\s|$)"));
    const QRegularExpressionMatch match = pattern.match(line);
    if (!match.hasMatch())
        return std::nullopt;
    TOption option{match.captured(1), match.captured(2)};
    const QString value = match.captured(3);
    option.TakesValue = !value.isEmpty();
    // The value name is tested before the option's own name, so an option whose value lists
    // choices or is FILE gets that kind even if it is called --port, --channel or --baud.
    if (value.contains(QLatin1Char('|'))) {
        option.Kind = TValueKind::Choices;
        option.Choices = value.split(QLatin1Char('|'));
    } else if (value == QLatin1String("FILE")) {
        option.Kind = TValueKind::File;
    } else if (option.Long == QLatin1String("--port")) {
        option.Kind = TValueKind::Port;
    } else if (option.Long == QLatin1String("--channel")) {
        option.Kind = TValueKind::Channel;
    } else if (option.Long == QLatin1String("--baud")) {
        option.Kind = TValueKind::Baud;
    }
    return option;
}

// Each command with the options its --help lists, in the table's order.
std::vector<TCommandOptions> CommandsWithOptions(std::span<const TCommandEntry> commands)
{
    std::vector<TCommandOptions> all;
    for (const TCommandEntry& command : commands) {
        QString help;
        CollectHelpInstead(&help);
        // The first argument stands where a parser expects the program's name. The command writes
        // its help into `help`, which lives for one turn of the loop only, so the collecting is
        // switched off right after the run.
        command.Run({QStringLiteral("nimbrel-k5 ") + QLatin1String(command.Name), QStringLiteral("--help")});
        CollectHelpInstead(nullptr);
        // The table holds the summary untranslated and with line breaks; here it is translated and
        // joined into one line, because the zsh and fish scripts put it into a single quoted
        // description.
        TCommandOptions entry{QString::fromLatin1(command.Name),
                              Texts::tr(command.Summary).split(QLatin1Char('\n')).join(QLatin1Char(' ')),
                              {}};
        for (const QString& line : help.split(QLatin1Char('\n')))
            if (const std::optional<TOption> option = OptionOfHelpLine(line))
                entry.Options.push_back(*option);
        all.push_back(entry);
    }
    return all;
}

// Every form of --channel's value: N=off, N=on and N=<calculation> as channel N offers it, N=manual:
// to go on with the calibration.
QStringList ChannelForms()
{
    QStringList forms;
    for (int n = 1; n <= TConfigStringGenerator::ChannelCount; ++n) {
        // The last channel is the frequency channel and those before it are voltage channels; the
        // kind decides which calculations are offered.
        const TChannelKind kind = n < TConfigStringGenerator::ChannelCount ? TChannelKind::Voltage : TChannelKind::Frequency;
        forms << QStringLiteral("%1=off").arg(n) << QStringLiteral("%1=on").arg(n);
        for (const TCalculationName& calculation : CalculationNames)
            if (CalculationOffered(kind, calculation.CalcType))
                forms << QStringLiteral("%1=%2%3")
                             .arg(n)
                             .arg(QLatin1String(calculation.Name))
                             .arg(calculation.CalcType == ctManual ? QStringLiteral(":") : QString());
    }
    return forms;
}

// An entry may contain spaces, so each script has to keep it together: bash splits at line breaks
// only, zsh gets the spaces escaped, fish gets the entry in double quotes.
QStringList BaudEntries()
{
    QStringList entries;
    for (const char* entry : BaudListEntries)
        entries << QString::fromLatin1(entry);
    return entries;
}

// A word in single quotes for the shells, a quote in it closed and escaped.
QString Quoted(const QString& word)
{
    // The word is copied first because replace changes the string it is called on. For example,
    // it's becomes 'it'\''s': the quoting closes, an escaped quote follows, and the quoting opens
    // again.
    return QLatin1Char('\'') + QString(word).replace(QLatin1Char('\''), QStringLiteral("'\\''")) + QLatin1Char('\'');
}

// Holds the short forms as well, each just before its long one.
QStringList LongNames(const TCommandOptions& command)
{
    QStringList names;
    for (const TOption& option : command.Options) {
        if (!option.Short.isEmpty())
            names << option.Short;
        names << option.Long;
    }
    return names;
}

// Run by the shell at completion time, so a device plugged in after the script was installed is
// found. Error output is dropped, as it would otherwise land in the middle of the user's prompt.
const QString PortsCommand = QStringLiteral("nimbrel-k5 ports 2>/dev/null; nimbrel-k5 ports --all 2>/dev/null");

QString BashScript(const std::vector<TCommandOptions>& commands)
{
    QStringList names;
    for (const TCommandOptions& command : commands)
        names << command.Name;
    // "-n =:" keeps = and : inside a word, so a value such as 1=off is completed as one word. The
    // command names are joined with spaces because they are used before IFS is set; from there on
    // only a line break separates candidates, and the later lists must be joined with '\n'.
    QString script = QStringLiteral(
        "# bash completion for nimbrel-k5; made by nimbrel-k5 --completion bash\n"
        "_nimbrel_k5()\n{\n"
        "    local cur prev words cword\n"
        "    _init_completion -n =: || return\n"
        "    if ((cword == 1)); then\n"
        "        COMPREPLY=($(compgen -W %1 -- \"$cur\"))\n"
        "        return\n"
        "    fi\n"
        "    local IFS=$'\\n'\n"
        "    case \"${words[1]} $prev\" in\n")
                         .arg(Quoted((names + QStringList{"--help", "-h", "--version", "-v"}).join(' ')));
    for (const TCommandOptions& command : commands)
        for (const TOption& option : command.Options) {
            // An option without a value needs no branch here: the word after it falls through to
            // the second case, which offers the command's options.
            if (!option.TakesValue)
                continue;
            // The branch is chosen by the command and the word before the cursor, for example
            // 'check --port', so the same option can complete differently in two commands.
            script += QStringLiteral("    %1)\n").arg(Quoted(command.Name + ' ' + option.Long));
            // For Kind None the branch holds nothing but the return. That still matters: without
            // it the option names would be offered in place of the value.
            if (option.Kind != TValueKind::None)
                script += QStringLiteral("        ");
            switch (option.Kind) {
            case TValueKind::File: script += QStringLiteral("_filedir"); break;
            case TValueKind::Port:
                // The $(...) stands in double quotes in the script, so it is expanded when the
                // user completes, not when the script is made.
                script += QStringLiteral("COMPREPLY=($(compgen -W \"$(%1)\" -- \"$cur\"))").arg(PortsCommand);
                break;
            case TValueKind::Choices:
            case TValueKind::Channel:
            case TValueKind::Baud: {
                const QStringList words = option.Kind == TValueKind::Choices   ? option.Choices
                                          : option.Kind == TValueKind::Channel ? ChannelForms()
                                                                               : BaudEntries();
                script += QStringLiteral("COMPREPLY=($(compgen -W %1 -- \"$cur\"))").arg(Quoted(words.join('\n')));
                break;
            }
            case TValueKind::None: break;
            }
            script += QStringLiteral("%1        return\n        ;;\n").arg(option.Kind != TValueKind::None ? "\n" : "");
        }
    script += QStringLiteral("    esac\n    case ${words[1]} in\n");
    // Both values go into one arg call, which fills them in a single pass, so a percent sign in
    // the first is not taken for a placeholder.
    for (const TCommandOptions& command : commands)
        script += QStringLiteral("    %1) COMPREPLY=($(compgen -W %2 -- \"$cur\")) ;;\n")
                      .arg(command.Name, Quoted(LongNames(command).join('\n')));
    script += QStringLiteral("    esac\n    [[ ${COMPREPLY-} == *: ]] && compopt -o nospace\n}\n"
                             "complete -F _nimbrel_k5 nimbrel-k5\n");
    return script;
}

QString ZshScript(const std::vector<TCommandOptions>& commands)
{
    // The (f) flag splits the output of the ports command at line breaks, giving one candidate per
    // line.
    QString script = QStringLiteral("#compdef nimbrel-k5\n# zsh completion for nimbrel-k5; made by nimbrel-k5 --completion zsh\n\n"
                                    "_nimbrel_k5_ports() {\n    local -a ports\n    ports=(${(f)\"$(%1)\"})\n"
                                    "    compadd -a ports\n}\n\n_nimbrel_k5() {\n    local -a commands\n    commands=(\n")
                         .arg(PortsCommand);
    // _describe reads "name:description", so a colon within the summary is escaped to keep it from
    // ending a field.
    for (const TCommandOptions& command : commands)
        script += QStringLiteral("        %1\n").arg(Quoted(command.Name + ':' + QString(command.Summary).replace(':', "\\:")));
    // After the command word is chosen, the program's name is dropped from words and CURRENT is
    // lowered to match, so that _arguments sees the command as the first word and its options
    // behind it.
    script += QStringLiteral("    )\n    if (( CURRENT == 2 )); then\n        _describe command commands\n        return\n"
                             "    fi\n    words=(${words[2,-1]})\n    (( CURRENT-- ))\n    case $words[1] in\n");
    for (const TCommandOptions& command : commands) {
        script += QStringLiteral("    %1)\n        _arguments").arg(command.Name);
        for (const TOption& option : command.Options) {
            // Options a command takes more than once (--channel) may be repeated.
            const QString repeat = option.Long == QLatin1String("--channel") || option.Long == QLatin1String("--calibration")
                                       ? QStringLiteral("*")
                                       : QString();
            QString value;
            // The text after the option's name is a message and an action, each led by a colon.
            // The message is what zsh shows, the action gives the candidates.
            switch (option.Kind) {
            case TValueKind::File: value = QStringLiteral(":file:_files"); break;
            case TValueKind::Port: value = QStringLiteral(":port:_nimbrel_k5_ports"); break;
            case TValueKind::Choices: value = QStringLiteral(":value:(%1)").arg(option.Choices.join(' ')); break;
            case TValueKind::Channel: value = QStringLiteral(":channel:(%1)").arg(ChannelForms().join(' ')); break;
            case TValueKind::Baud:
                // The list is separated by bare spaces, so the spaces within an entry are escaped.
                value = QStringLiteral(":baud:((%1))").arg(BaudEntries().replaceInStrings(" ", "\\\\ ").join(' '));
                break;
            // A lone space as the action makes zsh expect a value without offering any; an empty
            // text declares an option that takes none.
            case TValueKind::None: value = option.TakesValue ? QStringLiteral(":value: ") : QString(); break;
            }
            // The short and the long form are separate specifications with the same value, each on
            // a continued line of the one _arguments call.
            for (const QString& name : {option.Short, option.Long})
                if (!name.isEmpty())
                    script += QStringLiteral(" \\\n            %1").arg(Quoted(repeat + name + value));
        }
        script += QStringLiteral("\n        ;;\n");
    }
    // zsh autoloads the file on first use, so the function just defined has to be called at its
    // end for that first completion to answer.
    script += QStringLiteral("    esac\n}\n\n_nimbrel_k5 \"$@\"\n");
    return script;
}

QString FishScript(const std::vector<TCommandOptions>& commands)
{
    QStringList names;
    for (const TCommandOptions& command : commands)
        names << command.Name;
    // -f turns file names off for the whole command; an option that takes a file turns them on
    // again with -F.
    QString script = QStringLiteral("# fish completion for nimbrel-k5; made by nimbrel-k5 --completion fish\n"
                                    "complete -c nimbrel-k5 -f\n");
    // A command is offered only while none of the names has been typed, hence the full list in
    // each condition.
    for (const TCommandOptions& command : commands)
        script += QStringLiteral("complete -c nimbrel-k5 -n 'not __fish_seen_subcommand_from %1' -a %2 -d %3\n")
                      .arg(names.join(' '), command.Name, Quoted(command.Summary));
    for (const TCommandOptions& command : commands)
        for (const TOption& option : command.Options) {
            QString line = QStringLiteral("complete -c nimbrel-k5 -n '__fish_seen_subcommand_from %1'").arg(command.Name);
            // fish takes the names without dashes: "-h" is passed as h, and below "--port" as
            // port.
            if (!option.Short.isEmpty())
                line += QStringLiteral(" -s ") + option.Short.mid(1);
            line += QStringLiteral(" -l ") + option.Long.mid(2);
            // -r says that a value must follow; -x says the same and also keeps file names out.
            switch (option.Kind) {
            case TValueKind::File: line += QStringLiteral(" -r -F"); break;
            // fish evaluates the text given to -a when completing. The single quotes keep the
            // parenthesised command from running already when the script is loaded.
            case TValueKind::Port: line += QStringLiteral(" -x -a %1").arg(Quoted('(' + PortsCommand + ')')); break;
            case TValueKind::Choices: line += QStringLiteral(" -x -a %1").arg(Quoted(option.Choices.join(' '))); break;
            case TValueKind::Channel: line += QStringLiteral(" -x -a %1").arg(Quoted(ChannelForms().join(' '))); break;
            case TValueKind::Baud: {
                QStringList quoted;
                for (const QString& entry : BaudEntries())
                    quoted << QLatin1Char('"') + entry + QLatin1Char('"');
                line += QStringLiteral(" -x -a %1").arg(Quoted(quoted.join(' ')));
                break;
            }
            case TValueKind::None:
                if (option.TakesValue)
                    line += QStringLiteral(" -x");
                break;
            }
            script += line + QLatin1Char('\n');
        }
    return script;
}

}  // namespace

// The commands' help is gathered before the shell's name is compared, so a refused shell costs
// that work too. The comparison is exact: "Bash" is refused.
std::string CompletionScript(std::span<const TCommandEntry> commands, const QString& shell)
{
    const std::vector<TCommandOptions> options = CommandsWithOptions(commands);
    if (shell == QLatin1String("bash"))
        return BashScript(options).toStdString();
    if (shell == QLatin1String("zsh"))
        return ZshScript(options).toStdString();
    if (shell == QLatin1String("fish"))
        return FishScript(options).toStdString();
    throw TUsageError(Texts::tr("--completion takes bash, zsh or fish").toStdString());
}

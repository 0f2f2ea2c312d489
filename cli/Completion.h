#pragma once
// The shells' completion of nimbrel-k5, made from the commands' table and each command's own --help,
// so that every command and option the help lists completes: `nimbrel-k5 --completion bash|zsh|fish`
// prints the script the package installs. Beyond the words, it completes --port with the names
// `nimbrel-k5 ports` and `ports --all` print when asked, --channel with the channel forms, --baud with
// the baud list's entries, a value of the form a|b with its choices and a FILE with the file names.

#include "Commands.h"

#include <QString>

#include <span>
#include <string>

// The script for `shell` ("bash", "zsh" or "fish"); raises TUsageError for another shell.
std::string CompletionScript(std::span<const TCommandEntry> commands, const QString& shell);

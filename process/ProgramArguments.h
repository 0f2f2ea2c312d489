#pragma once
// The programs' arguments as they arrive, before anything reads them.

#include <QStringList>

#include <optional>
#include <string_view>

// Whether `bytes` (a port name as a program's argument gives it) come out of a QString unchanged. Only
// UTF-8 text does; other bytes would be changed on the way and could name another device, so a
// program refuses such an argument instead of passing it on.
bool KeptThroughText(std::string_view bytes);

// The program's arguments as text, its own name first.
// Linux: argv's bytes, read as UTF-8. The first argument that is not kept through text is named on
// standard error as "PROGRAM: argument N is not UTF-8 text and cannot be passed on unchanged", and the
// answer is empty: the program then ends with its usage exit code.
// Windows: the command line as the system keeps it, in UTF-16. argv holds it converted to the ANSI
// code page, which turns every letter outside that page into '?': a profile in "C:\Users\Jürgen" or in
// a Cyrillic folder would be refused or lost, so argv is not read there.
std::optional<QStringList> ArgumentsAsText(int argc, const char* const* argv, std::string_view program);

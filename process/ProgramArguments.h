#pragma once
// The programs' arguments as they arrive, before anything reads them.

#include <string_view>

// Whether `bytes` (a port name as a program's argument gives it) come out of a QString unchanged. Only
// UTF-8 text does; other bytes would be changed on the way and could name another device, so a
// program refuses such an argument instead of passing it on.
bool KeptThroughText(std::string_view bytes);

// The first of the arguments `argv[1]` to `argv[argc - 1]` that is not kept through text, named on
// standard error as "PROGRAM: argument N is not UTF-8 text and cannot be passed on unchanged";
// answers whether there was one. The program then ends with its usage exit code.
bool RefuseArgumentsNotText(int argc, const char* const* argv, std::string_view program);

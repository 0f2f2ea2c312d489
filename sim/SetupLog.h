#pragma once
// The simulated sonde's account of a setup string it took.

#include "SetupDecoder.h"

#include <string>

// A readable account of the bytes and what they say, one line each, each line indented by two
// blanks; a setup the programmer would never write ends with its warnings.
std::string DescribeSetup(const TDecodedSetup& setup);

#pragma once
// Test support: the sonde's reference setup string, the start state with the callsign TEST, and its
// configuration string. Every suite that checks a whole setup string starts from these.

#include <string>

inline const std::string ReferenceSetup =
    "/06643A981962027FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF0B020032C71B0075000000010000000100000001000000010000"
    "0001000000010000000100000001000000010000000100000001000000010000000100000001";

inline const std::string ReferenceConfiguration = "K5P:TNNNNNNN";

#pragma once
// How the sonde answers a setup string, and the ways a simulated one can get it wrong.

#include <optional>
#include <string>

enum TFaultKind {
    fkNone,
    fkSilent,        // answers nothing
    fkLowercase,     // hexadecimal letters of the echo in lower case
    fkStrayDollar,   // a "$" of its own before the echo
    fkShort,         // the echo without its two closing bytes
    fkHangupAfter,   // hangs up once HangupAfter characters have arrived (0: at the first)
};

struct TSondeFault {
    TFaultKind Kind = fkNone;
    int HangupAfter = 0;
};

// "silent", "lowercase", "stray-dollar", "short" or "hangup-after=K" (K from 0); nothing otherwise.
std::optional<TSondeFault> ParseFault(const std::string& text);

// The sonde's echo of `setup` ("/" and hexadecimal digits): for each pair of digits "$", the two digits
// and a blank, then a carriage return and a line feed; 354 bytes for a 177-character setup string.
// `fault` bends it as described above; a silent sonde's echo is empty.
std::string MakeEcho(const std::string& setup, const TSondeFault& fault);

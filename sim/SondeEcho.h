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
    // A wire joining the line's send and receive pins in place of the sonde: every byte goes back at
    // once, and no setup string is read.
    bool Loopback = false;
    // The chance (0 to 1) that each byte sent back is changed on the way: one of its bits flipped.
    double NoiseProbability = 0;
};

// `onto` with the fault `text` added: "silent", "lowercase", "stray-dollar", "short", "hangup-after=K"
// (K from 0) set its kind, "loopback" its loopback, "noisy=P" (P a number from 0 to 1) its noise;
// nothing for any other text.
std::optional<TSondeFault> ParseFault(const std::string& text, TSondeFault onto = {});

// The sonde's echo of `setup` ("/" and hexadecimal digits): for each pair of digits "$", the two digits
// and a blank, then a carriage return and a line feed; 354 bytes for a 177-character setup string.
// `fault` bends it as described above; a silent sonde's echo is empty.
std::string MakeEcho(const std::string& setup, const TSondeFault& fault);

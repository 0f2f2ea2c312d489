#pragma once
// Text from outside (port names, identifiers, callsigns, paths, the system's messages) as a person is
// shown it: on a terminal, on standard error, in the window. Whatever could act instead of being read
// is written as an escape, so that a port name holding "ESC[2K" and a carriage return cannot paint a
// failed attempt as a success, nor a tab or a line feed split a one-line record.

#include <string>
#include <string_view>

// `text` with every character that is not shown as itself written as an escape:
// - C0 controls (TAB, CR and LF included: a shown text is one line) and DEL as \xNN: "\x1b", "\x7f";
// - C1 controls U+0080..U+009F and the bidirectional marks and overrides (U+061C, U+200E, U+200F,
//   U+202A..U+202E, U+2066..U+2069) as \uNNNN: "\u0085", "\u202e";
// - each byte that is not part of valid UTF-8 (a stray continuation byte, a cut or overlong sequence,
//   a surrogate, a code point past U+10FFFF) as \xNN: "\xff".
// Hexadecimal digits are lower case. Every other character, other scripts included, stays as it is,
// and so does the backslash: a Windows path ("C:\Users\op\site.k5p") reads as the operator typed it.
// ShownText("COM1\x1b[2K\rsuccess") == "COM1\\x1b[2K\\x0dsuccess".
std::string ShownText(std::string_view text);

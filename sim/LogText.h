#pragma once
// Bytes from the line as the simulated sonde's log shows them.

#include <string>
#include <string_view>

// `bytes` as one line of plain text: printable ASCII as it stands, a backslash doubled, every other byte
// (C0 controls, DEL, and every byte from 0x80 on, C1 controls among them) as "\x" and two lower-case
// hexadecimal digits. "A\x1b[2J\\" for the bytes 'A', ESC, '[', '2', 'J', '\'.
std::string LogText(std::string_view bytes);

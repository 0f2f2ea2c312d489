#pragma once
// The speed a programmer set on the line, as the sonde's end of the pseudo-terminal sees it.

#include <string>

struct TLineSpeed {
    unsigned Sending = 0;  // baud the programmer sends at (its output speed)
    unsigned Hearing = 0;  // baud it listens at (its input speed)
};

// The speeds of the device side, read through the sonde's end `sondeEnd` as they are at this moment;
// 0 and 0 (a line hung up) when they cannot be read.
TLineSpeed ReadLineSpeed(int sondeEnd);

// Whether both directions run at the sonde's rate (SetupLayout::SondeBaudRate).
bool AtSondeSpeed(const TLineSpeed& speed);

// "9600 baud", or "1200 baud, listening at 9600 baud" when the directions differ.
std::string DescribeLineSpeed(const TLineSpeed& speed);

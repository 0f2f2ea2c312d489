#pragma once
// The port layer of the system built for, under one name: TTermiosPort on Linux, TWindowsPort on
// Windows. Both open a port by path at a baud rate, 8N1 without handshaking, read without waiting, write
// with a bounded wait, and put the line settings back on close.

#ifdef _WIN32
#include "WindowsPort.h"
using TPortDevice = TWindowsPort;
#else
#include "TermiosPort.h"
using TPortDevice = TTermiosPort;
#endif

#pragma once
// A sonde on a pseudo-terminal: the programmer opens DevicePath() like a serial port, and the sonde
// answers every setup string it receives with its echo.

#include <ostream>
#include <string>

#include <termios.h>

#include "SondeEcho.h"

class TSimulatedSonde {
public:
    // Opens a pseudo-terminal in raw mode. The sonde does not hold the device side open, so a programmer
    // finds the port free; the line stays while the sonde lives. Throws std::system_error on failure.
    TSimulatedSonde(TSondeFault fault, std::ostream& log);
    ~TSimulatedSonde();
    TSimulatedSonde(const TSimulatedSonde&) = delete;
    TSimulatedSonde& operator=(const TSimulatedSonde&) = delete;

    // The path a programmer opens ("/dev/pts/N").
    const std::string& DevicePath() const { return Path; }
    // The sonde's end, to wait on for input; -1 once it has hung up.
    int Fd() const { return Master; }

    // Takes what has arrived and answers every setup string it completes, logging what was received
    // and understood. Once the last programmer has closed the device, puts the line back as it was
    // made if that programmer left it changed. Returns false once the sonde has hung up (then the
    // line is gone for good).
    bool Service();

    // Whether the latest Service found nobody on the device side; then the sonde's end reads as ready
    // without anything to read, and a caller waits by time instead of on Fd().
    bool DeviceClosed() const { return Closed; }

    int SetupsReceived() const { return Setups; }
    int CharactersReceived() const { return Received; }

private:
    void Take(char c);
    void Answer(const std::string& setup);
    void HangUp();
    void PutLineInOrder();

    TSondeFault Fault;
    std::ostream& Log;
    std::string Path;
    int Master = -1;
    bool Closed = true;
    termios Made{};  // the line settings as the sonde made them
    std::string Pending;  // a setup string being received, from its "/"
    int Setups = 0;
    int Received = 0;
};

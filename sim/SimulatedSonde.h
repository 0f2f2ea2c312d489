#pragma once
// A sonde on a pseudo-terminal: the programmer opens DevicePath() like a serial port, and the sonde
// answers every setup string it receives with its echo. Like a real line it runs at
// SetupLayout::SondeBaudRate only: a setup string sent or heard at another speed is answered with
// garble, as many NUL bytes as the echo would have (the framing errors of a line whose ends disagree).
// With the loopback fault it is a wire instead: every byte goes back as it came, and nothing is read.

#include <cstddef>
#include <optional>
#include <ostream>
#include <random>
#include <string>

#include <termios.h>

#include "LineSpeed.h"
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

    // Takes what has arrived, each byte at the line speed the programmer had set when it was read, and
    // answers every setup string it completes, logging what was received and understood. Bytes outside
    // a setup string are noise, logged as one line per burst: a burst ends at a "/", when the device is
    // closed, and at a Service that finds nothing to read. Once the last programmer has closed the
    // device, puts the line back as it was made if that programmer left it changed. Returns false once
    // the sonde has hung up (then the line is gone for good). A log that cannot be written is no fault.
    bool Service();

    // While noise is pending, a caller with no input for this long calls Service to end the burst.
    static constexpr int BurstGapMs = 200;
    // The bytes of a burst its log line shows; the count covers them all.
    static constexpr std::size_t NoiseShown = 32;
    bool NoisePending() const { return NoiseCount > 0; }

    // Whether the latest Service found nobody on the device side; then the sonde's end reads as ready
    // without anything to read, and a caller waits by time instead of on Fd().
    bool DeviceClosed() const { return Closed; }

    int SetupsReceived() const { return Setups; }
    int CharactersReceived() const { return Received; }

private:
    void Take(char c, const TLineSpeed& speed);
    void Answer(const std::string& setup);
    std::size_t Send(const std::string& bytes);
    void EndNoise();
    void HangUp();
    void PutLineInOrder();

    TSondeFault Fault;
    std::ostream& Log;
    std::mt19937 Noise{std::random_device{}()};
    std::string Path;
    int Master = -1;
    bool Closed = true;
    termios Made{};  // the line settings as the sonde made them
    std::string Pending;  // a setup string being received, from its "/"
    std::optional<TLineSpeed> PendingOffSpeed;  // the first wrong speed a character of it came at
    std::size_t NoiseCount = 0;  // bytes of the current burst of noise
    std::string NoiseStart;  // its first bytes, as many as the log shows
    int Setups = 0;
    int Received = 0;
};

#pragma once
// Test support: the other end of a serial line, made of a pseudo-terminal, and a folder of COMn links.

#include "PortFolder.h"
#include "ReferenceSetup.h"

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>

#include <termios.h>

// The sonde's side of a pseudo-terminal whose device side a test opens as a port. It keeps the device
// side open itself, so the programmer's closes and opens do not hang the line up.
class TFarEnd {
public:
    TFarEnd();
    ~TFarEnd();
    TFarEnd(const TFarEnd&) = delete;
    TFarEnd& operator=(const TFarEnd&) = delete;

    const std::string& DevicePath() const { return Path; }

    // What arrives within `wait`, stopping early once `count` bytes are there.
    std::string Receive(std::size_t count, std::chrono::milliseconds wait = std::chrono::milliseconds(500));
    // Returns once the bytes wait on the device side (to be read by whoever has it open).
    void Send(std::string_view bytes);
    // Closes the line: the device side's writes fail from now on.
    void HangUp();
    // Stops holding the device side, so that a port open in another process finds it held by nobody,
    // as a real serial line would be. The line stays; Send no longer waits for the bytes to be queued.
    void ReleaseDevice();

    termios DeviceSettings() const;
    void SetDeviceSettings(const termios& settings);

private:
    std::string Path;
    int Master = -1;
    int Device = -1;
};

// Whether two sets of line settings agree in every field a port open may touch.
bool SameSettings(const termios& a, const termios& b);


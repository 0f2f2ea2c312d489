#pragma once
// Where a port name leads on this system. No Qt here.

#include <string>

// The device path for a port name. On Windows: a name starting with two backslashes as it stands, any
// other in the device namespace (COM12 is \\.\COM12). Elsewhere:
// - a name holding "/" is a path and is used as it stands;
// - "COMn" (n from 1, no leading zero, letters in any case) is the entry "COMn" in the folder named by
//   NIMBREL_K5_PORT_DIR when that variable is set and not empty, else /dev/ttyS<n-1>;
// - any other name is a device under /dev ("ttyUSB0" is /dev/ttyUSB0).
// The empty name stays empty, which no open accepts.
std::string DevicePathForPort(const std::string& name);

// The device a port name leads to, as the port layer opens it: DevicePathForPort with every link
// followed (COM7 in NIMBREL_K5_PORT_DIR is /dev/pts/3, a /dev/serial/by-id name is /dev/ttyUSB0); the
// device path as it stands where it leads nowhere. On Windows the device path.
std::string DeviceForPort(const std::string& name);

// The number n of a name "COMn" as above, or 0 when the name is not of that form.
int ComPortNumber(const std::string& name);

// The name "COMn" of number n.
std::string ComPortName(int number);

// The start-up poll tries COM1 to COM20, the port search COM1 to COM31.
inline constexpr int PolledComCount = 20;
inline constexpr int SearchedComCount = 31;

// The folder of the COMn entries, named by NIMBREL_K5_PORT_DIR; empty when the variable is unset or
// empty, and COMn then is /dev/ttyS<n-1>.
std::string ComPortFolder();

#pragma once
// What to tell a user whose port did not open: the system's reason and what to do about it. The window's
// message box and the command line show the same lines.

#include <QStringList>

#include "SerialDevices.h"
#include "SerialPortException.h"

// The lines that explain `failure` of the port named `portName`:
// "Cannot open port: /dev/ttyUSB0 (Permission denied)" ("... (in use by another program: Device or
// resource busy)" when someone else has it), then by the system's reason
// - permission denied: the group to join with its command and "log out and in again", or to ask the
//   machine's administrator for access when no group may be joined (PermissionGroupToJoin);
// - busy: another program has the port open; for a modem-class device (ttyACM) ModemManager probing
//   after plug-in; for a USB serial adapter (ttyUSB) brltty, which claims some adapters; the device
//   is the one the name leads to, links followed;
// - no such device: `devices` one per line, or that the machine has none (and brltty for ttyUSB names);
// - not a terminal: what the name leads to (a regular file, a folder, ...), what to name instead, and
//   `devices`.
// Each command stands alone on a line indented by three blanks.
QStringList OpenFailureGuidance(const ESerialPortException& failure, const QString& portName,
                                const TSerialDeviceList& devices);

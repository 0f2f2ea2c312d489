#pragma once
// What to tell a user whose attempt failed: for a port that did not open the system's reason and what to
// do about it, for a sonde that did not answer the checks a person can make. The window's message box
// and the command line show the same lines.

#include <optional>

#include <string>

#include <QStringList>

#include "SerialDevices.h"
#include "ProgramResult.h"
#include "SerialPortException.h"

// A command stands on a line of its own, indented by this, so that it is read, selected and copied whole.
inline const QString AdviceIndent = QStringLiteral("   ");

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
// On Windows, "access denied" is the busy port ("in use by another program: Access is denied.") with
// only the advice to close the other program, and a missing port lists `devices`.
QStringList OpenFailureGuidance(const ESerialPortException& failure, const QString& portName,
                                const TSerialDeviceList& devices);

// The checks after a sonde that did not answer on the port named `portName`: that it is switched on,
// that its programming cable is seated, that the port is the cable's (with the command that lists
// the machine's serial devices, on a line of its own).
QStringList NoResponseGuidance(const QString& portName);

// The advice below the message of `result`: OpenFailureGuidance after a failed open (when `openFailure`
// says why), UnpluggedGuidance after an attempt whose adapter went (`line`), NoResponseGuidance after no
// answer, nothing after any other result.
// The checks after an attempt whose adapter went: the cable and the USB adapter, plugged in again, and
// that the port may come back under another name (with the command that lists the machine's serial
// devices, on a line of its own).
QStringList UnpluggedGuidance();

QStringList ResultGuidance(TProgramResult result, const std::optional<ESerialPortException>& openFailure,
                           const std::optional<TLineFailure>& line,
                           const QString& portName, const TSerialDeviceList& devices);

// "The serial devices of this machine:" and each one's DeviceLabel on a line of its own, indented; or
// that the machine has none, with the advice to plug the cable and adapter in.
QStringList SerialDeviceListAdvice(const TSerialDeviceList& devices);

#ifndef _WIN32
// For a user who may not open the device at `path`: the group that may, with the command that joins it
// and "then log out and in again", or to ask the machine's administrator when no group may be joined.
QStringList PermissionAdvice(const std::string& path);
#endif

#pragma once
// Two sondes flying with one callsign or identifier merge into one track on the tracking networks: before
// an attempt, the window and the command line ask the history whether the name it sends was programmed
// into another sonde lately.

#include "ProgrammingHistory.h"

#include <QString>

#include <chrono>
#include <optional>

// The newest successful attempt of the last `hours` hours before `now` that sent `attempt`'s callsign
// (radio) or identifier (serial) to another sonde (THistoryReader::SameNameElsewhere); nothing for
// `hours` 0, for an attempt without a sonde, and for a history that cannot be read (the attempt's own
// record says why).
std::optional<THistoryEntry> SharedNameAttempt(const std::string& path, const THistoryAttempt& attempt, int hours,
                                               std::chrono::system_clock::time_point now = std::chrono::system_clock::now());

// What the window and the command line say of it, in the user's language: 'The callsign "DL1ABC" was
// programmed into sonde "K5-0117" at 2027-01-04 20:10:02.', the recorded texts with their controls
// escaped.
QString SharedNameText(const THistoryEntry& other);

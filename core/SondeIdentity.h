#pragma once
// Which sonde an attempt programs and for which flight: what the operator gives beside the setup, kept
// with the attempt in the history so that a sonde found after its flight can be traced to its setup.

#include <optional>
#include <string>
#include <string_view>

struct TSondeIdentity {
    std::optional<std::string> Sonde;     // the serial number or label on the sonde
    std::optional<std::string> Operator;  // a setting of the site
    std::optional<std::string> Station;   // a setting of the site
    std::optional<std::string> Flight;    // the flight's name, optional
    std::optional<std::string> Note;      // optional
};

// A field of the identity as typed or scanned: without the spaces around it, nothing when empty. A
// barcode scanner may add a space or a line end to the label it reads.
std::optional<std::string> IdentityField(std::string_view text);

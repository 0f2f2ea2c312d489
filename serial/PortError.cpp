/*
 * Gives each open failure its fixed message; peNone, like a value outside the enum, gives the
 * empty text and not a null pointer.
 */
#include "PortError.h"

const char* PortErrorMessage(TPortError error)
{
    switch (error) {
    case peNone: return "";
    case peCannotOpen: return "Cannot open port";
    case peCannotReadState: return "Cannot read current port state";
    case peInvalidSettings: return "Invalid port settings";
    case peFailedToSetState: return "Failed to set port state";
    case peFailedToSetTimeouts: return "Failed to set port timeouts";
    }
    return "";
}

/*
 * Maps each failure code of an open to its fixed English text, which the macro only marks for
 * translation, so the caller must translate it for display.
 */
#include "PortError.h"

#include "Translatable.h"

const char* PortErrorMessage(TPortError error)
{
    switch (error) {
    case peNone: return "";
    case peCannotOpen: return QT_TRANSLATE_NOOP("PortError", "Cannot open port");
    case peCannotReadState: return QT_TRANSLATE_NOOP("PortError", "Cannot read current port state");
    case peInvalidSettings: return QT_TRANSLATE_NOOP("PortError", "Invalid port settings");
    case peFailedToSetState: return QT_TRANSLATE_NOOP("PortError", "Failed to set port state");
    case peFailedToSetTimeouts: return QT_TRANSLATE_NOOP("PortError", "Failed to set port timeouts");
    }
    // Reached only by a value outside the enumeration.
    return "";
}

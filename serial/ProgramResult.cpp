/*
 * Puts the outcome of a programming attempt into words: full sentences for the user and short
 * names for records. The detail text starts from the user's sentence and extends it only after a
 * failed open. Nothing is stored between calls, so each text depends on the arguments alone.
 */
#include "ProgramResult.h"

#include "SerialPortException.h"
#include "ShownQText.h"

QString ProgramResultMessage(TProgramResult result, const QString& portName)
{
    switch (result) {
    case prOpenFailed: return QStringLiteral("There was an error opening the COM port named \"%1\"").arg(ShownQText(portName));
    case prWriteFailed: return QStringLiteral("There was an error writing to the COM port");
    case prNoResponse: return QStringLiteral("Error!  The Nimbrel is not responding");
    case prInvalidResponse: return QStringLiteral("Error!  The Nimbrel's response was invalid");
    // Listed although they have no message, so that a switch without a default lets the compiler
    // warn about a result added later.
    case prNone:
    case prSuccess: break;
    }
    return {};
}

QString ProgramResultName(TProgramResult result)
{
    switch (result) {
    case prSuccess: return QStringLiteral("success");
    case prOpenFailed: return QStringLiteral("open failed");
    case prWriteFailed: return QStringLiteral("write failed");
    case prNoResponse: return QStringLiteral("no response");
    case prInvalidResponse: return QStringLiteral("invalid response");
    case prNone: return QStringLiteral("interrupted");
    }
    // Reached only by a value outside the enumeration, since each enumerator returns above.
    return QStringLiteral("internal error");
}

QString ProgramResultDetail(TProgramResult result, const QString& portName,
                            const std::optional<ESerialPortException>& openFailure)
{
    QString detail = ProgramResultMessage(result, portName);
    // An exception passed along with another result is ignored. With system error 0 the colon and
    // reason are left out: "Invalid port settings" adds just " (Invalid port settings)".
    if (result == prOpenFailed && openFailure)
        detail += QStringLiteral(" (") + QString::fromStdString(openFailure->what()) +
                  (openFailure->SystemError() != 0 ? QStringLiteral(": ") + ShownQText(openFailure->SystemReason())
                                                   : QString()) +
                  QStringLiteral(")");
    return detail;
}

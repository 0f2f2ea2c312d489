/*
 * Puts the outcome of an attempt into words: a message and a label in the user's language, and a
 * name and a detail line that are not translated. Message and detail both come from ResultMessage,
 * so they share one source text and differ only in translation and in the reason the detail may
 * add. Label and name are two parallel switches that have to be kept in step.
 */
#include "ProgramResult.h"

#include "SerialPortException.h"
#include "ShownQText.h"
#include "Translatable.h"

#include <QCoreApplication>

namespace {

// The message of `result` as written, with "%1" for the port's name; nothing for prNone, prSuccess and
// any other value.
const char* ResultMessageSource(TProgramResult result)
{
    // There is no default case, so a compiler with switch warnings on points out a new result that
    // has no text here. QT_TRANSLATE_NOOP only marks a text for the catalogues and leaves it as
    // written.
    switch (result) {
    case prOpenFailed: return QT_TRANSLATE_NOOP("ProgramResult", "There was an error opening the COM port named \"%1\"");
    case prWriteFailed: return QT_TRANSLATE_NOOP("ProgramResult", "There was an error writing to the COM port");
    case prNoResponse: return QT_TRANSLATE_NOOP("ProgramResult", "Error!  The Nimbrel is not responding");
    case prInvalidResponse: return QT_TRANSLATE_NOOP("ProgramResult", "Error!  The Nimbrel's response was invalid");
    case prNone:
    case prSuccess: break;
    }
    return nullptr;
}

// The message of `result` from its source text: translated, or as written.
QString ResultMessage(TProgramResult result, const QString& portName, bool translated)
{
    const char* source = ResultMessageSource(result);
    if (source == nullptr)
        return {};
    const QString text = translated ? QCoreApplication::translate("ProgramResult", source) : QString::fromUtf8(source);
    // Only the open failure's text has a "%1"; QString::arg would find no place in the others and
    // print a warning.
    return result == prOpenFailed ? text.arg(ShownQText(portName)) : text;
}

}  // namespace

QString ProgramResultMessage(TProgramResult result, const QString& portName)
{
    return ResultMessage(result, portName, true);
}

// These words do not change with the user's language, unlike those of ProgramResultLabel.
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
    return QStringLiteral("internal error");
}

QString ProgramResultLabel(TProgramResult result)
{
    switch (result) {
    case prSuccess: return QCoreApplication::translate("ProgramResult", "success");
    case prOpenFailed: return QCoreApplication::translate("ProgramResult", "open failed");
    case prWriteFailed: return QCoreApplication::translate("ProgramResult", "write failed");
    case prNoResponse: return QCoreApplication::translate("ProgramResult", "no response");
    case prInvalidResponse: return QCoreApplication::translate("ProgramResult", "invalid response");
    case prNone: return QCoreApplication::translate("ProgramResult", "interrupted");
    }
    // Reached by a value that no case names, which ProgramResultName turns into "internal error".
    return ProgramResultName(result);
}

QString ProgramResultDetail(TProgramResult result, const QString& portName,
                            const std::optional<ESerialPortException>& openFailure)
{
    QString detail = ResultMessage(result, portName, false);
    // The reason is added only when the exception was kept: "Cannot open port" with the system
    // reason "Permission denied" adds " (Cannot open port: Permission denied)", and with a system
    // error of 0 just " (Cannot open port)".
    if (result == prOpenFailed && openFailure)
        detail += QStringLiteral(" (") + QString::fromStdString(openFailure->what()) +
                  (openFailure->SystemError() != 0 ? QStringLiteral(": ") + ShownQText(openFailure->SystemReason())
                                                   : QString()) +
                  QStringLiteral(")");
    return detail;
}

#include "ProgramResult.h"

#include "SerialPortException.h"
#include "ShownQText.h"

#include <QCoreApplication>

namespace {

// The message of `result` as written, with "%1" for the port's name; nothing for prNone, prSuccess and
// any other value.
const char* ResultMessageSource(TProgramResult result)
{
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
    return result == prOpenFailed ? text.arg(ShownQText(portName)) : text;
}

// The words that name `result` as the history and --json keep them, marked for their label.
const char* ResultWords(TProgramResult result)
{
    switch (result) {
    case prSuccess: return QT_TRANSLATE_NOOP("ProgramResult", "success");
    case prOpenFailed: return QT_TRANSLATE_NOOP("ProgramResult", "open failed");
    case prWriteFailed: return QT_TRANSLATE_NOOP("ProgramResult", "write failed");
    case prNoResponse: return QT_TRANSLATE_NOOP("ProgramResult", "no response");
    case prInvalidResponse: return QT_TRANSLATE_NOOP("ProgramResult", "invalid response");
    case prNone: return QT_TRANSLATE_NOOP("ProgramResult", "interrupted");
    }
    return "internal error";
}

}  // namespace

QString ProgramResultMessage(TProgramResult result, const QString& portName)
{
    return ResultMessage(result, portName, true);
}

QString ProgramResultName(TProgramResult result)
{
    return QString::fromLatin1(ResultWords(result));
}

QString ProgramResultLabel(TProgramResult result)
{
    return QCoreApplication::translate("ProgramResult", ResultWords(result));
}

QString ProgramResultDetail(TProgramResult result, const QString& portName,
                            const std::optional<ESerialPortException>& openFailure)
{
    QString detail = ResultMessage(result, portName, false);
    if (result == prOpenFailed && openFailure)
        detail += QStringLiteral(" (") + QString::fromStdString(openFailure->what()) +
                  (openFailure->SystemError() != 0 ? QStringLiteral(": ") + ShownQText(openFailure->EnglishSystemReason())
                                                   : QString()) +
                  QStringLiteral(")");
    return detail;
}

#include "ProgramResult.h"

#include "PortError.h"
#include "SerialPortException.h"
#include "ShownQText.h"

#include <QCoreApplication>

namespace {

// This unit's texts, under the context the catalogues keep them in.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(ProgramResult)
};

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

// The message of a line that failed during `result`; nothing where the result's own message tells all.
// A failed write keeps that message and adds the system's reason ("%1"); no response behind an
// unplugged adapter names the port ("%1") and the system's reason ("%2").
const char* LineFailureSource(TProgramResult result, const TLineFailure& line)
{
    if (result == prWriteFailed && line.Unplugged)
        return QT_TRANSLATE_NOOP("ProgramResult", "There was an error writing to the COM port: its adapter was "
                                                  "unplugged (%1)");
    if (result == prWriteFailed && line.SystemError != 0)
        return QT_TRANSLATE_NOOP("ProgramResult", "There was an error writing to the COM port (%1)");
    if (result == prNoResponse && line.Unplugged)
        return QT_TRANSLATE_NOOP("ProgramResult", "Error!  The adapter of the COM port named \"%1\" was unplugged "
                                                  "while waiting for the Nimbrel's response (%2)");
    return nullptr;
}

// The message of `result` from its source text: translated, or as written.
QString ResultMessage(TProgramResult result, const QString& portName, const std::optional<TLineFailure>& line,
                      bool translated)
{
    const char* lineSource = line ? LineFailureSource(result, *line) : nullptr;
    const char* source = lineSource != nullptr ? lineSource : ResultMessageSource(result);
    if (source == nullptr)
        return {};
    const QString text = translated ? Texts::tr(source) : QString::fromUtf8(source);
    if (lineSource != nullptr) {
        const QString reason = ShownQText(translated ? SystemErrorText(line->SystemError)
                                                     : EnglishSystemErrorText(line->SystemError));
        return result == prWriteFailed ? text.arg(reason) : text.arg(ShownQText(portName), reason);
    }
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

QString ProgramResultMessage(TProgramResult result, const QString& portName, const std::optional<TLineFailure>& line)
{
    return ResultMessage(result, portName, line, true);
}

QString ProgramResultName(TProgramResult result)
{
    return QString::fromLatin1(ResultWords(result));
}

QString ProgramResultLabel(TProgramResult result)
{
    return Texts::tr(ResultWords(result));
}

QString ProgramResultDetail(TProgramResult result, const QString& portName,
                            const std::optional<ESerialPortException>& openFailure,
                            const std::optional<TLineFailure>& line)
{
    QString detail = ResultMessage(result, portName, line, false);
    if (result == prOpenFailed && openFailure)
        detail += QStringLiteral(" (") + QString::fromStdString(openFailure->what()) +
                  (openFailure->SystemError() != 0 ? QStringLiteral(": ") + ShownQText(openFailure->EnglishSystemReason())
                                                   : QString()) +
                  QStringLiteral(")");
    return detail;
}

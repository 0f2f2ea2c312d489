// nimbrel-k5 report FILE: the support report, written to FILE or printed.

#include "CommandLine.h"
#include "Commands.h"
#include "QuitWatch.h"

#include "SerialDevices.h"
#include "ShownQText.h"
#include "SupportReport.h"

#include <QCoreApplication>

#include <cstring>
#include <iostream>

namespace {

// This unit's texts, under the context the catalogues keep them in.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(ReportCommand)
};

// The report was not written for a quit signal: said, and 128 + N.
int Interrupted()
{
    const int signalNumber = TQuitSignals::FirstQuitSignal();
    std::cerr << InterruptedText(signalNumber, QT_TRANSLATE_NOOP("QuitWatch", "the support report was not written."))
              << "\n";
    TQuitSignals::KeepExitCode();
    return QuitExitCode(signalNumber);
}

// Prints the report; a reader that takes nothing of it does not hold the command past a quit signal.
int PrintReport(const QString& text)
{
    std::cout.flush();
    if (const int error = TQuitSignals::WriteToStandardOutput(text.toStdString()); error != 0) {
        if (TQuitSignals::FirstQuitSignal() != 0)
            return Interrupted();
        throw TOutputFailure(std::strerror(error));
    }
    TQuitSignals::KeepExitCode();
    return ExitSuccess;
}

}  // namespace

int RunReport(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        Texts::tr(
            "Writes the support report to FILE, one plain-text file to send to support when programming fails: "
            "the program's version and build, the system and Qt versions, the locale, the serial devices with "
            "their USB ids, drivers and holders, your groups, the last %1 attempts with their traces, the check "
            "of the port last used (nothing is sent) and the settings file. Nothing leaves this machine by itself.")
            .arg(ReportedAttempts));
    parser.addPositionalArgument(
        QStringLiteral("FILE"),
        Texts::tr("where to write the report; - prints it on standard output"));
    if (!ParseCommandLine(parser, arguments, 1))
        return ExitSuccess;
    const QStringList words = parser.positionalArguments();
    if (words.isEmpty())
        throw TUsageError(Texts::tr("missing FILE").toStdString());

    // A quit signal ends the wait for the history at once; the report composed then is not written.
    const QString text = SupportReportText(TSystemSerialDevices(), &TQuitSignals::QuitRequested);
    if (TQuitSignals::FirstQuitSignal() != 0)
        return Interrupted();
    if (words.first() == QStringLiteral("-"))
        return PrintReport(text);
    // From here on the report is written whole, and what is said of it holds.
    TQuitSignals::KeepExitCode();
    try {
        WriteSupportReport(words.first(), text);
    } catch (const EReportNotSaved& e) {
        std::cerr << "nimbrel-k5 report: "
                  << Texts::tr("the support report was not written: %1")
                         .arg(QString::fromStdString(e.what()))
                         .toStdString()
                  << "\n";
        return ExitCannotCreate;
    }
    std::cout << Texts::tr("The support report is in %1.")
                     .arg(ShownQText(words.first()))
                     .toStdString()
              << "\n";
    return ExitSuccess;
}

/*
 * Builds the options that name the serial port and the tick, and reads the tick back from a parsed
 * command line. Each call makes a new option object; QCommandLineParser matches options by name,
 * so a fresh one serves for the lookup too.
 */
#include "PortOptions.h"

#include "CommandLine.h"

#include "ProgramExchange.h"

#include <QCoreApplication>

namespace {

// This unit's texts, under the context the catalogues keep them in.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(PortOptions)
};

const QString SondeTickMs = QString::number(TProgramExchange::DefaultTickMs);

}  // namespace

QCommandLineOption PortNameOption()
{
#ifdef _WIN32
    const QString help = Texts::tr("Serial port: COMn.");
#else
    const QString help =
        Texts::tr("Serial port: COMn, a device name under /dev, or a path.");
#endif
    return QCommandLineOption(QStringLiteral("port"), help, QStringLiteral("NAME"));
}

QCommandLineOption TickMsOption()
{
    // The default stands both in the help and as the value read when --tick-ms is absent.
    return QCommandLineOption(
        QStringLiteral("tick-ms"),
        Texts::tr("Milliseconds per tick of the exchange (the sonde's is %1).")
            .arg(SondeTickMs),
        QStringLiteral("N"), SondeTickMs);
}

std::string MissingPortText()
{
    return Texts::tr("missing --port NAME").toStdString();
}

int TickMsValue(const QCommandLineParser& parser)
{
    return BoundedOptionValue(parser, TickMsOption(), 1, 1000);
}

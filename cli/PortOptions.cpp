/*
 * Defines the port and tick options once, so that the commands sharing them show the same help and
 * accept the same range.
 */
#include "PortOptions.h"

#include "CommandLine.h"

#include "ProgramExchange.h"

namespace {

// Has to stay above TickMsOption: objects of one file are initialised in the order of their
// definition, and the option takes this text for its help and its default.
const QString SondeTickMs = QString::number(TProgramExchange::DefaultTickMs);

}  // namespace

#ifdef _WIN32
const QCommandLineOption PortNameOption("port", "Serial port: COMn.", "NAME");
#else
const QCommandLineOption PortNameOption("port", "Serial port: COMn, a device name under /dev, or a path.", "NAME");
#endif
const QCommandLineOption TickMsOption("tick-ms",
                                      "Milliseconds per tick of the exchange (the sonde's is " + SondeTickMs + ").",
                                      "N", SondeTickMs);

int TickMsValue(const QCommandLineParser& parser)
{
    return BoundedOptionValue(parser, TickMsOption, 1, 1000);
}

/*
 * Defines the command line options that describe a sonde and its flight, and gathers their values
 * into a TSondeIdentity. The options are made anew by small functions at each use, which works
 * because the parser finds them by name. A command first adds them with AddIdentityOptions,
 * parses, and then asks for the identity, passing the same sondeLabel each time.
 */
#include "IdentityOptions.h"

#include <QCoreApplication>

namespace {

// This unit's texts, under the context the catalogues keep them in.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(IdentityOptions)
};

QCommandLineOption FlightOption()
{
    return QCommandLineOption(
        QStringLiteral("flight"), Texts::tr("The flight's name, kept with the attempt."),
        QStringLiteral("NAME"));
}

QCommandLineOption NoteOption()
{
    return QCommandLineOption(
        QStringLiteral("note"), Texts::tr("A note kept with the attempt."),
        QStringLiteral("TEXT"));
}

QCommandLineOption OperatorOption()
{
    return QCommandLineOption(
        QStringLiteral("operator"),
        Texts::tr("Who programs the sonde, in place of the site's setting."),
        QStringLiteral("NAME"));
}

QCommandLineOption StationOption()
{
    return QCommandLineOption(
        QStringLiteral("station"),
        Texts::tr("Where the sonde is launched, in place of the site's setting."),
        QStringLiteral("NAME"));
}

// Nothing when the option is absent; otherwise whatever IdentityField makes of the text.
std::optional<std::string> Value(const QCommandLineParser& parser, const QCommandLineOption& option)
{
    return parser.isSet(option) ? IdentityField(parser.value(option).toStdString()) : std::nullopt;
}

}  // namespace

QCommandLineOption SondeLabelOption(const QString& name)
{
    return {name,
            Texts::tr("The serial number or label on the sonde, kept with the attempt."),
            QStringLiteral("ID")};
}

QCommandLineOption AllowSharedNameOption()
{
    return {QStringLiteral("allow-shared-name"),
            Texts::tr("Program the sonde even where its callsign or identifier was programmed into "
                      "another sonde lately.")};
}

void AddIdentityOptions(QCommandLineParser& parser, const QCommandLineOption& sondeLabel)
{
    parser.addOptions({sondeLabel, FlightOption(), NoteOption(), OperatorOption(), StationOption(),
                       AllowSharedNameOption()});
}

TSondeIdentity IdentityOfOptions(const QCommandLineParser& parser, const QCommandLineOption& sondeLabel,
                                 const TSiteSettings& site)
{
    // The order must follow the members of TSondeIdentity. A given --operator or --station
    // displaces the site's value even if IdentityField leaves nothing of it, since the choice
    // rests on isSet and not on the value.
    return {Value(parser, sondeLabel),
            parser.isSet(OperatorOption()) ? Value(parser, OperatorOption()) : site.Operator,
            parser.isSet(StationOption()) ? Value(parser, StationOption()) : site.Station,
            Value(parser, FlightOption()),
            Value(parser, NoteOption())};
}

std::optional<QString> GivenIdentityOption(const QCommandLineParser& parser, const QCommandLineOption& sondeLabel)
{
    // Must list the same options as AddIdentityOptions. The order decides the answer: with --note
    // and --flight both given, it is "flight".
    for (const QCommandLineOption& option :
         {sondeLabel, FlightOption(), NoteOption(), OperatorOption(), StationOption(), AllowSharedNameOption()})
        if (parser.isSet(option))
            return option.names().front();
    return std::nullopt;
}

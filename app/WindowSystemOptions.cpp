#include "WindowSystemOptions.h"

#include <QStringList>

QList<QCommandLineOption> WindowSystemOptions()
{
    // The options Qt's GUI and widget layers and its X11 platform take: those with a value, then the
    // switches.
    static const char* const withValue[] = {
        "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "qwindowicon",
        "qwindowtitle", "session", "display", "name", "visual", "geometry", "icon", "title", "style",
        "stylesheet", "qmljsdebugger",
    };
    static const char* const switches[] = {"reverse", "nograb", "dograb", "sync", "widgetcount"};
    QList<QCommandLineOption> options;
    for (const char* name : withValue)
        options << QCommandLineOption(QString::fromLatin1(name), QString(), QStringLiteral("value"));
    for (const char* name : switches)
        options << QCommandLineOption(QString::fromLatin1(name));
    for (QCommandLineOption& option : options)
        option.setFlags(QCommandLineOption::HiddenFromHelp);
    return options;
}

#pragma once
// The options Qt's window system takes out of a desktop program's command line (-platform, -display,
// -style and the like). Known before the application object exists, so that the program can answer
// --help, --version and a malformed command line without touching a window system, which may be
// absent (over ssh, or for a tool that reads --help).

#include <QCommandLineOption>
#include <QList>

// Hidden from --help; --help-all lists them in Qt's own words.
QList<QCommandLineOption> WindowSystemOptions();

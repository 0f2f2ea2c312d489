// nimbrel-k5-programmer: the desktop program with which an operator programs a Nimbrel-K5 sonde.

#include "Application.h"
#include "ApplicationWindows.h"
#include "FormMain.h"
#include "QuitOnSignals.h"
#include "ProgramArguments.h"
#include "QuitSignals.h"
#include "WindowSystemOptions.h"
#include "SerialPort.h"

#include <QCommandLineParser>

#include <iostream>

namespace {

constexpr const char* CommandName = "nimbrel-k5-programmer";
// EX_USAGE of sysexits.h, which Windows lacks: a malformed command line.
constexpr int ExitUsage = 64;

// A malformed command line: named on standard error, the program ends with ExitUsage.
int UsageError(const QString& what)
{
    std::cerr << CommandName << ": " << what.toStdString() << "\n";
    return ExitUsage;
}

} // namespace

int main(int argc, char** argv)
{
    // A port name that a QString would change could lead to another device.
    const std::optional<QStringList> arguments = ArgumentsAsText(argc, argv, CommandName);
    if (!arguments)
        return ExitUsage;

    // The command line is read before the application object exists: help, the version and a
    // malformed command line are answered without a window system, which may be absent. Qt's own
    // options (-platform and the like) are taken as its window system will take them.
    QCommandLineParser options;
    options.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    options.setApplicationDescription(QStringLiteral("Programs a Nimbrel-K5 sonde over a serial port."));
    const QCommandLineOption help = options.addHelpOption();
    // The application's name is the window title; the version line names the program as typed.
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Displays version information."));
    options.addOption(version);
    const QCommandLineOption port(QStringLiteral("port"), QStringLiteral("Port name to put in the port field."),
                                  QStringLiteral("NAME"));
    options.addOption(port);
    options.addOptions(WindowSystemOptions());
    options.addPositionalArgument(QStringLiteral("profile"), QStringLiteral("A profile (.k5p) to open at start."),
                                  QStringLiteral("[FILE.k5p]"));
    if (!options.parse(*arguments))
        return UsageError(options.errorText());
    if (options.isSet(help)) {
        const QCoreApplication named(argc, argv);  // the usage line names the program as typed
        std::cout << options.helpText().toStdString();
        return 0;
    }
    if (options.isSet(QStringLiteral("help-all"))) {
        // Qt lists its own options from the application object; offscreen it needs no display.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        TApplication app(argc, argv);
        options.process(app);  // prints the help and ends the program
    }
    if (options.isSet(version)) {
        std::cout << CommandName << " " << K5_VERSION << "\n";
        return 0;
    }
    // One profile at most: any further word is a mistake, never silently dropped.
    if (options.positionalArguments().size() > 1)
        return UsageError(QStringLiteral("unexpected argument '%1'").arg(options.positionalArguments().at(1)));

    TApplication app(argc, argv);
    // Closing the main window ends the program, whatever dialog is still open.
    app.setQuitOnLastWindowClosed(false);
    TApplicationWindows windows;
    QObject::connect(windows.MainForm.get(), &TMainForm::Closed, &app, &QApplication::quit, Qt::QueuedConnection);
    TQuitSignals quitSignals;
    QuitOnSignals(quitSignals, windows, [](int exitCode) { QCoreApplication::exit(exitCode); });
    if (options.isSet(port))
        windows.MainForm->SetPortName(options.value(port));
    // A profile named on the command line opens over the start state; a refused one is reported
    // and the start state stays.
    ShowMainWindow(*windows.MainForm, options.positionalArguments().value(0));
    return app.exec();
}

// nimbrel-k5-programmer: the desktop program with which an operator programs a Nimbrel-K5 sonde.

#include "Application.h"
#include "ApplicationWindows.h"
#include "FormMain.h"
#include "Language.h"
#include "QuitOnSignals.h"
#include "ProgramArguments.h"
#include "QuitSignals.h"
#include "WindowSystemOptions.h"
#include "SerialPort.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <iostream>

namespace {

// This unit's texts, under the context the catalogues keep them in.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(DesktopProgram)
};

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

    // The command line is read before the window's application object exists: help, the version and
    // a malformed command line are answered without a window system, which may be absent. Qt's own
    // options (-platform and the like) are taken as its window system will take them.
    QCommandLineParser options;
    const QString port = QStringLiteral("port");
    bool helpAll = false;
    {
        // A short-lived application object, which needs no window system, gives the help and the
        // errors in the user's language; the usage line names the program as typed.
        const QCoreApplication reading(argc, argv);
        InstallTranslations();
        options.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        options.setApplicationDescription(
            Texts::tr("Programs a Nimbrel-K5 sonde over a serial port."));
        const QCommandLineOption help = options.addHelpOption();
        // Qt's option, answered here: the application's name is the window title, the version line
        // names the program as typed.
        const QCommandLineOption version = options.addVersionOption();
        options.addOption(QCommandLineOption(
            port, Texts::tr("Port name to put in the port field."), QStringLiteral("NAME")));
        options.addOptions(WindowSystemOptions());
        options.addPositionalArgument(QStringLiteral("profile"),
                                      Texts::tr("A profile (.k5p) to open at start."),
                                      QStringLiteral("[FILE.k5p]"));
        if (!options.parse(*arguments))
            return UsageError(options.errorText());
        if (options.isSet(help)) {
            std::cout << options.helpText().toStdString();
            return 0;
        }
        helpAll = options.isSet(QStringLiteral("help-all"));
        if (!helpAll && options.isSet(version)) {
            std::cout << CommandName << " " << K5_VERSION << "\n";
            return 0;
        }
        // One profile at most: any further word is a mistake, never silently dropped.
        if (!helpAll && options.positionalArguments().size() > 1)
            return UsageError(Texts::tr("unexpected argument '%1'")
                                  .arg(options.positionalArguments().at(1)));
    }
    if (helpAll) {
        // Qt lists its own options from the application object; offscreen it needs no display.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        TApplication app(argc, argv);
        options.process(app);  // prints the help and ends the program
    }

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

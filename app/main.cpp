// nimbrel-k5-programmer: the desktop program with which an operator programs a Nimbrel-K5 sonde.

#include "Application.h"
#include "ApplicationWindows.h"
#include "FormMain.h"

#include <QComboBox>
#include <QCommandLineParser>

int main(int argc, char** argv)
{
    TApplication app(argc, argv);

    QCommandLineParser options;
    options.setApplicationDescription(QStringLiteral("Programs a Nimbrel-K5 sonde over a serial port."));
    options.addHelpOption();
    options.addVersionOption();
    const QCommandLineOption port(QStringLiteral("port"), QStringLiteral("Port name to put in the port field."),
                                  QStringLiteral("NAME"));
    options.addOption(port);
    options.process(app);

    // Closing the main window ends the program, whatever dialog is still open.
    app.setQuitOnLastWindowClosed(false);
    TApplicationWindows windows;
    QObject::connect(windows.MainForm.get(), &TMainForm::Closed, &app, &QApplication::quit, Qt::QueuedConnection);
    if (options.isSet(port))
        windows.MainForm->ProgramPortName->setEditText(options.value(port));
    windows.MainForm->show();
    return app.exec();
}

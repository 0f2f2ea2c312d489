#pragma once
// The program's application object. Its notify is the top-level error report: an exception that no
// handler caught is shown in an error box with its message, and the program keeps running. It gives
// every window the program's icon and tells the desktop which menu entry the program belongs to.

#include <QApplication>
#include <QIcon>

class TMainForm;

class TApplication : public QApplication {
public:
    TApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};

// The message the top-level error report shows for the exception being handled now.
QString CurrentExceptionMessage();

// The program's icon (a balloon lifting a sonde), drawn from the same SVG the desktop shows, at the
// sizes desktops ask for.
QIcon ProgramIcon();

// Shows the main window and then, once it stands on the screen, opens `profile` (none when empty)
// over the start state, so that a refused profile's box shows over the window, not alone before it.
void ShowMainWindow(TMainForm& window, const QString& profile);

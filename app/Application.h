#pragma once
// The program's application object. Its notify is the top-level error report: an exception that no
// handler caught is shown in an error box with its message, and the program keeps running.

#include <QApplication>

class TApplication : public QApplication {
public:
    TApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};

// The message the top-level error report shows for the exception being handled now.
QString CurrentExceptionMessage();

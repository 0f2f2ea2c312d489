// The child of window-startup: starts like the desktop program and, as soon as its main window has
// been painted for the first time, writes one line "shown RSS_KB" to standard output and ends.
// Built twice: with K5_PROGRAMMER the program's own windows (TApplicationWindows, as main does),
// without it a bare QWidget of the main window's size.

#include <QApplication>
#include <QFile>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <memory>

#ifdef K5_PROGRAMMER
#include "Application.h"
#include "ApplicationWindows.h"
#include "FormMain.h"
#endif

namespace {

// Resident memory of this process in kB, from /proc/self/status.
long ResidentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine())
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

// Reports once the window's first paint is done: the window is on the screen.
class TFirstPaint : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !Reported) {
            Reported = true;
            QTimer::singleShot(0, [] {
                std::printf("shown %ld\n", ResidentKb());
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        return false;
    }

private:
    bool Reported = false;
};

} // namespace

int main(int argc, char** argv)
{
#ifdef K5_PROGRAMMER
    TApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    TApplicationWindows windows;
    QWidget* window = windows.MainForm.get();
#else
    QApplication app(argc, argv);
    auto bare = std::make_unique<QWidget>();
    bare->setWindowTitle(QStringLiteral("Bare window"));
    bare->setFixedSize(614, 620);
    QWidget* window = bare.get();
#endif
    TFirstPaint firstPaint;
    window->installEventFilter(&firstPaint);
    window->show();
    return app.exec();
}

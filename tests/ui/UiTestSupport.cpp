/*
 * Drives the windows as a user at the keyboard would, with keys going to the callsign field or the
 * focused widget, while WaitUntil keeps the event loop running, from which the simulated sonde is
 * served.
 */
#include "UiTestSupport.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QTest>
#include <filesystem>

void WindowTest::TypeCallsign(const QString& callsign)
{
    QLineEdit* edit = Find<QLineEdit>(*Form, "CallSignEdit");
    edit->clear();
    QTest::keyClicks(edit, callsign);
}

bool Press(int key, Qt::KeyboardModifiers modifiers)
{
    QWidget* focus = QApplication::focusWidget();
    if (!focus)
        return false;
    QTest::keyClick(focus, static_cast<Qt::Key>(key), modifiers);
    return true;
}

bool Type(const QString& text)
{
    QWidget* focus = QApplication::focusWidget();
    if (!focus)
        return false;
    QTest::keyClicks(focus, text);
    return true;
}

bool WaitUntil(const std::function<bool()>& done, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    QEventLoop loop;
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (done() || deadline.hasExpired())
            loop.quit();
    });
    check.start(1);
    // A condition that already holds returns without entering the loop.
    if (!done())
        loop.exec();
    return done();
}

// Sonde writes to Log and Served watches Sonde's descriptor, so the members must stay declared in
// that order.
TServedSonde::TServedSonde(TSondeFault fault)
    : Sonde(fault, Log), Served(Sonde.Fd(), QSocketNotifier::Read)
{
    QObject::connect(&Served, &QSocketNotifier::activated, [this] { Sonde.Service(); });
}

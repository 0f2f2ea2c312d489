/*
 * Backs the window tests with input, waiting and measuring. Keys go to whichever widget holds the
 * focus, and waiting runs a nested event loop, so timers, dialogs and the simulated sonde keep
 * working while a test waits. The text check compares the room each text needs with the part of
 * its control left uncut by the ancestors.
 */
#include "UiTestSupport.h"

#include "AboutDialog.h"
#include "FrequencyChannelWizard.h"
#include "HistoryWindow.h"
#include "ManualWindow.h"
#include "PortCheckDlg.h"
#include "ProgramSuccessDialog.h"
#include "ProgrammingDialog.h"
#include "ProgrammingInstructionsDialog.h"
#include "SerialPortDialog.h"
#include "SeriesDialog.h"
#include "TextRoom.h"
#include "VoltageChannelWizard.h"

#include <QDeadlineTimer>

#include <QEventLoop>
#include <QLineEdit>
#include <QTest>
#include <filesystem>

namespace {

// The part of `widget` its window shows: its rectangle cut by each of its ancestors'.
QSize VisibleSize(const QWidget* widget)
{
    QRect visible = widget->geometry();
    for (const QWidget* up = widget->parentWidget(); up; up = up->parentWidget()) {
        // Both rectangles are in the coordinates of `up` here: a control at x 90, 40 wide, in a
        // panel 100 wide keeps 10.
        visible &= up->rect();
        if (up->isWindow())
            break;
        // Moves the rectangle into the next ancestor's coordinates; a window's own position is on
        // the screen, hence the stop before it.
        visible.translate(up->pos());
    }
    return visible.size();
}

} // namespace

std::vector<QWidget*> EveryWindow(const TApplicationWindows& windows)
{
    // The pointers are borrowed, so the list must be fetched again after MakeWindows.
    return {windows.MainForm.get(),       windows.VoltageWizardForm,   windows.FrequencyWizardForm,
            windows.ProgramDlg.get(),     windows.ProgramSuccessfulDlg, windows.SerialPortDlg.get(),
            windows.AboutDlg,             windows.ProgrammingInstructionsDlg, windows.HistoryWindow,
            windows.PortCheckDlg,          windows.ManualWindow.get(),   windows.SeriesDlg};
}

std::string Describe(const QWidget* widget)
{
    return widget->window()->windowTitle().toStdString() + ": " + widget->metaObject()->className() + " " +
           widget->objectName().toStdString();
}

void ExpectTextsFit(QWidget* window)
{
    for (QWidget* control : window->findChildren<QWidget*>()) {
        // No text, or a word-wrapped label (no width of its own).
        const QSize needed = TextRoom(control);
        // findChildren also reaches into child dialogs, which are windows of their own;
        // isVisibleTo lets a window that is still hidden be measured.
        if (needed.isEmpty() || control->window() != window || !control->isVisibleTo(window))
            continue;
        const QSize room = VisibleSize(control);
        EXPECT_TRUE(needed.width() <= room.width() && needed.height() <= room.height())
            << Describe(control) << " needs " << needed.width() << "x" << needed.height() << ", has " << room.width()
            << "x" << room.height();
    }
}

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
    // The focus is read once, so the whole text goes to this widget even if a key moves the focus.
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
    // A condition that already holds returns without handling any events.
    if (!done())
        loop.exec();
    // Asked afresh, so `done` runs repeatedly and must bear that.
    return done();
}

TServedSonde::TServedSonde(TSondeFault fault)
    : Sonde(fault, Log), Served(Sonde.Fd(), QSocketNotifier::Read)
{
    QObject::connect(&Served, &QSocketNotifier::activated, [this] { Sonde.Service(); });
}

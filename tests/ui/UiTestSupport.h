#pragma once
// Test support for the windows: a fresh set of windows per test, widgets found by name, modal
// dialogs closed through their OK button, and a folder of COMn links to pseudo-terminals.

#include "PortFolder.h"
#include "ApplicationWindows.h"
#include "ChannelConfigFrame.h"
#include "FormMain.h"
#include "SerialDevices.h"
#include "SimulatedSonde.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>
#include <gtest/gtest.h>

// `T` named `name` under `parent`; fails the test when there is none.
template <typename T>
T* Find(const QObject& parent, const char* name)
{
    T* found = parent.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << "no control named " << name;
    return found;
}

// The row of channel n (1 to 8) of the main window `form`.
inline TChannelConfigDisplay* ChannelRow(const QObject& form, int n)
{
    return Find<TChannelConfigDisplay>(form, QStringLiteral("ChannelConfig%1").arg(n).toLatin1().constData());
}

// Once `dialog` shows (now or later), runs `steps` from the event loop that shows it.
inline void WhenShown(QWidget* dialog, std::function<void()> steps)
{
    auto* watch = new QTimer(dialog);
    watch->setInterval(1);
    QObject::connect(watch, &QTimer::timeout, dialog, [dialog, steps, watch] {
        if (!dialog->isVisible())
            return;
        watch->stop();
        watch->deleteLater();
        steps();
    });
    watch->start();
}

// Once `dialog` shows modally (now or later), runs `inspect` and presses its OkButton.
inline void WhenShownPressOk(QDialog* dialog, std::function<void()> inspect = {})
{
    WhenShown(dialog, [dialog, inspect] {
        if (inspect)
            inspect();
        if (auto* ok = dialog->findChild<QAbstractButton*>(QStringLiteral("OkButton")))
            ok->click();
        else
            dialog->accept();
    });
}

// Every window the program builds at start.
std::vector<QWidget*> EveryWindow(const TApplicationWindows& windows);

// The window's title, the control's class and name: where a failure is.
std::string Describe(const QWidget* widget);

// Expects each label's, button's and group box title's text in `window`, as it stands, to have the
// room it needs (TextRoom) in the part of its control the window shows.
void ExpectTextsFit(QWidget* window);

// Presses `key` where the keyboard focus is, as the user's keyboard would; false when no window has
// the focus.
bool Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Types `text` key by key where the keyboard focus is.
bool Type(const QString& text);

// While it lives, the program's own catalogue of `language` ("de", "fr") is laid over the run's, as for
// a user who reads that language; windows made meanwhile are built in it.
class TScopedCatalogue {
public:
    explicit TScopedCatalogue(const char* language)
    {
        EXPECT_TRUE(Catalogue.load(QStringLiteral(":/i18n/nimbrel-k5_%1.qm").arg(QLatin1String(language))))
            << "no catalogue of " << language;
        QCoreApplication::installTranslator(&Catalogue);
    }
    ~TScopedCatalogue() { QCoreApplication::removeTranslator(&Catalogue); }
    TScopedCatalogue(const TScopedCatalogue&) = delete;
    TScopedCatalogue& operator=(const TScopedCatalogue&) = delete;

private:
    QTranslator Catalogue;
};

// While it lives, every modal dialog that shows is closed at once with Cancel (reject).
class TCancelModalDialogs {
public:
    TCancelModalDialogs()
    {
        Watch.setInterval(1);
        QObject::connect(&Watch, &QTimer::timeout, [] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                dialog->reject();
        });
        Watch.start();
    }

private:
    QTimer Watch;
};

// Handles events until `done` holds or `timeoutMs` pass; answers `done()`. Unlike QTest::qWaitFor it
// does not sleep between rounds, so a 1 ms tick runs at its pace.
bool WaitUntil(const std::function<bool()>& done, int timeoutMs = 10000);

// A simulated sonde on a pseudo-terminal, answered from the event loop while it lives; Log holds
// what it received and decoded.
struct TServedSonde {
    explicit TServedSonde(TSondeFault fault = {});

    std::ostringstream Log;
    TSimulatedSonde Sonde;
    QSocketNotifier Served;
};

// Serial devices a test lists; the window reads them afresh each time, as it reads the machine's.
// Reads counts how often they were read.
struct TListedSerialDevices : TSerialDeviceSource {
    TSerialDeviceList List;
    mutable int Reads = 0;
    TSerialDeviceList Devices() const override
    {
        ++Reads;
        return List;
    }
};

// The program's windows with short ticks and the test's list of serial devices (empty unless the
// test fills it), made fresh for each test.
class WindowTest : public ::testing::Test {
protected:
    static constexpr int ProgramTickMs = 1;

    void SetUp() override { MakeWindows(); }
    // The windows as the program starts them, until the main window has been painted and has read
    // the serial devices.
    void MakeWindows()
    {
        Windows.reset();
        const int reads = SerialDevices->Reads;
        Windows = std::make_unique<TApplicationWindows>(TWindowOptions{ProgramTickMs, 1, SerialDevices});
        Form = Windows->MainForm.get();
        Form->show(); // as the program does
        EXPECT_TRUE(WaitUntil([&] { return SerialDevices->Reads > reads; })) << "the devices were never read";
    }

    // Types `callsign` into the emptied callsign field, key by key.
    void TypeCallsign(const QString& callsign);

    TPortFolder Ports; // before the windows: they poll the ports at start
    std::shared_ptr<TListedSerialDevices> SerialDevices = std::make_shared<TListedSerialDevices>();
    std::unique_ptr<TApplicationWindows> Windows;
    TMainForm* Form = nullptr;
};

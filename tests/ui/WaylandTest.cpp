// The windows under a Wayland compositor, where the compositor alone places windows and the program
// draws its own title bars. Run by tests/ui/wayland-test under a headless Weston, which fails on any
// warning the program writes; skipped on other platforms.
#include "Application.h"
#include "ProgramSuccessDialog.h"
#include "ProgrammingDialog.h"
#include "Processes.h"
#include "ScreenFit.h"
#include "UiTestSupport.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QWindow>

namespace {

using Wayland = WindowTest;

TEST_F(Wayland, ProgramsTheSimulatedSondeFromAProfileWithItsDialogsOverTheMainWindow)
{
    if (QGuiApplication::platformName() != QLatin1String("wayland"))
        GTEST_SKIP() << "not under Wayland";
    TServedSonde served;
    Ports.Link(1, served.Sonde.DevicePath());
    const QTemporaryDir folder;
    const QString profile = folder.filePath(QStringLiteral("launch-site.k5p"));
    ASSERT_EQ(RunCli({"encode", "--callsign", "DL1ABC", "--channel", "2=manual:0:5:0:5000", "--save-profile", profile})
                  .ExitCode,
              0);
    MakeWindows(); // the start-up poll finds COM1
    // As the command line's profile opens.
    ShowMainWindow(*Form, profile);
    ASSERT_TRUE(WaitUntil([&] { return Form->windowTitle().startsWith(QStringLiteral("launch-site.k5p")); }));
    EXPECT_EQ(Find<QLineEdit>(*Form, "CallSignEdit")->text(), "DL1ABC");
    ASSERT_EQ(Find<QComboBox>(*Form, "ProgramPortName")->currentText(), "COM1");

    // The compositor places a dialog over its parent only when it knows that parent.
    TProgramDlg* progress = Windows->ProgramDlg.get();
    bool progressSeen = false;
    WhenShown(progress, [&] {
        progressSeen = true;
        EXPECT_EQ(progress->windowHandle()->transientParent(), Form->windowHandle());
        EXPECT_GE(progress->width(), TitleBarWidth(*progress)) << "room for the whole title";
    });
    TProgramSuccessfulDlg* success = Windows->ProgramSuccessfulDlg;
    QString shown;
    WhenShownPressOk(success, [&] {
        EXPECT_EQ(success->windowHandle()->transientParent(), Form->windowHandle());
        EXPECT_GE(success->width(), TitleBarWidth(*success));
        shown = Find<QLineEdit>(*success, "ConfigStringEdit")->text();
    });
    Find<QPushButton>(*Form, "ProgramButton")->click();
    ASSERT_TRUE(WaitUntil([&] { return !shown.isEmpty() && Form->isEnabled(); }, 20000));

    EXPECT_TRUE(progressSeen);
    EXPECT_EQ(shown, "K5P:TCNNNNNN"); // as `nimbrel-k5 encode` gives it for the profile
    EXPECT_EQ(served.Sonde.SetupsReceived(), 1);
}

} // namespace

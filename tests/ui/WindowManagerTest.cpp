// The keyboard flow under a real window manager, which activates each window itself and after the
// program has set its focus: run by tests/ui/window-manager-test (openbox on a virtual X server), the
// keys pressed on the X server's keyboard with xdotool, as a keyboard does; skipped elsewhere.
#include "UiTestSupport.h"
#include "VoltageChannelWizard.h"

#include <QGroupBox>
#include <QProcess>
#include <QRadioButton>

namespace {

using WindowManager = WindowTest;

// Presses `keys` (as xdotool names them) on the X server's keyboard, into the window that has its
// focus; answers whether xdotool could.
bool PressOnServer(const QStringList& keys)
{
    return QProcess::execute(QStringLiteral("xdotool"), QStringList{QStringLiteral("key")} + keys) == 0;
}

// Opens the voltage dialog of channel `n` by Space on its calculation and, once the window manager
// has given it the keyboard, presses `keys` in it; `inspect` then runs inside the dialog, and Escape
// closes it after Up and Tab have put the focus on the checked sensor type.
void OpenVoltageDialogAndPress(TMainForm& form, TVoltageWizardForm* dialog, int n, const QStringList& keys,
                               std::function<void()> inspect)
{
    form.activateWindow();
    TClickPanel* panel = ChannelRow(form, n)->CalculationPanel;
    panel->setFocus();
    ASSERT_TRUE(WaitUntil([&] { return QApplication::activeWindow() == &form && panel->hasFocus(); }))
        << "the main window never took the keyboard";
    bool ran = false;
    WhenShown(dialog, [&] {
        ran = true;
        EXPECT_TRUE(WaitUntil([dialog] { return QApplication::activeWindow() == dialog; }))
            << "the window manager never activated the dialog";
        EXPECT_TRUE(PressOnServer(keys));
        inspect();
        // Closed with the focus on the checked sensor type, as after a Tab into the sensor types.
        EXPECT_TRUE(PressOnServer({QStringLiteral("Up"), QStringLiteral("Tab")}));
        EXPECT_TRUE(WaitUntil([dialog] { return dialog->SensorTypeRadioBox->isAncestorOf(QApplication::focusWidget()); }));
        EXPECT_TRUE(PressOnServer({QStringLiteral("Escape")}));
        EXPECT_TRUE(WaitUntil([dialog] { return !dialog->isVisible(); })) << "Escape did not close the dialog";
    });
    ASSERT_TRUE(PressOnServer({QStringLiteral("space")}));
    ASSERT_TRUE(WaitUntil([&] { return ran && !dialog->isVisible(); }));
}

TEST_F(WindowManager, ChannelDialogOpensOnItsCalculationChoiceOnEveryOpening)
{
    if (qEnvironmentVariableIsEmpty("K5_TEST_WINDOW_MANAGER"))
        GTEST_SKIP() << "no window manager";
    TVoltageWizardForm* dialog = Windows->VoltageWizardForm;
    const int32_t sensorType = Form->ChannelConfig(3).CalcType;
    for (int opening = 1; opening <= 3; ++opening) {
        SCOPED_TRACE("opening " + std::to_string(opening));
        // Down on "Standard Equation" chooses Manual; on a sensor type it would change the type.
        OpenVoltageDialogAndPress(*Form, dialog, 3, {QStringLiteral("Down")}, [dialog, sensorType] {
            EXPECT_TRUE(WaitUntil([dialog] { return dialog->ManualValues->isChecked(); }))
                << "the focus is on " << QApplication::focusWidget()->objectName().toStdString();
            EXPECT_TRUE(dialog->ManualValues->hasFocus());
            EXPECT_TRUE(dialog->SensorType(sensorType)->isChecked()) << "the sensor type kept";
        });
    }
}

} // namespace

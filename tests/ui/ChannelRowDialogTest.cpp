// The channel rows open the channel dialogs: a click on a row's calculation switches the channel on
// and shows the dialog modally; only OK takes the dialog's result back into the row. One whole run
// carries a manual channel's fitted equation to the simulated sonde.
#include "ChannelConfigFrame.h"
#include "Colours.h"
#include "FrequencyChannelWizard.h"
#include "MessageBoxes.h"
#include "ProgrammingDialog.h"
#include "ProgramSuccessDialog.h"
#include "UiTestSupport.h"
#include "VoltageChannelWizard.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

using ChannelRowDialog = WindowTest;

TChannelConfigDisplay* Row(const TMainForm& form, int n)
{
    return Find<TChannelConfigDisplay>(form, QStringLiteral("ChannelConfig%1").arg(n).toLatin1().constData());
}

// Once `dialog` shows modally: runs `use` on it (it presses OK or Cancel itself, or leaves the
// dialog open for the Escape key that follows).
void WhenShown(TChannelWizardForm* dialog, std::function<void(TChannelWizardForm&)> use)
{
    QTimer::singleShot(0, dialog, [dialog, use] {
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_TRUE(dialog->isModal());
        use(*dialog);
        if (dialog->isVisible())
            QTest::keyClick(dialog, Qt::Key_Escape);
    });
}

// Picks "Manual - LINEAR FIT" and types the calibration into the four fields.
void EnterManualFit(TChannelWizardForm& dialog, const QStringList& values)
{
    QTest::mouseClick(dialog.ManualValues, Qt::LeftButton, Qt::NoModifier, QPoint(8, dialog.ManualValues->height() / 2));
    const QList<QLineEdit*> fields{dialog.X1Edit, dialog.X2Edit, dialog.Y1Edit, dialog.Y2Edit};
    for (qsizetype i = 0; i < fields.size(); ++i) {
        fields[i]->clear();
        QTest::keyClicks(fields[i], values[i]);
    }
}

TEST_F(ChannelRowDialog, CancelledDialogLeavesAnUnusedChannelUsedWithItsFormerCalculation)
{
    TChannelConfigDisplay* row = Row(*Form, 3);
    ASSERT_FALSE(row->ChannelUsedCheckbox->isChecked());
    for (auto cancel : {+[](TChannelWizardForm& d) { d.Cancel->click(); },
                        +[](TChannelWizardForm&) { /* Escape */ }}) {
        WhenShown(Windows->VoltageWizardForm, [cancel](TChannelWizardForm& dialog) {
            EXPECT_EQ(dialog.Channel->text(), "3");
            EXPECT_TRUE(dialog.ManualValues->isEnabled());
            EnterManualFit(dialog, {"0", "5", "0", "5000"});
            cancel(dialog);
        });
        QTest::mouseClick(row->CalculationPanel, Qt::LeftButton);

        EXPECT_FALSE(Windows->VoltageWizardForm->isVisible());
        EXPECT_TRUE(row->ChannelUsedCheckbox->isChecked());
        EXPECT_TRUE(Form->ChannelConfig(3).Used);
        EXPECT_EQ(Form->ChannelConfig(3).CalcType, ctStandardTemperature);
        EXPECT_EQ(Form->ChannelConfig(3).X1, "");
        EXPECT_TRUE(row->CalculationPanel->font().bold());
        EXPECT_EQ(Background(row->CalculationPanel), Colours::Window());
        EXPECT_EQ(row->CalculationPanel->text(), "Standard temperature (Kelvin)");
    }
}

TEST_F(ChannelRowDialog, AcceptedDialogShowsTheNewCalculationAtOnce)
{
    WhenShown(Windows->VoltageWizardForm, [](TChannelWizardForm& dialog) {
        EXPECT_EQ(dialog.Channel->text(), "2");
        EnterManualFit(dialog, {"0", "5", "0", "5000"});
        QTest::mouseClick(dialog.Ok, Qt::LeftButton);
    });
    QTest::mouseClick(Row(*Form, 2)->CalculationPanel, Qt::LeftButton);

    const TBaseChannelConfig& config = Form->ChannelConfig(2);
    EXPECT_EQ(config.CalcType, ctManual);
    EXPECT_EQ(config.GetMultiplier(), 44);
    EXPECT_EQ(config.GetDivisor(), 9);
    EXPECT_EQ(Row(*Form, 2)->CalculationPanel->text(), "[0.000, 5.000] volts --> [0, 5000]");

    // The next channel opens the same dialog with its own configuration.
    WhenShown(Windows->VoltageWizardForm, [](TChannelWizardForm& dialog) {
        EXPECT_EQ(dialog.Channel->text(), "1");
        EXPECT_TRUE(dialog.AutomaticValues->isChecked());
        dialog.Cancel->click();
    });
    QTest::mouseClick(Row(*Form, 1)->CalculationPanel, Qt::LeftButton);
    EXPECT_EQ(Form->ChannelConfig(1).CalcType, ctStandardTemperature);
}

// A row's tool tip keeps its hint and adds the equation in force and, for a manual fit, its largest
// deviation from the calibration line; what a screen reader reads of the row stays the calculation.
TEST_F(ChannelRowDialog, TheRowsToolTipAddsTheEquationAndTheLargestDeviation)
{
    WhenShown(Windows->VoltageWizardForm, [](TChannelWizardForm& dialog) {
        EnterManualFit(dialog, {"0.5", "4.5", "0", "100"});
        QTest::mouseClick(dialog.Ok, Qt::LeftButton);
    });
    TClickPanel* panel = Row(*Form, 2)->CalculationPanel;
    QTest::mouseClick(panel, Qt::LeftButton);
    // By hand: (38 x 757 - 3887) / 311 = 79.997 sends 79; the line is at (757 - 102.3) / 818.4 x 100 = 79.998.
    EXPECT_EQ(panel->toolTip(), "Click to change the calculation of channel 2\nEquation: (38 x reading - 3887) / 311\n"
                                "Largest deviation over the whole range: -0.998 at reading 757 (3.700 V), 1 count");
    EXPECT_EQ(panel->text(), "[0.500, 4.500] volts --> [0, 100]");
    EXPECT_EQ(Row(*Form, 1)->CalculationPanel->toolTip(),
              "Click to change the calculation of channel 1\nEquation: (-50 x reading + 50971) / 117");
    EXPECT_EQ(Row(*Form, 8)->CalculationPanel->toolTip(), "Click to change the calculation of channel 8\nEquation: (1 x reading + 0) / 1");
}

TEST_F(ChannelRowDialog, ChannelEightAlwaysOpensTheFrequencyDialog)
{
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        WhenShown(Windows->FrequencyWizardForm, [this](TChannelWizardForm& dialog) {
            EXPECT_FALSE(Windows->VoltageWizardForm->isVisible());
            EXPECT_EQ(dialog.Channel->text(), "8");
            EnterManualFit(dialog, {"100", "20000", "0", "1000"});
            dialog.Ok->click();
        });
        QTest::mouseClick(Row(*Form, 8)->CalculationPanel, Qt::LeftButton);
        EXPECT_TRUE(Row(*Form, 8)->ChannelUsedCheckbox->isChecked());
        EXPECT_EQ(Row(*Form, 8)->CalculationPanel->text(), "[100, 20000] Hz --> [0, 1000]");
    }
}

// From the dialog of channel 2 to the sonde: the simulated sonde decodes the fitted equation.
TEST_F(ChannelRowDialog, ManualChannelsFittedEquationReachesTheSonde)
{
    TServedSonde served;
    Ports.Link(1, served.Sonde.DevicePath());
    MakeWindows(); // the start-up poll finds COM1
    Form->show();
    TypeCallsign("TEST");
    WhenShown(Windows->VoltageWizardForm, [](TChannelWizardForm& dialog) {
        EnterManualFit(dialog, {"0", "5", "0", "5000"});
        dialog.Ok->click();
    });
    QTest::mouseClick(Row(*Form, 2)->CalculationPanel, Qt::LeftButton);

    TMessageBoxRecorder boxes;
    WhenShownPressOk(Windows->ProgramSuccessfulDlg);
    QTest::mouseClick(Find<QPushButton>(*Form, "ProgramButton"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Form->isEnabled(); }, 10000));

    EXPECT_TRUE(boxes.Shown.empty());
    EXPECT_EQ(served.Sonde.SetupsReceived(), 1);
    const std::string received = served.Log.str();
    EXPECT_NE(received.find("channel 1: mode 01 (radio),"),
              std::string::npos)
        << received;
    EXPECT_NE(received.find("channel 2: mode 0B (radio, last), sign 00, multiplier 44, offset 0, divisor 9"),
              std::string::npos)
        << received;
}

} // namespace

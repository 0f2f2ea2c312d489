// The launch-site flow by keyboard alone, on the real windows: every step is a key pressed where the
// focus stands after real Tab presses, as an operator with gloves and no mouse does it.
#include "Application.h"
#include "ChannelConfigFrame.h"
#include "MessageBoxes.h"
#include "ProfileCases.h"
#include "FrequencyChannelWizard.h"
#include "ProgramSuccessDialog.h"
#include "ProgrammingDialog.h"
#include "UiTestSupport.h"
#include "VoltageChannelWizard.h"

#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

using LaunchSiteKeyboard = WindowTest;

// Once `dialog` shows and has the keyboard, runs `steps` inside it; a dialog `steps` leave open is a
// failure and is closed with Cancel.
void WhenKeyboardIn(QDialog* dialog, std::function<void()> steps)
{
    WhenShown(dialog, [dialog, steps] {
        EXPECT_TRUE(WaitUntil([dialog] {
            return QApplication::activeWindow() == dialog && dialog->isAncestorOf(QApplication::focusWidget());
        })) << "the dialog never took the keyboard";
        steps();
        if (dialog->isVisible()) {
            ADD_FAILURE() << "the dialog is still open";
            dialog->reject();
        }
    });
}

// Opens the channel dialog of row `n` with Space on its calculation panel; `steps` run inside the
// dialog. Answers whether the dialog ended with OK.
bool EditChannelByKeyboard(TMainForm& form, QDialog* dialog, int n, std::function<void()> steps)
{
    TClickPanel* panel = ChannelRow(form, n)->CalculationPanel;
    form.activateWindow();
    panel->setFocus();
    if (!WaitUntil([&] { return panel->hasFocus(); }))
        return false;
    int result = -1;
    QObject::connect(dialog, &QDialog::finished, dialog, [&result](int r) { result = r; },
                     Qt::SingleShotConnection);
    WhenKeyboardIn(dialog, steps);
    Press(Qt::Key_Space);
    return result == QDialog::Accepted;
}

// Tab until the focus is on `target`; fails after a round through the whole dialog.
void TabTo(QWidget* target)
{
    for (int i = 0; i < 20 && !target->hasFocus(); ++i)
        Press(Qt::Key_Tab);
    EXPECT_TRUE(target->hasFocus()) << "Tab never reached " << target->objectName().toStdString();
}

// Replaces the text of the focused field as typed: select all, then the new text.
void Retype(const QString& text)
{
    Press(Qt::Key_A, Qt::ControlModifier);
    Type(text);
}

TEST_F(LaunchSiteKeyboard, EnterInAChannelDialogsFieldPressesOkOnEveryOpening)
{
    TVoltageWizardForm* dialog = Windows->VoltageWizardForm;
    // First opening: Tab passes Cancel once before the values are typed.
    EXPECT_TRUE(EditChannelByKeyboard(*Form, dialog, 2, [dialog] {
        EXPECT_TRUE(dialog->AutomaticValues->hasFocus()) << "the dialog opens on the calculation chosen";
        Press(Qt::Key_Down); // arrows move within the calculation choice
        EXPECT_TRUE(dialog->ManualValues->isChecked());
        TabTo(dialog->Cancel);
        TabTo(dialog->X1Edit);
        for (const char* value : {"0", "5", "0", "5000"}) {
            Retype(QString::fromLatin1(value));
            Press(Qt::Key_Tab);
        }
        TabTo(dialog->Y2Edit);
        Press(Qt::Key_Return);
    }));
    EXPECT_EQ(ChannelRow(*Form, 2)->CalculationPanel->text(), "[0.000, 5.000] volts --> [0, 5000]");

    // Second opening of the same dialog: Enter in a field is still OK.
    EXPECT_TRUE(EditChannelByKeyboard(*Form, dialog, 2, [dialog] {
        EXPECT_TRUE(dialog->ManualValues->hasFocus());
        TabTo(dialog->Cancel);
        TabTo(dialog->Y2Edit);
        Retype(QStringLiteral("4000"));
        Press(Qt::Key_Enter);
    }));
    EXPECT_EQ(ChannelRow(*Form, 2)->CalculationPanel->text(), "[0.000, 5.000] volts --> [0, 4000]");

    // Enter on the focused Cancel is Cancel, as the platform has it; the typed value is dropped.
    EXPECT_FALSE(EditChannelByKeyboard(*Form, dialog, 2, [dialog] {
        TabTo(dialog->Y2Edit);
        Retype(QStringLiteral("3000"));
        TabTo(dialog->Cancel);
        Press(Qt::Key_Return);
    }));
    EXPECT_EQ(ChannelRow(*Form, 2)->CalculationPanel->text(), "[0.000, 5.000] volts --> [0, 4000]");

    // The frequency dialog alike, after an opening that ended on Cancel.
    TFrequencyWizardForm* frequency = Windows->FrequencyWizardForm;
    EXPECT_FALSE(EditChannelByKeyboard(*Form, frequency, 8, [frequency] {
        TabTo(frequency->Cancel);
        Press(Qt::Key_Space);
    }));
    EXPECT_TRUE(EditChannelByKeyboard(*Form, frequency, 8, [frequency] {
        Press(Qt::Key_Down);
        TabTo(frequency->X1Edit);
        for (const char* value : {"100", "20000", "0", "1000"}) {
            Retype(QString::fromLatin1(value));
            Press(Qt::Key_Tab);
        }
        TabTo(frequency->Cancel);
        TabTo(frequency->X2Edit);
        Press(Qt::Key_Return);
    }));
    EXPECT_EQ(ChannelRow(*Form, 8)->CalculationPanel->text(), "[100, 20000] Hz --> [0, 1000]");
}

TEST_F(LaunchSiteKeyboard, RadioGroupsAreOneTabStopEnteredAtTheCheckedButton)
{
    TVoltageWizardForm* dialog = Windows->VoltageWizardForm;
    Form->ChannelConfig(3).CalcType = ctStandardPressure;
    std::vector<std::string> firstRound, secondRound;
    // The focus chain of one round of Tab presses from the dialog's first stop.
    const auto round = [](QDialog* d, std::vector<std::string>& visited) {
        return [d, &visited] {
            for (int i = 0; i < 12; ++i) {
                visited.push_back(QApplication::focusWidget()->objectName().toStdString());
                Press(Qt::Key_Tab);
            }
            d->reject();
        };
    };
    EditChannelByKeyboard(*Form, dialog, 3, round(dialog, firstRound));
    EditChannelByKeyboard(*Form, dialog, 3, round(dialog, secondRound));
    const std::vector<std::string> expected{"AutomaticValues", "SensorType3", "Ok", "Cancel"};
    ASSERT_GE(firstRound.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(firstRound.begin(), firstRound.begin() + 4), expected)
        << "the choice, the checked sensor type, then the buttons (the value fields are greyed)";
    EXPECT_EQ(firstRound, secondRound) << "the same chain on every opening";

    // Arrows move the sensor type; Tab leaves the group and comes back to the checked one.
    EditChannelByKeyboard(*Form, dialog, 3, [dialog] {
        TabTo(dialog->SensorType(ctStandardPressure));
        Press(Qt::Key_Down);
        EXPECT_TRUE(dialog->SensorType(ctStandardHumidity)->isChecked());
        Press(Qt::Key_Tab);
        EXPECT_TRUE(dialog->Ok->hasFocus());
        Press(Qt::Key_Backtab);
        EXPECT_TRUE(dialog->SensorType(ctStandardHumidity)->hasFocus());
        Press(Qt::Key_Backtab);
        EXPECT_TRUE(dialog->AutomaticValues->hasFocus());
        Press(Qt::Key_Tab);
        Press(Qt::Key_Space); // on the checked button: changes nothing
        EXPECT_TRUE(dialog->SensorType(ctStandardHumidity)->isChecked());
        Press(Qt::Key_Return);
    });
    EXPECT_EQ(Form->ChannelConfig(3).CalcType, ctStandardHumidity);
}

// Space on "Program Sonde" where the focus stands; `inSuccessDialog` runs inside the success dialog.
// Answers whether the attempt reported.
bool ProgramByKeyboard(TMainForm& form, TProgramSuccessfulDlg* dialog, std::function<void()> inSuccessDialog)
{
    bool shown = false;
    WhenKeyboardIn(dialog, [&] {
        shown = true;
        inSuccessDialog();
    });
    Press(Qt::Key_Space);
    return WaitUntil([&] { return form.isEnabled() && !form.Busy(); }) && shown;
}

TEST_F(LaunchSiteKeyboard, ConfigurationStringCannotBeChangedAndIsCopiedWhole)
{
    TServedSonde served;
    Ports.Link(1, served.Sonde.DevicePath());
    MakeWindows(); // the start-up poll finds COM1
    TypeCallsign("TEST");
    TProgramSuccessfulDlg* dialog = Windows->ProgramSuccessfulDlg;
    QLineEdit* field = dialog->ConfigStringEdit;
    QClipboard* clipboard = QGuiApplication::clipboard();
    const QString configuration = QStringLiteral("K5P:TNNNNNNN");
    auto* program = Find<QPushButton>(*Form, "ProgramButton");

    Form->activateWindow();
    program->setFocus();
    ASSERT_TRUE(WaitUntil([&] { return program->hasFocus(); }));
    EXPECT_TRUE(ProgramByKeyboard(*Form, dialog, [&] {
        EXPECT_TRUE(field->hasFocus());
        EXPECT_EQ(field->selectedText(), configuration) << "shown selected";
        EXPECT_TRUE(field->isEnabled()) << "black, not greyed";
        for (const int key : {int(Qt::Key_Space), int(Qt::Key_Backspace), int(Qt::Key_X), int(Qt::Key_Delete)})
            Press(key);
        Press(Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(field->text(), configuration) << "no key changes the string";

        clipboard->clear();
        Press(Qt::Key_A, Qt::ControlModifier);
        Press(Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(clipboard->text(), configuration);

        clipboard->clear();
        field->deselect();
        TabTo(dialog->CopyButton);
        Press(Qt::Key_Space);
        EXPECT_EQ(clipboard->text(), configuration) << "Copy takes the whole string, selected or not";
        TabTo(field);
        Press(Qt::Key_Return);
    }));
    EXPECT_EQ(dialog->result(), QDialog::Accepted);

    // In serial mode there is nothing to copy into Skyledger.
    Find<QRadioButton>(*Form, "SerialTransmissionRBtn")->setChecked(true);
    Form->activateWindow();
    program->setFocus();
    ASSERT_TRUE(WaitUntil([&] { return program->hasFocus(); }));
    EXPECT_TRUE(ProgramByKeyboard(*Form, dialog, [&] {
        EXPECT_FALSE(field->isEnabled());
        EXPECT_FALSE(dialog->CopyButton->isEnabled());
        EXPECT_TRUE(dialog->OkButton->hasFocus());
        Press(Qt::Key_Return);
    }));
}

// The control that started an attempt has the focus again after it, whatever its end: a Space
// retries, and never types a blank into the delay.
TEST_F(LaunchSiteKeyboard, AfterEveryAttemptTheFocusIsBackOnProgramSondeAndSpaceRetries)
{
    TServedSonde served;
    Ports.Link(1, served.Sonde.DevicePath());
    MakeWindows();
    TypeCallsign("TEST");
    auto* program = Find<QPushButton>(*Form, "ProgramButton");
    auto* delay = Find<QLineEdit>(*Form, "TxDelayEdit");
    Form->activateWindow();
    program->setFocus();
    ASSERT_TRUE(WaitUntil([&] { return program->hasFocus(); }));

    // Success, the dialog closed with Enter.
    EXPECT_TRUE(ProgramByKeyboard(*Form, Windows->ProgramSuccessfulDlg, [] { Press(Qt::Key_Return); }));
    EXPECT_TRUE(WaitUntil([&] { return program->hasFocus(); })) << "after success";

    // Refused settings, and a port that does not open: each reported in its box. After refused
    // settings the operator is on the refused field, its refusal read next; back to the command.
    TMessageBoxRecorder boxes;
    delay->setText("70000");
    EXPECT_TRUE(Press(Qt::Key_Space));
    EXPECT_TRUE(WaitUntil([&] { return delay->hasFocus(); })) << "after refused settings";
    delay->setText("15000");
    program->setFocus();
    ASSERT_TRUE(WaitUntil([&] { return program->hasFocus(); }));
    Form->SetPortName("COM9");
    EXPECT_TRUE(Press(Qt::Key_Space));
    ASSERT_TRUE(WaitUntil([&] { return Form->isEnabled() && !Form->Busy(); }));
    EXPECT_TRUE(WaitUntil([&] { return program->hasFocus(); })) << "after a port error";
    ASSERT_EQ(boxes.Shown.size(), 2u);
    EXPECT_TRUE(boxes.Shown[0].Text.contains("Transmission delay")) << boxes.Shown[0].Text.toStdString();
    EXPECT_TRUE(boxes.Shown[1].Text.contains("COM9")) << boxes.Shown[1].Text.toStdString();

    // The retry programs the sonde with the delay as it reads.
    Form->SetPortName("COM1");
    EXPECT_TRUE(ProgramByKeyboard(*Form, Windows->ProgramSuccessfulDlg, [] { Press(Qt::Key_Return); }));
    EXPECT_EQ(delay->text(), "15000");
    EXPECT_EQ(served.Sonde.SetupsReceived(), 2);
}

// A refused profile named at start (a double click on it) is reported over the main window.
TEST_F(LaunchSiteKeyboard, ARefusedProfileGivenAtStartIsReportedOverTheMainWindow)
{
    const QTemporaryDir folder;
    const QString refused = WriteTestFile(folder, "refused.k5p", ValidProfileWith(R"("version": 1)", R"("version": "1")"));
    Form->hide();
    QWidget* parent = nullptr;
    bool windowShown = false;
    QString text;
    const TMessageBoxFunction previous = SetMessageBoxFunction([&](const TMessage& message, QWidget* over) {
        parent = over;
        windowShown = Form->isVisible();
        text = message.Text;
    });
    ShowMainWindow(*Form, refused);
    EXPECT_TRUE(WaitUntil([&] { return !text.isEmpty(); }));
    SetMessageBoxFunction(previous);
    EXPECT_EQ(parent, Form);
    EXPECT_TRUE(windowShown);
    EXPECT_TRUE(text.contains(refused + ": version: expected the number 1 or 2, found the text \"1\"")) << text.toStdString();
}

} // namespace

// The main window: its start state, the settings checks rendered on the fields and in the error
// box, the mode switch, the channel rows and the status-bar hints.
#include "ChannelConfigFrame.h"
#include "Colours.h"
#include "FrequencyChannelWizard.h"
#include "Hints.h"
#include "MessageBoxes.h"
#include "ProgrammingDialog.h"
#include "SerialPort.h"
#include "SimulatedSonde.h"
#include "UiTestSupport.h"
#include "VoltageChannelWizard.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTest>
#include <sstream>

namespace {

// Each hint here has two parts split by a bar. The tests expect the part before it as the tool tip
// and the part after it in the status bar, so both must change together with the form's texts.
const QString DelayHint = "Milliseconds between Nimbrel transmissions|Enter the number of milliseconds to pause "
                          "between data transmissions";
const QString UsedHint = "Channel is used|Channel data will be sent by the Nimbrel";
const QString NotUsedHint = "Channel is not used|Channel data will be IGNORED by the Nimbrel";
// Expected on the tick box of all eight rows while the missing channel is a recorded error. One
// tick puts UsedHint or NotUsedHint back.
const QString NoChannelsHint =
    "Error!  No channels are selected|Error!  You must select at least one Nimbrel channel to transmit";

using MainForm = WindowTest;

QLineEdit* EditOf(const TMainForm& form, const char* name) { return Find<QLineEdit>(form, name); }

TChannelConfigDisplay* Row(const TMainForm& form, int n) { return ChannelRow(form, n); }

// Presses "Program Sonde" and answers the error boxes it showed.
std::vector<TMessage> PressProgram(TMainForm& form)
{
    // The recorder has to exist before the click, because the boxes are collected while the click
    // is handled. Nothing is waited for afterwards, so this helper suits refusals found at once,
    // not the outcome of a programming attempt.
    TMessageBoxRecorder boxes;
    Find<QPushButton>(form, "ProgramButton")->click();
    return boxes.Shown;
}

TEST_F(MainForm, StartsInRadioModeWithDefaults)
{
    EXPECT_EQ(Form->windowTitle(), "Nimbrel-K5 Programmer");
    EXPECT_EQ(Find<QLabel>(*Form, "TitleLabel")->text(), "Configure a Nimbrel-K5");
    // The 659 splits into the 599 of the design and 60 for the fields below. The status bar counts
    // with its size hint, not with its current height.
    EXPECT_EQ(Form->centralWidget()->height() + Form->statusBar()->sizeHint().height(), 659) << "the design's 599 and the sonde fields below";
    EXPECT_EQ(Form->width(), 614);

    EXPECT_EQ(EditOf(*Form, "TxDelayEdit")->text(), "15000");
    EXPECT_EQ(EditOf(*Form, "MorseTimeEdit")->text(), "100");
    // The callsign starts empty, which radio mode refuses as too short. Tests that press Program
    // Sonde in radio mode for another reason therefore type a callsign first.
    EXPECT_EQ(EditOf(*Form, "CallSignEdit")->text(), "");
    EXPECT_EQ(EditOf(*Form, "IdentifierEdit")->text(), "");
    EXPECT_TRUE(Find<QRadioButton>(*Form, "RadioTransmissionRBtn")->isChecked());
    EXPECT_FALSE(Find<QRadioButton>(*Form, "SerialTransmissionRBtn")->isChecked());
    EXPECT_TRUE(Find<QRadioButton>(*Form, "CommaRBtn")->isChecked());
    EXPECT_EQ(Find<QRadioButton>(*Form, "CommaRBtn")->text(), "Comma  Delimited");
    EXPECT_EQ(Find<QRadioButton>(*Form, "TabRBtn")->text(), "Tab  Delimited");

    auto* baud = Find<QListWidget>(*Form, "BaudList");
    QStringList entries;
    for (int i = 0; i < baud->count(); ++i)
        entries << baud->item(i)->text();
    // The order matters as much as the texts, because the settings carry the row number: row 1 is
    // 9600 and row 4 is 9600 Inverted.
    EXPECT_EQ(entries, QStringList({"1200", "9600", "300", "1200 Inverted", "9600 Inverted", "300 Inverted"}));
    // Asserted, not just expected, because first() on an empty selection is invalid.
    ASSERT_EQ(baud->selectedItems().size(), 1);
    EXPECT_EQ(baud->selectedItems().first()->text(), "9600");

    // Radio mode: Morse and callsign open on the window colour, the serial controls shut.
    for (const char* name : {"MorseTimeEdit", "CallSignEdit"}) {
        SCOPED_TRACE(name);
        // Enabled state and colour are checked as a pair: an open field has the window colour, a
        // shut one the button face, as the identifier shows below.
        EXPECT_TRUE(EditOf(*Form, name)->isEnabled());
        EXPECT_EQ(Background(EditOf(*Form, name)), Colours::Window());
    }
    EXPECT_FALSE(Find<QWidget>(*Form, "CommaRBtn")->isEnabled());
    EXPECT_FALSE(Find<QWidget>(*Form, "TabRBtn")->isEnabled());
    EXPECT_FALSE(baud->isEnabled());
    EXPECT_FALSE(EditOf(*Form, "IdentifierEdit")->isEnabled());
    EXPECT_EQ(Background(EditOf(*Form, "IdentifierEdit")), Colours::ButtonFace());
    // The text colour of a panel follows the mode too: grey for the mode not chosen, normal for
    // the one in use.
    EXPECT_EQ(TextColour(Find<QWidget>(*Form, "SerialPanel")), Colours::GreyText());
    EXPECT_EQ(TextColour(Find<QWidget>(*Form, "RadioPanel")), Colours::WindowText());

    EXPECT_EQ(Hint(EditOf(*Form, "TxDelayEdit")), DelayHint);
    EXPECT_EQ(Hint(Find<QWidget>(*Form, "RadioTransmissionRBtn")),
              "Transmit data via radio|Select Radio to enable data transmissions in Morse Code via radio");

    // No port in the folder: an empty field and list, with the normal port look.
    auto* port = Find<QComboBox>(*Form, "ProgramPortName");
    EXPECT_EQ(port->count(), 0);
    EXPECT_EQ(port->currentText(), "");
    EXPECT_EQ(Hint(port), "Select a serial port or type its device path|Select the port to use to program the "
                          "Nimbrel, or type a device path such as /dev/ttyUSB0");
    EXPECT_EQ(Background(port), Colours::Window());
    EXPECT_TRUE(Form->isEnabled());
}

TEST_F(MainForm, ChannelRowsStartWithChannelOneUsed)
{
    for (int n = 1; n <= 8; ++n) {
        SCOPED_TRACE(n);
        TChannelConfigDisplay* row = Row(*Form, n);
        // Channel 1 is the one row in use at the start, so the expected tick, bold font, colour
        // and hint below all derive from this flag.
        const bool used = n == 1;
        EXPECT_EQ(row->Tag(), n);
        EXPECT_EQ(row->ChannelNumberLabel->text(), QString::number(n));
        EXPECT_EQ(row->ChannelUsedCheckbox->isChecked(), used);
        // The tick box and the stored configuration are compared separately, since the settings
        // could disagree with what the row displays.
        EXPECT_EQ(Form->ChannelConfig(n).Used, used);
        // Row 8 is the frequency channel and starts on the raw value; rows 1 to 7 start on the
        // standard temperature equation.
        EXPECT_EQ(row->CalculationPanel->text(), n < 8 ? "Standard temperature (Kelvin)" : "Raw Frequency");
        EXPECT_EQ(row->CalculationPanel->font().bold(), used);
        EXPECT_EQ(Background(row->CalculationPanel), used ? Colours::Window() : Colours::ButtonFace());
        EXPECT_EQ(Background(row->CheckBoxPanel), Colours::ButtonFace());
        EXPECT_EQ(Hint(row->ChannelUsedCheckbox), used ? UsedHint : NotUsedHint);
        EXPECT_EQ(row->size(), QSize(323, 23));
    }
}

TEST_F(MainForm, PortsPresentAtStartFillTheListAndTheFirstIsChosen)
{
    std::ostringstream log;
    TSimulatedSonde com3({}, log), com5({}, log);
    // Port 5 is linked before port 3, so finding COM3 first below shows that the list does not
    // follow the order of linking.
    Ports.Link(5, com5.DevicePath());
    Ports.Link(3, com3.DevicePath());
    // The windows are made after the links exist, because the test is about ports already present
    // at the start. The combo box is looked up afterwards so that it belongs to these windows.
    MakeWindows();
    auto* port = Find<QComboBox>(*Form, "ProgramPortName");
    ASSERT_EQ(port->count(), 2);
    EXPECT_EQ(port->itemText(0), "COM3");
    EXPECT_EQ(port->itemText(1), "COM5");
    EXPECT_EQ(port->currentText(), "COM3");
}

// One refused setting: its field red with the error hint, and the error box with one entry.
struct TSettingCase {
    // Becomes the last part of the test's name, so it must be unique among the cases and hold
    // nothing but letters, digits or underscores, as GoogleTest requires.
    const char* Name;
    // True switches the form to serial mode before Program Sonde is pressed. The identifier cases
    // need it, since radio mode leaves that field disabled.
    bool Serial;
    // Object name of the line edit that receives the text and must turn red.
    const char* Field;
    // UTF-8 bytes, which lets a case enter a letter outside ASCII; the test converts them with
    // fromUtf8.
    const char* Text;
    // The whole hint expected on the refused field, both parts; the tool tip is checked against
    // its short part.
    const char* Hint;
    // The line as it stands in the error list. The box shows the same line indented by three
    // spaces.
    const char* Message;
};

// Joins the window fixture with a parameter, so every case gets the same form set-up and reads its
// own row through GetParam.
class OneSettingError : public MainForm, public ::testing::WithParamInterface<TSettingCase> {};

TEST_P(OneSettingError, MarksTheFieldAndListsOneMessage)
{
    const TSettingCase& c = GetParam();
    // A good callsign and identifier go in first. With the default delay of 15000, dot time of 100
    // and channel 1 in use, the field of the case is then the one thing left to refuse.
    TypeCallsign("N0CALL");
    EditOf(*Form, "IdentifierEdit")->setText("ok");
    if (c.Serial)
        Find<QRadioButton>(*Form, "SerialTransmissionRBtn")->click();
    QLineEdit* field = EditOf(*Form, c.Field);
    // Set last, so that it replaces the good value when the case is about the callsign or
    // identifier itself.
    field->setText(QString::fromUtf8(c.Text));

    const auto boxes = PressProgram(*Form);

    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].Kind, TMessageKind::Error);
    EXPECT_EQ(boxes[0].Caption, "Error");
    // With one entry the heading says "error" in the singular; the tests with several entries
    // expect "errors".
    EXPECT_EQ(boxes[0].Text, "Please fix the following error:\n\n   " + QString::fromUtf8(c.Message));
    EXPECT_EQ(Background(field), Colours::Red());
    EXPECT_EQ(Hint(field), QString::fromUtf8(c.Hint));
    EXPECT_EQ(field->toolTip(), ShortHint(QString::fromUtf8(c.Hint)));
    EXPECT_EQ(Form->ErrorList(), QStringList{QString::fromUtf8(c.Message)});
    // The delay field doubles as a control: it has the error hint when the case is about the delay
    // and keeps its normal hint otherwise, so a mark cannot spill over to it unnoticed.
    EXPECT_EQ(Hint(EditOf(*Form, "TxDelayEdit")), QString::fromUtf8(c.Field) == "TxDelayEdit" ? QString::fromUtf8(c.Hint) : DelayHint);
    EXPECT_TRUE(Form->isEnabled()) << "a refused setting starts no attempt";
    // The port must still be closed: the settings are checked before anything is opened.
    EXPECT_FALSE(Find<TSerialPort>(*Form, "ProgramPort")->IsOpen());
}

// The numeric cases sit right at the limits: -1 and 65536 for the delay, 0 and 256 for the dot
// time. DelayTooHigh runs in serial mode because the delay is checked in both modes. The bytes C3
// A9 are an accented e in UTF-8, a letter but not an ASCII one. The function at the end turns Name
// into the suffix of the test's name, as in DelayLetters.
INSTANTIATE_TEST_SUITE_P(
    Settings, OneSettingError,
    ::testing::Values(
        TSettingCase{"DelayLetters", false, "TxDelayEdit", "12a",
                     "This is not an integer|Transmission delay must be an integer number",
                     "Transmission delay must be an integer number"},
        TSettingCase{"DelayEmpty", false, "TxDelayEdit", "",
                     "This is not an integer|Transmission delay must be an integer number",
                     "Transmission delay must be an integer number"},
        TSettingCase{"DelayNegative", false, "TxDelayEdit", "-1",
                     "This must be >= 0|Transmission delay must be a positive number",
                     "Transmission delay must be a positive number"},
        TSettingCase{"DelayTooHigh", true, "TxDelayEdit", "65536", "This is too high|Transmission delay is too high",
                     "Transmission delay is too high"},
        TSettingCase{"DotNotInteger", false, "MorseTimeEdit", "1.5",
                     "This is not an integer|Morse dot time must be an integer number",
                     "Morse dot time must be an integer number"},
        TSettingCase{"DotTooLow", false, "MorseTimeEdit", "0", "This is too low|Morse dot time is too low",
                     "Morse dot time is too low"},
        TSettingCase{"DotTooHigh", false, "MorseTimeEdit", "256", "This is too high|Morse dot time is too high",
                     "Morse dot time is too high"},
        TSettingCase{"CallsignBlank", false, "CallSignEdit", "N0 CALL",
                     "This callsign contains an invalid character|Callsign may only contain alphanumeric characters",
                     "Callsign may only contain alphanumeric characters"},
        TSettingCase{"CallsignAccent", false, "CallSignEdit", "\xC3\xA9",
                     "This callsign contains an invalid character|Callsign may only contain alphanumeric characters",
                     "Callsign may only contain alphanumeric characters"},
        TSettingCase{"CallsignEmpty", false, "CallSignEdit", "", "This is too short|Callsign is too short",
                     "Callsign is too short"},
        // Thirteen zeros are 77 Morse symbols, two more than the sonde takes.
        TSettingCase{"CallsignTooLong", false, "CallSignEdit", "0000000000000", "This is too long|Callsign is too long",
                     "Callsign is too long"},
        TSettingCase{"IdentifierTooLong", true, "IdentifierEdit", "123456789012345678",
                     "This is too long|Identifier is too long", "Identifier is too long"},
        TSettingCase{"IdentifierNotAscii", true, "IdentifierEdit", "caf\xC3\xA9",
                     "This identifier contains an invalid character|Identifier may only contain ASCII characters",
                     "Identifier may only contain ASCII characters"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(MainForm, SeveralErrorsAreListedDelayMorseCallsignChannels)
{
    EditOf(*Form, "TxDelayEdit")->setText("70000");
    EditOf(*Form, "MorseTimeEdit")->setText("0");
    TypeCallsign("a b");
    // Channel 1 is the only one ticked at the start, so this click unticks it and leaves no
    // channel in use.
    Row(*Form, 1)->ChannelUsedCheckbox->click();

    const auto boxes = PressProgram(*Form);

    // Four refused settings still make one box, with its entries in the order of the fields and
    // the channels last.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].Text, "Please fix the following errors:\n\n"
                             "   Transmission delay is too high\n"
                             "   Morse dot time is too low\n"
                             "   Callsign may only contain alphanumeric characters\n"
                             "   No channels are selected");
}

TEST_F(MainForm, SerialModeChecksIdentifierNotCallsignOrDotTime)
{
    // Both 999 and the empty callsign would be refused in radio mode. Their absence from the box
    // below shows that serial mode skips them.
    EditOf(*Form, "MorseTimeEdit")->setText("999");
    TypeCallsign("");
    EditOf(*Form, "TxDelayEdit")->setText("-5");
    Find<QRadioButton>(*Form, "SerialTransmissionRBtn")->click();
    // Eighteen characters, the same length as in the IdentifierTooLong case.
    EditOf(*Form, "IdentifierEdit")->setText(QString(18, u'x'));

    const auto boxes = PressProgram(*Form);

    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].Text, "Please fix the following errors:\n\n"
                             "   Transmission delay must be a positive number\n"
                             "   Identifier is too long");
    // The fields of the other mode have no error: normal hint, button face while disabled.
    EXPECT_EQ(Background(EditOf(*Form, "MorseTimeEdit")), Colours::ButtonFace());
    EXPECT_EQ(Background(EditOf(*Form, "CallSignEdit")), Colours::ButtonFace());
    EXPECT_EQ(Hint(EditOf(*Form, "CallSignEdit")),
              "Amateur radio callsign|FCC regulations require that the Nimbrel radio periodically transmits your "
              "amateur radio callsign");
}

TEST_F(MainForm, FieldStaysRedWhileCorrectedUntilNextProgram)
{
    EditOf(*Form, "TxDelayEdit")->setText("x");
    TypeCallsign("N0CALL");
    // The boxes are ignored here; the press is needed for the red mark it leaves on the delay.
    PressProgram(*Form);
    // 100 is a valid delay, yet the mark stays. It tells the result of the last check, and typing
    // does not run a new one.
    EditOf(*Form, "TxDelayEdit")->setText("100");
    EXPECT_EQ(Background(EditOf(*Form, "TxDelayEdit")), Colours::Red());
}

TEST_F(MainForm, ModeSwitchKeepsMarksOfRecordedErrors)
{
    EditOf(*Form, "MorseTimeEdit")->setText("0");
    PressProgram(*Form); // dot time too low, callsign too short
    auto* serial = Find<QRadioButton>(*Form, "SerialTransmissionRBtn");
    auto* radio = Find<QRadioButton>(*Form, "RadioTransmissionRBtn");

    serial->click();
    EXPECT_FALSE(EditOf(*Form, "MorseTimeEdit")->isEnabled());
    // While the field is disabled the button face wins over red. The error itself stays recorded,
    // which the switch back to radio mode shows.
    EXPECT_EQ(Background(EditOf(*Form, "MorseTimeEdit")), Colours::ButtonFace());
    // The press was made in radio mode, so no identifier error was recorded and the field opens in
    // the normal colour.
    EXPECT_EQ(Background(EditOf(*Form, "IdentifierEdit")), Colours::Window());
    EXPECT_TRUE(Find<QWidget>(*Form, "BaudList")->isEnabled());
    EXPECT_EQ(TextColour(Find<QWidget>(*Form, "RadioPanel")), Colours::GreyText());

    radio->click();
    EXPECT_TRUE(EditOf(*Form, "MorseTimeEdit")->isEnabled());
    // Red again without another press of Program Sonde: the mode switch paints the fields from the
    // recorded errors.
    EXPECT_EQ(Background(EditOf(*Form, "MorseTimeEdit")), Colours::Red());
    EXPECT_EQ(Background(EditOf(*Form, "CallSignEdit")), Colours::Red());
    EXPECT_EQ(Hint(EditOf(*Form, "MorseTimeEdit")), "This is too low|Morse dot time is too low");

    // An identifier error shows red as soon as serial mode is chosen again.
    serial->click();
    EditOf(*Form, "IdentifierEdit")->setText(QString(20, u'x'));
    // Pressed in serial mode, so this check records the identifier error that the next two
    // switches hide and show.
    PressProgram(*Form);
    radio->click();
    EXPECT_EQ(Background(EditOf(*Form, "IdentifierEdit")), Colours::ButtonFace());
    serial->click();
    EXPECT_EQ(Background(EditOf(*Form, "IdentifierEdit")), Colours::Red());
}

TEST_F(MainForm, BaudAndDelimiterReachTheSettingsAndSelectionCannotBeCleared)
{
    Find<QRadioButton>(*Form, "SerialTransmissionRBtn")->click();
    Find<QRadioButton>(*Form, "TabRBtn")->click();
    auto* baud = Find<QListWidget>(*Form, "BaudList");
    // Row 4 is "9600 Inverted", different from the default row 1, so a setting that ignored the
    // list would be noticed.
    baud->setCurrentRow(4);
    // A Ctrl-click on the selected entry would clear it in a plain list.
    const QRect entry = baud->visualItemRect(baud->item(4));
    // The rectangle of an entry is in viewport coordinates, so the click goes to the viewport and
    // not to the list itself.
    QTest::mouseClick(baud->viewport(), Qt::LeftButton, Qt::ControlModifier, entry.center());
    EXPECT_EQ(baud->selectedItems().size(), 1);

    // Reads the controls directly, without pressing Program Sonde, so no check or attempt takes
    // part.
    const TTransmissionSettings settings = Form->GatherSettings();
    EXPECT_EQ(settings.Mode, TTransmissionMode::Serial);
    EXPECT_EQ(settings.Delimiter, TDelimiterChoice::Tab);
    EXPECT_EQ(settings.BaudIndex, 4);
}

TEST_F(MainForm, NoChannelMarksAllRowsAndATickClearsThemKeepingOtherMarks)
{
    // A second, unrelated error, there to show at the end that the tick clears no more than the
    // channel error.
    EditOf(*Form, "TxDelayEdit")->setText("-1");
    TypeCallsign("N0CALL");
    Row(*Form, 1)->ChannelUsedCheckbox->click();
    // One box holds both errors. The press also records them, which turns the rows red.
    EXPECT_TRUE(PressProgram(*Form).size() == 1);

    for (int n = 1; n <= 8; ++n) {
        SCOPED_TRACE(n);
        // All eight rows are marked, not just the one unticked, because using any of them would
        // mend the error.
        EXPECT_EQ(Background(Row(*Form, n)->CheckBoxPanel), Colours::Red());
        EXPECT_EQ(Hint(Row(*Form, n)->ChannelUsedCheckbox), NoChannelsHint);
    }

    QCheckBox* box3 = Row(*Form, 3)->ChannelUsedCheckbox;
    // A real mouse click near the left edge, at half height, lands on the tick mark itself, so the
    // row reacts as it does to an operator.
    QTest::mouseClick(box3, Qt::LeftButton, Qt::NoModifier, QPoint(4, box3->height() / 2));
    ASSERT_TRUE(box3->isChecked());

    // The entry leaves the error list at the tick, without a new press of Program Sonde.
    EXPECT_FALSE(Form->ErrorList().contains(QString::fromUtf8(SettingsErrorTexts[seNoChannels].Message)));
    for (int n = 1; n <= 8; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(Background(Row(*Form, n)->CheckBoxPanel), Colours::ButtonFace());
        // The hints return according to use: row 3 is now in use, and row 1 stays unticked since
        // the click above.
        EXPECT_EQ(Hint(Row(*Form, n)->ChannelUsedCheckbox), n == 3 ? UsedHint : NotUsedHint);
    }
    EXPECT_TRUE(Form->ChannelConfig(3).Used);
    EXPECT_TRUE(Row(*Form, 3)->CalculationPanel->font().bold());
    EXPECT_EQ(Background(EditOf(*Form, "TxDelayEdit")), Colours::Red()) << "other marks stay";
    EXPECT_EQ(Form->ErrorList(), QStringList{"Transmission delay must be a positive number"});
}

// Clicking the calculation of a channel not in use switches it on, even when its dialog is cancelled.
TEST_F(MainForm, CalculationClickSwitchesAnUnusedChannelOn)
{
    // Must exist before the clicks, since each opens a modal dialog that would otherwise hold the
    // test. It stays in scope for the second click on row 8 as well.
    TCancelModalDialogs cancel;
    TChannelConfigDisplay* row = Row(*Form, 4);
    QTest::mouseClick(row->CalculationPanel, Qt::LeftButton);
    EXPECT_TRUE(row->ChannelUsedCheckbox->isChecked());
    EXPECT_TRUE(Form->ChannelConfig(4).Used);
    EXPECT_TRUE(row->CalculationPanel->font().bold());
    EXPECT_EQ(Background(row->CalculationPanel), Colours::Window());
    // The cancelled dialog leaves the calculation as it was; just the use of the channel has
    // changed.
    EXPECT_EQ(row->CalculationPanel->text(), "Standard temperature (Kelvin)");

    // Row 8 is repeated because it opens a different dialog, the one for frequency.
    QTest::mouseClick(Row(*Form, 8)->CalculationPanel, Qt::LeftButton);
    EXPECT_TRUE(Form->ChannelConfig(8).Used);
    EXPECT_EQ(Row(*Form, 8)->CalculationPanel->text(), "Raw Frequency");
}

TEST_F(MainForm, InternalErrorShowsPlainBoxAndStartsNothing)
{
    TypeCallsign("N0CALL");
    // A used channel whose multiplier and offset are both negative cannot come from a dialog.
    TBaseChannelConfig& config = Form->ChannelConfig(1);
    config.CalcType = ctManual;
    config.Multiplier = -3;
    config.Offset = -4;

    const auto boxes = PressProgram(*Form);

    ASSERT_EQ(boxes.size(), 1u);
    // The whole message is compared: a plain box under the program's title, without the "Please
    // fix" heading that refused fields get.
    EXPECT_EQ(boxes[0], (TMessage{TMessageKind::Plain, "Nimbrel-K5 Programmer", "Internal error: channel sign error"}));
    EXPECT_TRUE(Form->isEnabled());
    // The progress dialog must not have appeared, which together with the enabled form shows that
    // no attempt began.
    EXPECT_FALSE(Windows->ProgramDlg->isVisible());
}

// Hints: resting on a control shows its long part in the main window's status bar; leaving it for
// a control without a hint empties the bar.
TEST_F(MainForm, StatusBarShowsLongHintOfControlUnderMouse)
{
    Form->show();
    QApplication::setActiveWindow(Form);
    ASSERT_EQ(QApplication::activeWindow(), Form);
    auto* bar = Find<QStatusBar>(*Form, "StatusBar1");
    QLineEdit* delay = EditOf(*Form, "TxDelayEdit");

    // Enter events are sent straight to the controls, so the test does not depend on where the
    // real pointer is. The same event serves several controls.
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QApplication::sendEvent(delay, &enter);
    EXPECT_EQ(bar->currentMessage(), LongHint(DelayHint));
    EXPECT_EQ(delay->toolTip(), ShortHint(DelayHint));

    QEvent leave(QEvent::Leave);
    // The old control is left before the next is entered, in the order a moving pointer produces.
    QApplication::sendEvent(delay, &leave);
    QApplication::sendEvent(Find<QWidget>(*Form, "ProgramButton"), &enter); // no hint of its own
    EXPECT_EQ(bar->currentMessage(), "");

    QApplication::sendEvent(Row(*Form, 2)->ChannelUsedCheckbox, &enter);
    EXPECT_EQ(bar->currentMessage(), LongHint(NotUsedHint));
    // Ticked under the pointer: the bar follows the box's new hint.
    Row(*Form, 2)->ChannelUsedCheckbox->click();
    // No further enter event was sent after the click, so the new text can come only from the
    // change of the hint itself.
    EXPECT_EQ(bar->currentMessage(), "Channel data will be sent by the Nimbrel");
}

// A dialog's hint goes with the dialog: neither its own bar nor the main window's keeps it.
TEST_F(MainForm, StatusBarForgetsTheHintOfADialogThatClosed)
{
    Form->show();
    auto* bar = Find<QStatusBar>(*Form, "StatusBar1");
    TVoltageWizardForm* dialog = Windows->VoltageWizardForm;
    // The dialog is filled from channel 1 before it shows, and shown with show() rather than run
    // modally, so the test keeps control.
    dialog->LoadConfig(Form->ChannelConfig(1));
    dialog->show();
    QApplication::setActiveWindow(dialog);
    ASSERT_EQ(QApplication::activeWindow(), dialog);

    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QApplication::sendEvent(dialog->SensorType(ctStandardTemperature), &enter);
    // The dialog has a status bar of its own, and the hint belongs there; the main window's bar
    // stays empty meanwhile.
    EXPECT_EQ(dialog->StatusBar1->currentMessage(), "The sensor whose standard equation calculates this channel");
    EXPECT_EQ(bar->currentMessage(), "");

    dialog->hide();
    QApplication::setActiveWindow(Form);
    // No leave event has been sent by the test yet, so hiding the dialog must be enough to empty
    // its bar.
    EXPECT_EQ(dialog->StatusBar1->currentMessage(), "");
    // The control is left only now, after its window went; its tip reaches no other window.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(dialog->SensorType(ctStandardTemperature), &leave);
    // Even an enter event on a control of the hidden dialog must not write to the main window's
    // bar.
    QApplication::sendEvent(dialog->SensorType(ctStandardTemperature), &enter);
    EXPECT_EQ(bar->currentMessage(), "");
}

TEST_F(MainForm, ExitClosesTheWindowAndEndsTheProgram)
{
    bool closed = false;
    QObject::connect(Form, &TMainForm::Closed, [&] { closed = true; });
    Form->show();
    // trigger() runs the handlers before it returns, so both results can be checked at once: the
    // Closed signal was sent and the window is hidden.
    Find<QAction>(*Form, "Exit1")->trigger();
    EXPECT_TRUE(closed);
    EXPECT_FALSE(Form->isVisible());
}

} // namespace

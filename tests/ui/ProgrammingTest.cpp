// The programming command after the settings are accepted: each result worded with the port
// field's look, the success dialog in both modes, the port search, and one whole run against the
// simulated sonde.
#include "ChannelConfigFrame.h"
#include "Colours.h"
#include "Hints.h"
#include "MessageBoxes.h"
#include "ProgramSuccessDialog.h"
#include "ProgrammingDialog.h"
#include "SerialPort.h"
#include "SerialPortDialog.h"
#include "UiTestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <cerrno>

namespace {

const QString PortNormalHint = "Select a serial port or type its device path|Select the port to use to program "
                                "the Nimbrel, or type a device path such as /dev/ttyUSB0";
const QString PortOpenErrorHint = "Error! Cannot open this port|There was an error opening the COM port";
const QString PortWriteErrorHint = "Error! Cannot write to this port|There was an error writing to the COM port";

using Programming = WindowTest;

struct TResultCase {
    const char* Name;
    TProgramResult Result;
    const char* Message; // empty: no box
    bool PortRed;
    const QString* PortHint;
};

class ProgramResultShown : public Programming, public ::testing::WithParamInterface<TResultCase> {};

TEST_P(ProgramResultShown, WordedWithThePortFieldsLook)
{
    const TResultCase& c = GetParam();
    auto* port = Find<QComboBox>(*Form, "ProgramPortName");
    port->setEditText("COM7");
    Form->setEnabled(false); // as while an attempt runs

    TMessageBoxRecorder boxes;
    emit Windows->ProgramDlg->Finished({c.Result, std::nullopt, false});

    EXPECT_TRUE(Form->isEnabled());
    if (*c.Message) {
        ASSERT_EQ(boxes.Shown.size(), 1u);
        EXPECT_EQ(boxes.Shown[0],
                  (TMessage{TMessageKind::Error, "Error", "Error programming sonde:\n\n   " + QString::fromUtf8(c.Message)}));
    } else {
        EXPECT_TRUE(boxes.Shown.empty());
    }
    EXPECT_EQ(Background(port), c.PortRed ? Colours::Red() : Colours::Window());
    EXPECT_EQ(Hint(port), *c.PortHint);
}

INSTANTIATE_TEST_SUITE_P(
    Results, ProgramResultShown,
    ::testing::Values(
        TResultCase{"OpenFailed", prOpenFailed, "There was an error opening the COM port named \"COM7\"", true,
                    &PortOpenErrorHint},
        TResultCase{"WriteFailed", prWriteFailed, "There was an error writing to the COM port", true,
                    &PortWriteErrorHint},
        TResultCase{"NoResponse", prNoResponse,
                    "Error!  The Nimbrel is not responding\n\n"
                    "Check that the sonde is switched on and that its programming cable is seated at both ends.\n"
                    "Check that \"COM7\" is the port the cable is plugged into; this lists the machine's serial "
                    "devices:\n   nimbrel-k5 ports --all",
                    false, &PortNormalHint},
        TResultCase{"InvalidResponse", prInvalidResponse, "Error!  The Nimbrel's response was invalid", false,
                    &PortNormalHint},
        TResultCase{"None", prNone, "", false, &PortNormalHint},
        TResultCase{"OutOfRange", static_cast<TProgramResult>(9), "", false, &PortNormalHint}),
    [](const auto& info) { return std::string(info.param.Name); });

// The box after a sonde on COM4 that does not answer: the result, then the checks a person can make.
const QString NoResponseOnCom4 =
    "Error programming sonde:\n\n   Error!  The Nimbrel is not responding\n\n"
    "Check that the sonde is switched on and that its programming cable is seated at both ends.\n"
    "Check that \"COM4\" is the port the cable is plugged into; this lists the machine's serial devices:\n"
    "   nimbrel-k5 ports --all";

// Presses "Program Sonde" and waits until the attempt has reported, answering its boxes.
std::vector<TMessage> ProgramAndWait(TMainForm& form)
{
    TMessageBoxRecorder boxes;
    Find<QPushButton>(form, "ProgramButton")->click();
    EXPECT_FALSE(form.isEnabled()) << "the window accepts no input while the attempt runs";
    EXPECT_TRUE(WaitUntil([&] { return form.isEnabled(); }, 10000));
    return boxes.Shown;
}

// Each success against the simulated sonde, first in radio mode, then serial, then radio again.
TEST_F(Programming, SuccessDialogShowsConfigurationStringInRadioAndFixedTextInSerial)
{
    TServedSonde served;
    Ports.Link(6, served.Sonde.DevicePath());
    Find<QComboBox>(*Form, "ProgramPortName")->setEditText("COM6");
    TypeCallsign("N0CALL");
    TProgramSuccessfulDlg* dialog = Windows->ProgramSuccessfulDlg;
    auto* field = Find<QLineEdit>(*dialog, "ConfigStringEdit");

    WhenShownPressOk(dialog, [&] {
        EXPECT_EQ(field->text(), "K5P:TNNNNNNN");
        EXPECT_TRUE(field->isEnabled());
    });
    EXPECT_TRUE(ProgramAndWait(*Form).empty());

    Find<QRadioButton>(*Form, "SerialTransmissionRBtn")->click();
    WhenShownPressOk(dialog, [&] {
        EXPECT_EQ(field->text(), "<Serial port not yet supported in Skyledger>");
        EXPECT_FALSE(field->isEnabled());
    });
    EXPECT_TRUE(ProgramAndWait(*Form).empty());

    // Radio again: the field opens again with the string.
    Find<QRadioButton>(*Form, "RadioTransmissionRBtn")->click();
    WhenShownPressOk(dialog, [&] { EXPECT_TRUE(field->isEnabled()); });
    EXPECT_TRUE(ProgramAndWait(*Form).empty());
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(served.Sonde.SetupsReceived(), 3);
}

// The dialog's report carries the reason of a failed open: the window explains it from the report,
// whatever the dialog did since.
TEST_F(Programming, OpenFailureIsExplainedFromTheReport)
{
    Find<QComboBox>(*Form, "ProgramPortName")->setEditText("COM7");
    TMessageBoxRecorder boxes;
    emit Windows->ProgramDlg->Finished({prOpenFailed, ESerialPortException("Cannot open port", ENOENT)});

    ASSERT_EQ(boxes.Shown.size(), 1u);
    EXPECT_TRUE(boxes.Shown[0].Text.startsWith("Error programming sonde:\n\n   There was an error opening the COM "
                                               "port named \"COM7\"\n\nCannot open port: "))
        << boxes.Shown[0].Text.toStdString();
    EXPECT_TRUE(boxes.Shown[0].Text.contains("(No such file or directory)")) << boxes.Shown[0].Text.toStdString();
}

// The dialogs report to the window from its building on: an attempt started before the window ever
// showed frees it again and shows its result.
TEST(ProgrammingBeforeFirstShow, AttemptReportsToTheWindow)
{
    TPortFolder ports;
    TServedSonde served({fkSilent, 0});
    ports.Link(4, served.Sonde.DevicePath());
    TApplicationWindows windows(TWindowOptions{1, 1, std::make_shared<TListedSerialDevices>()});
    TMainForm& form = *windows.MainForm;
    Find<QLineEdit>(form, "CallSignEdit")->setText("N0CALL");
    Find<QComboBox>(form, "ProgramPortName")->setEditText("COM4");

    const auto boxes = ProgramAndWait(form);

    EXPECT_FALSE(form.Busy());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].Text, NoResponseOnCom4);
}

// Below the failed open: the system's reason and the serial devices the machine does have.
TEST_F(Programming, PortThatDoesNotOpenTurnsRedAndNextSuccessClearsIt)
{
    TServedSonde served;
    SerialDevices->List = {{"/dev/ttyUSB0", "FT232R USB UART", "FTDI", "A50285BI", 0x0403, 0x6001, ""}};
    const QString com9 = qEnvironmentVariable("NIMBREL_K5_PORT_DIR") + "/COM9";

    TypeCallsign("N0CALL");
    auto* port = Find<QComboBox>(*Form, "ProgramPortName");
    for (const auto& [name, device] : {std::pair{QString(), QStringLiteral("no port name given")},
                                       std::pair{QStringLiteral("COM9"), com9}}) {
        SCOPED_TRACE(name.toStdString());
        port->setEditText(name);
        const auto boxes = ProgramAndWait(*Form);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].Text, "Error programming sonde:\n\n   There was an error opening the COM port named \"" +
                                     name + "\"\n\nCannot open port: " + device +
                                     " (No such file or directory)\nThe serial devices of this machine:\n"
                                     "   /dev/ttyUSB0 - FT232R USB UART (FTDI, A50285BI)");
        EXPECT_EQ(Background(port), Colours::Red());
        EXPECT_EQ(Hint(port), PortOpenErrorHint);
    }

    Ports.Link(2, served.Sonde.DevicePath());
    port->setEditText("COM2");
    WhenShownPressOk(Windows->ProgramSuccessfulDlg);
    EXPECT_TRUE(ProgramAndWait(*Form).empty());
    EXPECT_EQ(Background(port), Colours::Window());
    EXPECT_EQ(Hint(port), PortNormalHint);
}

TEST_F(Programming, SilentSondeIsNotResponding)
{
    TServedSonde served({fkSilent, 0});
    Ports.Link(4, served.Sonde.DevicePath());
    TypeCallsign("N0CALL");
    Find<QComboBox>(*Form, "ProgramPortName")->setEditText("COM4");

    const auto boxes = ProgramAndWait(*Form);

    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].Text, NoResponseOnCom4);
    EXPECT_EQ(Background(Find<QComboBox>(*Form, "ProgramPortName")), Colours::Window());
}

// From "Program Sonde" to the success dialog, with the sonde simulated on a pseudo-terminal named
// COM1 and a 1 ms tick.
TEST_F(Programming, ProgramsTheSimulatedSondeEndToEnd)
{
    TServedSonde served;
    Ports.Link(1, served.Sonde.DevicePath());
    MakeWindows(); // the start-up poll finds COM1
    Form->show();
    ASSERT_EQ(Find<QComboBox>(*Form, "ProgramPortName")->currentText(), "COM1");
    TypeCallsign("TEST");
    QTest::mouseClick(Find<TChannelConfigDisplay>(*Form, "ChannelConfig8")->ChannelUsedCheckbox, Qt::LeftButton,
                      Qt::NoModifier, QPoint(4, 11));

    QString shown;
    WhenShownPressOk(Windows->ProgramSuccessfulDlg,
                     [&] { shown = Find<QLineEdit>(*Windows->ProgramSuccessfulDlg, "ConfigStringEdit")->text(); });
    QTest::mouseClick(Find<QPushButton>(*Form, "ProgramButton"), Qt::LeftButton);
    EXPECT_TRUE(Windows->ProgramDlg->isVisible());
    ASSERT_TRUE(WaitUntil([&] { return Form->isEnabled(); }, 10000));

    EXPECT_EQ(shown, "K5P:TNNNNNNF"); // channel 1 temperature, channel 8 raw frequency
    EXPECT_EQ(served.Sonde.SetupsReceived(), 1);
    EXPECT_NE(served.Log.str().find("TEST"), std::string::npos) << served.Log.str();
    EXPECT_TRUE(Find<TSerialPort>(*Form, "ProgramPort")->IsOpen()) << "the port stays open until the next attempt";
}

TEST_F(Programming, PortSearchOffersWhatOpensAndTakesTheSelection)
{
    std::ostringstream log;
    TSimulatedSonde com3({}, log), com5({}, log);
    Ports.Link(3, com3.DevicePath());
    Ports.Link(5, com5.DevicePath());
    Form->show();
    TSerialPortDlg* search = Windows->SerialPortDlg.get();
    auto* ok = Find<QPushButton>(*search, "OkButton");

    Find<QAction>(*Form, "Searchforcomports1")->trigger();
    EXPECT_FALSE(Form->isEnabled());
    ASSERT_TRUE(WaitUntil([&] { return ok->isEnabled(); }, 5000));
    Find<QListWidget>(*search, "ResultList")->setCurrentRow(1);
    ok->click();

    EXPECT_TRUE(Form->isEnabled());
    auto* port = Find<QComboBox>(*Form, "ProgramPortName");
    ASSERT_EQ(port->count(), 2);
    EXPECT_EQ(port->itemText(0), "COM3");
    EXPECT_EQ(port->itemText(1), "COM5");
    EXPECT_EQ(port->currentText(), "COM5");

    // A new search with COM5 in the field ends with COM5 selected: OK alone keeps it.
    Find<QAction>(*Form, "Searchforcomports1")->trigger();
    ASSERT_TRUE(WaitUntil([&] { return ok->isEnabled(); }, 5000));
    ok->click();
    EXPECT_EQ(port->currentText(), "COM5");

    // Nothing selected (nothing found): the field is emptied.
    emit search->Finished({{"COM3"}, QString()});
    EXPECT_EQ(port->currentText(), "");
    EXPECT_EQ(port->count(), 1);
}

} // namespace

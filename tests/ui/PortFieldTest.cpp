// The port field's drop-down: the COM names found, then the machine's other serial devices with their
// descriptions, read again each time it opens; a chosen device gives its path; the start-up choice.
#include "PortField.h"
#include "SerialPortDialog.h"
#include "SimulatedSonde.h"
#include "UiTestSupport.h"

#include <QAbstractItemView>
#include <QTest>
#include <sstream>

namespace {

using PortField = WindowTest;

const TSerialDevice Ftdi{"/dev/ttyUSB0", "FT232R USB UART", "FTDI", "A50285BI", 0x0403, 0x6001,
                         "/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0"};
const TSerialDevice Arduino{"/dev/ttyACM0", "", "Arduino", "", 0x2341, 0x0043, ""};
const TSerialDevice Cp2102{"/dev/ttyUSB1", "CP2102 USB to UART Bridge", "Silicon Labs", "0001", 0x10c4, 0xea60, ""};
const TSerialDevice Uart{"/dev/ttyS0", "", "", "", {}, {}, ""};

QStringList Entries(const QComboBox& field)
{
    QStringList entries;
    for (int i = 0; i < field.count(); ++i)
        entries.append(field.itemText(i));
    return entries;
}

// Opens the drop-down as a user does, moves `down` entries from the current one and takes that entry.
void ChooseInDropDown(QComboBox& field, int down)
{
    field.showPopup();
    for (int i = 0; i < down; ++i)
        QTest::keyClick(field.view(), Qt::Key_Down);
    QTest::keyClick(field.view(), Qt::Key_Return);
}

TEST_F(PortField, OffersTheDevicesBeyondTheComNamesAndTakesThePathOfTheOneChosen)
{
    std::ostringstream log;
    TSimulatedSonde com3({}, log);
    Ports.Link(3, com3.DevicePath());
    // The sonde's pseudo-terminal is what COM3 leads to: it is not offered twice.
    SerialDevices->List = {Uart, {QString::fromStdString(com3.DevicePath()), "", "", "", {}, {}, ""}, Ftdi};
    MakeWindows();
    auto* field = Find<TPortField>(*Form, "ProgramPortName");

    EXPECT_EQ(Entries(*field), (QStringList{"COM3", "/dev/ttyS0", "/dev/ttyUSB0 - FT232R USB UART (FTDI, A50285BI)"}));
    EXPECT_EQ(field->currentText(), "COM3");

    ChooseInDropDown(*field, 2);
    EXPECT_EQ(field->currentText(), "/dev/ttyUSB0");
    ChooseInDropDown(*field, 0);  // the same entry again
    EXPECT_EQ(field->currentText(), "/dev/ttyUSB0") << "the path, never the description";
}

TEST_F(PortField, ReadsTheDevicesAgainEachTimeTheDropDownOpens)
{
    SerialDevices->List = {Ftdi, Arduino};
    MakeWindows();
    auto* field = Find<TPortField>(*Form, "ProgramPortName");
    field->setEditText("/dev/ttyACM0");

    // The Arduino is pulled out and a second adapter plugged in.
    SerialDevices->List = {Ftdi, Cp2102};
    field->showPopup();
    EXPECT_EQ(Entries(*field), (QStringList{"/dev/ttyUSB0 - FT232R USB UART (FTDI, A50285BI)",
                                            "/dev/ttyUSB1 - CP2102 USB to UART Bridge (Silicon Labs, 0001)"}));
    EXPECT_EQ(field->currentText(), "/dev/ttyACM0") << "what the field holds stays, even when its device went";
    QTest::keyClick(field->view(), Qt::Key_Down);
    QTest::keyClick(field->view(), Qt::Key_Return);
    EXPECT_EQ(field->currentText(), "/dev/ttyUSB1");

    // A port search replaces the COM names and keeps offering the devices.
    std::ostringstream log;
    TSimulatedSonde com2({}, log);
    Ports.Link(2, com2.DevicePath());
    emit Windows->SerialPortDlg->Finished({{"COM2"}, "COM2"});
    EXPECT_EQ(Entries(*field), (QStringList{"COM2", "/dev/ttyUSB0 - FT232R USB UART (FTDI, A50285BI)",
                                            "/dev/ttyUSB1 - CP2102 USB to UART Bridge (Silicon Labs, 0001)"}));
    EXPECT_EQ(field->currentText(), "COM2");
}

TEST_F(PortField, StartsWithTheOnlyUsbDeviceWhenNoComPortOpens)
{
    struct Case {
        const char* Name;
        TSerialDeviceList Devices;
        bool WithCom1;
        QString Start;
    };
    const Case cases[] = {
        {"one USB device beside a UART", {Uart, Ftdi}, false, "/dev/ttyUSB0"},
        {"two USB devices", {Ftdi, Cp2102}, false, ""},
        {"a COM port opens", {Ftdi}, true, "COM1"},
    };
    std::ostringstream log;
    TSimulatedSonde com1({}, log);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TPortFolder ports;
        if (c.WithCom1)
            ports.Link(1, com1.DevicePath());
        SerialDevices->List = c.Devices;
        MakeWindows();
        EXPECT_EQ(Find<QComboBox>(*Form, "ProgramPortName")->currentText(), c.Start);
    }
}

// Reading the machine's devices is slow (udev): the start reads them once, after the main window's
// first paint, and then chooses the only USB device unless the user has typed a port meanwhile.
TEST_F(PortField, TheStartReadsTheDevicesOnceTheWindowIsPainted)
{
    struct Case {
        const char* Name;
        QString Typed;
        QString Start;
    };
    const Case cases[] = {
        {"nothing typed", "", "/dev/ttyUSB0"},
        {"typed before the devices were read", "COM7", "COM7"},
    };
    SerialDevices->List = {Uart, Ftdi};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Windows.reset();
        const int reads = SerialDevices->Reads;
        Windows = std::make_unique<TApplicationWindows>(TWindowOptions{ProgramTickMs, 1, SerialDevices});
        EXPECT_EQ(SerialDevices->Reads, reads) << "read while the windows were built";
        Windows->MainForm->show();
        if (!c.Typed.isEmpty())
            Windows->MainForm->SetPortName(c.Typed);
        ASSERT_TRUE(WaitUntil([&] { return SerialDevices->Reads > reads; }));
        EXPECT_EQ(SerialDevices->Reads, reads + 1);
        auto* field = Find<TPortField>(*Windows->MainForm, "ProgramPortName");
        EXPECT_EQ(field->currentText(), c.Start);
        EXPECT_EQ(Entries(*field), (QStringList{"/dev/ttyS0", "/dev/ttyUSB0 - FT232R USB UART (FTDI, A50285BI)"}));
    }
}

} // namespace

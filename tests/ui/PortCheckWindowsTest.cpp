// COM Port > Check Port... and the port search's finder, driven by keyboard offscreen.

#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "FormMain.h"
#include "HistoryWindow.h"
#include "MessageBoxes.h"
#include "PortCheckDlg.h"
#include "ProgrammingHistory.h"
#include "PortField.h"
#include "SerialPortDialog.h"
#include "UiTestSupport.h"

namespace {

// Opens the main window's COM Port menu with Alt+C and picks the entry of `key` in it, as the user's keyboard
// would; false when the menu did not open.
bool ChooseFromPortMenu(QWidget* form, Qt::Key key)
{
    form->activateWindow();
    // The conditions run left to right and stop at the first that fails: the window becomes
    // active, Alt+C is pressed, a popup appears. The key below is therefore sent only when there
    // is a popup to take it.
    if (!WaitUntil([&] { return QApplication::activeWindow() == form; }) || !Press(Qt::Key_C, Qt::AltModifier) ||
        !WaitUntil([] { return QApplication::activePopupWidget() != nullptr; }))
        return false;
    QTest::keyClick(QApplication::activePopupWidget(), key);
    return true;
}

}  // namespace

using PortCheckWindows = WindowTest;

TEST_F(PortCheckWindows, CheckPortFromTheMenuShowsTheLoopbackVerdictOfThePortChosen)
{
    // The fault is set before the served sonde is built from it, because the constructor takes it
    // as its argument.
    TSondeFault plug;
    plug.Loopback = true;
    TServedSonde sonde(plug);
    const QString device = QString::fromStdString(sonde.Sonde.DevicePath());
    // The port is given to the main window only. The dialog's field is compared with it further
    // down, which shows that the menu entry carries the chosen port over.
    Form->SetPortName(device);
    TPortCheckDlg* dialog = Windows->PortCheckDlg;
    auto* port = Find<QLineEdit>(*dialog, "PortEdit");
    auto* loopback = Find<QCheckBox>(*dialog, "LoopbackBox");
    auto* sondeBox = Find<QCheckBox>(*dialog, "SondeBox");
    auto* report = Find<QPlainTextEdit>(*dialog, "ReportView");
    // A control that was not found ends the test here, before the loop and the callback use the
    // pointers.
    ASSERT_TRUE(port && loopback && sondeBox && report);
    for (QWidget* control : std::initializer_list<QWidget*>{port, loopback, sondeBox, report,
                                                            Find<QPushButton>(*dialog, "CheckButton"),
                                                            Find<QPushButton>(*dialog, "CloseButton")})
        EXPECT_FALSE(control->accessibleName().isEmpty()) << control->objectName().toStdString();

    // Besides holding the report, this tells the test that the callback got through: it stays
    // empty until the report is read. A failed ASSERT inside the callback leaves only the
    // callback, so the wait for a non-empty text then fails as well.
    QString shown;
    bool sondeRefused = false;
    // The callback is handed over before the menu is used, since it has to be in place when the
    // dialog appears.
    WhenShown(dialog, [&] {
        ASSERT_TRUE(WaitUntil([&] { return QApplication::activeWindow() == dialog && dialog->focusWidget(); }));
        EXPECT_EQ(port->text(), device);
        EXPECT_TRUE(port->hasFocus());
        Press(Qt::Key_Tab);
        EXPECT_TRUE(loopback->hasFocus());
        Press(Qt::Key_Space);
        // Taken while the dialog is still open: ticking the loopback box must have disabled the
        // sonde box.
        sondeRefused = loopback->isChecked() && !sondeBox->isEnabled();
        Press(Qt::Key_Return);
        // Read straight after Return with no wait between, so the check has to be finished by the
        // time the key press returns.
        shown = report->toPlainText();
        Press(Qt::Key_Escape);
    });
    ASSERT_TRUE(ChooseFromPortMenu(Form, Qt::Key_P));
    ASSERT_TRUE(WaitUntil([&] { return !shown.isEmpty(); }));
    EXPECT_TRUE(sondeRefused);
    EXPECT_TRUE(shown.startsWith(device + " exists.\n")) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith("The 256-byte test pattern came back unchanged, each byte within the 20 ms tick of "
                               "the one before it."))
        << shown.toStdString();
}

// NIMBREL_K5_HISTORY names a file in a fresh folder while the test runs.
class PortCheckWithHistory : public WindowTest {
protected:
    void SetUp() override
    {
        // The variable is set before the base class's SetUp, so that whatever starts there already
        // finds the fresh history file named.
        qputenv("NIMBREL_K5_HISTORY", History.toLocal8Bit());
        WindowTest::SetUp();
    }
    void TearDown() override { qputenv("NIMBREL_K5_HISTORY", Previous); }

    // The report of the check with the sonde box ticked on the served sonde's device, and the message
    // boxes it showed.
    QString CheckWithTheSonde(const TServedSonde& sonde, std::vector<TMessage>& boxes)
    {
        TPortCheckDlg* dialog = Windows->PortCheckDlg;
        dialog->SetPortName(QString::fromStdString(sonde.Sonde.DevicePath()));
        Find<QCheckBox>(*dialog, "SondeBox")->setChecked(true);
        // The recorder has to exist before RunCheck to catch its message boxes, and its list is
        // copied out before the recorder goes away with this function.
        const TMessageBoxRecorder recorder;
        dialog->RunCheck();
        boxes = recorder.Shown;
        return Find<QPlainTextEdit>(*dialog, "ReportView")->toPlainText();
    }

    std::vector<THistoryEntry> Recorded() const
    {
        // A history file that was never made counts as no attempts, so a test can expect an empty
        // list without opening a reader on a missing file.
        if (!QFileInfo::exists(History))
            return {};
        return THistoryReader(History.toStdString()).Newest(0, 10);
    }

    // The order of these members matters: History is built from Folder, and Previous reads the
    // variable at construction, before SetUp overwrites it.
    QTemporaryDir Folder;
    const QString History = Folder.filePath("history.sqlite");
    const QByteArray Previous = qgetenv("NIMBREL_K5_HISTORY");
};

TEST_F(PortCheckWithHistory, TheSondeIsProgrammedWithTheMainWindowsSettingsAndTheAttemptIsRecorded)
{
    TServedSonde sonde;
    TypeCallsign("DL1ABC");
    // An open history window lists the check's attempt at once, as it lists Program Sonde's.
    Windows->HistoryWindow->show();
    // Refreshed before the check and not again after it, so the one row counted below can only
    // have come from the check's own update of the open window.
    Windows->HistoryWindow->Refresh();
    std::vector<TMessage> boxes;
    const QString shown = CheckWithTheSonde(sonde, boxes);
    EXPECT_EQ(Windows->HistoryWindow->HistoryList->model()->rowCount(), 1);
    Windows->HistoryWindow->hide();
    EXPECT_TRUE(boxes.empty());
    EXPECT_TRUE(shown.endsWith("The sonde took its setup and answered with its echo.")) << shown.toStdString();

    const std::vector<THistoryEntry> rows = Recorded();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Attempt.Program, "window");
    EXPECT_EQ(rows[0].Attempt.Port, sonde.Sonde.DevicePath());
    EXPECT_EQ(rows[0].Attempt.Callsign, std::optional<std::string>("DL1ABC"));
    EXPECT_EQ(rows[0].Result, std::optional<std::string>("success"));
    // Ties the record to the wire: the setup stored in the history must be the one the sonde
    // logged as received. The closing newline keeps a longer logged string from matching.
    EXPECT_NE(sonde.Log.str().find("received setup string 1: " + rows[0].Attempt.Setup + "\n"), std::string::npos)
        << sonde.Log.str();
    EXPECT_NE(sonde.Log.str().find("callsign \"DL1ABC\""), std::string::npos) << sonde.Log.str();
}

TEST_F(PortCheckWithHistory, SettingsProgramSondeRefusesAreListedAndNothingIsSentOrRecorded)
{
    TServedSonde sonde;  // the start state: no callsign
    std::vector<TMessage> boxes;
    const QString shown = CheckWithTheSonde(sonde, boxes);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].Text.contains("Callsign is too short")) << boxes[0].Text.toStdString();
    EXPECT_EQ(Form->ErrorList(), QStringList{"Callsign is too short"});
    EXPECT_EQ(shown, "The main window's settings are refused: nothing was sent to the sonde.");
    // The log line of an accepted setup begins with "received", as the test above looks for it, so
    // its absence shows that no setup arrived.
    EXPECT_EQ(sonde.Log.str().find("received"), std::string::npos) << sonde.Log.str();
    EXPECT_TRUE(Recorded().empty());
}

TEST_F(PortCheckWindows, TheSearchFindsThePortWhoseCableWentAndCameAndTakesItsStableName)
{
    const QString stable = "/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0";
    // The list stands in for the devices plugged in. Its last field is the stable name, which
    // stays the same when the device path changes later.
    SerialDevices->List = {{"/dev/ttyUSB0", "FT232R USB UART", "FTDI", "A50285BI", 0x0403, 0x6001, stable}};
    TSerialPortDlg& search = *Windows->SerialPortDlg;
    auto* find = Find<QPushButton>(search, "FindButton");
    auto* label = Find<QLabel>(search, "FindLabel");
    auto* list = Find<QListWidget>(search, "ResultList");
    ASSERT_TRUE(find && label && list);
    EXPECT_FALSE(find->accessibleName().isEmpty());
    EXPECT_FALSE(label->accessibleName().isEmpty());

    ASSERT_TRUE(ChooseFromPortMenu(Form, Qt::Key_S));
    // The search that starts with the window must be over before keys are sent.
    ASSERT_TRUE(WaitUntil([&] { return search.isVisible() && !search.Search().IsRunning(); }));
    search.activateWindow();
    ASSERT_TRUE(WaitUntil([&] { return QApplication::activeWindow() == &search; }));
    list->setFocus();  // where the first Tab lands
    ASSERT_TRUE(WaitUntil([&] { return list->hasFocus(); }));
    Press(Qt::Key_Tab);
    ASSERT_TRUE(find->hasFocus());
    Press(Qt::Key_Space);
    EXPECT_EQ(label->text(), "Unplug the programming cable, then plug it in again.");

    // The looks are taken here, one by one, instead of by the finder's timer.
    SerialDevices->List.clear();
    search.Finder().Poll();
    EXPECT_EQ(label->text(), "Unplug the programming cable, then plug it in again.")
        << "one look without it may be a listing taken while it was being removed";
    search.Finder().Poll();
    EXPECT_EQ(label->text(), "/dev/ttyUSB0 went; now plug the cable in again.");
    // The cable comes back as ttyUSB1 instead of ttyUSB0, with the same serial number and stable
    // name. The entry selected must be the stable name, not either device path.
    SerialDevices->List = {{"/dev/ttyUSB1", "FT232R USB UART", "FTDI", "A50285BI", 0x0403, 0x6001, stable}};
    search.Finder().Poll();
    ASSERT_NE(list->currentItem(), nullptr);
    EXPECT_EQ(list->currentItem()->text(), stable);

    Press(Qt::Key_Return);  // OK has the focus
    // Both conditions are needed before the port field is read: the search window has closed and
    // the main window is no longer busy.
    ASSERT_TRUE(WaitUntil([&] { return !search.isVisible() && !Form->Busy(); }));
    EXPECT_EQ(Find<TPortField>(*Form, "ProgramPortName")->currentText(), stable);
}

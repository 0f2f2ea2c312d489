// The programming history in the window: what the window records, File > Programming History...,
// Copy, Export and the status bar's word when nothing could be recorded; real database files.
#include "ChannelConfigFrame.h"
#include "HistoryFields.h"
#include "HistoryListModel.h"
#include "HistoryWindow.h"
#include "MessageBoxes.h"
#include "ProgramSuccessDialog.h"
#include "TraceDialog.h"
#include "Processes.h"
#include "UiTestSupport.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>
#include <QTest>

#include <fstream>

namespace {

// NIMBREL_K5_HISTORY names a file in a fresh folder while the test runs.
class HistoryWindowTest : public WindowTest {
protected:
    void SetUp() override
    {
        // The variable is set before the base fixture's SetUp, so whatever that sets up already
        // finds this test's file name in the environment.
        qputenv("NIMBREL_K5_HISTORY", History.toLocal8Bit());
        WindowTest::SetUp();
    }
    void TearDown() override { qputenv("NIMBREL_K5_HISTORY", Previous); }

    // Programs the served sonde on COM1 from the window with `callsign`; answers the success
    // dialog's configuration string.
    QString ProgramFromTheWindow(const QString& callsign)
    {
        TypeCallsign(callsign);
        QString shown;
        // The answer to the dialog is arranged before the click because the dialog comes up in the
        // course of programming. The string stays empty if the dialog never appears, so a caller
        // comparing the result also finds out that programming did not succeed.
        WhenShownPressOk(Windows->ProgramSuccessfulDlg,
                         [&] { shown = Find<QLineEdit>(*Windows->ProgramSuccessfulDlg, "ConfigStringEdit")->text(); });
        QTest::mouseClick(Find<QPushButton>(*Form, "ProgramButton"), Qt::LeftButton);
        // The form is enabled again once programming has ended. The wait has to come before the
        // return because the lambda above writes into the local `shown`.
        EXPECT_TRUE(WaitUntil([&] { return Form->isEnabled(); }, 10000));
        return shown;
    }

    // Goes through the menu action, as a user does. A second call shows the same window again, so
    // a pointer from an earlier call stays usable. The check is an EXPECT because GoogleTest's
    // ASSERT macros cannot be used in a function that returns a value.
    THistoryWindow* OpenHistory()
    {
        Find<QAction>(*Form, "ProgrammingHistory1")->trigger();
        EXPECT_TRUE(Windows->HistoryWindow->isVisible());
        return Windows->HistoryWindow;
    }

    // Members are initialised in the order they stand: History needs Folder to exist, and Previous
    // is read at construction, before SetUp overwrites the variable that TearDown puts back.
    QTemporaryDir Folder;
    const QString History = Folder.filePath("history.sqlite");
    const QByteArray Previous = qgetenv("NIMBREL_K5_HISTORY");
};

// The text a row displays, read from the model with the default display role; for the fields as
// they were recorded, use Model->Entry instead.
QString Cell(const THistoryWindow& window, int row, int column)
{
    return window.Model->index(row, column).data().toString();
}

// Puts a finished attempt into the database without the window. What Begin returns goes straight
// to End, so the result lands on the attempt just begun, and the writer is gone before the caller
// opens the history.
void Record(const QString& history, const THistoryAttempt& attempt, const char* result, const char* message)
{
    THistoryWriter writer(history.toStdString());
    writer.End(writer.Begin(attempt), result, message, {});
}

// The tests copy this and change single fields. It has an identifier and no callsign, as a serial
// attempt; the setup is 177 characters long, the size the window's own attempt is checked for as
// well.
const THistoryAttempt SerialAttempt{"command line", "1.1", "COM2", "/dev/ttyS1", "serial", std::nullopt, "K5-07",
                                    std::string(177, '0'), "K5S:TNNNNNNN", std::nullopt, {}};

}  // namespace

TEST_F(HistoryWindowTest, ListsWhatTheWindowRecordedAndCopiesItsConfigurationString)
{
    TServedSonde served;
    Ports.Link(1, served.Sonde.DevicePath());
    MakeWindows();
    // Recorded before the window programs, so it must come out as row 1, below the window's
    // attempt in row 0.
    Record(History, SerialAttempt, "no response", "Error!  The Nimbrel is not responding");
    ASSERT_EQ(ProgramFromTheWindow("DL1ABC"), "K5P:TNNNNNNN");
    // A recording that failed would have left its message here, as the last test of this file
    // shows.
    EXPECT_EQ(Find<QStatusBar>(*Form, "StatusBar1")->currentMessage(), "");

    THistoryWindow* window = OpenHistory();
    ASSERT_EQ(window->Model->rowCount(), 2);
    EXPECT_EQ(window->HistoryStatus->text(), "2 attempts");
    // Newest first: the window's attempt, then the one recorded before it.
    EXPECT_TRUE(QRegularExpression("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d$")
                    .match(Cell(*window, 0, THistoryListModel::hcTime))
                    .hasMatch())
        << Cell(*window, 0, THistoryListModel::hcTime).toStdString();
    // Columns 1 to 4 are result, port, callsign or identifier, and configuration string. Column 3
    // serves both modes: the radio attempt shows DL1ABC there, the serial one K5-07.
    const QStringList newest{Cell(*window, 0, 1), Cell(*window, 0, 2), Cell(*window, 0, 3), Cell(*window, 0, 4)};
    EXPECT_EQ(newest, (QStringList{"success", "COM1", "DL1ABC", "K5P:TNNNNNNN"}));
    const QStringList older{Cell(*window, 1, 1), Cell(*window, 1, 2), Cell(*window, 1, 3), Cell(*window, 1, 4)};
    EXPECT_EQ(older, (QStringList{"no response", "COM2", "K5-07", "K5S:TNNNNNNN"}));
    // The entry behind the row also holds what these columns leave out, such as the program and
    // the device path.
    const THistoryEntry* entry = window->Model->Entry(0);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->Attempt.Program, "window");
    EXPECT_EQ(entry->Attempt.Device, served.Sonde.DevicePath()) << "the device COM1 led to";
    EXPECT_EQ(entry->Result, "success");
    EXPECT_EQ(entry->Attempt.Setup.size(), 177u);

    // The newest is selected; Copy and Ctrl+C put the selected row's configuration string on the clipboard.
    QGuiApplication::clipboard()->clear();
    window->CopyButton->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "K5P:TNNNNNNN");
    // The other row has a different string (K5S instead of K5P), so what Copy left on the
    // clipboard cannot pass for the result of Ctrl+C.
    window->HistoryList->selectRow(1);
    QTest::keyClick(window->HistoryList, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "K5S:TNNNNNNN");
    window->ExportButton->setFocus();
    QTest::keyClick(window->ExportButton, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "K5S:TNNNNNNN") << "from anywhere in the window";
}

// The selected attempt's trace opens by keyboard (Enter in the list) and by a double-click: the lines
// nimbrel-k5 trace prints, the echo's first differing byte marked and current; Ctrl+C and Copy copy them
// all; an attempt recorded without a trace says so.
TEST_F(HistoryWindowTest, DetailsShowTheSelectedAttemptsTraceWithTheDifferenceMarked)
{
    // With this fault the window's attempt ends as an invalid response, which gives its trace a
    // differing byte to mark.
    TSondeFault lowercase;
    lowercase.Kind = fkLowercase;
    TServedSonde served(lowercase);
    Ports.Link(1, served.Sonde.DevicePath());
    MakeWindows();
    // An attempt that never ended has no trace.
    THistoryWriter(History.toStdString()).Begin(SerialAttempt);
    {
        TMessageBoxRecorder theFailure;
        TypeCallsign("DL1ABC");
        QTest::mouseClick(Find<QPushButton>(*Form, "ProgramButton"), Qt::LeftButton);
        ASSERT_TRUE(WaitUntil([&] { return Form->isEnabled(); }, 10000));
        ASSERT_EQ(theFailure.Shown.size(), 1u);
    }
    THistoryWindow* window = OpenHistory();
    ASSERT_EQ(window->Model->rowCount(), 2);
    ASSERT_EQ(Cell(*window, 0, 1), "invalid response");

    window->activateWindow();
    window->HistoryList->setFocus();
    // Activation and focus can arrive later than the calls that ask for them, so the key is
    // pressed only once the list really has the focus.
    ASSERT_TRUE(WaitUntil([&] { return window->HistoryList->hasFocus(); }));
    ASSERT_TRUE(Press(Qt::Key_Return));
    // Details can be null while no trace is open, hence the test of the pointer before its
    // visibility.
    ASSERT_TRUE(WaitUntil([&] { return window->Details && window->Details->isVisible(); }));
    TTraceDialog* details = window->Details;
    ASSERT_TRUE(WaitUntil([&] { return QApplication::activeWindow() == details && details->TraceList->hasFocus(); }))
        << "the trace takes the keyboard";
    // The window's attempt is number 2, since the unfinished one was begun first. The command line
    // reads the same database because SetUp put its path into this process's environment, which is
    // passed on here.
    const TFinishedRun printed = RunToEnd(NIMBREL_K5_CLI, {"trace", "2"}, QProcessEnvironment::systemEnvironment());
    ASSERT_EQ(printed.ExitCode, 0) << printed.Err;
    QString shown;
    for (int row = 0; row < details->TraceList->count(); ++row)
        shown += details->TraceList->item(row)->text() + "\n";
    EXPECT_EQ(shown.toStdString(), printed.Out);
    // Row 0 is the heading and -1 stands for no marked row, so a real mark lies above 0.
    ASSERT_GT(details->MarkedRow, 0);
    EXPECT_EQ(details->TraceList->currentRow(), details->MarkedRow);
    EXPECT_TRUE(details->TraceList->item(details->MarkedRow)->text().contains("<- the echo differs first here"));
    EXPECT_EQ(details->TraceList->item(details->MarkedRow)->background().color(), QColor(255, 0, 0));

    // Cleared before each way of copying, so that each has to deliver the whole text itself.
    QGuiApplication::clipboard()->clear();
    ASSERT_TRUE(Press(Qt::Key_C, Qt::ControlModifier));
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), printed.Out);
    QGuiApplication::clipboard()->clear();
    ASSERT_TRUE(Press(Qt::Key_Tab));
    EXPECT_TRUE(details->CopyButton->hasFocus());
    ASSERT_TRUE(Press(Qt::Key_Space));
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), printed.Out) << "Copy";
    ASSERT_TRUE(Press(Qt::Key_Escape));
    // Either a deleted dialog or a hidden one counts as closed.
    ASSERT_TRUE(WaitUntil([&] { return !window->Details || !window->Details->isVisible(); }));

    // The older attempt, without a trace, by a double-click.
    const QPoint older = window->HistoryList->visualRect(window->Model->index(1, 0)).center();
    // visualRect answers in the viewport's coordinates, so the mouse events go to the viewport and
    // not to the list. The single click first makes this the pressed and selected row, as a hand's
    // double-click would.
    QTest::mouseClick(window->HistoryList->viewport(), Qt::LeftButton, {}, older);
    QTest::mouseDClick(window->HistoryList->viewport(), Qt::LeftButton, {}, older);
    ASSERT_TRUE(WaitUntil([&] { return window->Details && window->Details->isVisible(); }));
    // Just the heading and the sentence that there is no trace, with no row marked.
    ASSERT_EQ(window->Details->TraceList->count(), 2);
    EXPECT_TRUE(window->Details->TraceList->item(0)->text().startsWith("Attempt 1, "));
    EXPECT_EQ(window->Details->TraceList->item(1)->text(), NoTraceText);
    EXPECT_EQ(window->Details->MarkedRow, -1);
    window->Details->CloseButton->click();
}

TEST_F(HistoryWindowTest, ExportWritesTheWholeListAsTheCommandLinesCsv)
{
    Record(History, SerialAttempt, "no response", "Error!  The Nimbrel is not responding");
    THistoryAttempt radio = SerialAttempt;
    radio.Mode = "radio";
    radio.Identifier.reset();
    radio.Callsign = "DL1ABC";
    // The comma and the quotation marks force the CSV quoting that is checked below.
    radio.Profile = "/home/op/launch site, \"north\".k5p";
    Record(History, radio, "open failed", "There was an error opening the COM port named \"COM2\"");
    THistoryWindow* window = OpenHistory();

    const QString target = Folder.filePath("export.csv");
    // The target already exists, so the export has to replace its content; anything left of the
    // old line would break the comparison.
    std::ofstream(target.toStdString()) << "an older export\n";
    // Takes the place of the question for a file name, so no file dialog opens.
    window->AskExportPath = [&] { return target; };
    window->ExportButton->click();
    QFile exported(target);
    ASSERT_TRUE(exported.open(QIODevice::ReadOnly));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("NIMBREL_K5_HISTORY", History);
    const TFinishedRun csv = RunToEnd(NIMBREL_K5_CLI, {"history", "--csv"}, environment);
    EXPECT_EQ(exported.readAll().toStdString(), csv.Out);
    // Checked on its own, since the comparison above would also hold if both sides quoted wrongly.
    // The field is enclosed in quotation marks, \"north\" has its own doubled, and the five commas
    // before the line end leave five empty fields.
    EXPECT_NE(csv.Out.find(",\"/home/op/launch site, \"\"north\"\".k5p\",,,,,\r\n"), std::string::npos) << csv.Out;

    // A target that cannot be written: said in an error box, the previous export left as it was.
    TMessageBoxRecorder boxes;
    // The folder \"gone\" is never created, so the file cannot be opened for writing.
    const QString unwritable = Folder.filePath("gone/export.csv");
    window->AskExportPath = [&] { return unwritable; };
    window->ExportButton->click();
    ASSERT_EQ(boxes.Shown.size(), 1u);
    EXPECT_TRUE(boxes.Shown[0].Text.startsWith("The programming history was not exported:\n\n   " + unwritable + ": "))
        << boxes.Shown[0].Text.toStdString();
    EXPECT_FALSE(QFile::exists(unwritable));
    // An empty path stands for a cancelled question; the count stays at the one box from before.
    window->AskExportPath = [] { return QString(); };
    window->ExportButton->click();
    EXPECT_EQ(boxes.Shown.size(), 1u) << "a cancelled export does nothing";
}

// Recorded fields are text from outside: the list shows them escaped, the export keeps them with a
// formula made harmless, and a target's name in the error box is escaped too.
TEST_F(HistoryWindowTest, ShowsRecordedTextEscapedAndExportsFormulasNeutralised)
{
    THistoryAttempt hostile = SerialAttempt;
    // A hexadecimal escape takes in every hex digit that follows it. It ends here at \"[\", and
    // below at the \"T\" after \\xAE; a character from 0 to 9 or A to F in that place would change
    // the byte.
    hostile.Port = "COM2\x1b[2K\r";
    hostile.Identifier = "=1+1";
    hostile.Configuration = "K5S:\xE2\x80\xAETNN";
    Record(History, hostile, "open failed", "");
    THistoryWindow* window = OpenHistory();
    const QStringList cells{Cell(*window, 0, 1), Cell(*window, 0, 2), Cell(*window, 0, 3), Cell(*window, 0, 4)};
    EXPECT_EQ(cells, (QStringList{"open failed", "COM2\\x1b[2K\\x0d", "=1+1", "K5S:\\u202eTNN"}));

    const QString target = Folder.filePath("export.csv");
    window->AskExportPath = [&] { return target; };
    window->ExportButton->click();
    QFile exported(target);
    ASSERT_TRUE(exported.open(QIODevice::ReadOnly));
    const std::string csv = exported.readAll().toStdString();
    // The apostrophe in front makes a spreadsheet take =1+1 as text. The empty field before it is
    // the callsign, which a serial attempt lacks.
    EXPECT_NE(csv.find(",serial,,'=1+1,"), std::string::npos) << csv;
    // The escaping belongs to the display only: the file keeps the raw bytes, in quotation marks
    // because of the carriage return.
    EXPECT_NE(csv.find(",\"COM2\x1b[2K\r\","), std::string::npos) << "the port as recorded: " << csv;

    TMessageBoxRecorder boxes;
    window->AskExportPath = [&] { return Folder.filePath("gone\r/export.csv"); };
    window->ExportButton->click();
    ASSERT_EQ(boxes.Shown.size(), 1u);
    EXPECT_TRUE(boxes.Shown[0].Text.contains("gone\\x0d/export.csv: ")) << boxes.Shown[0].Text.toStdString();
}

TEST_F(HistoryWindowTest, ReadsTheHistoryAgainWhenShownAgain)
{
    THistoryWindow* window = OpenHistory();
    EXPECT_EQ(window->Model->rowCount(), 0);
    // An empty history has a sentence of its own, apart from the error for one that cannot be
    // read.
    EXPECT_EQ(window->HistoryStatus->text(), "No programming attempt recorded yet");
    window->CopyButton->click();  // nothing selected: nothing happens
    window->close();

    Record(History, SerialAttempt, "success", "");
    OpenHistory();
    EXPECT_EQ(window->Model->rowCount(), 1);
    EXPECT_EQ(window->HistoryStatus->text(), "1 attempt");
    window->close();

    QFile::remove(History);
    // The temporary stream is closed at the end of this statement, so the text is in the file
    // before the window reads it.
    std::ofstream(History.toStdString()) << "not a database\n";
    OpenHistory();
    // The row listed at the previous showing must go when reading fails, or old attempts would
    // stand beside the error.
    EXPECT_EQ(window->Model->rowCount(), 0);
    EXPECT_EQ(window->HistoryStatus->text(),
              "The programming history cannot be read (" + History + ": file is not a database)");
}

TEST_F(HistoryWindowTest, AHistoryThatCannotBeWrittenIsSaidInTheStatusBarAndProgrammingGoesOn)
{
    TServedSonde served;
    Ports.Link(1, served.Sonde.DevicePath());
    MakeWindows();
    const QByteArray text = "Launch log, 16 December\n";
    {
        // The block closes the file, and so writes it out, before programming tries to record in
        // it.
        QFile file(History);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    // The success dialog still comes up with its configuration string: a failure to record does
    // not turn the attempt into a failed one.
    EXPECT_EQ(ProgramFromTheWindow("DL1ABC"), "K5P:TNNNNNNN");
    EXPECT_EQ(Find<QStatusBar>(*Form, "StatusBar1")->currentMessage(),
              "Nothing was recorded in the programming history (" + History + ": file is not a database)");
    QFile file(History);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file that is no database must keep its content byte for byte; recording may not replace
    // it with a new history.
    EXPECT_EQ(file.readAll(), text);
}

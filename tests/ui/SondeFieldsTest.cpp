// The sonde fields of the main window: what they record with the attempt, Enter from a barcode scanner,
// a site that requires the sonde, the question before a name another sonde has, and the history
// window's list of one sonde; real database files, the sonde served from the event loop.
#include "HistoryListModel.h"
#include "HistoryWindow.h"
#include "MessageBoxes.h"
#include "ProgramSuccessDialog.h"
#include "ProgrammingDialog.h"
#include "SondeFields.h"
#include "UiTestSupport.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// NIMBREL_K5_HISTORY names a file in a fresh folder while the test runs; the site's settings are the
// test's own.
class SondeFields : public WindowTest {
protected:
    void SetUp() override
    {
        qputenv("NIMBREL_K5_HISTORY", History.toLocal8Bit());
        Ports.Link(1, Served.Sonde.DevicePath());
        WindowTest::SetUp();
        Find<TSondeFields>(*Form, "SondeGroupBox")->ReadSite = [this] { return Site; };
    }
    void TearDown() override { qputenv("NIMBREL_K5_HISTORY", Previous); }

    QLineEdit* Field(const char* name) const { return Find<QLineEdit>(*Form, name); }

    // Types `sonde` into "Sonde" as a barcode scanner does, ending with Enter.
    void Scan(const QString& sonde) const
    {
        Field("SondeEdit")->setFocus();
        QTest::keyClicks(Field("SondeEdit"), sonde);
        QTest::keyClick(Field("SondeEdit"), Qt::Key_Return);
    }

    // Presses "Program Sonde"; answers the boxes and questions shown, the go-on question answered
    // `goOn`, a success dialog closed.
    std::vector<TMessage> Program(bool goOn = false)
    {
        TMessageBoxRecorder boxes;
        boxes.GoOnAnswer = goOn;
        WhenShownPressOk(Windows->ProgramSuccessfulDlg);
        QTest::mouseClick(Find<QPushButton>(*Form, "ProgramButton"), Qt::LeftButton);
        EXPECT_TRUE(WaitUntil([&] { return Form->isEnabled(); }, 10000));
        return boxes.Shown;
    }

    std::vector<THistoryEntry> Recorded() const { return THistoryReader(History.toStdString()).Newest(0, 100); }

    QTemporaryDir Folder;
    const QString History = Folder.filePath("history.sqlite");
    const QByteArray Previous = qgetenv("NIMBREL_K5_HISTORY");
    TServedSonde Served;
    TSiteSettings Site{"Ada", "Lindenberg", false, 12};
};

}  // namespace

// Enter in "Sonde" moves on to "Flight", and on to "Note", and never starts an attempt; what the
// fields hold goes with the attempt, with the site's operator and station.
TEST_F(SondeFields, EnterMovesOnAndTheFieldsAreRecordedWithTheAttempt)
{
    TypeCallsign("DL1ABC");
    Scan("K5-0117");
    EXPECT_TRUE(Field("FlightEdit")->hasFocus());
    QTest::keyClicks(Field("FlightEdit"), "LIN-4");
    QTest::keyClick(Field("FlightEdit"), Qt::Key_Return);
    EXPECT_TRUE(Field("NoteEdit")->hasFocus());
    QTest::keyClicks(Field("NoteEdit"), "  red balloon ");
    QTest::keyClick(Field("NoteEdit"), Qt::Key_Enter);
    EXPECT_FALSE(Field("NoteEdit")->hasFocus()) << "moved on";
    EXPECT_FALSE(Windows->ProgramDlg->isVisible());
    EXPECT_TRUE(Recorded().empty()) << "Enter started no attempt";
    for (const char* name : {"SondeEdit", "FlightEdit", "NoteEdit"})
        EXPECT_FALSE(Field(name)->accessibleName().isEmpty()) << name;

    EXPECT_TRUE(Program().empty());
    const std::vector<THistoryEntry> rows = Recorded();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Result, "success");
    const TSondeIdentity& identity = rows[0].Attempt.Identity;
    EXPECT_EQ(identity.Sonde, "K5-0117");
    EXPECT_EQ(identity.Flight, "LIN-4");
    EXPECT_EQ(identity.Note, "red balloon");
    EXPECT_EQ(identity.Operator, "Ada");
    EXPECT_EQ(identity.Station, "Lindenberg");
}

// A site that requires the sonde refuses the attempt without it in an error box, sends and records
// nothing; with the label it goes ahead.
TEST_F(SondeFields, ASiteThatRequiresTheSondeRefusesAnAttemptWithoutIt)
{
    Site.SondeRequired = true;
    TypeCallsign("DL1ABC");
    const std::vector<TMessage> shown = Program();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], (TMessage{TMessageKind::Error, "Error",
                                  "This site keeps the sonde with each attempt: type or scan its label into \"Sonde\"."}));
    EXPECT_TRUE(Recorded().empty());
    EXPECT_EQ(Served.Log.str(), "") << "nothing sent";
    Scan("K5-1");
    EXPECT_TRUE(Program().empty());
    ASSERT_EQ(Recorded().size(), 1u);
}

// Before the window sends a callsign another sonde got within the site's hours it asks, naming that
// sonde and when; No sends and records nothing, Yes programs. The same sonde again, a window without a
// sonde and a site that turned the question off are not asked.
TEST_F(SondeFields, AsksBeforeANameAnotherSondeGotLately)
{
    TypeCallsign("DL1ABC");
    Scan("K5-1");
    ASSERT_TRUE(Program().empty());
    EXPECT_TRUE(Program().empty()) << "the same sonde";
    Field("SondeEdit")->setText("K5-2");
    const std::vector<TMessage> asked = Program(false);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].Kind, TMessageKind::GoOnQuestion);
    EXPECT_TRUE(QRegularExpression("^The callsign \"DL1ABC\" was programmed into sonde \"K5-1\" at "
                                   "\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\n\nTwo sondes sending one name merge "
                                   "into one track\\. Program sonde \"K5-2\" with it all the same\\?$")
                    .match(asked[0].Text)
                    .hasMatch())
        << asked[0].Text.toStdString();
    EXPECT_EQ(Recorded().size(), 2u) << "No: nothing recorded";

    EXPECT_EQ(Program(true).size(), 1u);
    ASSERT_EQ(Recorded().size(), 3u);
    EXPECT_EQ(Recorded()[0].Attempt.Identity.Sonde, "K5-2");

    Field("SondeEdit")->clear();
    EXPECT_TRUE(Program().empty()) << "no sonde";
    Site.SharedNameHours = 0;
    Field("SondeEdit")->setText("K5-3");
    EXPECT_TRUE(Program().empty()) << "turned off";
    EXPECT_EQ(Recorded().size(), 5u);
}

// The history window shows each attempt's sonde and lists one sonde's attempts when its label is typed
// above the list.
TEST_F(SondeFields, TheHistoryWindowShowsAndFiltersBySonde)
{
    TypeCallsign("DL1ABC");
    for (const char* sonde : {"K5-1", "K5-2", "K5-1"}) {
        Field("SondeEdit")->setText(sonde);
        Program(true);
    }
    Find<QAction>(*Form, "ProgrammingHistory1")->trigger();
    THistoryWindow* window = Windows->HistoryWindow;
    ASSERT_EQ(window->Model->rowCount(), 3);
    EXPECT_EQ(window->Model->headerData(THistoryListModel::hcSonde, Qt::Horizontal).toString(), "Sonde");
    EXPECT_EQ(window->Model->index(1, THistoryListModel::hcSonde).data().toString(), "K5-2");

    window->SondeFilter->setFocus();
    QTest::keyClicks(window->SondeFilter, "K5-1");
    ASSERT_EQ(window->Model->rowCount(), 2);
    EXPECT_EQ(window->HistoryStatus->text(), "2 attempts");
    EXPECT_EQ(window->Model->Entry(0)->Id, 3);
    EXPECT_EQ(window->Model->Entry(1)->Id, 1);
    EXPECT_EQ(window->focusWidget(), window->SondeFilter) << "typing stays in the filter";
    window->SondeFilter->setText("K5-9");
    EXPECT_EQ(window->Model->rowCount(), 0);
    EXPECT_EQ(window->HistoryStatus->text(), "No attempt of sonde \"K5-9\" recorded");
    window->SondeFilter->clear();
    EXPECT_EQ(window->Model->rowCount(), 3);
    window->close();
}

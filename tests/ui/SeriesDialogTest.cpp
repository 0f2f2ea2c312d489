// File > Program a Series... from the keyboard, against simulated sondes whose cables the test plugs in
// and pulls out through the window's list of serial devices.
#include "SeriesDialog.h"

#include "ProgrammingHistory.h"
#include "UiTestSupport.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

class SeriesDialogTest : public WindowTest {
protected:
    void SetUp() override
    {
        qputenv("NIMBREL_K5_HISTORY", Folder.filePath("history.sqlite").toLocal8Bit());
        WindowTest::SetUp();
    }
    void TearDown() override { qputenv("NIMBREL_K5_HISTORY", Previous); }

    // Whether the dialog's lines came to say `text` `times` times within 10 s.
    static bool Says(const TSeriesDialog& dialog, const QString& text, int times = 1)
    {
        return WaitUntil([&] { return dialog.ProgressLog->toPlainText().count(text) >= times; });
    }

    // The cable of `sonde` plugged in, after the last one was pulled out long enough to be seen gone.
    void PlugIn(const TServedSonde& sonde)
    {
        SerialDevices->List = {};
        QTest::qWait(300);
        SerialDevices->List = {{QString::fromStdString(sonde.Sonde.DevicePath()), {}, {}, {}, {}, {}, {}}};
    }

    QTemporaryDir Folder;
    const QByteArray Previous = qgetenv("NIMBREL_K5_HISTORY");
};

}  // namespace

// Two sondes typed into the list, the first one's first attempt unanswered: the series is started and
// followed from the keyboard, the failed sonde offered again under its own identifier, and each attempt
// recorded as the window's with its sonde.
TEST_F(SeriesDialogTest, ProgramsTheTypedSondesOfferingAFailedOneAgain)
{
    TProfile setup = StartSetup();
    setup.Transmission.Mode = TTransmissionMode::Serial;
    Form->ShowSetup(std::move(setup));
    Find<QAction>(*Form, "ProgramSeries1")->trigger();
    auto* dialog = Form->findChild<TSeriesDialog*>();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(WaitUntil([&] { return dialog->isVisible(); }));

    struct TNamed {
        QWidget* Widget;
        const char* Name;
    };
    for (const TNamed& named : {TNamed{dialog->SondesEdit, "Sondes"}, TNamed{dialog->SheetsEdit, "Flight sheets folder"},
                                TNamed{dialog->StatusLabel, "Series status"}, TNamed{dialog->ProgressLog, "What the series did"}}) {
        SCOPED_TRACE(named.Name);
        EXPECT_EQ(named.Widget->accessibleName(), named.Name);
    }

    dialog->activateWindow();
    ASSERT_TRUE(WaitUntil([&] { return QApplication::activeWindow() == dialog; }));
    ASSERT_TRUE(dialog->SondesEdit->hasFocus()) << "the list is where the dialog starts";
    dialog->SondesEdit->clear();
    ASSERT_TRUE(Type("sonde,identifier"));
    Press(Qt::Key_Return);
    Type("K5-1,A1");
    Press(Qt::Key_Return);
    Type("K5-2,A2");
    Press(Qt::Key_T, Qt::AltModifier);
    ASSERT_TRUE(Says(*dialog, "Sonde K5-1 (1 of 2): plug its cable in")) << dialog->ProgressLog->toPlainText().toStdString();
    EXPECT_FALSE(dialog->StartButton->isEnabled());
    EXPECT_TRUE(dialog->StopButton->hasFocus());

    TSondeFault silent;
    silent.Kind = fkSilent;
    const TServedSonde unanswering(silent);
    PlugIn(unanswering);
    ASSERT_TRUE(Says(*dialog, "It is offered again.")) << dialog->ProgressLog->toPlainText().toStdString();
    ASSERT_TRUE(Says(*dialog, "Sonde K5-1 (1 of 2): plug its cable in", 2));
    const TServedSonde answering;
    PlugIn(answering);
    ASSERT_TRUE(Says(*dialog, "Sonde K5-2 (2 of 2): plug its cable in")) << dialog->ProgressLog->toPlainText().toStdString();
    PlugIn(answering);
    ASSERT_TRUE(Says(*dialog, "The series is complete: 2 of 2 sondes programmed now, 0 before."))
        << dialog->ProgressLog->toPlainText().toStdString();
    EXPECT_TRUE(dialog->StartButton->hasFocus());
    EXPECT_EQ(dialog->StatusLabel->text(), dialog->ProgressLog->toPlainText().split('\n').last()) << "the newest line";

    THistoryReader history(Folder.filePath("history.sqlite").toStdString());
    const std::vector<THistoryEntry> attempts = history.Newest(0, 10);
    ASSERT_EQ(attempts.size(), 3u);
    const std::pair<const char*, const char*> expected[] = {{"K5-1", "no response"}, {"K5-1", "success"}, {"K5-2", "success"}};
    for (std::size_t k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        const THistoryEntry& entry = attempts[2 - k];
        EXPECT_EQ(entry.Attempt.Program, HistoryProgramWindow);
        EXPECT_EQ(entry.Attempt.Identity.Sonde, expected[k].first);
        EXPECT_EQ(entry.Result, expected[k].second);
        EXPECT_EQ(entry.Attempt.Identifier, k < 2 ? "A1" : "A2");
    }
    const QPointer<TSeriesDialog> closing(dialog);
    Press(Qt::Key_Escape);
    EXPECT_TRUE(WaitUntil([&] { return !closing || !closing->isVisible(); }));
}

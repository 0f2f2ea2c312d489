// File > Program a Series... from the keyboard, against simulated sondes whose cables the test plugs in
// and pulls out through the window's list of serial devices.
#include "SeriesDialog.h"

#include "Processes.h"
#include "ProgrammingHistory.h"
#include "SiteSettings.h"
#include "StoredSettings.h"
#include "UiTestSupport.h"

#include <QAction>
#include <QFileDialog>
#include <QRadioButton>
#include <QSpinBox>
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

// A first sonde and a count instead of a list, the sheets' folder chosen and the "If found" contact typed,
// all from the keyboard: two sondes counted up, the label and the serial identifier alongside, each
// sheet saved with the contact, and the contact kept for the next sheet as the flight sheet dialog
// keeps it.
TEST_F(SeriesDialogTest, ProgramsSondesCountedUpFromAFirstOneWithTheirSheets)
{
    TProfile setup = StartSetup();
    setup.Transmission.Mode = TTransmissionMode::Serial;
    setup.Transmission.Identifier = "A9";
    Form->ShowSetup(std::move(setup));
    Find<QAction>(*Form, "ProgramSeries1")->trigger();
    auto* dialog = Form->findChild<TSeriesDialog*>();
    ASSERT_NE(dialog, nullptr);
    dialog->activateWindow();
    ASSERT_TRUE(WaitUntil([&] { return QApplication::activeWindow() == dialog; }));

    Press(Qt::Key_U, Qt::AltModifier);
    ASSERT_TRUE(WaitUntil([&] { return dialog->CountButton->isChecked(); }));  // the key clicks it, animated
    EXPECT_FALSE(dialog->SondesEdit->isEnabled()) << "one form at a time";
    EXPECT_TRUE(dialog->FirstEdit->isEnabled());
    Press(Qt::Key_I, Qt::AltModifier);
    ASSERT_TRUE(dialog->FirstEdit->hasFocus());
    Type("K5-0099");
    Press(Qt::Key_N, Qt::AltModifier);
    ASSERT_TRUE(dialog->CountSpin->hasFocus());
    Press(Qt::Key_A, Qt::ControlModifier);
    Type("2");

    const QString sheets = Folder.filePath("sheets");
    ASSERT_TRUE(QDir().mkpath(sheets));
    bool chosen = false;
    QTimer chooser;
    chooser.setInterval(1);
    QObject::connect(&chooser, &QTimer::timeout, [&] {
        auto* files = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (files == nullptr)
            return;
        chooser.stop();
        chosen = files->fileMode() == QFileDialog::Directory;
        files->selectFile(sheets);
        static_cast<QDialog*>(files)->accept();  // QFileDialog::accept, as its Choose button
    });
    chooser.start();
    Press(Qt::Key_D, Qt::AltModifier);
    ASSERT_TRUE(WaitUntil([&] { return chosen; })) << "the button asks for a folder";
    EXPECT_EQ(QDir(dialog->SheetsEdit->text()), QDir(sheets));
    dialog->activateWindow();  // as a window manager gives it back once the chooser closes
    ASSERT_TRUE(WaitUntil([&] { return QApplication::activeWindow() == dialog; }));

    Press(Qt::Key_C, Qt::AltModifier);
    ASSERT_TRUE(dialog->ContactEdit->hasFocus());
    dialog->ContactEdit->clear();
    Type("Ring Ada Byron 0101");
    Press(Qt::Key_T, Qt::AltModifier);
    ASSERT_TRUE(Says(*dialog, "Sonde K5-0099 (1 of 2): plug its cable in")) << dialog->ProgressLog->toPlainText().toStdString();
    const TServedSonde answering;
    PlugIn(answering);
    ASSERT_TRUE(Says(*dialog, "Sonde K5-0100 (2 of 2): plug its cable in")) << dialog->ProgressLog->toPlainText().toStdString();
    PlugIn(answering);
    ASSERT_TRUE(Says(*dialog, "The series is complete: 2 of 2 sondes programmed now, 0 before."))
        << dialog->ProgressLog->toPlainText().toStdString();

    THistoryReader history(Folder.filePath("history.sqlite").toStdString());
    const std::vector<THistoryEntry> attempts = history.Newest(0, 10);
    ASSERT_EQ(attempts.size(), 2u);
    const std::pair<const char*, const char*> expected[] = {{"K5-0099", "A9"}, {"K5-0100", "A10"}};
    for (std::size_t k = 0; k < 2; ++k) {
        SCOPED_TRACE(expected[k].first);
        const THistoryEntry& entry = attempts[1 - k];
        EXPECT_EQ(entry.Attempt.Identity.Sonde, expected[k].first);
        EXPECT_EQ(entry.Attempt.Identifier, expected[k].second);
        EXPECT_EQ(entry.Result, "success");
        const QString sheet = SeriesSheetPath(sheets, expected[k].first);
        ASSERT_TRUE(QFileInfo::exists(sheet)) << sheet.toStdString();
        EXPECT_NE(RunToEnd("pdftotext", {sheet, "-"}).Out.find("Ring Ada Byron 0101"), std::string::npos);
    }
    EXPECT_EQ(UserSettingsStore().value(QString::fromLatin1(FlightSheetContactKey)).toString(), "Ring Ada Byron 0101");
}

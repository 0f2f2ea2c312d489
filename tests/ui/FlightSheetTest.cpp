// The flight sheet from the window: the success dialog's "Flight Sheet..." with the calibration the
// window fitted, the history window's for a successful attempt only, and the printed page painted as the
// printer gets it; each PDF read back with pdftotext.
#include "FlightSheetPrinting.h"
#include "HistoryListModel.h"
#include "HistoryWindow.h"
#include "ProgramSuccessDialog.h"
#include "Processes.h"
#include "ProfileFiles.h"
#include "ReferenceSetup.h"
#include "StoredSettings.h"
#include "UiTestSupport.h"

#include <QAction>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace {

bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

std::string PdfText(const QString& path)
{
    return RunToEnd("pdftotext", {"-layout", path, "-"}).Out;
}

class FlightSheetTest : public WindowTest {
protected:
    void SetUp() override
    {
        qputenv("NIMBREL_K5_HISTORY", Folder.filePath("history.sqlite").toLocal8Bit());
        WindowTest::SetUp();
    }
    void TearDown() override
    {
        UserSettingsStore().remove(QString::fromLatin1(FlightSheetContactKey));
        qputenv("NIMBREL_K5_HISTORY", Previous);
    }

    // The sheet dialog `parent` opened last.
    static TFlightSheetDialog* SheetDialog(QWidget& parent)
    {
        const auto dialogs = parent.findChildren<TFlightSheetDialog*>();
        return dialogs.isEmpty() ? nullptr : dialogs.last();
    }

    QTemporaryDir Folder;
    const QByteArray Previous = qgetenv("NIMBREL_K5_HISTORY");
};

}  // namespace

// Programmed with a fitted channel 2: the success dialog's sheet has its calibration points and the
// contact typed (kept for the next sheet); the history window offers the sheet of that attempt, not of
// a failed one.
TEST_F(FlightSheetTest, SuccessDialogsSheetHasTheFittedCalibrationAndTheHistoryOffersSuccessesOnly)
{
    TServedSonde served;
    Ports.Link(1, served.Sonde.DevicePath());
    MakeWindows();
    TProfile setup = StartSetup();
    setup.Transmission.Callsign = "DL1ABC";
    TBaseChannelConfig& manual = *setup.Channels[1];
    manual.Used = true;
    manual.CalcType = ctManual;
    manual.X1 = "0.5";
    manual.X2 = "4.5";
    manual.Y1 = "0";
    manual.Y2 = "100";
    manual.CalculateEquation();
    Form->ShowSetup(std::move(setup));

    const QString fromSuccess = Folder.filePath("success.pdf");
    bool saved = false;
    WhenShownPressOk(Windows->ProgramSuccessfulDlg, [&] {
        Windows->ProgramSuccessfulDlg->FlightSheetButton->click();
        TFlightSheetDialog* sheet = SheetDialog(*Windows->ProgramSuccessfulDlg);
        ASSERT_NE(sheet, nullptr);
        sheet->ContactEdit->setPlainText("Launch site Lindenberg\n+49 33677 60");
        saved = sheet->SaveTo(fromSuccess);
        sheet->close();
    });
    QTest::mouseClick(Find<QPushButton>(*Form, "ProgramButton"), Qt::LeftButton);
    ASSERT_TRUE(WaitUntil([&] { return Form->isEnabled(); }, 10000));
    ASSERT_TRUE(saved);
    const std::string text = PdfText(fromSuccess);
    for (const char* line : {"Flight Sheet", "attempt 1 in the programming history", "DL1ABC", "Channel 2:",
                             "sent: manual", "calibrated to [0.500, 4.500] volts --> [0, 100]",
                             "Largest deviation from the calibration line over 0.500 V to 4.500 V:",
                             "Launch site Lindenberg", "+49 33677 60"}) {
        SCOPED_TRACE(line);
        EXPECT_TRUE(Contains(text, line)) << text;
    }

    {
        THistoryWriter writer(Folder.filePath("history.sqlite").toStdString());
        writer.End(writer.Begin({"command line", "1.1", "COM2", "/dev/ttyS1", "radio", "TEST", std::nullopt,
                                 std::string(177, '0'), "K5P:TNNNNNNN", std::nullopt}),
                   "no response", "", {});
    }
    Find<QAction>(*Form, "ProgrammingHistory1")->trigger();
    THistoryWindow* history = Windows->HistoryWindow;
    ASSERT_EQ(history->Model->rowCount(), 2);
    EXPECT_FALSE(history->SheetButton->isEnabled()) << "the newest attempt failed";
    history->HistoryList->selectRow(1);
    ASSERT_TRUE(history->SheetButton->isEnabled());
    history->SheetButton->click();
    TFlightSheetDialog* sheet = SheetDialog(*history);
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->ContactEdit->toPlainText(), "Launch site Lindenberg\n+49 33677 60") << "kept from the last sheet";
    const QString fromHistory = Folder.filePath("history.pdf");
    ASSERT_TRUE(sheet->SaveTo(fromHistory));
    const std::string later = PdfText(fromHistory);
    EXPECT_TRUE(Contains(later, "attempt 1 in the programming history")) << later;
    EXPECT_TRUE(Contains(later, "its calibration points were not kept with this attempt")) << later;
    sheet->close();
}

// What the printer gets is the same page: painted on a PDF device, it reads back line for line as the
// PDF the sheet writes itself, and on the page's paper.
TEST_F(FlightSheetTest, PrintedPageReadsAsTheWrittenOne)
{
    TFlightSheet sheet;
    sheet.Entry.Id = 7;
    sheet.Entry.Started = "2027-01-04T09:30:00.000Z";
    sheet.Entry.Attempt = {"window", "1.1", "COM1", "/dev/ttyS0", "radio", "TEST", std::nullopt,
                           ReferenceSetup, ReferenceConfiguration, std::nullopt};
    sheet.Contact = "Launch site";
    const TSheetPage page = FlightSheetPage(sheet, TSheetPaper::Letter);
    const QString written = Folder.filePath("written.pdf");
    WriteFlightSheetPdf(written, page);
    const QString printed = Folder.filePath("printed.pdf");
    {
        QPdfWriter device(printed);
        PaintSheetPage(device, page);
    }
    const auto words = [](const std::string& text) {
        // The system's faces join "fi" and "fl" in one glyph, which the text reads back as one character.
        return QString::fromStdString(text).normalized(QString::NormalizationForm_KC).simplified().toStdString();
    };
    EXPECT_EQ(words(PdfText(printed)), words(PdfText(written)));
    EXPECT_TRUE(Contains(PdfText(printed), "Launch site"));
    EXPECT_TRUE(Contains(RunToEnd("pdfinfo", {printed}).Out, "612 x 792 pts (letter)"));
}

/*
 * Creates the program's windows, connects them to one another and then fits them to font, texts
 * and screen. The main form comes first because the dialogs take it as parent or as the window
 * they stand above. Sizes are settled in a fixed order: growth with the font, room for texts, and
 * last the limit of the screen, which needs the final size.
 */
#include "ApplicationWindows.h"

#include "AboutDialog.h"
#include "DialogLook.h"
#include "FormMain.h"
#include "FrequencyChannelWizard.h"
#include "HistoryWindow.h"
#include "ManualSections.h"
#include "ManualWindow.h"
#include "PortCheckDlg.h"
#include "ProgramSuccessDialog.h"
#include "ProgrammingDialog.h"
#include "ProgrammingInstructionsDialog.h"
#include "ScreenFit.h"
#include "SerialPortDialog.h"
#include "SeriesDialog.h"
#include "TextRoom.h"
#include "VoltageChannelWizard.h"

#include <QPushButton>

TApplicationWindows::TApplicationWindows(const TWindowOptions& options)
{
    MainForm = std::make_unique<TMainForm>(*this, options.SerialDevices);
    VoltageWizardForm = new TVoltageWizardForm(MainForm.get());
    FrequencyWizardForm = new TFrequencyWizardForm(MainForm.get());
    ProgramDlg = std::make_unique<TProgramDlg>(MainForm.get(), options.ProgramTickMs);
    ProgramSuccessfulDlg = new TProgramSuccessfulDlg(MainForm.get());
    SerialPortDlg = std::make_unique<TSerialPortDlg>(MainForm.get(), options.SearchTickMs, options.SerialDevices);
    AboutDlg = new TAboutDlg(MainForm.get());
    ProgrammingInstructionsDlg = new TProgrammingInstructionsDlg(MainForm.get());
    HistoryWindow = new THistoryWindow(MainForm.get());
    PortCheckDlg = new TPortCheckDlg(options.SerialDevices, options.ProgramTickMs, MainForm.get());
    PortCheckDlg->SetSondeAttemptSource(
        [form = MainForm.get()](const QString& port) { return form->JudgedAttempt(port); });
    // Takes the tick interval from ProgramDlg's exchange, so ProgramDlg must already exist.
    SeriesDlg = new TSeriesDialog(MainForm->SeriesSource(ProgramDlg->Exchange().TickInterval()), options.SerialDevices,
                                  MainForm.get());
    QObject::connect(ProgramSuccessfulDlg->FlightSheetButton, &QPushButton::clicked, MainForm.get(),
                     &TMainForm::OfferAttemptSheet);
    QObject::connect(PortCheckDlg, &TPortCheckDlg::AttemptRecorded, HistoryWindow, &THistoryWindow::RefreshIfShown);
    MainForm->TakeReportsOf(*ProgramDlg, *SerialPortDlg);
    ManualWindow = std::make_unique<TManualWindow>();
    ManualKey = std::make_unique<TManualKey>(*ManualWindow);
    // The dialogs grow with the user's font as the main window did when it was built, and make room
    // for their texts; every window keeps to its screen.
    const std::initializer_list<QWidget*> dialogs = {VoltageWizardForm, FrequencyWizardForm, ProgramDlg.get(),
                                                     ProgramSuccessfulDlg, SerialPortDlg.get(), AboutDlg,
                                                     ProgrammingInstructionsDlg, HistoryWindow, SeriesDlg};
    // PortCheckDlg is not in this list: it gets the other two steps below, but no GrowWithFont
    // here.
    for (QWidget* dialog : dialogs) {
        GrowWithFont(dialog);
        MakeRoomForTexts(dialog);
    }
    MakeRoomForTexts(PortCheckDlg);
    KeepOnScreen(MainForm.get());
    for (QWidget* dialog : dialogs)
        KeepOnScreen(dialog);
    KeepOnScreen(PortCheckDlg);
}

// Defined here because the unique_ptr members need complete types, which the header only declares.
// Members go in reverse order: ManualKey before the ManualWindow it refers to, and the programming
// and port-search dialogs before MainForm.
TApplicationWindows::~TApplicationWindows() = default;

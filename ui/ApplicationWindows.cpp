/*
 * Creates the main window and then the dialogs around it, passing each dialog the main window's
 * pointer, so the main window has to come first. One serial device source goes to the main window,
 * the port search and the port check alike.
 */
#include "ApplicationWindows.h"

#include "AboutDialog.h"
#include "FormMain.h"
#include "FrequencyChannelWizard.h"
#include "HistoryWindow.h"
#include "PortCheckDialog.h"
#include "ProgramSuccessDialog.h"
#include "ProgrammingDialog.h"
#include "ProgrammingInstructionsDialog.h"
#include "SerialPortDialog.h"
#include "VoltageChannelWizard.h"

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
    PortCheckDlg = new TPortCheckDlg(options.SerialDevices, MainForm.get());
    // Comes last because both dialogs are passed by reference and must already exist.
    MainForm->TakeReportsOf(*ProgramDlg, *SerialPortDlg);
}

// Defaulted here, where the included headers complete the types that the smart pointers delete.
TApplicationWindows::~TApplicationWindows() = default;

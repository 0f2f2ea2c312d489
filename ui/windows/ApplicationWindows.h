#pragma once
// The program's windows, created once in their start-up order and kept until the program ends:
// the main window, the two channel dialogs, the programming and port-search dialogs, the success
// dialog, the about box, the programming instructions, the programming history, the series and the
// manual.

#include <memory>

#include "ProgramExchange.h"
#include "PortSearch.h"
#include "SerialDevices.h"

class TMainForm;
class TVoltageWizardForm;
class TFrequencyWizardForm;
class TProgramDlg;
class TProgramSuccessfulDlg;
class TSerialPortDlg;
class TAboutDlg;
class TProgrammingInstructionsDlg;
class THistoryWindow;
class TPortCheckDlg;
class TSeriesDialog;
class TManualWindow;
class TManualKey;

struct TWindowOptions {
    int ProgramTickMs = TProgramExchange::DefaultTickMs;
    int SearchTickMs = TPortSearch::DefaultTickMs;
    // The serial devices the port field offers.
    std::shared_ptr<const TSerialDeviceSource> SerialDevices = std::make_shared<TSystemSerialDevices>();
};

class TApplicationWindows {
public:
    explicit TApplicationWindows(const TWindowOptions& options = {});
    ~TApplicationWindows();
    TApplicationWindows(const TApplicationWindows&) = delete;
    TApplicationWindows& operator=(const TApplicationWindows&) = delete;

    // The main window owns the dialogs it parents (the channel dialogs, success, about,
    // instructions); the programming and port-search dialogs stay usable while the main window is
    // disabled, so they have no parent: they are owned here and stand above the main window as its
    // transient windows.
    std::unique_ptr<TMainForm> MainForm;
    TVoltageWizardForm* VoltageWizardForm = nullptr;
    TFrequencyWizardForm* FrequencyWizardForm = nullptr;
    std::unique_ptr<TProgramDlg> ProgramDlg;
    TProgramSuccessfulDlg* ProgramSuccessfulDlg = nullptr;
    std::unique_ptr<TSerialPortDlg> SerialPortDlg;
    TAboutDlg* AboutDlg = nullptr;
    TProgrammingInstructionsDlg* ProgrammingInstructionsDlg = nullptr;
    THistoryWindow* HistoryWindow = nullptr;
    TPortCheckDlg* PortCheckDlg = nullptr;
    TSeriesDialog* SeriesDlg = nullptr;  // File > Program a Series...
    // The manual has no parent either: asked from any window, a disabled main window's too, it takes
    // input; F1 in every window opens it at that window's section.
    std::unique_ptr<TManualWindow> ManualWindow;
    std::unique_ptr<TManualKey> ManualKey;
};

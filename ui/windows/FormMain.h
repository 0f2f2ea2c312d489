#pragma once
// The main window: transmission settings, the eight channel rows, the port field and the
// "Program Sonde" command. It gathers its controls into the core's TTransmissionSettings, lets the
// core's settings rules judge them and renders the answer; it decides nothing of its own.

#include <array>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include <QMainWindow>
#include <QPointer>
#include <QStringList>

#include "FlightSheet.h"
#include "Hints.h"
#include "ProgrammingHistory.h"
#include "SerialDevices.h"
#include "SetupView.h"

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class TBaudList;
class QPushButton;
class QRadioButton;
class QStatusBar;
class QAction;
struct TSeriesSource;
class TApplicationWindows;
class TChannelConfigDisplay;
class TPortField;
class TProfileFiles;
class TProgramDlg;
class TSerialDeviceSource;
class TSerialPort;
class TSerialPortDlg;
class TSondeFields;
class TNetworkStatus;
class THistoryRecorder;
struct TAttemptOutcome;
struct TPortSearchOutcome;

class TMainForm : public QMainWindow, public TSetupView {
    Q_OBJECT

public:
    static constexpr int ClientWidth = 614;
    static constexpr int ClientHeight = 659;

    // Builds every control and runs FormCreate. `windows` holds the dialogs this window opens; they
    // are created after it, so it is only remembered here. The port field offers the serial devices
    // `devices` lists.
    TMainForm(TApplicationWindows& windows, std::shared_ptr<const TSerialDeviceSource> devices,
              QWidget* parent = nullptr);
    ~TMainForm() override;

    // Takes the reports of the programming and port-search dialogs from here on; the windows call it
    // once they are all built, before any can be used.
    void TakeReportsOf(TProgramDlg& programming, TSerialPortDlg& search);

    // Whether a programming attempt or a port search runs: from its start until its result is taken.
    // Meanwhile the window is disabled and refuses to close.
    bool Busy() const { return OperationRunning; }

    // The port field's text, as if typed.
    void SetPortName(const QString& name);
    // Opens the profile at `path` as File > Open does; a refused one is reported and changes nothing.
    bool OpenProfile(const QString& path);

    // The setup as the window holds it.
    TTransmissionSettings GatherSettings() const override;
    TChannelConfigs ChannelConfigList() const override { return ChannelConfigs; }
    void ShowSetup(TProfile setup) override;

    // Channel n (1 to 8): its configuration, and the showing of it in its row after a change.
    TBaseChannelConfig& ChannelConfig(int n) { return *ChannelConfigs.at(n - 1); }
    void UpdateChannelDisplay(int n);

    // The messages of the error list for the settings as last judged, in field order.
    QStringList ErrorList() const;

    // The attempt "Program Sonde" would make on `port` with the window's fields, judged as it judges
    // them: refused fields are marked and listed, and nothing is answered then; nor when the sonde the
    // site requires is missing or the user does not go on with a name another sonde has
    // (TSondeFields::MayProgram).
    std::optional<THistoryAttempt> JudgedAttempt(const QString& port);
    // The window's setup and identity fields as the series dialog takes them at its start.
    TSeriesSource SeriesSource(int tickMs);
    // "Flight Sheet..." of the success dialog: the sheet of the attempt that just succeeded.
    void OfferAttemptSheet();

signals:
    // The window was closed: the program ends. A close request while Busy is refused.
    void Closed();
    // The user changed a setting or a channel.
    void SetupEdited();

protected:
    void closeEvent(QCloseEvent* event) override;
    // The first paint has the machine's serial devices read, just after it.
    void paintEvent(QPaintEvent* event) override;
    // A profile dropped on the window opens as File > Open opens it; anything else is refused with a
    // word in the status bar.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void BuildMenu();
    void BuildTransmissionGroup();
    void BuildChannelGroup();
    void BuildProgramGroup(std::shared_ptr<const TSerialDeviceSource> devices);
    void ShowModeField(QWidget* field, bool enabled, bool inError);
    // Every change of a setting's control emits SetupEdited.
    void WatchEdits();

    // Start-up and the menu.
    void FormCreate();
    // The port field offers the machine's serial devices and, where the start-up poll found no COM
    // port, starts with the only USB serial device, unless the user has typed a port meanwhile.
    void ReadDevicesAtStart();
    void TransmissionRadioBtnClick();
    void RefreshPortList();
    void PortSearchFinished(const TPortSearchOutcome& outcome);
    void About1Click();
    void ProgrammingInstructions1Click();
    void Manual1Click();
    void ProgrammingHistory1Click();
    // File > Program a Series...: the series dialog over the window's setup as it stands.
    void ProgramSeries1Click();
    void CheckPort1Click();
    void SaveSupportReport1Click();
    void Exit1Click();

    // Settings: the core's rules judge them into SettingsErrors; the fields show the judgement.
    void JudgeSettings();
    bool SettingsAccepted() const;
    void ShowSettingsErrors();
    // The fields a refusal of the settings rules names, in the window's order.
    std::vector<std::pair<TSettingsField, QWidget*>> SettingsFields() const;
    // The first field, in the window's order, whose text the latest judgement refused; the first
    // channel's check box for a refusal of the channels; null when nothing was refused.
    QWidget* FirstRefusedField() const;
    void ShowErrorList();
    void ShowFieldError(QWidget* field, const TShownHint& hint);
    void ShowFieldNormal(QWidget* field, const TShownHint& hint);
    void ShowChannelsError(const TShownHint& hint);
    void ShowChannelsNormal(const TShownHint& usedHint, const TShownHint& notUsedHint);

    // The programming command.
    void ProgramButtonClick();
    // Judges the fields as "Program Sonde" does, marks them and lists what was refused; false then.
    // Raises EInternalConfigError as the generator does.
    bool SettingsTaken();
    // The attempt on `port` of the settings as last judged, for the sonde of the sonde fields.
    THistoryAttempt AttemptOn(const QString& port) const;
    // SettingsTaken, then the sonde fields' MayProgram.
    bool AttemptTaken(const QString& port);
    void BeginProgramming(const std::string& setup);
    void ProgrammingFinished(const TAttemptOutcome& outcome);
    void ShowProgramOutcome(const TAttemptOutcome& outcome);
    void ShowPortNormal(const QString& shortHint, const QString& longHint);
    void ShowPortError(const QString& shortHint, const QString& longHint);
    // The port field's hint, with why it cannot be changed where the site locks it.
    TShownHint PortHint(const QString& shortHint, const QString& longHint) const;
    // The port the window starts with: the site's, or the first COM name that opened, or the only USB
    // serial device of `devices`.
    QString StartPort(const TSerialDeviceList& devices) const;
    void ShowProgramError(const QString& message);
    void ShowProgramSuccess();
    // Gives the keyboard back to this window and the focus to the control that started the latest
    // attempt.
    void ReturnFocus();
    // Says once in the status bar why the attempt was not recorded in the programming history.
    void ShowHistoryFailure();

    // The channel rows. VoltageChannelClick and FrequencyChannelClick switch the channel on, then
    // edit its configuration in the channel dialog; only OK changes it and refreshes the row.
    TChannelConfigDisplay* ChannelDisplay(int n) const { return ChannelDisplays.at(n - 1); }
    void UpdateChannelDisplay(TChannelConfigDisplay* row);
    void ChannelCheckboxClick(QCheckBox* box);
    void VoltageChannelClick(TChannelConfigDisplay* row);
    void FrequencyChannelClick();

    TApplicationWindows& Windows;
    std::unique_ptr<TConfigStringGenerator> ConfigGenerator;
    std::vector<std::unique_ptr<TBaseChannelConfig>> ChannelConfigs;
    std::array<TChannelConfigDisplay*, TConfigStringGenerator::ChannelCount> ChannelDisplays{};
    TSettingsErrors SettingsErrors;
    bool OperationRunning = false;
    QPointer<QWidget> AttemptStarter;
    // The running attempt's row in the programming history.
    std::unique_ptr<THistoryRecorder> Record;
    // The flight sheet of the latest attempt, with its channels' calibrations as they were sent.
    TFlightSheet AttemptSheet;

    // Controls, named as their objectName.
    QLabel* TitleLabel;
    QGroupBox* GroupBox2;
    QLineEdit* TxDelayEdit;
    QRadioButton* RadioTransmissionRBtn;
    QFrame* RadioPanel;
    QLineEdit* MorseTimeEdit;
    QLineEdit* CallSignEdit;
    QRadioButton* SerialTransmissionRBtn;
    QFrame* SerialPanel;
    QRadioButton* CommaRBtn;
    QRadioButton* TabRBtn;
    TBaudList* BaudList;
    QLineEdit* IdentifierEdit;
    QGroupBox* ChannelGroupBox;
    QGroupBox* ProgramGroupBox;
    TPortField* ProgramPortName;
    QPushButton* ProgramButton;
    TSondeFields* SondeFields;
    QStatusBar* StatusBar1;
    TNetworkStatus* NetworkStatus;
    TProfileFiles* Profiles;
    QAction* ProgrammingHistory1;
    QAction* ProgramSeries1;
    QAction* Exit1;
    QAction* SearchForComPorts1;
    QAction* CheckPort1;
    QAction* Manual1;
    QAction* ProgrammingInstructions1;
    QAction* SaveSupportReport1;
    QAction* About1;
    TSerialPort* ProgramPort;
    std::shared_ptr<const TSerialDeviceSource> Devices;
    // What the start-up poll found; whether the devices have been read at the start.
    QStringList PolledAtStart;
    bool DevicesReadAtStart = false;
};

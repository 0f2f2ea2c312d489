#pragma once
// The main window: transmission settings, the eight channel rows, the port field and the
// "Program Sonde" command. It gathers its controls into the core's TTransmissionSettings, lets the
// core's settings rules judge them and renders the answer; it decides nothing of its own.

#include <array>
#include <memory>
#include <vector>

#include <QMainWindow>
#include <QStringList>

#include "ProgramResult.h"
#include "Profile.h"
#include "TransmissionSettings.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QStatusBar;
class QAction;
class TApplicationWindows;
class TChannelConfigDisplay;
class TPortField;
class TSerialDeviceSource;
class TProfileFiles;
class TSerialPort;
class THistoryRecorder;

class TMainForm : public QMainWindow {
    Q_OBJECT

public:
    static constexpr int ClientWidth = 614;
    static constexpr int ClientHeight = 599;

    // Builds every control and runs FormCreate. `windows` holds the dialogs this window opens; they
    // are created after it, so it is only remembered here and read from FormShow on. The port field
    // offers the serial devices `devices` lists.
    TMainForm(TApplicationWindows& windows, std::shared_ptr<const TSerialDeviceSource> devices,
              QWidget* parent = nullptr);
    ~TMainForm() override;

    // Start-up and the menu.
    void FormCreate();
    void FormShow();
    void TransmissionRadioBtnClick();
    void RefreshPortList();
    void PortSearchFinished(const QStringList& ports, const QString& name);
    void About1Click();
    void ProgrammingInstructions1Click();
    void ProgrammingHistory1Click();
    void Exit1Click();
    // Whether a programming attempt or a port search runs: from its start until its result is taken.
    // Meanwhile the window is disabled and refuses to close.
    bool Busy() const { return OperationRunning; }

    // Settings validation.
    TTransmissionSettings GatherSettings() const;
    TChannelConfigs ChannelConfigList() const { return ChannelConfigs; }
    // Shows `setup` in every control and takes its channels, with no field marked in error.
    void ShowSetup(TProfile setup);
    void ApplySettings();
    bool ValidateSettings();
    int ErrorCount() const;
    void ShowErrorList();
    void ShowFieldError(QWidget* field, const QString& hint, const QString& message);
    void ShowFieldNormal(QWidget* field, const QString& hint);
    void ShowChannelsError(const QString& hint, const QString& message);
    void ShowChannelsNormal(const QString& usedHint, const QString& notUsedHint);

    // The programming command.
    void ProgramButtonClick();
    void BeginProgramming(const std::string& setup);
    void ProgrammingFinished(TProgramResult result);
    void ShowProgramResult(TProgramResult result);
    void ShowPortNormal(const QString& hint);
    void ShowPortError(const QString& hint);
    void ShowProgramError(const QString& message);
    void ShowProgramSuccess();

    // The channel rows. VoltageChannelClick and FrequencyChannelClick switch the channel on, then
    // edit its configuration in the channel dialog; only OK changes it and refreshes the row.
    void UpdateChannelDisplay(TChannelConfigDisplay* row);
    void ChannelCheckboxClick(QCheckBox* box);
    void VoltageChannelClick(TChannelConfigDisplay* row);
    void FrequencyChannelClick();

    // Channel n (1 to 8): its configuration and its row.
    TBaseChannelConfig& ChannelConfig(int n) { return *ChannelConfigs.at(n - 1); }
    TChannelConfigDisplay* ChannelDisplay(int n) const { return ChannelDisplays.at(n - 1); }
    TConfigStringGenerator& Generator() { return *ConfigGenerator; }
    TSettingsErrors SettingsErrors;
    QStringList ErrorMessages;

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
    QListWidget* BaudList;
    QLineEdit* IdentifierEdit;
    QGroupBox* ChannelGroupBox;
    QGroupBox* ProgramGroupBox;
    TPortField* ProgramPortName;
    QPushButton* ProgramButton;
    QStatusBar* StatusBar1;
    TProfileFiles* Profiles;
    QAction* ProgrammingHistory1;
    QAction* Exit1;
    QAction* SearchForComPorts1;
    QAction* ProgrammingInstructions1;
    QAction* About1;
    TSerialPort* ProgramPort;

signals:
    // The window was closed: the program ends. A close request while Busy is refused.
    void Closed();
    // The user changed a setting or a channel.
    void SetupEdited();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildMenu();
    void BuildTransmissionGroup();
    void BuildChannelGroup();
    void BuildProgramGroup(std::shared_ptr<const TSerialDeviceSource> devices);
    void ShowModeField(QWidget* field, bool enabled, bool inError);
    // Every change of a setting's control emits SetupEdited.
    void WatchEdits();
    // Says once in the status bar why the attempt was not recorded in the programming history.
    void ShowHistoryFailure();

    TApplicationWindows& Windows;
    std::unique_ptr<TConfigStringGenerator> ConfigGenerator;
    std::vector<std::unique_ptr<TBaseChannelConfig>> ChannelConfigs;
    std::array<TChannelConfigDisplay*, TConfigStringGenerator::ChannelCount> ChannelDisplays{};
    bool OperationRunning = false;
    // The running attempt's row in the programming history.
    std::unique_ptr<THistoryRecorder> Record;
};

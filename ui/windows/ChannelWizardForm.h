#pragma once
// What the two channel dialogs share: a working copy of one channel's configuration, the choice
// between a standard calculation and a manual linear fit through two calibration points, the four
// calibration fields with their marks and hints, and the OK that fits the manual equation. The
// core judges the calibration (CalibrationRules.h); the dialog only renders its answer.
//
//   if (dialog.EditConfig(config))   // LoadConfig, exec, SaveConfig on OK
//       refresh the channel's row;

#include <array>
#include <memory>
#include <string>
#include <vector>

#include <QDialog>

#include "CalibrationRules.h"
#include "Hints.h"

class QGroupBox;
class TCalibrationRecordFields;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStatusBar;
class QVBoxLayout;
class TCalibrationView;

// The texts and measures in which the two dialogs differ; the texts marked for translation in the
// dialog's context, QT_TRANSLATE_NOOP("TChannelWizardForm", ...).
struct TChannelWizardLook {
    const char* Caption;            // window caption
    int ClientWidth;
    int ClientHeight;
    const char* AutomaticCaption;   // the standard calculation's radio button
    const char* AutomaticHint;      // its hint's short part
    const char* AutomaticLongHint;  // and long part; nullptr where the short part serves as both
    const char* Quantity;           // row label of the sensor values: "Voltage", "Frequency"
    int GroupIndent;                // left and right indent of ManualValuesGroupBox
};

class TChannelWizardForm : public QDialog {
    Q_OBJECT

public:
    ~TChannelWizardForm() override;

    // Takes a copy of `config` into WorkingConfig and shows it: channel number, calibration texts,
    // the calculation chosen. Red marks of an earlier use are gone.
    void LoadConfig(const TBaseChannelConfig& config);
    // Gives `config` every field of WorkingConfig; the main window calls it after OK only.
    void SaveConfig(TBaseChannelConfig& config) const;
    // A channel's whole edit: LoadConfig, the modal dialog, and SaveConfig only when it ends with
    // OK. True when `config` took the dialog's result.
    bool EditConfig(TBaseChannelConfig& config);

    // The user's choices (each also runs when the program checks the button outside UpdateControls).
    void AutomaticValuesClick();
    void ManualValuesClick();
    // Accepts a standard calculation at once; fits a manual one and closes only when the fit is
    // close enough, else marks and lists the faults or tells why no fit was made.
    void OkClick();

    void ShowConfigValues();
    // Sets the controls from WorkingConfig.CalcType without running the click handlers.
    virtual void UpdateControls();
    void ResetField(QLineEdit* edit, const TShownHint& hint);
    void MarkFieldError(QLineEdit* edit, const TShownHint& hint);
    void ResetFieldHints();
    // Shows in CalibrationView what the calculation chosen and the four texts as typed would give.
    void ShowCalibration();

    const TBaseChannelConfig& Working() const { return *WorkingConfig; }
    TChannelKind Kind() const { return ChannelKind; }

    // Gives OK and Cancel their icons the first time the dialog shows.
    void setVisible(bool visible) override;

    // Controls, named as their objectName.
    QLabel* Channel;
    QRadioButton* AutomaticValues;
    QRadioButton* ManualValues;
    QGroupBox* ManualValuesGroupBox;
    QLineEdit* X1Edit;
    QLineEdit* X2Edit;
    QLineEdit* Y1Edit;
    QLineEdit* Y2Edit;
    TCalibrationRecordFields* RecordFields;
    QPushButton* Ok;
    QPushButton* Cancel;
    QStatusBar* StatusBar1;
    TCalibrationView* CalibrationView;

protected:
    TChannelWizardForm(std::unique_ptr<TBaseChannelConfig> workingConfig, const TChannelWizardLook& look,
                       QWidget* parent);

    // The calculation a click on AutomaticValues chooses.
    virtual int32_t StandardCalcType() const = 0;

    std::unique_ptr<TBaseChannelConfig> WorkingConfig;
    // The column under the title strip holding AutomaticValues and ManualValues; a dialog may add
    // its own controls between them.
    QVBoxLayout* EquationLayout;

private:
    void FormCreate();
    std::array<QLineEdit*, 4> Fields() const { return {X1Edit, X2Edit, Y1Edit, Y2Edit}; }

    TChannelKind ChannelKind;
};

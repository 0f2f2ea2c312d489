#pragma once
// The dialog of the voltage channels 1 to 7: one of the maker's built-in equations chosen by sensor
// type, or a manual linear fit through two calibration points in volts. It stays on top and keeps
// its size.

#include "ChannelWizardForm.h"

class QButtonGroup;

class TVoltageWizardForm : public TChannelWizardForm {
    Q_OBJECT

public:
    static constexpr int ClientWidth = 470;
    static constexpr int ClientHeight = 526;

    explicit TVoltageWizardForm(QWidget* parent = nullptr);

    // The user picked a sensor type: it becomes the calculation, nothing else changes.
    void SensorTypeRadioBoxClick();
    void UpdateControls() override;

    // The sensor types; the item index is the calculation type code (ctRaw to ctStandardHumidity).
    QGroupBox* SensorTypeRadioBox;
    QButtonGroup* SensorTypes;
    QRadioButton* SensorType(int index) const;

protected:
    int32_t StandardCalcType() const override;
};

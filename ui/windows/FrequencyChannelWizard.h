#pragma once
// The dialog of channel 8, the frequency channel: the raw frequency, or a manual linear fit through
// two calibration points in Hz. An ordinary resizable window.

#include "ChannelWizardForm.h"

class TFrequencyWizardForm : public TChannelWizardForm {
    Q_OBJECT

public:
    static constexpr int ClientWidth = 460;
    static constexpr int ClientHeight = 343;

    explicit TFrequencyWizardForm(QWidget* parent = nullptr);

protected:
    int32_t StandardCalcType() const override { return ctRaw; }
};

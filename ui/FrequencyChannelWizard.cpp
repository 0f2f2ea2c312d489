/*
 * Supplies the frequency channel's version of the shared channel dialog: a fresh frequency
 * configuration plus a fixed table of texts and sizes.
 */
#include "FrequencyChannelWizard.h"

namespace {

const TChannelWizardLook FrequencyLook{
    "Frequency Channel Configuration",
    TFrequencyWizardForm::ClientWidth,
    TFrequencyWizardForm::ClientHeight,
    "Raw Frequency Values",
    "Send the raw value",
    "Frequency",
    50,
};

} // namespace

TFrequencyWizardForm::TFrequencyWizardForm(QWidget* parent)
    : TChannelWizardForm(std::make_unique<TFrequencyChannelConfig>(), FrequencyLook, parent)
{
}

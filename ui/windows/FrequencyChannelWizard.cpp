/*
 * Gives the shared channel wizard form a new frequency configuration, which the form takes
 * ownership of, and a constant look whose texts are marked for translation here but not yet
 * translated.
 */
#include "FrequencyChannelWizard.h"

#include <QCoreApplication>

namespace {

const TChannelWizardLook FrequencyLook{
    QT_TRANSLATE_NOOP("TChannelWizardForm", "Frequency Channel Configuration"),
    TFrequencyWizardForm::ClientWidth,
    TFrequencyWizardForm::ClientHeight,
    QT_TRANSLATE_NOOP("TChannelWizardForm", "Raw Frequency Values"),
    QT_TRANSLATE_NOOP("TChannelWizardForm", "Send the raw value"),
    nullptr,
    QT_TRANSLATE_NOOP("TChannelWizardForm", "Frequency"),
    50,
};

} // namespace

TFrequencyWizardForm::TFrequencyWizardForm(QWidget* parent)
    : TChannelWizardForm(std::make_unique<TFrequencyChannelConfig>(), FrequencyLook, parent)
{
}

/*
 * Adds a group of sensor types to the common channel wizard and keeps it in step with the
 * calculation type in WorkingConfig. A user's pick travels from the button group into
 * WorkingConfig, while UpdateControls carries the value back to the buttons with the group's
 * signals blocked. Button ids are the calculation type codes themselves, so no translation is
 * needed either way.
 */
#include "VoltageChannelWizard.h"

#include "Hints.h"
#include "RadioGroupStop.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

const TChannelWizardLook VoltageLook{
    "Voltage Channel Configuration",
    TVoltageWizardForm::ClientWidth,
    TVoltageWizardForm::ClientHeight,
    "Standard Equation",
    "Use a predefined equation|Select Standard to use an equation predefined at Veltrona",
    "Voltage",
    30,
};

// The sensor types' group, as its items' hint and a screen reader name it.
const QString SensorTypeCaption = QStringLiteral("Sensor type");

// In the order of their calculation type codes.
constexpr const char* SensorTypeNames[] = {
    "Raw ADC Value",
    "Sensor Voltage (mVolts)",
    "Standard Temperature (Kelvin)",
    "Standard Pressure (mbar)",
    "Standard Humidity (%RH)",
};

} // namespace

TVoltageWizardForm::TVoltageWizardForm(QWidget* parent)
    : TChannelWizardForm(std::make_unique<TVoltageChannelConfig>(), VoltageLook, parent)
{
    setWindowFlag(Qt::WindowStaysOnTopHint);

    SensorTypeRadioBox = new QGroupBox;
    SensorTypeRadioBox->setObjectName(QStringLiteral("SensorTypeRadioBox"));
    SensorTypeRadioBox->setAccessibleName(SensorTypeCaption);
    SensorTypes = new QButtonGroup(SensorTypeRadioBox);
    auto* items = new QVBoxLayout(SensorTypeRadioBox);
    // The code serves as button id and as index into SensorTypeNames, so the names must follow the
    // codes without gaps, starting at zero.
    for (int code = ctRaw; code <= ctStandardHumidity; ++code) {
        auto* item = new QRadioButton(QString::fromLatin1(SensorTypeNames[code]));
        item->setObjectName(QStringLiteral("SensorType%1").arg(code));
        SetHint(item, SensorTypeCaption + QStringLiteral("|The sensor whose standard equation calculates this channel"));
        SensorTypes->addButton(item, code);
        items->addWidget(item);
    }
    // Checked before the signal is connected, so this default doesn't write to WorkingConfig.
    SensorType(ctRaw)->setChecked(true);
    EquationLayout->insertWidget(1, SensorTypeRadioBox);
    // The sensor types stand between the two calculation choices, and Tab visits them there.
    QWidget* previous = AutomaticValues;
    for (int code = ctRaw; code <= ctStandardHumidity; ++code) {
        setTabOrder(previous, SensorType(code));
        previous = SensorType(code);
    }
    setTabOrder(previous, ManualValues);
    KeepTabStopOnChecked(SensorTypes->buttons());

    // A change of choice toggles two buttons. Going from code 1 to code 3 reports 1 as unchecked,
    // which is ignored, and 3 as checked, which stores 3.
    connect(SensorTypes, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked)
            SensorTypeRadioBoxClick();
    });
}

QRadioButton* TVoltageWizardForm::SensorType(int index) const
{
    return qobject_cast<QRadioButton*>(SensorTypes->button(index));
}

int32_t TVoltageWizardForm::StandardCalcType() const
{
    return SensorTypes->checkedId();
}

void TVoltageWizardForm::SensorTypeRadioBoxClick()
{
    WorkingConfig->CalcType = StandardCalcType();
}

void TVoltageWizardForm::UpdateControls()
{
    TChannelWizardForm::UpdateControls();
    const int32_t calcType = WorkingConfig->CalcType;
    const bool manual = calcType == ctManual;
    SensorTypeRadioBox->setEnabled(!manual);
    // The checked sensor type stays as it was under a manual calculation, so StandardCalcType
    // still returns it.
    if (manual)
        return;
    // Without the blocker, checking the item would run SensorTypeRadioBoxClick and write to
    // WorkingConfig during a mere refresh. A code with no button gives null and leaves the
    // selection alone.
    const QSignalBlocker groupBlocked(SensorTypes);
    if (QRadioButton* item = SensorType(calcType))
        item->setChecked(true);
}

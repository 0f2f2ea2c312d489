#include "VoltageChannelWizard.h"

#include "Hints.h"
#include "RadioGroupStop.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QGroupBox>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

const TChannelWizardLook VoltageLook{
    QT_TRANSLATE_NOOP("TChannelWizardForm", "Voltage Channel Configuration"),
    TVoltageWizardForm::ClientWidth,
    TVoltageWizardForm::ClientHeight,
    QT_TRANSLATE_NOOP("TChannelWizardForm", "Standard Equation"),
    QT_TRANSLATE_NOOP("TChannelWizardForm", "Use a predefined equation"),
    QT_TRANSLATE_NOOP("TChannelWizardForm", "Select Standard to use an equation predefined at Veltrona"),
    QT_TRANSLATE_NOOP("TChannelWizardForm", "Voltage"),
    30,
};

// In the order of their calculation type codes.
constexpr const char* SensorTypeNames[] = {
    QT_TRANSLATE_NOOP("TVoltageWizardForm", "Raw ADC Value"),
    QT_TRANSLATE_NOOP("TVoltageWizardForm", "Sensor Voltage (mVolts)"),
    QT_TRANSLATE_NOOP("TVoltageWizardForm", "Standard Temperature (Kelvin)"),
    QT_TRANSLATE_NOOP("TVoltageWizardForm", "Standard Pressure (mbar)"),
    QT_TRANSLATE_NOOP("TVoltageWizardForm", "Standard Humidity (%RH)"),
};

} // namespace

TVoltageWizardForm::TVoltageWizardForm(QWidget* parent)
    : TChannelWizardForm(std::make_unique<TVoltageChannelConfig>(), VoltageLook, parent)
{
    setWindowFlag(Qt::WindowStaysOnTopHint);

    SensorTypeRadioBox = new QGroupBox;
    SensorTypeRadioBox->setObjectName(QStringLiteral("SensorTypeRadioBox"));
    // The sensor types' group, as its items' hint and a screen reader name it.
    const QString sensorTypeCaption = tr("Sensor type");
    SensorTypeRadioBox->setAccessibleName(sensorTypeCaption);
    SensorTypes = new QButtonGroup(SensorTypeRadioBox);
    auto* items = new QVBoxLayout(SensorTypeRadioBox);
    for (int code = ctRaw; code <= ctStandardHumidity; ++code) {
        auto* item = new QRadioButton(tr(SensorTypeNames[code]));
        item->setObjectName(QStringLiteral("SensorType%1").arg(code));
        SetHint(item, sensorTypeCaption, tr("The sensor whose standard equation calculates this channel"));
        SensorTypes->addButton(item, code);
        items->addWidget(item);
    }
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
    ShowCalibration();
}

void TVoltageWizardForm::UpdateControls()
{
    TChannelWizardForm::UpdateControls();
    const int32_t calcType = WorkingConfig->CalcType;
    const bool manual = calcType == ctManual;
    SensorTypeRadioBox->setEnabled(!manual);
    if (manual)
        return;
    const QSignalBlocker groupBlocked(SensorTypes);
    if (QRadioButton* item = SensorType(calcType))
        item->setChecked(true);
}

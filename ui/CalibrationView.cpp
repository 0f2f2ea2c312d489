/*
 * Shows one channel's calibration beside an input for a sensor value. Show copies the channel's
 * texts into a fresh configuration and puts only a manual equation to FitManualEquation. A refusal
 * empties the view down to an explanation; otherwise the configuration is kept in Fitted, the
 * state ShowSent depends on. Show therefore settles Fitted before it calls ShowSent, which typing
 * in the input also triggers.
 */
#include "CalibrationView.h"

#include "CalibrationPlot.h"
#include "Hints.h"
#include "Language.h"
#include "Named.h"
#include "TextConversion.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// Any kind other than Voltage yields a frequency configuration.
std::unique_ptr<TBaseChannelConfig> ConfigOfKind(TChannelKind kind)
{
    if (kind == TChannelKind::Voltage)
        return std::make_unique<TVoltageChannelConfig>();
    return std::make_unique<TFrequencyChannelConfig>();
}

} // namespace

QString CalibrationRefusalText(const TManualFitOutcome& outcome, TChannelKind kind, const std::vector<std::string>& texts)
{
    // Only BadParameters is explained through error flags, as a list of faults; any other outcome
    // already carries its message.
    if (outcome.Kind != TManualFitOutcome::BadParameters)
        return CoreText(outcome.Message);
    QString text = ErrorListShown(CalibrationFaultLines(kind, outcome.ErrorFlags));
    const QString advice = SeparatorAdviceShown(texts);
    // The advice is trimmed so that its own surrounding white space does not add to the blank line
    // set before it.
    if (!advice.isEmpty())
        text += QStringLiteral("\n\n") + advice.trimmed();
    return text;
}

TCalibrationView::TCalibrationView(TChannelKind kind, QWidget* parent)
    : QWidget(parent), Kind(kind)
{
    setObjectName(QStringLiteral("CalibrationView"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    Equation = Named(new QLabel, "CalibrationEquation");
    Budget = Named(new QLabel, "CalibrationBudget");
    Budget->setWordWrap(true);
    Budget->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Plot = new TCalibrationPlot;
    Plot->setAccessibleName(tr("Calibration plot"));

    auto* sends = new QGridLayout;
    auto* sendsCaption = Named(new QLabel(tr("What the sonde sends")), "SendsCaption");
    SendsInput = Named(new QLineEdit, "SendsInput");
    SendsInput->setAccessibleName(kind == TChannelKind::Voltage ? tr("What the sonde sends for a voltage")
                                                                : tr("What the sonde sends for a frequency"));
    if (kind == TChannelKind::Voltage)
        SetHint(SendsInput, tr("A voltage the sensor gives"), tr("Type a voltage to see the value the sonde sends for it"));
    else
        SetHint(SendsInput, tr("A frequency the sensor gives"), tr("Type a frequency to see the value the sonde sends for it"));
    sendsCaption->setBuddy(SendsInput);
    SendsValue = Named(new QLabel, "SendsValue");
    sends->addWidget(sendsCaption, 0, 0);
    sends->addWidget(SendsInput, 0, 1);
    sends->addWidget(new QLabel(kind == TChannelKind::Voltage ? tr("V") : tr("Hz")), 0, 2);
    sends->addWidget(SendsValue, 1, 0, 1, 3);
    sends->setColumnStretch(1, 1);

    column->addWidget(Equation);
    column->addWidget(Budget);
    // The stretch of 1 gives the plot the spare height, while the rows around it have none.
    column->addWidget(Plot, 1);
    column->addLayout(sends);

    connect(SendsInput, &QLineEdit::textChanged, this, &TCalibrationView::ShowSent);
}

TCalibrationView::~TCalibrationView() = default;

// `texts` comes in the order X1, X2, Y1, Y2: {"0", "5", "10", "20"} gives X1 = "0", X2 = "5", Y1 =
// "10" and Y2 = "20". The texts are copied as typed, without conversion.
void TCalibrationView::Show(int32_t calcType, const std::array<std::string, 4>& texts)
{
    auto fitted = ConfigOfKind(Kind);
    fitted->CalcType = calcType;
    fitted->X1 = texts[0];
    fitted->X2 = texts[1];
    fitted->Y1 = texts[2];
    fitted->Y2 = texts[3];
    // Dropped before the fit, because a refusal returns early and must not leave the previous
    // configuration for ShowSent to find.
    Fitted.reset();
    if (fitted->CalcType == ctManual) {
        const TManualFitOutcome outcome = FitManualEquation(*fitted, UserDecimalSeparator());
        if (outcome.Kind != TManualFitOutcome::Accepted) {
            Equation->clear();
            Budget->setText(CalibrationRefusalText(outcome, Kind, {fitted->X1, fitted->X2, fitted->Y1, fitted->Y2}));
            Plot->SetData({});
            Plot->hide();
            Plot->setAccessibleDescription(Budget->text());
            ShowSent();
            return;
        }
    }
    Fitted = std::move(fitted);
    // TODO budget
    Plot->show();
    ShowSent();
}

void TCalibrationView::ShowSent()
{
    // Fitted is null until the first Show and after a refusal; clearing the label then keeps a
    // value of an earlier calibration from standing.
    if (!Fitted) {
        SendsValue->clear();
        return;
    }
}

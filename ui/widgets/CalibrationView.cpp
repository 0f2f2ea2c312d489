/*
 * Turns a channel's calibration texts into a budget and shows it as an equation, lines, a plot and
 * the answer for one typed input. Show fills a temporary config, tries the manual fit where that
 * is asked for, and keeps the budget in Shown, which stays empty when the fit is refused. ShowSent
 * only reads Shown; it runs at the end of Show and whenever the input text changes, so the answer
 * follows both. PlotDataOf converts the budget's readings to volts or hertz for the plot.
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
#include <QStringList>
#include <QVBoxLayout>

namespace {

constexpr int BudgetRoomLines = 8;
constexpr int ViewMargin = 12;

// Any kind other than Voltage gets a frequency config. The caller owns the result.
std::unique_ptr<TBaseChannelConfig> ConfigOfKind(TChannelKind kind)
{
    if (kind == TChannelKind::Voltage)
        return std::make_unique<TVoltageChannelConfig>();
    return std::make_unique<TFrequencyChannelConfig>();
}

// Volts (Hz) per converter step (Hz), for a reading that need not be whole.
double InputPerReading(TChannelKind kind)
{
    // Takes the slope from the top reading, which relies on the input being proportional to the
    // reading, with 0 at 0. If a top reading of 1000 stood for 5 V, a step would be 0.005 V and a
    // reading of 250.5 would lie at 1.2525 V.
    const int32_t top = TopReadingOf(kind);
    return InputOfReading(kind, top) / top;
}

} // namespace

TCalibrationPlotData PlotDataOf(const TCalibrationBudget& budget)
{
    const double scale = InputPerReading(budget.Kind);
    TCalibrationPlotData data;
    data.XTitle = budget.Kind == TChannelKind::Voltage ? TCalibrationView::tr("Voltage (V)")
                                                       : TCalibrationView::tr("Frequency (Hz)");
    data.XRange = {0, budget.TopReading * scale};
    for (const TBudgetPoint& point : budget.Points) {
        // Skipped readings leave gaps in X. If all are skipped, Sent stays empty and the plot data
        // counts as Empty().
        if (!point.Representable)
            continue;
        data.Sent.push_back({point.Input, double(point.Sent)});
        if (budget.Line)
            data.Deviation.push_back({point.Input, point.Deviation});
    }
    if (budget.Line) {
        const TCalibrationLine& line = *budget.Line;
        // At takes a reading while the plot's X is in volts or hertz, so each end pairs the value
        // at a reading with that reading's scaled position. Two ends are enough for a straight
        // line.
        data.Line = {{0, line.At(0)}, {data.XRange.High, line.At(budget.TopReading)}};
        data.Points = {{line.X1 * scale, double(line.Y1)}, {line.X2 * scale, double(line.Y2)}};
    }
    // Representable is set in both cases: without a span it becomes 0 to 0, so the plot receives a
    // span of no width rather than an unset one.
    if (budget.RepresentableSpan)
        data.Representable = TPlotSpan{budget.RepresentableSpan->First * scale, budget.RepresentableSpan->Last * scale};
    else
        data.Representable = TPlotSpan{0, 0};
    return data;
}

QString CalibrationTip(const QString& hint, const TBaseChannelConfig& config)
{
    const TCalibrationBudget budget = ChannelBudget(config, UserDecimalSeparator());
    const QString equation = QString::fromStdString(EquationText(budget.Equation));
    // The budget's last line is the largest deviation over the whole range, where there is a line.
    if (budget.OverWholeRange)
        return TCalibrationView::tr("%1\nEquation: %2\n%3")
            .arg(hint, equation, CoreText(BudgetLines(budget, UserDecimalSeparator()).back()));
    // This form of arg fills both markers in one pass, so a percent sign and digit inside the hint
    // stay as they are; chained calls would replace them.
    return TCalibrationView::tr("%1\nEquation: %2").arg(hint, equation);
}

QString CalibrationRefusalText(const TManualFitOutcome& outcome, TChannelKind kind, const std::vector<std::string>& texts)
{
    // Only BadParameters is spelled out from its error flags; every other outcome brings its own
    // message.
    if (outcome.Kind != TManualFitOutcome::BadParameters)
        return CoreText(outcome.Message);
    QString text = ErrorListShown(CalibrationFaultLines(kind, outcome.ErrorFlags));
    // The advice depends on the texts as typed and may be empty; then no blank line is added
    // either.
    const QString advice = SeparatorAdviceShown(texts);
    if (!advice.isEmpty())
        text += QStringLiteral("\n\n") + advice.trimmed();
    return text;
}

TCalibrationView::TCalibrationView(TChannelKind kind, QWidget* parent)
    : QWidget(parent), Kind(kind)
{
    setObjectName(QStringLiteral("CalibrationView"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, ViewMargin, 0, ViewMargin);
    // The widgets are created without a parent. Adding them to column, or to sends and then sends
    // to column, makes them children of this view, which deletes them.
    Equation = Named(new QLabel, "CalibrationEquation");
    QFont bold = Equation->font();
    bold.setBold(true);
    Equation->setFont(bold);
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
    SendsValue->setWordWrap(true);
    // Room for the lines of a usual budget and answer from the start, so that the dialog opens as
    // large as they need and does not scroll once they are typed.
    Budget->setMinimumHeight(Budget->fontMetrics().lineSpacing() * BudgetRoomLines);
    SendsValue->setMinimumHeight(SendsValue->fontMetrics().lineSpacing() * 2);
    // The caption above its field, so that the view stays narrow beside the dialog's fields.
    sends->addWidget(sendsCaption, 0, 0, 1, 2);
    sends->addWidget(SendsInput, 1, 0);
    sends->addWidget(Named(new QLabel(kind == TChannelKind::Voltage ? tr("V") : tr("Hz")), "SendsUnit"), 1, 1);
    sends->addWidget(SendsValue, 2, 0, 1, 2);
    sends->setColumnStretch(0, 1);

    column->addWidget(Equation);
    column->addWidget(Budget);
    // The stretch gives the plot the height the other rows leave over.
    column->addWidget(Plot, 1);
    column->addLayout(sends);

    // Typing an input only looks it up in the budget already shown; it does not fit again.
    connect(SendsInput, &QLineEdit::textChanged, this, &TCalibrationView::ShowSent);
}

TCalibrationView::~TCalibrationView() = default;

void TCalibrationView::Show(int32_t calcType, const std::array<std::string, 4>& texts)
{
    // The texts go into a temporary config, so no channel's own config is touched while the
    // operator types. Their order is X1, X2, Y1, Y2.
    auto fitted = ConfigOfKind(Kind);
    fitted->CalcType = calcType;
    fitted->X1 = texts[0];
    fitted->X2 = texts[1];
    fitted->Y1 = texts[2];
    fitted->Y2 = texts[3];
    // Cleared before the fit, so that the early return below leaves no earlier budget behind and
    // ShowSent blanks its answer.
    Shown.reset();
    if (fitted->CalcType == ctManual) {
        const TManualFitOutcome outcome = FitManualEquation(*fitted, UserDecimalSeparator());
        if (outcome.Kind != TManualFitOutcome::Accepted) {
            Equation->clear();
            Budget->setText(CalibrationRefusalText(outcome, Kind, {fitted->X1, fitted->X2, fitted->Y1, fitted->Y2}));
            // Emptied as well as hidden, so that Data() does not keep the previous calibration's
            // curves.
            Plot->SetData({});
            Plot->hide();
            Plot->setAccessibleDescription(Budget->text());
            ShowSent();
            return;
        }
    }
    // Reached with a standard equation or an accepted fit only.
    Shown = ChannelBudget(*fitted, UserDecimalSeparator());
    Equation->setText(tr("Equation: %1").arg(QString::fromStdString(EquationText(Shown->Equation))));
    QStringList lines;
    for (const TText& line : BudgetLines(*Shown, UserDecimalSeparator()))
        lines << CoreText(line);
    Budget->setText(lines.join(QLatin1Char('\n')));
    Plot->SetData(PlotDataOf(*Shown));
    // A screen reader hears in the plot what the lines say.
    Plot->setAccessibleDescription(Budget->text());
    Plot->show();
    ShowSent();
}

void TCalibrationView::ShowSent()
{
    const auto input = TextToDecimal(SendsInput->text().toStdString(), UserDecimalSeparator());
    // Without a budget or with a blank input there is nothing to answer, which is not an error.
    // This test comes before every use of Shown below.
    if (!Shown || SendsInput->text().trimmed().isEmpty()) {
        SendsValue->clear();
        return;
    }
    const bool voltage = Kind == TChannelKind::Voltage;
    const double top = InputOfReading(Kind, Shown->TopReading);
    if (!input) {
        SendsValue->setText(voltage ? tr("Not a voltage") : tr("Not a frequency"));
        return;
    }
    // Must come before the lookup below, since it keeps the index within the readings from 0 to
    // TopReading. Both ends are allowed.
    if (*input < 0 || *input > top) {
        SendsValue->setText(voltage ? tr("Outside the converter's range, 0 V to %1 V").arg(TickLabel(top, 1))
                                    : tr("Outside the counter's range, 0 Hz to %1 Hz").arg(top));
        return;
    }
    // Points is indexed by the reading itself, so entry r has to describe reading r, with no
    // reading left out; those the equation cannot represent are present and flagged.
    const TBudgetPoint& point = Shown->Points[ReadingOfInput(Kind, *input)];
    const QString at = voltage ? tr("reading %1").arg(point.Reading) : tr("%1 Hz").arg(point.Reading);
    if (!point.Representable) {
        SendsValue->setText(tr("At %1 the sonde sends a value outside what the equation can represent").arg(at));
        return;
    }
    // Gives the whole number sent and, to three decimals, the exact value beside it, so that the
    // rounding shows.
    SendsValue->setText(tr("At %1 the sonde sends %2 (exactly %3)")
                            .arg(at)
                            .arg(point.Sent)
                            .arg(QString::fromStdString(FormatDecimal(point.Exact, 3, UserDecimalSeparator()))));
}

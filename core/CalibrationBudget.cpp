/*
 * Works out what one integer equation sends at every reading of a channel, compares it with the
 * calibration line, and turns the outcome into lines of text. ChannelBudget reads the equation
 * and, for a manual channel, the line from a configuration and hands them to CalibrationBudget,
 * which fills the spans first and then every point in one pass. BudgetLines only formats that
 * finished budget. A divisor of 0 is carried through as NaN values and empty optionals, so code
 * that divides or dereferences has to check Divides() or the line first.
 */
#include "CalibrationBudget.h"

#include "TextConversion.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace {

// Measured in readings, and used twice: as the slack when a span's ends are rounded to whole
// readings, and as the least distance between X1 and X2 that still makes a line.
constexpr double Epsilon = 1e-5;
// Marks a value that does not exist, for want of a line or because the divisor is 0.
constexpr double NotANumber = std::numeric_limits<double>::quiet_NaN();

// Decimals enough to show at least three significant digits of `value`, and never fewer than four.
int DecimalsFor(double value)
{
    // The logarithm of 0 is minus infinity, and converting a value that is not finite to int is
    // undefined, so both cases leave before that.
    if (value == 0 || !std::isfinite(value))
        return 4;
    // For 0.00123 the logarithm's floor is -3, giving 2 + 3 = 5 decimals, "0.00123". For 0.1222
    // the floor is -1, giving 3, which is raised to 4.
    return std::max(4, 2 - static_cast<int>(std::floor(std::log10(std::fabs(value)))));
}

// Keeps the first of the largest deviations in magnitude as the readings go up.
void TakeLargest(std::optional<TLargestDeviation>& largest, const TBudgetPoint& point)
{
    // The strict comparison keeps the lower reading on a tie, given that points arrive in rising
    // order. Magnitudes are compared but the sign is stored: 10 sent against a line value of 10.96
    // gives Value -0.96 and Counts 10 - 11 = -1. The deviation must be a number, since a NaN
    // stored first would never be replaced.
    if (!largest || std::fabs(point.Deviation) > std::fabs(largest->Value))
        largest = TLargestDeviation{point.Deviation, point.Reading,
                                    point.Sent - static_cast<int64_t>(RoundHalfEven(point.Line))};
}

// The readings (whole ones, 0 to `top`) that lie within [x1, x2].
std::optional<TReadingSpan> WholeReadingsWithin(double x1, double x2, int32_t top)
{
    // The slack keeps an end that rounding pushed just past a whole reading: 205.0000001 still
    // starts at 205, not 206. An ordinary span of 102.3 to 204.6 gives 103 to 204.
    const double first = std::max(0.0, std::ceil(x1 - Epsilon));
    const double last = std::min(static_cast<double>(top), std::floor(x2 + Epsilon));
    // Happens when the span falls between two neighbouring readings, as 10.2 to 10.8 does (11 >
    // 10), or lies wholly outside 0 to `top`.
    if (first > last)
        return std::nullopt;
    return TReadingSpan{static_cast<int32_t>(first), static_cast<int32_t>(last)};
}

// The readings from 0 to `top` whose numerator lies within 0..65535: each bound of the numerator
// bounds the reading on one side (or on none when the multiplier is 0).
std::optional<TReadingSpan> RepresentableReadings(const TEquationNumbers& e, int32_t top)
{
    if (e.Divisor == 0)
        return std::nullopt;
    int64_t first = 0, last = top;
    // Widened to 64 bits so that neither -o nor MaxNumerator - o can overflow, even for the lowest
    // 32-bit offset.
    const int64_t m = e.Multiplier, o = e.Offset;
    // C++ division truncates toward zero, which is already the ceiling for a negative quotient and
    // the floor for a positive one. Each helper corrects only the other case: ceilDiv(7, 2) is 3 +
    // 1 = 4, floorDiv(-7, 2) is -3 - 1 = -4.
    const auto ceilDiv = [](int64_t a, int64_t b) { return a / b + ((a % b != 0) && ((a < 0) == (b < 0))); };
    const auto floorDiv = [](int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); };
    // With (38 x reading - 3887), the numerator reaches 0 from 3887 / 38 = 102.3, so at 103, and
    // passes 65535 only after 1826, which is cut to the top reading 1023.
    if (m > 0) {
        first = std::max(first, ceilDiv(-o, m));
        last = std::min(last, floorDiv(MaxNumerator - o, m));
    } else if (m < 0) {
        // Dividing by a negative multiplier turns the inequalities round, so the upper bound 65535
        // now limits the first reading and 0 the last. With M = -2 and O = 100 the span is 0 to
        // 50.
        first = std::max(first, ceilDiv(MaxNumerator - o, m));
        last = std::min(last, floorDiv(-o, m));
    } else if (o < 0 || o > MaxNumerator) {
        // With a multiplier of 0 the numerator is the offset at every reading, so either all
        // readings qualify or none does.
        return std::nullopt;
    }
    if (first > last)
        return std::nullopt;
    return TReadingSpan{static_cast<int32_t>(first), static_cast<int32_t>(last)};
}

// Volts of a reading that need not be whole (a calibration point), with three decimals.
std::string VoltsText(double reading, std::string_view decimalSeparator)
{
    return FormatDecimal(reading * TVoltageChannelConfig::TopVolts / TVoltageChannelConfig::TopReading, 3,
                         decimalSeparator);
}

TText CountsText(int64_t counts)
{
    // The sign is dropped because the deviation printed beside the count already carries it.
    return Counted("%n count", QT_TRANSLATE_N_NOOP("Core", "%n counts"), std::llabs(counts));
}

TText RepresentableLine(const TCalibrationBudget& budget, std::string_view sep)
{
    // The span is empty here only because of the numerator's range: BudgetLines returns before
    // this call when the divisor is 0.
    const auto& span = budget.RepresentableSpan;
    if (!span)
        return Composed(QT_TRANSLATE_NOOP("Core", "Representable: no reading; the numerator M x reading + O leaves "
                                                  "0..65535 at every one"));
    const bool voltage = budget.Kind == TChannelKind::Voltage;
    const bool whole = span->First == 0 && span->Last == budget.TopReading;
    if (!voltage)
        return Composed(whole ? QT_TRANSLATE_NOOP("Core", "Representable: every frequency, %1 Hz to %2 Hz")
                              : QT_TRANSLATE_NOOP("Core", "Representable: %1 Hz to %2 Hz; the other frequencies are "
                                                          "outside what the equation can represent"),
                        {Plain(span->First), Plain(span->Last)});
    return Composed(whole ? QT_TRANSLATE_NOOP("Core", "Representable: every reading, %1 to %2 (%3 V to %4 V)")
                          : QT_TRANSLATE_NOOP("Core", "Representable: readings %1 to %2 (%3 V to %4 V); the others "
                                                      "are outside what the equation can represent"),
                    {Plain(span->First), Plain(span->Last), Plain(VoltsText(span->First, sep)),
                     Plain(VoltsText(span->Last, sep))});
}

// "-0.960 at reading 471 (2.302 V), 1 count" or "-0.960 at 2300 Hz, 1 count".
TText DeviationText(const TCalibrationBudget& budget, const TLargestDeviation& d, std::string_view sep)
{
    const TText value = Plain(FormatDecimal(d.Value, 3, sep));
    if (budget.Kind == TChannelKind::Voltage)
        return Composed(QT_TRANSLATE_NOOP("Core", "%1 at reading %2 (%3 V), %4"),
                        {value, Plain(d.Reading), Plain(VoltsText(d.Reading, sep)), CountsText(d.Counts)});
    return Composed(QT_TRANSLATE_NOOP("Core", "%1 at %2 Hz, %3"), {value, Plain(d.Reading), CountsText(d.Counts)});
}

std::vector<TText> DeviationLines(const TCalibrationBudget& budget, std::string_view sep)
{
    // Needs a budget with a line and a divisor other than 0. BudgetLines checks both; without them
    // this dereference, or that of OverWholeRange below, would read an empty optional.
    const TCalibrationLine& line = *budget.Line;
    const bool voltage = budget.Kind == TChannelKind::Voltage;
    // The line keeps its ends in readings, so a voltage end is turned back into volts: 102.3 steps
    // show as 0.500 V.
    const TText x1 = voltage ? Plain(VoltsText(line.X1, sep)) : Plain(std::llround(line.X1));
    const TText x2 = voltage ? Plain(VoltsText(line.X2, sep)) : Plain(std::llround(line.X2));
    std::vector<TText> lines;
    if (budget.InCalibratedSpan)
        lines.push_back(Composed(voltage ? QT_TRANSLATE_NOOP("Core", "Largest deviation from the calibration line "
                                                                     "over %1 V to %2 V: %3")
                                         : QT_TRANSLATE_NOOP("Core", "Largest deviation from the calibration line "
                                                                     "over %1 Hz to %2 Hz: %3"),
                                 {x1, x2, DeviationText(budget, *budget.InCalibratedSpan, sep)}));
    else
        lines.push_back(Composed(voltage ? QT_TRANSLATE_NOOP("Core", "Largest deviation from the calibration line "
                                                                     "over %1 V to %2 V: no reading lies there")
                                         : QT_TRANSLATE_NOOP("Core", "Largest deviation from the calibration line "
                                                                     "over %1 Hz to %2 Hz: no reading lies there"),
                                 {x1, x2}));
    lines.push_back(Composed(QT_TRANSLATE_NOOP("Core", "Largest deviation over the whole range: %1"),
                             {DeviationText(budget, *budget.OverWholeRange, sep)}));
    return lines;
}

} // namespace

TEquationNumbers EquationOf(const TBaseChannelConfig& config)
{
    return {config.GetMultiplier(), config.GetOffset(), config.GetDivisor()};
}

int32_t TopReadingOf(TChannelKind kind)
{
    return static_cast<int32_t>(kind == TChannelKind::Voltage ? TVoltageChannelConfig::TopReading
                                                              : TFrequencyChannelConfig::TopReading);
}

double InputOfReading(TChannelKind kind, int32_t reading)
{
    if (kind == TChannelKind::Frequency)
        return reading;
    return reading * TVoltageChannelConfig::TopVolts / TVoltageChannelConfig::TopReading;
}

int32_t ReadingOfInput(TChannelKind kind, double input)
{
    const double reading = kind == TChannelKind::Voltage ? TVoltageChannelConfig::ReadingOfVolts(input) : input;
    // Written as a negation so that NaN, for which every comparison is false, also gives 0 instead
    // of reaching the integer cast.
    if (!(reading > 0)) // NaN too
        return 0;
    // The limit is applied as a double, before the cast, so a huge input cannot overflow int32_t:
    // 6 V is about 1228 steps and comes back as 1023.
    return static_cast<int32_t>(std::min<double>(RoundHalfEven(reading), TopReadingOf(kind)));
}

int64_t Numerator(const TEquationNumbers& equation, int32_t reading)
{
    // One factor has to be widened before the multiplication; widening the product afterwards
    // would come too late to prevent a 32-bit overflow.
    return int64_t{equation.Multiplier} * reading + equation.Offset;
}

bool Representable(const TEquationNumbers& equation, int32_t reading)
{
    const int64_t numerator = Numerator(equation, reading);
    return equation.Divisor != 0 && numerator >= 0 && numerator <= MaxNumerator;
}

int64_t SentValue(const TEquationNumbers& equation, int32_t reading)
{
    // At reading 471, (38 x 471 - 3887) / 311 is 14011 / 311 = 45.05, sent as 45. Truncation also
    // takes -7 / 2 to -3, not -4. There is no check for a divisor of 0 here, so callers make it
    // first.
    return Numerator(equation, reading) / equation.Divisor;
}

double TCalibrationLine::Slope() const
{
    // Y1 and Y2 become doubles before the subtraction, which could overflow in 32 bits. X1 and X2
    // must differ, as CalibrationLineOf ensures for the lines it returns.
    return (double(Y2) - double(Y1)) / (X2 - X1);
}

double TCalibrationLine::At(double reading) const
{
    // The same line as the fit's: slope s and intercept b = Y1 - s x X1.
    const double s = Slope();
    return s * reading + (Y1 - s * X1);
}

std::optional<TCalibrationLine> CalibrationLineOf(const TBaseChannelConfig& config, std::string_view decimalSeparator)
{
    // Set together or not at all: one unreadable text leaves both empty, and the check at the end
    // then refuses the line.
    std::optional<double> x1, x2;
    if (KindOf(config) == TChannelKind::Voltage) {
        const auto volts1 = TextToDecimal(config.X1, decimalSeparator);
        const auto volts2 = TextToDecimal(config.X2, decimalSeparator);
        if (volts1 && volts2) {
            x1 = TVoltageChannelConfig::ReadingOfVolts(*volts1);
            x2 = TVoltageChannelConfig::ReadingOfVolts(*volts2);
        }
    } else {
        const auto hz1 = TextToInt(config.X1);
        const auto hz2 = TextToInt(config.X2);
        if (hz1 && hz2) {
            x1 = *hz1;
            x2 = *hz2;
        }
    }
    const auto y1 = TextToInt(config.Y1);
    const auto y2 = TextToInt(config.Y2);
    // The negated comparison refuses equal and reversed points and also NaN. It guarantees the X1
    // < X2 that Slope divides by.
    if (!x1 || !x2 || !y1 || !y2 || !(*x2 - *x1 > Epsilon))
        return std::nullopt;
    return TCalibrationLine{*x1, *x2, *y1, *y2};
}

// The order matters: the calibrated span must be known before the loop, which uses it to decide
// which points count toward InCalibratedSpan.
TCalibrationBudget CalibrationBudget(TChannelKind kind, const TEquationNumbers& equation,
                                     const std::optional<TCalibrationLine>& line)
{
    TCalibrationBudget budget;
    budget.Kind = kind;
    budget.Equation = equation;
    budget.TopReading = TopReadingOf(kind);
    budget.Line = line;
    const bool divides = budget.Divides();
    budget.Resolution = divides ? double(equation.Multiplier) / equation.Divisor : NotANumber;
    budget.RepresentableSpan = RepresentableReadings(equation, budget.TopReading);
    if (line)
        budget.CalibratedSpan = WholeReadingsWithin(line->X1, line->X2, budget.TopReading);

    // One more than the top reading, since 0 counts too: 1024 points for a voltage channel, 25001
    // for frequency. The index is the reading itself.
    budget.Points.resize(static_cast<std::size_t>(budget.TopReading) + 1);
    for (int32_t r = 0; r <= budget.TopReading; ++r) {
        TBudgetPoint& p = budget.Points[r];
        p.Reading = r;
        p.Input = InputOfReading(kind, r);
        p.Exact = divides ? double(Numerator(equation, r)) / equation.Divisor : NotANumber;
        // SentValue may not be called with a divisor of 0. The 0 stored then is no result, and
        // Divides() is what tells it from a real 0.
        p.Sent = divides ? SentValue(equation, r) : 0;
        p.Representable = Representable(equation, r);
        p.Line = line ? line->At(r) : NotANumber;
        p.Deviation = line && divides ? double(p.Sent) - p.Line : NotANumber;
        // Keeps NaN deviations out of TakeLargest. It also means that OverWholeRange is set from
        // reading 0 on whenever there is a line and a usable divisor, which DeviationLines relies
        // on.
        if (line && divides) {
            TakeLargest(budget.OverWholeRange, p);
            if (budget.CalibratedSpan && r >= budget.CalibratedSpan->First && r <= budget.CalibratedSpan->Last)
                TakeLargest(budget.InCalibratedSpan, p);
        }
    }
    return budget;
}

TCalibrationBudget ChannelBudget(const TBaseChannelConfig& config, std::string_view decimalSeparator)
{
    // Only a manual channel is measured against a line. Texts that do not read as a calibration
    // also give none, and the budget then simply has no deviations.
    return CalibrationBudget(KindOf(config), EquationOf(config),
                             config.CalcType == ctManual ? CalibrationLineOf(config, decimalSeparator)
                                                         : std::nullopt);
}

std::string EquationText(const TEquationNumbers& e)
{
    // The sign is written as the operator between the terms, so an offset of -3887 reads "- 3887"
    // and not "+ -3887". Negating in 64 bits keeps the lowest 32-bit offset valid.
    const bool negative = e.Offset < 0;
    const std::string offset = std::to_string(negative ? -int64_t{e.Offset} : int64_t{e.Offset});
    return "(" + std::to_string(e.Multiplier) + " x reading " + (negative ? "- " : "+ ") + offset + ") / " +
           std::to_string(e.Divisor);
}

std::vector<TText> BudgetLines(const TCalibrationBudget& budget, std::string_view decimalSeparator)
{
    const TText equation = Plain(EquationText(budget.Equation));
    // Returns before any line that needs a quotient; nothing below has to handle a divisor of 0.
    if (!budget.Divides())
        return {Composed(QT_TRANSLATE_NOOP("Core", "Sent: nothing defined; %1 divides by 0"), {equation})};
    std::vector<TText> lines{
        Composed(QT_TRANSLATE_NOOP("Core", "Sent: %1, the division truncated toward zero"), {equation}),
        Composed(budget.Kind == TChannelKind::Voltage ? QT_TRANSLATE_NOOP("Core", "Resolution: %1 per converter step")
                                                      : QT_TRANSLATE_NOOP("Core", "Resolution: %1 per Hz"),
                 {Plain(FormatDecimal(budget.Resolution, DecimalsFor(budget.Resolution), decimalSeparator))}),
        RepresentableLine(budget, decimalSeparator),
    };
    if (budget.Line) {
        auto deviations = DeviationLines(budget, decimalSeparator);
        lines.insert(lines.end(), deviations.begin(), deviations.end());
    }
    return lines;
}

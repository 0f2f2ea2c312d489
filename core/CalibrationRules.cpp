/*
 * Holds the words and marks for everything that can go wrong with a manual calibration, and runs
 * the fit that finds those faults. Two fault tables, one per channel kind, tie each error bit to
 * the hints for the marked fields and to one line of the error list. FitManualEquation turns the
 * exceptions of the fit into an outcome; its ErrorFlags, together with the kind from KindOf, lead
 * through CalibrationFaultLines to the lines the operator reads. QT_TRANSLATE_NOOP only marks a
 * literal for translation and leaves it in English, so the tables can be static and shared by
 * callers of any language.
 */
#include "CalibrationRules.h"

#include "TextConversion.h"

#include <cmath>

namespace {

// Hints for one field only, by field.
std::array<THint, 4> On(TCalibrationField field, THint hint)
{
    // The braces value-initialize all four hints, so the three fields not named stay empty, which
    // is how the fault table says "no mark here".
    std::array<THint, 4> hints{};
    // The enumerator is the array index: On(Y1, h) fills slot 2 and leaves slots 0, 1 and 3 empty.
    // Reordering TCalibrationField would move every hint in both tables.
    hints[static_cast<size_t>(field)] = hint;
    return hints;
}

// Shared by Y1 and Y2, because equal values cannot be blamed on one field alone; the cfYEqual row
// puts it in both slots.
constexpr THint CalibratedValuesEqualHint{QT_TRANSLATE_NOOP("Core", "Calibrated values must not be equal"), QT_TRANSLATE_NOOP("Core", "Error! Calibrated sensor endpoint numbers cannot be the same")};

// The faults of the calibrated values; only the upper bound of Y1 is worded differently by kind.
std::vector<TCalibrationFault> CalibratedValueFaults(THint y1TooHighHint, const char* y1TooHighLine)
{
    using enum TCalibrationField;
    // Row order is the order in which the error list shows the faults: Y1 first, then Y2, then the
    // comparison of the two. The rows keep the bare pointer y1TooHighLine and the tables live
    // until the program ends, so callers must pass a string literal or something that lives as
    // long.
    return {
        {cfY1TooLow, On(Y1, THint{QT_TRANSLATE_NOOP("Core", "This must be >= 0"), QT_TRANSLATE_NOOP("Core", "Error! Minimum calibrated value must be >= 0")}),
         QT_TRANSLATE_NOOP("Core", "Minimum calibrated value must be >= 0")},
        {cfY1TooHigh, On(Y1, y1TooHighHint), y1TooHighLine},
        {cfY1NotInteger, On(Y1, THint{QT_TRANSLATE_NOOP("Core", "Invalid Integer"), QT_TRANSLATE_NOOP("Core", "Error! Minimum calibrated value is not an integer")}),
         QT_TRANSLATE_NOOP("Core", "Minimum calibrated value is not an integer")},
        {cfY2TooLow, On(Y2, THint{QT_TRANSLATE_NOOP("Core", "This must be >= 0"), QT_TRANSLATE_NOOP("Core", "Error! Maximum calibrated value must be >= 0")}),
         QT_TRANSLATE_NOOP("Core", "Maximum calibrated value must be >= 0")},
        {cfY2TooHigh, On(Y2, THint{QT_TRANSLATE_NOOP("Core", "This must be <= 65535"), QT_TRANSLATE_NOOP("Core", "Error! Maximum calibrated value must be <= 65535")}),
         QT_TRANSLATE_NOOP("Core", "Maximum calibrated value must be <= 65535")},
        {cfY2NotInteger, On(Y2, THint{QT_TRANSLATE_NOOP("Core", "Invalid Integer"), QT_TRANSLATE_NOOP("Core", "Error! Maximum calibrated value is not an integer")}),
         QT_TRANSLATE_NOOP("Core", "Maximum calibrated value is not an integer")},
        {cfYEqual, {THint{}, THint{}, CalibratedValuesEqualHint, CalibratedValuesEqualHint},
         QT_TRANSLATE_NOOP("Core", "Calibrated values cannot be the same")},
    };
}

// `a` is taken by value so that it can be extended in place and moved out; its rows come before
// those of `b`, which puts the sensor faults ahead of the calibrated values.
std::vector<TCalibrationFault> Concat(std::vector<TCalibrationFault> a, const std::vector<TCalibrationFault>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

} // namespace

// Both tables are built on the first call, whichever kind is asked for, and the reference stays
// valid for the rest of the program. Each of the 14 bits that FitCalibration can raise has one row
// in each table; a new bit needs a row in both, because a bit without one yields no line and no
// mark.
const std::vector<TCalibrationFault>& CalibrationFaults(TChannelKind kind)
{
    using enum TCalibrationField;
    // Seven rows for the sensor range, then the seven shared rows for the calibrated values.
    // Limits are worded in volts here, although FitCalibration compares converter readings: 5.0 V
    // is reading 1023.
    static const std::vector<TCalibrationFault> voltage = Concat(
        {
            {cfX1Negative, On(X1, THint{QT_TRANSLATE_NOOP("Core", "This must be >= 0.0"), QT_TRANSLATE_NOOP("Core", "Error! Minimum voltage must be >= 0.0")}),
             QT_TRANSLATE_NOOP("Core", "Minimum voltage must be >= 0.0")},
            {cfX1AboveRange, On(X1, THint{QT_TRANSLATE_NOOP("Core", "This must be <= 5.0"), QT_TRANSLATE_NOOP("Core", "Error! Minimum voltage must be < 5.0")}),
             QT_TRANSLATE_NOOP("Core", "Minimum voltage must be < 5.0")},
            {cfX1NotNumber, On(X1, THint{QT_TRANSLATE_NOOP("Core", "Invalid number"), QT_TRANSLATE_NOOP("Core", "Error! Minimum voltage is not a number")}),
             QT_TRANSLATE_NOOP("Core", "Minimum voltage is not a number")},
            {cfX2NotPositive, On(X2, THint{QT_TRANSLATE_NOOP("Core", "This must be >= 0.0"), QT_TRANSLATE_NOOP("Core", "Error! Maximum voltage must be > 0.0")}),
             QT_TRANSLATE_NOOP("Core", "Maximum voltage must be > 0.0")},
            {cfX2AboveRange, On(X2, THint{QT_TRANSLATE_NOOP("Core", "This must be <= 5.0"), QT_TRANSLATE_NOOP("Core", "Error! Maximum voltage must be <= 5.0")}),
             QT_TRANSLATE_NOOP("Core", "Maximum voltage must be <= 5.0")},
            {cfX2NotNumber, On(X2, THint{QT_TRANSLATE_NOOP("Core", "Invalid number"), QT_TRANSLATE_NOOP("Core", "Error! Maximum voltage is not a number")}),
             QT_TRANSLATE_NOOP("Core", "Maximum voltage is not a number")},
            {cfXOrder,
             {THint{QT_TRANSLATE_NOOP("Core", "Must be < sensor max voltage"), QT_TRANSLATE_NOOP("Core", "Error! Sensor min voltage must be < sensor max voltage")},
              THint{QT_TRANSLATE_NOOP("Core", "Must be > sensor min voltage"), QT_TRANSLATE_NOOP("Core", "Error! Sensor max voltage must be > sensor min voltage")}, THint{}, THint{}},
             QT_TRANSLATE_NOOP("Core", "Sensor max voltage must be > sensor min voltage")},
        },
        CalibratedValueFaults(THint{QT_TRANSLATE_NOOP("Core", "This must be <= 65535"), QT_TRANSLATE_NOOP("Core", "Error! Minimum calibrated value must be <= 65535")},
                              QT_TRANSLATE_NOOP("Core", "Minimum calibrated value must be <= 65535")));
    // The same bits in the same order as the voltage table, with the wording for hertz and whole
    // numbers. Keep the two tables in step, since the fit raises its flags without knowing the
    // kind.
    static const std::vector<TCalibrationFault> frequency = Concat(
        {
            {cfX1Negative, On(X1, THint{QT_TRANSLATE_NOOP("Core", "This must be >= 0"), QT_TRANSLATE_NOOP("Core", "Error! Minimum frequency must be >= 0")}),
             QT_TRANSLATE_NOOP("Core", "Minimum frequency must be >= 0")},
            {cfX1AboveRange, On(X1, THint{QT_TRANSLATE_NOOP("Core", "This must be < 25000"), QT_TRANSLATE_NOOP("Core", "Error! Minimum frequency must be < 25,000")}),
             QT_TRANSLATE_NOOP("Core", "Minimum frequency must be < 25,000")},
            {cfX1NotNumber, On(X1, THint{QT_TRANSLATE_NOOP("Core", "Invalid integer"), QT_TRANSLATE_NOOP("Core", "Error! Minimum frequency is not an integer")}),
             QT_TRANSLATE_NOOP("Core", "Minimum frequency is not an integer")},
            {cfX2NotPositive, On(X2, THint{QT_TRANSLATE_NOOP("Core", "This must be > 0"), QT_TRANSLATE_NOOP("Core", "Error! Maximum frequency must be > 0")}),
             QT_TRANSLATE_NOOP("Core", "Maximum frequency must be > 0")},
            {cfX2AboveRange, On(X2, THint{QT_TRANSLATE_NOOP("Core", "This must be <= 25,000"), QT_TRANSLATE_NOOP("Core", "Error! Maximum frequency must be <= 25,000")}),
             QT_TRANSLATE_NOOP("Core", "Maximum frequency must be <= 25,000")},
            {cfX2NotNumber, On(X2, THint{QT_TRANSLATE_NOOP("Core", "Invalid number"), QT_TRANSLATE_NOOP("Core", "Error! Maximum frequency is not an integer")}),
             QT_TRANSLATE_NOOP("Core", "Maximum frequency is not an integer")},
            {cfXOrder,
             {THint{QT_TRANSLATE_NOOP("Core", "Must be < sensor max frequency"), QT_TRANSLATE_NOOP("Core", "Error! Sensor min frequency must be < sensor max frequency")},
              THint{QT_TRANSLATE_NOOP("Core", "Must be > sensor min frequency"), QT_TRANSLATE_NOOP("Core", "Error! Sensor max frequency must be > sensor min frequency")}, THint{}, THint{}},
             QT_TRANSLATE_NOOP("Core", "Sensor max frequency must be > sensor min frequency")},
        },
        CalibratedValueFaults(THint{QT_TRANSLATE_NOOP("Core", "This must be < 65535"), QT_TRANSLATE_NOOP("Core", "Error! Minimum calibrated value must be < 65535")},
                              QT_TRANSLATE_NOOP("Core", "Minimum calibrated value must be < 65535")));
    return kind == TChannelKind::Voltage ? voltage : frequency;
}

// The neutral counterpart of the fault hints, indexed by TCalibrationField in the same way, so a
// field can switch between its fault hint and its normal one with the same index.
const std::array<THint, 4>& CalibrationFieldHints(TChannelKind kind)
{
    // Being constexpr, these arrays are fixed at compile time and need no construction on first
    // use, unlike the fault vectors, which allocate.
    static constexpr std::array<THint, 4> voltage{
        THint{QT_TRANSLATE_NOOP("Core", "The sensor minimum voltage"), QT_TRANSLATE_NOOP("Core", "Enter the sensors minimum voltage 0.0 <= V < 5.0")},
        THint{QT_TRANSLATE_NOOP("Core", "The sensor maximum voltage"), QT_TRANSLATE_NOOP("Core", "Enter the sensors maximum voltage 0.0 < V <= 5.0")},
        THint{QT_TRANSLATE_NOOP("Core", "Measurement value at minimum voltage"), QT_TRANSLATE_NOOP("Core", "Enter the measured value at the sensor minimum voltage")},
        THint{QT_TRANSLATE_NOOP("Core", "Measurement value at maximum voltage"), QT_TRANSLATE_NOOP("Core", "Enter the measured value at the sensor maximum voltage")},
    };
    // Slots follow the same order as for voltage: X1, X2, Y1, Y2.
    static constexpr std::array<THint, 4> frequency{
        THint{QT_TRANSLATE_NOOP("Core", "The sensor minimum frequency"), QT_TRANSLATE_NOOP("Core", "Enter the sensors minimum frequency 0 <= F < 25,000")},
        THint{QT_TRANSLATE_NOOP("Core", "The sensor maximum frequency"), QT_TRANSLATE_NOOP("Core", "Enter the sensors maximum frequency 0 < F <= 25,000")},
        THint{QT_TRANSLATE_NOOP("Core", "Measurement value at minimum frequency"), QT_TRANSLATE_NOOP("Core", "Enter the measured value at the sensor minimum frequency")},
        THint{QT_TRANSLATE_NOOP("Core", "Measurement value at maximum frequency"), QT_TRANSLATE_NOOP("Core", "Enter the measured value at the sensor maximum frequency")},
    };
    return kind == TChannelKind::Voltage ? voltage : frequency;
}

// Walks the table rather than the bits, so the lines follow table order and not bit value. Flags
// 0x0104 (cfX1NotNumber and cfY1TooLow) give the X1 line first and the Y1 line second, although
// the Y1 bit is the lower one. Zero flags give an empty list.
std::vector<std::string> CalibrationFaultLines(TChannelKind kind, uint16_t flags)
{
    std::vector<std::string> lines;
    for (const auto& fault : CalibrationFaults(kind))
        if (flags & fault.Bit)
            lines.emplace_back(fault.Line);
    return lines;
}

TChannelKind KindOf(const TBaseChannelConfig& config)
{
    // The pointer form of dynamic_cast answers null on a mismatch instead of throwing, so any
    // config that is not a frequency channel counts as voltage. A third channel class would need
    // its own test here.
    return dynamic_cast<const TFrequencyChannelConfig*>(&config) ? TChannelKind::Frequency : TChannelKind::Voltage;
}

bool CalculationOffered(TChannelKind kind, int32_t calcType)
{
    // A voltage channel answers true without looking at calcType, so this is no range check for
    // codes. For a frequency channel ctStandardPressure, for example, gives false, in line with
    // FrequencyEquation, which knows only the raw equation.
    return kind == TChannelKind::Voltage || calcType == ctRaw || calcType == ctManual;
}

// Reports the expected failures of a fit as values, so callers need no exception handling for
// them; exceptions of other types pass through. CalcType is left as it was, so accepting the fit
// does not by itself put the manual equation in force.
TManualFitOutcome FitManualEquation(TBaseChannelConfig& config, std::string_view decimalSeparator)
{
    try {
        const double error = std::fabs(config.CalculateEquation(decimalSeparator));
        // The limit itself is accepted. An error of 0.002 per reading step can add up to about 2
        // calibrated units over 1023 steps.
        if (error <= MaxAcceptedFitError)
            return {TManualFitOutcome::Accepted, error, 0, {}};
        // The equation was found and is already stored in config at this point; only its accuracy
        // is refused. The message shows the error with the operator's decimal separator.
        return {TManualFitOutcome::ErrorTooHigh, error, 0,
                Composed(QT_TRANSLATE_NOOP("Core", "Error in calculated equation is too high: %1"),
                         {Plain(FormatDecimal(error, 4, decimalSeparator))})};
    } catch (const ECalcParameters& e) {
        // Message stays empty because one text cannot name several faults; the flags are carried
        // on for the caller to mark and list. The 0 for the error means "not measured" here.
        return {TManualFitOutcome::BadParameters, 0, e.ErrorFlags, {}};
    } catch (const EEquation& e) {
        // Uses the literal of the exception class, which is marked for translation, so the message
        // can still be shown in the operator's language. As above, the error of 0 is no sign of a
        // perfect fit.
        return {TManualFitOutcome::NoEquation, 0, 0, Composed(EEquation::Text)};
    }
}

/*
 * Judges a manual calibration and words what is wrong with it. FitManualEquation runs the fit and
 * turns its exceptions into an outcome; the flags of a BadParameters outcome are then looked up in
 * the fault table of the channel's kind, which gives the hints for the four fields and, through
 * CalibrationFaultLines, the lines of the error list. KindOf supplies the kind that selects the
 * table. The fault tables are built once, on first use, and handed out by reference for the rest
 * of the run.
 */
#include "CalibrationRules.h"

#include "TextConversion.h"

#include <cmath>

namespace {

// Hints for one field only, by field.
std::array<const char*, 4> On(TCalibrationField field, const char* hint)
{
    // The empty braces set all four entries to nullptr before one is filled, and the enum's order
    // X1, X2, Y1, Y2 is the index: On(Y1, h) gives {nullptr, nullptr, h, nullptr}.
    std::array<const char*, 4> hints{};
    hints[static_cast<size_t>(field)] = hint;
    return hints;
}

// Put on both Y fields by cfYEqual, since neither value alone is at fault.
constexpr const char* CalibratedValuesEqualHint =
    "Calibrated values must not be equal|Error! Calibrated sensor endpoint numbers cannot be the same";

// The faults of the calibrated values; only the upper bound of Y1 is worded differently by kind.
std::vector<TCalibrationFault> CalibratedValueFaults(const char* y1TooHighHint, const char* y1TooHighLine)
{
    using enum TCalibrationField;
    // The faults keep the bare pointers, not copies of the text, so both arguments must be string
    // literals or live as long as the tables do. The order of the entries is the order of the
    // error list.
    return {
        {cfY1TooLow, On(Y1, "This must be >= 0|Error! Minimum calibrated value must be >= 0"),
         "Minimum calibrated value must be >= 0"},
        {cfY1TooHigh, On(Y1, y1TooHighHint), y1TooHighLine},
        {cfY1NotInteger, On(Y1, "Invalid Integer|Error! Minimum calibrated value is not an integer"),
         "Minimum calibrated value is not an integer"},
        {cfY2TooLow, On(Y2, "This must be >= 0|Error! Maximum calibrated value must be >= 0"),
         "Maximum calibrated value must be >= 0"},
        {cfY2TooHigh, On(Y2, "This must be <= 65535|Error! Maximum calibrated value must be <= 65535"),
         "Maximum calibrated value must be <= 65535"},
        {cfY2NotInteger, On(Y2, "Invalid Integer|Error! Maximum calibrated value is not an integer"),
         "Maximum calibrated value is not an integer"},
        {cfYEqual, {nullptr, nullptr, CalibratedValuesEqualHint, CalibratedValuesEqualHint},
         "Calibrated values cannot be the same"},
    };
}

// Takes `a` by value so that a temporary is moved in and extended in place. The faults of X
// therefore stay ahead of those of Y in the finished table.
std::vector<TCalibrationFault> Concat(std::vector<TCalibrationFault> a, const std::vector<TCalibrationFault>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

} // namespace

// The first call builds both tables, whichever kind it asks for; later calls just pick one.
// Callers may keep the reference.
const std::vector<TCalibrationFault>& CalibrationFaults(TChannelKind kind)
{
    using enum TCalibrationField;
    // One entry per TCalibrationFlag bit. cfXOrder concerns the pair, so it marks X1 and X2 with
    // different hints and leaves the Y fields unmarked.
    static const std::vector<TCalibrationFault> voltage = Concat(
        {
            {cfX1Negative, On(X1, "This must be >= 0.0|Error! Minimum voltage must be >= 0.0"),
             "Minimum voltage must be >= 0.0"},
            {cfX1AboveRange, On(X1, "This must be <= 5.0|Error! Minimum voltage must be < 5.0"),
             "Minimum voltage must be < 5.0"},
            {cfX1NotNumber, On(X1, "Invalid number|Error! Minimum voltage is not a number"),
             "Minimum voltage is not a number"},
            {cfX2NotPositive, On(X2, "This must be >= 0.0|Error! Maximum voltage must be > 0.0"),
             "Maximum voltage must be > 0.0"},
            {cfX2AboveRange, On(X2, "This must be <= 5.0|Error! Maximum voltage must be <= 5.0"),
             "Maximum voltage must be <= 5.0"},
            {cfX2NotNumber, On(X2, "Invalid number|Error! Maximum voltage is not a number"),
             "Maximum voltage is not a number"},
            {cfXOrder,
             {"Must be < sensor max voltage|Error! Sensor min voltage must be < sensor max voltage",
              "Must be > sensor min voltage|Error! Sensor max voltage must be > sensor min voltage", nullptr, nullptr},
             "Sensor max voltage must be > sensor min voltage"},
        },
        CalibratedValueFaults("This must be <= 65535|Error! Minimum calibrated value must be <= 65535",
                              "Minimum calibrated value must be <= 65535"));
    // The same bits as for voltage, in the same order, because FitCalibration raises one set of
    // flags for both kinds; only the wording depends on the kind. X1 and X2 are whole numbers of
    // Hz here, so text such as "12.5" counts as not an integer.
    static const std::vector<TCalibrationFault> frequency = Concat(
        {
            {cfX1Negative, On(X1, "This must be >= 0|Error! Minimum frequency must be >= 0"),
             "Minimum frequency must be >= 0"},
            {cfX1AboveRange, On(X1, "This must be < 25000|Error! Minimum frequency must be < 25,000"),
             "Minimum frequency must be < 25,000"},
            {cfX1NotNumber, On(X1, "Invalid integer|Error! Minimum frequency is not an integer"),
             "Minimum frequency is not an integer"},
            {cfX2NotPositive, On(X2, "This must be > 0|Error! Maximum frequency must be > 0"),
             "Maximum frequency must be > 0"},
            {cfX2AboveRange, On(X2, "This must be <= 25,000|Error! Maximum frequency must be <= 25,000"),
             "Maximum frequency must be <= 25,000"},
            {cfX2NotNumber, On(X2, "Invalid number|Error! Maximum frequency is not an integer"),
             "Maximum frequency is not an integer"},
            {cfXOrder,
             {"Must be < sensor max frequency|Error! Sensor min frequency must be < sensor max frequency",
              "Must be > sensor min frequency|Error! Sensor max frequency must be > sensor min frequency", nullptr,
              nullptr},
             "Sensor max frequency must be > sensor min frequency"},
        },
        CalibratedValueFaults("This must be < 65535|Error! Minimum calibrated value must be < 65535",
                              "Minimum calibrated value must be < 65535"));
    return kind == TChannelKind::Voltage ? voltage : frequency;
}

// Indexed by TCalibrationField like the hints of a fault, so a field without a fault hint can fall
// back on the entry at the same index.
const std::array<const char*, 4>& CalibrationFieldHints(TChannelKind kind)
{
    static constexpr std::array<const char*, 4> voltage{
        "The sensor minimum voltage|Enter the sensors minimum voltage 0.0 <= V < 5.0",
        "The sensor maximum voltage|Enter the sensors maximum voltage 0.0 < V <= 5.0",
        "Measurement value at minimum voltage|Enter the measured value at the sensor minimum voltage",
        "Measurement value at maximum voltage|Enter the measured value at the sensor maximum voltage",
    };
    static constexpr std::array<const char*, 4> frequency{
        "The sensor minimum frequency|Enter the sensors minimum frequency 0 <= F < 25,000",
        "The sensor maximum frequency|Enter the sensors maximum frequency 0 < F <= 25,000",
        "Measurement value at minimum frequency|Enter the measured value at the sensor minimum frequency",
        "Measurement value at maximum frequency|Enter the measured value at the sensor maximum frequency",
    };
    return kind == TChannelKind::Voltage ? voltage : frequency;
}

std::vector<std::string> CalibrationFaultLines(TChannelKind kind, uint16_t flags)
{
    std::vector<std::string> lines;
    // Walks the table and not the bits, so the lines follow table order. For voltage, flags 0x0402
    // (cfX2NotPositive and cfY1NotInteger) give "Maximum voltage must be > 0.0", then "Minimum
    // calibrated value is not an integer". Flags of 0 give an empty list.
    for (const auto& fault : CalibrationFaults(kind))
        if (flags & fault.Bit)
            lines.emplace_back(fault.Line);
    return lines;
}

TChannelKind KindOf(const TBaseChannelConfig& config)
{
    // The pointer form of dynamic_cast answers null instead of throwing, so a config that is not a
    // frequency channel counts as voltage. A further channel class would need its own case here.
    return dynamic_cast<const TFrequencyChannelConfig*>(&config) ? TChannelKind::Frequency : TChannelKind::Voltage;
}

// For voltage the code itself is not looked at. For frequency, 0 (raw) and -1 (manual) pass, while
// 1 to 4, the sensor equations, do not.
bool CalculationOffered(TChannelKind kind, int32_t calcType)
{
    return kind == TChannelKind::Voltage || calcType == ctRaw || calcType == ctManual;
}

TManualFitOutcome FitManualEquation(TBaseChannelConfig& config, std::string_view decimalSeparator)
{
    // Each way the fit can end maps to one outcome: a return value is weighed against the limit,
    // and the two exception types mark bad texts and an impossible fit. A caller that wants the
    // former equation back must copy it before the call, as ErrorTooHigh and NoEquation leave the
    // config's manual equation overwritten.
    try {
        const double error = std::fabs(config.CalculateEquation(decimalSeparator));
        // The limit is inclusive, so an error of exactly 0.002 is accepted. The error is a
        // difference of slopes: at 0.002, a span of 1000 reading steps drifts by 2 calibrated
        // units.
        if (error <= MaxAcceptedFitError)
            return {TManualFitOutcome::Accepted, error, 0, ""};
        return {TManualFitOutcome::ErrorTooHigh, error, 0,
                "Error in calculated equation is too high: " + FormatDecimal(error, 4, decimalSeparator)};
    } catch (const ECalcParameters& e) {
        // Message stays empty because CalibrationFaultLines words the flags. The texts were
        // refused before the search began, so the config is unchanged.
        return {TManualFitOutcome::BadParameters, 0, e.ErrorFlags, ""};
    } catch (const EEquation& e) {
        return {TManualFitOutcome::NoEquation, 0, 0, e.Message()};
    }
}

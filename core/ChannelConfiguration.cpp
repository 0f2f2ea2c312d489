/*
 * Answers which equation a channel uses and fits a manual one to two calibration points.
 * CalculateEquation turns the X texts into readings, FitCalibration checks all four values and
 * throws on any fault, and FitEquation searches the whole multipliers and stores the best equation
 * with its description. The getters read those stored numbers only while CalcType is ctManual and
 * otherwise take them from constant tables, so a fit changes nothing they answer until the caller
 * sets that type.
 */
#include "ChannelConfiguration.h"

#include "TextConversion.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>

// One row of value = (Multiplier * reading + Offset) / Divisor. The header only declares the type,
// so its layout can change without touching other code. Divisor must not be 0.
struct TEquation {
    const char* Description;
    int32_t Multiplier, Offset, Divisor;
};

namespace {

// Differences this small count as zero, which keeps the fit from dividing by a value that is only
// rounding noise.
constexpr double Epsilon = 1e-5;
// The largest unsigned 16-bit number. Signs do not use up any of it, because the setup string
// carries them in a byte of their own.
constexpr double MaxMagnitude = 65535;
// Marks "nothing found". It cannot be mistaken for a result, since fitted multipliers stay within
// 65535 either way.
constexpr int32_t NoEquation = std::numeric_limits<int32_t>::max();
constexpr const char* InvalidCalcType = QT_TRANSLATE_NOOP("Core", "Error! Invalid calculation type!");

constexpr TEquation RawEquation{QT_TRANSLATE_NOOP("Core", "Raw ADC Value"), 1, 0, 1};
// Passes the reading through unchanged and carries the error text as its description, so an
// unknown code shows up in words rather than as an exception from a getter.
constexpr TEquation InvalidEquation{InvalidCalcType, 1, 0, 1};

// A fitted calibration in `pattern`'s words: the sensor range from `x1` to `x2` and the values from `y1`
// to `y2`, the ends of each set apart alike ("[0,500; 4,500] volts --> [0; 100]" with a decimal comma).
TText FitText(const char* pattern, const std::string& x1, const std::string& x2, int32_t y1, int32_t y2,
              std::string_view decimalSeparator)
{
    const std::string between = ListSeparator(decimalSeparator);
    return Composed(pattern, {Plain(x1 + between + x2), Plain(std::to_string(y1) + between + std::to_string(y2))});
}

// The maker's equations of the voltage channels, indexed by calculation type 0 to 4.
constexpr std::array<TEquation, 5> VoltageEquations{{
    RawEquation,
    {QT_TRANSLATE_NOOP("Core", "Sensor voltage (mVolts)"), 44, 0, 9},
    {QT_TRANSLATE_NOOP("Core", "Standard temperature (Kelvin)"), -50, 50971, 117},
    {QT_TRANSLATE_NOOP("Core", "Standard pressure (mbar)"), 67, -6839, 54},
    {QT_TRANSLATE_NOOP("Core", "Standard humidity (%RH)"), 60, -9768, 359},
}};

constexpr TEquation RawFrequencyEquation{QT_TRANSLATE_NOOP("Core", "Raw Frequency"), 1, 0, 1};

const TEquation& VoltageEquation(int32_t calcType)
{
    // CalcType may hold any 32-bit value, so both ends are checked before indexing. Within range,
    // type 1 at the top reading 1023 gives 44 * 1023 / 9, about 5001 mV.
    if (calcType >= 0 && calcType < static_cast<int32_t>(VoltageEquations.size()))
        return VoltageEquations[calcType];
    return InvalidEquation;
}

const TEquation& FrequencyEquation(int32_t calcType)
{
    return calcType == ctRaw ? RawFrequencyEquation : InvalidEquation;
}

} // namespace

void TDoubleSpan::SetSpan(double a, double b)
{
    // Sorting the ends lets the fit write its bounds without caring about sign: for a slope of -2
    // the pair (-2, -131070) becomes Low -131070 and High -2.
    Low = std::min(a, b);
    High = std::max(a, b);
}

// Keeps the higher Low and the lower High. [1, 5] with [7, 9] leaves Low 7 and High 5, which the
// search loop treats as no candidates.
void TDoubleSpan::Intersect(const TDoubleSpan& other)
{
    if (other.Low > Low)
        Low = other.Low;
    if (other.High < High)
        High = other.High;
}

TText TBaseChannelConfig::Description() const
{
    return CalcType == ctManual ? ManualDescription : Composed(BuiltInEquation().Description);
}

std::string TBaseChannelConfig::GetDescription() const
{
    return Description().English();
}

// This getter and the two below follow the same rule. The stored manual numbers are not cleared
// under a built-in type, so switching back to ctManual brings them back.
int32_t TBaseChannelConfig::GetMultiplier() const
{
    return CalcType == ctManual ? Multiplier : BuiltInEquation().Multiplier;
}

int32_t TBaseChannelConfig::GetOffset() const
{
    return CalcType == ctManual ? Offset : BuiltInEquation().Offset;
}

int32_t TBaseChannelConfig::GetDivisor() const
{
    return CalcType == ctManual ? Divisor : BuiltInEquation().Divisor;
}

// The copy operations are deleted, so this is the way to copy a channel; a field added to the
// class must be added here too, or copies will silently keep their old value.
void TBaseChannelConfig::Assign(const TBaseChannelConfig& source)
{
    ChannelNumber = source.ChannelNumber;
    Multiplier = source.Multiplier;
    Offset = source.Offset;
    Divisor = source.Divisor;
    X1 = source.X1;
    X2 = source.X2;
    Y1 = source.Y1;
    Y2 = source.Y2;
    ManualDescription = source.ManualDescription;
    CalcType = source.CalcType;
    Used = source.Used;
    Record = source.Record;
}

TCalibrationRecord TBaseChannelConfig::RecordInForce() const
{
    return CalcType == ctManual ? Record : TCalibrationRecord{};
}

double TBaseChannelConfig::FitCalibration(std::optional<double> x1, std::optional<double> x2, double topReading,
                                          const std::function<TText(int32_t, int32_t)>& describe)
{
    // Every text is checked, so that the flags name every fault at once.
    uint16_t flags = 0;
    if (!x1)
        flags |= cfX1NotNumber;
    else {
        if (*x1 < 0) flags |= cfX1Negative;
        if (*x1 > topReading) flags |= cfX1AboveRange;
    }
    if (!x2)
        flags |= cfX2NotNumber;
    else {
        // FitEquation divides by x2, so a value of zero or nearly zero has to be refused here.
        if (*x2 < 0 || std::fabs(*x2) <= Epsilon) flags |= cfX2NotPositive;
        if (*x2 > topReading) flags |= cfX2AboveRange;
    }
    const auto y1 = TextToInt(Y1);
    const auto y2 = TextToInt(Y2);
    const auto checkY = [&flags](std::optional<int32_t> y, uint16_t notInteger, uint16_t tooLow, uint16_t tooHigh) {
        if (!y)
            flags |= notInteger;
        else {
            // Below 0 no equation can fit: the numerator at that end would be negative.
            if (*y < 0) flags |= tooLow;
            if (*y > MaxMagnitude) flags |= tooHigh;
        }
    };
    checkY(y1, cfY1NotInteger, cfY1TooLow, cfY1TooHigh);
    checkY(y2, cfY2NotInteger, cfY2TooLow, cfY2TooHigh);
    // 0x0333 gathers the six bits of X1 and X2. The order is judged only when none is set, because
    // an empty optional must not be read. Ends that coincide would make the slope a division by
    // zero.
    if (!(flags & 0x0333) && (*x2 < *x1 || std::fabs(*x2 - *x1) <= Epsilon))
        flags |= cfXOrder;
    // 0x0CCC does the same for Y1 and Y2. Equal values would give a slope of 0, by which the fit
    // divides.
    if (!(flags & 0x0CCC) && *y1 == *y2)
        flags |= cfYEqual;
    if (flags)
        throw ECalcParameters(flags);

    // `describe` runs only now, with no flag set, so the texts its closure reads are known to have
    // converted.
    return FitEquation(*x1, *x2, *y1, *y2, describe(*y1, *y2));
}

double TBaseChannelConfig::FitEquation(double x1, double x2, int32_t y1, int32_t y2, TText description)
{
    // The line through both points. Readings 0 to 1000 for values 0 to 500 give s = 0.5 and b = 0;
    // the search then ends at multiplier 1, offset 0, divisor 2.
    const double s = (double(y2) - double(y1)) / (x2 - x1);
    const double b = y1 - s * x1;

    // Each interval bounds the multiplier M so that one number of the sonde's equation stays
    // within 16 bits: M itself, M times the top reading, the offset M*b/s, the divisor M/s, and the
    // numerator at both ends of the sensor range.
    const TDoubleSpan multiplierSpan(-MaxMagnitude, MaxMagnitude);
    // `t` is the numerator per unit of M at one sensor end, so M * t must lie in 0 to 65535. Where
    // t is about 0 the numerator is too, and that end sets no bound.
    const auto numeratorSpan = [&](double t) {
        return std::fabs(t) <= Epsilon ? multiplierSpan : TDoubleSpan(0, MaxMagnitude / t);
    };
    TDoubleSpan allowed(multiplierSpan);
    allowed.Intersect(TDoubleSpan(-MaxMagnitude / x2, MaxMagnitude / x2));
    allowed.Intersect(std::fabs(b) <= Epsilon ? multiplierSpan
                                              : TDoubleSpan(-MaxMagnitude * s / b, MaxMagnitude * s / b));
    // Keeps the divisor M/s between 1 and 65535, which gives M the sign of the slope and rules out
    // a zero divisor.
    allowed.Intersect(TDoubleSpan(s, MaxMagnitude * s));
    allowed.Intersect(numeratorSpan(b / s + x1));
    allowed.Intersect(numeratorSpan(b / s + x2));

    Multiplier = Offset = Divisor = NoEquation;
    double bestError = NoEquation;
    // The first candidate in ascending order keeps its place on a tie.
    for (double m = std::ceil(allowed.Low); m <= std::floor(allowed.High); ++m) {
        const double offset = RoundHalfEven(m * b / s);
        const double divisor = RoundHalfEven(m / s);
        // Only the slope is scored; the rounding of the offset does not count. For s = 0.3, m = 1
        // gives divisor 3 and an error of 0.033, while m = 3 gives divisor 10 and practically
        // none.
        const double error = std::fabs(s - m / divisor);
        if (error < bestError) { // a NaN error never wins
            Multiplier = static_cast<int32_t>(m);
            Offset = static_cast<int32_t>(offset);
            Divisor = static_cast<int32_t>(divisor);
            bestError = error;
        }
    }
    // Reached without a candidate when the interval is empty or holds no whole number, such as 0.2
    // to 0.8.
    if (Multiplier == NoEquation)
        throw EEquation();
    ManualDescription = std::move(description);
    return bestError;
}

const TEquation& TVoltageChannelConfig::BuiltInEquation() const
{
    return VoltageEquation(CalcType);
}

double TVoltageChannelConfig::CalculateEquation(std::string_view decimalSeparator)
{
    const auto volts1 = TextToDecimal(X1, decimalSeparator);
    const auto volts2 = TextToDecimal(X2, decimalSeparator);
    // An unreadable text stays empty so that FitCalibration can flag it. Readings are not rounded:
    // 2.5 V becomes 511.5.
    const auto toReading = [](std::optional<double> volts) -> std::optional<double> {
        if (!volts)
            return std::nullopt;
        return ReadingOfVolts(*volts);
    };
    return FitCalibration(toReading(volts1), toReading(volts2), TopReading, [&](int32_t y1, int32_t y2) {
        return FitText(QT_TRANSLATE_NOOP("Core", "[%1] volts --> [%2]"), FormatDecimal(*volts1, 3, decimalSeparator),
                       FormatDecimal(*volts2, 3, decimalSeparator), y1, y2, decimalSeparator);
    });
}

const TEquation& TFrequencyChannelConfig::BuiltInEquation() const
{
    return FrequencyEquation(CalcType);
}

// Hertz are already readings, so nothing is scaled; an empty optional stays empty when it is
// widened to double.
double TFrequencyChannelConfig::CalculateEquation(std::string_view decimalSeparator)
{
    const auto hz1 = TextToInt(X1);
    const auto hz2 = TextToInt(X2);
    return FitCalibration(hz1, hz2, TopReading, [&](int32_t y1, int32_t y2) {
        return FitText(QT_TRANSLATE_NOOP("Core", "[%1] Hz --> [%2]"), std::to_string(*hz1), std::to_string(*hz2), y1, y2,
                       decimalSeparator);
    });
}

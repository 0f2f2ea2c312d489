/*
 * Checks what a channel's integer equation, (multiplier x reading + offset) / divisor, sends at
 * every converter reading and how far that lies from the calibration line. Calibrated builds a
 * manual channel, CalculateEquation fits its equation, and ChannelBudget then works out the
 * budget, so the fit has to come before the budget. ExpectMatchesReference compares that budget
 * point by point with Reference, which calculates each reading separately. Other tests hand
 * equations straight to CalibrationBudget for the edge cases, or pin the sentences BudgetLines
 * makes of a budget.
 */
#include "CalibrationBudget.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

// The channel comes back without a fitted equation; the caller runs CalculateEquation with the
// decimal separator its texts use, "." for "0.5" or "," for "0,5".
std::unique_ptr<TBaseChannelConfig> Calibrated(TChannelKind kind, const char* x1, const char* x2, const char* y1,
                                               const char* y2)
{
    std::unique_ptr<TBaseChannelConfig> config;
    if (kind == TChannelKind::Voltage)
        config = std::make_unique<TVoltageChannelConfig>();
    else
        config = std::make_unique<TFrequencyChannelConfig>();
    // The four texts count only for a manual channel, so without this type the budget would have
    // no line.
    config->CalcType = ctManual;
    config->X1 = x1;
    config->X2 = x2;
    config->Y1 = y1;
    config->Y2 = y2;
    return config;
}

// ---- The reference: every reading worked out on its own, in long double and by hand-made division ----

// Truncation toward zero written out by magnitudes, not by C++'s operator.
long long TruncatedQuotient(long long numerator, long long divisor)
{
    // For -3887 / 311 the magnitudes give 3887 / 311 = 12, and the sign put back makes -12, where
    // rounding down would give -13. The divisor must not be 0.
    const unsigned long long q = static_cast<unsigned long long>(std::llabs(numerator)) /
                                 static_cast<unsigned long long>(std::llabs(divisor));
    return (numerator < 0) != (divisor < 0) ? -static_cast<long long>(q) : static_cast<long long>(q);
}

// Sent and Deviation are indexed by reading. Both largest values stay empty without a line, and
// LargestInSpan also when no whole reading lies within the calibration.
struct TReference {
    std::vector<long long> Sent;
    std::vector<long double> Deviation; // empty without a line
    std::optional<TReadingSpan> Representable;
    std::optional<long double> LargestInSpan, LargestOverall; // magnitudes
};

TReference Reference(TChannelKind kind, const TEquationNumbers& e, const std::optional<TCalibrationLine>& line)
{
    // The top reading is included, so there are 1024 points for a voltage channel and 25001 for a
    // frequency channel.
    const int top = kind == TChannelKind::Voltage ? 1023 : 25000;
    TReference ref;
    for (int r = 0; r <= top; ++r) {
        // The cast makes the product and the sum 64 bits wide; in 32 bits a large multiplier or
        // offset could overflow at the high readings.
        const long long numerator = static_cast<long long>(e.Multiplier) * r + e.Offset;
        ref.Sent.push_back(TruncatedQuotient(numerator, e.Divisor));
        // The limit applies to the numerator before the division, not to the value sent: -11 / 311
        // sends 0, yet its reading is not representable.
        if (numerator >= 0 && numerator <= 65535) {
            if (!ref.Representable) {
                ref.Representable = TReadingSpan{r, r};
            } else {
                // The numerator rises or falls steadily with the reading, so the readings within
                // the limits form one run, and a first and a last are enough to describe it. A gap
                // would break that assumption and is reported.
                EXPECT_EQ(ref.Representable->Last, r - 1) << "representable readings with a gap before " << r;
                ref.Representable->Last = r;
            }
        }
        if (line) {
            // X1 and X2 are in readings, not volts, and must differ. On the line from 100 Hz to
            // 20000 Hz and 0 to 1000, reading 19999 gives 1000 x 19899 / 19900 = 999.95. The cast
            // keeps the arithmetic in long double.
            const long double value =
                line->Y1 + (static_cast<long double>(line->Y2) - line->Y1) * (r - line->X1) / (line->X2 - line->X1);
            // Sent minus line, so a negative deviation means that too little is sent: 994 - 999.95
            // = -5.95.
            const long double deviation = ref.Sent.back() - value;
            ref.Deviation.push_back(deviation);
            const auto larger = [&](std::optional<long double>& largest) {
                if (!largest || std::fabs(deviation) > *largest)
                    largest = std::fabs(deviation);
            };
            larger(ref.LargestOverall);
            // X1 and X2 come from texts converted to readings, so rounding may put them a hair off
            // a whole number. The tolerance keeps the reading at either end in the span. X1 has to
            // be the smaller one.
            if (r >= line->X1 - 1e-9 && r <= line->X2 + 1e-9)
                larger(ref.LargestInSpan);
        }
    }
    return ref;
}

// The budget holds every reading as the reference works it out.
void ExpectMatchesReference(const TCalibrationBudget& budget)
{
    // The reference starts from the budget's own equation and line, so a wrong fit would pass
    // here; the tests of worked fits compare the equation separately. The divisor must not be 0,
    // because the reference divides by it.
    const TReference ref = Reference(budget.Kind, budget.Equation, budget.Line);
    // The loop below indexes both arrays with one counter, so their sizes have to agree first.
    ASSERT_EQ(budget.Points.size(), ref.Sent.size());
    EXPECT_EQ(budget.RepresentableSpan, ref.Representable);
    EXPECT_DOUBLE_EQ(budget.Resolution, double(budget.Equation.Multiplier) / budget.Equation.Divisor);
    // One converter step is 5 / 1023 V, so reading 103 stands for 0.503 V; a frequency reading is
    // already in Hz.
    const double volts = budget.Kind == TChannelKind::Voltage ? 5.0 / 1023 : 1.0;
    // The checks inside are assertions, so the first wrong reading ends the comparison instead of
    // up to 25001 readings each reporting a failure.
    for (std::size_t r = 0; r < ref.Sent.size(); ++r) {
        const TBudgetPoint& p = budget.Points[r];
        SCOPED_TRACE("reading " + std::to_string(r));
        ASSERT_EQ(p.Reading, static_cast<int32_t>(r));
        ASSERT_EQ(p.Sent, ref.Sent[r]);
        ASSERT_NEAR(p.Input, r * volts, 1e-12);
        ASSERT_NEAR(p.Exact, (double(budget.Equation.Multiplier) * r + budget.Equation.Offset) / budget.Equation.Divisor,
                    1e-9);
        // The span is tested for presence first; when no reading is representable, every point has
        // to say so.
        ASSERT_EQ(p.Representable, ref.Representable && static_cast<int32_t>(r) >= ref.Representable->First &&
                                       static_cast<int32_t>(r) <= ref.Representable->Last);
        if (budget.Line) {
            ASSERT_NEAR(p.Deviation, static_cast<double>(ref.Deviation[r]), 1e-7);
            ASSERT_NEAR(p.Line, p.Sent - p.Deviation, 1e-9);
        } else {
            // Without a line a deviation has no meaning and is marked by NaN rather than 0, which
            // would read as a perfect match.
            ASSERT_TRUE(std::isnan(p.Deviation));
        }
    }
    if (!budget.Line) {
        EXPECT_FALSE(budget.OverWholeRange);
        EXPECT_FALSE(budget.InCalibratedSpan);
        return;
    }
    // The largest deviations: as large as the reference's, at a reading where the reference has it, and
    // its count is the sent value's distance from the line rounded.
    const auto expectLargest = [&](const std::optional<TLargestDeviation>& found, std::optional<long double> want) {
        // Both have to be present or both absent: a calibration between two neighbouring readings
        // has no largest deviation in its span.
        ASSERT_EQ(found.has_value(), want.has_value());
        if (!found)
            return;
        EXPECT_NEAR(std::fabs(found->Value), static_cast<double>(*want), 1e-7);
        // The deviation is looked up at the reading the budget names, not at one fixed reading, so
        // where several readings share the largest magnitude any of them is accepted.
        EXPECT_NEAR(found->Value, static_cast<double>(ref.Deviation[found->Reading]), 1e-7);
        const long double line = ref.Sent[found->Reading] - ref.Deviation[found->Reading];
        // Counts keeps the sign and is a whole number, so it may differ from the exact distance by
        // up to a half: -5.95 becomes -6. The small extra allows for rounding at exactly a half.
        EXPECT_NEAR(static_cast<double>(found->Counts), static_cast<double>(ref.Sent[found->Reading] - line), 0.5 + 1e-9);
    };
    expectLargest(budget.OverWholeRange, ref.LargestOverall);
    expectLargest(budget.InCalibratedSpan, ref.LargestInSpan);
    if (budget.InCalibratedSpan) {
        EXPECT_GE(budget.InCalibratedSpan->Reading, budget.Line->X1 - 1e-9);
        EXPECT_LE(budget.InCalibratedSpan->Reading, budget.Line->X2 + 1e-9);
    }
}

// The four texts are the calibration as entered; Equation and Representable are the results
// expected from it.
struct TWorkedFit {
    const char* Name;
    TChannelKind Kind;
    const char *X1, *X2, *Y1, *Y2;
    TEquationNumbers Equation;
    std::optional<TReadingSpan> Representable;
};

// The worked fits of the calibration rules, each with the readings its numerator keeps within 0..65535
// worked out by hand: 38 r - 3887 >= 0 from r = 103 on; -61 r + 62403 <= 65535 everywhere; 1 Hz x r - 100
// >= 0 from 100 Hz on.
const TWorkedFit WorkedFits[] = {
    {"volts 0..5 to 0..1023", TChannelKind::Voltage, "0", "5", "0", "1023", {1, 0, 1}, TReadingSpan{0, 1023}},
    {"volts 0..5 to 0..5000", TChannelKind::Voltage, "0", "5", "0", "5000", {44, 0, 9}, TReadingSpan{0, 1023}},
    {"volts 0.5..4.5 to 0..100", TChannelKind::Voltage, "0.5", "4.5", "0", "100", {38, -3887, 311},
     TReadingSpan{103, 1023}},
    {"volts 0..5 to 100..0", TChannelKind::Voltage, "0", "5", "100", "0", {-61, 62403, 624}, TReadingSpan{0, 1023}},
    {"hz 0..1000 to 1000..0", TChannelKind::Frequency, "0", "1000", "1000", "0", {-65, 65000, 65},
     TReadingSpan{0, 1000}},
    {"hz 100..20000 to 0..1000", TChannelKind::Frequency, "100", "20000", "0", "1000", {1, -100, 20},
     TReadingSpan{100, 25000}},
};

} // namespace

TEST(CalibrationBudget, WorkedFitsMatchTheReferenceAtEveryReading)
{
    for (const TWorkedFit& fit : WorkedFits) {
        SCOPED_TRACE(fit.Name);
        const auto config = Calibrated(fit.Kind, fit.X1, fit.X2, fit.Y1, fit.Y2);
        config->CalculateEquation(".");
        const TCalibrationBudget budget = ChannelBudget(*config, ".");
        // Asserted before the comparison with the reference, which would accept whatever equation
        // the budget holds.
        ASSERT_EQ(budget.Equation, fit.Equation);
        ASSERT_TRUE(budget.Line);
        EXPECT_EQ(budget.RepresentableSpan, fit.Representable);
        ExpectMatchesReference(budget);
    }
}

// Seeded, so that a failure names a fit that fails again.
TEST(CalibrationBudget, RandomFitsMatchTheReferenceAtEveryReading)
{
    std::mt19937 random(38);
    int fitted = 0;
    // Draws that are skipped use up one of the 200 tries but do not count as fitted, so the loop
    // ends even if few calibrations can be fitted.
    for (int k = 0; k < 200 && fitted < 60; ++k) {
        const bool voltage = k % 2 == 0;
        const TChannelKind kind = voltage ? TChannelKind::Voltage : TChannelKind::Frequency;
        const int top = voltage ? 5000 : 25000; // millivolts or Hz
        std::uniform_int_distribution<int> x(0, top), y(0, voltage ? 3000 : 65535);
        int x1 = x(random), x2 = x(random);
        // Two equal inputs define no line, since its slope would divide by X2 - X1 = 0.
        if (x1 == x2)
            continue;
        // The inputs are put in rising order because the span checks read X1 as the lower end. The
        // outputs stay as drawn, so falling lines are tried too.
        if (x1 > x2)
            std::swap(x1, x2);
        const int y1 = y(random), y2 = y(random);
        if (y1 == y2)
            continue;
        // Voltages are drawn in millivolts and written in volts: 3700 becomes "3.700000".
        // Frequencies stay whole numbers.
        const auto text = [voltage](int v) { return voltage ? std::to_string(v / 1000.0) : std::to_string(v); };
        const std::string t[] = {text(x1), text(x2), std::to_string(y1), std::to_string(y2)};
        const auto config = Calibrated(kind, t[0].c_str(), t[1].c_str(), t[2].c_str(), t[3].c_str());
        try {
            // An EEquation means that no equation was found for this calibration, which is an
            // allowed outcome and only skips the draw; any other exception fails the test.
            config->CalculateEquation(".");
        } catch (const EEquation&) {
            continue;
        }
        ++fitted;
        SCOPED_TRACE(t[0] + " " + t[1] + " " + t[2] + " " + t[3]);
        const TCalibrationBudget budget = ChannelBudget(*config, ".");
        ASSERT_TRUE(budget.Line);
        // The fit keeps the numerator within 0..65535 at both calibration points.
        ASSERT_TRUE(budget.RepresentableSpan);
        // The span may be missing: two inputs 2 mV apart are closer than one converter step of
        // about 4.9 mV and may have no whole reading between them.
        if (budget.CalibratedSpan) {
            EXPECT_LE(budget.RepresentableSpan->First, budget.CalibratedSpan->First);
            EXPECT_GE(budget.RepresentableSpan->Last, budget.CalibratedSpan->Last);
        }
        ExpectMatchesReference(budget);
    }
    // Without this the test would pass even if nearly every draw were skipped and hardly anything
    // compared.
    EXPECT_GE(fitted, 40) << "too few random calibrations fitted to judge the budget";
}

// The maker's equations: no calibration line, and the readings where their numerator leaves 0..65535
// (50971 - 50 r < 0 above 1019; 67 r - 6839 >= 0 from 103; 60 r - 9768 >= 0 from 163).
TEST(CalibrationBudget, StandardEquationsHaveTheirRepresentableReadings)
{
    struct Row {
        int32_t CalcType;
        TReadingSpan Span;
    };
    const Row rows[] = {
        {ctRaw, {0, 1023}},
        {ctSensorVoltage, {0, 1023}},
        {ctStandardTemperature, {0, 1019}},
        {ctStandardPressure, {103, 1023}},
        {ctStandardHumidity, {163, 1023}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.CalcType);
        TVoltageChannelConfig config;
        config.CalcType = row.CalcType;
        config.X1 = "0"; // calibration texts count only for a manual channel
        config.X2 = "5";
        config.Y1 = "0";
        config.Y2 = "1";
        const TCalibrationBudget budget = ChannelBudget(config, ".");
        EXPECT_FALSE(budget.Line);
        // At the upper end of the temperature equation, reading 1019 leaves a numerator of 50971 -
        // 50950 = 21, while 1020 would leave -29.
        EXPECT_EQ(budget.RepresentableSpan, row.Span);
        ExpectMatchesReference(budget);
    }
    // A frequency channel left at its defaults sends the reading itself, so its 25001 points run
    // from 0 to 25000 unchanged.
    TFrequencyChannelConfig raw;
    const TCalibrationBudget frequency = ChannelBudget(raw, ".");
    EXPECT_EQ(frequency.Points.size(), 25001u);
    EXPECT_EQ(frequency.RepresentableSpan, (TReadingSpan{0, 25000}));
    EXPECT_EQ(frequency.Points[25000].Sent, 25000);
}

// Below the representable readings the numerator is negative: the sonde's division truncates toward
// zero there, so 38 x 0 - 3887 over 311 (-12.498) sends -12, not -13.
TEST(CalibrationBudget, SentValueTruncatesTowardZero)
{
    const TEquationNumbers e{38, -3887, 311};
    EXPECT_EQ(SentValue(e, 0), -12);
    EXPECT_EQ(SentValue(e, 102), 0);   // -11 / 311
    EXPECT_EQ(SentValue(e, 103), 0);   // 27 / 311
    EXPECT_EQ(SentValue(e, 1023), 112); // 34987 / 311 = 112.498
    // Readings 102 and 103 both send 0, but 38 x 102 - 3887 = -11 is below the limit and 38 x 103
    // - 3887 = 27 is not, so the value sent cannot tell them apart.
    EXPECT_FALSE(Representable(e, 102));
    EXPECT_TRUE(Representable(e, 103));
    // The upper limit itself still counts: 65535 is representable and 65536, one reading later, is
    // not.
    EXPECT_TRUE(Representable({1, 65535, 1}, 0));
    EXPECT_FALSE(Representable({1, 65535, 1}, 1));
    EXPECT_EQ(SentValue({-50, 50971, 117}, 1023), -1); // -179 / 117
}

TEST(CalibrationBudget, NoEquationHoldsAtEveryReadingWhenItDividesByZero)
{
    // A zero divisor still yields a budget with its points, each marked unusable, instead of an
    // exception. The reference is not used here because it would divide by 0 itself.
    const TCalibrationBudget budget = CalibrationBudget(TChannelKind::Voltage, {5, 0, 0});
    EXPECT_FALSE(budget.Divides());
    EXPECT_FALSE(budget.RepresentableSpan);
    for (const TBudgetPoint& p : budget.Points) {
        ASSERT_FALSE(p.Representable);
        ASSERT_TRUE(std::isnan(p.Exact));
    }
    const auto lines = BudgetLines(budget, ".");
    // The other sentences would all rest on a division, so the one that says it is impossible
    // stands alone.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].English(), "Sent: nothing defined; (5 x reading + 0) / 0 divides by 0");
}

// A multiplier of 0 represents every reading or none, by its offset alone.
TEST(CalibrationBudget, RepresentableReadingsOfEdgeEquations)
{
    struct Row {
        TChannelKind Kind;
        TEquationNumbers Equation;
        std::optional<TReadingSpan> Span;
    };
    // The bounds come from the numerator at the edges. For 3 r - 5, reading 2 gives 1 and 21846
    // gives 65533, while 21847 would give 65536. For -3 r + 65540, reading 1 gives 65537, too
    // large, 2 gives 65534, and 21846 gives 2, the last one not negative.
    const Row rows[] = {
        {TChannelKind::Voltage, {0, 7, 1}, TReadingSpan{0, 1023}},
        {TChannelKind::Voltage, {0, -1, 1}, std::nullopt},
        {TChannelKind::Voltage, {0, 65536, 1}, std::nullopt},
        {TChannelKind::Voltage, {65535, 0, 1}, TReadingSpan{0, 1}},
        {TChannelKind::Voltage, {-1, 1100, 1}, TReadingSpan{0, 1023}},
        {TChannelKind::Voltage, {-1, 500, 1}, TReadingSpan{0, 500}},
        {TChannelKind::Frequency, {3, -5, 1}, TReadingSpan{2, 21846}},
        {TChannelKind::Frequency, {-3, 65540, 1}, TReadingSpan{2, 21846}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(EquationText(row.Equation));
        const TCalibrationBudget budget = CalibrationBudget(row.Kind, row.Equation);
        EXPECT_EQ(budget.RepresentableSpan, row.Span);
        ExpectMatchesReference(budget);
    }
}

TEST(CalibrationBudget, EquationTexts)
{
    EXPECT_EQ(EquationText({38, -3887, 311}), "(38 x reading - 3887) / 311");
    EXPECT_EQ(EquationText({-50, 50971, 117}), "(-50 x reading + 50971) / 117");
    EXPECT_EQ(EquationText({44, 0, 9}), "(44 x reading + 0) / 9");
    // The magnitude of the smallest 32-bit number, 2147483648, does not fit in 32 bits, so the
    // text cannot come from simply negating the offset in that type. The test writes it as a
    // difference because the literal 2147483648 would not be an int.
    EXPECT_EQ(EquationText({1, -2147483647 - 1, 1}), "(1 x reading - 2147483648) / 1");
}

TEST(CalibrationBudget, ReadingOfInputIsTheNearestReadingWithinTheRange)
{
    struct Row {
        TChannelKind Kind;
        double Input;
        int32_t Reading;
    };
    // Inputs beyond either end are held at the end, so 7 V reads as 1023 and -0.2 V as 0, and NaN
    // gives 0. The frequency 2300.5 is a half as well and goes to the even 2300.
    const Row rows[] = {
        {TChannelKind::Voltage, 0.3, 61},   // 61.38 steps
        {TChannelKind::Voltage, 2.5, 512},  // 511.5: the half goes to the even neighbour
        {TChannelKind::Voltage, 5.0, 1023}, {TChannelKind::Voltage, 7.0, 1023},
        {TChannelKind::Voltage, -0.2, 0},   {TChannelKind::Voltage, std::nan(""), 0},
        {TChannelKind::Frequency, 2300.5, 2300}, {TChannelKind::Frequency, 30000, 25000},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Input);
        EXPECT_EQ(ReadingOfInput(row.Kind, row.Input), row.Reading);
    }
}

// The calibrated span holds only whole readings: 0.5 V to 4.5 V are readings 102.3 to 920.7.
TEST(CalibrationBudget, CalibratedSpanIsTheWholeReadingsWithinTheCalibration)
{
    const auto config = Calibrated(TChannelKind::Voltage, "0.5", "4.5", "0", "100");
    config->CalculateEquation(".");
    const TCalibrationBudget budget = ChannelBudget(*config, ".");
    // The ends are rounded inwards, 102.3 up to 103 and 920.7 down to 920, so no reading outside
    // the calibration is counted.
    EXPECT_EQ(budget.CalibratedSpan, (TReadingSpan{103, 920}));

    // 0.5 V to 0.503 V lie between readings 102 and 103: no whole reading in the calibration.
    const TCalibrationLine narrow{102.3, 102.9, 0, 100};
    // The line is given directly in readings, without a channel or a fit. Its span holds no whole
    // reading, yet the line extends over the whole range, so only the overall deviation exists.
    const TCalibrationBudget between = CalibrationBudget(TChannelKind::Voltage, {1, 0, 1}, narrow);
    EXPECT_FALSE(between.CalibratedSpan);
    EXPECT_FALSE(between.InCalibratedSpan);
    EXPECT_TRUE(between.OverWholeRange);
}

TEST(CalibrationBudget, LinesOfAManualVoltageChannel)
{
    const auto config = Calibrated(TChannelKind::Voltage, "0,5", "4,5", "0", "100");
    // The same separator has to go to the fit, the budget and the sentences: the first two read
    // the texts with it, and the last writes its numbers with it.
    config->CalculateEquation(",");
    std::vector<std::string> lines;
    for (const TText& line : BudgetLines(ChannelBudget(*config, ","), ","))
        lines.push_back(line.English());
    // The last two sentences name the same reading because the largest deviation of the whole
    // range lies within the calibration; both are still written.
    const std::vector<std::string> expected{
        "Sent: (38 x reading - 3887) / 311, the division truncated toward zero",
        "Resolution: 0,1222 per converter step",
        "Representable: readings 103 to 1023 (0,503 V to 5,000 V); the others are outside what the equation "
        "can represent",
        // 38 x 757 - 3887 = 24879 sends 79 where the line says 79.998.
        "Largest deviation from the calibration line over 0,500 V to 4,500 V: -0,998 at reading 757 (3,700 V), 1 count",
        "Largest deviation over the whole range: -0,998 at reading 757 (3,700 V), 1 count",
    };
    EXPECT_EQ(lines, expected);
}

TEST(CalibrationBudget, LinesOfAFrequencyChannel)
{
    const auto config = Calibrated(TChannelKind::Frequency, "100", "20000", "0", "1000");
    config->CalculateEquation(".");
    std::vector<std::string> lines;
    for (const TText& line : BudgetLines(ChannelBudget(*config, "."), "."))
        lines.push_back(line.English());
    // Outside the calibration the error keeps growing: 24999 Hz sends 24899 / 20 = 1244 where the
    // line says 1251.206. At 25000 Hz the division comes out even at 1245, so the deviation there
    // is smaller, -6.256.
    const std::vector<std::string> expected{
        "Sent: (1 x reading - 100) / 20, the division truncated toward zero",
        "Resolution: 0.0500 per Hz",
        "Representable: 100 Hz to 25000 Hz; the other frequencies are outside what the equation can represent",
        // The slope 1/20 falls short of the line's 1000/19900 by 0.000251 per Hz, which the fit accepts, yet
        // over 19900 Hz that is 5 units, and the truncation adds almost one more: (19999 - 100) / 20 sends 994
        // where the line says 999.95.
        "Largest deviation from the calibration line over 100 Hz to 20000 Hz: -5.950 at 19999 Hz, 6 counts",
        "Largest deviation over the whole range: -7.206 at 24999 Hz, 7 counts",
    };
    EXPECT_EQ(lines, expected);

    TFrequencyChannelConfig raw;
    std::vector<std::string> rawLines;
    for (const TText& line : BudgetLines(ChannelBudget(raw, "."), "."))
        rawLines.push_back(line.English());
    // A raw channel has no calibration line, so the two sentences about deviations are left out,
    // and a span that covers the full range is worded as every frequency.
    EXPECT_EQ(rawLines, (std::vector<std::string>{"Sent: (1 x reading + 0) / 1, the division truncated toward zero",
                                                  "Resolution: 1.0000 per Hz",
                                                  "Representable: every frequency, 0 Hz to 25000 Hz"}));
}

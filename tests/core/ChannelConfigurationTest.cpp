#include "ChannelConfiguration.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

namespace {

using k5test::Fields;
using k5test::FillWithJunk;

constexpr int32_t NoEquation = std::numeric_limits<int32_t>::max();
constexpr const char* Invalid = "Error! Invalid calculation type!";

enum class TKind { Voltage, Frequency };

std::unique_ptr<TBaseChannelConfig> Make(TKind kind)
{
    if (kind == TKind::Voltage)
        return std::make_unique<TVoltageChannelConfig>();
    return std::make_unique<TFrequencyChannelConfig>();
}

// A configuration of `kind` whose every field holds junk, then the calibration texts of `row`.
template <typename Row>
std::unique_ptr<TBaseChannelConfig> MakeCalibrated(const Row& row)
{
    auto config = Make(row.Kind);
    FillWithJunk(*config);
    config->X1 = row.X1;
    config->X2 = row.X2;
    config->Y1 = row.Y1;
    config->Y2 = row.Y2;
    return config;
}

const char* Name(TKind kind) { return kind == TKind::Voltage ? "voltage" : "frequency"; }

// ---- Built-in equations -------------------------------------------------------------------------

TEST(ChannelConfig, StartsRawWithDefaultFields)
{
    for (const TKind kind : {TKind::Voltage, TKind::Frequency}) {
        SCOPED_TRACE(Name(kind));
        const auto config = Make(kind);
        EXPECT_EQ(Fields(*config), std::make_tuple(std::string(), 1, 0, 1, std::string(), std::string(), std::string(),
                                                   std::string(), TText(), int32_t{ctRaw}, false));
        EXPECT_EQ(config->GetDescription(), kind == TKind::Voltage ? "Raw ADC Value" : "Raw Frequency");
        EXPECT_EQ(config->GetMultiplier(), 1);
        EXPECT_EQ(config->GetOffset(), 0);
        EXPECT_EQ(config->GetDivisor(), 1);
    }
}

struct TCalcTypeRow {
    TKind Kind;
    int32_t CalcType;
    const char* Description;
    int32_t Multiplier, Offset, Divisor;
};

// The maker's built-in equations; the configuration's own equation fields (7, -8, 9 and "previous
// fit") count only for the manual code.
TEST(ChannelConfig, CalculationTypeSelectsDescriptionAndEquation)
{
    const TCalcTypeRow rows[] = {
        {TKind::Voltage, ctRaw, "Raw ADC Value", 1, 0, 1},
        {TKind::Voltage, ctSensorVoltage, "Sensor voltage (mVolts)", 44, 0, 9},
        {TKind::Voltage, ctStandardTemperature, "Standard temperature (Kelvin)", -50, 50971, 117},
        {TKind::Voltage, ctStandardPressure, "Standard pressure (mbar)", 67, -6839, 54},
        {TKind::Voltage, ctStandardHumidity, "Standard humidity (%RH)", 60, -9768, 359},
        {TKind::Voltage, ctManual, "previous fit", 7, -8, 9},
        {TKind::Voltage, 5, Invalid, 1, 0, 1},
        {TKind::Voltage, 255, Invalid, 1, 0, 1}, // the manual code seen as a byte is not the manual code
        {TKind::Voltage, -2, Invalid, 1, 0, 1},
        {TKind::Frequency, ctRaw, "Raw Frequency", 1, 0, 1},
        {TKind::Frequency, ctSensorVoltage, Invalid, 1, 0, 1},
        {TKind::Frequency, ctStandardTemperature, Invalid, 1, 0, 1},
        {TKind::Frequency, ctStandardPressure, Invalid, 1, 0, 1},
        {TKind::Frequency, ctStandardHumidity, Invalid, 1, 0, 1},
        {TKind::Frequency, ctManual, "previous fit", 7, -8, 9},
        {TKind::Frequency, 5, Invalid, 1, 0, 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(Name(row.Kind)) + " code " + std::to_string(row.CalcType));
        const auto config = Make(row.Kind);
        FillWithJunk(*config);
        config->CalcType = row.CalcType;
        EXPECT_EQ(config->GetDescription(), row.Description);
        EXPECT_EQ(config->GetMultiplier(), row.Multiplier);
        EXPECT_EQ(config->GetOffset(), row.Offset);
        EXPECT_EQ(config->GetDivisor(), row.Divisor);
    }
}

TEST(ChannelConfig, ManualBeforeAnyFitIsTheIdentityWithoutDescription)
{
    for (const TKind kind : {TKind::Voltage, TKind::Frequency}) {
        SCOPED_TRACE(Name(kind));
        const auto config = Make(kind);
        config->CalcType = ctManual;
        EXPECT_EQ(config->GetDescription(), "");
        EXPECT_EQ(config->GetMultiplier(), 1);
        EXPECT_EQ(config->GetOffset(), 0);
        EXPECT_EQ(config->GetDivisor(), 1);
    }
}

TEST(ChannelConfig, AssignCopiesEveryFieldAcrossKinds)
{
    TVoltageChannelConfig source;
    source.ChannelNumber = "5";
    source.Multiplier = -61;
    source.Offset = 62403;
    source.Divisor = 624;
    source.X1 = "0";
    source.X2 = "5";
    source.Y1 = "100";
    source.Y2 = "0";
    source.ManualDescription = Plain("[0.000, 5.000] volts --> [100, 0]");
    source.CalcType = ctStandardTemperature;
    source.Used = true;

    TFrequencyChannelConfig target;
    FillWithJunk(target);
    target.X1 = "junk";
    target.Assign(source);
    EXPECT_EQ(Fields(target), Fields(source));
    // The frequency kind reads the copied code by its own table.
    EXPECT_EQ(target.GetDescription(), Invalid);
    EXPECT_EQ(target.GetMultiplier(), 1);

    target.CalcType = ctManual;
    TVoltageChannelConfig back;
    back.Assign(target);
    EXPECT_EQ(back.GetDescription(), "[0.000, 5.000] volts --> [100, 0]");
    EXPECT_EQ(back.GetMultiplier(), -61);
}

TEST(DoubleSpan, OrdersItsEndsAndIntersectsWithoutCheckingEmptiness)
{
    const TDoubleSpan unit;
    EXPECT_EQ(unit.Low, 0);
    EXPECT_EQ(unit.High, 1);

    TDoubleSpan span(5, -3);
    EXPECT_EQ(span.Low, -3);
    EXPECT_EQ(span.High, 5);

    span.Intersect(TDoubleSpan(-1, 10));
    EXPECT_EQ(span.Low, -1);
    EXPECT_EQ(span.High, 5);

    span.Intersect(TDoubleSpan(7, 9)); // no overlap: Low ends above High
    EXPECT_EQ(span.Low, 7);
    EXPECT_EQ(span.High, 5);

    span.CopySpan(unit);
    EXPECT_EQ(span.Low, 0);
    EXPECT_EQ(span.High, 1);
}

// ---- The fit --------------------------------------------------------------------------------------

struct TFitRow {
    const char* Name;
    TKind Kind;
    const char *X1, *X2, *Y1, *Y2;
    int32_t Multiplier, Offset, Divisor;
    double Error;     // the calibration's slope error, computed by hand from the chosen equation
    double Tolerance;
    const char* Description;
};

void PrintTo(const TFitRow& row, std::ostream* os) { *os << row.Name; }

class Fit : public testing::TestWithParam<TFitRow> {};

TEST_P(Fit, FindsTheBestIntegerEquation)
{
    const auto& row = GetParam();
    const auto config = MakeCalibrated(row);
    const double error = config->CalculateEquation();
    EXPECT_EQ(config->Multiplier, row.Multiplier);
    EXPECT_EQ(config->Offset, row.Offset);
    EXPECT_EQ(config->Divisor, row.Divisor);
    EXPECT_NEAR(error, row.Error, row.Tolerance);
    EXPECT_GE(error, 0);
    EXPECT_EQ(config->ManualDescription.English(), row.Description);
    // The fit leaves the channel's role alone.
    EXPECT_EQ(config->ChannelNumber, "3");
    EXPECT_EQ(config->CalcType, ctManual);
    EXPECT_TRUE(config->Used);
}

// Reference calibrations of the sonde's maker with the equations they give. Where candidates tie
// the smallest multiplier keeps its place: M = 2, D = 2 against 1, 1; M = 2 and 3 against 1 at 100 Hz;
// every M from -65 to -1 fits 1000 Hz -> 0 exactly and -65 comes first.
INSTANTIATE_TEST_SUITE_P(
    WorkedResults, Fit,
    testing::Values(
        TFitRow{"volts_0_5_to_0_1023", TKind::Voltage, "0", "5", "0", "1023", 1, 0, 1, 0, 0,
                "[0.000, 5.000] volts --> [0, 1023]"},
        TFitRow{"volts_0_5_to_0_5000", TKind::Voltage, "0", "5", "0", "5000", 44, 0, 9, 0.0013, 0.00001,
                "[0.000, 5.000] volts --> [0, 5000]"},
        TFitRow{"volts_half_to_4_5_to_0_100", TKind::Voltage, "0.5", "4.5", "0", "100", 38, -3887, 311, 3.1e-6,
                0.05e-6, "[0.500, 4.500] volts --> [0, 100]"},
        TFitRow{"volts_falling_100_to_0", TKind::Voltage, "0", "5", "100", "0", -61, 62403, 624, 4.7e-6, 0.05e-6,
                "[0.000, 5.000] volts --> [100, 0]"},
        TFitRow{"hz_falling_1000_to_0", TKind::Frequency, "0", "1000", "1000", "0", -65, 65000, 65, 0, 0,
                "[0, 1000] Hz --> [1000, 0]"},
        TFitRow{"hz_100_20000_to_0_1000", TKind::Frequency, "100", "20000", "0", "1000", 1, -100, 20, 0.000251,
                0.000001, "[100, 20000] Hz --> [0, 1000]"},
        // The widest span of multipliers: 0 to 1 Hz leaves every M from 1 to 65535 (rising) or from
        // -65535 to -1 (falling), all exact; the first in ascending order wins.
        TFitRow{"hz_widest_rising", TKind::Frequency, "0", "1", "0", "1", 1, 0, 1, 0, 0, "[0, 1] Hz --> [0, 1]"},
        TFitRow{"hz_widest_falling", TKind::Frequency, "0", "1", "1", "0", -65535, 65535, 65535, 0, 0,
                "[0, 1] Hz --> [1, 0]"},
        // The texts as typed: blanks, sign and hexadecimal prefixes as the integer fields read them.
        TFitRow{"hz_texts_as_typed", TKind::Frequency, " 100", "+20000", "$0", "0x3E8", 1, -100, 20, 0.000251,
                0.000001, "[100, 20000] Hz --> [0, 1000]"},
        // The largest calibrated value: 65535 / 15 Hz = 4369 exactly.
        TFitRow{"hz_calibrated_value_at_top", TKind::Frequency, "0", "15", "65535", "0", -4369, 65535, 1, 0, 0,
                "[0, 15] Hz --> [65535, 0]"}),
    [](const testing::TestParamInfo<TFitRow>& info) { return std::string(info.param.Name); });

TEST(Fit, VoltsUseTheCallersDecimalSeparator)
{
    TVoltageChannelConfig config;
    config.X1 = "0,5";
    config.X2 = "4,5";
    config.Y1 = "0";
    config.Y2 = "100";
    config.CalculateEquation(",");
    EXPECT_EQ(config.Multiplier, 38);
    EXPECT_EQ(config.Offset, -3887);
    EXPECT_EQ(config.Divisor, 311);
    // With a decimal comma the interval's ends are set apart by "; ", never read as one number.
    EXPECT_EQ(config.ManualDescription.English(), "[0,500; 4,500] volts --> [0; 100]");

    // A frequency is a whole number, yet its row stands in the same table: its ends are set apart alike.
    TFrequencyChannelConfig hz;
    hz.X1 = "100";
    hz.X2 = "20000";
    hz.Y1 = "0";
    hz.Y2 = "1000";
    hz.CalculateEquation(",");
    EXPECT_EQ(hz.ManualDescription.English(), "[100; 20000] Hz --> [0; 1000]");
    hz.CalculateEquation(".");
    EXPECT_EQ(hz.ManualDescription.English(), "[100, 20000] Hz --> [0, 1000]");
}

struct TNoEquationRow {
    const char* Name;
    TKind Kind;
    const char *X1, *X2, *Y1, *Y2;
};

TEST(Fit, NoEquationWithinTheSondesLimits)
{
    const TNoEquationRow rows[] = {
        // 25000 Hz -> 65535: the multiplier must be exactly 65535 / 25000 = 2.6214.
        {"full frequency range to 65535", TKind::Frequency, "0", "25000", "0", "65535"},
        // 1 V -> 0 needs a negative offset larger than any 16-bit numerator allows.
        {"1 V to 2 V onto 0 to 65535", TKind::Voltage, "1", "2", "0", "65535"},
        // Up to 5 V at 65535: multiplier 64.06 at most by the top reading, at least 64.06 by the slope.
        {"5 V onto 65535", TKind::Voltage, "0", "5", "0", "65535"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        const auto config = MakeCalibrated(row);
        try {
            config->CalculateEquation();
            FAIL() << "an equation was found";
        } catch (const EEquation& e) {
            EXPECT_STREQ(e.what(), "Cannot compute valid equation");
        }
        EXPECT_EQ(config->Multiplier, NoEquation);
        EXPECT_EQ(config->Offset, NoEquation);
        EXPECT_EQ(config->Divisor, NoEquation);
        EXPECT_EQ(config->ManualDescription.English(), "previous fit");
        EXPECT_EQ(config->CalcType, ctManual);
        EXPECT_EQ(config->GetMultiplier(), NoEquation);
        EXPECT_EQ(config->ChannelNumber, "3");
        EXPECT_TRUE(config->Used);
        EXPECT_EQ(config->X1, row.X1);
    }
}

struct TFlagsRow {
    TKind Kind;
    const char *X1, *X2, *Y1, *Y2;
    uint16_t Flags;
};

std::string Describe(const TFlagsRow& row)
{
    return std::string(Name(row.Kind)) + " [" + row.X1 + "|" + row.X2 + "|" + row.Y1 + "|" + row.Y2 + "]";
}

TEST(Fit, BadCalibrationReportsEveryFaultAndChangesNothing)
{
    const TFlagsRow rows[] = {
        // Reference cases: several faults at once, and the order test left out when a bound failed.
        {TKind::Voltage, "abc", "6", "0", "1", 0x0120},
        {TKind::Voltage, "-1", "6", "70000", "x", 0x0861},
        // The sensor range.
        {TKind::Voltage, "5", "5", "0", "1", 0x1000},       // 5 V is the top reading exactly: only the order fails
        {TKind::Voltage, "4", "3", "0", "1", 0x1000},
        {TKind::Voltage, "1", "1.00000004", "0", "1", 0x1000}, // 8.2e-6 steps apart is not above
        {TKind::Voltage, "0", "0", "0", "1", 0x0002},       // and not also the order
        {TKind::Voltage, "0", "0.00000001", "0", "1", 0x0002},
        {TKind::Voltage, "0", "-0.5", "0", "1", 0x0002},
        {TKind::Voltage, "5.0001", "5", "0", "1", 0x0010},
        {TKind::Voltage, "0", "5.0001", "0", "1", 0x0020},
        {TKind::Voltage, "1.5", "4,5", "0", "1", 0x0200},   // "," is not this caller's separator
        {TKind::Voltage, "", "", "", "", 0x0F00},
        {TKind::Voltage, "nan", "inf", "0", "1", 0x0300},
        {TKind::Frequency, "1.5", "100", "0", "1", 0x0100}, // a fractional frequency is not a whole number
        {TKind::Frequency, "-1", "0", "0", "1", 0x0003},
        {TKind::Frequency, "25001", "25002", "0", "1", 0x0030},
        {TKind::Frequency, "0", "25000", "0", "1", 0},      // the top frequency passes
        {TKind::Frequency, "500", "100", "0", "1", 0x1000},
        // The calibrated values.
        {TKind::Voltage, "0", "5", "3", "3", 0x2000},
        {TKind::Voltage, "0", "5", "0x3", "$3", 0x2000},
        {TKind::Voltage, "0", "5", "abc", "3", 0x0400},     // equality is not tested then
        {TKind::Voltage, "0", "5", "-1", "5", 0x0004},
        {TKind::Voltage, "0", "5", "5", "-1", 0x0008},
        {TKind::Voltage, "0", "5", "65536", "0", 0x0040},
        {TKind::Voltage, "0", "5", "0", "65536", 0x0080},
        {TKind::Frequency, "0", "1000", "65536", "65536", 0x00C0},
        {TKind::Frequency, "0", "1000", "1.0", "2 ", 0x0C00},
        {TKind::Frequency, "-5", "-5", "-5", "-5", 0x000F},
        // Everything at once.
        {TKind::Frequency, "x", "30000", "-3", "y", 0x0924},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(Describe(row));
        const auto config = MakeCalibrated(row);
        const auto before = Fields(*config);
        uint16_t flags = 0;
        try {
            config->CalculateEquation();
        } catch (const ECalcParameters& e) {
            flags = e.ErrorFlags;
            EXPECT_STREQ(e.what(), "Invalid calculationParameters");
            EXPECT_EQ(Fields(*config), before);
        } catch (const EEquation&) {
        }
        EXPECT_EQ(flags, row.Flags) << std::hex << "flags 0x" << flags;
    }
}

} // namespace

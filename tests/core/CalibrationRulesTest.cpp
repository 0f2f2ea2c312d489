/*
 * Checks how four typed calibration texts become an integer equation of multiplier, offset and
 * divisor, and how faults in those texts are put into words. FitManualEquation runs the fit on a
 * channel configuration and hands back an outcome: a kind, the size of the error, a message and a
 * word of fault bits. CalibrationFaultLines turns such a word into a list of texts, and
 * CalibrationFaults ties each bit to the hints of the fields it concerns. The bit layout is shared
 * by all of them, so a bit that moves in one place breaks the others.
 */
#include "CalibrationRules.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using k5test::Fields;
using k5test::FillWithJunk;

// X1 and X2 are the sensor's minimum and maximum, Y1 and Y2 the calibrated values that belong to
// them. Taking the base class lets one helper serve voltage and frequency channels.
void SetTexts(TBaseChannelConfig& c, const char* x1, const char* x2, const char* y1, const char* y2)
{
    c.X1 = x1;
    c.X2 = x2;
    c.Y1 = y1;
    c.Y2 = y2;
}

TEST(FitManualEquation, AcceptsAFitWithinTwoThousandths)
{
    TVoltageChannelConfig config;
    // 0 to 5 V covers 1023 ADC steps, so the wanted slope is 5000 / 1023 = 4.8876. The fit's 44 /
    // 9 = 4.8889 misses it by 0.0013, which is still accepted.
    SetTexts(config, "0", "5", "0", "5000");
    const auto outcome = FitManualEquation(config, ".");
    EXPECT_EQ(outcome.Kind, TManualFitOutcome::Accepted);
    EXPECT_NEAR(outcome.Error, 0.0013, 0.00001);
    EXPECT_EQ(outcome.Message.English(), "");
    EXPECT_EQ(config.Multiplier, 44);
    EXPECT_EQ(config.Offset, 0);
    EXPECT_EQ(config.Divisor, 9);

    TFrequencyChannelConfig hz;
    // The wanted slope is 1000 / 19900 = 0.05025 per Hz, which the fit meets with 1 / 20 = 0.05.
    SetTexts(hz, "100", "20000", "0", "1000");
    EXPECT_EQ(FitManualEquation(hz, ".").Kind, TManualFitOutcome::Accepted);
    EXPECT_EQ(hz.GetDescription(), "Raw Frequency"); // the calculation type is the caller's to set
    EXPECT_EQ(hz.ManualDescription.English(), "[100, 20000] Hz --> [0, 1000]");
}

TEST(FitManualEquation, RefusesAFitWhoseErrorIsTooHigh)
{
    // 50000 over 5 V: multiplier 49, divisor 1, off by 0.1241 per step.
    for (const auto& [separator, message] :
         {std::pair{".", "Error in calculated equation is too high: 0.1241"},
          std::pair{",", "Error in calculated equation is too high: 0,1241"}}) {
        SCOPED_TRACE(separator);
        TVoltageChannelConfig config;
        SetTexts(config, "0", "5", "0", "50000");
        // The texts contain no decimals, so both separators lead to the same fit; here the
        // separator only decides how the number in the message is written.
        const auto outcome = FitManualEquation(config, separator);
        EXPECT_EQ(outcome.Kind, TManualFitOutcome::ErrorTooHigh);
        EXPECT_NEAR(outcome.Error, 0.1241, 0.0001);
        EXPECT_EQ(outcome.Message.English(), message);
        // The fit's results stay in the configuration; the caller decides what to keep.
        EXPECT_EQ(config.Multiplier, 49);
        EXPECT_EQ(config.Offset, 0);
        EXPECT_EQ(config.Divisor, 1);
    }
}

TEST(FitManualEquation, ReportsWhenNoEquationFits)
{
    TVoltageChannelConfig config;
    FillWithJunk(config);
    // The top reading times the multiplier has to stay within 65535, which allows at most 65535 /
    // 1023 = 64.06, while the slope asks for at least 64.06. No whole multiplier satisfies both.
    SetTexts(config, "0", "5", "0", "65535");
    const auto outcome = FitManualEquation(config, ".");
    EXPECT_EQ(outcome.Kind, TManualFitOutcome::NoEquation);
    EXPECT_EQ(outcome.Message.English(), "Cannot compute valid equation");
    // The texts themselves are valid, so no fault bit is set; that is what separates this outcome
    // from BadParameters.
    EXPECT_EQ(outcome.ErrorFlags, 0);
    // The largest int32_t marks an equation that was not found, and it replaces the old
    // multiplier. The description is only written after a successful fit, so the junk text is
    // still there.
    EXPECT_EQ(config.Multiplier, std::numeric_limits<int32_t>::max());
    EXPECT_EQ(config.ManualDescription.English(), "previous fit");
}

TEST(FitManualEquation, HandsBackTheFaultsOfBadTexts)
{
    TVoltageChannelConfig config;
    FillWithJunk(config);
    // Each text breaks one rule of its own: X1 below zero gives 0x0001, X2 above 5 V 0x0020, Y1
    // above 65535 0x0040 and Y2 not an integer 0x0800, together 0x0861.
    SetTexts(config, "-1", "6", "70000", "x");
    // Taken after the texts are set, so the comparison below also proves that the typed texts
    // survive a refusal, along with the old equation.
    const auto before = Fields(config);
    const auto outcome = FitManualEquation(config, ".");
    EXPECT_EQ(outcome.Kind, TManualFitOutcome::BadParameters);
    EXPECT_EQ(outcome.ErrorFlags, 0x0861);
    // The faults travel in ErrorFlags alone; their wording comes from the fault table, not from
    // the outcome's message.
    EXPECT_EQ(outcome.Message.English(), "");
    EXPECT_EQ(Fields(config), before);

    TVoltageChannelConfig comma;
    SetTexts(comma, "0.5", "4,5", "0", "100"); // "." is not the separator here
    // Only X1 fails, as not a number. "4,5" reads as 4.5 with this separator and raises nothing.
    EXPECT_EQ(FitManualEquation(comma, ",").ErrorFlags, 0x0100);
}

struct TLinesRow {
    const char* Name;
    TChannelKind Kind;
    uint16_t Flags;
    std::vector<std::string> Lines;
};

// The order goes by field, not by bit value: X1, X2, the check between them, then Y1, Y2 and
// theirs. So 0x1000 gives the seventh line, ahead of 0x0004.
TEST(CalibrationFaultLines, ListsFaultsByFieldInHandlingOrder)
{
    // 0x3FFF sets all fourteen known bits. 0xC000 sets the two above them, which must yield an
    // empty list.
    const TLinesRow rows[] = {
        {"one fault", TChannelKind::Voltage, 0x0001, {"Minimum voltage must be >= 0.0"}},
        {"minimum not a number, maximum above 5 V", TChannelKind::Voltage, 0x0120,
         {"Minimum voltage is not a number", "Maximum voltage must be <= 5.0"}},
        {"four fields at once", TChannelKind::Voltage, 0x0861,
         {"Minimum voltage must be >= 0.0", "Maximum voltage must be <= 5.0",
          "Minimum calibrated value must be <= 65535", "Maximum calibrated value is not an integer"}},
        {"nothing", TChannelKind::Frequency, 0, {}},
        {"bits no fault has", TChannelKind::Frequency, 0xC000, {}},
        {"every voltage fault", TChannelKind::Voltage, 0x3FFF,
         {"Minimum voltage must be >= 0.0", "Minimum voltage must be < 5.0", "Minimum voltage is not a number",
          "Maximum voltage must be > 0.0", "Maximum voltage must be <= 5.0", "Maximum voltage is not a number",
          "Sensor max voltage must be > sensor min voltage", "Minimum calibrated value must be >= 0",
          "Minimum calibrated value must be <= 65535", "Minimum calibrated value is not an integer",
          "Maximum calibrated value must be >= 0", "Maximum calibrated value must be <= 65535",
          "Maximum calibrated value is not an integer", "Calibrated values cannot be the same"}},
        {"every frequency fault", TChannelKind::Frequency, 0x3FFF,
         {"Minimum frequency must be >= 0", "Minimum frequency must be < 25,000",
          "Minimum frequency is not an integer", "Maximum frequency must be > 0",
          "Maximum frequency must be <= 25,000", "Maximum frequency is not an integer",
          "Sensor max frequency must be > sensor min frequency", "Minimum calibrated value must be >= 0",
          "Minimum calibrated value must be < 65535", "Minimum calibrated value is not an integer",
          "Maximum calibrated value must be >= 0", "Maximum calibrated value must be <= 65535",
          "Maximum calibrated value is not an integer", "Calibrated values cannot be the same"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        EXPECT_EQ(CalibrationFaultLines(row.Kind, row.Flags), row.Lines);
    }
}

TEST(CalibrationFaults, EachFaultMarksTheFieldsOfItsBit)
{
    // Bits by field: X1 0x0111, X2 0x0222, Y1 0x0444, Y2 0x0888; the two cross checks mark both.
    const uint16_t fieldBits[4] = {0x1111, 0x1222, 0x2444, 0x2888};
    for (const auto kind : {TChannelKind::Voltage, TChannelKind::Frequency}) {
        uint16_t seen = 0;
        for (const auto& fault : CalibrationFaults(kind)) {
            SCOPED_TRACE(testing::Message() << (kind == TChannelKind::Voltage ? "voltage" : "frequency") << " bit 0x"
                                            << std::hex << fault.Bit);
            // A fault listed twice would put its line into the message list twice.
            EXPECT_EQ(seen & fault.Bit, 0) << "listed twice";
            seen |= fault.Bit;
            for (int f = 0; f < 4; ++f) {
                // A null Short means that the fault leaves this field unmarked. Where there is a
                // short hint there must be a long one too.
                const bool marks = fault.Hints[f].Short != nullptr;
                EXPECT_EQ(marks, (fieldBits[f] & fault.Bit) != 0) << "field " << f;
                if (marks) {
                    EXPECT_NE(fault.Hints[f].Long, nullptr);
                }
            }
        }
        // Together with the test for repeats, this proves that the table has exactly one entry for
        // each of the fourteen bits.
        EXPECT_EQ(seen, 0x3FFF);
    }

    const auto& voltage = CalibrationFaults(TChannelKind::Voltage);
    // Joined puts a bar between the short and the long part of a hint. Hints is indexed by field:
    // 0 for X1, 1 for X2, 2 for Y1 and 3 for Y2.
    EXPECT_EQ(k5test::Joined(voltage.front().Hints[0]), "This must be >= 0.0|Error! Minimum voltage must be >= 0.0");
    const auto& frequency = CalibrationFaults(TChannelKind::Frequency);
    EXPECT_EQ(k5test::Joined(frequency[7].Hints[2]), "This must be >= 0|Error! Minimum calibrated value must be >= 0");
    EXPECT_EQ(k5test::Joined(frequency[8].Hints[2]), "This must be < 65535|Error! Minimum calibrated value must be < 65535");
    // Entry 6 is the order check of the sensor range. It marks both fields, each worded from its
    // own side: the minimum is told to be lower, the maximum to be higher.
    EXPECT_EQ(k5test::Joined(frequency[6].Hints[0]),
                 "Must be < sensor max frequency|Error! Sensor min frequency must be < sensor max frequency");
    EXPECT_EQ(k5test::Joined(frequency[6].Hints[1]),
                 "Must be > sensor min frequency|Error! Sensor max frequency must be > sensor min frequency");
}

TEST(CalibrationFieldHints, NormalHintsOfTheFourFields)
{
    // These are the hints shown without a fault, indexed by field in the same order as a fault's
    // hints.
    EXPECT_EQ(k5test::Joined(CalibrationFieldHints(TChannelKind::Voltage)[0]),
                 "The sensor minimum voltage|Enter the sensors minimum voltage 0.0 <= V < 5.0");
    EXPECT_EQ(k5test::Joined(CalibrationFieldHints(TChannelKind::Voltage)[3]),
                 "Measurement value at maximum voltage|Enter the measured value at the sensor maximum voltage");
    EXPECT_EQ(k5test::Joined(CalibrationFieldHints(TChannelKind::Frequency)[1]),
                 "The sensor maximum frequency|Enter the sensors maximum frequency 0 < F <= 25,000");
    EXPECT_EQ(k5test::Joined(CalibrationFieldHints(TChannelKind::Frequency)[2]),
                 "Measurement value at minimum frequency|Enter the measured value at the sensor minimum frequency");
}

TEST(KindOf, TellsTheChannelKinds)
{
    // Fresh configurations of both kinds start with equal field values, so the answer has to come
    // from the class and not from the data.
    EXPECT_EQ(KindOf(TVoltageChannelConfig()), TChannelKind::Voltage);
    EXPECT_EQ(KindOf(TFrequencyChannelConfig()), TChannelKind::Frequency);
}

} // namespace

// The calibration plot without its pixels: round ticks that cover the data, labels in the user's
// decimal separator, colours that keep 3:1 on a light and a dark background.
#include "CalibrationPlot.h"
#include "Colours.h"
#include "GeneratedLocales.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

// Whether `value` is 1, 2 or 5 times a power of ten.
bool IsRoundStep(double value)
{
    const double power = std::pow(10.0, std::floor(std::log10(value) + 1e-9));
    const double factor = value / power;
    for (double round : {1.0, 2.0, 5.0})
        if (std::fabs(factor - round) < 1e-6)
            return true;
    return false;
}

TEST(PlotTicks, AreRoundEvenlySpacedAndCoverTheSpan)
{
    struct Row {
        double Low, High;
        int Most;
    };
    // The converter's ranges, calibrated ranges of the worked fits, a deviation just under zero, a
    // single value, a negative span.
    const Row rows[] = {{0, 5, 6},        {0, 5, 11},     {0, 25000, 6},     {0, 25000, 2},  {0, 100, 7},
                        {-12.5, 87.6, 6}, {0, 65535, 8},  {-0.9987, 0, 5},   {0, 0.0025, 5}, {42, 42, 5},
                        {-100, -3, 4},    {0.1, 0.13, 11}};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.Low) + " to " + std::to_string(row.High) + ", at most " + std::to_string(row.Most));
        const TAxisTicks ticks = RoundTicks(row.Low, row.High, row.Most);
        ASSERT_GE(ticks.Values.size(), 2u);
        EXPECT_LE(ticks.Values.size(), size_t(std::max(row.Most, 2)));
        EXPECT_LE(ticks.Values.front(), row.Low + 1e-12);
        EXPECT_GE(ticks.Values.back(), row.High - 1e-12);
        const double step = ticks.Values[1] - ticks.Values[0];
        EXPECT_TRUE(IsRoundStep(step)) << step;
        for (size_t i = 1; i < ticks.Values.size(); ++i)
            EXPECT_NEAR(ticks.Values[i] - ticks.Values[i - 1], step, step * 1e-9);
        for (double value : ticks.Values) {
            // Each tick a whole multiple of the step, written exactly with the decimals given.
            EXPECT_NEAR(value / step, std::round(value / step), 1e-9) << value;
            EXPECT_NEAR(std::round(value * std::pow(10.0, ticks.Decimals)), value * std::pow(10.0, ticks.Decimals), 1e-6)
                << value << " with " << ticks.Decimals << " decimals";
            EXPECT_FALSE(std::signbit(value) && value == 0) << "no -0 label";
        }
        // The axis goes beyond the data by less than a step at either end (a single value gets room
        // around it).
        if (row.High > row.Low) {
            EXPECT_GT(ticks.Values.front(), row.Low - step);
            EXPECT_LT(ticks.Values.back(), row.High + step);
        } else {
            EXPECT_LT(ticks.Values.front(), row.Low);
            EXPECT_GT(ticks.Values.back(), row.High);
        }
    }
}

TEST(PlotTicks, HaveTheDecimalsTheirStepNeeds)
{
    EXPECT_EQ(RoundTicks(0, 5, 6).Decimals, 0);     // 0, 1, ..., 5 V
    EXPECT_EQ(RoundTicks(0, 5, 11).Decimals, 1);    // 0.0, 0.5, ..., 5.0 V
    EXPECT_EQ(RoundTicks(0, 25000, 6).Decimals, 0);
    EXPECT_EQ(RoundTicks(0, 0.0025, 6).Decimals, 4);
    const TAxisTicks volts = RoundTicks(0, 5, 11);
    EXPECT_DOUBLE_EQ(volts.Values[1], 0.5);
    EXPECT_DOUBLE_EQ(volts.Values.back(), 5);
}

TEST(PlotTicks, LabelsUseTheUsersDecimalSeparator)
{
    const TGeneratedLocales locales({"de_DE.UTF-8"});
    struct Row {
        const char* Locale;
        double Value;
        int Decimals;
        const char* Label;
    };
    const Row rows[] = {{"de_DE.UTF-8", 2.5, 1, "2,5"}, {"de_DE.UTF-8", -0.25, 2, "-0,25"}, {"de_DE.UTF-8", 25000, 0, "25000"},
                        {"C", 2.5, 1, "2.5"},           {"C", 0.0005, 4, "0.0005"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Locale);
        const TScopedLocale locale(locales, row.Locale);
        EXPECT_EQ(TickLabel(row.Value, row.Decimals).toStdString(), row.Label);
    }
}

TEST(PlotColours, EveryLineKeepsThreeToOneOnLightAndDarkBackgrounds)
{
    struct Row {
        const char* Name;
        QColor Background, Text;
    };
    // The default light face, a desktop's dark one (as the contrast test of the windows sets it),
    // black, and a middling grey where neither colour of a pair keeps 3:1 and the text colour serves.
    const Row rows[] = {{"white", Qt::white, Qt::black},
                        {"light grey", QColor(240, 240, 240), Qt::black},
                        {"dark", QColor(35, 35, 35), QColor(230, 230, 230)},
                        {"black", Qt::black, Qt::white},
                        {"middling", QColor(128, 128, 128), Qt::black}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        const TPlotColours colours = PlotColoursOn(row.Background, row.Text);
        for (const QColor& colour : {colours.Line, colours.Points, colours.Sent, colours.Deviation, colours.Outside, colours.Axis})
            EXPECT_GE(Contrast(colour, row.Background), PlotContrast) << colour.name().toStdString();
    }
}

} // namespace

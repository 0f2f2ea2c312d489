// Timings of the core: the equation fit on its widest search, a typical fit, the budget of an
// equation over every reading, and the setup string from the main window's settings.

#include "CalibrationBudget.h"
#include "ChannelConfiguration.h"
#include "ConfigStringGenerator.h"
#include "TransmissionSettings.h"

#include <benchmark/benchmark.h>

#include <string>
#include <utility>

namespace {

// Candidates the fit tries for a calibration of 0 to 1 Hz: the product of multiplier and top
// reading bounds |M| by 65535 / 1, the divisor keeps M / s >= 1 with |s| = 1, and no other bound
// is tighter. Rising (0 -> 0, 1 -> 1): M from 1 to 65535; falling (0 -> 1, 1 -> 0): M from -65535
// to -1. No calibration leaves more: the divisor fixes M's sign and |M| >= |s|, the top reading
// |M| <= 65535 / x2.
constexpr int WidestSearch = 65535;

// Strings are moved in: assigning literals trips a false -Wrestrict of g++ 12 at -O2.
void Calibrate(TBaseChannelConfig& config, std::string x1, std::string x2, std::string y1, std::string y2)
{
    config.X1 = std::move(x1);
    config.X2 = std::move(x2);
    config.Y1 = std::move(y1);
    config.Y2 = std::move(y2);
}

void Fit(benchmark::State& state, TBaseChannelConfig& config, int32_t expectedMultiplier, int candidates)
{
    // Make sure the case measured is the one meant.
    config.CalculateEquation();
    if (config.Multiplier != expectedMultiplier) {
        state.SkipWithError("the calibration no longer gives the expected equation");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(config.CalculateEquation());
    state.SetItemsProcessed(state.iterations() * candidates);
    state.counters["candidates"] = candidates;
}

void BM_FitWidestRising(benchmark::State& state)
{
    TFrequencyChannelConfig config;
    Calibrate(config, "0", "1", "0", "1");
    Fit(state, config, 1, WidestSearch); // every candidate is exact; the first keeps its place
}
BENCHMARK(BM_FitWidestRising)->Unit(benchmark::kMicrosecond);

void BM_FitWidestFalling(benchmark::State& state)
{
    TFrequencyChannelConfig config;
    Calibrate(config, "0", "1", "1", "0");
    Fit(state, config, -65535, WidestSearch);
}
BENCHMARK(BM_FitWidestFalling)->Unit(benchmark::kMicrosecond);

// 0.5 V to 4.5 V onto 0 to 100: multipliers 1 to 71.
void BM_FitTypicalVoltage(benchmark::State& state)
{
    TVoltageChannelConfig config;
    Calibrate(config, "0.5", "4.5", "0", "100");
    Fit(state, config, 38, 71);
}
BENCHMARK(BM_FitTypicalVoltage)->Unit(benchmark::kMicrosecond);

// The budget over the widest range, channel 8's 25001 readings, with the deviation from a calibration
// line (0 to 25000 Hz onto 0 to 1000) at every one: what a channel dialog computes on each keystroke.
void BM_BudgetWidestFrequency(benchmark::State& state)
{
    TFrequencyChannelConfig config;
    config.CalcType = ctManual;
    Calibrate(config, "0", "25000", "0", "1000");
    config.CalculateEquation();
    for (auto _ : state)
        benchmark::DoNotOptimize(ChannelBudget(config, "."));
    state.SetItemsProcessed(state.iterations() * 25001);
}
BENCHMARK(BM_BudgetWidestFrequency)->Unit(benchmark::kMicrosecond);

// A voltage channel's 1024 readings: 0.5 V to 4.5 V onto 0 to 100.
void BM_BudgetVoltage(benchmark::State& state)
{
    TVoltageChannelConfig config;
    config.CalcType = ctManual;
    Calibrate(config, "0.5", "4.5", "0", "100");
    config.CalculateEquation();
    for (auto _ : state)
        benchmark::DoNotOptimize(ChannelBudget(config, "."));
    state.SetItemsProcessed(state.iterations() * 1024);
}
BENCHMARK(BM_BudgetVoltage)->Unit(benchmark::kMicrosecond);

// The main window's start state with the callsign "TEST".
TTransmissionSettings StartSettings()
{
    TTransmissionSettings settings;
    settings.Callsign = std::string("TEST");
    return settings;
}

void BM_ApplySettings(benchmark::State& state)
{
    const auto channels = MakeStartChannelConfigs();
    const auto settings = StartSettings();
    TConfigStringGenerator generator;
    for (auto _ : state) {
        TSettingsErrors errors;
        ApplySettings(settings, channels, generator, errors);
        benchmark::DoNotOptimize(errors);
    }
}
BENCHMARK(BM_ApplySettings);

void BM_GetSetupString(benchmark::State& state)
{
    const auto channels = MakeStartChannelConfigs();
    TConfigStringGenerator generator;
    TSettingsErrors errors;
    ApplySettings(StartSettings(), channels, generator, errors);
    for (auto _ : state)
        benchmark::DoNotOptimize(generator.GetSetupString());
}
BENCHMARK(BM_GetSetupString);

// What one press of "Program Sonde" costs before the port opens.
void BM_ApplySettingsAndGetSetupString(benchmark::State& state)
{
    const auto channels = MakeStartChannelConfigs();
    const auto settings = StartSettings();
    TConfigStringGenerator generator;
    for (auto _ : state) {
        TSettingsErrors errors;
        ApplySettings(settings, channels, generator, errors);
        benchmark::DoNotOptimize(generator.GetSetupString());
    }
}
BENCHMARK(BM_ApplySettingsAndGetSetupString);

} // namespace

BENCHMARK_MAIN();

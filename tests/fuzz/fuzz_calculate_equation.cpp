// CalculateEquation of either kind on any four texts: bad texts raise ECalcParameters and change
// nothing; no fit raises EEquation with the marker values; a fit keeps every number of the sonde's
// equation within 16 bits, the divisor positive and the numerator at both ends of the sensor
// range within 0..65535 (give or take the half unit of the rounded offset). Its budget then represents
// every whole reading of the calibration, and no deviation within it exceeds the whole range's.
#include "CalibrationBudget.h"
#include "FuzzSupport.h"
#include "TextConversion.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <limits>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider input(data, size);
    const bool voltage = input.ConsumeBool();
    const std::string separator = input.ConsumeBool() ? "," : ".";
    std::unique_ptr<TBaseChannelConfig> config;
    if (voltage)
        config = std::make_unique<TVoltageChannelConfig>();
    else
        config = std::make_unique<TFrequencyChannelConfig>();
    config->X1 = input.ConsumeRandomLengthString(16);
    config->X2 = input.ConsumeRandomLengthString(16);
    config->Y1 = input.ConsumeRandomLengthString(16);
    config->Y2 = input.ConsumeRandomLengthString(16);
    config->Multiplier = 7;
    config->Offset = 8;
    config->Divisor = 9;
    config->ManualDescription = Plain("before");

    try {
        const double error = config->CalculateEquation(separator);
        FUZZ_CHECK(error >= 0);
        FUZZ_CHECK(std::abs(config->Multiplier) <= 65535 && std::abs(config->Offset) <= 65535);
        FUZZ_CHECK(config->Divisor >= 1 && config->Divisor <= 65535);
        const auto reading = [&](const std::string& text) {
            return voltage ? *TextToDecimal(text, separator) * 1023 / 5 : double(*TextToInt(text));
        };
        for (const double x : {reading(config->X1), reading(config->X2)}) {
            const double numerator = config->Multiplier * x + config->Offset;
            FUZZ_CHECK(numerator >= -0.5 - 1e-6 && numerator <= 65535.5 + 1e-6);
        }
        config->CalcType = ctManual;
        const TCalibrationBudget budget = ChannelBudget(*config, separator);
        FUZZ_CHECK(budget.Line && budget.OverWholeRange);
        if (budget.CalibratedSpan) {
            FUZZ_CHECK(budget.RepresentableSpan && budget.RepresentableSpan->First <= budget.CalibratedSpan->First &&
                       budget.RepresentableSpan->Last >= budget.CalibratedSpan->Last);
            FUZZ_CHECK(std::fabs(budget.InCalibratedSpan->Value) <= std::fabs(budget.OverWholeRange->Value));
        }
    } catch (const ECalcParameters& e) {
        FUZZ_CHECK(e.ErrorFlags != 0 && (e.ErrorFlags & 0xC000) == 0);
        FUZZ_CHECK(config->Multiplier == 7 && config->Offset == 8 && config->Divisor == 9);
        FUZZ_CHECK(config->ManualDescription.English() == "before");
    } catch (const EEquation&) {
        constexpr int32_t marker = std::numeric_limits<int32_t>::max();
        FUZZ_CHECK(config->Multiplier == marker && config->Offset == marker && config->Divisor == marker);
        FUZZ_CHECK(config->ManualDescription.English() == "before");
    }
    return 0;
}

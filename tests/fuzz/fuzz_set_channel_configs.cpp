// SetChannelConfigs on any number of configurations with any fields: a refusal or a failed
// consistency check leaves every field unchanged; the consistency check fails only for a
// magnitude beyond 16 bits, which no fit or built-in equation produces.
#include "FuzzSupport.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>
#include <memory>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider input(data, size);
    std::vector<std::unique_ptr<TBaseChannelConfig>> configs(input.ConsumeIntegralInRange<size_t>(0, 10));
    bool tooLarge = false;
    for (auto& config : configs) {
        if (input.ConsumeBool())
            config = std::make_unique<TVoltageChannelConfig>();
        else
            config = std::make_unique<TFrequencyChannelConfig>();
        config->Used = input.ConsumeBool();
        config->CalcType = input.ConsumeBool() ? input.ConsumeIntegralInRange<int32_t>(-1, 5) : input.ConsumeIntegral<int32_t>();
        config->Multiplier = input.ConsumeIntegral<int32_t>();
        config->Offset = input.ConsumeIntegral<int32_t>();
        config->Divisor = input.ConsumeIntegral<int32_t>();
        for (int32_t v : {config->GetMultiplier(), config->GetOffset(), config->GetDivisor()})
            tooLarge |= config->Used && std::llabs(v) > 65535;
    }

    TConfigStringGenerator generator = PrimedGenerator();
    const auto before = Fields(generator);
    try {
        const uint8_t result = generator.SetChannelConfigs(configs);
        FUZZ_CHECK(result <= 3);
        if (result != 0) {
            FUZZ_CHECK(Fields(generator) == before);
            return 0;
        }
        FUZZ_CHECK(!tooLarge);
        FUZZ_CHECK(IsSetupString(generator.GetSetupString()));
        FUZZ_CHECK(generator.ChannelLetters.size() <= 8);
        FUZZ_CHECK(generator.ChannelUsed[generator.LastUsedChannel]);
    } catch (const EAssertionFailed&) {
        FUZZ_CHECK(tooLarge);
        FUZZ_CHECK(Fields(generator) == before);
    }
    return 0;
}

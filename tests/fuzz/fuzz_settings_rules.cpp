// The settings rules on any settings and channel choices: never an internal error; no recorded
// error means a complete setup string; the error list names one line per field in error.
#include "FuzzSupport.h"

#include <fuzzer/FuzzedDataProvider.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider input(data, size);
    TTransmissionSettings settings;
    settings.Mode = input.ConsumeBool() ? TTransmissionMode::Radio : TTransmissionMode::Serial;
    settings.Delimiter = input.ConsumeBool() ? TDelimiterChoice::Comma : TDelimiterChoice::Tab;
    settings.BaudIndex = input.ConsumeIntegralInRange<uint8_t>(0, BaudListEntries.size() - 1);
    auto channels = MakeStartChannelConfigs();
    for (auto& channel : channels) {
        channel->Used = input.ConsumeBool();
        channel->CalcType = input.ConsumeIntegralInRange<int32_t>(ctRaw, ctStandardHumidity);
    }
    settings.Delay = input.ConsumeRandomLengthString(12);
    settings.MorseSpeed = input.ConsumeRandomLengthString(12);
    settings.Callsign = input.ConsumeRandomLengthString(48);
    settings.Identifier = input.ConsumeRemainingBytesAsString();

    TConfigStringGenerator generator;
    TSettingsErrors errors;
    ApplySettings(settings, channels, generator, errors);
    FUZZ_CHECK((errors.Word() & 0xF000) == 0);
    if (errors.Empty()) {
        FUZZ_CHECK(IsSetupString(generator.GetSetupString()));
        return 0;
    }
    const auto messages = ErrorMessages(errors);
    FUZZ_CHECK(!messages.empty() && messages.size() <= 5);
    const std::string list = ErrorListText(ErrorListHeading(messages.size()).English(), messages);
    FUZZ_CHECK(list.starts_with(messages.size() == 1 ? "Please fix the following error:"
                                                     : "Please fix the following errors:"));
    // A field of the other mode never holds an error.
    const bool radio = settings.Mode == TTransmissionMode::Radio;
    FUZZ_CHECK(radio ? FieldError(errors, TSettingsField::Identifier) == nullptr
                     : FieldError(errors, TSettingsField::Callsign) == nullptr &&
                           FieldError(errors, TSettingsField::MorseSpeed) == nullptr);
    return 0;
}

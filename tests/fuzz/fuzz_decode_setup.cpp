// DecodeString on any text: refused with a reason, or decoded; a setup string decoded without a
// warning is one the window's settings give again, character for character.
#include "FuzzSupport.h"

#include "SetupDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const TDecodedString decoded = DecodeString(text);
    switch (decoded.Kind) {
    case TDecodedString::Refused:
        FUZZ_CHECK(!decoded.Refusal.English().empty());
        FUZZ_CHECK(decoded.Refusal.English().find('\n') == std::string::npos);
        break;
    case TDecodedString::Setup: {
        FUZZ_CHECK(IsSetupString(text));
        if (!decoded.SetupSettings.Warnings.empty())
            break;
        const TSetup window = SettingsOfSetup(decoded.SetupSettings);
        TConfigStringGenerator generator;
        TSettingsErrors errors;
        ApplySettings(window.Transmission, window.Channels, generator, errors);
        FUZZ_CHECK(errors.Empty());
        FUZZ_CHECK(generator.GetSetupString() == text);
        break;
    }
    case TDecodedString::Configuration:
        FUZZ_CHECK(text.size() == 12 && decoded.ConfigurationSettings.Letters == text.substr(4));
        break;
    }
    return 0;
}

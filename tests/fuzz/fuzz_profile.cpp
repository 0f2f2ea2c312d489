// Any bytes as a profile: refused with a message, or a setup that the settings rules either encode
// into a complete setup string or refuse; never an internal error. An accepted profile written
// again reads back to the same bytes.
#include "FuzzSupport.h"
#include "Profile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    for (const std::string_view separator : {".", ","}) {
        TProfile profile;
        try {
            profile = ParseProfile(bytes, separator);
        } catch (const EProfileRefused& e) {
            FUZZ_CHECK(!e.Message().empty());
            return 0;
        }
        TConfigStringGenerator generator;
        TSettingsErrors errors;
        ApplySettings(profile.Transmission, profile.Channels, generator, errors);
        if (errors.Empty())
            FUZZ_CHECK(IsSetupString(generator.GetSetupString()));
        else
            FUZZ_CHECK(!ErrorMessages(errors).empty());

        const QByteArray written = ProfileBytes(profile.Transmission, profile.Channels, separator);
        const TProfile again = ParseProfile(written, separator);
        FUZZ_CHECK(ProfileBytes(again.Transmission, again.Channels, separator) == written);
    }
    return 0;
}

#include "GeneratedLocales.h"
#include "TextConversion.h"

#include <gtest/gtest.h>

namespace {

// The user's locale as the environment names it, read from locales compiled for this test.
TEST(UserDecimalSeparator, FollowsTheUsersNumericLocaleAndTheCLocaleWhereItIsMissing)
{
    const TGeneratedLocales locales({"de_DE.UTF-8", "ps_AF.UTF-8"});
    ASSERT_TRUE(locales.Has("de_DE.UTF-8") && locales.Has("ps_AF.UTF-8")) << "localedef failed";
    struct TRow {
        const char* LcAll;
        const char* LcNumeric;
        const char* Lang;
        const char* Expected;
    };
    const TRow rows[] = {
        {"de_DE.UTF-8", nullptr, nullptr, ","},
        {"ps_AF.UTF-8", nullptr, nullptr, "\u066B"},  // the Arabic decimal separator
        {nullptr, "de_DE.UTF-8", "C", ","},            // LC_NUMERIC decides, not LANG
        {nullptr, nullptr, "de_DE.UTF-8", ","},
        {"C", "de_DE.UTF-8", nullptr, "."},            // LC_ALL overrides
        {"xx_YY.UTF-8", nullptr, nullptr, "."},        // not installed: the C locale
        {nullptr, "de_AT.UTF-8", nullptr, "."},        // named, but not generated here
        {nullptr, nullptr, nullptr, "."},
    };
    for (const TRow& row : rows) {
        SCOPED_TRACE(std::string("LC_ALL=") + (row.LcAll ? row.LcAll : "-") + " LC_NUMERIC=" +
                     (row.LcNumeric ? row.LcNumeric : "-") + " LANG=" + (row.Lang ? row.Lang : "-"));
        const TScopedEnvironment environment({{"LOCPATH", locales.Path().c_str()},
                                              {"LC_ALL", row.LcAll},
                                              {"LC_NUMERIC", row.LcNumeric},
                                              {"LANG", row.Lang}});
        EXPECT_EQ(UserDecimalSeparator(), row.Expected);
    }
}

} // namespace

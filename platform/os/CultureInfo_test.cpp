#include "platform/os/CultureInfo.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Platform::Os {
namespace {

TEST(CultureInfoTest, NamesComeBackCanonicalWithEnglishDisplayNames)
{
    struct Case {
        const char* asked;
        const char* name;
        const char* displayName;
        const char* language;
        bool neutral;
    };
    const Case cases[] = {
        {"fr-FR", "fr-FR", "French (France)", "fr", false},
        {"FR-fr", "fr-FR", "French (France)", "fr", false},
        {"fr", "fr", "French", "fr", true},
        {"pt-BR", "pt-BR", "Portuguese (Brazil)", "pt", false},
        {"zh-Hant", "zh-Hant", "Chinese (Traditional)", "zh", true},
        {"zh-Hant-TW", "zh-Hant-TW", "Chinese (Traditional, Taiwan)", "zh", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asked);
        const CultureInfo culture(c.asked);
        EXPECT_EQ(culture.Name(), c.name);
        EXPECT_EQ(culture.DisplayName(), c.displayName);
        EXPECT_EQ(culture.TwoLetterISOLanguageName(), c.language);
        EXPECT_EQ(culture.IsNeutralCulture(), c.neutral);
    }
}

TEST(CultureInfoTest, UnknownNamesAreRefused)
{
    for (const char* name : {"xx-YY", "fr-QQ", "fr_FR", "not a culture", "-"}) {
        SCOPED_TRACE(name);
        EXPECT_THROW(CultureInfo{name}, CultureNotFoundException);
    }
    EXPECT_EQ(CultureInfo("").Name(), "");
    EXPECT_EQ(CultureInfo("").DisplayName(), "Invariant Language (Invariant Country)");
}

TEST(CultureInfoTest, TheCatalogueListsSpecificCulturesSortedAndNeutralOnesWithoutRegion)
{
    const auto& specific = CultureInfo::GetCultures(CultureTypes::SpecificCultures);
    const auto& neutral = CultureInfo::GetCultures(CultureTypes::NeutralCultures);
    ASSERT_GT(specific.size(), 100u);
    ASSERT_GT(neutral.size(), 50u);
    EXPECT_TRUE(std::is_sorted(specific.begin(), specific.end(),
                               [](const CultureInfo& a, const CultureInfo& b) { return a.Name() < b.Name(); }));
    const auto has = [](const std::vector<CultureInfo>& list, const char* name) {
        return std::any_of(list.begin(), list.end(), [&](const CultureInfo& c) { return c.Name() == name; });
    };
    EXPECT_TRUE(has(specific, "fr-FR"));
    EXPECT_TRUE(has(specific, "en-US"));
    EXPECT_FALSE(has(specific, "fr"));
    EXPECT_TRUE(has(neutral, "fr"));
    EXPECT_FALSE(has(neutral, "fr-FR"));
    for (const CultureInfo& c : specific) {
        ASSERT_FALSE(c.IsNeutralCulture()) << c.Name();
    }
    EXPECT_EQ(&CultureInfo::GetCultures(CultureTypes::SpecificCultures), &specific);
}

} // namespace
} // namespace Platform::Os

/*
 * Tests lookups on tables parsed from inline JSON, then the shared table read from the real
 * resource.
 */
#include "libs/appservices/buildenv/BuildEnv.h"

#include "platform/io/serialization/SerialText.h"

#include <gtest/gtest.h>

using HLDN::Core::BuildEnv;
using HLDN::Core::KeyNotFoundException;

namespace {

// Builds a separate table, so these tests neither need the resource nor alter the shared one.
BuildEnv Parse(const std::string& json)
{
    std::map<std::string, Platform::Io::SerialValue> map;
    const Platform::Io::SerialValue value = Platform::Io::SerialText::FromJson(json);
    for (const auto& [k, v] : value.AsObject()) {
        map.emplace(k, v);
    }
    return BuildEnv(std::move(map));
}

TEST(BuildEnv, AnswersTheVersionsAndFailsOnAMissingKey)
{
    const BuildEnv env = Parse(R"j({"BUILD_VERSION": "2.1", "BUILD_VERSION_AND_NUMBER": "2.1 (345)"})j");
    EXPECT_EQ(env.GetBuildVersion(), "2.1");
    EXPECT_EQ(env.GetFullVersionNumber(), "2.1 (345)");
    // Asking whether a key exists does not throw, unlike GetPref on a missing key.
    EXPECT_FALSE(env.ContainsPref("ANDROID_STORE"));
    EXPECT_THROW(env.GetPref("BUILD_BUNDLE_ID"), KeyNotFoundException);
}

TEST(BuildEnv, NonTextValuesInTheirUsualForm)
{
    const BuildEnv env = Parse(R"({"n": null, "b": true, "i": 12, "d": 1.5})");
    // A null value is present but has no text, which differs from a missing key.
    EXPECT_EQ(env.GetPref("n"), std::nullopt);
    EXPECT_EQ(env.GetPref("b"), "True");
    EXPECT_EQ(env.GetPref("i"), "12");
    EXPECT_EQ(env.GetPref("d"), "1.5");
}

TEST(BuildEnv, TheShippedResourceNamesTheProduct)
{
    // Forces a new read, so the result does not depend on a table loaded earlier.
    BuildEnv::Refresh();
    EXPECT_TRUE(BuildEnv::instance().ContainsPref("BUILD_PRODUCT_ID"));
    EXPECT_TRUE(BuildEnv::instance().GetFullVersionNumber().has_value());
}

} // namespace

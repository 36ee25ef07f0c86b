/*
 * Checks that absent or wrongly typed fields read as none or empty, and that Parse refuses arrays
 * and broken text.
 */
#include "platform/engine/SettingsAsset.h"

#include <gtest/gtest.h>

namespace Platform::Engine {
namespace {

TEST(SettingsAssetTest, FieldsListsAndWrongShapesReadAsNone)
{
    const auto asset = SettingsAsset::Parse("Menus", R"({"type": "A.B", "n": 3,
        "items": [{"key": "k1", "resource": "v1"}, 7, {"key": "k2"}]})");
    ASSERT_TRUE(asset.has_value());
    EXPECT_EQ(asset->Name(), "Menus");
    EXPECT_EQ(asset->Type(), "A.B");
    EXPECT_FALSE(asset->Text("n").has_value());
    EXPECT_FALSE(asset->Text("absent").has_value());
    const auto items = asset->List("items");
    // The bare 7 is left out, so two of three entries remain and items[1] is the k2 record, which
    // has no resource.
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].Text("resource"), "v1");
    EXPECT_FALSE(items[1].Text("resource").has_value());
    EXPECT_TRUE(asset->List("type").empty());

    EXPECT_FALSE(SettingsAsset::Parse("x", "[1, 2]").has_value());
    EXPECT_FALSE(SettingsAsset::Parse("x", "{broken").has_value());
    EXPECT_EQ(SettingsAsset::Parse("x", "{}")->Type(), "");
}

} // namespace
} // namespace Platform::Engine

/*
 * Checks that scene references compare, hash and copy by their name, and that the name is enough
 * to find a loaded scene and to survive a trip through JSON. The second test registers a scene in
 * the scene manager's static state and resets it before it ends.
 */
#include "libs/persistence/SceneField.h"

#include "platform/engine/SceneManager.h"
#include "platform/io/serialization/ObjectJson.h"

#include <gtest/gtest.h>

#include <concepts>
#include <unordered_set>

namespace HLDN {
namespace {

// Both the constructor from a text and the conversion to one are explicit, so neither side turns
// into the other in a comparison.
static_assert(!std::equality_comparable_with<SceneField, std::string>, "a scene reference is no text");

TEST(SceneFieldTest, ReferencesAreEqualByNameWhateverTheirAsset)
{
    SceneField a("ScTower");
    SceneField b("ScTower");
    a.sceneAsset = std::make_shared<int>(1);
    b.sceneAsset = std::make_shared<int>(2);
    EXPECT_TRUE(a.Equals(&b));
    EXPECT_TRUE(a == b);
    EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
    EXPECT_EQ((std::unordered_set<SceneField>{a, b}.size()), 1u);
    // The cast picks an overload: a bare nullptr would fit both Equals methods and not compile.
    EXPECT_FALSE(a.Equals(static_cast<const SceneField*>(nullptr)));
    EXPECT_FALSE(a == SceneField("sctower")) << "names compare exactly";

    const std::shared_ptr<SceneField> copy = a.Clone();
    EXPECT_EQ(copy->SceneName(), "ScTower");
    // The copy shares the asset pointer; the asset is not duplicated.
    EXPECT_EQ(copy->sceneAsset, a.sceneAsset);

    // Another type is never equal, even one that reads as the same name.
    Platform::Io::SerialDocument other;
    EXPECT_FALSE(a.Equals(&other));
    // The cast forces the overload that compares the runtime types, which here are both
    // SceneField.
    EXPECT_TRUE(a.Equals(static_cast<const Platform::Io::Serializable*>(&b)));
}

TEST(SceneFieldTest, ConvertsToItsNameAndFindsItsLoadedScene)
{
    SceneField tower("ScFieldTower");
    EXPECT_EQ(static_cast<std::string>(tower), "ScFieldTower");
    EXPECT_EQ(SceneField::ToName(&tower), std::optional<std::string>("ScFieldTower"));
    EXPECT_EQ(SceneField::ToName(nullptr), std::nullopt) << "an absent reference is an absent text";

    // Nothing of that name is loaded yet, so the lookup gives null; the same object finds the
    // scene once it is loaded.
    EXPECT_EQ(tower.Scene(), nullptr);
    Platform::Engine::SceneManager::Register("ScFieldTower", [](Platform::Engine::Scene&) {});
    Platform::Engine::SceneManager::LoadScene("ScFieldTower");
    ASSERT_NE(tower.Scene(), nullptr);
    EXPECT_EQ(tower.Scene()->name, "ScFieldTower");
    Platform::Engine::SceneManager::Reset();

    SceneField::Type();
    SceneField read;
    Platform::Io::ObjectJson::FromJsonOverwrite(Platform::Io::ObjectJson::ToJson(tower), read);
    EXPECT_EQ(read.SceneName(), "ScFieldTower");
}

} // namespace
} // namespace HLDN

// The first chapter that ships with the game, read as the game reads it.

#include "game/elements/kinds/ElementCircle.h"
#include "game/elements/kinds/ElementLineSegment.h"
#include "game/elements/kinds/ElementPoint.h"
#include "game/foundation/json/Json.h"
#include "game/levels/HelpManager.h"
#include "game/levels/LevelBanksTestSupport.h"

#include "platform/engine/Resources.h"
#include "platform/render/Texture.h"

#include <gtest/gtest.h>

namespace {

using namespace Mirabon::Zovudedu::Core::Levels;
using Mirabon::Zovudedu::Core::Elements::ElementBase;
using Mirabon::Zovudedu::Core::Elements::ElementCircle;
using Mirabon::Zovudedu::Core::Elements::ElementLineSegment;
using Mirabon::Zovudedu::Core::Elements::ElementPoint;
using Mirabon::Zovudedu::Core::Proofs::ComboGoalManager;
using State = ElementBase::State;

class ShippedChapter : public Testing::DesignFolders {
protected:
    // The base set-up runs first so that the roots set here are the ones that remain; in the other
    // order, roots chosen by the base would win.
    void SetUp() override
    {
        DesignFolders::SetUp();
        // The game's own resource roots, as the test environment gives them.
        Platform::Engine::Resources::SetRoots(m_GameRoots);
    }
    // Read while the fixture is being constructed, which GoogleTest does before SetUp, so these
    // are the roots in force before the base set-up runs.
    std::vector<std::string> m_GameRoots = Platform::Engine::Resources::Roots();
};

int CountState(const Level& level, State state)
{
    int n = 0;
    for (const auto& e : level.elements) {
        n += e->m_State == state ? 1 : 0;
    }
    return n;
}

TEST_F(ShippedChapter, TheFirstChapterLoadsAtStartWithItsThreeLevels)
{
    LevelManager& m = Start();
    // The streamed message is evaluated only when the expectation fails, so front() is not called
    // on an empty log.
    EXPECT_TRUE(m_Logs.empty()) << m_Logs.front();
    // An ASSERT, because the lines below dereference the chapter and a failed EXPECT would let
    // them run.
    ASSERT_NE(m.currentChapter, nullptr);
    EXPECT_EQ(m.currentBook->name, "Book1");
    EXPECT_EQ(m.currentChapter->name, "Chapter1");
    // The chapter's own pictures, which the night and character looks show.
    const std::string background = "Skin/Mirabon/Background/" + m.currentChapter->backgroundName;
    const std::string foreground = "Skin/Mirabon/Foreground/" + m.currentChapter->foregroundName;
    EXPECT_NE(Platform::Render::Texture::Load(background), nullptr) << background;
    EXPECT_NE(Platform::Render::Texture::Load(foreground), nullptr) << foreground;

    const auto found = m.GetLevelsFromChapter(*m.currentChapter);
    // GetLevelsFromChapter drops levels that do not load, so a count of three also shows that each
    // listed level was read. The fixed indices below depend on it.
    ASSERT_EQ(found.size(), 3u);

    const Level& segment = *found[0];
    EXPECT_EQ(segment.tools, std::vector<std::string>{"Segment"});
    EXPECT_EQ(CountState(segment, State::Starter), 2);
    // Two starters and one target mean at least three elements, so index 2 exists when both counts
    // hold.
    ASSERT_EQ(CountState(segment, State::Target), 1);
    EXPECT_TRUE(segment.elements[2]->IsExactly<ElementLineSegment>());

    const Level& circle = *found[1];
    EXPECT_TRUE(circle.elements[2]->IsExactly<ElementCircle>());
    EXPECT_EQ(circle.elements[2]->m_State, State::Target);
    // static_cast does not check the type itself; the IsExactly test above is what reports a wrong
    // one.
    EXPECT_EQ(static_cast<ElementCircle&>(*circle.elements[2]).m_Radius, 100.0f) << "through the second point";

    const Level& triangle = *found[2];
    EXPECT_EQ(triangle.inputMode, LevelController::InputMode::Combo);
    // Asserted before goals[0] is read, since indexing an empty vector is undefined.
    ASSERT_EQ(triangle.goals.size(), 1u);
    EXPECT_EQ(triangle.goals[0]->type, ComboGoalManager::ComboType::TriIso);
    EXPECT_EQ(CountState(triangle, State::Starter), 6);

    // Every shipped level file is already in the writer's layout, so the editors
    // rewrite it without a change.
    for (const auto& level : found) {
        // The same relative form that ResourcePath builds for a level, with the level's name as
        // its id.
        const auto asset = Platform::Engine::Resources::LoadText("LD/Level/" + level->name);
        ASSERT_TRUE(asset);
        // The serialized text has no final line break while the file ends with one, so it is added
        // before comparing. As an EXPECT, a mismatch in one level still lets the others be
        // compared, and the name tells which failed.
        EXPECT_EQ(level->Serialize().value() + "\n", asset->text) << level->name;
    }

    // A new HelpManager is in play mode. In record mode LoadRecord returns none, and the
    // dereferences below would fail.
    HelpManager hints;
    const auto record = hints.LoadRecord(segment.name);
    ASSERT_EQ(record->m_LHpRule.size(), 1u);
    EXPECT_EQ(record->m_LHpRule[0]->name, "Segment");
    // A level without a recorded solution gives an empty record rather than null, so its rule list
    // can be read directly.
    EXPECT_TRUE(hints.LoadRecord(circle.name)->m_LHpRule.empty());
}

} // namespace

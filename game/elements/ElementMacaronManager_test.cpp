/*
 * Exercises the marker manager inside a real level, from line queries and duplicate rules to group
 * fusion, sweeping and the making of a new pair. The Markers fixture builds the level and borrows
 * its graph and manager; Fusion adds two lines and four markers on top. Markers made by Mac go
 * through the graph, while some tests add directly to the manager or its list to reach states the
 * graph did not set up. Expected values sit close to the limits, so a changed tolerance shows up
 * here.
 */
#include "game/elements/ElementMacaronManager.h"

#include "game/elements/ElementGraphManager.h"
#include "game/elements/characters/ElementCharacterManager.h"
#include "game/elements/kinds/ElementLine.h"
#include "game/elements/kinds/ElementLineHalf.h"
#include "game/elements/kinds/ElementLineSegment.h"
#include "game/elements/kinds/ElementMacaron.h"
#include "game/foundation/actions/ActionManager.h"
#include "game/foundation/audio/AudioPlayer.h"
#include "game/foundation/drawing/ColorManager.h"
#include "game/foundation/utilities/InvalidOperationException.h"
#include "game/levels/play/LevelController.h"
#include "game/proofs/effects/lightning/ActionThunder.h"
#include "game/testing/GameState.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/World.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using namespace Mirabon::Zovudedu::Core::Elements;
using Mirabon::Zovudedu::Core::Levels::LevelController;
using Platform::Core::Vector2;
using State = ElementBase::State;

// The level owns the graph, and the graph owns the manager; the two raw pointers are valid from
// SetUp until the level is reset.
class Markers : public Mirabon::Zovudedu::Testing::GameStateTest {
protected:
    void SetUp() override
    {
        GameStateTest::SetUp();
        // Audio and colours are initialised before the level is built, and the fatal assertion
        // stops the setup if audio fails.
        ASSERT_TRUE(Platform::Audio::AudioSystem::Init());
        Mirabon::Zovudedu::Utilities::ColorManager::Init();
        level = std::make_unique<LevelController>();
        graph = level->elementGraphManager.get();
        macs = graph->elementMacaronManager.get();
    }
    void TearDown() override
    {
        // The level goes first, while the base fixture's state and the audio system still exist;
        // the clip cache is emptied last.
        level.reset();
        GameStateTest::TearDown();
        Platform::Audio::AudioSystem::Shutdown();
        Platform::Audio::AudioClip::ClearCache();
    }
    template <class T = ElementLine>
    std::shared_ptr<T> Line(Vector2 a, Vector2 b, bool inGraph = true)
    {
        // With inGraph false the line serves as a bare query argument. TransformedMacaron looks
        // for its carrier in the graph, so tests of fusion need the line inserted.
        auto line = ElementBase::Make<T>(a, b, State::Constructed);
        if (inGraph) {
            EXPECT_TRUE(graph->AddElt(line, 0, false, false));
        }
        return line;
    }
    std::shared_ptr<ElementMacaron> Mac(Vector2 at, Vector2 dir, int group)
    {
        auto m = ElementBase::Make<ElementMacaron>(at, dir);
        m->SetGroupID(group);
        // The graph passes the marker on to the manager's list, and a refused duplicate fails the
        // test here.
        EXPECT_TRUE(graph->AddElt(m, 0, false, false));
        return m;
    }
    static std::size_t Swishes()
    {
        // Counts the players present in the world, which stands for the sounds started so far in
        // the test, not since the last call.
        return Platform::Engine::World::FindObjectsOfType<Mirabon::Zovudedu::Audio::AudioPlayer>().size();
    }

    std::unique_ptr<LevelController> level;
    ElementGraphManager* graph = nullptr;
    ElementMacaronManager* macs = nullptr;
};

TEST_F(Markers, OnALineMeansWithinThreeUnitsAndParallelButEqualMeansWithinOne)
{
    const auto line = Line({0, 0}, {100, 0}, false);
    auto exact = Mac({50, 0}, {1, 0}, 1);
    // The marker is 2.5 units off the line and faces the other way, inside the limit of 3 and
    // parallel in the opposite sense. The next two each break one condition: 3.5 units is too far,
    // and (0, 1) is perpendicular.
    auto off = ElementBase::Make<ElementMacaron>(Vector2{60, 2.5f}, Vector2{-1, 0});
    off->SetGroupID(2);
    ASSERT_TRUE(macs->Add(off));
    auto far = Mac({60, 3.5f}, {1, 0}, 3);
    auto across = Mac({70, 0}, {0, 1}, 4);

    const auto on = macs->GetLMacOnLine(line.get());
    ASSERT_EQ(on.size(), 2u);
    EXPECT_EQ(on[0], exact);
    EXPECT_EQ(on[1], off);
    EXPECT_FALSE(off->IsOnSameLine(*exact)) << "2.5 units is not the same line for two markers";
    EXPECT_TRUE(ElementMacaronManager::MacOwnToLine(*off, *line));
    EXPECT_FALSE(ElementMacaronManager::MacOwnToLine(*far, *line));
    EXPECT_FALSE(ElementMacaronManager::MacOwnToLine(*across, *line));
    EXPECT_EQ(macs->GetMacOnLine(line.get(), 2), off);
    EXPECT_EQ(macs->GetMacOnLine(line.get(), 3), nullptr);

    try {
        macs->GetLMacOnLine(static_cast<const ElementLineBase*>(nullptr));
        FAIL() << "no line";
    } catch (const Mirabon::Zovudedu::Utilities::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "ElementMacaronManager.GetLMacOnLine: null _elt");
    }
}

TEST_F(Markers, AMarkerPlacedOnASegmentIsFoundOnEveryPieceOfItsStraightLine)
{
    // The segment ends at (100, 100), but its straight line y = x also runs through the two pieces
    // queried below, neither of which overlaps it.
    const auto seg = Line<ElementLineSegment>({0, 0}, {100, 100}, false);
    auto m = ElementBase::Make<ElementMacaron>(*seg);
    ASSERT_TRUE(macs->Add(m));
    EXPECT_EQ(macs->GetLMacOnLine(Line<ElementLineSegment>({500, 500}, {600, 600}, false).get()).size(), 1u);
    EXPECT_EQ(macs->GetLMacOnLine(Line<ElementLineHalf>({-300, -300}, {-400, -400}, false).get()).size(), 1u);
}

TEST_F(Markers, OneMarkerOfAGroupPerLineAndRemovalTakesTheEqualOne)
{
    auto a = Mac({10, 0}, {1, 0}, 1);
    // The twin is 80 units along, half a unit off and reversed, yet it equals the first marker
    // because line and group agree.
    auto twin = ElementBase::Make<ElementMacaron>(Vector2{90, 0.5f}, Vector2{-1, 0});
    twin->SetGroupID(1);
    EXPECT_FALSE(macs->Add(twin));
    EXPECT_TRUE(macs->ContainMac(*twin));
    EXPECT_EQ(macs->FindIfAlreadyExistMac(*twin), a);
    // The twin was never listed, so the removal takes a in its place and the second attempt finds
    // nothing.
    EXPECT_TRUE(macs->RemoveElt(*twin)) << "the listed marker equal to it goes";
    EXPECT_TRUE(macs->m_LMac.empty());
    EXPECT_FALSE(macs->RemoveElt(*twin));
}

TEST_F(Markers, LinesAreMarkedParallelWhenOneGroupMarksThemAll)
{
    const auto l1 = Line({0, 100}, {1000, 100}, false);
    const auto l2 = Line({0, 300}, {1000, 300}, false);
    const auto l3 = Line({0, 500}, {1000, 500}, false);
    // Group 1 marks the first and second lines, group 2 the first and third, so each pair with l1
    // shares a group but the three together do not.
    auto m1 = Mac({200, 100}, {1, 0}, 1);
    Mac({300, 100}, {1, 0}, 2);
    auto m2 = Mac({700, 300}, {-1, 0}, 1);
    Mac({700, 500}, {1, 0}, 2);

    EXPECT_TRUE(macs->LinesGetSameMacaron({l1, l2}));
    EXPECT_FALSE(macs->LinesGetSameMacaron({l1, l2, l3})) << "the third line has no group-1 marker";
    EXPECT_TRUE(macs->LinesGetSameMacaron({l1, l3})) << "group 2";

    // The result follows the order of the lines given, one marker for each, with group 1 as the
    // match.
    const auto pair = macs->GetSameMacFromLines({l1, l2});
    ASSERT_EQ(pair.size(), 2u);
    EXPECT_EQ(pair[0], m1);
    EXPECT_EQ(pair[1], m2);
    EXPECT_TRUE(macs->GetSameMacFromLines({l1}).empty()) << "a single line";
    EXPECT_TRUE(macs->GetSameMacFromLines({l1, l2, l3}).empty());

    EXPECT_EQ(macs->GetMacaronFromGroupID(1).size(), 2u);
    const ElementMacaron upright({0, 0}, {0, 1});
    // Both markers of group 1 are horizontal, so a vertical reference filters them out.
    EXPECT_TRUE(macs->GetMacaronFromGroupID(1, &upright).empty());
    EXPECT_EQ(ElementMacaronManager::GetBaseListFromLMac(pair).at(1), m2);
}

TEST_F(Markers, TouchingMeansOnTheSameLineAndCloserThanFifteen)
{
    auto a = Mac({0, 0}, {1, 0}, 1);
    auto b = Mac({14, 0}, {1, 0}, 2);
    // This marker sits on y = 40, so it fails on the line test as well as on distance.
    auto c = Mac({16, 40}, {1, 0}, 3);
    EXPECT_TRUE(ElementMacaronManager::MacTouchMac(a.get(), b.get()));
    EXPECT_FALSE(ElementMacaronManager::MacTouchMac(b.get(), c.get()));
    EXPECT_EQ(macs->MacTouchAnotherMac(*a), b);
    // Each case leaves out one side, and the exact message tells which check fired.
    for (const auto& [m1, m2, text] :
         {std::tuple{static_cast<ElementMacaron*>(nullptr), a.get(), "EltMacaronMgr.MacTouchMac: null _m1"},
          std::tuple{a.get(), static_cast<ElementMacaron*>(nullptr), "EltMacaronMgr.MacTouchMac: null _m2"}}) {
        try {
            ElementMacaronManager::MacTouchMac(m1, m2);
            ADD_FAILURE() << "a marker is missing";
        } catch (const Mirabon::Zovudedu::Utilities::InvalidOperationException& e) {
            EXPECT_STREQ(e.what(), text);
        }
    }
}

// --- fusion -------------------------------------------------------------------

class Fusion : public Markers {
protected:
    void SetUp() override
    {
        // The base setup must come first, as Line and Mac use the graph it fills in.
        Markers::SetUp();
        Line({0, 100}, {1000, 100});
        Line({0, 300}, {1000, 300});
        // Near shares a line with the moving marker, far shares near's group on the other line,
        // and other has a third group that must stay untouched.
        moving = Mac({100, 100}, {1, 0}, 1);
        near = Mac({400, 100}, {1, 0}, 2);
        far = Mac({400, 300}, {-1, 0}, 2);
        other = Mac({700, 300}, {1, 0}, 3);
    }
    std::shared_ptr<ElementMacaron> moving, near, far, other;
};

TEST_F(Fusion, CloserThanSixtyTheOtherGroupBecomesTheMovingOnesWithOneSwishEach)
{
    // The marker keeps to its line, so the 180 is dropped and it lands at (341, 100), 59 units
    // from near and just under 60.
    moving->SetPos({341, 180});
    macs->TransformedMacaron(moving, {100, 100});
    EXPECT_EQ(near->m_GroupID, 1);
    EXPECT_EQ(far->m_GroupID, 1) << "every marker of the group, on any line";
    EXPECT_EQ(far->m_HSV.h, moving->m_HSV.h);
    EXPECT_EQ(other->m_GroupID, 3);
    // One sound for near and one for far.
    EXPECT_EQ(Swishes(), 2u);
    EXPECT_NE(near->GetCharacter(), nullptr) << "a fresh character in the new group";
}

TEST_F(Fusion, AtSixtyOneNothingChangesUnlessTheMarkerPassedTheOther)
{
    // At 339 the gap is 61, and from the start at 100 the marker has gone 239 of the 300 units to
    // near, so neither condition holds.
    moving->SetPos({339, 100});
    macs->TransformedMacaron(moving, {100, 100});
    EXPECT_EQ(near->m_GroupID, 2);
    EXPECT_EQ(Swishes(), 0u);

    moving->SetPos({461, 100});
    // From 500 the marker has moved 39 units and near is 100 away, so it has not passed; the gap
    // of 61 rules out closeness too.
    macs->TransformedMacaron(moving, {500, 100});
    EXPECT_EQ(near->m_GroupID, 2) << "seen from x = 500 it has not passed x = 400";

    // The same position now counts 361 units from the start against 300 for near, so passing alone
    // triggers the fusion.
    macs->TransformedMacaron(moving, {100, 100});
    EXPECT_EQ(near->m_GroupID, 1) << "seen from x = 100 it has";
    EXPECT_EQ(far->m_GroupID, 1);
}

TEST_F(Fusion, AMarkerOffEveryLineOfTheGraphFusesNothingAndTheDragGoesOn)
{
    // The graph's lines are at y = 100 and 300, so no carrier is found at 700 and the call returns
    // after a log entry.
    auto stray = ElementBase::Make<ElementMacaron>(Vector2{400, 700}, Vector2{1, 0});
    stray->SetGroupID(5);
    ASSERT_TRUE(macs->Add(stray));
    EXPECT_NO_THROW(macs->TransformedMacaron(stray, {380, 700}));
    EXPECT_EQ(near->m_GroupID, 2);
}

TEST_F(Fusion, CleaningLeavesOneOfTwoMarkersOfAGroupAtOnePlace)
{
    // The twin is 0.05 units from near, under the 0.1 limit of the sweep. It is pushed straight
    // into the list because Add would refuse an equal marker.
    auto twin = ElementBase::Make<ElementMacaron>(Vector2{400.05f, 100}, Vector2{1, 0});
    twin->SetGroupID(2);
    macs->m_LMac.push_back(twin); // as a drag leaves them: on top of each other
    const auto before = macs->m_LMac.size();
    macs->CleanMacaron();
    EXPECT_EQ(macs->m_LMac.size(), before - 1);
    EXPECT_EQ(macs->GetMacaronFromGroupID(2).size(), 2u) << "one at the place, one on the other line";
    // A second sweep finds no pair left and must change nothing.
    macs->CleanMacaron();
    EXPECT_EQ(macs->m_LMac.size(), before - 1);
}

// --- marking a new pair ----------------------------------------------------

TEST_F(Markers, ANewPairMarksTwoParallelLinesLevelWithThePosition)
{
    const auto l1 = Line({0, 100}, {1000, 100});
    // The ends run the other way round, which still counts as parallel. The slanted line rises 100
    // over 1000, nearly 6 degrees, and is refused.
    const auto l2 = Line({1000, 300}, {0, 300});
    const auto slant = Line({0, 500}, {1000, 600});
    EXPECT_FALSE(macs->CreateMacOnPara(l1, slant, {500, 200})) << "not parallel";
    EXPECT_TRUE(macs->m_LMac.empty());

    ASSERT_TRUE(macs->CreateMacOnPara(l1, l2, {420, 200}));
    ASSERT_EQ(macs->m_LMac.size(), 2u);
    const auto& a = macs->m_LMac[0];
    const auto& b = macs->m_LMac[1];
    EXPECT_NEAR(a->m_Pnt.x, 420.0f, 1e-3f);
    EXPECT_NEAR(a->m_Pnt.y, 100.0f, 1e-3f);
    EXPECT_NEAR(b->m_Pnt.x, 420.0f, 1e-3f);
    EXPECT_NEAR(b->m_Pnt.y, 300.0f, 1e-3f);
    EXPECT_EQ(a->m_GroupID, b->m_GroupID);
    EXPECT_GE(a->m_GroupID, 0);
    EXPECT_EQ(a->m_ID.rfind("ElementMacaron", 0), 0u) << "inserted into the graph";
    EXPECT_TRUE(macs->LinesGetSameMacaron({l1, l2}));

    // The new position makes no difference: the lines already share a group, so the call returns
    // before it takes another or adds a marker.
    EXPECT_FALSE(macs->CreateMacOnPara(l1, l2, {600, 200})) << "already marked parallel";
    EXPECT_EQ(macs->m_LMac.size(), 2u);
}

TEST_F(Markers, ANewPairThrowsABoltFromThePositionToEachMarkerInItsGroupsColour)
{
    const auto l1 = Line({0, 100}, {1000, 100});
    const auto l2 = Line({1000, 300}, {0, 300});
    ASSERT_TRUE(macs->CreateMacOnPara(l1, l2, {420, 200}));
    using Mirabon::Zovudedu::Actions::ActionThunder;
    // Marker and bolt are added in the same pass of the loop, so index i names a matching pair in
    // both lists.
    const auto bolts = level->actionManager->GetActionsOfType<ActionThunder>();
    ASSERT_EQ(bolts.size(), 2u) << "on the main timeline";
    for (std::size_t i = 0; i < 2; ++i) {
        const auto& bolt = bolts[i];
        const auto& marker = macs->m_LMac[i];
        EXPECT_EQ(bolt->m_Pnt1, Vector2(420, 200));
        // The bolt must end at the marker's final place on its line, which holds because the place
        // is set before the bolt is made.
        EXPECT_EQ(bolt->m_Pnt2, marker->m_Pnt);
        EXPECT_FLOAT_EQ(bolt->m_Duration, 0.6f);
        EXPECT_TRUE(bolt->m_FadeOut);
        EXPECT_FLOAT_EQ(bolt->m_FadeOutDuration, 0.5f);
        EXPECT_FLOAT_EQ(bolt->m_SnapAlpha, 0.0f);
        EXPECT_FALSE(bolt->m_PlaySound);
        EXPECT_EQ(bolt->m_BeamTintColor, ActionThunder::GetColorRGBFromHSV(marker->m_HSV, 1.0f));
    }
    EXPECT_FALSE(macs->CreateMacOnPara(l1, l2, {600, 200}));
    EXPECT_EQ(level->actionManager->GetActionsOfType<ActionThunder>().size(), 2u) << "no pair, no bolt";
}

} // namespace

/*
 * Exercises line and point skins on elements and mesh objects that each test builds for itself.
 * Coins come either from calling Draw on a target's skin or from constructing one directly, and
 * their frames follow a clock set by hand through Time::SetForTesting. The clock and the screen
 * size are global, so a test that depends on one sets it before it builds its coin or skin. Mesh
 * tests bind a skin to a component with SetSkin, call Kill, and end the frame before asking which
 * objects are destroyed.
 */
#include "game/elements/ElementFunction.h"
#include "game/elements/ElementTypes.h"
#include "game/elements/angles/ElementAngleRight.h"
#include "game/elements/kinds/ElementCircle.h"
#include "game/elements/kinds/ElementLineSegment.h"
#include "game/elements/skins/SkinLengthBase.h"
#include "game/elements/skins/SkinLineBase.h"
#include "game/elements/skins/SkinManager.h"
#include "game/elements/skins/SkinPntBase.h"
#include "game/elements/skins/fx/SkinMeshEltBaseBehaviour.h"
#include "game/foundation/utilities/GUIUtility.h"
#include "game/testing/GameState.h"

#include "platform/core/Time.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/screen/Screen.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace Mirabon::Zovudedu::Skins;
using namespace Mirabon::Zovudedu::Core::Elements;
using Platform::Core::Time;
using Platform::Core::Vector2;
using Platform::Engine::GameObject;
using Platform::Engine::World;
using State = ElementBase::State;

class Skins : public Mirabon::Zovudedu::Testing::GameStateTest {
protected:
    void SetUp() override
    {
        GameStateTest::SetUp();
        // GenerateLcoin recognises a circle through IsKindOf, which goes by the registered class,
        // so the types are registered before a test makes its elements.
        RegisterElementTypes();
    }
};

// --- coins of target lines ---

std::vector<float> CoinOffsets(float length, State state = State::Target)
{
    // The segment is horizontal and starts at x = 100, so a coin's distance from the first end is
    // its x less 100.
    auto seg = ElementBase::Make<ElementLineSegment>(Vector2{100, 50}, Vector2{100 + length, 50}, state);
    auto skin = seg->GetSkinLine();
    skin->Draw();
    std::vector<float> out;
    // A line that is no target has no list, while a target shorter than 32 units has an empty one;
    // both give an empty result here.
    if (skin->m_LCoin) {
        for (const auto& coin : *skin->m_LCoin) {
            // EXPECT rather than ASSERT, because a fatal assertion can only stand in a function
            // returning void.
            EXPECT_NEAR(coin.GetPos().y, 50.0f, 1e-3f);
            out.push_back(coin.GetPos().x - 100.0f);
        }
    }
    return out;
}

TEST_F(Skins, ACoinPlacedByAPixelIsCentredOnItsStandardPoint)
{
    // Twice the standard screen: a pixel is half a unit.
    Platform::Screen::Screen::SetSize(2048, 1536);
    // Reset after SetSize, because the conversion expected below, from pixel (400, 300) to board
    // point (200, 150), rests on the new size.
    Mirabon::Zovudedu::Utilities::GUIUtility::ResetToFirstUse();
    SkinLineBase::Coin coin({10, 10}, false);
    coin.SetScreenPos({400, 300});
    EXPECT_EQ(coin.GetPos(), (Vector2{200, 150}));
    EXPECT_FLOAT_EQ(coin.m_Rct.OriginRect().width, 32.0f) << "the size is kept";
    // SetPos takes board units, so no conversion applies and the point comes back as given.
    coin.SetPos({500, 500});
    EXPECT_EQ(coin.GetPos(), (Vector2{500, 500}));
}

TEST_F(Skins, TargetSegmentsGetCoinsCountedEvery50UnitsAndLaidEvery64AboutTheMiddle)
{
    struct Case {
        float length;
        std::vector<float> offsets;
    };
    // The count is floor((length - 32) / 50) + 1, so 31.9 gives none, 32 gives one and 81.9 still
    // one. At 200 it gives four coins spanning 3 * 64 = 192 units, and the first lies (200 - 192)
    // / 2 = 4 units in.
    const std::vector<Case> cases = {
        {0.0f, {}},
        {31.9f, {}},
        {32.0f, {16.0f}},
        {81.9f, {40.95f}},
        {100.0f, {18.0f, 82.0f}},
        {200.0f, {4.0f, 68.0f, 132.0f, 196.0f}},
    };
    for (const Case& c : cases) {
        const auto offsets = CoinOffsets(c.length);
        // The sizes must agree before the loop indexes both lists, so a mismatch ends the test.
        ASSERT_EQ(offsets.size(), c.offsets.size()) << c.length;
        for (size_t i = 0; i < offsets.size(); ++i) {
            EXPECT_NEAR(offsets[i], c.offsets[i], 1e-3f) << c.length << " coin " << i;
        }
    }
    // floor(968 / 50) = 19 gives 20 coins spanning 19 * 64 = 1216 units, more than the line has,
    // so the first starts at (1000 - 1216) / 2 = -108.
    const auto longLine = CoinOffsets(1000.0f);
    ASSERT_EQ(longLine.size(), 20u);
    EXPECT_NEAR(longLine.front(), -108.0f, 1e-3f) << "outer coins lie beyond the ends";
    EXPECT_NEAR(longLine.back(), 1108.0f, 1e-3f);
}

TEST_F(Skins, OnlyTargetsGetCoinsAndOnlyOnce)
{
    EXPECT_TRUE(CoinOffsets(200.0f, State::Constructed).empty());
    // Target2 counts as a target for coins too, although it has its own branch in the atlas
    // answers.
    EXPECT_EQ(CoinOffsets(200.0f, State::Target2).size(), 4u);

    auto seg = ElementBase::Make<ElementLineSegment>(Vector2{0, 0}, Vector2{200, 0}, State::Target);
    auto skin = seg->GetSkinLine();
    // Making the element builds no coins; the first Draw does.
    EXPECT_FALSE(skin->m_LCoin.has_value());
    skin->Draw();
    ASSERT_EQ(skin->m_LCoin->size(), 4u);
    skin->m_LCoin->erase(skin->m_LCoin->begin()); // a coin collected by the draw-on
    skin->Draw();
    // A list that exists is not generated again, even with a coin missing. Regenerating would
    // bring back the collected coin.
    EXPECT_EQ(skin->m_LCoin->size(), 3u) << "the list is made once and then only shrinks";

    skin->element = nullptr;
    SkinLineBase orphan;
    // The null element is tested before IsTarget is called on it, so this Draw does nothing.
    orphan.Draw();
    EXPECT_FALSE(orphan.m_LCoin.has_value()) << "a skin without element builds no coins";
}

TEST_F(Skins, ATargetCircleGetsRunsOfCoinsRoundItsOutline)
{
    auto circle = ElementBase::Make<ElementCircle>(Vector2{300, 300}, Vector2{400, 300}, State::Target);
    const auto outline = circle->GetPntShape().value();
    ASSERT_EQ(outline.size(), 361u);
    auto skin = circle->GetSkinLine();
    skin->Draw();
    ASSERT_TRUE(skin->m_LCoin.has_value());
    std::vector<size_t> expected;
    // Every tenth outline point is visited, 37 of the 361, with visits counted from 1. A visit
    // gets a coin when its number modulo 10 is at most 5: visits 1 to 5 are points 0 to 40, and
    // visits 10 to 15 are points 90 to 140. The runs hold 5 + 6 + 6 + 6 = 23 coins.
    for (const auto& [first, last] : {std::pair<size_t, size_t>{0, 40}, {90, 140}, {190, 240}, {290, 340}}) {
        for (size_t i = first; i <= last; i += 10) {
            expected.push_back(i);
        }
    }
    ASSERT_EQ(skin->m_LCoin->size(), 23u);
    ASSERT_EQ(expected.size(), 23u);
    for (size_t k = 0; k < expected.size(); ++k) {
        EXPECT_LT(Vector2::Distance((*skin->m_LCoin)[k].GetPos(), outline[expected[k]]), 1e-3f) << k;
    }
}

TEST_F(Skins, CoinFramesFollowTheSpinClockAndTheSpinEndsOnTheLastFrame)
{
    Time::SetForTesting(10.0, 10.0);
    SkinLineBase::Coin coin({50, 60}, false);
    EXPECT_EQ(coin.GetPos(), Vector2(50, 60));
    EXPECT_EQ(coin.m_Rct.OriginRect().width, 32.0f);
    EXPECT_EQ(coin.m_Index, 0);
    EXPECT_FLOAT_EQ(coin.m_RctCrop.width, 1.0f / 24.0f);
    EXPECT_FLOAT_EQ(coin.m_RctCrop.height, 1.0f);

    // Set by hand because Draw starts a spin at random; calling Update directly keeps the frames
    // predictable.
    coin.m_Animate = true;
    // 0.55 seconds at 0.1 a frame is 5.5, hence frame 5. Times in the middle of a frame keep float
    // rounding from tipping the result into a neighbour.
    Time::SetForTesting(10.55, 10.55);
    coin.Update();
    EXPECT_EQ(coin.m_Index, 5);
    EXPECT_NEAR(coin.m_RctCrop.x, 5.0f / 24.0f, 1e-5f) << "the sheet holds 24 frames of 115 texels";
    EXPECT_TRUE(coin.m_Animate);

    // 2.35 seconds falls in frame 23. The same Update that reaches it stops the spin and puts the
    // crop back to frame 0.
    Time::SetForTesting(12.35, 12.35);
    coin.Update();
    EXPECT_FALSE(coin.m_Animate) << "frame 23 ends the spin";
    EXPECT_EQ(coin.m_Index, 0);
    EXPECT_EQ(coin.m_RctCrop.x, 0.0f);

    coin.SetPos({200, 300});
    EXPECT_EQ(coin.GetPos(), Vector2(200, 300));
    EXPECT_EQ(coin.m_Rct.OriginRect().width, 32.0f);
}

TEST_F(Skins, AForcedCoinKeepsSpinningFromItsFirstStart)
{
    Time::SetForTesting(1.0, 1.0);
    SkinLineBase::Coin coin({0, 0}, true);
    // 3.05 seconds is frame 30, past one full turn. The start time is untouched, so the index
    // wraps to 6 instead of starting over.
    Time::SetForTesting(1.0 + 0.1 * 30 + 0.05, 1.0);
    coin.Update();
    EXPECT_EQ(coin.m_Index, 6) << "frame 30 modulo 24";
}

// --- line skin bookkeeping ---

TEST_F(Skins, LineCopyLeavesOutTheWidthFactorStateAndCoins)
{
    SkinLineBase source;
    source.color = {0.1f, 0.2f, 0.3f, 0.4f};
    source.m_Width = 7.0f;
    source.m_PatchLength = 64.0f;
    source.m_PercentVisible = 0.5f;
    source.m_InvertThreshold = 1.0f;
    source.m_WidthMeshFactor = 2.0f;
    source.m_State = State::Target;
    // An empty but present list, so that copying it would show in has_value.
    source.m_LCoin.emplace();
    auto clone = std::static_pointer_cast<SkinLineBase>(source.Clone());
    EXPECT_EQ(clone->color.b, 0.3f);
    EXPECT_EQ(clone->m_Width, 7.0f);
    EXPECT_EQ(clone->m_PatchLength, 64.0f);
    EXPECT_EQ(clone->m_PercentVisible, 0.5f);
    EXPECT_EQ(clone->m_InvertThreshold, 1.0f);
    // The factor, state and list keep the values of a newly built skin, because Clone constructs
    // one and CopyLine passes over them.
    EXPECT_EQ(clone->m_WidthMeshFactor, 1.0f);
    EXPECT_EQ(clone->m_State, State::Starter);
    EXPECT_FALSE(clone->m_LCoin.has_value());
}

TEST_F(Skins, OneRebuildPerWidthRequest)
{
    SkinLineBase skin;
    EXPECT_FALSE(skin.UpdateNeedRecomputeLPnt());
    skin.SetWidthMeshFactor(2.0f);
    EXPECT_TRUE(skin.UpdateNeedRecomputeLPnt());
    EXPECT_FALSE(skin.UpdateNeedRecomputeLPnt());
    skin.SetWidth(8.0f);
    // SetWidth has already raised the force flag, so both flags are up here. One call answers true
    // and clears both, which is why the next one is false.
    skin.m_WidthHasChanged = true;
    EXPECT_TRUE(skin.UpdateNeedRecomputeLPnt());
    EXPECT_FALSE(skin.UpdateNeedRecomputeLPnt());
    SkinEltBase plain;
    plain.SetWidthMeshFactor(2.0f);
    EXPECT_FALSE(plain.UpdateNeedRecomputeLPnt()) << "only line skins rebuild their ribbon";
}

TEST_F(Skins, AtlasRowsAndSpeedFollowTheLineState)
{
    struct Case {
        State state;
        int rows;
        float speed;
    };
    // Target2 and the cast value 9 both end in the default branch, with one row at speed 1.
    for (const Case c : {Case{State::Starter, 56, 30}, Case{State::Target, 48, 25}, Case{State::Target2, 1, 1},
                         Case{State::TargetComplete, 56, 30}, Case{State::Constructed, 56, 30},
                         Case{State::Contextible, 48, 25}, Case{static_cast<State>(9), 1, 1}}) {
        SkinLineBase skin;
        skin.m_State = c.state;
        EXPECT_EQ(skin.GetNbAtlasLine(), c.rows) << static_cast<int>(c.state);
        EXPECT_EQ(skin.GetAtlasSpeed(), c.speed) << static_cast<int>(c.state);
    }
    SkinEltBase plain;
    EXPECT_EQ(plain.GetNbAtlasLine(), 1);
    EXPECT_EQ(plain.GetAtlasSpeed(), 30.0f);
}

// --- mesh point lists ---

TEST_F(Skins, OnlyFourPointListsAreReordered)
{
    // The expected list goes through the same sort and then the swap, so this checks the steps
    // applied to four points rather than a fixed order.
    std::vector<Vector2> quad = {{0, 0}, {10, 10}, {10, 0}, {0, 10}};
    std::vector<Vector2> sorted = quad;
    ElementFunction::TriLPnt(sorted);
    std::swap(sorted[2], sorted[3]);
    SkinEltBase::PrepareListPnt(quad);
    EXPECT_EQ(quad, sorted);

    // Three and five points, one either side of the only length that is reordered.
    for (std::vector<Vector2> other :
         {std::vector<Vector2>{{5, 0}, {0, 0}, {0, 5}}, std::vector<Vector2>{{5, 0}, {0, 0}, {0, 5}, {3, 3}, {9, 9}}}) {
        const auto before = other;
        SkinEltBase::PrepareListPnt(other);
        EXPECT_EQ(other, before);
    }
}

TEST_F(Skins, EndsAtTheWorldsEndArePushedFarOffScreen)
{
    // A coordinate need not be exactly 2000: 1995 and -2003 count as the world's end, while 1989
    // below does not. The first point is measured from (0, 0) and lands at x = 10000; the last
    // from (100, 0), so its x stays 100.
    std::vector<Vector2> list = {{1995, 0}, {0, 0}, {100, 0}, {100, -2003}};
    SkinEltBase::PatchEndOfWord(list);
    EXPECT_NEAR(list[0].x, 10000.0f, 1e-2f);
    EXPECT_EQ(list[0].y, 0.0f);
    EXPECT_EQ(list[1], Vector2(0, 0));
    EXPECT_NEAR(list[3].y, -10000.0f, 1e-2f) << "the last point, measured from the one before it";
    EXPECT_EQ(list[3].x, 100.0f);

    std::vector<Vector2> inside = {{1989, 0}, {0, 0}};
    SkinEltBase::PatchEndOfWord(inside);
    EXPECT_EQ(inside[0], Vector2(1989, 0));

    std::vector<Vector2> single = {{2000, 0}};
    SkinEltBase::PatchEndOfWord(single);
    EXPECT_EQ(single[0], Vector2(2000, 0)) << "one point has no neighbour";

    // With both points equal there is no direction to push along, and the points must stay finite
    // rather than come from a division by zero.
    std::vector<Vector2> coinciding = {{2000, 5}, {2000, 5}};
    SkinEltBase::PatchEndOfWord(coinciding);
    EXPECT_EQ(coinciding[0], Vector2(2000, 5)) << "no direction: the zero vector";
}

TEST_F(Skins, ASegmentsMeshPointsAreItsOutline)
{
    auto seg = ElementBase::Make<ElementLineSegment>(Vector2{0, 0}, Vector2{60, 0}, State::Starter);
    const auto points = seg->m_SkinBase->GetLPntShape();
    // Seven points are not four, and neither end is at the world's end, so sorting and pushing
    // leave the outline alone.
    EXPECT_EQ(points.size(), 7u);
    EXPECT_EQ(points.front(), Vector2(0, 0));
    EXPECT_EQ(points.back(), Vector2(60, 0));
    SkinEltBase orphan;
    EXPECT_TRUE(orphan.GetLPntShape().empty());
    EXPECT_FALSE(orphan.IsVisible());
}

// --- mesh objects ---

TEST_F(Skins, KillDestroysTheBoundMeshAndLayersMoveItInDepth)
{
    auto skin = std::make_shared<SkinEltBase>();
    skin->Kill(); // nothing bound: nothing to do
    skin->SetEltMeshLayer(-3.0f);

    auto root = GameObject::Create("Shapes");
    auto mesh = GameObject::Create("Mesh", &root->transform());
    mesh->transform().SetLocalPosition({4, 5, 0});
    // SetSkin also gives the skin its weak link to the component, which Kill and SetEltMeshLayer
    // work through.
    mesh->AddComponent<Fx::SkinMeshEltBaseBehaviour>()->SetSkin(skin);
    ASSERT_TRUE(skin->GetMeshBehaviour());

    skin->SetEltMeshLayer(-5.0f);
    EXPECT_EQ(mesh->transform().localPosition().x, 4.0f);
    EXPECT_EQ(mesh->transform().localPosition().z, -5.0f);

    skin->Kill();
    // The object is inactive straight after Kill, while its destruction is checked only once the
    // frame has ended.
    EXPECT_FALSE(mesh->activeSelf());
    World::Instance().EndOfFrame();
    EXPECT_TRUE(mesh->IsDestroyed());
    EXPECT_FALSE(root->IsDestroyed()) << "the root and the other meshes stay";
}

TEST_F(Skins, KillingAnAngleMarkerTakesItsWholeHolderButNeverTheRoot)
{
    auto angle = ElementBase::Make<ElementAngleRight>();
    // The holder below is named after this m_ID and lies three parents above the mesh: sector,
    // pivot, holder.
    angle->m_ID = "ElementAngleRight4";
    auto root = GameObject::Create("Shapes");

    // The holder the angle marker builds: holder / pivot / sector / mesh.
    auto holder = GameObject::Create("ElementAngleRight4", &root->transform());
    auto pivot = GameObject::Create("Pivot", &holder->transform());
    auto sector = GameObject::Create("Sector", &pivot->transform());
    auto mesh = GameObject::Create("Mesh", &sector->transform());
    auto skin = std::make_shared<SkinEltBase>(angle.get());
    mesh->AddComponent<Fx::SkinMeshEltBaseBehaviour>()->SetSkin(skin);
    skin->Kill();
    World::Instance().EndOfFrame();
    EXPECT_TRUE(holder->IsDestroyed());
    EXPECT_FALSE(root->IsDestroyed());

    // A mesh hanging right under the root: three levels up is no holder of it.
    auto flat = GameObject::Create("Mesh", &root->transform());
    auto other = std::make_shared<SkinEltBase>(angle.get());
    flat->AddComponent<Fx::SkinMeshEltBaseBehaviour>()->SetSkin(other);
    auto deeper = GameObject::Create("Shapes2");
    // Two more parents give the flat mesh a third ancestor as well, Top. Its name is not the
    // marker's m_ID, and Kill must take the mesh alone.
    root->transform().SetParent(&deeper->transform());
    auto top = GameObject::Create("Top");
    deeper->transform().SetParent(&top->transform());
    other->Kill();
    World::Instance().EndOfFrame();
    EXPECT_TRUE(flat->IsDestroyed());
    EXPECT_FALSE(top->IsDestroyed());
    EXPECT_FALSE(root->IsDestroyed());
}

// --- point skins ---

TEST_F(Skins, PointStateChangesAreStampedOnlyWhenSomethingChanges)
{
    Time::SetForTesting(3.0, 3.0);
    SkinPntBase skin;
    skin.SetState(State::Target);
    EXPECT_EQ(skin.m_StateStartTime, 3.0f);

    // The clock moves on so that a wrong stamp would read 4 instead of 3.
    Time::SetForTesting(4.0, 4.0);
    skin.SetVisualState(SkinPntBase::VisualState::Minimized);
    EXPECT_TRUE(skin.IsMinimized());
    EXPECT_EQ(skin.m_StateStartTime, 3.0f) << "the visual state alone is not stamped";
    skin.SetMinimized(true);
    EXPECT_EQ(skin.m_StateStartTime, 3.0f) << "the current value changes nothing";
    skin.SetIsStoned(true);
    EXPECT_EQ(skin.m_StateStartTime, 4.0f);
    EXPECT_TRUE(skin.GetIsStoned());

    Time::SetForTesting(5.0, 5.0);
    // This sets the state as well as stamping the time.
    skin.SetSkinInfoFromState(State::Constructed);
    EXPECT_EQ(skin.m_SkinState, State::Constructed);
    EXPECT_EQ(skin.m_StateStartTime, 5.0f);
}

TEST_F(Skins, PointCopyTakesStonedAndVisualStateButNotTheStateAndRefreshReadsTheElement)
{
    SkinPntBase source;
    source.SetState(State::Target);
    source.SetIsStoned(true);
    source.SetMinimized(true);
    auto clone = std::static_pointer_cast<SkinPntBase>(source.Clone());
    EXPECT_TRUE(clone->GetIsStoned());
    EXPECT_TRUE(clone->IsMinimized());
    // The source is a Target, but the clone keeps the starting state of a new skin until
    // RefreshState reads an element.
    EXPECT_EQ(clone->m_SkinState, State::Starter);

    clone->RefreshState();
    EXPECT_EQ(clone->m_SkinState, State::Starter) << "without element the skin's own state";
    auto seg = ElementBase::Make<ElementLineSegment>(Vector2{0, 0}, Vector2{60, 0}, State::Target2);
    clone->element = seg.get();
    clone->RefreshState();
    EXPECT_EQ(clone->m_SkinState, State::Target2);
    // seg is declared after clone and leaves scope first, so the raw pointer is cleared while the
    // element still exists.
    clone->element = nullptr;
}

} // namespace

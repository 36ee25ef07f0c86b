/*
 * Checks how a point and its skin stay in step from construction through theme changes and
 * cloning, and how the point answers place, touch and snap queries. Points are built through Make,
 * after which the skin is already there to inspect. Several checks read the same fact twice, once
 * from the element and once from its skin, because each keeps its own copy of the state and the
 * minimised flag.
 */
#include "game/elements/kinds/ElementPoint.h"

#include "game/elements/skins/SkinManager.h"
#include "game/elements/skins/SkinPntBase.h"
#include "game/levels/play/LevelController.h"
#include "game/testing/GameState.h"

#include "platform/core/Time.h"

#include <gtest/gtest.h>

namespace {

using namespace Mirabon::Zovudedu::Core::Elements;
using Mirabon::Zovudedu::Core::Levels::LevelController;
using Mirabon::Zovudedu::Skins::SkinManager;
using Mirabon::Zovudedu::Skins::SkinPntBase;
using Platform::Core::Vector2;
using State = ElementBase::State;

class ElementPointTest : public Mirabon::Zovudedu::Testing::GameStateTest {
protected:
    void TearDown() override { GameStateTest::TearDown(); }
};

TEST_F(ElementPointTest, ConstructionGivesAMinimisedPointSkinInTheState)
{
    auto p = ElementBase::Make<ElementPoint>(Vector2{3, 4}, State::Target);
    EXPECT_EQ(p->m_Pos, Vector2(3, 4));
    EXPECT_EQ(p->m_State, State::Target);
    EXPECT_TRUE(p->IsMinimized());
    EXPECT_EQ(p->LastSkin, "Night");
    auto skin = p->GetSkinPnt();
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(skin->element, p.get());
    EXPECT_TRUE(skin->IsMinimized());
    EXPECT_EQ(skin->m_SkinState, State::Target);

    // The parameterless form keeps the state Starter but shows the skin as built.
    auto q = ElementBase::Make<ElementPoint>();
    EXPECT_EQ(q->m_State, State::Starter);
    // FinishConstruction passes on m_SkinStateAtStart, which defaults to Constructed, and not
    // m_State.
    EXPECT_EQ(q->GetSkinPnt()->m_SkinState, State::Constructed);
}

TEST_F(ElementPointTest, TheLevelEditorShowsPointsFullSize)
{
    // The controller has to exist before the point is made, since CreateSkin asks for the editor
    // mode while the point is being built.
    LevelController editor(LevelController::Mode::Editor);
    auto p = ElementBase::Make<ElementPoint>(Vector2{3, 4}, State::Starter);
    EXPECT_FALSE(p->IsMinimized());
    EXPECT_FALSE(p->GetSkinPnt()->IsMinimized());
}

TEST_F(ElementPointTest, SamePlaceTouchAndSnap)
{
    auto p = ElementBase::Make<ElementPoint>(Vector2{10, 10}, State::Starter);
    // A gap of 0.99 still counts as the same place, while a gap of exactly 1 does not.
    auto q = ElementBase::Make<ElementPoint>(Vector2{10.99f, 10}, State::Starter);
    auto r = ElementBase::Make<ElementPoint>(Vector2{11, 10}, State::Starter);
    EXPECT_TRUE(p->IsSamePlace(q.get()));
    EXPECT_FALSE(p->IsSamePlace(r.get()));
    EXPECT_FALSE(p->IsSamePlace(nullptr));
    // A plain element fails the kind check, which must come before the cast to ElementPoint.
    auto base = ElementBase::Make<ElementBase>();
    EXPECT_FALSE(p->IsSamePlace(base.get()));

    // The point exactly tol to the left of the touch is in, exactly to the right out.
    EXPECT_TRUE(p->DoTouch({15, 10}, 5));
    // With tol 5, a touch at x 5 covers 0 up to but not including 10, while a touch at x 15 covers
    // 10 up to but not including 20.
    EXPECT_FALSE(p->DoTouch({5, 10}, 5));
    EXPECT_TRUE(p->DoTouch({10, 15}, 5));
    EXPECT_FALSE(p->DoTouch({10, 5}, 5));
    EXPECT_EQ(p->Snap({100, 100}), Vector2(10, 10));
}

TEST_F(ElementPointTest, AThemeChangeRemakesTheSkinAtTheNextDraw)
{
    auto p = ElementBase::Make<ElementPoint>(Vector2{1, 1}, State::Target2);
    // Holding the old skin keeps it alive, so a new skin cannot turn up at the same address and
    // pass for it.
    auto before = p->m_SkinBase;
    p->Draw();
    EXPECT_EQ(p->m_SkinBase, before);
    // Setting the style leaves the point alone; the next Draw sees that it differs from LastSkin.
    SkinManager::Instance().SetStyle("Day");
    p->Draw();
    EXPECT_NE(p->m_SkinBase, before);
    EXPECT_EQ(p->LastSkin, "Day");
    EXPECT_EQ(p->GetSkinPnt()->m_SkinState, State::Target2);
    EXPECT_TRUE(p->GetSkinPnt()->IsMinimized());
}

TEST_F(ElementPointTest, CopyTakesPositionAndMinimisedFlag)
{
    auto p = ElementBase::Make<ElementPoint>(Vector2{7, 8}, State::Constructed);
    // Points start out minimised, so a false flag on the clone and on its skin can only have come
    // through Copy.
    p->SetMinimized(false);
    auto c = std::static_pointer_cast<ElementPoint>(p->Clone());
    EXPECT_EQ(c->m_Pos, Vector2(7, 8));
    EXPECT_FALSE(c->IsMinimized());
    EXPECT_FALSE(c->GetSkinPnt()->IsMinimized());
    EXPECT_EQ(c->m_State, State::Constructed);
}

} // namespace

/*
 * Runs the fade through an ActionManager on a clock set by hand, so that alpha and the number of
 * actions left can be checked at chosen times. Where a test expects the fade to be over, it
 * updates the timeline twice before it expects a count of 0.
 */
#include "game/proofs/effects/highlights/ActionDecreaseEltOpacity.h"

#include "game/elements/kinds/ElementLineSegment.h"
#include "game/elements/kinds/ElementPoint.h"
#include "game/elements/skins/SkinEltBase.h"
#include "game/elements/skins/SkinManager.h"
#include "game/foundation/actions/ActionManager.h"
#include "game/testing/GameState.h"

#include "platform/core/Time.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Mirabon::Zovudedu::Actions::ActionDecreaseEltOpacity;
using Mirabon::Zovudedu::Actions::ActionManager;
using Mirabon::Zovudedu::Core::Elements::ElementBase;
using Mirabon::Zovudedu::Core::Elements::ElementLineSegment;
using Mirabon::Zovudedu::Core::Elements::ElementPoint;
using Mirabon::Zovudedu::Skins::SkinManager;
using Platform::Core::Time;
using Platform::Core::Vector2;
using State = ElementBase::State;

class Fading : public Mirabon::Zovudedu::Testing::GameStateTest {
protected:
    // Raises the frame number at each call, so no two moments of a test share a frame.
    void At(double t) { Time::SetForTesting(t, t, ++frame); }
    int frame = 0;
};

TEST_F(Fading, ANewLineFadesTowardItsRestingAlphaAndStopsAtIt)
{
    At(0.0);
    auto seg = ElementBase::Make<ElementLineSegment>(Vector2{0, 0}, Vector2{100, 0}, State::Constructed);
    // Age is counted from here, so the times passed to At are also the line's ages.
    seg->m_TimeOfCreation = 0.0f;
    ActionManager timeline;
    auto fade = std::make_shared<ActionDecreaseEltOpacity>(seg);
    timeline.Add(fade);
    timeline.Update();
    EXPECT_FLOAT_EQ(seg->m_SkinBase->GetColorA(), 1.0f);
    At(1.5);
    timeline.Update();
    // At 1.5 s the exponent is -1, so alpha is 0.85 · 0.368 + 0.15, about 0.463.
    EXPECT_NEAR(seg->m_SkinBase->GetColorA(), 0.85f * std::exp(-1.0f) + 0.15f, 1e-5f);
    EXPECT_EQ(timeline.GetNbAction(), 1);

    // 0.85·e^(−t/1.5) ≤ 0.001 from t ≈ 10.12 s on.
    At(10.0);
    // Alpha is about 0.15108 here, still above the 0.151 limit, so the action stays.
    timeline.Update();
    EXPECT_EQ(timeline.GetNbAction(), 1);
    At(10.2);
    timeline.Update();
    EXPECT_LE(seg->m_SkinBase->GetColorA(), 0.151f);
    // The step at 10.2 s still wrote its alpha, about 0.15095, before it returned false; the count
    // is read after one more update.
    timeline.Update();
    EXPECT_EQ(timeline.GetNbAction(), 0);
}

TEST_F(Fading, AnotherEffectTakingTheAlphaStopsTheFadeWithoutWritingAgain)
{
    At(0.0);
    auto seg = ElementBase::Make<ElementLineSegment>(Vector2{0, 0}, Vector2{100, 0}, State::Constructed);
    ActionManager timeline;
    timeline.Add(std::make_shared<ActionDecreaseEltOpacity>(seg));
    At(0.5);
    timeline.Update();
    // Plays the other effect: the skin no longer holds the value kept in m_Prec, so the next step
    // returns before it writes.
    seg->m_SkinBase->SetColorA(1.0f);
    At(1.0);
    timeline.Update();
    timeline.Update();
    EXPECT_EQ(seg->m_SkinBase->GetColorA(), 1.0f);
    EXPECT_EQ(timeline.GetNbAction(), 0);
}

TEST_F(Fading, OnlyLinesAndCirclesFadeAndAGoneElementEndsTheFade)
{
    At(0.0);
    auto point = ElementBase::Make<ElementPoint>(Vector2{0, 0}, State::Constructed);
    ActionManager timeline;
    timeline.Add(std::make_shared<ActionDecreaseEltOpacity>(point));
    At(0.1);
    // A point fails the kind test in StartAction, so no step touches its alpha.
    timeline.Update();
    timeline.Update();
    EXPECT_EQ(timeline.GetNbAction(), 0);
    EXPECT_EQ(point->m_SkinBase->GetColorA(), 1.0f);

    auto seg = ElementBase::Make<ElementLineSegment>(Vector2{0, 0}, Vector2{100, 0}, State::Constructed);
    timeline.Add(std::make_shared<ActionDecreaseEltOpacity>(seg));
    // The action holds the element weakly, so it doesn't keep it alive once this pointer is gone.
    seg.reset();
    At(0.2);
    timeline.Update();
    timeline.Update();
    EXPECT_EQ(timeline.GetNbAction(), 0);
}

} // namespace

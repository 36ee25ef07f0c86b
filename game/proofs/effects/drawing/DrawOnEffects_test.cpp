// The plain growing line, the context sparkles around a circle and along a
// carrier line, and a new marker's bounce.
#include "game/elements/cargo/ElementCargoLine.h"
#include "game/elements/kinds/ElementCircle.h"
#include "game/elements/kinds/ElementLine.h"
#include "game/elements/kinds/ElementLineSegment.h"
#include "game/elements/kinds/ElementMacaron.h"
#include "game/elements/ElementGraphManager.h"
#include "game/elements/picking/ElementCollisionColorManager.h"
#include "game/levels/play/LevelController.h"
#include "game/proofs/effects/markers/ActionCreateMac.h"
#include "game/proofs/effects/drawing/ActionDrawEltParticle.h"
#include "game/elements/kinds/ElementPoint.h"
#include "game/foundation/display/ScreenManager.h"
#include "game/foundation/input/MouseController.h"
#include "game/foundation/utilities/GUIUtility.h"
#include "game/proofs/effects/drawing/ActionDrawLine.h"
#include "game/proofs/effects/drawing/ActionParticleAroundCircle.h"
#include "game/proofs/effects/drawing/ActionParticleOnLine.h"
#include "game/testing/BoardScene.h"

#include "platform/core/Time.h"
#include "platform/engine/GameObject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

using namespace Mirabon::Zovudedu::Core::Elements;
using Mirabon::Zovudedu::Actions::ActionBase;
using Mirabon::Zovudedu::Actions::ActionDrawLine;
using Mirabon::Zovudedu::Actions::ActionParticleAroundCircle;
using Mirabon::Zovudedu::Actions::ActionParticleOnLine;
using Mirabon::Zovudedu::Input::MouseController;
using Mirabon::Zovudedu::Utilities::GUIUtility;
using Platform::Core::Vector2;
using State = ElementBase::State;

// Steps single effects by hand, without a timeline: a test sets the clock, calls StartAction,
// moves on with StepTo and calls EndAction itself, so it knows the exact time of each step.
class DrawOnEffects : public Mirabon::Zovudedu::Testing::BoardSceneTest {
protected:
    void SetUp() override
    {
        BoardSceneTest::SetUp();
        BoardScene(1024, 768, false);
        // Has to exist before a sparkle action starts. Without a controller the action would read
        // the tap as (0, 0), whatever the test had set.
        mouse = Platform::Engine::GameObject::Create("Mouse")->AddComponent<MouseController>();
    }
    void TearDown() override
    {
        mouse.reset();
        BoardSceneTest::TearDown();
    }
    // Steps to the time; answers whether the action runs on.
    static bool StepTo(ActionBase& action, double t)
    {
        // The frame number follows from the time at 50 frames a second: 1.25 s is frame 62.
        Platform::Core::Time::SetForTesting(t, t, static_cast<int>(t * 50));
        return action.Update();
    }
    // The board point of a sparkle object.
    static Vector2 BoardOf(const std::shared_ptr<Platform::Engine::GameObject>& sparkle)
    {
        const auto p = sparkle->transform().position();
        // Undoes the board-to-camera mapping from two samples. The images of (0, 0) and (1, 1)
        // give the offset and the unit on each axis, and the sparkle's distance from the offset is
        // divided by the unit. If 0 maps to -5 and 1 to -4.99, then -2 is board 300. This holds
        // while the mapping is a plain scale and shift on each axis.
        const auto at = GUIUtility::V2RealToV3Cam(Vector2{0, 0});
        const auto unit = GUIUtility::V2RealToV3Cam(Vector2{1, 1});
        return {(p.x - at.x) / (unit.x - at.x), (p.y - at.y) / (unit.y - at.y)};
    }

    std::shared_ptr<MouseController> mouse;
};

TEST_F(DrawOnEffects, TheGrowingLineReachesOffTheScreenAndALineWithoutLengthStillEnds)
{
    auto line = ElementBase::Make<ElementLine>(Vector2{300, 300}, Vector2{400, 300}, State::Constructed);
    ActionDrawLine grow(line);
    grow.StartAction();
    // The line's own drawing is off while the effect grows it; the check after the last step sees
    // it back on.
    EXPECT_FALSE(line->m_DrawElt);
    const auto screen = Mirabon::Zovudedu::Display::ScreenManager::ScreenReal();
    // The defining points (300, 300) and (400, 300) are both on the screen, so being outside shows
    // that the ends were moved outwards. The line is level, so y stays at 300.
    EXPECT_FALSE(screen.Contains(grow.m_Pt1));
    EXPECT_FALSE(screen.Contains(grow.m_Pt2));
    EXPECT_FLOAT_EQ(grow.m_Pt2.y, 300.0f);
    StepTo(grow, 0.1);
    StepTo(grow, 0.5);
    EXPECT_FALSE(StepTo(grow, 0.52)) << "0.3 s";
    EXPECT_TRUE(line->m_DrawElt) << "drawn normally again";
    // Compared exactly: the growing end has to finish on the far end itself, not a frame's step
    // short of it or beyond it.
    EXPECT_EQ(grow.m_Pt3, grow.m_Pt2);

    // Two equal points give no direction. A walk towards the screen's edge would make no headway
    // from here, so the ends have to stay on the point and the start has to return.
    auto dot = ElementBase::Make<ElementLine>(Vector2{300, 300}, Vector2{300, 300}, State::Constructed);
    ActionDrawLine still(dot);
    still.StartAction();
    EXPECT_EQ(still.m_Pt1, Vector2(300, 300)) << "no direction to walk";
    EXPECT_EQ(still.m_Pt2, Vector2(300, 300));
}

TEST_F(DrawOnEffects, CircleSparklesRunOppositeWaysFromTheTappedPointAndMeetAfterOneTurn)
{
    // The tap lies on the circle, straight right of its centre, so the start angle is 0.
    mouse->m_CurrentEvt.m_RealPos = Vector2{600, 300};
    auto circle = ElementBase::Make<ElementCircle>(Vector2{500, 300}, Vector2{600, 300}, State::Constructed);
    ActionParticleAroundCircle around(*circle);
    // The clock is set before the start because StartAction takes its start time from it.
    Platform::Core::Time::SetForTesting(1.0, 1.0, 50);
    around.StartAction();
    ASSERT_TRUE(around.m_ParticleCircle);
    ASSERT_TRUE(around.m_ParticleCircle2);
    // A quarter of a second is a quarter turn, so the sparkles are at (500, 400) and (500, 200):
    // both x are 500, the y add up to 600 and differ by 200. The absolute difference leaves open
    // which one is on which side.
    EXPECT_TRUE(StepTo(around, 1.25));
    const Vector2 a = BoardOf(around.m_ParticleCircle);
    const Vector2 b = BoardOf(around.m_ParticleCircle2);
    EXPECT_NEAR(a.x, 500.0f, 0.5f);
    EXPECT_NEAR(b.x, 500.0f, 0.5f);
    EXPECT_NEAR(a.y + b.y, 600.0f, 0.5f) << "a quarter turn each way";
    EXPECT_NEAR(std::fabs(a.y - b.y), 200.0f, 0.5f);
    // Exactly 1 s has gone, and the action runs on only while the time is below its length, so
    // this step is the last.
    EXPECT_FALSE(StepTo(around, 2.0)) << "one turn in 1 s";
    around.EndAction();
    loop->Steps(250, 0.02); // past the times the test set
    EXPECT_TRUE(around.m_ParticleCircle->IsDestroyed());
}

TEST_F(DrawOnEffects, LineSparklesRunFromTheTappedPointToBothEndsInThreeSeconds)
{
    // The tap is 50 off the line y = 200, so its foot is (300, 200).
    mouse->m_CurrentEvt.m_RealPos = Vector2{300, 250};
    auto segment = ElementBase::Make<ElementLineSegment>(Vector2{100, 200}, Vector2{500, 200}, State::Constructed);
    const auto carrier = ElementCargoLine::GetCargot(segment.get());
    ASSERT_TRUE(carrier);
    ActionParticleOnLine along(*carrier);
    Platform::Core::Time::SetForTesting(1.0, 1.0, 50);
    along.StartAction();
    EXPECT_NEAR(along.m_PStart.x, 300.0f, 1e-3f);
    EXPECT_NEAR(along.m_PStart.y, 200.0f, 1e-3f) << "the tap projected on the line";
    EXPECT_TRUE(StepTo(along, 2.5));
    // At 2.5 s half of the 3 s has gone. The expected place is built from the action's own end
    // point, so the test does not depend on which points the carrier is defined by.
    const Vector2 toP2 = along.m_PStart + (along.m_P2 - along.m_PStart) * 0.5f;
    EXPECT_NEAR(BoardOf(along.m_ParticleLine).x, toP2.x, 0.5f);
    EXPECT_FALSE(StepTo(along, 4.0));
    along.EndAction();
    loop->Steps(250, 0.02); // past the times the test set
    EXPECT_TRUE(along.m_ParticleLine2->IsDestroyed());
}

} // namespace

namespace {

TEST_F(DrawOnEffects, ANewMarkerBouncesFromThePointToItsPlaceAndGrows)
{
    // The action below is made without being given a board, yet its request is counted on this
    // level, so the level has to exist first.
    auto level = std::make_unique<Mirabon::Zovudedu::Core::Levels::LevelController>();
    auto mac = std::make_shared<ElementMacaron>();
    // Place and zoom are set before the action is made, because these are the values the marker
    // must have again at the end.
    mac->m_Pnt = Vector2{400, 300};
    mac->m_FxZoom = Vector2{1, 1};
    auto& picking = *level->elementGraphManager->elementColorCollisionManager;
    // The count is read beforehand and compared as a difference, so requests made while the level
    // was set up do not matter.
    const int requests = picking.m_ComputeCollision;
    Mirabon::Zovudedu::Actions::ActionCreateMac create(Vector2{100, 100}, mac);
    Platform::Core::Time::SetForTesting(1.0, 1.0, 50);
    create.StartAction();
    EXPECT_EQ(mac->m_Pnt, Vector2(100, 100));
    EXPECT_EQ(mac->m_FxZoom, Vector2(0, 0));
    // These steps are 0.3, 0.6 and 0.62 s after the start.
    StepTo(create, 1.3);
    StepTo(create, 1.6);
    StepTo(create, 1.62);
    create.EndAction();
    // Ended twice on purpose: the second call must not ask for the picking to be computed again.
    create.EndAction();
    EXPECT_EQ(mac->m_Pnt, Vector2(400, 300));
    EXPECT_EQ(mac->m_FxZoom, Vector2(1, 1));
    EXPECT_EQ(picking.m_ComputeCollision, requests + 1) << "asked once";
}

TEST_F(DrawOnEffects, AMarkerOnALineBouncesFromThePointItselfNotItsFootOnTheLine)
{
    auto level = std::make_unique<Mirabon::Zovudedu::Core::Levels::LevelController>();
    const auto line = ElementBase::Make<ElementLine>(Vector2{0, 300}, Vector2{800, 300}, State::Constructed);
    // Made from the line, so the marker belongs to it, unlike the free one in the test before.
    auto mac = ElementBase::Make<ElementMacaron>(*line);
    mac->m_Pnt = Vector2{400, 300};
    mac->m_FxZoom = Vector2{1, 1};
    Mirabon::Zovudedu::Actions::ActionCreateMac create(Vector2{100, 100}, mac);
    Platform::Core::Time::SetForTesting(1.0, 1.0, 50);
    create.StartAction();
    // The foot of (100, 100) on this line is (100, 300), so a start held to the line would show y
    // = 300 here.
    EXPECT_EQ(mac->m_Pnt, Vector2(100, 100)) << "off its line at the start";
    StepTo(create, 1.25);
    // A quarter of a second in, the marker must still be off the line; had it been kept on it, y
    // would be exactly 300.
    EXPECT_LT(mac->m_Pnt.y, 300.0f) << "on its way from the point";
    StepTo(create, 1.6);
    create.EndAction();
    EXPECT_EQ(mac->m_Pnt, Vector2(400, 300));
}

} // namespace

namespace {

// The draw-on of an element without shape points has no sparkle: it logs and
// ends on its first step, and the draw-on ends when its time is up.
TEST_F(DrawOnEffects, AnElementWithoutShapePointsGetsNoSparkle)
{
    auto level = std::make_unique<Mirabon::Zovudedu::Core::Levels::LevelController>();
    auto point = ElementBase::Make<ElementPoint>(Vector2{100, 100}, State::Constructed);
    // Has to be alive before the sparkle starts and steps, so that the message is caught.
    Platform::Testing::LogCapture log;
    Mirabon::Zovudedu::Actions::ActionDrawEltParticle sparkle(point, 0.5f, 1);
    Platform::Core::Time::SetForTesting(1.0, 1.0, 50);
    sparkle.StartAction();
    // Ends after 0.02 s of its 0.5 s, so it does not wait out its time with nothing to move.
    EXPECT_FALSE(StepTo(sparkle, 1.02));
    EXPECT_TRUE(log.Contains("ElementPoint  return null Point shape list"));
    // With no sparkle the position reads as the zero vector, so a caller that asks for it still
    // gets a value.
    EXPECT_EQ(sparkle.GetRealPos(), Vector2(0, 0));
}

} // namespace

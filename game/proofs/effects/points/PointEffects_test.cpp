/*
 * Checks the point effects and the board zoom move at chosen clock times. The fixture gives each
 * test a fresh point, and the tests call the actions' methods themselves, with no action manager
 * between. Several of them write the board's zoom factor and position, which are static state
 * shared by all code that reads them, so the order of the steps inside those tests matters.
 */
#include "game/proofs/effects/points/ActionPlaySpriteSheet.h"
#include "game/proofs/effects/points/ActionPntIsStoned.h"
#include "game/proofs/effects/points/ActionPointZoom.h"
#include "game/proofs/effects/points/ActionWhirlpool.h"
#include "game/proofs/effects/ActionZoomMove.h"

#include "game/elements/kinds/ElementPoint.h"
#include "game/elements/skins/SkinPntBase.h"
#include "game/foundation/utilities/GUIUtility.h"
#include "game/testing/GameState.h"

#include "platform/core/Time.h"
#include "platform/render/Texture.h"

#include <gtest/gtest.h>

namespace {

using namespace Mirabon::Zovudedu::Actions;
using Mirabon::Zovudedu::Core::Elements::ElementBase;
using Mirabon::Zovudedu::Core::Elements::ElementPoint;
using Mirabon::Zovudedu::Utilities::GUIUtility;
using Platform::Core::Time;
using Platform::Core::Vector2;

class PointEffects : public Mirabon::Zovudedu::Testing::GameStateTest {
protected:
    static void At(double seconds) { Time::SetForTesting(seconds, seconds); }
    std::shared_ptr<ElementPoint> point =
        ElementBase::Make<ElementPoint>(Vector2{100, 100}, ElementBase::State::Constructed);
};

TEST_F(PointEffects, ACreationZoomBouncesToDoubleSizeAndSettlesInOneSecond)
{
    ActionPointZoom zoom(point, ActionPointZoom::FxType::Creation);
    At(2.0);
    zoom.StartAction();
    struct Case {
        double t;
        float value;
    };
    // The samples lie at the start, just before the first part ends at 2.6 and just before the
    // second ends at 3.0. The tolerance covers the 0.0001 s still missing.
    for (const Case c : {Case{2.0, 1.0f}, Case{2.5999, 2.0f}, Case{2.9999, 1.0f}}) {
        At(c.t);
        EXPECT_TRUE(zoom.Update_LL()) << c.t;
        EXPECT_NEAR(point->m_FxZoom.x, c.value, 2e-3f) << c.t;
        EXPECT_FLOAT_EQ(point->m_FxZoom.x, point->m_FxZoom.y);
    }
    At(3.01);
    EXPECT_FALSE(zoom.Update_LL());
    // An odd zoom is forced in so that the check below proves EndAction itself writes the normal
    // size, whatever the last step left.
    point->m_FxZoom = {1.7f, 1.7f};
    zoom.EndAction();
    EXPECT_EQ(point->m_FxZoom, (Vector2{1, 1}));

    ActionPointZoom selected(point, ActionPointZoom::FxType::Selected);
    EXPECT_FLOAT_EQ(selected.m_TimeLengthComplete, 200.0f);
    EXPECT_FLOAT_EQ(selected.m_TimeLengthPart1 + selected.m_TimeLengthPart2, 2.0f) << "a 2 s pulse";
}

TEST_F(PointEffects, ASecondZoomWithinASecondStartsFromTheFirstsReachedZoom)
{
    ActionPointZoom first(point, ActionPointZoom::FxType::Creation);
    At(1.0);
    first.StartAction();
    // Halfway through the 0.6 s first part, so the zoom is clearly away from 1 when the second
    // action starts.
    At(1.3);
    first.Update_LL();
    const Vector2 reached = point->m_FxZoom;
    ASSERT_GT(reached.x, 1.2f);
    ActionPointZoom second(point, ActionPointZoom::FxType::Creation);
    // The clock has not moved since the first action's step, so the second starts with zero time
    // elapsed and its first step must give back exactly the zoom it found.
    second.StartAction();
    EXPECT_EQ(second.m_Zoom0, reached);
    second.Update_LL();
    EXPECT_NEAR(point->m_FxZoom.x, reached.x, 1e-4f) << "no jump back to normal size";
}

TEST_F(PointEffects, RingsAlternateTheirSpinAndHalveOnTheBoardAtZoomTwo)
{
    auto skin = std::make_shared<Mirabon::Zovudedu::Skins::SkinPntBase>(point.get());
    point->m_SkinBase = skin;
    // The flag is set directly, so that the effect made by hand below is the one under test.
    skin->m_IsStoned = true;
    ActionPntIsStoned stoned(point);
    At(1.0);
    stoned.StartAction();
    // Steps are a little over 0.3 s because a new ring needs strictly more than the interval since
    // the last one: 1.31 and 1.62 are each 0.31 s after the ring before.
    At(1.31);
    EXPECT_TRUE(stoned.OnGUI());
    At(1.62);
    EXPECT_TRUE(stoned.OnGUI());
    ASSERT_EQ(stoned.m_LActionWhirpool.size(), 3u) << "a ring every 0.3 s";
    EXPECT_FLOAT_EQ(stoned.m_LActionWhirpool[0]->m_SpeedRotate, 300.0f);
    EXPECT_FLOAT_EQ(stoned.m_LActionWhirpool[1]->m_SpeedRotate, -300.0f);
    EXPECT_FLOAT_EQ(stoned.m_LActionWhirpool[2]->m_SpeedRotate, 300.0f);
    // The first ring is now 0.95 s old and is erased, then the fourth is added as 0.33 s have
    // passed, so the count stays at three.
    At(1.95);
    stoned.OnGUI();
    EXPECT_EQ(stoned.m_LActionWhirpool.size(), 3u) << "the first faded after 0.9 s as the fourth came";

    ASSERT_TRUE(stoned.m_LActionWhirpool[0]->m_Tex) << "the ring picture loads";
    EXPECT_GT(stoned.m_LActionWhirpool[0]->m_Tex->width(), 0);

    // This ring is not started: its rect and opacity depend on the time passed in, not on the
    // clock.
    const ActionWhirlpool ring({0, 0});
    GUIUtility::zoomFactor = 1.0f;
    const float side1 = ring.BoardRect(0.5f).width;
    GUIUtility::zoomFactor = 2.0f;
    EXPECT_FLOAT_EQ(ring.BoardRect(0.5f).width, side1 / 2.0f);
    EXPECT_FLOAT_EQ(side1, 30.0f + 0.5f * 200.0f);
    EXPECT_FLOAT_EQ(ring.Alpha(0.0f), 1.0f);
    EXPECT_NEAR(ring.Alpha(0.9f), 0.0f, 1e-6f);

    // Squash and stretch, and normal size once released.
    At(1.0 + 0.1);
    EXPECT_TRUE(stoned.Update_LL());
    EXPECT_NE(point->m_FxZoom.x, point->m_FxZoom.y);
    skin->m_IsStoned = false;
    EXPECT_FALSE(stoned.Update_LL());
    stoned.EndAction();
    EXPECT_EQ(point->m_FxZoom, (Vector2{1, 1}));
    EXPECT_TRUE(stoned.m_LActionWhirpool.empty());
}

TEST_F(PointEffects, ACoinStripOfTinyFramesStepsPastTheLastFrameAndStillEnds)
{
    auto rect = std::make_shared<Mirabon::Zovudedu::Utilities::RealRect>(Platform::Core::Rect(0, 0, 10, 10));
    ActionPlaySpriteSheet sheet(rect, nullptr, 0.004f, 24, 2);
    At(0.0);
    sheet.StartAction();
    double t = 0.0;
    bool lastFrameSeen = false;
    int steps = 0;
    // The step limit makes a sheet that fails to end show up as a failed check instead of a hang;
    // 100 steps are 1.6 s, far beyond the 0.192 s needed.
    while (sheet.Update_LL() && steps < 100) {
        lastFrameSeen = lastFrameSeen || sheet.m_CurrentIndex == 23;
        t += 0.016;
        At(t);
        ++steps;
    }
    EXPECT_FALSE(lastFrameSeen) << "steady 0.016 s steps show frames 0, 4, ... 20";
    EXPECT_FALSE(sheet.m_DoAction);
    // The end can only be seen on a step, so the tolerance is just over one step of 0.016 s.
    EXPECT_NEAR(t, 0.192, 0.017) << "two passes of 24 x 0.004 s";
    EXPECT_EQ(sheet.m_LoopCount, 2);
}

TEST_F(PointEffects, AZoomMoveEasesTheBoardZoomAndPositionLinearly)
{
    GUIUtility::zoomPosition = {512, 384};
    At(1.0);
    ActionZoomMove zoom(1.0f, 3.0f, 2.0f);
    zoom.StartAction();
    At(2.0);
    EXPECT_TRUE(zoom.Update_LL());
    EXPECT_NEAR(GUIUtility::zoomFactor, 2.0f, 1e-4f);
    EXPECT_EQ(GUIUtility::zoomPosition, (Vector2{512, 384})) << "this form keeps the position";
    // Already past the end at 3.0; this step brings the zoom to its target.
    At(3.5);
    zoom.Update_LL();
    At(3.6);
    EXPECT_FALSE(zoom.Update_LL()) << "one more step reports the end";
    EXPECT_FLOAT_EQ(GUIUtility::zoomFactor, 3.0f);

    // Relies on the zoom factor of 3 left by the action above.
    ActionZoomMove move(Vector2{0, 0}, Vector2{100, 50}, 1.0f);
    EXPECT_FLOAT_EQ(move.m_ZoomStart, 3.0f) << "this form keeps the zoom";
    At(10.0);
    move.StartAction();
    At(10.5);
    move.Update_LL();
    EXPECT_NEAR(GUIUtility::zoomPosition.x, 50.0f, 1e-3f);
    EXPECT_NEAR(GUIUtility::zoomPosition.y, 25.0f, 1e-3f);
}

} // namespace

/*
 * Runs draw-ons on a real board and checks what they leave behind: goal states, zoom counts, coins
 * and the sparkle's place. A test puts elements on a fresh board and gets a draw-on into the
 * board's main timeline, either by queueing it or by adding a segment to the graph. It then sets a
 * test clock and updates that timeline by hand, frame by frame, until the timeline is empty or a
 * frame limit is reached. The clock has to be set before each update, since the actions work from
 * the time they read.
 */
#include "game/proofs/effects/drawing/ActionDrawLine3.h"

#include "game/construction/display/drawing/AnimationManager.h"
#include "game/elements/ElementGraphManager.h"
#include "game/elements/kinds/ElementCircle.h"
#include "game/elements/kinds/ElementLineSegment.h"
#include "game/elements/kinds/ElementPoint.h"
#include "game/elements/skins/SkinLineBase.h"
#include "game/foundation/actions/ActionManager.h"
#include "game/levels/play/CoinsWallet.h"
#include "game/levels/play/LevelController.h"
#include "game/proofs/effects/points/ActionCoinFromTo.h"
#include "game/proofs/effects/drawing/ActionDrawEltParticle.h"
#include "game/proofs/effects/points/ActionPointZoom.h"
#include "game/testing/BoardScene.h"

#include "platform/core/Time.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <set>

namespace {

using namespace Mirabon::Zovudedu::Core::Elements;
using Mirabon::Zovudedu::Actions::ActionBase;
using Mirabon::Zovudedu::Actions::ActionCoinFromTo;
using Mirabon::Zovudedu::Actions::ActionDrawLine3;
using Mirabon::Zovudedu::Actions::ActionPointZoom;
using Mirabon::Zovudedu::Core::Levels::LevelController;
using Platform::Core::Vector2;
using State = ElementBase::State;

class DrawOn : public Mirabon::Zovudedu::Testing::BoardSceneTest {
protected:
    void SetUp() override
    {
        BoardSceneTest::SetUp();
        BoardScene(1024, 768, false);
        level = std::make_unique<LevelController>();
        // A plain pointer into the level, so it is valid from here until TearDown releases the
        // level.
        graph = level->elementGraphManager.get();
    }
    void TearDown() override
    {
        // Released before the base takes the scene down, the reverse of the order in SetUp.
        level.reset();
        BoardSceneTest::TearDown();
    }
    // Returns the same object it hands to the graph, so a test can read on it the state the
    // draw-on leaves.
    std::shared_ptr<ElementPoint> Point(Vector2 at, State st = State::Starter)
    {
        auto p = ElementBase::Make<ElementPoint>(at, st);
        graph->AddElt(p, 0, {}, false, false);
        return p;
    }
    // Steps the board's main timeline until it is empty, counting the zooms
    // started on each point.
    void RunTimeline()
    {
        double t = Platform::Core::Time::timeAsDouble();
        // At 0.02 s a frame the limit is 8 s of board time; a timeline that does not empty then
        // shows up in the checks instead of hanging the run.
        for (int frame = 0; frame < 400 && level->actionManager->GetNbAction() > 0; ++frame) {
            for (const auto& zoom : level->actionManager->GetActionsOfType<ActionPointZoom>()) {
                // A zoom stays in the timeline for several frames. The insert succeeds at the
                // first sight of its address, so it adds one to its point's count and not one per
                // frame.
                if (seen.insert(zoom.get()).second) {
                    ++zooms[zoom->element.get()];
                }
            }
            t += 0.02;
            Platform::Core::Time::SetForTesting(t, t, frame);
            level->actionManager->Update();
        }
    }

    // The segment (100, 300)-(500, 300) with coins at those places; not in the
    // graph, so that its draw-on shows it.
    static std::shared_ptr<ElementLineSegment> SegmentWithCoins(std::initializer_list<Vector2> coins)
    {
        auto segment = ElementBase::Make<ElementLineSegment>(Vector2{100, 300}, Vector2{500, 300}, State::Constructed);
        auto skin = segment->GetSkinLine();
        // An ASSERT here would not compile, because it returns without a value; hence the plain
        // check and the guard below it.
        EXPECT_TRUE(skin);
        if (skin) {
            // Gives the skin a new, empty list, so the coins added below are the full set on the
            // segment and a test can check the exact number left.
            skin->m_LCoin.emplace();
            for (Vector2 at : coins) {
                skin->m_LCoin->emplace_back(at, false);
            }
        }
        return segment;
    }
    // Steps the board's main timeline in frames of that length until it is empty,
    // calling back after each frame.
    void StepTimeline(double seconds, int frames, const std::function<void()>& afterFrame = {})
    {
        double t = Platform::Core::Time::timeAsDouble();
        for (int frame = 0; frame < frames && level->actionManager->GetNbAction() > 0; ++frame) {
            t += seconds;
            Platform::Core::Time::SetForTesting(t, t, frame);
            level->actionManager->Update();
            // Runs after the update, also after the one that empties the timeline, so the callback
            // sees the state each frame ends in.
            if (afterFrame) {
                afterFrame();
            }
        }
    }

    std::unique_ptr<LevelController> level;
    ElementGraphManager* graph = nullptr;
    std::set<const ActionBase*> seen;
    std::map<const ElementPoint*, int> zooms;
};

TEST_F(DrawOn, ASegmentThroughAGoalEndingOnAHalfDoneGoalAdvancesEachOnceWithOneZoom)
{
    const auto start = Point({100, 200});
    const auto through = Point({250, 200}, State::Target);
    const auto end = Point({400, 200}, State::Target2);
    // Both goals start unminimized, so the checks below can tell the completed one, which shrinks,
    // from the one that merely advanced.
    through->SetMinimized(false);
    end->SetMinimized(false);
    // Adding the segment to the graph queues its draw-on but does not step it, which is why the
    // goal on its path is still unchanged on the next line.
    graph->AddElt(ElementBase::Make<ElementLineSegment>(Vector2{100, 200}, Vector2{400, 200}, State::Constructed));
    EXPECT_EQ(through->GetState(), State::Target) << "not before the draw-on passes it";
    RunTimeline();

    // One goal step each: Target becomes Target2, and Target2 becomes TargetComplete. A second
    // pass over the same point would have completed this one too.
    EXPECT_EQ(through->GetState(), State::Target2);
    EXPECT_FALSE(through->IsMinimized());
    EXPECT_EQ(end->GetState(), State::TargetComplete);
    EXPECT_TRUE(end->IsMinimized()) << "a completed goal point shrinks";
    EXPECT_EQ(zooms[through.get()], 1);
    EXPECT_EQ(zooms[end.get()], 1);
    // Indexing the map makes a zero entry for a point that was not counted, so this reads 0
    // without a lookup first.
    EXPECT_EQ(zooms[start.get()], 0) << "a shown point that is no goal only counts as crossed";
    EXPECT_TRUE(level->animationManager->crossedPointsMap.empty()) << "the closing step forgets the list";
}

TEST_F(DrawOn, AListedPointTheSparkleNeverPassesIsCompletedAtTheEnd)
{
    // The sparkle runs along y = 100 and these points lie at y = 500, far outside PassReach (35),
    // so they can be reached by the closing step alone.
    const auto far = Point({601, 500}, State::Target2);
    const auto missed = Point({700, 500}, State::Target);
    const auto segment =
        ElementBase::Make<ElementLineSegment>(Vector2{100, 100}, Vector2{300, 100}, State::Constructed);
    // The listed places are off the real points by 1 and by 5, one on each side of EndReach (2).
    auto points = std::make_shared<std::vector<Vector2>>(std::vector<Vector2>{{600, 500}, {705, 500}});
    level->actionManager->Add(std::make_shared<ActionDrawLine3>(level.get(), segment, 0.2f, true, true, points));
    RunTimeline();
    EXPECT_EQ(far->GetState(), State::TargetComplete) << "a point within 2 of its listed place";
    EXPECT_TRUE(far->IsMinimized());
    EXPECT_EQ(zooms[far.get()], 1);
    EXPECT_EQ(missed->GetState(), State::Target) << "5 away from its listed place";
}

TEST_F(DrawOn, CoinsWithinThirtyOfTheSparklesStepFlyToTheWallet)
{
    // Both coins sit at x = 300, halfway along, so their distance to the path is the plain height
    // difference: 29 and 31, on either side of CoinReach (30).
    const auto segment = SegmentWithCoins({{300, 329}, {300, 331}});
    const auto skin = segment->GetSkinLine();
    ASSERT_TRUE(skin);
    const int before = level->wallet->GetCoins();
    const auto drawOn = std::make_shared<ActionDrawLine3>(level.get(), segment, 0.25f, true, true, nullptr);
    EXPECT_TRUE(drawOn->m_DrawElt);
    level->actionManager->Add(drawOn);
    int flights = 0;
    StepTimeline(0.02, 100, [&] {
        // The largest number seen in a frame is kept, because a finished flight has left the
        // timeline by the time the checks run.
        flights =
            std::max(flights, static_cast<int>(level->actionManager->GetActionsOfType<ActionCoinFromTo>().size()));
    });
    ASSERT_EQ(skin->m_LCoin->size(), 1u) << "29 away is collected, 31 away is not";
    EXPECT_FLOAT_EQ(skin->m_LCoin->front().GetPos().y, 331.0f);
    EXPECT_EQ(level->wallet->GetCoins(), before + 1);
    EXPECT_EQ(flights, 1);
}

// A slow device's frames are long: the one that overshoots the segment's end
// still sweeps the last stretch, so a coin by the end is not left lying there.
TEST_F(DrawOn, ACoinByTheEndIsGatheredWhenTheLastFrameOvershootsIt)
{
    // The segment is 400 long and drawn in 0.25 s, so a frame of 0.1 s covers 160. From 420 the
    // next step would land at 580, past the end at 500, and the coin at 490 is still out of reach
    // from 420.
    const auto segment = SegmentWithCoins({{490, 300}});
    const auto skin = segment->GetSkinLine();
    ASSERT_TRUE(skin);
    const int before = level->wallet->GetCoins();
    level->actionManager->Add(std::make_shared<ActionDrawLine3>(level.get(), segment, 0.25f, true, true, nullptr));
    // Frames of a tenth of a second: the sparkle is at 260 and 420, then past the end.
    StepTimeline(0.1, 20);
    // Shows that the stepping stopped because the timeline emptied, not because its 20 frames ran
    // out.
    EXPECT_EQ(level->actionManager->GetNbAction(), 0);
    EXPECT_TRUE(skin->m_LCoin->empty()) << "the coin 70 past the last step before the end";
    EXPECT_EQ(level->wallet->GetCoins(), before + 1);
}

TEST_F(DrawOn, ACirclesSparkleTurnsWhileItDrawsSoTheCompassArmFollowsIt)
{
    const auto circle = ElementBase::Make<ElementCircle>(Vector2{500, 300}, Vector2{600, 300}, State::Constructed);
    const auto drawOn = std::make_shared<ActionDrawLine3>(level.get(), circle, 0.8f, true, true, nullptr);
    level->actionManager->Add(drawOn);
    std::vector<Vector2> arm;
    double t = Platform::Core::Time::timeAsDouble();
    // Stepped here and not by the shared helper because the sampling needs the frame number. The
    // 30 frames cover 0.6 s of a draw-on of 0.8 s.
    for (int frame = 0; frame < 30 && level->actionManager->GetNbAction() > 0; ++frame) {
        t += 0.02;
        Platform::Core::Time::SetForTesting(t, t, frame);
        level->actionManager->Update();
        // Takes frames 10 and 20, which are the 11th and 21st steps, at 0.22 s and 0.42 s. Frame 0
        // is left out.
        if (frame > 0 && frame % 10 == 0) {
            arm.push_back(drawOn->m_ActP->GetRealPos());
        }
    }
    // Has to stop the test on failure, since both samples are indexed below.
    ASSERT_EQ(arm.size(), 2u) << "still drawing after 0.6 s";
    for (const Vector2 end : arm) {
        EXPECT_NEAR((end - Vector2{500, 300}).magnitude(), 100.0f, 2.0f) << "the arm's end lies on the circle";
    }
    EXPECT_GT((arm[1] - arm[0]).magnitude(), 20.0f) << "the arm turned between 0.22 s and 0.42 s";
}

} // namespace

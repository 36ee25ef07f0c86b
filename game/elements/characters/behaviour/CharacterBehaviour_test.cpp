// The behaviour machine of a shape's face on the level's main timeline, stepped on
// an exact clock: waking, bouncing, sleeping, the flight to the goal row and the
// victory jumps.
#include "game/elements/characters/behaviour/CharacterBehaviour.h"

#include "game/elements/characters/ElementCharacterManager.h"
#include "game/elements/characters/ElementCharacterSquare.h"
#include "game/elements/characters/anim/CharacterAnimBreath.h"
#include "game/elements/characters/behaviour/CharacterBehaviourStateIdle.h"
#include "game/elements/characters/behaviour/CharacterBehaviourStateInteract.h"
#include "game/elements/characters/behaviour/CharacterBehaviourStateJumpWin.h"
#include "game/elements/characters/behaviour/CharacterBehaviourStateSleep.h"
#include "game/elements/shapes/ElementShapeQuadSquare.h"
#include "game/foundation/actions/ActionManager.h"
#include "game/levels/play/LevelController.h"
#include "game/testing/GameState.h"

#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/testing/TestLoop.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

using namespace Mirabon::Zovudedu::Core::Elements;
using namespace Mirabon::Zovudedu::Core::Elements::Characters::Behaviour;
using Mirabon::Zovudedu::Core::Elements::Characters::ElementCharacterSquare;
using Mirabon::Zovudedu::Core::Levels::LevelController;
using Platform::Core::Vector2;
using Name = BehaviorEvent::Name;
using StateName = CharacterBehaviour::StateName;

// Drives one square face with both time and chance under the test's control. Tests send events,
// move the clock with At or RunUntil, then read the face or its current state. Each test begins at
// 0 s with the face asleep.
class ShapeFace : public Mirabon::Zovudedu::Testing::GameStateTest {
protected:
    void SetUp() override
    {
        GameStateTest::SetUp();
        // A fixed seed repeats the same waits and choices on each run.
        Platform::Core::Random::InitState(7);
        board = std::make_unique<LevelController>(LevelController::Mode::Editor);
        // Sets the clock to 0 before the face is built, hence the null check in At.
        At(0.0);
        shape = ElementBase::Make<ElementShapeQuadSquare>(Vector2{0, 0}, Vector2{200, 0}, Vector2{200, 200},
                                                          Vector2{0, 200}, ElementBase::State::Constructed);
        face = std::make_shared<ElementCharacterSquare>(shape);
        face->Init({100, 100}, 50);
    }
    void TearDown() override
    {
        // The face goes first, while the board and its timeline still exist.
        face.reset();
        board.reset();
        GameStateTest::TearDown();
    }
    // The clock at t (fixed clock too), then one frame: the timeline, then the face.
    void At(double t)
    {
        now = t;
        Platform::Core::Time::SetForTesting(t, t);
        // The timeline goes first, so an animation that a delegate starts in this frame is already
        // stepped by the face in the same frame.
        board->actionManager->Update();
        if (face) {
            face->Update();
        }
    }
    // Frames of 20 ms until t.
    void RunUntil(double t)
    {
        // The small margin keeps a step whose summed 0.02s land a hair beyond t through rounding.
        while (now + 0.02 <= t + 1e-9) {
            At(now + 0.02);
        }
        // A remainder shorter than a step gets its own frame: from 0 to 0.03 the frames are 0.02
        // and 0.03.
        if (now < t) {
            At(t);
        }
    }
    CharacterBehaviour& Behaviour() { return *face->GetBehavior(); }
    template <class T>
    bool In() const
    {
        // Also false without a current state, since dynamic_cast of a null pointer gives null.
        return dynamic_cast<T*>(face->GetBehavior()->GetCurrentState()) != nullptr;
    }
    void Send(Name name, const BehaviorEvent::Params& params = {})
    {
        Behaviour().SendEvent(BehaviorEvent(name), params);
    }

    std::unique_ptr<LevelController> board;
    std::shared_ptr<ElementShapeQuadSquare> shape;
    std::shared_ptr<ElementCharacterSquare> face;
    double now = 0.0;
};

TEST_F(ShapeFace, AsleepFirstThenATouchWakesItAndASecondTouchOnlyWarns)
{
    // Five of the six state names; DanceMac is the absent one, which the second touch below relies
    // on.
    EXPECT_EQ(Behaviour().m_StateDictionary.size(), 5u);
    EXPECT_TRUE(In<CharacterBehaviourStateSleep>());
    At(0.5);
    At(0.7);
    EXPECT_EQ(face->GetGlobalScale(), Vector2(0.8f, 0.8f)) << "shrunk in its sleep";
    EXPECT_EQ(face->GetCrtTexPupil(), nullptr) << "pupil hidden";

    Send(Name::OnTouched);
    EXPECT_TRUE(In<CharacterBehaviourStateIdle>());
    EXPECT_EQ(face->GetCrtTexEye(), face->m_TexEye) << "eyes open again";
    Platform::Testing::LogCapture log;
    // Idle answers a touch with DanceMac. The lookup fails before the current state is ended, so
    // the face stays idle.
    Send(Name::OnTouched);
    EXPECT_TRUE(log.Contains("State DanceMac doesn't exist"));
    EXPECT_TRUE(In<CharacterBehaviourStateIdle>());

    EXPECT_FALSE(Behaviour().AddState(StateName::Idle, std::make_shared<CharacterBehaviourStateIdle>()));
    EXPECT_TRUE(log.Contains("State Idle already exists!"));
}

TEST_F(ShapeFace, ATapBouncesAnIdleFaceForASecondAndASleepingFaceIgnoresIt)
{
    Send(Name::OnInteract);
    EXPECT_TRUE(In<CharacterBehaviourStateSleep>()) << "asleep: nothing";

    Send(Name::OnTouched);
    // The bounce begins at 1 s, so 1.5 s is its middle and 2 s its end.
    At(1.0);
    Send(Name::OnInteract);
    ASSERT_TRUE(In<CharacterBehaviourStateInteract>());
    RunUntil(1.5);
    EXPECT_NEAR(face->m_EyeScale.x, 1.3f, 1e-4f) << "the big bounce's peak";
    // The last 20 ms frame before the end, which pins the bounce to a full second.
    RunUntil(1.98);
    EXPECT_TRUE(In<CharacterBehaviourStateInteract>());
    RunUntil(2.0);
    EXPECT_TRUE(In<CharacterBehaviourStateIdle>()) << "idle again one second later";
    EXPECT_EQ(face->m_EyeScale, Vector2(1, 1));

    Send(Name::OnInteract);
    RunUntil(2.3);
    // 0.3 s into the second bounce; Interact has its own transition to Sleeping and need not
    // finish first.
    Send(Name::OnFallAsleep);
    EXPECT_TRUE(In<CharacterBehaviourStateSleep>()) << "asleep at once, mid-bounce";
    // Sleeping does have a transition for this event, so only the missing target holds the face
    // back.
    Send(Name::OnJumpToPos);
    EXPECT_TRUE(In<CharacterBehaviourStateSleep>()) << "a jump without its target is ignored";
}

TEST_F(ShapeFace, AnIdleFaceRestsTwoToThreeSecondsBetweenEyeAnimations)
{
    Send(Name::OnTouched);
    auto* idle = dynamic_cast<CharacterBehaviourStateIdle*>(Behaviour().GetCurrentState());
    ASSERT_NE(idle, nullptr);
    // The touch came at 0 s and the shortest rest is 2 s, so this is the last frame at which no
    // rest can have run out.
    RunUntil(1.98);
    EXPECT_EQ(idle->m_CrtEyeAnim, nullptr) << "still resting after 1.98 s";
    RunUntil(3.06);
    ASSERT_NE(idle->m_CrtEyeAnim, nullptr) << "an eye animation by 3 s (and a fixed step)";

    // The breathing eases the face between its bounds: as wide as it is flat.
    for (int i = 0; i < 120; ++i) {
        // 120 frames cover 2.4 s of breathing. While x goes from 1.3 to 1.36, y goes from 1.3 to
        // 1.24, so their sum stays 2.6.
        At(now + 0.02);
        const Vector2 s = face->GetGlobalScale();
        EXPECT_NEAR(s.x + s.y, 2.6f, 1e-3f);
        EXPECT_GE(s.x, 1.3f - 1e-3f);
        EXPECT_LE(s.x, 1.36f + 1e-3f);
    }

    // Leaving idle takes the pending rest off the timeline.
    Send(Name::OnFallAsleep);
    // The raw pointer still holds, because the dictionary keeps the state after it stops being
    // current.
    EXPECT_EQ(idle->m_CrtAS, nullptr);
    EXPECT_EQ(idle->m_CrtEyeAnim, nullptr);
}

TEST_F(ShapeFace, TheFlightEndsExactlyOnTheTargetAndTheJumpsStayNearIt)
{
    const Vector2 target{500, 700};
    // Sleeping leads straight to the flight, so no touch is needed first. The clock stands at 0,
    // so flight time and clock time are the same below.
    Send(Name::OnJumpToPos, {target});
    At(0.4);
    // Half way: the straight path's middle, 200 up the arc and 10 below the path.
    EXPECT_NEAR(face->GetCenter().x, 300.0f, 1e-3f);
    EXPECT_NEAR(face->GetCenter().y, 400.0f - 200.0f + 10.0f, 1e-3f);
    // One frame before the 0.8 s are over, the face is still on the arc.
    RunUntil(0.78);
    EXPECT_NE(face->GetCenter(), target);
    RunUntil(0.8);
    // Exact equality works because landing assigns the target itself instead of a computed
    // position.
    EXPECT_EQ(face->GetCenter(), target);
    // The landing frame sends the event from its own Update, so the victory state is current in
    // the same frame.
    ASSERT_TRUE(In<CharacterBehaviourStateJumpWin>());
    const float k = 1024.0f / 100.0f / 15.0f;
    EXPECT_NEAR(face->m_BodyScale.x, k, 1e-4f) << "a fifteenth of the reference screen";

    Vector2 start = face->GetCenter();
    int landings = 0;
    float highest = 0.0f;
    for (int i = 0; i < 600; ++i) {
        // 600 frames of 10 ms, 6 s in all.
        At(now + 0.01);
        // y grows downward, so the height is the start's y minus the present one.
        highest = std::max(highest, start.y - face->GetCenter().y);
        // A landing is a return to the starting height at another x. Moving start to the new spot
        // keeps the frames of waiting there from counting again.
        if (face->GetCenter().y == start.y && face->GetCenter().x != start.x) {
            EXPECT_LE(std::fabs(face->GetCenter().x - start.x), 10.0f);
            start = face->GetCenter();
            ++landings;
        }
    }
    EXPECT_GE(landings, 5) << "it keeps jumping";
    EXPECT_LE(highest, 80.0f + 1e-3f);
    EXPECT_TRUE(In<CharacterBehaviourStateJumpWin>());
}

TEST_F(ShapeFace, AStoppedBehaviourHasNoStateAndIgnoresEverything)
{
    Send(Name::OnTouched);
    auto* idle = dynamic_cast<CharacterBehaviourStateIdle*>(Behaviour().GetCurrentState());
    ASSERT_NE(idle, nullptr);
    // A rest must be pending here, or the run to 4 s below would prove nothing about a delegate
    // that outlives its state.
    ASSERT_NE(idle->m_CrtAS, nullptr);
    // The raw idle pointer is not read after this, since Stop drops the behaviour's shared
    // pointers to the state.
    Behaviour().Stop();
    EXPECT_TRUE(Behaviour().m_StateDictionary.empty());
    EXPECT_EQ(Behaviour().GetCurrentState(), nullptr);
    Send(Name::OnInteract);
    // The pending rest runs out on the timeline without any state to reach.
    RunUntil(4.0);
    EXPECT_EQ(Behaviour().GetCurrentState(), nullptr);
    // The dictionary is empty, so even a name that was registered before is refused.
    EXPECT_FALSE(Behaviour().GoToState(StateName::Idle));
}

TEST_F(ShapeFace, RemovingTheFaceStopsItsBehaviour)
{
    Send(Name::OnTouched);
    ASSERT_NE(Behaviour().GetCurrentState(), nullptr);
    // The face object itself lives on, so its behaviour can still be examined afterwards.
    face->OnRemove();
    EXPECT_EQ(Behaviour().GetCurrentState(), nullptr);
    EXPECT_TRUE(Behaviour().m_StateDictionary.empty());
}

} // namespace

// The animations of a face, each stepped on an exact clock without a level, so
// that the global scale is set at once and every value can be read as it is set.
#include "game/elements/characters/anim/CharacterAnimAsleep.h"
#include "game/elements/characters/anim/CharacterAnimBigBoing.h"
#include "game/elements/characters/anim/CharacterAnimBlink.h"
#include "game/elements/characters/anim/CharacterAnimBreath.h"
#include "game/elements/characters/anim/CharacterAnimJumpVertical.h"
#include "game/elements/characters/anim/CharacterAnimLookLeftAndRight.h"
#include "game/elements/characters/anim/CharacterAnimLookPos.h"

#include "game/elements/characters/ElementCharacterBase.h"
#include "game/elements/characters/behaviour/CharacterBehaviourState.h"
#include "game/elements/shapes/ElementShapeQuadSquare.h"
#include "game/testing/GameState.h"

#include "platform/core/Random.h"
#include "platform/testing/TestLoop.h"
#include "platform/core/Time.h"
#include "platform/render/Texture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

using namespace Mirabon::Zovudedu::Core::Elements;
using namespace Mirabon::Zovudedu::Core::Elements::Characters;
using namespace Mirabon::Zovudedu::Core::Elements::Characters::Anim;
using Behaviour::BehaviorEvent;
using Platform::Core::Vector2;
using Name = BehaviorEvent::Name;

// A face whose only state records the events it receives.
class Anims : public Mirabon::Zovudedu::Testing::GameStateTest {
protected:
    // Builds a face centred at (100, 100) and makes the recording state current. Animations report
    // through the face's behaviour, so without a current state their events would be dropped.
    void SetUp() override
    {
        GameStateTest::SetUp();
        // The fixed seed makes the random jumps the same at each run.
        Platform::Core::Random::InitState(11);
        shape = ElementBase::Make<ElementShapeQuadSquare>(Vector2{0, 0}, Vector2{200, 0}, Vector2{200, 200},
                                                          Vector2{0, 200}, ElementBase::State::Constructed);
        face = std::make_shared<ElementCharacterBase>(shape);
        face->m_AssetPath = "Skin/ShapesHead/inZeGame/Square/";
        face->m_TexEye = Platform::Render::Texture::Load("Skin/ShapesHead/inZeGame/Square/Eye");
        face->m_TexPupil = Platform::Render::Texture::Load("Skin/ShapesHead/inZeGame/Square/Pupil");
        face->m_TexBody = Platform::Render::Texture::Load("Skin/ShapesHead/inZeGame/Square/Body");
        face->Init({100, 100}, 50);
        auto probe = std::make_shared<Behaviour::CharacterBehaviourState>();
        for (Name n : {Name::OnEyeMoveDone, Name::OnBoingFinished, Name::OnJumpMoveDone}) {
            // The time is read when the event arrives, so each entry carries the clock of the step
            // that caused it.
            probe->AddEventCallback(n, [this, n](const BehaviorEvent::Params&) { events.push_back({n, now}); });
        }
        face->GetBehavior()->AddState(Behaviour::CharacterBehaviour::StateName::Idle, probe);
        face->GetBehavior()->GoToState(Behaviour::CharacterBehaviour::StateName::Idle);
    }
    // Returns an animation tied to the face's behaviour and already started. The clock is set to 0
    // before Start stamps it, so the times later given to Step are also elapsed times.
    template <class T>
    std::shared_ptr<T> Make()
    {
        auto anim = std::make_shared<T>();
        anim->Init(face->GetBehavior());
        Clock(0.0);
        anim->Start();
        return anim;
    }
    void Clock(double t)
    {
        now = t;
        Platform::Core::Time::SetForTesting(t, t);
    }
    // Runs exactly one Update at time t. The animations with states change state once per Update
    // at most, so a test has to step on each change it wants to pass.
    void Step(CharacterAnimBase& anim, double t)
    {
        Clock(t);
        anim.Update();
    }
    std::shared_ptr<ElementShapeQuadSquare> shape;
    std::shared_ptr<ElementCharacterBase> face;
    std::vector<std::pair<Name, double>> events;
    double now = 0.0;
};

TEST_F(Anims, BreathingWidensWhileItFlattensWithAPeriodOf1_2s)
{
    auto breath = Make<CharacterAnimBreath>();
    float minW = 10, maxW = 0;
    // Steps of 0.01 s up to 2.4 s cover two whole periods, so both extremes are met.
    for (int i = 0; i <= 240; ++i) {
        Step(*breath, 0.01 * i);
        const Vector2 s = face->GetGlobalScale();
        minW = std::min(minW, s.x);
        maxW = std::max(maxW, s.x);
        // What the width gains the height loses, so the sum stays at twice the base scale of 1.3.
        EXPECT_NEAR(s.x + s.y, 2.6f, 1e-5f);
    }
    EXPECT_NEAR(minW, 1.30f, 1e-5f);
    EXPECT_NEAR(maxW, 1.36f, 1e-5f);
    Step(*breath, 0.6);
    EXPECT_NEAR(face->GetGlobalScale().y, 1.24f, 1e-5f) << "flattest at half the period";
    Step(*breath, 1.2);
    EXPECT_NEAR(face->GetGlobalScale().x, 1.30f, 1e-5f) << "back after 1.2 s";
    breath->End();
    // This is a quarter of the way into the second period, where a breath still running would be
    // wider than 1.30.
    Step(*breath, 1.5);
    EXPECT_NEAR(face->GetGlobalScale().x, 1.30f, 1e-5f) << "nothing once ended";
}

TEST_F(Anims, ALookUpLeftHoldsAt3_5sAndReportsAt7s)
{
    auto look = Make<CharacterAnimLookUpLeft>();
    for (double t = 0.0; t < 3.0; t += 0.1) {
        Step(*look, t);
        EXPECT_EQ(face->m_PupilPos, Vector2(0, 0)) << "3 s straight ahead";
    }
    // This step leaves Center and restarts the clock. Without it the step at 3.25 would do so
    // instead, and the pupil would still be at the centre.
    Step(*look, 3.0);
    Step(*look, 3.25);
    // Halfway through its time a quadratic ease-out has covered 1 - 0.5 * 0.5 = 0.75 of the way,
    // so x is near -0.75.
    EXPECT_GT(face->m_PupilPos.x, -1.0f);
    EXPECT_LT(face->m_PupilPos.x, -0.5f) << "eased out";
    Step(*look, 3.5);
    EXPECT_EQ(face->m_PupilPos, Vector2(-1, -1));
    Step(*look, 6.4);
    EXPECT_EQ(face->m_PupilPos, Vector2(-1, -1)) << "held 3 s";
    // Ends the hold and starts the way back, which makes 7.0 the moment of arrival.
    Step(*look, 6.5);
    Step(*look, 6.9);
    EXPECT_TRUE(events.empty());
    Step(*look, 7.0);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0], std::make_pair(Name::OnEyeMoveDone, 7.0));
    EXPECT_EQ(face->m_PupilPos, Vector2(0, 0));
    look->End();
    EXPECT_TRUE(look->IsFinished());
}

TEST_F(Anims, LeftAndRightReportsAfter6sWithThePupilCentred)
{
    auto look = Make<CharacterAnimLookLeftAndRight>();
    // The half seconds from 3.0 to 6.0 are the seven changes of state, so leaving one out would
    // delay the return; 5.75 falls inside the last move.
    const double times[] = {3.0, 3.5, 4.0, 4.5, 5.0, 5.5, 5.75, 6.0};
    for (double t : times) {
        Step(*look, t);
    }
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].second, 6.0);
    EXPECT_EQ(face->m_PupilPos, Vector2(0, 0));
    // The 3 s at the centre are over here and the pupil sets out again, without a second event.
    Step(*look, 9.0);
    EXPECT_EQ(events.size(), 1u) << "only the first return reports";
}

TEST_F(Anims, ABlinkClosesThenOpensThroughTheFramesAndHidesThePupil)
{
    auto blink = Make<CharacterAnimBlink>();
    ASSERT_EQ(blink->m_NbFrames, 5) << "our five frames";
    EXPECT_EQ(face->GetCrtTexPupil(), nullptr);
    Step(*blink, 0.05);
    EXPECT_EQ(face->GetCrtTexEye(), blink->m_LTex[1]);
    // The step that ends the closing half already shows t = 0 of the opening half, which is the
    // last frame.
    Step(*blink, 0.2);
    EXPECT_EQ(face->GetCrtTexEye(), blink->m_LTex[4]) << "closed when the closing half ends";
    // The opening half began at 0.2, so its own time is 0.05 and the frame is 4 - 1 = 3.
    Step(*blink, 0.25);
    EXPECT_EQ(face->GetCrtTexEye(), blink->m_LTex[3]);
    Step(*blink, 0.4);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].first, Name::OnEyeMoveDone);
    blink->End();
    EXPECT_EQ(face->GetCrtTexEye(), face->m_TexEye);
    EXPECT_EQ(face->GetCrtTexPupil(), face->m_TexPupil);

    // The capture has to exist before Make, because the warning is logged during Start.
    Platform::Testing::LogCapture log;
    face->m_AssetPath = "Skin/ShapesHead/inZeGame/Nowhere/";
    auto empty = Make<CharacterAnimBlink>();
    EXPECT_TRUE(log.Contains("couldn't load anim textures at Skin/ShapesHead/inZeGame/Nowhere/AnimAsleep"));
    Step(*empty, 0.05);
    EXPECT_EQ(face->GetCrtTexEye(), face->m_TexEye) << "no frame: the eye stays";
}

TEST_F(Anims, AsleepStaysSmallWithTheEyeClosed)
{
    auto sleep = Make<CharacterAnimAsleep>();
    EXPECT_EQ(face->GetGlobalScale(), Vector2(0.8f, 0.8f));
    // Puts the pupil back by hand, so that the next check proves that Update hides it and not only
    // Start.
    face->SetDefaultTexPupil();
    Step(*sleep, 0.1);
    EXPECT_EQ(face->GetCrtTexPupil(), nullptr) << "hidden again";
    for (double t = 0.4; t < 10.0; t += 1.3) {
        Step(*sleep, t);
        EXPECT_EQ(face->GetCrtTexEye(), sleep->m_LTex.back());
        EXPECT_EQ(face->GetGlobalScale(), Vector2(0.8f, 0.8f));
    }
    sleep->End();
    EXPECT_EQ(face->GetCrtTexEye(), face->m_TexEye);
    EXPECT_EQ(face->GetGlobalScale(), Vector2(0.8f, 0.8f)) << "the scale stays until something changes it";
}

TEST_F(Anims, TheBigBounceTopsAtHalfTimeAndReportsFromItsEndOn)
{
    auto boing = Make<CharacterAnimBigBoing>();
    Step(*boing, 0.5);
    EXPECT_NEAR(face->GetGlobalScale().x, 1.3f, 1e-5f);
    // Just short of the 1 s duration, the scale is almost back and nothing has been reported yet.
    Step(*boing, 0.99);
    EXPECT_TRUE(events.empty());
    EXPECT_NEAR(face->GetGlobalScale().x, 1.0f, 0.01f);
    // Two steps at or past the end give two events, since End has not been called in between.
    Step(*boing, 1.0);
    Step(*boing, 1.1);
    EXPECT_EQ(events.size(), 2u) << "at every step from 1 s on";
    boing->End();
    EXPECT_EQ(face->GetGlobalScale(), Vector2(1, 1));
    EXPECT_EQ(face->m_EyeScale, Vector2(1, 1));
}

TEST_F(Anims, JumpsDrawTheirHeightAndDriftAndAJumpOf80Lasts0_596s)
{
    auto jump = Make<CharacterAnimJumpVertical>();
    for (int i = 0; i < 200; ++i) {
        // A new Start draws again without an End in between. The limit on the drift shrinks with
        // the height: a jump of 40 may drift by 5 at most.
        jump->Start();
        EXPECT_GE(jump->m_JumpHeight, 5.0f - 1e-4f);
        EXPECT_LE(jump->m_JumpHeight, 80.0f + 1e-4f);
        EXPECT_LE(std::fabs(jump->m_JumpWidth), 10.0f * jump->m_JumpHeight / 80.0f + 1e-4f);
        EXPECT_NEAR(jump->m_JumpDuration, std::sqrt(jump->m_JumpHeight) / 15.0f, 1e-6f);
    }
    // The tallest jump, to the right edge of its drift.
    Clock(20.0);
    jump->Start();
    // The drawn values are replaced after Start, which would otherwise overwrite them. The
    // duration has to be set too, because Start had derived it from the height it drew.
    jump->m_JumpHeight = 80.0f;
    jump->m_JumpWidth = 10.0f;
    jump->m_JumpDuration = std::sqrt(80.0f) / 15.0f;
    EXPECT_NEAR(jump->m_JumpDuration, 0.596f, 5e-4f);
    // Half the duration is where PingPong turns round, so the height is at its full 80 and the
    // eased drift at its midpoint, 5 of 10.
    Step(*jump, 20.0 + jump->m_JumpDuration / 2.0);
    EXPECT_NEAR(face->GetCenter().y, 100.0f - 80.0f, 1e-3f) << "the peak, at 0.298 s";
    EXPECT_NEAR(face->GetCenter().x, 105.0f, 1e-3f) << "half the drift";
    // The extra millisecond puts the elapsed time past the duration whatever the float rounding,
    // so this step takes the landing branch.
    Step(*jump, 20.0 + jump->m_JumpDuration + 0.001);
    EXPECT_EQ(face->GetCenter(), Vector2(110, 100));
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].first, Name::OnJumpMoveDone);
    jump->End();
    // End cleared m_IsStarted, so Update returns before it can move the face or report again.
    Step(*jump, 21.0);
    EXPECT_EQ(events.size(), 1u) << "an ended jump does nothing";
}

} // namespace

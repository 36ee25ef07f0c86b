// The goal icon moves of counted goals, the goal booking at the icon's arrival,
// and the proof kinds' click sounds.

#include "game/testing/ConstructionBoard.h"
#include "game/elements/characters/ElementCharacterBase.h"
#include "game/elements/characters/ElementCharacterManager.h"
#include "game/elements/characters/behaviour/CharacterBehaviour.h"
#include "game/elements/characters/behaviour/CharacterBehaviourStateIdle.h"
#include "game/elements/shapes/ElementShapeTriIso.h"
#include "game/editor/DebugConsoleManager.h"
#include "game/foundation/actions/ActionManager.h"
#include "game/foundation/actions/ActionSerie.h"
#include "game/foundation/actions/ActionShowTexture.h"
#include "game/foundation/actions/ActionWait.h"
#include "game/foundation/audio/AudioPlayer.h"
#include "game/foundation/audio/AudioTestSupport.h"
#include "game/proofs/ComboFx.h"
#include "game/proofs/ComboGoalManager.h"
#include "game/proofs/ComboManager.h"

#include "platform/core/Time.h"

#include <gtest/gtest.h>

namespace Mirabon::Zovudedu::Core::Testing {
namespace {

using Proofs::ComboFx;
using Proofs::ComboGoalManager;
using ComboType = ComboGoalManager::ComboType;
using Descriptor = ComboGoalManager::ComboDescriptor;
using GoalState = ComboGoalManager::GoalState;
using Platform::Core::Color;
using Platform::Core::Rect;
using Vis = ComboFx::Visualization;

// Fixture for the goal tests on a board with a level. Init replaces the level's goals, Run moves
// the clock and the timeline in fixed steps, and Series lists the action series on that timeline,
// so a test can look at a move before any time has passed.
class GoalFx : public ConstructionBoard {
protected:
    // The debug switch is class-wide and the board's reset leaves it alone.
    void SetUp() override
    {
        ComboFx::Food = false;
        ConstructionBoard::SetUp();
        // Taken after the base SetUp, because it reads through the level. The pointer is borrowed;
        // the level's combo manager stays the owner.
        goals = level->comboManager->goalManager.get();
    }
    void TearDown() override
    {
        ConstructionBoard::TearDown();
        ComboFx::Food = false;
    }
    void Init(std::vector<std::shared_ptr<Descriptor>> list)
    {
        level->level->goals = std::move(list);
        goals->Init(*level->level);
    }
    // Advances in frames of 0.02 s, so Run(0.4) makes 20 of them. The margin of 1e-9 stops
    // rounding in the summed t from adding a frame: a sum that ends just below 0.4 would otherwise
    // start one more.
    void Run(double seconds)
    {
        for (double t = 0.0; t < seconds - 1e-9; t += 0.02) {
            now += 0.02;
            // The clock is set before the two updates, so both see this frame's time.
            Platform::Core::Time::SetForTesting(now, now, ++frame);
            level->actionManager->FixedUpdate();
            level->actionManager->Update();
        }
    }
    std::vector<std::shared_ptr<Actions::ActionSerie>> Series() const
    {
        return level->actionManager->GetActionsOfType<Actions::ActionSerie>();
    }

    ComboGoalManager* goals = nullptr;
    // Carries on from one Run to the next: Run(0.4) followed by Run(0.3) leaves it at 0.7.
    double now = 0.0;
    int frame = 0;
};

TEST_F(GoalFx, TheIconOfARequestKeepsItsCountWithinOneToFive)
{
    struct Case {
        int count;
        int shown;
    };
    // Values on, inside and beyond both limits: 7 drops to 5, while 0 and -2 rise to 1.
    for (const Case c : {Case{7, 5}, Case{5, 5}, Case{3, 3}, Case{1, 1}, Case{0, 1}, Case{-2, 1}}) {
        EXPECT_EQ(ComboFx::IconFor(ComboType::Length, c.count),
                  ComboGoalManager::GetTextureFromGoalType(ComboType::Length, c.shown))
            << c.count;
    }
    // Without this check the comparisons above would also pass if no icon loaded, since two null
    // pointers are equal.
    EXPECT_NE(ComboFx::IconFor(ComboType::Length, 5), nullptr);
    // The icon a request moves is that one.
    ComboFx::StartFx({100, 100, 50, 50}, {500, 20, 40, 40}, Vis::GoalComplete, Color::white(), ComboType::Length, 7,
                     nullptr, 0.0f);
    const auto series = Series();
    ASSERT_EQ(series.size(), 1u);
    // A request with a delay holds a wait at this place instead, as the next test shows.
    const auto move = std::dynamic_pointer_cast<Actions::ActionShowTexture>(series[0]->children().at(0));
    ASSERT_NE(move, nullptr) << "no delay: the move comes first and runs at once";
    EXPECT_EQ(move->m_Tex, ComboGoalManager::GetTextureFromGoalType(ComboType::Length, 5));
}

TEST_F(GoalFx, AnArrivingGoalIconBooksTheFirstGoalOfItsKindThatCanTakeItWithItsCharacter)
{
    // Group -1 accepts the element whatever its group. The two TriIso goals take 1 and 2 items, so
    // three arrivals fill them in order, and the Length goal must stay untouched.
    Init({std::make_shared<Descriptor>(ComboType::TriIso, 1, -1),
          std::make_shared<Descriptor>(ComboType::TriIso, 2, -1),
          std::make_shared<Descriptor>(ComboType::Length, 1, -1)});
    const auto iso = ElementBase::Make<Elements::ElementShapeTriIso>(Vector2{0, 0}, Vector2{100, 0}, Vector2{50, 80},
                                                                     EltState::Constructed);
    auto& characters = Elements::Characters::ElementCharacterManager::Instance();
    // Counted beforehand, since the check below is on the growth and not on the total.
    const auto hudBefore = characters.GetLHUDCharacter().size();
    const Rect slot(600, 10, 60, 60);
    ComboFx::StartFx({100, 300, 50, 50}, slot, Vis::GoalComplete, Color::white(), ComboType::TriIso, 1, iso, 0.2f);
    ASSERT_EQ(Series().size(), 1u);
    EXPECT_NE(std::dynamic_pointer_cast<Actions::ActionWait>(Series()[0]->children().at(0)), nullptr)
        << "the delay first";
    // The delay of 0.2 s and the flight of 0.3 s end at 0.5 s: at 0.4 s the icon is still on its
    // way, at 0.7 s it has arrived.
    Run(0.4);
    EXPECT_EQ(goals->comboGoals[0]->descriptor->crtNb, 0) << "booked only when the icon arrives";
    Run(0.3);
    EXPECT_EQ(goals->comboGoals[0]->descriptor->crtNb, 1);
    EXPECT_EQ(goals->comboGoals[0]->m_State, GoalState::Won);
    EXPECT_EQ(goals->comboGoals[1]->descriptor->crtNb, 0) << "one item books one goal";
    EXPECT_EQ(goals->comboGoals[2]->descriptor->crtNb, 0) << "another kind";
    const auto hud = characters.GetLHUDCharacter();
    ASSERT_EQ(hud.size(), hudBefore + 1) << "one goal-bar character for the booked goal";
    EXPECT_EQ(hud.back()->m_RBody.center(), slot.center());
    EXPECT_NE(dynamic_cast<Elements::Characters::Behaviour::CharacterBehaviourStateIdle*>(
                  hud.back()->GetBehavior()->GetCurrentState()),
              nullptr);

    // The next arrivals go to the second goal, which a full first goal no longer takes.
    for (int i = 0; i < 2; ++i) {
        ComboFx::StartFx({100, 300, 50, 50}, slot, Vis::GoalComplete, Color::white(), ComboType::TriIso, 1, iso, 0.0f);
        // Longer than the 0.3 s flight, so each icon lands before the next one starts.
        Run(0.7);
    }
    EXPECT_EQ(goals->comboGoals[0]->descriptor->crtNb, 1);
    EXPECT_EQ(goals->comboGoals[1]->descriptor->crtNb, 2);
    EXPECT_EQ(goals->comboGoals[1]->m_State, GoalState::Won);
}

TEST_F(GoalFx, OnlyTheDebugSwitchShowsTheRisingIconOfOtherRequests)
{
    ComboFx::StartFx({200, 300, 50, 50}, Vis::FireWork, Color(0, 1, 0, 1), "ElementLength", 3);
    EXPECT_TRUE(Series().empty()) << "a firework shows nothing in play";
    ComboFx::Food = true;
    ComboFx::StartFx({200, 300, 50, 50}, Vis::FireWork, Color(0, 1, 0, 1), "ElementLength", 3);
    // One series and not two: the request made with the switch off left nothing behind.
    ASSERT_EQ(Series().size(), 1u);
    const auto rise = std::dynamic_pointer_cast<Actions::ActionShowTexture>(Series()[0]->children().at(0));
    ASSERT_NE(rise, nullptr) << "no delay: it starts at once";
    EXPECT_EQ(rise->m_Tex, ComboGoalManager::GetTextureFromGoalType(ComboType::Length, 3));
    // One frame of a 100-unit rise in 0.7 s is about 2.9 units at even speed, so the icon is still
    // within 5 units of its start.
    Run(0.02);
    EXPECT_NEAR(rise->m_Pos.y, 300.0f, 5.0f);
    // Brings the total to 0.74 s, past the end of the 0.7 s rise.
    Run(0.72);
    // Within one 0.02 s frame of the end: the moving texture stops at its last frame.
    EXPECT_NEAR(rise->m_Pos.y, 200.0f, 3.0f) << "100 units higher after 0.7 s";
    EXPECT_FLOAT_EQ(rise->m_Pos.x, 200.0f);
    // No goals were set up, and showing an icon must not create any.
    EXPECT_EQ(goals->comboGoals.size(), 0u);
}

TEST_F(GoalFx, TheConsolesFoodCommandTogglesTheSwitch)
{
    auto console = Platform::Engine::GameObject::Create("Console")->AddComponent<Editor::DebugConsoleManager>();
    // Two managers, while one call below must turn the switch from false to true; a call that
    // flipped it twice would leave it false.
    Proofs::ComboManager first;
    Proofs::ComboManager second;
    ASSERT_TRUE(console->Execute("food", {})) << "filed once, however many boards";
    EXPECT_TRUE(ComboFx::Food);
    // In capitals the name must reach the same command, which turns the switch back off.
    console->Execute("FOOD", {});
    EXPECT_FALSE(ComboFx::Food);
}

using FxSounds = Audio::Testing::SoundTest;

TEST_F(FxSounds, EachProofKindsClickPlaysOnceAtFullVolume)
{
    // Set first, since the volume expected of each shot below is 1.0.
    Audio::AudioManager::AddSoundEffectVol(1.0f);
    struct Case {
        ComboType kind;
        const char* clip;
    } cases[] = {
        {ComboType::Length, "Click_LENGTH"},
        {ComboType::Angle, "Click_ANGLE"},
        {ComboType::Parallel, "Click_PARALLEL"},
        {ComboType::Square, "piece2"},
    };
    for (const auto& c : cases) {
        ComboFx::PlayFxSound(c.kind);
        // Shots are found by the name of their game object, with destroyed ones left out.
        std::vector<std::shared_ptr<Audio::AudioPlayer>> shots;
        for (const auto& go : Platform::Engine::World::Instance().Objects()) {
            if (!go->IsDestroyed() && go->name() == "One shot audio") {
                shots.push_back(go->GetComponent<Audio::AudioPlayer>());
            }
        }
        ASSERT_EQ(shots.size(), 1u) << c.clip;
        // Stops the test before the lines below follow a null player or clip.
        ASSERT_TRUE(shots[0] && shots[0]->Source->Clip()) << c.clip;
        EXPECT_EQ(shots[0]->Source->Clip()->name(), c.clip);
        EXPECT_FLOAT_EQ(shots[0]->Source->Volume(), 1.0f) << c.clip;
        EXPECT_FALSE(shots[0]->Source->Loop()) << c.clip;
        // Clears this shot and runs a frame, or the next kind would find two shots instead of one.
        Platform::Engine::World::Destroy(shots[0]->gameObject());
        loop->Step(Frame);
    }
}

TEST_F(GoalFx, EachProofKindHasItsClick)
{
    EXPECT_EQ(ComboFx::FxSoundName(ComboType::Length), "Sounds/Gameplay/Click_LENGTH");
    EXPECT_EQ(ComboFx::FxSoundName(ComboType::Angle), "Sounds/Gameplay/Click_ANGLE");
    EXPECT_EQ(ComboFx::FxSoundName(ComboType::Parallel), "Sounds/Gameplay/Click_PARALLEL");
    EXPECT_EQ(ComboFx::FxSoundName(ComboType::Square), "Std/Sound/piece2");
    // 0.3 s for the flight plus 0.2 s for the second part. ComputeGoalComplete waits the same 0.5
    // s before it books a goal, but as a number of its own, so the two must be changed together to
    // stay in step.
    EXPECT_FLOAT_EQ(ComboFx::GetMoveDuration(), 0.5f);
}

} // namespace
} // namespace Mirabon::Zovudedu::Core::Testing

/*
 * Drives sound actions through a real frame loop and checks when they start, how long they last
 * and what is left after they end. The owner components hold an ActionManager and pass the loop's
 * callbacks on to it, so a test adds an action, steps the loop and reads the action's public
 * fields. Players are also checked with AudioPlayer::Exists and by object name, because the action
 * drops its own pointer when it ends.
 */
#include "game/foundation/actions/ActionPlaySound.h"

#include "game/foundation/actions/ActionManager.h"
#include "game/foundation/actions/ActionParallel.h"
#include "game/foundation/actions/ActionSerie.h"
#include "game/foundation/audio/AudioPlayer.h"
#include "game/foundation/audio/AudioTestSupport.h"

#include "platform/core/Time.h"
#include "platform/engine/World.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using namespace Mirabon::Zovudedu::Actions;
using Mirabon::Zovudedu::Audio::AudioManager;
using Mirabon::Zovudedu::Audio::AudioPlayer;
using Platform::Core::Time;
using Platform::Engine::World;

constexpr const char* Knock = "Sounds/Event/RND_rdc_00";

// Steps its timeline from inside the frame loop, as a scene controller does.
struct TimelineOwner : Platform::Engine::Component {
    ActionManager actions;
    void Update() override { actions.Update(); }
    void FixedUpdate() override { actions.FixedUpdate(); }
    void OnGUI() override { actions.OnGUI(); }
};

// Steps its timeline once per frame only, as the board does with its main timeline.
struct FrameTimelineOwner : Platform::Engine::Component {
    ActionManager actions;
    void Update() override { actions.Update(); }
};

struct PlaySound : Mirabon::Zovudedu::Audio::Testing::SoundTest {
    void SetUp() override
    {
        SoundTest::SetUp();
        AudioManager::AddSoundEffectVol(1.0f);
        owner = Platform::Engine::GameObject::Create("Owner")->AddComponent<TimelineOwner>();
        loop->Step(Frame);
    }
    void TearDown() override
    {
        // Released before the base fixture tears down, so the test holds no component by then.
        owner.reset();
        SoundTest::TearDown();
    }
    std::shared_ptr<TimelineOwner> owner;
};

TEST_F(PlaySound, DelayRunsOnTheFixedClockEvenWhenFramesComeFaster)
{
    auto sound = std::make_shared<ActionPlaySound>(Knock, 0.6f, 0.5f);
    owner->actions.Add(sound);
    const float start = Time::fixedTime();
    EXPECT_EQ(sound->m_StartTime, start);
    EXPECT_TRUE(sound->m_DoAction);
    EXPECT_FALSE(sound->IsFinished()) << "nothing is finished before the play request";

    int frames = 0;
    float fixedBefore = start;
    // The cap keeps a sound that never starts from looping for ever: 400 frames of 0.005 s are 2
    // s, four times the delay, and the ASSERT after the loop then fails.
    while (!sound->m_Started && frames < 400) {
        // Read before the step, so after the loop it holds the fixed time just before the frame
        // that started the sound. Together with the time after that frame it brackets the end of
        // the delay.
        fixedBefore = Time::fixedTime();
        loop->Step(0.005); // four frames per fixed step
        ++frames;
    }
    ASSERT_TRUE(sound->m_Started);
    EXPECT_GT(Time::fixedTime(), start + 0.5f);
    EXPECT_LE(fixedBefore, start + 0.5f) << "started in the first frame after the fixed clock passed the delay";
    // The stamp equals the current frame time only if the request was made in the last frame
    // stepped.
    EXPECT_FLOAT_EQ(sound->m_StartTimeStamp, Time::time());
    ASSERT_TRUE(sound->m_SoundSource);
    EXPECT_TRUE(sound->m_SoundSource->Source->IsPlaying());
    EXPECT_FLOAT_EQ(sound->m_SoundSource->m_Volume, 0.6f);
}

TEST_F(PlaySound, LastsAsLongAsTheClipOnTheFrameClock)
{
    auto sound = ActionPlaySound::CreatePlaySoundDefault(Knock);
    EXPECT_EQ(sound->m_Volume, 1.0f);
    EXPECT_EQ(sound->m_WaitLength, 0.0f);
    owner->actions.Add(sound);
    loop->Step(Frame);
    ASSERT_TRUE(sound->m_Started);
    // A copy of the pointer is kept because the action resets its own at the end, and the player's
    // fate is checked after that.
    const auto player = sound->m_SoundSource;
    ASSERT_TRUE(player);
    const float length = player->Source->Clip()->length();
    const float started = sound->m_StartTimeStamp;

    // The margin of one and a half frames leaves the last checked step half a frame short of the
    // clip's end, so rounding can't end the sound inside the loop. The two steps after it then
    // reach at least half a frame past the end.
    while (Time::time() - started + 1.5 * Frame < length) {
        loop->Step(Frame);
        ASSERT_EQ(owner->actions.GetNbAction(), 1) << "still playing at " << Time::time() - started << " of " << length;
    }
    loop->Step(Frame);
    loop->Step(Frame);
    EXPECT_EQ(owner->actions.GetNbAction(), 0);
    EXPECT_FALSE(sound->m_DoAction);
    EXPECT_FALSE(AudioPlayer::Exists(player));
    EXPECT_FALSE(World::Find("One shot audio"));
}

TEST_F(PlaySound, EndingEarlyDestroysThePlayingSoundOnce)
{
    for (int how : {0, 1, 2}) {
        SCOPED_TRACE(how == 0 ? "abort" : how == 1 ? "clear" : "inside an aborted sequence");
        auto sound = ActionPlaySound::CreatePlaySoundDefault(Knock);
        auto serie = std::make_shared<ActionSerie>();
        serie->AddAction(sound);
        // The cast gives both branches of the conditional a common type; pointers to a sequence
        // and to a sound don't convert to each other.
        owner->actions.Add(how == 2 ? std::static_pointer_cast<ActionBase>(serie) : sound);
        loop->Step(Frame);
        const auto player = sound->m_SoundSource;
        ASSERT_TRUE(AudioPlayer::Exists(player));
        if (how == 0) {
            sound->Abort();
        } else if (how == 1) {
            owner->actions.Clear();
        } else {
            serie->Abort();
        }
        // The action must let go of its player at once, while the player itself and the manager's
        // list are checked only after one more step.
        EXPECT_FALSE(sound->m_SoundSource);
        loop->Step(Frame);
        EXPECT_FALSE(AudioPlayer::Exists(player));
        EXPECT_EQ(owner->actions.GetNbAction(), 0);
        sound->EndAction(); // a further end does nothing
    }
}

TEST_F(PlaySound, StoppedOrAbortedBeforeItsDelayIsOverItNeverPlays)
{
    // This owner has no FixedUpdate or OnGUI, so its timeline is stepped in the per-frame pass
    // alone.
    auto board = Platform::Engine::GameObject::Create("Board")->AddComponent<FrameTimelineOwner>();
    loop->Step(Frame);
    const char* cases[] = {"stop", "abort", "inside an aborted sequence", "inside an aborted parallel group"};
    for (int how = 0; how < 4; ++how) {
        SCOPED_TRACE(cases[how]);
        auto sound = ActionPlaySound::CreatePlaySoundDefault(Knock);
        std::shared_ptr<ActionBase> listed = sound;
        if (how == 2) {
            auto serie = std::make_shared<ActionSerie>();
            serie->AddAction(sound);
            listed = serie;
        } else if (how == 3) {
            auto group = std::make_shared<ActionParallel>();
            group->AddAction(sound);
            listed = group;
        }
        board->actions.Add(listed);
        // Ended between passes, before the fixed clock has moved past its start:
        // it stays listed, and is stepped, in the next pass.
        if (how == 0) {
            // Stop doesn't take the action off the list. It clears m_DoAction, so the next
            // Update_LL skips the play request, finds IsFinished false as nothing was started, and
            // still returns false through EndWork.
            sound->Stop();
        } else {
            listed->Abort();
        }
        loop->Step(Frame);
        loop->Step(Frame);
        EXPECT_FALSE(sound->m_Started);
        EXPECT_FALSE(sound->m_SoundSource);
        EXPECT_FALSE(World::Find("One shot audio")) << "a sound plays that nothing stops any more";
        EXPECT_EQ(board->actions.GetNbAction(), 0);
    }
}

TEST_F(PlaySound, WithoutASoundSourceItCountsAsFinishedAtOnce)
{
    for (bool switchedOff : {false, true}) {
        SCOPED_TRACE(switchedOff ? "sounds switched off" : "missing clip");
        // Both cases leave m_SoundSource null, but m_Started is set all the same. Without that
        // flag IsFinished would stay false and the group would wait for ever.
        AudioManager::m_PlaySoundEffect = !switchedOff;
        auto sound = std::make_shared<ActionPlaySound>(switchedOff ? Knock : "Sounds/Event/NoSuchSound", 1.0f, 0.0f);
        auto group = std::make_shared<ActionParallel>();
        group->AddAction(sound);
        owner->actions.Add(group);
        loop->Step(Frame);
        EXPECT_TRUE(sound->m_Started);
        EXPECT_FALSE(sound->m_SoundSource);
        EXPECT_TRUE(sound->IsFinished());
        // The request and the check for the end are separate branches of Update_LL, so the action
        // needs this second step to end.
        loop->Step(Frame);
        EXPECT_EQ(owner->actions.GetNbAction(), 0) << "it ends itself inside a parallel group too";
    }
    // The switch is static and would silence later tests if left off. The loop uses only EXPECT
    // checks, which don't return early, so a failed check still gets here.
    AudioManager::m_PlaySoundEffect = true;
}

} // namespace

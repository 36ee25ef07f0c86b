/*
 * Checks the sound service by running frames and reading the volumes, clips and objects it leaves
 * behind. Most expected values come from two rules: a source's volume is master times level, and a
 * fade removes a fixed share of the remaining volume per frame of 0.02 s. The fixture starts with
 * both master volumes at 0, so tests that measure loudness raise them first. Time passes only
 * through Run, which is why fades and timed destruction are checked after it.
 */
#include "game/foundation/audio/AudioManager.h"

#include "game/foundation/actions/ActionManager.h"
#include "game/foundation/audio/AudioTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace Mirabon::Zovudedu::Audio {
namespace {

using Platform::Engine::GameObject;
using Platform::Engine::World;
using Testing::SoundTest;

constexpr const char* Forest = "Sounds/Background/atmo_forest";
constexpr const char* Water = "Sounds/Background/atmo_water";
constexpr const char* Wind = "Sounds/Background/atmo_wind";
constexpr const char* Knock = "Sounds/Event/RND_rdc_00";

class AudioManagerTest : public SoundTest {};

// Each row sets a known start, adds once, and checks both the stored values and the notices
// raised.
TEST_F(AudioManagerTest, MasterVolumesStayInRangeAndSnapTinyLevelsToSilence)
{
    struct Row {
        float start;
        float add;
        float expected;
    };
    const std::vector<Row> rows = {
        {0.12f, -0.1f, 0.0f}, // 0.02 is below 0.05
        {0.0f, -0.1f, 0.0f},  {0.8f, 0.5f, 1.0f}, {0.0f, 0.04f, 0.0f},
        {0.0f, 0.05f, 0.05f}, {0.5f, 0.1f, 0.6f}, {1.0f, -1.0f, 0.0f},
    };
    std::vector<std::pair<AudioVolumeType, float>> raised;
    manager->AddVolumeChanged([&](AudioVolumeType t, float v) { raised.emplace_back(t, v); });
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.start << " + " << r.add);
        // Adding -2 reaches 0 from any value in range, so the previous row cannot leak into this
        // one; the second addition then sets the start.
        AudioManager::AddMusicVol(-2.0f);
        AudioManager::AddMusicVol(r.start);
        AudioManager::AddSoundEffectVol(-2.0f);
        AudioManager::AddSoundEffectVol(r.start);
        // Drops the notices raised by the setup above, leaving exactly one per volume for the
        // additions under test.
        raised.clear();
        AudioManager::AddMusicVol(r.add);
        AudioManager::AddSoundEffectVol(r.add);
        EXPECT_NEAR(AudioManager::m_MusicVol(), r.expected, 1e-6f);
        EXPECT_NEAR(AudioManager::m_SoundEffectVol(), r.expected, 1e-6f);
        ASSERT_EQ(raised.size(), 2u);
        EXPECT_EQ(raised[0].first, AudioVolumeType::Music);
        EXPECT_FLOAT_EQ(raised[0].second, AudioManager::m_MusicVol());
        EXPECT_EQ(raised[1].first, AudioVolumeType::Sound);
    }
}

// Covers the three mixes: music, an effect on the sound master, and a one-shot on the music
// master. Their sources start at 1 x 0.5, 0.5 x 0.8 and 1 x 0.6.
TEST_F(AudioManagerTest, AMasterVolumeChangeReachesOnlyThePlayersOfItsType)
{
    AudioManager::AddMusicVol(1.0f);
    AudioManager::AddSoundEffectVol(0.5f);
    AudioManager::PlayMusic(Forest, 0.5f);
    const auto effect = AudioManager::PlayClip2D(Water, 0.8f, false);
    const auto musicShot = AudioManager::PlayClip2D(Wind, 0.6f, true);
    ASSERT_TRUE(effect && musicShot);
    EXPECT_FLOAT_EQ(MusicVolume(), 0.5f);
    EXPECT_FLOAT_EQ(effect->Source->Volume(), 0.4f);
    EXPECT_FLOAT_EQ(musicShot->Source->Volume(), 0.6f);
    Run(Frame); // players follow the manager once started

    // The music master drops to 0.5, so the track gives 0.5 x 0.5 = 0.25 and the music one-shot
    // 0.6 x 0.5 = 0.3; the effect keeps 0.4.
    AudioManager::AddMusicVol(-0.5f);
    EXPECT_FLOAT_EQ(MusicVolume(), 0.25f);
    EXPECT_FLOAT_EQ(musicShot->Source->Volume(), 0.3f);
    EXPECT_FLOAT_EQ(effect->Source->Volume(), 0.4f);

    AudioManager::AddSoundEffectVol(0.5f);
    EXPECT_FLOAT_EQ(effect->Source->Volume(), 0.8f);
    EXPECT_FLOAT_EQ(MusicVolume(), 0.25f);
    EXPECT_FLOAT_EQ(musicShot->Source->Volume(), 0.3f);
}

TEST_F(AudioManagerTest, ReplayingTheCurrentMusicChangesNothing)
{
    AudioManager::AddMusicVol(1.0f);
    const auto source = AudioManager::PlayMusic(Forest, 0.5f);
    ASSERT_TRUE(source);
    EXPECT_TRUE(AudioManager::IsPlayingMusic("atmo_forest"));
    const auto clip = source->Clip();
    Run(0.2);
    // The 0.9 is ignored because the clip is already current; the same level does count below,
    // where the clip is a different one.
    EXPECT_EQ(AudioManager::PlayMusic(Forest, 0.9f), source);
    EXPECT_FLOAT_EQ(source->Volume(), 0.5f);
    EXPECT_EQ(source->Clip(), clip);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_TRUE(source->Loop());
    EXPECT_FALSE(AudioManager::IsPlayingMusic("atmo_water"));

    AudioManager::PlayMusic(Water, 0.9f);
    EXPECT_TRUE(AudioManager::IsPlayingMusic("atmo_water"));
    EXPECT_FLOAT_EQ(source->Volume(), 0.9f);
}

TEST_F(AudioManagerTest, OneShotLivesForItsClipAndSurvivesSceneChanges)
{
    AudioManager::AddSoundEffectVol(1.0f);
    const auto shot = AudioManager::PlayClip2D(Knock, 0.7f);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->gameObject()->name(), "One shot audio");
    EXPECT_EQ(shot->m_AudioType, AudioVolumeType::Sound);
    EXPECT_FALSE(shot->Source->Loop());
    EXPECT_TRUE(shot->Source->IsPlaying());
    const float length = shot->Source->Clip()->length();
    ASSERT_GT(length, 0.05f);
    // Stops 0.04 s before the clip's end, then runs 0.06 s more, so the two checks fall on either
    // side of it.
    Run(length - 0.04);
    EXPECT_TRUE(AudioPlayer::Exists(shot));
    Run(0.06);
    // The test still holds the pointer, which shows that a handle does not keep the sound's object
    // alive.
    EXPECT_FALSE(AudioPlayer::Exists(shot));
    EXPECT_FALSE(World::Find("One shot audio"));
}

TEST_F(AudioManagerTest, SwitchedOffSoundsAndMusicDoNotStart)
{
    AudioManager::m_PlaySoundEffect = false;
    EXPECT_FALSE(AudioManager::PlayClip2D(Knock));
    EXPECT_FALSE(World::Find("One shot audio"));

    AudioManager::m_PlayMusic = false;
    const auto source = AudioManager::PlayMusic(Forest, 1.0f);
    // A refused request still returns the music source, so callers cannot take a non-null result
    // as proof that the track started.
    EXPECT_EQ(source, AudioManager::MusicSource());
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_FALSE(AudioManager::m_ClipPrec);
}

TEST_F(AudioManagerTest, MissingClipsAreLoggedAndPlayNothing)
{
    Platform::Testing::LogCapture log;
    EXPECT_FALSE(AudioManager::PlayClip2D("Sounds/Event/NoSuchSound", 1.0f));
    EXPECT_TRUE(log.Contains("Sounds/Event/NoSuchSound"));

    // With no current music, a missing one changes nothing.
    AudioManager::PlayMusic("Music/NoSuchTune", 1.0f);
    EXPECT_FALSE(AudioManager::m_ClipPrec);
    EXPECT_FALSE(AudioManager::MusicSource()->IsPlaying());

    // Over a current one it leaves silence.
    AudioManager::PlayMusic(Forest, 1.0f);
    ASSERT_TRUE(AudioManager::MusicSource()->IsPlaying());
    // The missing clip is null and differs from the forest clip, so it becomes the current one and
    // the player goes quiet.
    AudioManager::PlayMusic("Music/NoSuchTune", 1.0f);
    EXPECT_FALSE(AudioManager::m_ClipPrec);
    EXPECT_FALSE(AudioManager::MusicSource()->IsPlaying());
    EXPECT_FALSE(AudioManager::IsPlayingMusic("atmo_forest"));

    // Fading to a missing track ends in silence too.
    AudioManager::PlayMusic(Forest, 1.0f);
    AudioManager::FadeToMusic("Music/NoSuchTune", 1.0f, 0.2f);
    Run(3.0);
    EXPECT_FALSE(AudioManager::MusicSource()->IsPlaying());
    // Zero actions shows that the finished sequence has left the timeline even though its track
    // could not start.
    EXPECT_EQ(AudioManager::mActionManager->GetNbAction(), 0);
}

// The sounds the menus and the map's party name are shipped: each plays, none is
// logged missing.
TEST_F(AudioManagerTest, TheMenuAndPartySoundsAreShipped)
{
    Platform::Testing::LogCapture log;
    for (const char* name : {"Sounds/Menu/Click_IN", "Sounds/Menu/Lock", "Sounds/Menu/win-big-win2",
                             "Sounds/Sound_EarthQuake", "Sounds/ya", "Sounds/yah2", "Sounds/yahu", "Sounds/havy",
                             "Sounds/Gameplay/BossTab1", "Sounds/Gameplay/BossTab4", "Sounds/Gameplay/BossTching1",
                             "Sounds/Gameplay/BossTching3", "Sounds/Gameplay/Sound_Enemy1_Hit_Die",
                             "Sounds/GamePlay/glouglou", "Sounds/Win_scale_echo", "Sounds/07-Coin"}) {
        // PlayClip2D returns null for a clip that cannot be loaded, so a non-null player is the
        // proof that the sound exists.
        EXPECT_TRUE(AudioManager::PlayClip2D(name, 1.0f)) << name;
        EXPECT_FALSE(log.Contains(name)) << name;
    }
    AudioManager::PlayMusic("Music/PartyGame", 0.4f);
    // The music master is still 0 here; the source counts as playing even when it cannot be heard.
    EXPECT_TRUE(AudioManager::MusicSource()->IsPlaying());
}

TEST_F(AudioManagerTest, CrossFadeShrinksTheOldTrackThenStartsTheNewOneAtItsLevel)
{
    AudioManager::AddMusicVol(0.8f);
    AudioManager::PlayMusic(Forest, 1.0f);
    AudioManager::FadeToMusic(Water, 0.5f, 0.5f);
    ASSERT_TRUE(AudioManager::m_FadeMusicAS);

    // Each frame takes DecrSpeed x dt = 0.8 / 0.5 x 0.02 of what is left.
    Run(Frame);
    EXPECT_NEAR(MusicVolume(), 0.8f * (1.0f - 0.032f), 1e-5f);
    Run(Frame);
    EXPECT_NEAR(MusicVolume(), 0.8f * (1.0f - 0.032f) * (1.0f - 0.032f), 1e-5f);

    float previous = MusicVolume();
    // Two frames have already run above. The limit of 500 keeps a fade that never ends from
    // hanging the test.
    int frames = 2;
    while (AudioManager::IsPlayingMusic("atmo_forest") && frames < 500) {
        Run(Frame);
        ++frames;
        // Asked again because the frame may have switched tracks: the volume then rises from about
        // 0.1 to 0.4 and must not be compared with the fading one.
        if (AudioManager::IsPlayingMusic("atmo_forest")) {
            EXPECT_LE(MusicVolume(), previous);
            previous = MusicVolume();
        }
    }
    // 0.8 x 0.968^n falls to 0.1 after 64 frames; the delegate ends one frame later.
    EXPECT_NEAR(frames, 66, 2);
    EXPECT_TRUE(AudioManager::IsPlayingMusic("atmo_water"));
    // The new track starts at 0.8 x 1, and the first fade-in step brings it to 0.4 within the same
    // frame.
    EXPECT_FLOAT_EQ(MusicVolume(), 0.8f * 0.5f);
    // Already forgotten, because the end of the fade-out calls StopMusic, which drops the record;
    // the timeline itself is empty one frame later.
    EXPECT_FALSE(AudioManager::m_FadeMusicAS);
    Run(Frame);
    EXPECT_EQ(AudioManager::mActionManager->GetNbAction(), 0);

    // A master-volume change goes back to the level the track was played at (1).
    AudioManager::AddMusicVol(-0.4f);
    EXPECT_FLOAT_EQ(MusicVolume(), 0.4f);
}

TEST_F(AudioManagerTest, SetMusicVolumeSetsTheSourceAndAMasterChangeGoesBackToThePlayedLevel)
{
    AudioManager::AddMusicVol(1.0f);
    AudioManager::PlayMusic(Forest, 0.6f);
    EXPECT_FLOAT_EQ(MusicVolume(), 0.6f);
    AudioManager::SetMusicVolume(0.3f);
    EXPECT_FLOAT_EQ(MusicVolume(), 0.3f);
    // SetMusicVolume touched the source but not the player's level, so the next master change
    // computes 0.6 x 0.5 = 0.3. Had the 0.3 been kept as the level, the result would be 0.15.
    EXPECT_FLOAT_EQ(AudioManager::CurrentMusicPlayer->m_Volume, 0.6f);
    AudioManager::AddMusicVol(-0.5f);
    EXPECT_FLOAT_EQ(MusicVolume(), 0.6f * 0.5f);
}

TEST_F(AudioManagerTest, FadingToNoTrackLeavesSilence)
{
    AudioManager::AddMusicVol(1.0f);
    AudioManager::PlayMusic(Forest, 1.0f);
    // An empty name adds no fade-in step, so the sequence ends once the old track has been
    // stopped.
    AudioManager::FadeToMusic("", 1.0f, 0.3f);
    Run(0.3);
    EXPECT_TRUE(AudioManager::MusicSource()->IsPlaying()); // still fading: 1 x 0.933^15
    // The speed is 1 / 0.3, so a frame takes 0.0667 of the rest. After 15 frames, the whole
    // nominal duration, about 0.355 of the volume is left; it passes 0.1 after 34 frames, well
    // within the two seconds run next.
    EXPECT_NEAR(MusicVolume(), std::pow(1.0f - 0.2f / 3.0f, 15.0f), 1e-4f);
    Run(2.0);
    EXPECT_FALSE(AudioManager::MusicSource()->IsPlaying());
    EXPECT_FALSE(AudioManager::m_ClipPrec);
    EXPECT_FALSE(AudioManager::m_FadeMusicAS);
    Run(Frame);
    EXPECT_EQ(AudioManager::mActionManager->GetNbAction(), 0);
}

TEST_F(AudioManagerTest, ANewFadeEndsTheOneInProgress)
{
    AudioManager::AddMusicVol(1.0f);
    AudioManager::PlayMusic(Forest, 1.0f);
    AudioManager::FadeToMusic(Water, 1.0f, 0.5f);
    Run(0.3);
    // Holding the first sequence keeps its address from being reused, so the comparison below
    // really tells the two apart.
    const auto first = AudioManager::m_FadeMusicAS;
    // The second fade starts from the volume the first one had reached, about 0.54, and takes its
    // speed from that.
    AudioManager::FadeToMusic(Wind, 0.5f, 0.5f);
    EXPECT_NE(AudioManager::m_FadeMusicAS, first);
    Run(4.0);
    // Wind and not water: the first sequence was dropped before its fade-out ended, so it never
    // started its own track.
    EXPECT_TRUE(AudioManager::IsPlayingMusic("atmo_wind"));
    EXPECT_FLOAT_EQ(MusicVolume(), 0.5f);
    EXPECT_EQ(AudioManager::mActionManager->GetNbAction(), 0);

    // StopMusic ends a fade as well: nothing starts afterwards.
    AudioManager::FadeToMusic(Forest, 1.0f, 0.5f);
    Run(0.2);
    AudioManager::StopMusic();
    Run(4.0);
    EXPECT_FALSE(AudioManager::MusicSource()->IsPlaying());
    EXPECT_FALSE(AudioManager::m_ClipPrec);
}

TEST_F(AudioManagerTest, FadesWithoutLengthAreImmediateAndNeverNaN)
{
    AudioManager::AddMusicVol(1.0f);
    AudioManager::PlayMusic(Forest, 1.0f);
    // A zero duration gives an infinite speed: one step takes the whole volume, the next ends the
    // fade-out and starts the new track.
    AudioManager::FadeToMusic(Water, 0.7f, 0.0f);
    Run(0.1);
    EXPECT_TRUE(AudioManager::IsPlayingMusic("atmo_water"));
    EXPECT_FLOAT_EQ(MusicVolume(), 0.7f);

    AudioManager::AddSoundEffectVol(1.0f);
    const auto shot = AudioManager::PlayClip2D(Water, 1.0f);
    AudioManager::FadeOutClip(shot, 0.0f);
    Run(0.1);
    EXPECT_FALSE(AudioPlayer::Exists(shot));
}

TEST_F(AudioManagerTest, FadeOutClipShrinksThenDestroysTheSound)
{
    AudioManager::AddSoundEffectVol(1.0f);
    const auto shot = AudioManager::PlayClip2D(Water, 1.0f); // a one-second loop clip
    AudioManager::FadeOutClip(shot, 0.1f);
    Run(Frame);
    EXPECT_NEAR(shot->Source->Volume(), 0.8f, 1e-5f); // 1 x (1 - 10 x 0.02)
    // Eleven frames have now run. 0.8^10 is 0.107, still above 0.1, so the eleventh step shrinks
    // the volume once more to 0.086 and only the twelfth stops the sound.
    Run(10 * Frame);
    EXPECT_TRUE(AudioPlayer::Exists(shot)); // 0.8^11 is just below 0.1: stopped at the next step
    Run(Frame);
    EXPECT_FALSE(AudioPlayer::Exists(shot));

    // A quiet sound ends at the first step.
    const auto quiet = AudioManager::PlayClip2D(Water, 0.1f);
    AudioManager::FadeOutClip(quiet, 5.0f);
    Run(Frame);
    Run(Frame);
    EXPECT_FALSE(AudioPlayer::Exists(quiet));

    // Fading or stopping what is gone or none is harmless.
    AudioManager::FadeOutClip(quiet, 1.0f);
    AudioManager::FadeOutClip(nullptr, 1.0f);
    AudioManager::StopClip(quiet);
    AudioManager::StopClip(nullptr);
    Run(Frame);
}

// The second manager destroys itself in Awake, and since the music player already exists it adds
// none.
TEST_F(AudioManagerTest, OneManagerAndOneMusicPlayerForTheProcess)
{
    auto second = GameObject::Create("AudioManager")->AddComponent<AudioManager>();
    Run(Frame);
    EXPECT_EQ(AudioManager::m_Instance(), manager.get());
    EXPECT_TRUE(second->IsDestroyed());
    int players = 0;
    for (const auto& go : World::Instance().Objects()) {
        // Destroyed objects may still be listed, so they are left out of the count.
        players += go->name() == "Play Music" && !go->IsDestroyed();
    }
    EXPECT_EQ(players, 1);
    EXPECT_EQ(AudioManager::CurrentMusicPlayer->Source->Kind(), Platform::Audio::AudioSourceKind::Music);
}

// The game's scenes carry no sound manager: the title's music request makes the one
// that plays it, follows the options' music steps and runs the tower's cross-fades.
class AudioManagerFirstUseTest : public SoundTest {
protected:
    // Set in the constructor because the test framework calls SetUp after it.
    AudioManagerFirstUseTest() { m_WithManager = false; }
    static int Managers()
    {
        int n = 0;
        for (const auto& go : World::Instance().Objects()) {
            n += go->name() == "AudioManager" && !go->IsDestroyed();
        }
        return n;
    }
};

TEST_F(AudioManagerFirstUseTest, TheFirstMusicRequestMakesTheManagerThatPlaysAndFollowsTheMusicVolume)
{
    ASSERT_EQ(AudioManager::m_Instance(), nullptr);
    // No manager exists yet, so nobody is told, but the value is stored and the first track starts
    // at 0.5 x 1.
    AudioManager::SetMusicVol(0.5f);
    AudioManager::PlayMusic(Forest, 1.0f);
    ASSERT_NE(AudioManager::m_Instance(), nullptr);
    ASSERT_TRUE(AudioManager::MusicSource());
    EXPECT_TRUE(AudioManager::IsPlayingMusic("atmo_forest"));
    EXPECT_FLOAT_EQ(MusicVolume(), 0.5f);
    Run(Frame);

    AudioManager::SetMusicVol(0.2f);
    EXPECT_FLOAT_EQ(MusicVolume(), 0.2f) << "a step of the options reaches the playing music";
    // The sound master is still 0, so this effect starts silent; its level of 1 shows when the
    // master becomes 0.6.
    const auto effect = AudioManager::PlayClip2D(Knock, 1.0f, false);
    ASSERT_TRUE(effect);
    Run(Frame);
    AudioManager::SetSoundEffectVol(0.6f);
    EXPECT_FLOAT_EQ(effect->Source->Volume(), 0.6f) << "and one of the sound effects the playing sounds";
    EXPECT_FLOAT_EQ(MusicVolume(), 0.2f);

    AudioManager::FadeToMusic(Water, 1.0f, 0.5f);
    // The fade starts at 0.2 with a speed of 0.4, a share of 0.008 per frame. It reaches 0.1 after
    // about 1.7 s, so three seconds are enough.
    Run(3.0);
    EXPECT_TRUE(AudioManager::IsPlayingMusic("atmo_water")) << "the fade ran on the manager's timeline";
    EXPECT_FLOAT_EQ(MusicVolume(), 0.2f);
    EXPECT_EQ(Managers(), 1) << "later requests use the same manager";
}

TEST_F(AudioManagerTest, ToStringReportsTheState)
{
    // Before any track is played, the source reports volume 1 and no clip, although the master is
    // 0.
    EXPECT_EQ(manager->ToString(), "GOMusic:True,PM:True,PS:True,VM:0,VS:0,MS:True,1,null");
    AudioManager::AddMusicVol(0.5f);
    AudioManager::AddSoundEffectVol(0.3f);
    AudioManager::PlayMusic(Forest, 0.5f);
    // The 0.25 is the source's volume, 0.5 x 0.5, while VM shows the master alone.
    EXPECT_EQ(manager->ToString(), "GOMusic:True,PM:True,PS:True,VM:0.5,VS:0.3,MS:True,0.25,atmo_forest");
}

} // namespace
} // namespace Mirabon::Zovudedu::Audio

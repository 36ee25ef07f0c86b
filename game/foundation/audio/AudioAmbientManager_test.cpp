/*
 * Plays the ambience frame by frame on a test clock and checks what is heard and when. The fixture
 * makes a rain object and a manager, and Play steps the loop while Record notes each new one-shot
 * sound with its start time, volume and length. Tests then filter those notes by name and time,
 * and check the background loop through AudioManager. Expected ranges follow the floor tables,
 * with a few frames of slack because sounds start on frame boundaries.
 */
#include "game/foundation/audio/AudioAmbientManager.h"

#include "game/foundation/actions/ActionManager.h"
#include "game/foundation/audio/AudioTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace Mirabon::Zovudedu::Audio {
namespace {

using MeteoState = AmbientMeteoTimeline::MeteoState;
using Platform::Core::Random;
using Platform::Core::Time;
using Platform::Engine::GameObject;
using Platform::Engine::World;

// One noted sound. Holding the player keeps its address from being reused, so pointer comparison
// still tells sounds apart after the object is destroyed.
struct Shot {
    float time;
    std::string name;
    float volume;
    float length;
    std::shared_ptr<AudioPlayer> player;
};

// Owns the scene and the notes; each test starts the tower itself, so the manager is still
// inactive after SetUp.
class AmbienceTest : public Testing::SoundTest {
protected:
    void SetUp() override
    {
        SoundTest::SetUp();
        AudioManager::AddMusicVol(1.0f);
        AudioManager::AddSoundEffectVol(1.0f);
        // The manager finds this object by name when it becomes active, so it must exist before a
        // test starts the tower.
        rain = GameObject::Create("Rain");
        ambience = GameObject::Create("Ambience")->AddComponent<AudioAmbientManager>();
        loop->Step(0.0);
        // A fixed seed keeps the random waits and choices the same from run to run.
        Random::InitState(1);
    }

    // Runs frames and notes every one-shot sound as it starts.
    void Play(double seconds, double frame = 0.05)
    {
        // Adding a half rounds to the nearest frame; a quotient just under 590 would otherwise be
        // cut to 589.
        const int frames = static_cast<int>(seconds / frame + 0.5);
        for (int i = 0; i < frames; ++i) {
            loop->Step(frame);
            Record();
        }
    }

    // Scans the world for one-shot objects and adds those whose player is not in shots yet.
    // Clearing shots therefore makes a sound that is still playing count as new.
    void Record()
    {
        for (const auto& go : World::Instance().Objects()) {
            if (go->IsDestroyed() || go->name() != "One shot audio") {
                continue;
            }
            auto player = go->GetComponent<AudioPlayer>();
            const bool known =
                std::any_of(shots.begin(), shots.end(), [&](const Shot& s) { return s.player == player; });
            if (player && !known) {
                const auto& clip = player->Source->Clip();
                // Noted when first seen, so the volume is the starting one, before any later fade.
                shots.push_back({Time::time(), clip->name(), player->Source->Volume(), clip->length(), player});
            }
        }
    }

    // The time window includes from and excludes to. An empty prefix matches each name, which the
    // silence tests use.
    std::vector<Shot> ShotsStartingWith(const std::string& prefix, float from = -1.0f, float to = 1e9f) const
    {
        std::vector<Shot> out;
        for (const Shot& s : shots) {
            if (s.name.rfind(prefix, 0) == 0 && s.time >= from && s.time < to) {
                out.push_back(s);
            }
        }
        return out;
    }

    std::shared_ptr<GameObject> rain;
    std::shared_ptr<AudioAmbientManager> ambience;
    std::vector<Shot> shots;
};

// Predicts the random draws from a seed, then replays the same seed through the manager. It breaks
// if a draw is added, removed or moved in the tracks.
TEST_F(AmbienceTest, TheFirstEventSoundIsTheDrawnOneAtTheDrawnTime)
{
    for (std::uint32_t seed : {7u, 1234u, 99991u}) {
        SCOPED_TRACE(seed);
        // The draws in their order: the tune's first wait, then the event's name, delay and volume.
        Random::InitState(seed);
        const float tuneWait = Random::Range(3.0f, 5.0f);
        // Floor 2 has six event sounds in dry weather, with delays of 3 to 8 s and volumes of 0.2
        // to 0.5.
        const int index = Random::Range(0, 6);
        const float delay = Random::Range(3.0f, 8.0f);
        const float volume = Random::Range(0.2f, 0.5f);

        shots.clear();
        // From the second seed on, the manager is active on floor 2, and OnStartTower would
        // restart nothing without this stop.
        ambience->ForceStop();
        // Seeded again because the predictions above used up draws.
        Random::InitState(seed);
        const float start = Time::time();
        ambience->OnStartTower(2);
        Play(10.0, 0.02);

        const auto events = ShotsStartingWith("RND_");
        ASSERT_FALSE(events.empty());
        EXPECT_EQ(events[0].name, "RND_water_0" + std::to_string(index));
        EXPECT_GE(events[0].time - start, delay);
        // Four frames of 0.02 s.
        EXPECT_LE(events[0].time - start, delay + 0.08f);
        EXPECT_FLOAT_EQ(events[0].volume, volume);

        const auto tunes = ShotsStartingWith("Journey-m");
        ASSERT_FALSE(tunes.empty());
        EXPECT_GE(tunes[0].time - start, tuneWait);
        EXPECT_LE(tunes[0].time - start, tuneWait + 0.08f);
        EXPECT_FLOAT_EQ(tunes[0].volume, 1.0f);
        // On the first pass the manager becomes active while still on floor 0, whose tune this is;
        // it must not be heard after the move to floor 2.
        EXPECT_TRUE(ShotsStartingWith("Transience-m").empty());
    }
}

TEST_F(AmbienceTest, TheEventTrackNamesTheEventSoundWhileItPlays)
{
    ambience->OnStartTower(2);
    EXPECT_EQ(ambience->EventTrack().GetCrtSfxName(), "") << "silence before the first event";
    // Up to 200 frames of 0.05 s make 10 s, longer than the longest first delay of 8 s.
    for (int i = 0; i < 200 && ShotsStartingWith("RND_").empty(); ++i) {
        Play(0.05);
    }
    const auto events = ShotsStartingWith("RND_");
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(ambience->EventTrack().GetCrtSfxName(), events[0].name);
    ambience->EventTrack().StopCrtSfx(false);
    Play(0.05);
    EXPECT_EQ(ambience->EventTrack().GetCrtSfxName(), "") << "cut";
}

// Measures each gap from the end of one sound to the start of the next, so overlapping sounds
// would give a negative gap and fail.
TEST_F(AmbienceTest, FloorSoundsComeOneAtATimeWithTheirSilencesBetween)
{
    ambience->OnStartTower(2);
    Play(29.5); // the first weather change, at 30 s, restarts the event track
    const auto events = ShotsStartingWith("RND_");
    ASSERT_GE(events.size(), 3u);
    const std::set<std::string> water = {"RND_water_00", "RND_water_01", "RND_water_02",
                                         "RND_water_03", "RND_water_04", "RND_water_05"};
    for (std::size_t i = 0; i < events.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(water.count(events[i].name));
        EXPECT_GE(events[i].volume, 0.2f);
        EXPECT_LE(events[i].volume, 0.5f);
        if (i > 0) {
            const float silence = events[i].time - (events[i - 1].time + events[i - 1].length);
            EXPECT_GE(silence, 3.0f);
            // The slack is four frames of 0.05 s.
            EXPECT_LE(silence, 8.0f + 0.2f);
        }
    }
    const auto tunes = ShotsStartingWith("Journey-m");
    ASSERT_GE(tunes.size(), 2u);
    // Compared with the clock itself, which works because the tower starts at time 0 here.
    EXPECT_GE(tunes[0].time, 3.0f);
    EXPECT_LE(tunes[0].time, 5.0f + 0.2f);
    for (std::size_t i = 1; i < tunes.size(); ++i) {
        const float pause = tunes[i].time - (tunes[i - 1].time + tunes[i - 1].length);
        EXPECT_GE(pause, 5.0f);
        EXPECT_LE(pause, 8.0f + 0.2f);
    }
}

// Follows floor 1 from the morning through the rain, first outside and then inside a level, and on
// into the evening.
TEST_F(AmbienceTest, RainBringsItsLoopThunderOutsideAndDropsInside)
{
    ambience->OnStartTower(1);
    EXPECT_FALSE(rain->activeSelf());
    Play(2.0);
    EXPECT_TRUE(AudioManager::IsPlayingMusic("atmo_forest"));
    EXPECT_FLOAT_EQ(MusicVolume(), 1.0f);

    // Reaches 60 s, the moment Midday ends.
    Play(58.0);
    EXPECT_EQ(ambience->GetAmbientMeteoTimeline().state, MeteoState::Rain);
    EXPECT_TRUE(rain->activeSelf());
    Play(2.0);
    EXPECT_TRUE(AudioManager::IsPlayingMusic("atmo_rain"));
    // The floor's own volume is 1, so the 0.4 comes from the rain.
    EXPECT_FLOAT_EQ(MusicVolume(), 0.4f);
    EXPECT_TRUE(ambience->MusicTrack().currentMusicName.empty());
    EXPECT_FALSE(ambience->MusicTrack().action);

    Play(18.0); // to 80 s: thunder only
    const auto outside = ShotsStartingWith("RND_", 60.0f, 80.0f);
    ASSERT_FALSE(outside.empty());
    for (const Shot& s : outside) {
        EXPECT_EQ(s.name.rfind("RND_thunder_", 0), 0u) << s.name;
        EXPECT_GE(s.volume, 0.3f);
        EXPECT_LE(s.volume, 0.5f);
    }

    ambience->SetIsInsideLevel(true);
    // The factors for rain and for being inside multiply, giving 0.16.
    EXPECT_FLOAT_EQ(MusicVolume(), 0.4f * 0.4f);
    Play(9.5); // to the end of the rain
    const auto inside = ShotsStartingWith("RND_", 80.0f, 89.9f);
    // Drops come 0.5 to 3 s apart, far closer than the thunder outside at 6 to 10 s.
    ASSERT_GE(inside.size(), 2u);
    for (const Shot& s : inside) {
        EXPECT_EQ(s.name.rfind("RND_drop_", 0), 0u) << s.name;
        EXPECT_GE(s.volume, 0.8f);
    }
    // Rain has no tune, so none may start from 60 s on.
    EXPECT_TRUE(ShotsStartingWith("Take10-m", 60.0f).empty());

    // From 89.5 to 90.5 s, across the end of the rain.
    Play(1.0);
    EXPECT_EQ(ambience->GetAmbientMeteoTimeline().state, MeteoState::Evening);
    EXPECT_FALSE(rain->activeSelf());
}

TEST_F(AmbienceTest, ChangingFloorKeepsASharedLoopAndFadesToAnotherOne)
{
    ambience->OnStartTower(1);
    Play(2.0);
    const auto source = AudioManager::MusicSource();
    const auto forest = source->Clip();
    ASSERT_EQ(forest->name(), "atmo_forest");

    // Both floors name the same loop, so the clip must play on without a fade or a restart.
    ambience->OnFloorChanged(4); // also "atmo_forest"
    EXPECT_FALSE(AudioManager::m_FadeMusicAS);
    Play(0.5);
    EXPECT_EQ(source->Clip(), forest);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_FLOAT_EQ(MusicVolume(), 1.0f);

    ambience->OnFloorChanged(2);
    EXPECT_TRUE(AudioManager::m_FadeMusicAS);
    // Partway through the fade the old loop is still playing, only quieter; the new one takes over
    // after it.
    Play(0.3);
    EXPECT_TRUE(AudioManager::IsPlayingMusic("atmo_forest"));
    EXPECT_LT(MusicVolume(), 0.7f);
    Play(1.5);
    EXPECT_TRUE(AudioManager::IsPlayingMusic("atmo_water"));
    EXPECT_FLOAT_EQ(MusicVolume(), 1.0f);
}

// Covers floors below and above the tables; the manager still runs, but each lookup comes back
// empty.
TEST_F(AmbienceTest, FloorsOutsideTheTablesAreSilent)
{
    for (int floor : {-1, -5, 7, 12}) {
        SCOPED_TRACE(floor);
        ambience->ForceStop();
        shots.clear();
        ambience->OnStartTower(floor);
        const float start = Time::time();
        // Goes past the weather change at 30 s, which must not bring any sound back.
        Play(40.0, 0.1);
        EXPECT_FALSE(AudioManager::MusicSource()->IsPlaying());
        EXPECT_TRUE(ambience->BackgroundTrack().GetCrtSoundName().empty());
        // The half second leaves out sounds noted right at the start.
        EXPECT_TRUE(ShotsStartingWith("", start + 0.5f).empty());
        EXPECT_FLOAT_EQ(ambience->GetCurrentSoundBgVolume(), 1.0f);
    }
}

// Plays floor 6 before and after the game is finished, with the flag reaching the manager through
// the progress object.
TEST_F(AmbienceTest, TheLastFloorChangesOnceTheGameIsFinished)
{
    Core::Progression::ProgressionStatusManager progress(nullptr, nullptr);
    progress.Initialize();
    ambience->OnStartTower(6);
    Play(2.0);
    EXPECT_TRUE(AudioManager::IsPlayingMusic("atmo_monster"));
    EXPECT_NEAR(MusicVolume(), 0.666f, 1e-5f);
    // Monster sounds wait 8 to 10 s, so 17 s in all is enough for the first.
    Play(15.0);
    EXPECT_FALSE(ShotsStartingWith("RND_monster_").empty());
    EXPECT_TRUE(ShotsStartingWith("Transience-m").empty());

    // Without this, starting the tower on the same floor would change nothing, as the manager
    // would still be active.
    ambience->SetActive(false);
    progress.Status()->SetIsGameFinished(true);
    shots.clear();
    ambience->OnStartTower(6);
    Play(12.0);
    EXPECT_TRUE(AudioManager::IsPlayingMusic("atmo_forest"));
    EXPECT_FLOAT_EQ(MusicVolume(), 1.0f);
    EXPECT_FALSE(ShotsStartingWith("Transience-m").empty());
    // Only the last 9 of the 12 s count, because a monster sound still fading at the restart is
    // noted again once shots is cleared.
    EXPECT_TRUE(ShotsStartingWith("RND_monster_", Time::time() - 9.0f).empty());
}

// Floor 0 is already current, so activation alone starts the rain loop, with no floor change after
// it.
TEST_F(AmbienceTest, AfterTheCinematicTheRoundStartsInRainForEightSeconds)
{
    ambience->GetAmbientMeteoTimeline().startAfterCinematic = true;
    ambience->OnStartTower(0);
    EXPECT_EQ(ambience->GetAmbientMeteoTimeline().state, MeteoState::Rain);
    EXPECT_TRUE(AudioManager::IsPlayingMusic("atmo_rain"));
    EXPECT_FLOAT_EQ(MusicVolume(), 0.4f);
    EXPECT_TRUE(rain->activeSelf());
    Play(7.9);
    EXPECT_EQ(ambience->GetAmbientMeteoTimeline().state, MeteoState::Rain);
    // Crosses the 8 s mark, from 7.9 to 8.1.
    Play(0.2);
    EXPECT_EQ(ambience->GetAmbientMeteoTimeline().state, MeteoState::Evening);
    EXPECT_FALSE(rain->activeSelf());
    Play(2.0);
    EXPECT_TRUE(AudioManager::IsPlayingMusic("atmo_RDC"));
}

// The run stays under 30 s, so the weather is Morning throughout, and its record lists no sounds
// for inside.
TEST_F(AmbienceTest, InsideALevelTheLoopIsQuieterAndDryWeatherHasNoEvents)
{
    ambience->OnStartTower(1);
    Play(1.5);
    ambience->SetIsInsideLevel(true);
    EXPECT_FLOAT_EQ(MusicVolume(), 0.4f);
    const float entered = Time::time();
    Play(20.0);
    EXPECT_TRUE(ShotsStartingWith("RND_", entered + 0.6f).empty());
    EXPECT_FALSE(ShotsStartingWith("Take10-m").empty()); // the tune goes on
    // Same floor and still active, so clearing the inside flag is all that brings the volume back.
    ambience->OnStartTower(1);                           // back on the world map
    EXPECT_FALSE(ambience->IsInsideLevel());
    EXPECT_FLOAT_EQ(MusicVolume(), 1.0f);
}

// Goes through the three ways to stop: SetActive(false) fades, ForceStop cuts, and DeActivate
// leaves the sounds playing.
TEST_F(AmbienceTest, StoppingFadesOrCutsAndRestartingPlaysAgain)
{
    ambience->OnStartTower(3);
    Play(12.0);
    ASSERT_FALSE(ShotsStartingWith("Travels-m").empty());
    ambience->SetActive(false);
    // The loop stops at once; only the one-shot sounds fade.
    EXPECT_FALSE(AudioManager::MusicSource()->IsPlaying());
    EXPECT_TRUE(ambience->BackgroundTrack().GetCrtSoundName().empty());
    Play(1.5); // the tune and the event sound fade out over at most a second
    for (const Shot& s : shots) {
        EXPECT_FALSE(AudioPlayer::Exists(s.player)) << s.name;
    }
    const float stopped = Time::time();
    Play(10.0);
    EXPECT_TRUE(ShotsStartingWith("", stopped).empty());

    ambience->SetActive(true);
    EXPECT_TRUE(AudioManager::IsPlayingMusic("atmo_wind"));
    Play(9.0);
    // Silence was checked for 10 s after stopped, so this window opens at the restart.
    EXPECT_FALSE(ShotsStartingWith("", stopped + 10.0f).empty());

    // Cut at once.
    ambience->ForceStop();
    EXPECT_FALSE(ambience->IsActive());
    // A single frame, too short for a fade, so the sounds must have been cut.
    Play(0.05);
    for (const Shot& s : shots) {
        EXPECT_FALSE(AudioPlayer::Exists(s.player)) << s.name;
    }

    // A pause that stopped nothing, then the music player taken away, then back.
    ambience->SetActive(true);
    Play(1.0);
    ambience->DeActivate();
    // Replaces the loop without the manager's knowledge; on reactivation it must start its own
    // again, not assume that it still plays.
    AudioManager::PlayMusic("Sounds/Background/atmo_volcano", 1.0f);
    ambience->SetActive(true);
    EXPECT_TRUE(AudioManager::IsPlayingMusic("atmo_wind"));
}

// Names that match no asset must leave a log entry and silence, and must not stop later floors
// from playing.
TEST_F(AmbienceTest, MissingSoundsAreLoggedAndTheAmbienceGoesOn)
{
    Platform::Testing::LogCapture log;
    // A floor whose sounds are not among the assets.
    auto& floor = const_cast<FloorAmbParams&>(ambience->FloorParams()[3]);
    for (auto& [state, name] : floor.meteoBackgroundSoundMap) {
        name = "atmo_missing";
    }
    for (auto& [state, name] : floor.meteoMusicMap) {
        name = "Missing-m";
    }
    // Changing the Morning record is enough, as 20 s stays within that state.
    floor.meteoSfxMap[MeteoState::Morning]->sfxList = {"RND_missing"};
    ambience->OnStartTower(3);
    Play(20.0);
    EXPECT_TRUE(log.Contains("Sounds/Background/atmo_missing"));
    EXPECT_TRUE(log.Contains("Music/Missing-m"));
    EXPECT_TRUE(log.Contains("Sounds/Event/RND_missing"));
    EXPECT_FALSE(AudioManager::MusicSource()->IsPlaying());
    // A sound that fails to load must not leave a one-shot object behind.
    EXPECT_TRUE(shots.empty());
    ambience->OnFloorChanged(2);
    Play(10.0);
    EXPECT_TRUE(AudioManager::IsPlayingMusic("atmo_water"));
}

} // namespace
} // namespace Mirabon::Zovudedu::Audio

// The party that unlocks a floor, on the world map built from the shipped book
// (5 chapters) over a profile's progress, in a frame loop on a virtual clock
// with scripted mouse or finger input (window pixels, rows downwards).

#include "game/scenes/worldmap/party/PartyGame.h"
#include "game/scenes/worldmap/party/PartyStage.h"

#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/input/MouseFinger.h"
#include "game/levels/banks/ChapterBank.h"
#include "game/levels/progress/ChapterStatus.h"
#include "game/levels/progress/LevelStatus.h"
#include "game/levels/progress/PlayerStatus.h"
#include "game/scenes/worldmap/ChapterSelect.h"
#include "game/scenes/worldmap/ScWorldMap.h"
#include "game/scenes/worldmap/cinematic/BT_SkipCinematic.h"
#include "game/testing/PlayScene.h"

#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Rigidbody2D.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace Mirabon::Zovudedu::Scenes {
namespace {

using Core::Progression::PlayerStatus;
using Platform::Core::Vector2;
using Platform::Core::Vector3;
using Platform::Engine::GameObject;
using Platform::Engine::World;
using Platform::Input::InputInjector;

// The window is 768 pixels high and shows one floor height, which is what lets Screen turn world
// positions into pixels.
constexpr float kPixelsPerUnit = 768.0f / ScWorldMap::kFloorHeight;
// 50 frames make one second, so Frames(150, kFrame) covers 3 s.
constexpr double kFrame = 0.02;
constexpr int kChapters = 5;

// Restates the stage's floor formula, so that the expected heights do not come from the code under
// test.
float FloorY(int c)
{
    return static_cast<float>(c) * ScWorldMap::kFloorHeight + ScWorldMap::kFloorHeight / 2;
}

// Fixture that opens the real map scene over prepared progress and drives it by frames and a
// pointer script. A test usually calls OpenAfterChapterEnd, then UntilPlay, and only then touches
// Party() or its characters.
class PartyTest : public Testing::PlaySceneTest {
protected:
    void SetUp() override
    {
        Testing::PlaySceneTest::SetUp();
        SetUpGame("PartyTest");
        // A fixed seed makes the random choices of a run repeat from one run to the next.
        Platform::Core::Random::InitState(7);
    }

    // The order counts: the input clients join the loop first, then the session supplies the
    // progress, then prepare edits it, and the scene is loaded last so that the map starts from
    // the edited progress.
    void OpenMap(const std::function<void(PlayerStatus&)>& prepare = {})
    {
        loop = std::make_unique<Platform::Testing::TestLoop>();
        input = std::make_unique<Platform::Input::InputSystem>(nullptr);
        script = std::make_unique<Platform::Input::InputScript>();
        loop->loop().AddClient(input.get());
        loop->loop().AddClient(script.get());
        Platform::Screen::Screen::SetSize(1024, 768);
        session = std::make_unique<Testing::PlaySession>();
        if (prepare) {
            prepare(*Progress().Status());
        }
        Platform::Engine::SceneManager::Register(ScWorldMap::SceneName, ScWorldMap::BuildScene);
        for (const char* name : {"ScPlayLevel", "Intro", "ScVideoEnd"}) {
            Platform::Engine::SceneManager::Register(
                name, [name](Platform::Engine::Scene&) { GameObject::Create(std::string(name) + "StandIn"); });
        }
        Reopen();
    }

    // A new start of the map in the same run.
    void Reopen()
    {
        Platform::Engine::SceneManager::LoadScene(ScWorldMap::SceneName);
        Frames(2, kFrame);
        // A cinematic that opens with the map is skipped by its own button, so tests begin on the
        // map itself.
        if (auto skip = World::Find("BT_SkipCinematic"); skip && BT_SkipCinematic::CinematicPlaying()) {
            skip->GetComponent<BT_SkipCinematic>()->Press();
            Frames(2, kFrame);
        }
    }

    // Takes a 0-based index while the bank's names count from 1: c 0 asks for "Chapter1". A record
    // the player lacks is created.
    std::shared_ptr<Core::Progression::ChapterStatus> Chapter(PlayerStatus& player, int c)
    {
        return player.GetOrCreateChapterStatus(
            *Core::Levels::ChapterBank::Instance()->GetChapter("Chapter" + std::to_string(c + 1)));
    }
    // Wins and unlocks all recorded levels of chapters 0 to count - 1 and makes the last of them
    // the last one played. With count 1 that is chapter 0.
    void WinChapters(PlayerStatus& player, int count)
    {
        for (int c = 0; c < count; ++c) {
            for (auto& level : Chapter(player, c)->levels) {
                level->isWon = true;
                level->locked = false;
            }
        }
        player.SetLastChapterPlayed(count - 1);
        player.SetIsGameFinished(false);
    }

    // The map returns right after the end of chapter `done` (0-based).
    void OpenAfterChapterEnd(int done)
    {
        // Both statics are set before the map is opened, because the scene has to find them when
        // it is built. Chapter 0 done leads to party 1, and chapter 4 to party 5, the boss fight.
        ScWorldMap::GoToChapter = done;
        ScWorldMap::JustFinishChapter = true;
        OpenMap([this, done](PlayerStatus& player) { WinChapters(player, done + 1); });
    }

    // Dereferences the instance unchecked, so it may be used only while the map scene is open;
    // Party() depends on it too.
    ScWorldMap& Map() { return *ScWorldMap::Instance(); }
    PartyGame& Party() { return *Map().party(); }
    float CameraY() { return Platform::Render::Camera::main()->transform().position().y; }

    // Steps until the crowd and the eye spawners are out.
    void UntilPlay()
    {
        // Gives up after 1000 frames, 20 s of virtual time, so a party that never starts fails the
        // assertion below instead of hanging the test.
        for (int i = 0; i < 1000 && Party().PotatoesSpawners().empty(); ++i) {
            Frames(1, kFrame);
        }
        // A fatal assertion in a helper ends only the helper: the calling test goes on after a
        // failure here.
        ASSERT_EQ(Party().PotatoesSpawners().size(), 10u);
        Frames(2, kFrame);
    }

    void UntilClosed()
    {
        // Waits for both the closing and the running flag to clear, for at most 40 s. Running out
        // of frames is not reported here, so callers check the result themselves.
        for (int i = 0; i < 2000 && (Party().Closing() || PartyGame::isRunning); ++i) {
            Frames(1, kFrame);
        }
    }

    // Destroyed icons are left out, so an empty result is how the tests recognise a floor that is
    // still closed.
    std::vector<std::shared_ptr<BT_Level>> Icons(int c)
    {
        std::vector<std::shared_ptr<BT_Level>> out;
        for (const auto& icon : Map().AllIcons()) {
            if (icon->m_CurrentChapterNumber == c && icon->gameObject() && !icon->gameObject()->IsDestroyed()) {
                out.push_back(icon);
            }
        }
        return out;
    }

    // The crowd stands shoulder to shoulder: only these can be grabbed.
    void OnlyThrowable(const std::vector<std::shared_ptr<BoucingPotatoes>>& these)
    {
        // Writes the flag both ways for all live characters, so a new call replaces the former
        // choice. Characters that spawn afterwards are not touched.
        for (const auto& bp : Characters()) {
            bp->m_CanFly = std::find(these.begin(), these.end(), bp) != these.end();
        }
    }

    // Spawners without a live character are skipped, so an index here need not be the spawner's
    // index.
    std::vector<std::shared_ptr<BoucingPotatoes>> Characters()
    {
        std::vector<std::shared_ptr<BoucingPotatoes>> out;
        for (const auto& s : Party().PotatoesSpawners()) {
            if (auto bp = s->Live()) {
                out.push_back(bp);
            }
        }
        return out;
    }

    // World x 0 falls on column 512 and the camera's height on row 384. The y term is subtracted
    // because rows run downwards: a point 2 units above the camera lies 2 * kPixelsPerUnit rows
    // higher up.
    static Vector2 Screen(Vector3 world, float cameraY)
    {
        return {512.0f + world.x * kPixelsPerUnit, 384.0f - (world.y - cameraY) * kPixelsPerUnit};
    }

    // From here on the pointer is a finger, in touch mode (set on phones and tablets by
    // the menus' pointer interpreter; the map has none of its own).
    void UseFingers()
    {
        // Switch between gestures, not within one: Press, MoveTo and Release all read the flag,
        // and a finger can be moved or lifted only after a Press has begun it.
        Input::MouseFinger::m_IsMultiTouch = true;
        fingers = true;
    }
    void Press(Vector2 at)
    {
        // The step is queued and then run to its end, so when Press returns the game has already
        // seen the input. The finger's id is kept for the move, release or cancel that follows.
        script->Then([this, at](InputInjector& in) {
            if (fingers) {
                finger = in.BeginTouch(at);
            } else {
                in.PressMouseButton(0, at);
            }
        });
        RunScript();
    }
    void MoveTo(Vector2 at)
    {
        script->Then([this, at](InputInjector& in) {
            if (fingers) {
                in.MoveTouch(finger, at);
            } else {
                in.MoveMouse(at);
            }
        });
        RunScript();
    }
    void Release(Vector2 at)
    {
        script->Then([this, at](InputInjector& in) {
            if (fingers) {
                in.EndTouch(finger, at);
            } else {
                in.ReleaseMouseButton(0, at);
            }
        });
        RunScript();
    }
    void CancelFinger()
    {
        // Needs a Press made in finger mode before it, as it cancels the finger stored there.
        script->Then([this](InputInjector& in) { in.CancelTouch(finger); });
        RunScript();
    }
    void RunScript()
    {
        // Input steps are delivered as the loop runs, so time passes as well: a gesture of several
        // steps costs several frames.
        while (!script->Done()) {
            Frames(1, kFrame);
        }
    }
    // Grabs the character and drags it `by` world units over three frames.
    void Throw(const std::shared_ptr<BoucingPotatoes>& bp, Vector2 by)
    {
        // Camera height and start position are read once, before the press. The held character
        // follows the pointer, so reading its position again during the drag would add the
        // movement twice.
        const float camY = CameraY();
        const Vector3 at = bp->transform().position();
        const Vector2 from = Screen(at, camY);
        Press(from);
        for (int k = 1; k <= 3; ++k) {
            // A drag by 6 passes through 2, 4 and 6 units; the release then happens at the last
            // point.
            MoveTo(Screen(at + Vector3{by.x * k / 3.0f, by.y * k / 3.0f, 0.0f}, camY));
        }
        Release(Screen(at + Vector3{by.x, by.y, 0.0f}, camY));
    }
    bool fingers = false;
    // -1 until a first finger has gone down.
    int finger = -1;
};

TEST(PartyGoalPoints, PartyKNeedsItsPointsAndLaterPartiesTheLast)
{
    // The table starts at party 1, hence the index k - 1. Parties 7 and 8 both expect 20, the
    // value that later parties keep.
    const int expected[] = {7, 9, 9, 11, 11, 14, 20, 20};
    for (int k = 1; k <= 8; ++k) {
        EXPECT_EQ(PartyGame::GoalPointsFor(k), expected[k - 1]) << k;
    }
}

TEST_F(PartyTest, TheSelectorStepsFirstSoThePartyRunsOnlyOnceTheGlideHasArrived)
{
    OpenAfterChapterEnd(0);
    // Creation order is stepping order: the selector registers the glide that
    // the party's start began before the party looks for its end.
    const auto& objects = World::Instance().Objects();
    const auto index = [&](const std::string& name) {
        return std::find_if(objects.begin(), objects.end(), [&](const auto& o) { return o->name() == name; }) -
               objects.begin();
    };
    // A missing "Tower" would get the list's size as its index and fail this comparison.
    EXPECT_LT(index("Tower"), index("PartyGame"));
    EXPECT_TRUE(Icons(1).empty()) << "the floor stays closed";
    int frames = 0;
    // Both loops share one frame count: the party has 200 frames to start, and running must follow
    // before about 600 in total.
    while (!Party().IsStarted() && frames++ < 200) {
        Frames(1, kFrame);
    }
    ASSERT_TRUE(Party().IsStarted());
    EXPECT_EQ(Party().PartyNumber(), 1);
    bool ranEarly = false;
    while (!PartyGame::isRunning && frames++ < 600) {
        Frames(1, kFrame);
        // The loop ends with the first running frame, so this looks at the camera in exactly that
        // frame: more than half a unit from the floor's centre counts as too early.
        ranEarly = ranEarly || (PartyGame::isRunning && std::fabs(CameraY() - FloorY(1)) > 0.5f);
    }
    EXPECT_TRUE(PartyGame::isRunning);
    EXPECT_FALSE(ranEarly);
    EXPECT_NEAR(CameraY(), FloorY(1), 0.5f);
    EXPECT_TRUE(Map().IsInputBlocked());
}

TEST_F(PartyTest, ThePartyMusicPlaysAtFourTenthsOfTheMusicVolume)
{
    // The volume is a setting shared beyond this test, so it is kept and put back at the end.
    const float kept = Audio::AudioManager::m_MusicVol();
    Audio::AudioManager::SetMusicVol(0.5f);
    OpenAfterChapterEnd(0);
    UntilPlay();
    const auto music = Audio::AudioManager::MusicSource();
    ASSERT_TRUE(music);
    // 0.4 of the music volume 0.5 set above.
    EXPECT_NEAR(music->Volume(), 0.2f, 1e-4f);
    Audio::AudioManager::SetMusicVol(kept);
}

TEST_F(PartyTest, AnEmptyGaugeEndsThePartyAndTheFloorOpensOnlyAfterTheClosing)
{
    OpenAfterChapterEnd(0);
    UntilPlay();
    ASSERT_NE(Party().gauge, nullptr);
    // Party 1 starts with its 7 goal points in the gauge, which counts down to 0.
    EXPECT_FLOAT_EQ(Party().gauge->m_ActualPointValue, 7.0f);
    for (int i = 0; i < 6; ++i) {
        // Six decrements in the same frame are queued, not merged or dropped: 7 - 6 leaves 1 once
        // the 3 s below have let them play out.
        Party().gauge->Decrement(1.0f);
    }
    Frames(150, kFrame);
    EXPECT_NEAR(Party().gauge->m_ActualPointValue, 1.0f, 1e-4f) << "queued decrements add up";
    // One more after the queue ran dry takes one point, not the earlier ones again.
    Party().gauge->Decrement(0.5f);
    Frames(30, kFrame);
    EXPECT_NEAR(Party().gauge->m_ActualPointValue, 0.5f, 1e-4f);
    EXPECT_TRUE(Party().IsStarted());
    // Takes the last half point, and a gauge at 0 ends the party.
    Party().gauge->Decrement(0.5f);
    Frames(20, kFrame);
    EXPECT_FALSE(Party().IsStarted()) << "ended at 0";
    // The progress already names the new chapter at this moment, although its floor opens only
    // after the closing.
    EXPECT_EQ(Progress().Status()->LastChapterPlayed(), 1);
    EXPECT_TRUE(Icons(1).empty()) << "closed while the pillars sink";
    EXPECT_FALSE(Map().IsBackShown());
    UntilClosed();
    Frames(10, kFrame);
    EXPECT_FALSE(Icons(1).empty()) << "the floor's icons pop in at the end";
    EXPECT_TRUE(Map().GuardianOfFloor(2)->activeSelf());
    EXPECT_TRUE(World::Find("Shepherd")->transform().GetChild(1)->gameObject()->activeSelf());
    EXPECT_TRUE(Map().IsBackShown());
    EXPECT_FALSE(Map().IsInputBlocked());
}

TEST_F(PartyTest, ThePartyEndsWhenAFrameHasNoCharacterAfterAFrameWithExactlyOne)
{
    struct Case {
        const char* what;
        // How many characters are left alive before each stepped frame.
        std::vector<int> liveAfterEachFrame;
        bool ends;
    };
    const Case cases[] = {
        {"one, then none", {1, 0}, true},
        {"two, then none", {2, 0}, false},
        {"one, one, then none", {1, 1, 0}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the map's statics left by the case before, so each case opens its map afresh.
        ScWorldMap::ResetStatics();
        OpenAfterChapterEnd(0);
        UntilPlay();
        for (const auto& s : Party().PotatoesSpawners()) {
            // A replacement delay of 1000 s keeps spawners from refilling the crowd, which would
            // spoil the counts.
            s->m_Duration = 1000.0f;
        }
        for (const int live : c.liveAfterEachFrame) {
            auto characters = Characters();
            // Keeps the first `live` characters and destroys the others at once, so the next frame
            // already sees the new count.
            for (std::size_t i = static_cast<std::size_t>(live); i < characters.size(); ++i) {
                World::DestroyImmediate(characters[i]->gameObject());
            }
            Frames(1, kFrame);
        }
        EXPECT_EQ(!Party().IsStarted(), c.ends);
        // Closes the session of this case, as the next one opens its own.
        Stop();
    }
}

TEST_F(PartyTest, TheFirstPartysHandShowsEveryThreeSecondsUntilThePointAndATouchStopsIt)
{
    OpenAfterChapterEnd(0);
    UntilPlay();
    auto& tuto = *Party().m_Tuto;
    EXPECT_TRUE(tuto.HandShown()) << "the first demonstration starts at once";
    Press({20, 20});
    EXPECT_FALSE(tuto.HandShown()) << "a touch stops it";
    Release({20, 20});
    // 2 s without a touch: too short for the next demonstration.
    Frames(100, kFrame);
    EXPECT_FALSE(tuto.HandShown());
    // Together with the 2 s above this makes 3.2 s, just past the interval of 3 s.
    Frames(60, kFrame);
    EXPECT_TRUE(tuto.HandShown()) << "again 3 s after the last one";
    Party().gauge->Decrement(1.0f);
    Frames(3, kFrame);
    EXPECT_FALSE(tuto.HandShown());
    // 6 s, two full intervals, so a demonstration that was merely postponed would have shown up.
    Frames(300, kFrame);
    EXPECT_FALSE(tuto.HandShown()) << "not after the first point";
    EXPECT_FALSE(Party().TutoPlaying());
}

TEST_F(PartyTest, InTouchModeAFingerGoingDownStopsTheHandAsAClickDoes)
{
    OpenAfterChapterEnd(0);
    UntilPlay();
    UseFingers();
    auto& tuto = *Party().m_Tuto;
    ASSERT_TRUE(tuto.HandShown());
    Press({20, 20});
    EXPECT_FALSE(tuto.HandShown()) << "fingers do not press the mouse, yet a finger going down stops it";
    Release({20, 20});
    // 3.2 s again: the touch ended one demonstration, not the series.
    Frames(160, kFrame);
    EXPECT_TRUE(tuto.HandShown()) << "the demonstrations go on until the first point";
}

TEST_F(PartyTest, OnlyOneCharacterIsHeldAndOnlyAThrowableOneThatIsNotFlying)
{
    OpenAfterChapterEnd(0);
    UntilPlay();
    auto characters = Characters();
    ASSERT_GE(characters.size(), 3u);
    const auto held = characters[0];
    OnlyThrowable({held});
    const float camY = CameraY();
    Press(Screen(held->transform().position(), camY));
    ASSERT_EQ(Party().SelectedBP(), held);
    // Allowed to fly, so the refusal below can come only from the character already being held.
    characters[1]->m_CanFly = true;
    characters[1]->BecomeHold();
    EXPECT_FALSE(characters[1]->IsHeld()) << "one at a time";
    // Let go where it was grabbed, which frees the single selection for the next character.
    Release(Screen(held->transform().position(), camY));

    OnlyThrowable({characters[1]});
    Throw(characters[1], {0.0f, 6.0f});
    ASSERT_TRUE(characters[1]->IsFlying());
    auto body = characters[1]->GetComponent<Platform::Engine::Rigidbody2D>();
    EXPECT_FALSE(body->isKinematic);
    EXPECT_GT(body->velocity.y, 50.0f);
    EXPECT_FLOAT_EQ(body->mass, 80.0f);
    // Its m_CanFly is still true from OnlyThrowable, so it is the flight that makes the grab fail.
    characters[1]->BecomeHold();
    EXPECT_FALSE(characters[1]->IsHeld()) << "a flying one";
    characters[2]->m_CanFly = false;
    characters[2]->BecomeHold();
    EXPECT_FALSE(characters[2]->IsHeld()) << "one that cannot fly";
}

TEST_F(PartyTest, AFingerGrabsAndThrowsACharacterAndACancelledOrVanishedFingerLetsItGo)
{
    OpenAfterChapterEnd(0);
    UntilPlay();
    UseFingers();
    auto characters = Characters();
    ASSERT_GE(characters.size(), 3u);
    OnlyThrowable({characters[0]});
    Throw(characters[0], {0.0f, 6.0f});
    ASSERT_TRUE(characters[0]->IsFlying()) << "the finger grabbed it";
    EXPECT_FALSE(characters[0]->IsHeld()) << "lifting the finger threw it";
    EXPECT_GT(characters[0]->GetComponent<Platform::Engine::Rigidbody2D>()->velocity.y, 50.0f);
    EXPECT_EQ(Party().SelectedBP(), nullptr);

    // Two ways to lose a finger: a cancel that is reported, and a touch that simply is not there
    // in the next frame. Each uses a fresh character, since the first one has been thrown.
    for (const bool cancel : {true, false}) {
        SCOPED_TRACE(cancel ? "cancelled" : "no longer reported");
        const auto bp = characters[cancel ? 1 : 2];
        OnlyThrowable({bp});
        Press(Screen(bp->transform().position(), CameraY()));
        ASSERT_TRUE(bp->IsHeld());
        if (cancel) {
            CancelFinger();
        } else {
            // Drops the input state without an end event; the frame after it gives the character
            // the chance to notice that its finger is gone.
            Platform::Input::Input::Reset();
            Frames(1, kFrame);
        }
        EXPECT_FALSE(bp->IsHeld());
        EXPECT_EQ(Party().SelectedBP(), nullptr) << "another character can be grabbed";
    }
}

TEST_F(PartyTest, AThrownCharacterFarAwayGoesAndItsSpawnerReplacesItTheKindsDelayAfterTheThrow)
{
    OpenAfterChapterEnd(0);
    UntilPlay();
    std::shared_ptr<PotatoesSpawner> spawner;
    for (const auto& s : Party().PotatoesSpawners()) {
        // This kind has a delay of 2 s, which the time limits below are built on.
        if (s->m_PoatoesType == PotatoesKind::TriIso) {
            spawner = s;
        }
    }
    ASSERT_NE(spawner, nullptr);
    EXPECT_FLOAT_EQ(spawner->m_Duration, 2.0f);
    auto bp = spawner->Live();
    ASSERT_NE(bp, nullptr);
    // Held for a second first: the delay counts from the throw, not the grab.
    OnlyThrowable({bp});
    const float camY = CameraY();
    Press(Screen(bp->transform().position(), camY));
    // One second of holding. Counted from the grab, the replacement would come about 1 s after the
    // throw and be caught by the loop below.
    Frames(50, kFrame);
    for (int k = 1; k <= 3; ++k) {
        // Aims one unit above the current position each time, so the held character keeps climbing
        // and is released while moving.
        MoveTo(Screen(bp->transform().position() + Vector3{0.0f, 1.0f, 0.0f}, camY));
    }
    Release(Screen(bp->transform().position(), camY));
    ASSERT_TRUE(bp->IsFlying());
    const float thrown = Platform::Core::Time::time();
    // Overrides the thrown speed: at 400 units a second 300 units take about 0.75 s, leaving time
    // to vanish before the 1.9 s are over.
    bp->GetComponent<Platform::Engine::Rigidbody2D>()->velocity = {0.0f, 400.0f};
    bool newTooEarly = false;
    while (Platform::Core::Time::time() - thrown < 1.9f) {
        Frames(1, kFrame);
        newTooEarly = newTooEarly || (spawner->Live() && spawner->Live() != bp);
    }
    EXPECT_FALSE(newTooEarly);
    // The shared pointer still holds the component, so it can be asked after its object has been
    // destroyed.
    EXPECT_TRUE(bp->IsDestroyed()) << "gone past 300 units";
    // 0.2 s more carries the clock from 1.9 s past the 2 s delay.
    Frames(10, kFrame);
    ASSERT_NE(spawner->Live(), nullptr);
    EXPECT_NE(spawner->Live(), bp);
}

TEST_F(PartyTest, OutsideTheBossPartyAtMostFiveEyesLiveAndOneThatRisesAwayLeavesTheGaugeAlone)
{
    OpenAfterChapterEnd(0);
    UntilPlay();
    // More spawners than the limit.
    std::vector<std::shared_ptr<MonsterSpawner>> extra;
    for (int i = 0; i < 6; ++i) {
        auto s = Party().m_EyePrefab();
        // Spread over x -20 to 20 in steps of 8, at the height of the party's own eye positions.
        s->transform().SetPosition({static_cast<float>(i * 8 - 20), FloorY(1) + 15.0f, 0.0f});
        extra.push_back(s);
    }
    int most = 0;
    std::set<MonsterEyes*> seen;
    for (int i = 0; i < 1500; ++i) {
        Frames(1, kFrame);
        int live = 0;
        for (const auto& s : Party().EyeSpawners()) {
            live += s->Live() ? 1 : 0;
        }
        for (const auto& s : extra) {
            live += s->Live() ? 1 : 0;
            if (auto eye = s->Live()) {
                seen.insert(eye.get());
            }
        }
        // The shared counter must match the eyes counted by hand in each frame; a drift would let
        // too many eyes live or block new ones.
        EXPECT_EQ(live, MonsterSpawner::m_MonsterCount);
        most = std::max(most, live);
    }
    // Exactly five: the limit was reached and never passed.
    EXPECT_EQ(most, 5);
    // There are six extra spawners, so a seventh different eye among them proves that one was
    // replaced.
    EXPECT_GT(seen.size(), 6u) << "eyes rose away and others came";
    EXPECT_FLOAT_EQ(Party().gauge->m_ActualPointValue, 7.0f) << "no eye was hit";
}

TEST_F(PartyTest, AHitKillsTheEyeAndCostsAPoint)
{
    OpenAfterChapterEnd(0);
    UntilPlay();
    auto spawner = Party().EyeSpawners().front();
    // Spawn may leave the spawner without an eye, so it is repeated until one lives.
    while (!spawner->Live()) {
        spawner->Spawn(spawner->transform().position());
    }
    // 2.4 s for the eye to come out before it is shot at.
    Frames(120, kFrame);
    auto eye = spawner->Live();
    ASSERT_NE(eye, nullptr);
    auto bp = Characters().front();
    OnlyThrowable({bp});
    // The throw serves only to put the character in flight; its place and speed are then set by
    // hand for a sure hit.
    Throw(bp, {0.0f, 3.0f});
    ASSERT_TRUE(bp->IsFlying());
    // The half sizes 3 and 1.5 add up to 4.5, so 5 units below leaves a gap of half a unit and the
    // boxes meet on the way up, not at the placing.
    bp->transform().SetPosition(eye->transform().position() - Vector3{0.0f, 5.0f, 0.0f});
    bp->GetComponent<Platform::Engine::Rigidbody2D>()->velocity = {0.0f, 20.0f};
    Frames(40, kFrame);
    EXPECT_TRUE(eye->IsDead());
    EXPECT_TRUE(bp->IsDestroyed());
    EXPECT_NEAR(Party().gauge->m_ActualPointValue, 6.0f, 1e-4f);
}

TEST_F(PartyTest, InTheBossPartyEachSpawnerMakesOneEyeSpreadEvenlyOnOneCircle)
{
    OpenAfterChapterEnd(kChapters - 1);
    UntilPlay();
    EXPECT_TRUE(Party().IsBossParty());
    EXPECT_EQ(Party().PartyNumber(), kChapters);
    EXPECT_TRUE(Party().m_BossCollider->activeSelf());
    EXPECT_FLOAT_EQ(Party().gauge->m_ActualPointValue, 11.0f) << "the fifth party's points";
    Frames(5, kFrame);
    std::vector<float> offsets;
    std::set<std::pair<float, float>> centres;
    for (const auto& s : Party().EyeSpawners()) {
        auto eye = s->Live();
        ASSERT_NE(eye, nullptr);
        // Offsets are angles on the shared circle: five eyes stand 360 / 5 = 72 degrees apart,
        // from 0 to 288.
        offsets.push_back(eye->coeffOffset);
        centres.insert({eye->RefPos.x, eye->RefPos.y});
        EXPECT_EQ(eye->m_MonsterState, MonsterEyes::MonsterState::SimpleCircle);
    }
    // Sorted because the order in which spawners take their offsets is not part of the rule.
    std::sort(offsets.begin(), offsets.end());
    ASSERT_EQ(offsets.size(), 5u);
    for (std::size_t i = 0; i < offsets.size(); ++i) {
        EXPECT_NEAR(offsets[i], 72.0f * static_cast<float>(i), 1e-3f);
    }
    // The set compares coordinates exactly, so even a slightly shifted centre would count as a
    // second circle.
    EXPECT_EQ(centres.size(), 1u) << "one circle";
    Party().EyeSpawners().front()->Live()->Die();
    // 4 s without a new eye after the first one died.
    Frames(200, kFrame);
    EXPECT_EQ(Party().EyeSpawners().front()->Live(), nullptr) << "one each, never again";
}

TEST_F(PartyTest, TheBossAndItsHitZoneStandInTheViewOfTheFloorItsFightIsPlayedOn)
{
    OpenAfterChapterEnd(kChapters - 1);
    UntilPlay();
    ASSERT_TRUE(Party().IsBossParty());
    // The glide up ends on the last floor.
    Frames(200, kFrame);
    const auto camera = Platform::Render::Camera::main();
    ASSERT_NE(camera, nullptr);
    // Half the view's height, so the camera's y plus this is the view's top edge.
    const float view = camera->orthographicSize();
    const Vector3 boss = World::Find("Boss")->transform().position();
    const Vector3 zone = Party().m_BossCollider->transform().position();
    EXPECT_EQ(zone, boss) << "the hit zone goes with the boss";
    EXPECT_NEAR(CameraY(), Map().chapterSelect()->LTarget.back()->transform().position().y, 0.5f);
    const float half = 9.0f; // the boss's pictures are 18 units square
    // With the next check this pins the whole picture, 9 units to either side of its centre, into
    // the upper half of the view.
    EXPECT_LE(boss.y + half, CameraY() + view) << "not above the view";
    EXPECT_GE(boss.y - half, CameraY()) << "in the view's upper half, over the stage";
    EXPECT_LE(std::fabs(boss.x - camera->transform().position().x), 10.0f);
}

TEST_F(PartyTest, DuringThePartyBackSwipesAndIconTapsDoNothing)
{
    OpenAfterChapterEnd(0);
    UntilPlay();
    ASSERT_TRUE(PartyGame::isRunning);
    EXPECT_FALSE(Map().IsBackShown());
    script->Key(Platform::Input::KeyCode::Escape);
    Frames(10, kFrame);
    // A long downward drag in the middle of the window, which would move the map to another floor
    // if swipes were taken.
    Press({512, 200});
    MoveTo({512, 400});
    Release({512, 420});
    Frames(100, kFrame);
    EXPECT_EQ(Map().chapterSelect()->Target, 1);
    auto icon = Icons(0).front();
    // Calls the icon directly, so the tap is refused by the icon's own handling and not because
    // the pointer missed it.
    icon->OnPointerDown({10, 10});
    icon->OnPointerUp({10, 10}, {icon->transform().position().x, icon->transform().position().y});
    Frames(60, kFrame);
    EXPECT_FALSE(World::Find("IntroStandIn"));
    EXPECT_FALSE(World::Find("ScPlayLevelStandIn"));
}

TEST_F(PartyTest, TheBossPartyEndsWithTheGameFinishedThenTheEndVideoOrTheMap)
{
    struct Case {
        bool video;
        const char* scene;
    };
    for (const Case c : {Case{true, "ScVideoEndStandIn"}, Case{false, ""}}) {
        SCOPED_TRACE(c.video);
        ScWorldMap::ResetStatics();
        OpenAfterChapterEnd(kChapters - 1);
        UntilPlay();
        // Replaces the check for the video before the party ends, since the choice between video
        // and map is made then.
        Party().m_VideoEnabled = [c] { return c.video; };
        EXPECT_FALSE(Progress().Status()->IsGameFinished());
        // The boss party has 11 points, so one decrement empties its gauge.
        Party().gauge->Decrement(11.0f);
        Frames(200, kFrame);
        EXPECT_TRUE(Progress().Status()->IsGameFinished());
        if (c.video) {
            EXPECT_TRUE(World::Find(c.scene));
        } else {
            // Without the video the map scene is loaded again, so instance and party are looked up
            // afresh here.
            ASSERT_NE(ScWorldMap::Instance(), nullptr);
            EXPECT_FALSE(World::Find("ScVideoEndStandIn"));
            EXPECT_FALSE(Party().IsStarted()) << "a new map without a party";
            EXPECT_TRUE(World::Find("TopTowerWithFlower"));
        }
        Stop();
    }
}

TEST_F(PartyTest, APartyLeftByQuittingStartsAgainAtTheNextMapStartAndAFinishedOneDoesNot)
{
    OpenAfterChapterEnd(0);
    UntilPlay();
    // Quit mid-way: the next start of the map knows nothing of this run.
    ScWorldMap::ResetStatics();
    // With the statics cleared, the open party can be recognised from the saved progress alone.
    Reopen();
    EXPECT_TRUE(Icons(1).empty()) << "still closed";
    EXPECT_FALSE(Map().IsBackShown());
    UntilPlay();
    EXPECT_EQ(Party().PartyNumber(), 1);
    // All 7 points at once: this time the party is finished, not left.
    Party().gauge->Decrement(7.0f);
    Frames(20, kFrame);
    UntilClosed();
    // Nor after a replay of the chapter before.
    Progress().Status()->SetLastChapterPlayed(0);
    // The last chapter played now points back at chapter 0, as after a replay; the finished party
    // must not return because of it.
    ScWorldMap::ResetStatics();
    Reopen();
    Frames(200, kFrame);
    EXPECT_FALSE(Party().IsStarted());
    EXPECT_FALSE(Icons(1).empty());
    EXPECT_TRUE(Map().IsBackShown());
}

// A profile keeps records only for the levels it reached: the last record won is
// not the chapter's end while the book's chapter goes on.
TEST_F(PartyTest, WinningTheLastLevelReachedIsNoChaptersEndWhileTheBookGoesOn)
{
    OpenMap([](PlayerStatus& player) {
        const auto chapter = Core::Levels::ChapterBank::Instance()->GetChapter("Chapter1");
        // The chapter needs more levels than the two won below, or they would really be its end.
        ASSERT_GT(chapter->levelIds.size(), 2u);
        auto status = std::make_shared<Core::Progression::ChapterStatus>("Chapter1");
        for (int i = 0; i < 2; ++i) {
            auto level = PlayerStatus::GetOrCreateLevel(*status, chapter->levelIds[static_cast<std::size_t>(i)], true);
            level->isWon = true;
            level->locked = false;
        }
        // Drops the other records, so the profile knows just this chapter with its two won levels.
        player.chapters.clear();
        player.chapters.push_back(status);
    });
    // 4 s, enough frames for a wrongly triggered party to show itself.
    Frames(200, kFrame);
    EXPECT_FALSE(Party().IsStarted());
    EXPECT_TRUE(Map().IsBackShown()) << "the map takes input: no party holds it";
}

} // namespace
} // namespace Mirabon::Zovudedu::Scenes

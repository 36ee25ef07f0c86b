// The world map built from the shipped first book over a profile's progress, in a
// frame loop on a virtual clock with scripted mouse or finger input (window pixels,
// rows downwards; one world unit is 768 / 70.2 pixels).

#include "game/scenes/worldmap/ScWorldMap.h"
#include "game/scenes/worldmap/cinematic/BT_SkipCinematic.h"
#include "game/scenes/worldmap/party/PartyGame.h"

#include "game/foundation/drawing/FontManager.h"
#include "game/foundation/input/MouseFinger.h"
#include "game/levels/badges/Redoriz.h"
#include "game/levels/records/Chapter.h"
#include "game/levels/banks/ChapterBank.h"
#include "game/levels/progress/ChapterStatus.h"
#include "game/levels/records/Level.h"
#include "game/levels/records/LevelTutoInfo.h"
#include "game/levels/play/LevelController.h"
#include "game/levels/progress/LevelStatus.h"
#include "game/levels/progress/PlayerStatus.h"
#include "game/levels/play/ScPlayLevel.h"
#include "game/scenes/AppStatusManager.h"
#include "game/scenes/worldmap/ChapterSelect.h"
#include "game/foundation/audio/AudioAmbientManager.h"
#include "game/scenes/worldmap/decorations/BossScript.h"
#include "game/scenes/worldmap/decorations/CloudScript.h"
#include "game/scenes/worldmap/decorations/FX_WinPoint.h"
#include "game/scenes/worldmap/decorations/HSVEffect.h"
#include "game/scenes/worldmap/decorations/MiniShape.h"
#include "game/scenes/worldmap/decorations/ParallaxItem.h"
#include "game/scenes/worldmap/decorations/ScrollUV.h"
#include "game/scenes/worldmap/decorations/VolcanScript.h"
#include "game/testing/PlayScene.h"

#include "libs/persistence/files/FileBaseStorageWithId.h"
#include "libs/persistence/files/ObjectFileStorer.h"
#include "libs/persistence/serializers/JsonUtilitySerializor.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/render/Texture.h"
#include "platform/core/Time.h"
#include "platform/io/DataFolder.h"

#include "profiles/profiles/Profile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Mirabon::Zovudedu::Scenes {
namespace {

using Platform::Core::Vector2;
using LvState = BT_Level::LvState;
using Core::Progression::PlayerStatus;
using Platform::Input::InputInjector;

// The map's scale on the 768-row screen set in OpenMap: 768 / 70.2 is about 10.94 pixels for one
// world unit, so a floor fills the height exactly. Gestures given in units are multiplied by it,
// and 12 units make a drag of about 131 pixels.
constexpr float kPixelsPerUnit = 768.0f / ScWorldMap::kFloorHeight;
// Fifty frames make one virtual second, so Frames(100, kFrame) passes 2 s and a flick of 4 moves
// takes about a tenth of a second. Changing it shifts the timing of the frame counts written out
// in the tests.
constexpr double kFrame = 0.02;

// Opens the map as the game would and plays gestures on it. A test sets the map's statics,
// resource roots or profile first, then calls OpenMap, which builds loop, input, session and scene
// in that order. Move and Release queue steps in the input script, and the frames run afterwards
// carry them out, so a check made before those frames sees the old state. Icons, Select and
// CameraY read the live map and are worth calling again after a reload.
class WorldMapTest : public Testing::PlaySceneTest {
protected:
    void SetUp() override
    {
        Testing::PlaySceneTest::SetUp();
        SetUpGame("WorldMapTest");
    }

    // A run whose progress `prepare` changes before the map opens.
    void OpenMap(const std::function<void(PlayerStatus&)>& prepare = {}, bool skipCutScene = true)
    {
        // Loop, input and script are made anew, so OpenMap can be called again within one test
        // after Stop. The input system and the script are both clients of the loop and advance
        // with its frames.
        loop = std::make_unique<Platform::Testing::TestLoop>();
        input = std::make_unique<Platform::Input::InputSystem>(nullptr);
        script = std::make_unique<Platform::Input::InputScript>();
        loop->loop().AddClient(input.get());
        loop->loop().AddClient(script.get());
        // Fixed before the scene is built because ScreenOf and the gestures written in pixels
        // assume this size: x = 512 is the middle column and y = 384 the middle row.
        Platform::Screen::Screen::SetSize(1024, 768);
        session = std::make_unique<Testing::PlaySession>();
        // The profile's context replaces the session's own before `prepare` runs; the other way
        // round, the prepared progress would belong to the context that is thrown away.
        if (playerProfile) {
            PlayAs(playerProfile);
        }
        // The progress has to be changed before LoadScene below, since the icons take their states
        // from it while the map is built. An empty function leaves the progress as it is.
        if (prepare) {
            prepare(*Progress().Status());
        }
        // Scenes are registered by name, and a later registration under the same name takes over.
        // Tests that need the real play scene therefore register it after OpenMap, which puts the
        // simple one back at each call.
        Platform::Engine::SceneManager::Register(ScWorldMap::SceneName, ScWorldMap::BuildScene);
        // The play scene's stand-in: the test sees only that it opened.
        Platform::Engine::SceneManager::Register(
            "ScPlayLevel", [](Platform::Engine::Scene&) { Platform::Engine::GameObject::Create("PlayStandIn"); });
        Platform::Engine::SceneManager::Register(
            "Intro", [](Platform::Engine::Scene&) { Platform::Engine::GameObject::Create("IntroStandIn"); });
        Platform::Engine::SceneManager::LoadScene(ScWorldMap::SceneName);
        Frames(2, kFrame);
        // A player who never won the first level meets the intro cut-scene: skipped
        // as a player would, the map reloads and builds.
        if (skipCutScene) {
            // Does nothing when no cut-scene plays, as for a player whose first level is won, so
            // the tests need not say which of the two they expect.
            SkipCutScene();
        }
    }
    // The profile the run plays as; none plays as the run's nameless profile.
    std::shared_ptr<Quillet::Profiles::IProfile> playerProfile;
    // The run's context made again for the profile, as its container makes it:
    // its own store, progress and badge book.
    void PlayAs(const std::shared_ptr<Quillet::Profiles::IProfile>& profile)
    {
        // The old context goes first, so two contexts never stand side by side in the session
        // while the new store, progress and badge book are made.
        session->profile.reset();
        // The store is keyed by the profile's id and writes to data/<id>.json in the test's data
        // folder. Progress saved under an id can thus be read again by a later run with the same
        // id, unless the test removes the folder.
        auto store = std::make_shared<AccountServices::Storage::FileBaseStorageWithId>(
            profile->Id(), std::make_shared<HLDN::Persistence::ObjectFileStorer>(
                               std::make_shared<HLDN::Persistence::JsonUtilitySerializor>(),
                               Platform::Io::DataFolder::Join("data/" + profile->Id() + ".json")));
        auto progress = std::make_shared<Core::Progression::ProgressionStatusManager>(store, session->manager.get());
        session->profile = std::make_unique<ProfileContext>(profile, session->storage, store, progress, nullptr);
        // The badge book gets a raw pointer to the progress, while the context is given the shared
        // one. The book must therefore not be used after the context's progress is gone.
        session->profile->redoriz =
            std::make_shared<Core::Levels::Redoriz>(progress.get(), Utilities::FontManager::Instance());
    }
    void SkipCutScene()
    {
        // Both conditions count: the object must be there and the cinematic must be playing. The
        // two frames after the press let the map reload, so callers must fetch the map, its icons
        // and the camera again afterwards.
        if (auto skip = Platform::Engine::World::Find("BT_SkipCinematic");
            skip && BT_SkipCinematic::CinematicPlaying()) {
            skip->GetComponent<BT_SkipCinematic>()->Press();
            Frames(2, kFrame);
        }
    }

    // For use while the map is open. The expectation records a missing map but does not stop the
    // test, so a test that comes back from the play scene asserts Instance() before it calls this
    // or Icons.
    ScWorldMap& Map()
    {
        auto* map = ScWorldMap::Instance();
        EXPECT_NE(map, nullptr);
        return *map;
    }
    ChapterSelect& Select() { return *Map().chapterSelect(); }
    float CameraY() { return Platform::Render::Camera::main()->transform().position().y; }
    // The height of a floor's centre, which is also where the camera rests for it. Floors count
    // from 0: floor 0 is at 35.1, floor 1 at 105.3 and floor 2 at 175.5.
    static float FloorY(int c)
    {
        return static_cast<float>(c) * ScWorldMap::kFloorHeight + ScWorldMap::kFloorHeight / 2;
    }

    // The icon's point on the screen, rows downwards.
    Vector2 ScreenOf(const BT_Level& icon)
    {
        const auto at = icon.transform().position();
        // The camera sees 35.1 units above and below its centre, so CameraY() - 35.1 is the bottom
        // edge, and rows are counted back from 768. A point at the camera's height gives 768 -
        // 35.1 * 10.94 = 384, the middle row. The result holds for the camera's present height, so
        // take it again after a scroll.
        return {512 + at.x * kPixelsPerUnit, 768 - (at.y - (CameraY() - 35.1f)) * kPixelsPerUnit};
    }
    // A second book, of the harder levels, beside the shipped one: its one
    // chapter "Chapter1Hard" lists the levels (a JSON list's items), written
    // under the resource root returned.
    std::string WriteHarderBook(const std::string& levels)
    {
        const auto folder = dataFolder / "resources";
        std::filesystem::create_directories(folder / "LD/Book");
        std::filesystem::create_directories(folder / "LD/Chapter");
        // Each stream is a temporary that closes at the end of its statement, so the files are
        // complete before a scene reads them.
        std::ofstream(folder / "LD/Book/Book2.txt") << R"({"m_BookName":"Book2","m_LChapPtoNames":["Chapter1Hard"]})";
        std::ofstream(folder / "LD/Chapter/Chapter1Hard.txt")
            << R"({"Name":"Chapter1Hard","Background":"","Foreground":"","Music":"",)"
            << R"("m_LLvlID":[)" << levels << R"(],"m_LLevelTutoInfo":[]})";
        return folder.string();
    }

    // The icons of chapter c that stand on the map.
    std::vector<std::shared_ptr<BT_Level>> Icons(int c)
    {
        std::vector<std::shared_ptr<BT_Level>> out;
        for (const auto& icon : Map().AllIcons()) {
            // The map's list can hold icons whose object is gone or destroyed; those are left out,
            // so an empty result means a floor without icons. The order of AllIcons is kept, and
            // the tests use the index as the level's place in its chapter.
            if (icon->m_CurrentChapterNumber == c && icon->gameObject() && !icon->gameObject()->IsDestroyed()) {
                out.push_back(icon);
            }
        }
        return out;
    }

    // Creates the chapter's status in the player's progress when there is none yet, so even a call
    // that changes no level can add an entry. The name must be one the chapter bank knows. The
    // progress keeps the status, so changes through the returned pointer are what the map reads.
    std::shared_ptr<Core::Progression::ChapterStatus> Chapter(PlayerStatus& player, const std::string& name)
    {
        return player.GetOrCreateChapterStatus(*Core::Levels::ChapterBank::Instance()->GetChapter(name));
    }
    // Clears the lock as well as setting the win, so the chapter looks as it does after real play.
    // The map is not told: it shows the change when it is next built.
    static void WinAll(Core::Progression::ChapterStatus& chapter)
    {
        for (auto& level : chapter.levels) {
            level->isWon = true;
            level->locked = false;
        }
    }

    // From here on the pointer is a finger, in touch mode (set on phones and tablets by
    // the menus' pointer interpreter; the map has none of its own), or again the mouse.
    void UseFingers(bool on)
    {
        // The two flags go together: the game reads the static one, while the scripted steps below
        // read `fingers` to choose between touch and mouse events. Changing one alone would send
        // events of a kind the map is not listening for.
        Input::MouseFinger::m_IsMultiTouch = on;
        fingers = on;
    }
    // A straight pointer move from a to b over `moves` frames, released or held.
    void Move(Vector2 a, Vector2 b, int moves, bool release = true)
    {
        // The steps run later, inside the loop, so points are captured by value while `fingers`
        // and `finger` are read through `this` when the step runs. The id given by BeginTouch is
        // thus known to the moves that follow it.
        script->Then([this, a](InputInjector& in) {
            if (fingers) {
                finger = in.BeginTouch(a);
            } else {
                in.PressMouseButton(0, a);
            }
        });
        // Counting starts at 1 because the press already stands at a, and ends with t = 1, exactly
        // at b. Four moves give t = 0.25, 0.5, 0.75 and 1. With no moves the loop is skipped, so
        // nothing is divided by zero.
        for (int k = 1; k <= moves; ++k) {
            const float t = static_cast<float>(k) / static_cast<float>(moves);
            const Vector2 p{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
            script->Then([this, p](InputInjector& in) {
                if (fingers) {
                    in.MoveTouch(finger, p);
                } else {
                    in.MoveMouse(p);
                }
            });
        }
        if (release) {
            Release(b);
        }
        // Frames are run one at a time and stop with the script's last step, so the speed of the
        // gesture depends on `moves` and the caller's next check comes right after it.
        while (!script->Done()) {
            Frames(1, kFrame);
        }
    }
    // Lets go of the held pointer (at a point, or where it is) in the next frame; a
    // finger may instead be cancelled.
    void Release(std::optional<Vector2> at = std::nullopt, bool cancel = false)
    {
        // Queues the step and runs no frame itself: the caller has to run some before the pointer
        // is up. Move does this in its own loop. For the mouse `cancel` has no effect, as a button
        // can only be released.
        script->Then([this, at, cancel](InputInjector& in) {
            if (!fingers) {
                in.ReleaseMouseButton(0, at);
            } else if (cancel) {
                in.CancelTouch(finger);
            } else {
                in.EndTouch(finger, at);
            }
        });
    }
    bool fingers = false;
    // The id of the touch begun last; -1 until a finger has been put down. Moves, ends and cancels
    // all go to this one touch, so the script handles a single finger.
    int finger = -1;
};

// Checks the rules without building a map. The cases that finish an icon mostly add a closed
// previous icon and a lock, which would otherwise leave it closed, so only the named fact can
// explain the result. Facts a case does not name keep their defaults.
TEST(WorldMapIconState, TheStateFollowsTheFirstRuleThatHolds)
{
    using Facts = ScWorldMap::IconFacts;
    struct Case {
        const char* what;
        Facts facts;
        LvState state;
    };
    // The order of the cases follows the order of the rules. A console value of 2 finishes chapter
    // 2, while a value of 1 leaves it to the later rules. A locked icon looks at the state of the
    // icon before it: finished opens it, and merely open keeps it closed even with the previous
    // level won. An unlocked icon after an open one depends on whether the previous level was won.
    const Case cases[] = {
        {"won", {.won = true, .previous = LvState::Closed, .locked = true}, LvState::Finished},
        {"root won in another difficulty",
         {.doneInOtherDifficulty = true, .previous = LvState::Closed, .locked = true},
         LvState::Finished},
        {"tester", {.tester = true, .previous = LvState::Closed, .locked = true}, LvState::Finished},
        {"chapter opened by the console",
         {.chapMinHack = 2, .chapterNumber = 2, .previous = LvState::Closed},
         LvState::Finished},
        {"console opened only lower chapters",
         {.chapMinHack = 1, .chapterNumber = 2, .previous = LvState::Closed},
         LvState::Closed},
        {"locked, after a finished icon", {.previous = LvState::Finished, .locked = true}, LvState::Open},
        {"locked, after an open icon",
         {.previous = LvState::Open, .locked = true, .previousLevelWon = true},
         LvState::Closed},
        {"unlocked, previous level won", {.previous = LvState::Open, .previousLevelWon = true}, LvState::Open},
        {"unlocked, previous level not won", {.previous = LvState::Open}, LvState::Closed},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ScWorldMap::IconState(c.facts), c.state) << c.what;
    }
}

// Covers upper, lower and mixed case, a name with a space inside, an empty name and an ordinary
// one, then shows that the shipped flag refuses the same names that were accepted before.
TEST(WorldMapTesters, TesterNicknamesOpenTheMapInAnyCaseInDevelopmentBuildsOnly)
{
    // The flag is static and shared with the other tests in the program, so it is kept here and
    // put back after the loop. The loop uses EXPECT, which does not leave the test, so the last
    // line is reached even when a case fails.
    const bool prod = AppStatusManager::m_ProdVersion;
    struct Case {
        const char* nickname;
        bool shipped;
        bool tester;
    };
    const Case cases[] = {
        {"GEOTESTER", false, true},   {"geoTester", false, true}, {"zovtester", false, true},
        {"geo tester", false, false}, {"", false, false},         {"Lea", false, false},
        {"GEOTESTER", true, false},   {"geotester", true, false},
    };
    for (const auto& c : cases) {
        AppStatusManager::m_ProdVersion = c.shipped;
        EXPECT_EQ(ScWorldMap::IsTesterNickname(c.nickname), c.tester) << c.nickname << (c.shipped ? " shipped" : "");
    }
    AppStatusManager::m_ProdVersion = prod;
}

// A player without any progress is the plainest map: one open floor whose first icon alone can be
// played, and four closed floors above it.
TEST_F(WorldMapTest, ClosedChaptersShowACloudADarkStageAndNoIconsButTheLastHasNoCloud)
{
    // The cut-scene is skipped on the way, so what is examined is the map after its reload.
    OpenMap();
    const int n = Map().ChapterCount();
    ASSERT_EQ(n, 5) << "the first book";
    const auto first = Icons(0);
    ASSERT_EQ(first.size(), 17u);
    EXPECT_EQ(first[0]->m_State, LvState::Open);
    for (std::size_t i = 1; i < first.size(); ++i) {
        EXPECT_EQ(first[i]->m_State, LvState::Closed) << i;
    }
    // Counters are text and start at 1, while icon indices start at 0: icon 16 shows "17".
    EXPECT_EQ(first[0]->Counter, "1");
    EXPECT_EQ(first[16]->Counter, "17");
    EXPECT_FALSE(Platform::Engine::World::Find("CloudChap_0"));
    for (int c = 1; c < n; ++c) {
        EXPECT_TRUE(Icons(c).empty()) << c;
        EXPECT_EQ(Map().ShowAficionados()[static_cast<std::size_t>(c)], true) << c;
        // Stages are named from 1 and clouds from 0, so for c = 1 the stage is "C2" and the cloud
        // "CloudChap_1". Mixing the two would check the wrong floor.
        auto stage = Platform::Engine::World::Find("BackGround")->transform().Find("C" + std::to_string(c + 1));
        ASSERT_NE(stage, nullptr);
        EXPECT_EQ(stage->gameObject()->GetComponent<Platform::Render::MeshRenderer>()->sharedMaterial()->GetColor(
                      "_TintColor"),
                  Platform::Core::Color(0.05f, 0.05f, 0.05f, 0.5f))
            << c;
        // With five chapters, clouds are expected for floors 1 to 3 and none for floor 4, the
        // last.
        EXPECT_EQ(static_cast<bool>(Platform::Engine::World::Find("CloudChap_" + std::to_string(c))), c != n - 1) << c;
    }
    EXPECT_EQ(Select().Target, 0);
    EXPECT_FLOAT_EQ(CameraY(), FloorY(0));
}

// Shows that the rule "locked, but after a finished icon" reaches across floors: the last icon of
// the first chapter counts as the one before the first icon of the second.
TEST_F(WorldMapTest, AFinishedLastIconOpensTheNextChaptersLockedFirstLevel)
{
    OpenMap([this](PlayerStatus& player) {
        WinAll(*Chapter(player, "Chapter1"));
        // Every level of the second chapter is locked, so nothing but the finished icon before it
        // can open the first one.
        for (auto& level : Chapter(player, "Chapter2")->levels) {
            level->locked = true;
        }
        // The party that opens the second floor was played.
        player.SetLastChapterPlayed(1);
    });
    for (const auto& icon : Icons(0)) {
        EXPECT_EQ(icon->m_State, LvState::Finished);
    }
    const auto second = Icons(1);
    ASSERT_FALSE(second.empty()) << "the floor is open";
    EXPECT_EQ(second[0]->m_State, LvState::Open) << "locked, but the chapter before is finished";
    // The icon before this one is open and not finished, so a locked level stays closed here: the
    // opening goes one icon far and no further.
    EXPECT_EQ(second[1]->m_State, LvState::Closed);
    EXPECT_FALSE(Platform::Engine::World::Find("CloudChap_1"));
    EXPECT_TRUE(Platform::Engine::World::Find("CloudChap_2"));
    EXPECT_EQ(BT_Level::m_DLevelState.at("Ch2Equilateral"), LvState::Open);
    // The index shown is one below that of the first closed floor: floor 2 still has its cloud,
    // and the figure with index 1 is the active one.
    EXPECT_TRUE(Map().Aficionado(1)->activeSelf()) << "the first closed floor is the third";
    EXPECT_FALSE(Map().Aficionado(2)->activeSelf());
}

// One win in the middle of the chapter is enough: levels[5] alone is won, and icons 1 to 4 become
// finished although their own levels are not.
TEST_F(WorldMapTest, AWonLevelFinishesThePathBeforeItButTheVeryFirstIconKeepsItsState)
{
    OpenMap([this](PlayerStatus& player) { Chapter(player, "Chapter1")->levels[5]->isWon = true; });
    const auto first = Icons(0);
    ASSERT_EQ(first.size(), 17u);
    EXPECT_EQ(first[0]->m_State, LvState::Open);
    for (std::size_t i = 1; i <= 5; ++i) {
        EXPECT_EQ(first[i]->m_State, LvState::Finished) << i;
    }
    EXPECT_EQ(first[6]->m_State, LvState::Open) << "after a finished icon";
    // Icon 6 is open but not finished, and its level is not won, so neither way of opening applies
    // to icon 7.
    EXPECT_EQ(first[7]->m_State, LvState::Closed);
}

// A tutorial level's badge sits on its icon's corner, a third of the icon's size:
// the icon's scale must not blow it up over the icon's number and its neighbours.
TEST_F(WorldMapTest, ATutorialLevelsBadgeIsAThirdOfItsIconOnItsCorner)
{
    OpenMap([this](PlayerStatus& player) {
        Chapter(player, "Chapter1")->levels[0]->isWon = true;
        auto chapter = Core::Levels::ChapterBank::Instance()->GetChapter("Chapter1");
        // Gives the chapter record one tutorial level before the map is built. Ch1Triangle is the
        // third level, hence the icon with index 2 below.
        chapter->levelTutorialMap = {{"Ch1Triangle", "TutoDrawTriangle"}};
    });
    // The icons have popped to their full size.
    Frames(60, kFrame);
    const auto icon = Icons(0).at(2);
    auto* badge = icon->transform().Find("PictoTuto");
    ASSERT_NE(badge, nullptr);
    ASSERT_TRUE(badge->gameObject()->GetComponent<Platform::Render::MeshRenderer>()->enabled());
    const auto iconScale = icon->transform().lossyScale();
    const auto badgeScale = badge->lossyScale();
    ASSERT_GT(iconScale.x, 1.0f) << "popped";
    // World scales are compared, because the badge is a child of the icon and its local scale is
    // multiplied by the icon's. A badge with a local scale of 1 would give a ratio of 1 here and
    // cover the icon.
    EXPECT_NEAR(badgeScale.x / iconScale.x, 1.0f / 3.0f, 1e-3f);
    EXPECT_NEAR(badgeScale.y / iconScale.y, 1.0f / 3.0f, 1e-3f);
    // Its centre about one icon radius up and right of the icon's.
    const auto offset = badge->position() - icon->transform().position();
    // The offset is divided by the icon's scale, so the check holds at any icon size: at a scale
    // of 9 the badge's centre lies 3.2 units to the right and 3.2 up.
    EXPECT_NEAR(offset.x / iconScale.x, 3.2f / 9.0f, 1e-2f);
    EXPECT_NEAR(offset.y / iconScale.y, 3.2f / 9.0f, 1e-2f);
}

// The second book holds harder versions of the first two levels, and the win is recorded only
// there. The map must carry it over to the icon of the same root without marking the level itself
// as won.
TEST_F(WorldMapTest, ALevelWhoseRootWasWonInAnotherDifficultysBookShowsFinished)
{
    const std::string folder = WriteHarderBook(R"("Ch1SegmentHard","Ch1RoofHard")");
    auto roots = Platform::Engine::Resources::Roots();
    const auto kept = roots;
    // Added at the end, so the folder's Book2 stands beside the shipped book. Tests that replace
    // shipped files put their folder at the front of the roots instead.
    roots.push_back(folder);
    Platform::Engine::Resources::SetRoots(roots);
    OpenMap([](PlayerStatus& player) {
        auto hard = std::make_shared<Core::Progression::ChapterStatus>("Chapter1Hard");
        hard->levels.push_back(std::make_shared<Core::Progression::LevelStatus>("Ch1SegmentHard"));
        hard->levels.push_back(std::make_shared<Core::Progression::LevelStatus>("Ch1RoofHard"));
        // Index 1 is Ch1RoofHard, so the icon expected to be finished is the second one, Ch1Roof;
        // the first hard level stays unwon.
        hard->levels[1]->isWon = true;
        player.chapters.push_back(hard);
    });
    // The roots are shared by the whole program, and the map has read both books by now, so the
    // list can be put back before the checks.
    Platform::Engine::Resources::SetRoots(kept);
    const auto first = Icons(0);
    ASSERT_EQ(first.size(), 17u);
    EXPECT_EQ(first[1]->m_State, LvState::Finished) << "its root was won in the harder book";
    EXPECT_FALSE(first[1]->m_LvlStat->isWon) << "not in this one";
    EXPECT_EQ(first[2]->m_State, LvState::Open);
    // Looking up wins in the other book must not leave that book as the current one, or the map
    // and the play scene would work on the wrong levels.
    EXPECT_EQ(Core::Levels::LevelManager::Instance()->currentBook->name, "Book1") << "the map shows the first book";
}

// The cases run one after another on one map, each starting from the floor the last one reached.
// Downwards on the screen goes a floor up: the targets run 0, 1, 2, back to 1, and then stay at 1
// twice, once for a gesture too slow and once for one too short. Reordering the cases changes the
// expected floors.
TEST_F(WorldMapTest, APressMovesOneFloorOnlyWhenItIsAQuickFlickOfMoreThanSevenUnits)
{
    OpenMap();
    struct Case {
        const char* what;
        float pixels; // downwards on the screen
        int frames;
        int target;
    };
    const float unit = kPixelsPerUnit;
    const Case cases[] = {
        {"quick flick down the screen", 12 * unit, 4, 1},
        {"second quick flick: one floor more", 12 * unit, 4, 2},
        {"quick flick up the screen", -12 * unit, 4, 1},
        {"slow drag of the same length: the nearest floor", 12 * unit, 30, 1},
        {"quick but only six units", 6 * unit, 3, 1},
    };
    for (const auto& c : cases) {
        // The path is centred on row 384, so both directions stay well inside the window: for 12
        // units it runs from about 318 to 450.
        Move({512, 384 - c.pixels / 2}, {512, 384 + c.pixels / 2}, c.frames);
        EXPECT_EQ(Select().Target, c.target) << c.what;
        // 2.4 s let the camera settle, so the next case starts from rest.
        Frames(120, kFrame);
    }
}

// The same gestures are tried during the cut-scene and after it. Because the flick does move a
// floor the second time, its lack of effect the first time is due to the block and not to the
// gesture.
TEST_F(WorldMapTest, InputIsBlockedWhileTheCutScenePlaysAndFreeOnceItEnds)
{
    // The second argument keeps the cut-scene playing; the other tests have it skipped.
    OpenMap({}, false);
    ASSERT_TRUE(BT_SkipCinematic::CinematicPlaying()) << "a fresh player meets the cut-scene";
    EXPECT_TRUE(Map().IsInputBlocked());
    const float unit = kPixelsPerUnit;
    // A quick flick and a tap where the first icon stands once the map is built.
    Move({512, 384 - 6 * unit}, {512, 384 + 6 * unit}, 4);
    Move({156, 603}, {156, 603}, 1);
    Frames(30, kFrame);
    // Target is still 0, PlayStandIn was not opened and the cinematic still plays: the pointer
    // neither scrolled, nor started a level, nor ended the cut-scene.
    EXPECT_EQ(Select().Target, 0);
    EXPECT_FALSE(Platform::Engine::World::Find("PlayStandIn"));
    EXPECT_TRUE(BT_SkipCinematic::CinematicPlaying());

    SkipCutScene();
    ASSERT_FALSE(BT_SkipCinematic::CinematicPlaying());
    EXPECT_FALSE(Map().IsInputBlocked());
    Move({512, 384 - 6 * unit}, {512, 384 + 6 * unit}, 4);
    EXPECT_EQ(Select().Target, 1) << "the same flick moves a floor";
}

TEST_F(WorldMapTest, ADragFollowsTheFingerAtFourTenthsAboveTheTopFloorAndNeverBelowTheLowest)
{
    OpenMap();
    const float unit = kPixelsPerUnit;
    struct Case {
        const char* what;
        int floor;
        // A finger going up the screen pulls the map up and so lowers the camera, which is why the
        // expected moves have the opposite sign. Rows count downwards, so the end row is 384 minus
        // this value in pixels.
        float fingerUnits; // up the screen
        float cameraMove;  // up
    };
    const Case cases[] = {
        {"below the lowest floor", 0, 5.0f, 0.0f},
        {"between floors", 2, -5.0f, 5.0f},
        {"above the highest floor", 4, -5.0f, 2.0f},
    };
    for (const auto& c : cases) {
        Select().Target = c.floor;
        // Puts the camera on the target floor at once. Setting Target alone would start a glide,
        // and the distance measured below would include part of it.
        Select().SnapCamera();
        const float before = CameraY();
        // Not released, because letting go would send the camera back to a floor and spoil the
        // measurement.
        Move({512, 384}, {512, 384 - c.fingerUnits * unit}, 20, false);
        EXPECT_NEAR(CameraY() - before, c.cameraMove, 0.05f) << c.what;
        // The release is only queued here; the 150 frames below carry it out and leave 3 s for the
        // camera to settle before the next case.
        script->Then([](InputInjector& in) { in.ReleaseMouseButton(0); });
        Frames(150, kFrame);
    }
}

// One sequence is run with the mouse and then with a finger, so both must give the same floors.
// The second part then ends a drag in the two ways that only a touch has.
TEST_F(WorldMapTest, AFingerDragsAndFlicksTheFloorsAsTheMouseDoesAndLettingGoInAnyWayEndsTheDrag)
{
    OpenMap();
    const float unit = kPixelsPerUnit;
    for (const bool useFinger : {false, true}) {
        SCOPED_TRACE(useFinger ? "finger" : "mouse");
        UseFingers(useFinger);
        Select().Target = 2;
        Select().SnapCamera();
        // Five units down the screen pull the floor above five units into view.
        Move({512, 384}, {512, 384 + 5 * unit}, 20, false);
        EXPECT_TRUE(Select().hold);
        EXPECT_NEAR(CameraY() - FloorY(2), 5.0f, 0.05f) << "the camera follows the held pointer";
        Release();
        // Runs the release queued above and 3 s of gliding. The 5 units dragged are far less than
        // half a floor, so the target stays 2.
        Frames(150, kFrame);
        EXPECT_FALSE(Select().hold) << "lifting ends the drag";
        EXPECT_EQ(Select().Target, 2) << "a slow drag settles on the nearest floor";
        EXPECT_NEAR(CameraY(), FloorY(2), 0.05f) << "which the camera glides back to";

        Move({512, 384 - 6 * unit}, {512, 384 + 6 * unit}, 4);
        EXPECT_EQ(Select().Target, 3) << "a quick flick moves one floor";
        Frames(150, kFrame);
    }

    // A finger that is cancelled (a call comes in) or no longer reported lets go too.
    for (const bool cancel : {true, false}) {
        SCOPED_TRACE(cancel ? "cancelled" : "no longer reported");
        Select().Target = 2;
        Select().SnapCamera();
        Move({512, 384}, {512, 384 + 5 * unit}, 20, false);
        // Asserted, since a drag that never took hold would make the checks for letting go pass
        // for no reason.
        ASSERT_TRUE(Select().hold);
        if (cancel) {
            Release(std::nullopt, true);
        } else {
            // Clears the input state without an end or cancel event, so the finger is simply
            // missing from the next frame. The drag must end on that too, or the map would stay
            // held for good.
            Platform::Input::Input::Reset();
        }
        Frames(150, kFrame);
        EXPECT_FALSE(Select().hold);
        EXPECT_NEAR(CameraY(), FloorY(2), 0.05f) << "the camera glides back to its floor";
    }
}

// Tries the limit from both sides, with 21 and then 19 pixels. The movement is sideways, so the
// camera keeps its height and the point taken at the start still fits the icon for the second tap.
TEST_F(WorldMapTest, ATapThatMovesMoreThanTwentyPixelsStartsNothingAndAShorterOneStartsTheLevel)
{
    OpenMap();
    // 0.4 s for the icons to settle before their place on the screen is taken and tapped.
    Frames(20, kFrame);
    const Vector2 screen = ScreenOf(*Icons(0)[0]);
    Move(screen, {screen.x + 21, screen.y}, 3);
    Frames(10, kFrame);
    EXPECT_FALSE(Platform::Engine::World::Find("PlayStandIn"));
    // -1 means that no chapter has been entered yet; the tap that succeeds below turns it into 0,
    // the index of the first chapter.
    EXPECT_EQ(ScWorldMap::CurrentChapterNumber, -1);

    // A closed icon starts nothing either.
    const Vector2 closedScreen = ScreenOf(*Icons(0)[1]);
    // Start and end are the same point, so the movement limit cannot be what stops this tap: it is
    // the icon's closed state.
    Move(closedScreen, closedScreen, 1);
    Frames(10, kFrame);
    EXPECT_FALSE(Platform::Engine::World::Find("PlayStandIn"));

    Move(screen, {screen.x + 19, screen.y}, 3);
    // Longer than the 10 frames after the refused taps, to leave time for the play scene to open.
    Frames(30, kFrame);
    EXPECT_TRUE(Platform::Engine::World::Find("PlayStandIn"));
    EXPECT_EQ(ScWorldMap::CurrentChapterNumber, 0);
    ASSERT_TRUE(BT_Level::ToLoad);
    EXPECT_EQ(BT_Level::ToLoad->name, "Ch1Segment");
    // The choice has to reach two places: the level the icon hands to the play scene, and the
    // progress, whose current level must be the same one.
    EXPECT_EQ(Progress().currentLevel->id, "Ch1Segment");
}

// The finger first rests on the icon and is cancelled, which must not count as a tap; afterwards a
// lifted finger with 19 pixels of movement must. The cancelled touch comes first, so it also shows
// that it leaves nothing behind that would stop the next one.
TEST_F(WorldMapTest, InTouchModeAFingerTapOpensALevelAsAClickDoesButACancelledFingerOpensNothing)
{
    OpenMap();
    Frames(20, kFrame);
    UseFingers(true);
    const Vector2 screen = ScreenOf(*Icons(0)[0]);
    // A call comes in while the finger rests on the icon.
    Move(screen, screen, 1, false);
    Release(std::nullopt, true);
    Frames(10, kFrame);
    EXPECT_FALSE(Platform::Engine::World::Find("PlayStandIn")) << "a cancelled finger taps nothing";

    Move(screen, {screen.x + 19, screen.y}, 3);
    Frames(30, kFrame);
    EXPECT_TRUE(Platform::Engine::World::Find("PlayStandIn")) << "a finger lifted over the icon opens its level";
    EXPECT_EQ(ScWorldMap::CurrentChapterNumber, 0);
    ASSERT_TRUE(BT_Level::ToLoad);
    EXPECT_EQ(BT_Level::ToLoad->name, "Ch1Segment");
}

// A finished chapter is announced but its floor is left at -1. The map must not wait for a floor
// that does not exist; it plays the party still owed for the first chapter and then gives back
// input and the back button.
TEST_F(WorldMapTest, AChapterEndThatNamesNoFloorLeavesTheMapFree)
{
    // These statics are how the play scene tells the map what happened, and the map reads them
    // when it is built, so they are set before OpenMap.
    ScWorldMap::GoToChapter = -1;
    ScWorldMap::JustFinishChapter = true;
    OpenMap([this](PlayerStatus& player) { WinAll(*Chapter(player, "Chapter1")); });
    Frames(300, kFrame);
    ASSERT_TRUE(PartyGame::isRunning) << "the finished chapter's party comes as one left unplayed";
    // Ends the party at once instead of playing it. The 800 frames after it are 16 s, long enough
    // for the closing steps to run out.
    Map().party()->EndGame();
    Frames(800, kFrame);
    EXPECT_TRUE(Map().IsBackShown());
    EXPECT_FALSE(Map().IsInputBlocked());
}

// Follows one unlocking from start to end: a wait of 2 s, the glide to the next floor, the party,
// and then the free map. A flick or the back key is tried in the waiting and gliding phases, and
// once the map is free the back key must work.
TEST_F(WorldMapTest, AfterAChapterIsJustCompletedBackIsHiddenAndInputBlockedUntilThePartyEnds)
{
    // GoToChapter names the chapter just finished, counted from 0, so the floor being unlocked is
    // floor 1.
    ScWorldMap::GoToChapter = 0;
    ScWorldMap::JustFinishChapter = true;
    OpenMap([this](PlayerStatus& player) { WinAll(*Chapter(player, "Chapter1")); });
    EXPECT_FALSE(Map().IsBackShown());
    EXPECT_TRUE(Map().IsInputBlocked());
    EXPECT_TRUE(Icons(1).empty()) << "the floor being unlocked shows no icon yet";

    // The cover swallows a flick while the map waits.
    Move({512, 200}, {512, 400}, 4);
    EXPECT_EQ(Select().Target, 0);
    // These 2 s, with the few frames already used by opening and flicking, reach just past the
    // wait, so the glide is under way but has not ended when it is checked.
    Frames(100, kFrame);
    EXPECT_EQ(Select().Target, 1) << "after 2 s the map glides up";
    EXPECT_TRUE(Map().IsUnlocking());
    EXPECT_FALSE(Map().IsBackShown());
    EXPECT_TRUE(Map().IsInputBlocked());
    // An upward flick, because this one would bring the target back to 0; a downward one could not
    // be told from the glide so clearly.
    Move({512, 400}, {512, 200}, 4);
    EXPECT_EQ(Select().Target, 1) << "nor does the glide take a flick";
    script->Key(Platform::Input::KeyCode::Escape);
    Frames(10, kFrame);
    EXPECT_FALSE(Platform::Engine::World::Find("IntroStandIn")) << "nor the back key";

    Frames(300, kFrame);
    EXPECT_TRUE(PartyGame::isRunning) << "the glide has arrived: the party plays";
    EXPECT_FALSE(Map().IsBackShown());
    EXPECT_TRUE(Map().IsInputBlocked());
    Map().party()->EndGame();
    Frames(800, kFrame);
    EXPECT_FALSE(Map().IsUnlocking());
    EXPECT_TRUE(Map().IsBackShown());
    EXPECT_FALSE(Map().IsInputBlocked());
    EXPECT_NEAR(CameraY(), FloorY(1), 0.5f);
    // The map uses up both statics. If they stayed set, the next opening of the map would play the
    // same unlocking again.
    EXPECT_FALSE(ScWorldMap::JustFinishChapter);
    EXPECT_EQ(ScWorldMap::GoToChapter, -1);
    script->Key(Platform::Input::KeyCode::Escape);
    Frames(10, kFrame);
    EXPECT_TRUE(Platform::Engine::World::Find("IntroStandIn")) << "the back key leaves for the title";
}

// Two floors are open and the first was played last, so the lit and dimmed sets can be compared
// side by side before, during and after a scroll.
TEST_F(WorldMapTest, IconsFadeToHalfWhileScrollingAndThoseOutsideTheLastChapterPlayedStartFaded)
{
    OpenMap([this](PlayerStatus& player) {
        WinAll(*Chapter(player, "Chapter1"));
        // Back to the first chapter after the party that opened the second.
        ScWorldMap::RecordPartyDone(1);
        player.SetLastChapterPlayed(0);
    });
    Frames(20, kFrame);
    for (const auto& icon : Icons(0)) {
        EXPECT_FLOAT_EQ(icon->Alpha(), 1.0f);
        EXPECT_TRUE(icon->m_Clickable);
    }
    const auto second = Icons(1);
    ASSERT_FALSE(second.empty());
    for (const auto& icon : second) {
        EXPECT_FLOAT_EQ(icon->Alpha(), 0.5f);
        EXPECT_FALSE(icon->m_Clickable);
    }

    // Up to the second floor: its icons fade while the camera glides, then come back.
    Move({512, 200}, {512, 400}, 4);
    // 0.32 s after the flick the camera is still between floors, which the assertion on
    // m_IsScrolling confirms before the alphas are read.
    Frames(16, kFrame);
    ASSERT_TRUE(Select().m_IsScrolling);
    for (const auto& icon : second) {
        // A small tolerance, as the alpha is faded over time. The clickable flag drops with it, so
        // a tap during the glide starts nothing.
        EXPECT_NEAR(icon->Alpha(), 0.5f, 0.01f);
        EXPECT_FALSE(icon->m_Clickable);
    }
    // 3 s, enough for the glide to end and for the fade back to be complete, since the alphas
    // below are compared almost exactly.
    Frames(150, kFrame);
    EXPECT_FALSE(Select().m_IsScrolling);
    // The floor's playable icons come back; its closed ones stay dim.
    EXPECT_EQ(second[0]->m_State, LvState::Open);
    EXPECT_FLOAT_EQ(second[0]->Alpha(), 1.0f);
    EXPECT_TRUE(second[0]->m_Clickable);
    EXPECT_EQ(second[1]->m_State, LvState::Closed);
    EXPECT_FLOAT_EQ(second[1]->Alpha(), 0.5f);
    // The floor left: its icons faded as the glide started.
    for (const auto& icon : Icons(0)) {
        EXPECT_FLOAT_EQ(icon->Alpha(), 0.5f);
        EXPECT_FALSE(icon->m_Clickable);
    }
}

// The game's start opened the second floor's first level (the first not won), after
// a replay on the first floor: back from it, the map opens on the second floor, and
// there its icons are lit and a tap starts a level.
TEST_F(WorldMapTest, TheFloorABackFromALevelOpensOnIsPlayableThoughAnotherWasLastPlayed)
{
    // Set without JustFinishChapter, so it means "open on this floor" and no unlocking is played.
    ScWorldMap::GoToChapter = 1;
    OpenMap([this](PlayerStatus& player) {
        WinAll(*Chapter(player, "Chapter1"));
        ScWorldMap::RecordPartyDone(1);
        // The last chapter played is deliberately the other floor. If the icons were lit by that
        // value alone, the floor in view would stay dim and its taps would be refused.
        player.SetLastChapterPlayed(0);
    });
    Frames(20, kFrame);
    ASSERT_NEAR(CameraY(), FloorY(1), 0.5f);
    const auto second = Icons(1);
    ASSERT_FALSE(second.empty());
    ASSERT_EQ(second[0]->m_State, LvState::Open);
    EXPECT_FLOAT_EQ(second[0]->Alpha(), 1.0f);
    const Vector2 screen = ScreenOf(*second[0]);
    Move(screen, screen, 1);
    Frames(30, kFrame);
    EXPECT_TRUE(Platform::Engine::World::Find("PlayStandIn"));
    EXPECT_EQ(ScWorldMap::CurrentChapterNumber, 1);
}

// Plants two states as an earlier profile could have left them in the static table. Building the
// map must drop the one for a level it does not show and recompute the one it does: Ch1Roof goes
// from finished to closed.
TEST_F(WorldMapTest, TheShownStatesAreThoseOfTheProfileThatPlaysNow)
{
    BT_Level::m_DLevelState["EarlierProfilesLevel"] = LvState::Finished;
    BT_Level::m_DLevelState["Ch1Roof"] = LvState::Finished;
    OpenMap();
    EXPECT_FALSE(BT_Level::m_DLevelState.contains("EarlierProfilesLevel"));
    EXPECT_EQ(BT_Level::m_DLevelState.at("Ch1Segment"), LvState::Open);
    EXPECT_EQ(BT_Level::m_DLevelState.at("Ch1Roof"), LvState::Closed);
}

// Leaves out a marker at the start, inside and at the end of the chapter, the three places with
// different rules for working out a position from the neighbours.
TEST_F(WorldMapTest, ALevelWithoutAMarkerStandsBesideItsNeighbours)
{
    // The shipped markers with three of the first chapter's left out.
    const auto shipped = Platform::Engine::Resources::LoadText(ScWorldMap::LevelPositionsPath);
    ASSERT_TRUE(shipped);
    std::string text = shipped->text;
    // Cuts one entry out of the JSON text. The name is searched with its quotes, then the nearest
    // brackets around it give the entry. With another entry behind it, the comma after goes too,
    // so dropping a from [["a",1],["b",2]] leaves [["b",2]]. It does not handle an entry that is
    // alone in its list, as there would be no comma of that list to remove.
    const auto drop = [&text](const std::string& name) {
        const auto at = text.find("\"" + name + "\"");
        ASSERT_NE(at, std::string::npos) << name;
        const auto open = text.rfind('[', at);
        const auto close = text.find(']', at);
        const auto next = text.find_first_not_of(" \n", close + 1);
        if (text[next] == ',') {
            text.erase(open, next - open + 1);
        } else {
            // The last of its list: the comma before it goes.
            const auto comma = text.rfind(',', open);
            text.erase(comma, close - comma + 1);
        }
    };
    drop("000#Ch1Segment");
    drop("002#Ch1Triangle");
    drop("016#Ch1Lines");
    const auto folder = dataFolder / "resources";
    std::filesystem::create_directories(folder / "WorldMapTest");
    std::ofstream(folder / "WorldMapTest" / "Positions.json") << text;
    auto roots = Platform::Engine::Resources::Roots();
    const auto kept = roots;
    // In front of the shipped root, so the test's folder is searched first. The file has a path of
    // its own, and LevelPositionsPath is pointed at it before the map is built.
    roots.insert(roots.begin(), folder.string());
    Platform::Engine::Resources::SetRoots(roots);
    ScWorldMap::LevelPositionsPath = "WorldMapTest/Positions";
    OpenMap();
    Platform::Engine::Resources::SetRoots(kept);

    const auto icons = Icons(0);
    ASSERT_EQ(icons.size(), 17u);
    const auto pos = [&icons](std::size_t i) { return icons[i]->transform().position(); };
    struct Case {
        const char* what;
        std::size_t icon;
        float x;
        float y;
    };
    // The expected places are computed from the neighbours' positions on the built map, not from
    // fixed numbers, so the cases still hold when the shipped markers move.
    const Case cases[] = {
        {"first: 10 left of the second", 0, pos(1).x - 10.0f, pos(1).y},
        {"between two: their midpoint", 2, (pos(1).x + pos(3).x) / 2, (pos(1).y + pos(3).y) / 2},
        {"last: 10 left of the one before", 16, pos(15).x - 10.0f, pos(15).y},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(pos(c.icon).x, c.x, 1e-3f) << c.what;
        EXPECT_NEAR(pos(c.icon).y, c.y, 1e-3f) << c.what;
    }
    auto markers = Platform::Engine::World::Find("Chapter_0");
    ASSERT_TRUE(markers);
    // Markers made with the order numbers next to their neighbours'.
    for (const char* made : {"000#Ch1Segment", "002#Ch1Triangle", "016#Ch1Lines"}) {
        EXPECT_NE(markers->transform().Find(made), nullptr) << made;
    }
}

// With no neighbour on either side there is nothing to derive a place from, so the icon goes to x
// = 0 at the height of the floor's centre, 35.1, and the map logs it.
TEST_F(WorldMapTest, TheOnlyLevelOfAChapterWithoutAMarkerStandsAtTheFloorsCentre)
{
    // A book of one chapter of one level, and no marker for it.
    const auto folder = dataFolder / "resources";
    std::filesystem::create_directories(folder / "LD/Book");
    std::filesystem::create_directories(folder / "LD/Chapter");
    std::filesystem::create_directories(folder / "WorldMapTest");
    // It has the same name as the shipped book and its folder goes to the front of the roots, so
    // this one is loaded instead. The chapter count of 1 below confirms it.
    std::ofstream(folder / "LD/Book/Book1.txt") << R"({"m_BookName":"Book1","m_LChapPtoNames":["ChapterSolo"]})";
    std::ofstream(folder / "LD/Chapter/ChapterSolo.txt")
        << R"({"Name":"ChapterSolo","Background":"","Foreground":"","Music":"",)"
        << R"("m_LLvlID":["Ch1Segment"],"m_LLevelTutoInfo":[]})";
    std::ofstream(folder / "WorldMapTest/Positions.json") << R"({"Chapter_0": []})";
    auto roots = Platform::Engine::Resources::Roots();
    const auto kept = roots;
    roots.insert(roots.begin(), folder.string());
    Platform::Engine::Resources::SetRoots(roots);
    ScWorldMap::LevelPositionsPath = "WorldMapTest/Positions";
    // Created before the map, since the messages are logged while it is built.
    Platform::Testing::LogCapture log;
    OpenMap();
    Platform::Engine::Resources::SetRoots(kept);

    ASSERT_EQ(Map().ChapterCount(), 1);
    const auto icons = Icons(0);
    ASSERT_EQ(icons.size(), 1u);
    EXPECT_FLOAT_EQ(icons[0]->transform().position().x, 0.0f);
    EXPECT_FLOAT_EQ(icons[0]->transform().position().y, FloorY(0));
    // The message counts chapters from 1, so chapter index 0 appears as 1.
    EXPECT_TRUE(log.Contains("Merci de placer le niveau Ch1Segment(chap : 1)"));
    EXPECT_TRUE(log.Contains("has no marker: placed at the floor's centre"));
    EXPECT_NE(Platform::Engine::World::Find("Chapter_0")->transform().Find("000#Ch1Segment"), nullptr);
}

// [SECTION] Decorations on the built map

std::shared_ptr<Platform::Engine::GameObject> Stage(int c)
{
    auto* found = Platform::Engine::World::Find("BackGround")->transform().Find("C" + std::to_string(c + 1));
    return found != nullptr ? found->gameObject()->shared() : nullptr;
}

// Needs an object with a mesh renderer that has a material; the tint is read from the shared
// material and nothing is changed.
Platform::Core::Color Tint(const std::shared_ptr<Platform::Engine::GameObject>& go)
{
    return go->GetComponent<Platform::Render::MeshRenderer>()->sharedMaterial()->GetColor("_TintColor");
}

// Compares channel by channel with a tolerance, since a colour reached by blending over frames
// need not match the target exactly, and a failure names the channel that is off.
void ExpectColour(Platform::Core::Color got, Platform::Core::Color want)
{
    EXPECT_NEAR(got.r, want.r, 1e-3f);
    EXPECT_NEAR(got.g, want.g, 1e-3f);
    EXPECT_NEAR(got.b, want.b, 1e-3f);
    EXPECT_NEAR(got.a, want.a, 1e-3f);
}

// Both floors carry the effect, but it is enabled on the open one alone. Checking the colours
// after the blend shows that the disabled one really leaves its stage untouched.
TEST_F(WorldMapTest, OpenFloorsAndTheSkyTakeTheWeathersTintWhileClosedFloorsStayDark)
{
    OpenMap();
    auto first = Stage(0);
    auto second = Stage(1);
    auto sky = Platform::Engine::World::Find("BG");
    ASSERT_TRUE(first && second && sky);
    ASSERT_TRUE(first->GetComponent<HSVEffect>() && second->GetComponent<HSVEffect>() &&
                sky->GetComponent<HSVEffect>());
    EXPECT_EQ(first->GetComponent<HSVEffect>()->FXType, HSVEffectTarget::Tower);
    EXPECT_TRUE(first->GetComponent<HSVEffect>()->enabled());
    EXPECT_FALSE(second->GetComponent<HSVEffect>()->enabled()) << "a closed floor keeps its dark tint";
    EXPECT_EQ(sky->GetComponent<HSVEffect>()->FXType, HSVEffectTarget::BG);

    // The map's ambience starts its round in the morning; the first blend lasts 2 s.
    Frames(110, kFrame);
    ExpectColour(Tint(first), HSVEffect::UseColor(180, 167, 179, 128));
    ExpectColour(Tint(sky), HSVEffect::UseColor(127, 201, 167, 128));
    ExpectColour(Tint(second), {0.05f, 0.05f, 0.05f, 0.5f});
}

TEST_F(WorldMapTest, TheBossPartsIdleUnderTheirParentsAndTheBackdropFollowsTheCamera)
{
    OpenMap();
    auto boss = Platform::Engine::World::Find("Boss");
    ASSERT_TRUE(boss);
    auto* body = boss->transform().Find("Body");
    ASSERT_NE(body, nullptr);
    struct Part {
        const char* name;
        BossScript::Effect effect;
    };
    for (const Part part : {Part{"Body", BossScript::Effect::Body}, Part{"Eye", BossScript::Effect::Eye},
                            Part{"BrasG", BossScript::Effect::BrasG}, Part{"BrasD", BossScript::Effect::BrasD}}) {
        SCOPED_TRACE(part.name);
        // The body hangs directly under the boss and the other parts under the body, which is why
        // they follow its movement.
        auto* at = part.effect == BossScript::Effect::Body ? body : body->Find(part.name);
        ASSERT_NE(at, nullptr);
        auto script = at->gameObject()->GetComponent<BossScript>();
        ASSERT_TRUE(script);
        EXPECT_EQ(script->m, part.effect);
    }
    // The parallax layers as they stand with the camera on the first floor.
    std::vector<std::pair<std::shared_ptr<ParallaxItem>, float>> layers;
    for (int k = 1; k <= 4; ++k) {
        auto layer = Platform::Engine::World::Find("Parallax_" + std::to_string(k));
        ASSERT_TRUE(layer) << k;
        // Each layer is kept with its height before the camera moves, as the check at the end is
        // on the difference.
        layers.emplace_back(layer->GetComponent<ParallaxItem>(), layer->transform().position().y);
    }
    int drifting = 0;
    for (const auto& cloud : Platform::Engine::World::FindObjectsOfType<CloudScript>()) {
        // Counts the clouds with this name that have a sideways speed; a cloud standing still adds
        // 0 and would make the total fall short of 30.
        drifting += cloud->gameObject()->name() == "DriftCloud" && cloud->Delta.x != 0.0f ? 1 : 0;
    }
    EXPECT_EQ(drifting, 30);

    // One second in, the body has sunk and its eye with it; the eye also looks right.
    Frames(50, kFrame);
    // The body's local height is its own movement, independent of where the boss stands.
    const float sunk = body->localPosition().y;
    EXPECT_LT(sunk, -0.1f);
    EXPECT_GT(sunk, -0.5f);
    auto* eye = body->Find("Eye");
    // The eye's world height is the boss's plus the body's sinking, so the eye adds no vertical
    // movement of its own; its look to the right is in the local x checked next.
    EXPECT_NEAR(eye->position().y, boss->transform().position().y + sunk, 1e-4f);
    EXPECT_GT(eye->localPosition().x, 0.1f);
    EXPECT_TRUE(Platform::Engine::World::Find("MiniShape_1")->GetComponent<MiniShape>());
    EXPECT_GT(Platform::Engine::World::Find("Maelstrom")
                  ->GetComponent<Platform::Render::MeshRenderer>()
                  ->material()
                  ->mainTextureOffset()
                  .x,
              0.0f);
    EXPECT_TRUE(Platform::Engine::World::Find("StormGlow")->GetComponent<VolcanScript>());

    // Up one floor: each layer climbs the camera's climb divided by its coefficient.
    Select().Target = 1;
    // The camera jumps instead of gliding, and two frames are then enough for the layers to take
    // up their new places.
    Select().SnapCamera();
    Frames(2, kFrame);
    ASSERT_NEAR(CameraY(), FloorY(1), 1e-3f);
    for (const auto& [layer, before] : layers) {
        SCOPED_TRACE(layer->ParallaxCoeff);
        // A larger coefficient means a slower layer: for one floor of 70.2 units, a coefficient of
        // 2 would give a climb of 35.1 and one of 1 would follow the camera exactly.
        EXPECT_NEAR(layer->transform().position().y - before, ScWorldMap::kFloorHeight / layer->ParallaxCoeff, 1e-2f);
    }
}

// The text comes from comparing the state the map last showed with the new one. The first level
// goes from open to finished between two builds, which gives one text; on the third build it is
// finished in both, which gives none.
TEST_F(WorldMapTest, AScoreTextRisesOnceOverALevelWonSinceTheMapLastShowedIt)
{
    OpenMap();
    ASSERT_EQ(Icons(0)[0]->m_State, LvState::Open);
    EXPECT_FALSE(Platform::Engine::World::Find("FX_WinPoint"));
    // Written straight into the progress while the map is open, in place of playing the level.
    Chapter(*Progress().Status(), "Chapter1")->levels[0]->isWon = true;
    // The scene alone is reloaded. OpenMap would start a new session with new progress, and the
    // win would be lost.
    Platform::Engine::SceneManager::LoadScene(ScWorldMap::SceneName);
    Frames(2, kFrame);
    auto score = Platform::Engine::World::Find("FX_WinPoint");
    ASSERT_TRUE(score);
    const auto icon = Icons(0)[0]->transform().position();
    EXPECT_FLOAT_EQ(score->transform().position().x, icon.x);
    EXPECT_GT(score->transform().position().y, icon.y + 4.5f) << "above the icon";
    EXPECT_EQ(score->GetComponent<Platform::Render::TextMesh>()->text(), "+1");
    // 110 frames are 2.2 s, a little more than the text's life.
    Frames(110, kFrame);
    EXPECT_FALSE(Platform::Engine::World::Find("FX_WinPoint")) << "gone after 2 s";

    Platform::Engine::SceneManager::LoadScene(ScWorldMap::SceneName);
    Frames(2, kFrame);
    EXPECT_FALSE(Platform::Engine::World::Find("FX_WinPoint")) << "only once";
}

// Next carries the child on from level to level without the map: back on it,
// every level won on the way gets its point, not only the last one.
TEST_F(WorldMapTest, BackAfterWinningThroughNextEveryLevelWonOnTheWayGetsItsScoreText)
{
    using Core::Levels::LevelController;
    using Core::Levels::ScPlayLevel;
    OpenMap();
    // The play scene itself this time, in place of its stand-in.
    Platform::Engine::SceneManager::Register(ScPlayLevel::SceneName, ScPlayLevel::BuildScene);
    Frames(20, kFrame);
    ASSERT_EQ(Icons(0)[0]->m_State, LvState::Open);
    ASSERT_EQ(Icons(0)[1]->m_State, LvState::Closed);
    const Vector2 screen = ScreenOf(*Icons(0)[0]);
    Move(screen, screen, 1);
    Frames(30, kFrame);

    // Wins the level now playing after checking that it is the expected one. It returns a value,
    // so it cannot use the fatal ASSERT macros; it records a failure and returns null, which the
    // caller asserts on. The pointer is good only while that play scene is open, so the scene is
    // looked up again after Next.
    const auto win = [this](const std::string& id) -> ScPlayLevel* {
        auto play = Platform::Engine::World::FindObjectOfType<ScPlayLevel>();
        if (!play || play->chosenLevelId != id) {
            ADD_FAILURE() << "not playing " << id;
            return nullptr;
        }
        play->levelController->forceWinState = true;
        // The forced win is taken up by the controller in its next update, hence one frame before
        // the state is read.
        Frames(1);
        EXPECT_EQ(play->levelController->state, LevelController::State::Won) << id;
        return play.get();
    };
    auto* first = win("Ch1Segment");
    ASSERT_NE(first, nullptr);
    // What its Next button does.
    first->OnButtonPlayNextClicked(ScPlayLevel::WantedDifficulty::Same);
    Frames(10);
    auto* second = win("Ch1Roof");
    ASSERT_NE(second, nullptr);
    second->OnButtonBackClicked(true);
    Frames(10);

    ASSERT_NE(ScWorldMap::Instance(), nullptr) << "back on the map";
    const auto icons = Icons(0);
    ASSERT_GE(icons.size(), 2u);
    const auto scores = Platform::Engine::World::FindObjectsOfType<FX_WinPoint>();
    EXPECT_EQ(scores.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        const auto icon = icons.at(i)->transform().position();
        EXPECT_EQ(icons[i]->m_State, LvState::Finished) << i;
        // Asks for exactly one text at the icon's x and above it. The total of two alone would
        // also be reached by two texts over the same icon.
        EXPECT_EQ(std::count_if(scores.begin(), scores.end(),
                                [&](const auto& score) {
                                    const auto p = score->transform().position();
                                    return std::abs(p.x - icon.x) < 1e-3f && p.y > icon.y;
                                }),
                  1)
            << "over icon " << i;
    }
}

// The map finishes some levels this book never saw won. Played from the map and
// left unwon, such a level stays finished: the badge book keeps its badges and
// the map gives no point back.
TEST_F(WorldMapTest, ALevelShownFinishedThoughNotWonHereKeepsItsBadgesAndGetsNoPointWhenLeftUnwon)
{
    using Core::Levels::LevelTutoInfo;
    using Core::Levels::Redoriz;
    using Core::Levels::ScPlayLevel;
    // A harder book in which Ch1Line was won; the map reads it at every start.
    const std::string folder = WriteHarderBook(R"("Ch1LineHard")");
    // The map reads the books again at each start, so the changed roots must last for the whole
    // test. The destructor puts them back at the end, also when a failed ASSERT leaves the test
    // early.
    struct KeptRoots {
        std::vector<std::string> roots = Platform::Engine::Resources::Roots();
        ~KeptRoots() { Platform::Engine::Resources::SetRoots(roots); }
    } kept;
    auto roots = kept.roots;
    roots.push_back(folder);
    Platform::Engine::Resources::SetRoots(roots);
    OpenMap([this](PlayerStatus& player) {
        // The reference stays valid after the temporary pointer is gone, because the player's
        // progress keeps the chapter status alive.
        auto& levels = Chapter(player, "Chapter1")->levels;
        // The first level won: no intro cut-scene when the child comes back.
        levels[0]->isWon = true;
        // A win at index 3 finishes the path before it, which makes Ch1Triangle at index 2
        // finished without a win of its own.
        levels[3]->isWon = true;
        auto hard = std::make_shared<Core::Progression::ChapterStatus>("Chapter1Hard");
        hard->levels.push_back(std::make_shared<Core::Progression::LevelStatus>("Ch1LineHard"));
        hard->levels[0]->isWon = true;
        player.chapters.push_back(hard);
        auto chapter = Core::Levels::ChapterBank::Instance()->GetChapter("Chapter1");
        // The same two pairs are written in both forms, the list here and the map below, so that
        // code reading either one finds the same tutorials.
        chapter->levelTutorials = {std::make_shared<LevelTutoInfo>("Ch1Triangle", "TutoDrawTriangle"),
                                   std::make_shared<LevelTutoInfo>("Ch1Line", "TutoCreateTriangleIso")};
        chapter->levelTutorialMap = {{"Ch1Triangle", "TutoDrawTriangle"}, {"Ch1Line", "TutoCreateTriangleIso"}};
    });
    // The play scene itself, in place of its stand-in.
    Platform::Engine::SceneManager::Register(ScPlayLevel::SceneName, ScPlayLevel::BuildScene);

    struct Case {
        const char* what;
        std::size_t icon;
        const char* id;
    };
    const Case cases[] = {
        {"before a won level", 2, "Ch1Triangle"},
        {"won in the harder book", 5, "Ch1Line"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Frames(20, kFrame);
        // Fetched anew in each round, since the map was rebuilt after the first level and the
        // earlier icons are gone.
        const auto icon = Icons(0).at(c.icon);
        ASSERT_EQ(icon->m_State, LvState::Finished);
        ASSERT_FALSE(icon->m_LvlStat->isWon);
        const Vector2 screen = ScreenOf(*icon);
        Move(screen, screen, 1);
        Frames(30, kFrame);
        auto play = Platform::Engine::World::FindObjectOfType<ScPlayLevel>();
        ASSERT_TRUE(play);
        ASSERT_EQ(play->chosenLevelId, c.id);
        for (const char* id : {"Ch1Triangle", "Ch1Line"}) {
            EXPECT_EQ(BT_Level::m_DLevelState.at(id), LvState::Finished) << id;
        }
        // Both tutorials give badges in the triangle category. Indexing a missing category would
        // give an empty list, so the size check also fails when the badges were dropped
        // altogether.
        EXPECT_EQ(play->levelController->redoriz->m_DBadgesPerCat[Redoriz::Category::Triangle].size(), 2u)
            << "the badges of both levels";

        play->OnButtonBackClicked(true);
        Frames(10);
        ASSERT_NE(ScWorldMap::Instance(), nullptr) << "back on the map";
        EXPECT_EQ(Icons(0).at(c.icon)->m_State, LvState::Finished);
        // The icon was finished before and is finished now, so there is no change to reward.
        EXPECT_TRUE(Platform::Engine::World::FindObjectsOfType<FX_WinPoint>().empty()) << "nothing was won";
    }
}

// A start that opens the play scene without the map (the game's, or the same
// profile's start again) finds no icon states: the first level not won counts
// open there. Where the map shows that level finished without a win in this
// book, leaving it unwon earns no point.
TEST_F(WorldMapTest, ALevelPlayedFromAStartWithoutTheMapAndLeftUnwonGetsNoPointThoughTheMapShowsItFinished)
{
    using Core::Levels::ScPlayLevel;
    // Holds the two globals changed here and puts them back on the way out, whichever way the test
    // ends.
    struct Kept {
        std::vector<std::string> roots = Platform::Engine::Resources::Roots();
        bool prod = AppStatusManager::m_ProdVersion;
        ~Kept()
        {
            Platform::Engine::Resources::SetRoots(roots);
            AppStatusManager::m_ProdVersion = prod;
        }
    } kept;
    auto roots = kept.roots;
    roots.push_back(WriteHarderBook(R"("Ch1SegmentHard")"));
    Platform::Engine::Resources::SetRoots(roots);
    // Tester nicknames are honoured in development builds only.
    AppStatusManager::m_ProdVersion = false;

    struct Case {
        const char* what;
        // The nickname of the profile that plays; none for the run's nameless one.
        const char* nickname;
        bool wonInTheHarderBook;
    };
    const Case cases[] = {
        {"won in the harder book", nullptr, true},
        {"a tester's", "GEOTESTER", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh profile for each case.
        Stop();
        // Removed after Stop, so the ended run cannot write there any more, and before OpenMap, so
        // the new one finds no progress from the case before.
        std::filesystem::remove_all(dataFolder / "data");
        // Must be set before OpenMap, which chooses the profile. A null one for the first case
        // also clears what an earlier round could have left.
        playerProfile =
            c.nickname != nullptr ? std::make_shared<Quillet::Profiles::Profile>("p1", c.nickname) : nullptr;
        // `c` may be captured by reference because the function runs inside OpenMap, before this
        // round of the loop ends.
        OpenMap([&c](PlayerStatus& player) {
            if (c.wonInTheHarderBook) {
                auto hard = std::make_shared<Core::Progression::ChapterStatus>("Chapter1Hard");
                hard->levels.push_back(std::make_shared<Core::Progression::LevelStatus>("Ch1SegmentHard"));
                hard->levels[0]->isWon = true;
                player.chapters.push_back(hard);
            }
        });
        // Establishes the starting point: finished on the map, yet not won in the progress.
        // Without it the later absence of a score text would prove nothing.
        ASSERT_EQ(Icons(0).at(0)->m_State, LvState::Finished);
        ASSERT_FALSE(Icons(0)[0]->m_LvlStat->isWon);

        // The profile starts again in the play scene: its states forgotten, as a
        // profile's start forgets them, and the first level not won chosen.
        ScWorldMap::ForgetLevelStates();
        // Repeated in each round, as OpenMap registers its simple play scene again.
        Platform::Engine::SceneManager::Register(ScPlayLevel::SceneName, ScPlayLevel::BuildScene);
        // Chooses the level from the progress, where Ch1Segment is not won, whatever the map
        // showed; the scene is loaded separately afterwards.
        ASSERT_TRUE(ScPlayLevel::OpenFirstLevelNotWon(Progress()));
        Platform::Engine::SceneManager::LoadScene(ScPlayLevel::SceneName);
        Frames(2);
        auto play = Platform::Engine::World::FindObjectOfType<ScPlayLevel>();
        ASSERT_TRUE(play);
        ASSERT_EQ(play->chosenLevelId, "Ch1Segment");
        ASSERT_EQ(BT_Level::m_DLevelState.at("Ch1Segment"), LvState::Open) << "counted open by the play scene";

        play->OnButtonBackClicked(true);
        Frames(10);
        ASSERT_NE(ScWorldMap::Instance(), nullptr) << "back on the map";
        EXPECT_EQ(Icons(0).at(0)->m_State, LvState::Finished);
        EXPECT_TRUE(Platform::Engine::World::FindObjectsOfType<FX_WinPoint>().empty()) << "nothing was won";
    }
}

// The unlocked floor's cloud must move off to one side while the cloud of a floor that stays
// closed keeps still. The numbers differ by one: the cloud of floor 1 is "CloudChap_1", but its
// point to flee from is "Spread_2".
TEST_F(WorldMapTest, TheCloudOfAFloorBeingUnlockedFleesTheFloorsSide)
{
    ScWorldMap::GoToChapter = 0;
    ScWorldMap::JustFinishChapter = true;
    OpenMap([this](PlayerStatus& player) { WinAll(*Chapter(player, "Chapter1")); });
    auto cloud = Platform::Engine::World::Find("CloudChap_1");
    ASSERT_TRUE(cloud);
    auto piece = cloud->transform().Find("Cloud")->gameObject()->GetComponent<CloudScript>();
    ASSERT_TRUE(piece);
    const auto spread = Platform::Engine::World::Find("Spread_2")->transform().position();
    EXPECT_FLOAT_EQ(piece->Dispersion.x, spread.x);
    EXPECT_FLOAT_EQ(piece->Dispersion.y, spread.y);
    const float x = piece->transform().position().x;
    // One second, well inside the 2 s wait before the glide, so the cloud leaves first. It must
    // have gone more than 10 units to the left by then.
    Frames(50, kFrame);
    EXPECT_LT(piece->transform().position().x, x - 10.0f) << "away from the floor's right side";
    // A floor still closed keeps its cloud where it is.
    auto still = Platform::Engine::World::Find("CloudChap_2")->transform().Find("Cloud");
    const float before = still->position().x;
    Frames(10, kFrame);
    EXPECT_FLOAT_EQ(still->position().x, before);
}

// Moves the weather on by shifting the start of its round into the past rather than by running a
// minute of frames.
TEST_F(WorldMapTest, TheRainShowsOnlyWhileItRainsAndItsStreaksScroll)
{
    OpenMap();
    auto ambience = Audio::AudioAmbientManager::Instance();
    ASSERT_TRUE(ambience);
    // The rain hangs under the camera, so it stays in view on every floor. The pointer remains
    // good for the whole test because the scene is not reloaded.
    auto* rain = Platform::Render::Camera::main()->transform().Find("Rain");
    ASSERT_NE(rain, nullptr);
    EXPECT_FALSE(rain->gameObject()->activeSelf()) << "in the morning";
    // The round moved on past the morning and the midday: one state a frame.
    auto& weather = ambience->GetAmbientMeteoTimeline();
    // Makes the round appear 61 s old, which falls in the rain. One state is passed in a frame, so
    // three frames are enough to go through the midday to the rain; a single frame would stop
    // short.
    weather.startTime = Platform::Core::Time::time() - 61.0f;
    Frames(3, kFrame);
    ASSERT_EQ(weather.state, Audio::AmbientMeteoTimeline::MeteoState::Rain);
    EXPECT_TRUE(rain->gameObject()->activeSelf());
    const auto material = rain->gameObject()->GetComponent<Platform::Render::MeshRenderer>()->material();
    const auto offset = material->mainTextureOffset();
    Frames(10, kFrame);
    // The streaks move by shifting the texture, not the object, so the offset is what has to grow.
    EXPECT_GT(material->mainTextureOffset().y, offset.y);
    // Its tint settles on the rain's half grey once the first blend is over.
    Frames(110, kFrame);
    ExpectColour(material->GetColor("_TintColor"), HSVEffect::UseColor(128, 128, 128, 128));
    // With 91 s gone the round is past the rain, and the object must be switched off again.
    weather.startTime = Platform::Core::Time::time() - 91.0f;
    Frames(3, kFrame);
    EXPECT_FALSE(rain->gameObject()->activeSelf()) << "in the evening";
}

// Builds the map three times with one progress: not finished, finished, and finished with the last
// chapter just completed. The third must show the plain sky again although the finished flag is
// still set.
TEST_F(WorldMapTest, AFinishedGameTurnsTheSkyFullBlueExceptRightAfterItsLastChapter)
{
    OpenMap([this](PlayerStatus& player) {
        WinAll(*Chapter(player, "Chapter1"));
        ScWorldMap::RecordPartyDone(1);
    });
    // Looks the sky up at each call, because a reload makes a new object and a kept pointer would
    // show the old one.
    const auto sky = [] {
        return Platform::Engine::World::Find("BG")
            ->GetComponent<Platform::Render::MeshRenderer>()
            ->material()
            ->mainTexture();
    };
    const auto reload = [this] {
        Platform::Engine::SceneManager::LoadScene(ScWorldMap::SceneName);
        Frames(2, kFrame);
    };
    // The comparison is with what Load gives for the path, so it relies on the map's sky and a
    // second load of the same path comparing equal.
    const auto plain = Platform::Render::Texture::Load("Images/WorldMap/Decor/Sky");
    const auto blue = Platform::Render::Texture::Load("Images/WorldMap/Decor/SkyFullBlue");
    EXPECT_EQ(sky(), plain) << "a game not finished";
    Progress().Status()->SetIsGameFinished(true);
    reload();
    EXPECT_EQ(sky(), blue) << "a finished game";
    // Chapter index 4 is the last of the five. Both statics are needed, as a floor number alone
    // would only choose where the map opens.
    ScWorldMap::GoToChapter = 4;
    ScWorldMap::JustFinishChapter = true;
    reload();
    EXPECT_EQ(sky(), plain) << "right after the last chapter";
}

} // namespace
} // namespace Mirabon::Zovudedu::Scenes

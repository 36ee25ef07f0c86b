/*
 * Runs walls through a hand-stepped loop and checks them by their lists, creature positions,
 * elapsed game time and rendered pixels. The fixture holds a camera that draws into a small
 * texture and one complete wall; MakeWall supplies further walls for the test that spoils them.
 * Seeding Random just before an intro fixes the wall it builds. An intro builds its wall before
 * the first frame passes, so several tests read the lists or the log without stepping.
 */
#include "libs/transitions/glimpwall/GlimpTransitioner.h"

#include "libs/transitions/glimpwall/FillScreen.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderPipeline.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Texture.h"
#include "platform/screen/Screen.h"
#include "platform/testing/TestLoop.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

using namespace Mirabon::Transitions::GlimpWall;
using Platform::Async::Task;
using Platform::Core::Color32;
using Platform::Core::Random;
using Platform::Engine::GameObject;
using Platform::Render::Camera;
using Platform::Render::RenderTexture;
using Platform::Render::Texture;
using Platform::Testing::LogCapture;
using Platform::Testing::TestLoop;

namespace {

// Divides the wall's times evenly: a slide of 0.15 s is 12 frames and the delay between columns,
// 0.0375 s, is 3.
constexpr double kFrame = 0.0125;
// The same blue as the camera's background colour, in bytes, so that uncovered pixels can be
// counted by exact comparison.
const Color32 kBackground{0, 0, 255, 255};

void BuildCreature(GameObject& go)
{
    // The renderer sits on a child because the wall scales and lifts the renderer's transform but
    // slides the creature's own.
    auto body = GameObject::Create("Body", &go.transform());
    body->AddComponent<Platform::Render::MeshFilter>()->SetSharedMesh(Platform::Render::Mesh::Quad());
    body->AddComponent<Platform::Render::MeshRenderer>()->SetSharedMaterial(
        std::make_shared<Platform::Render::Material>("Unlit/Transparent"));
}

// The loop is declared first and so destroyed last, after the wall, the camera and the picture.
struct GlimpWallTest : ::testing::Test {
    TestLoop loop;
    // 160 by 90 is 16:9. With a half-height of 5 the view is 10 units high, so one unit is 9
    // pixels.
    std::shared_ptr<RenderTexture> picture = RenderTexture::Create(160, 90, 16, Platform::Render::FilterMode::Point);
    std::shared_ptr<Camera> cam;
    std::shared_ptr<GlimpTransitioner> wall;

    GlimpWallTest()
    {
        // Makes the loop's steps render as well, which the pixel counts need.
        loop.loop().AddClient(&Platform::Render::RenderPipeline::Instance());
        auto camObject = GameObject::Create("WallCam");
        camObject->transform().SetPosition({0, 0, -10});
        cam = camObject->AddComponent<Camera>();
        cam->SetOrthographicSize(5);
        cam->SetTargetTexture(picture);
        cam->SetBackgroundColor({0, 0, 1, 1});
        wall = MakeWall();
    }
    // Each call makes a separate wall on the shared camera, so a test can spoil one and leave the
    // fixture's own intact.
    std::shared_ptr<GlimpTransitioner> MakeWall() const
    {
        auto wallObject = GameObject::Create("Wall");
        auto made = wallObject->AddComponent<GlimpTransitioner>();
        made->cam = cam;
        made->root = GameObject::Create("Nums", &wallObject->transform());
        made->numTemplate = BuildCreature;
        // The wall needs the first nine pictures; the tenth is more than its columns use.
        for (int v = 1; v <= 10; ++v) {
            char path[64];
            std::snprintf(path, sizeof path, "Transitions/GlimpWall/Num%02d", v);
            made->numTextures.push_back(Texture::Load(path));
        }
        return made;
    }
    ~GlimpWallTest() override
    {
        loop.loop().RemoveClient(&Platform::Render::RenderPipeline::Instance());
        RenderTexture::SetActive(nullptr);
    }

    // Steps until the task ends; the game time it took.
    double Run(const Task<>& task)
    {
        const double start = Platform::Core::Time::timeAsDouble();
        // The limit of 400 steps, 5 s of game time, keeps a task that never ends from hanging the
        // test. A full intro takes about 70 steps.
        for (int i = 0; i < 400 && !task.IsCompleted(); ++i) {
            loop.Step(kFrame);
        }
        EXPECT_TRUE(task.IsCompletedSuccessfully());
        return Platform::Core::Time::timeAsDouble() - start;
    }
    int CountPixels(Color32 colour) const
    {
        int n = 0;
        for (const auto& p : picture->ReadAll()) {
            n += p == colour;
        }
        return n;
    }
    int Children() const { return static_cast<int>(wall->root->transform().children().size()); }
};

// The seed whose first two draws give the wall's start value and direction.
unsigned SeedFor(int start, bool up)
{
    // Draws in the same order as CreateList, the direction before the start value; otherwise the
    // seed would not give the wanted wall. The search starts at 1, so 0 can mean that none was
    // found. The draws use up the state, so the caller must seed again.
    for (unsigned seed = 1; seed < 100000; ++seed) {
        Random::InitState(seed);
        const bool r = Random::value() >= 0.5f;
        if (Random::Range(1, 10) == start && r == up) {
            return seed;
        }
    }
    return 0;
}

} // namespace

// Follows one wall through its intro, its outro and a second intro, checking time, values,
// positions and pixels.
TEST_F(GlimpWallTest, AWallOfTwentyColumnsCoversTheScreenAndTheOutroUncoversIt)
{
    loop.Step(kFrame);
    // Makes the run repeatable. The checks below do not depend on the particular values this seed
    // gives.
    Random::InitState(44);
    ASSERT_EQ(GlimpTransitioner::ColumnCount(5, 16.0f / 9.0f), 20);
    const double intro = Run(wall->Intro({}));
    ASSERT_EQ(wall->numsDown.size(), 20u);
    ASSERT_EQ(wall->numsUp.size(), 20u);
    // The waits cannot end early, apart from rounding, but each may run on to the next frame,
    // hence the upper bound two frames later.
    EXPECT_GE(intro, 0.8625 - 1e-6) << "0.0375 x 19 + 0.15 seconds";
    EXPECT_LE(intro, 0.8625 + 2 * kFrame);
    int previous = 0;
    for (int i = 0; i < 20; ++i) {
        SCOPED_TRACE(i);
        const int down = wall->numsDownValues[static_cast<size_t>(i)].second;
        const int up = wall->numsUpValues[static_cast<size_t>(i)].second;
        EXPECT_EQ(down + up, 10);
        EXPECT_GE(down, 1);
        EXPECT_LE(down, 9);
        if (i > 0) {
            EXPECT_EQ(std::abs(down - previous), 1) << "a random walk of single steps";
        }
        previous = down;
        const auto bottom = wall->numsDown[static_cast<size_t>(i)]->transform().localPosition();
        const auto top = wall->numsUp[static_cast<size_t>(i)]->transform().localPosition();
        // Half of 20 columns lie left of x = 0, so column 0 stands at -10 and column 19 at 9.
        EXPECT_FLOAT_EQ(bottom.x, static_cast<float>(i - 10));
        EXPECT_FLOAT_EQ(bottom.y, -5.0f);
        // A top creature of value 7 has its lower edge at 5 - 7 = -2, where a bottom one of value
        // 3, standing at -5, ends.
        EXPECT_FLOAT_EQ(top.y, 5.0f - static_cast<float>(up)) << "they meet at " << down - 5;
    }
    // One more frame, so that the picture shows the creatures at their final places before it is
    // read.
    loop.Step(kFrame);
    EXPECT_EQ(CountPixels(kBackground), 0) << "every pixel of the view is covered";
    EXPECT_EQ(wall->root->transform().position().z, -9.5f) << "just in front of the camera";

    const double outro = Run(wall->Outro({}));
    EXPECT_NEAR(outro, 0.8625, 2 * kFrame);
    loop.Step(kFrame);
    EXPECT_EQ(CountPixels(kBackground), 160 * 90) << "uncovered";
    // Two creatures for each of the 20 columns.
    EXPECT_EQ(Children(), 40) << "the creatures stay until the next wall";

    Run(wall->Intro({}));
    // Had the old creatures stayed, there would be 80.
    EXPECT_EQ(Children(), 40) << "a new wall replaces the old one";
}

// The callback records the top creature's position at the moment of the call, which a check after
// the intro could not show.
TEST_F(GlimpWallTest, EachColumnMeetingInTheIntroRaisesTheSceneDataEventOnce)
{
    loop.Step(kFrame);
    Random::InitState(44);
    struct Met {
        int value;
        Platform::Core::Vector3 at;
        bool topArrived;
    };
    std::vector<Met> met;
    wall->onColumnMet = [&met](GlimpTransitioner& self, int value, Platform::Core::Vector3 at) {
        // Columns report from left to right, so the number of earlier calls is the index of this
        // column.
        const auto i = met.size();
        const float topY = self.numsUp[i]->transform().localPosition().y;
        // Exact comparison works because the slide ends by writing the target itself, which comes
        // from the same GetShowY call.
        met.push_back({value, at, topY == self.GetShowY(10 - value, false)});
    };
    Run(wall->Intro({}));
    ASSERT_EQ(met.size(), 20u) << "one per column";
    // The camera stands still, so the root is where it was during the calls.
    const auto rootAt = wall->root->transform().position();
    for (std::size_t i = 0; i < met.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(met[i].value, wall->numsDownValues[i].second) << "the bottom creature's value, left to right";
        EXPECT_TRUE(met[i].topArrived) << "raised once the creatures have met";
        EXPECT_FLOAT_EQ(met[i].at.x, rootAt.x + static_cast<float>(static_cast<int>(i) - 10));
        // The bottom creature's top edge: it stands 5 below the root, so value 3 touches at 2
        // below it.
        EXPECT_FLOAT_EQ(met[i].at.y, rootAt.y - 5.0f + static_cast<float>(met[i].value)) << "where they touch";
    }
    Run(wall->Outro({}));
    EXPECT_EQ(met.size(), 20u) << "the outro raises nothing";
}

TEST_F(GlimpWallTest, TheWalkBouncesOffOneAndNine)
{
    // The drawn start value and direction, and the value expected in the first column, which is
    // already one step on from the start.
    struct Case {
        int start;
        bool up;
        int first;
    };
    // At 9 and 1 the drawn direction has no effect, as the walk can only turn back. From 5 it
    // decides between 6 and 4.
    for (const Case c : {Case{9, true, 8}, Case{9, false, 8}, Case{1, true, 2}, Case{1, false, 2}, Case{5, true, 6},
                         Case{5, false, 4}}) {
        SCOPED_TRACE(std::to_string(c.start) + (c.up ? " up" : " down"));
        const unsigned seed = SeedFor(c.start, c.up);
        ASSERT_NE(seed, 0u);
        // SeedFor has used up the draws it tried, so the state is set again right before the
        // intro.
        Random::InitState(seed);
        Task<> intro = wall->Intro({});
        // No frame has passed yet: the routine builds the wall before its first wait.
        ASSERT_FALSE(wall->numsDownValues.empty());
        EXPECT_EQ(wall->numsDownValues.front().second, c.first);
        // Finishes the slides before the next case replaces the wall.
        Run(intro);
    }
}

TEST_F(GlimpWallTest, PortraitWidensTheWallAndAnEmptyViewBuildsNone)
{
    // The longer half-extent is 5 / 0.5 = 10, which gives 2 x 10 + 2 = 22 columns.
    EXPECT_EQ(GlimpTransitioner::ColumnCount(5, 0.5f), 22) << "a = s / aspect = 10";
    EXPECT_EQ(GlimpTransitioner::ColumnCount(5, 0.0f), 0);
    EXPECT_EQ(GlimpTransitioner::ColumnCount(0, 1.5f), 0);
    cam->SetTargetTexture(nullptr); // the screen's size
    // The screen's size is kept and put back at the end, since it is shared beyond this fixture.
    const int w = Platform::Screen::Screen::width();
    const int h = Platform::Screen::Screen::height();
    // One case without width and one without height; either alone must prevent the wall.
    for (const auto& [width, height] : {std::pair{0, 240}, std::pair{320, 0}}) {
        Platform::Screen::Screen::SetSize(width, height);
        Task<> intro = wall->Intro({});
        EXPECT_TRUE(intro.IsCompletedSuccessfully()) << "ends at once";
        EXPECT_EQ(Children(), 0);
        Task<> outro = wall->Outro({});
        EXPECT_TRUE(outro.IsCompletedSuccessfully());
    }
    Platform::Screen::Screen::SetSize(w, h);
}

// Spoils one part at a time. The outro is run as well, since it must end at once when no wall was
// built.
TEST_F(GlimpWallTest, AWallWithoutItsPartsLogsAnErrorAndKeepsNoCreature)
{
    struct Case {
        const char* what;
        void (*spoil)(GlimpTransitioner&);
    };
    // The missing picture is that of value 5. The walk turns only at 1 and 9, so it reaches 5
    // within eight columns from any start, and the case fails the build whatever the random state.
    // That case and the one without a renderer break off inside CreateNums; the others stop before
    // a creature is made.
    const Case cases[] = {
        {"eight pictures", [](GlimpTransitioner& w) { w.numTextures.resize(8); }},
        {"a missing picture", [](GlimpTransitioner& w) { w.numTextures[4] = nullptr; }},
        {"no camera", [](GlimpTransitioner& w) { w.cam = nullptr; }},
        {"no root", [](GlimpTransitioner& w) { w.root = nullptr; }},
        {"no template", [](GlimpTransitioner& w) { w.numTemplate = nullptr; }},
        {"a template without renderer", [](GlimpTransitioner& w) { w.numTemplate = [](GameObject&) {}; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto spoilt = MakeWall();
        // Taken before the spoiling, because one case clears the wall's own pointer and the
        // children are still checked through this one.
        const auto root = spoilt->root;
        c.spoil(*spoilt);
        LogCapture log;
        Task<> intro = spoilt->Intro({});
        // True without a step: a failed build ends the routine before it waits.
        EXPECT_TRUE(intro.IsCompletedSuccessfully()) << "the intro ends";
        EXPECT_TRUE(log.Contains("cannot be built"));
        EXPECT_TRUE(root->transform().children().empty()) << "the creatures made are destroyed";
        EXPECT_TRUE(spoilt->numsDown.empty());
        Task<> outro = spoilt->Outro({});
        EXPECT_TRUE(outro.IsCompletedSuccessfully());
    }
}

TEST_F(GlimpWallTest, ReactionSoundsAndTheirMisses)
{
    const auto& sounds = GlimpTransitioner::GlimpReactionSounds();
    // The sum of the counts per value, 9 + 4 + 4 + 5 + 3 + 5 + 6 + 4 + 8 + 6 = 54.
    size_t total = 0;
    for (const auto& [value, paths] : sounds) {
        total += paths.size();
        for (const auto& path : paths) {
            EXPECT_TRUE(Platform::Engine::Resources::FindFile(path, Platform::Engine::AssetKind::Sound)) << path;
        }
    }
    EXPECT_EQ(total, 54u);
    EXPECT_EQ(sounds.at(10).back(), "Sounds/GLIMP 10_REAC 06");

    ASSERT_TRUE(Platform::Audio::AudioSystem::Init());
    {
        LogCapture log;
        // MakeWall sets no clip for this sound, so the call only warns.
        wall->PlaySound();
        EXPECT_TRUE(log.Contains("m_GlimpTogetherSound not defined"));
        // 11 lies just past the table's last value. The position has a y of its own so that the
        // check below can tell it was passed on.
        wall->PlaySound(11, {2, 3, 0});
        EXPECT_TRUE(log.Contains("11 doesn't exist. Using 1"));
        EXPECT_GE(Platform::Audio::AudioSource::PlayingOneShots(), 1u) << "value 1 plays instead";
        EXPECT_FLOAT_EQ(Platform::Audio::AudioSource::LastOneShotPosition().y, 3.0f);
        GlimpTransitioner::PlaySound("Sounds/Nope", {}, 0.1f);
        EXPECT_TRUE(log.Contains("Sounds/Nope : does not exist"));
    }
    Platform::Audio::AudioSystem::Shutdown();
}

TEST_F(GlimpWallTest, FillScreenScalesAQuadToTheView)
{
    auto quad = GameObject::Create("Backdrop");
    // A z unlike the other two, to show that filling leaves it alone.
    quad->transform().SetLocalScale({1, 1, 3});
    auto fill = quad->AddComponent<FillScreen>();
    // With the flag on, the main camera would replace the one assigned next.
    fill->m_UseMainCam = false;
    fill->m_Cam = cam;
    cam->SetAspect(2.0f);
    // Half-height 5 and aspect 2 give 2 x 5 x 2 = 20 wide and 2 x 5 = 10 high.
    fill->FillScreen_LL();
    EXPECT_FLOAT_EQ(quad->transform().localScale().x, 20.0f);
    EXPECT_FLOAT_EQ(quad->transform().localScale().y, 10.0f);
    EXPECT_FLOAT_EQ(quad->transform().localScale().z, 3.0f) << "z is kept";

    auto parent = GameObject::Create("Parent");
    parent->transform().SetLocalScale({2, 4, 1});
    quad->transform().SetParent(&parent->transform(), false);
    fill->m_Factor = 2.0f;
    // The factor doubles the view to 40 by 20, and the parent's scale of 2 and 4 divides that to
    // 20 by 5.
    fill->Fill();
    EXPECT_FLOAT_EQ(quad->transform().localScale().x, 20.0f) << "40 world units under a parent twice as wide";
    EXPECT_FLOAT_EQ(quad->transform().localScale().y, 5.0f);

    // At the picture's own ratio (4:1), narrowed by aspect squared on a portrait view.
    fill->m_KeepRatio = true;
    fill->m_Factor = 1.0f;
    // The quad has no renderer to take a material from, so one is assigned.
    fill->m_Mat = std::make_shared<Platform::Render::Material>("Unlit/Transparent");
    fill->m_Mat->SetMainTexture(Texture::Create(4, 1));
    cam->SetAspect(0.5f);
    // The 4:1 picture starts at 40 by 10, and aspect 0.5 squared scales both sides by 0.25.
    fill->Fill();
    EXPECT_FLOAT_EQ(quad->transform().localScale().y, 2.5f);
    EXPECT_FLOAT_EQ(quad->transform().localScale().x, 10.0f);
    cam->ResetAspect();
}

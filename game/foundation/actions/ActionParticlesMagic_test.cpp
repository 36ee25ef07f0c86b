/*
 * Runs the sparkle action in a real frame loop, with a manager stepped from a component and a
 * camera set so that pixels and world units match. The tests compare positions on the board, in
 * pixels and in the world at chosen times, and one reads the rendered picture back. Others follow
 * the object's life: hidden, ended by a group, aborted, sharing its material, or given a path
 * without length. The fixture resets the screen, the world and the zoom, which outlive a single
 * test.
 */
#include "game/foundation/actions/ActionParticlesMagic.h"

#include "game/foundation/actions/ActionManager.h"
#include "game/foundation/actions/ActionParallel.h"
#include "game/foundation/utilities/GUIUtility.h"

#include "platform/core/Time.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Texture.h"
#include "platform/render/ParticleSystem.h"
#include "platform/screen/Screen.h"
#include "platform/testing/TestLoop.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using namespace Mirabon::Zovudedu::Actions;
using Mirabon::Zovudedu::Utilities::GUIUtility;
using Platform::Core::Time;
using Platform::Core::Vector2;
using Platform::Engine::GameObject;
using Platform::Engine::World;
using Platform::Render::ParticleSystem;

// Steps its timeline from inside the frame loop, as the board does.
struct TimelineOwner : Platform::Engine::Component {
    ActionManager actions;
    void Update() override { actions.Update(); }
};

struct Sparkle : ::testing::Test {
    Sparkle()
    {
        Platform::Screen::Screen::SetSize(1024, 768);
        GUIUtility::ResetToFirstUse();
        // One world unit per pixel, world (0, 0) at the bottom left, y up.
        auto cam = GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->transform().SetPosition({512, 384, -10});
        camera = cam->AddComponent<Platform::Render::Camera>();
        camera->SetOrthographic(true);
        // Half of the 768 pixel height, which makes one unit equal one pixel.
        camera->SetOrthographicSize(384);
        owner = GameObject::Create("Board")->AddComponent<TimelineOwner>();
        loop.Step(0.0);
    }
    ~Sparkle() override
    {
        owner.reset();
        World::Reset();
        GUIUtility::ResetToFirstUse();
        Platform::Screen::Screen::Reset();
    }

    // The board path (100, 100) -> (130, 100) -> (130, 140): legs of 30 and 40,
    // handed over in pixels under the current zoom.
    static std::shared_ptr<std::vector<Vector2>> Path()
    {
        auto p = std::make_shared<std::vector<Vector2>>();
        for (Vector2 b : {Vector2{100, 100}, Vector2{130, 100}, Vector2{130, 140}}) {
            // StartAction converts pixels back to board coordinates, so the tests can expect plain
            // board numbers under any zoom, provided the zoom is set before this call.
            p->push_back(GUIUtility::AdaptRealToScreen(b));
        }
        return p;
    }
    // Runs frames until the frame clock reads that many seconds after the start.
    void RunTo(float start, float seconds)
    {
        // Frames last 0.125 s, so targets that are multiples of it are met without overshoot. The
        // small margin keeps a rounding error from adding one more frame.
        while (Time::time() - start < seconds - 1e-6f) {
            loop.Step(0.125);
        }
    }
    static void ExpectNear(Vector2 a, Vector2 b, float tolerance = 1e-3f)
    {
        EXPECT_NEAR(a.x, b.x, tolerance);
        EXPECT_NEAR(a.y, b.y, tolerance);
    }

    Platform::Testing::TestLoop loop;
    std::shared_ptr<Platform::Render::Camera> camera;
    std::shared_ptr<TimelineOwner> owner;
};

TEST_F(Sparkle, TravelsItsPathAtAnEvenSpeedAndFollowsTheBoardZoom)
{
    // Must come before Path(), which converts with the zoom in force at that moment.
    GUIUtility::zoomFactor = 2.0f;
    GUIUtility::zoomPosition = {120, 110};
    const auto path = Path();
    auto sparkle = std::make_shared<ActionParticlesMagic>(path, 7.0f);
    owner->actions.Add(sparkle);
    const float start = sparkle->startTime;

    ASSERT_EQ(path->size(), 3u);
    // The test still holds the list it handed over, and adding the action has started it, so the
    // converted points show up here.
    ExpectNear((*path)[0], {100, 100});
    ExpectNear((*path)[2], {130, 140});
    // The legs add up to 30 + 40 = 70, covered in 7 s: speed 10, with the corner due at 3 s and
    // the end at 7 s.
    EXPECT_NEAR(sparkle->speed, 10.0f, 1e-3f);
    ASSERT_EQ(sparkle->times.size(), 3u);
    EXPECT_EQ(sparkle->times[0], 0.0f);
    EXPECT_NEAR(sparkle->times[1], 3.0f, 1e-3f);
    EXPECT_NEAR(sparkle->times[2], 7.0f, 1e-3f);

    const auto go = sparkle->gameObject;
    ASSERT_TRUE(go);
    EXPECT_EQ(go->name(), "PoudredOr");
    EXPECT_EQ(go->layer(), 10);
    const auto system = go->GetComponent<ParticleSystem>();
    ASSERT_TRUE(system);
    EXPECT_TRUE(system->emissionEnabled());
    ASSERT_TRUE(system->sharedMaterial());
    const auto texture = system->sharedMaterial()->mainTexture();
    ASSERT_TRUE(texture) << "the sparkle picture is found";
    EXPECT_GT(texture->width(), 1);

    // 1.5 s at speed 10 is 15 along the first leg, from x = 100 to 115.
    RunTo(start, 1.5f);
    ExpectNear(sparkle->GetRealPos(), {115, 100}, 0.01f);
    const Vector2 pixels = GUIUtility::AdaptRealToScreen(Vector2{115, 100});
    ExpectNear(sparkle->GetScreenPos(), pixels, 0.02f);
    EXPECT_NEAR(go->transform().position().x, pixels.x, 0.05f) << "one world unit per pixel";
    // Pixel rows count down from the top of the 768 high screen and world y counts up from the
    // bottom.
    EXPECT_NEAR(go->transform().position().y, 768.0f - pixels.y, 0.05f) << "world y grows upwards";

    GUIUtility::zoomFactor = 1.0f; // the player zooms out: the sparkle stays on its board point
    RunTo(start, 3.0f);
    // At 3 s the step moves on to the second leg with a fraction of 0, which yields the corner
    // point itself.
    EXPECT_EQ(sparkle->GetRealPos().x, (*path)[1].x) << "exactly at the corner";
    EXPECT_EQ(sparkle->GetRealPos().y, (*path)[1].y);
    // The step before was at 2.875 s, 28.75 along the first leg.
    ExpectNear(sparkle->GetRealPosPrec(), {128.75f, 100}, 0.01f); // where the step before left it
    const Vector2 corner = GUIUtility::AdaptRealToScreen((*path)[1]);
    EXPECT_NEAR(go->transform().position().x, corner.x, 0.05f);

    RunTo(start, 5.0f);
    ExpectNear(sparkle->GetRealPos(), {130, 120}, 0.01f);
    RunTo(start, 6.875f);
    // 3.875 s after the corner at speed 10 is 38.75 up the second leg, so y is 138.75.
    ExpectNear(sparkle->GetRealPos(), {130, 138.75f}, 0.01f);
    loop.Step(0.25); // 7.125 s: past the end, it lands on the end all the same
    EXPECT_EQ(sparkle->GetRealPos().x, (*path)[2].x);
    EXPECT_EQ(sparkle->GetRealPos().y, (*path)[2].y);
    ExpectNear(sparkle->GetRealPosPrec(), {130, 138.75f}, 0.01f);
    EXPECT_FALSE(sparkle->doAction);
    // The landing step returned true, so the manager still lists the action and the emitter is
    // still running.
    EXPECT_EQ(owner->actions.GetNbAction(), 1);
    EXPECT_TRUE(system->emissionEnabled());
    loop.Step(0.125); // ends at the step after
    EXPECT_EQ(owner->actions.GetNbAction(), 0);
    EXPECT_FALSE(system->emissionEnabled()) << "emission off; the particles fade";
    EXPECT_FALSE(go->IsDestroyed());

    // Ten frames of 0.125 s make 1.25 s, longer than the 0.8 s the object waits before it is
    // destroyed.
    loop.Steps(10, 0.125);
    EXPECT_TRUE(go->IsDestroyed()) << "the spent object goes once its last particles are gone";
}

TEST_F(Sparkle, SeenInPixelsWhereItIsOnTheBoard)
{
    auto target = Platform::Render::RenderTexture::Create(1024, 768, 0, Platform::Render::FilterMode::Point);
    camera->SetTargetTexture(target);
    // Brightest pixel of the square of half side 6 about a GUI pixel (y down).
    auto glow = [&](Vector2 at) {
        Platform::Core::Color32 best{0, 0, 0, 0};
        for (int dy = -6; dy <= 6; ++dy) {
            for (int dx = -6; dx <= 6; ++dx) {
                // The rows of the target count from the bottom, so row y from the top is 767 - y.
                const auto c = target->GetPixel32(static_cast<int>(at.x) + dx, 767 - static_cast<int>(at.y) - dy);
                if (c.r + c.g + c.b > best.r + best.g + best.b) {
                    best = c;
                }
            }
        }
        return best;
    };
    auto path = std::make_shared<std::vector<Vector2>>(std::vector<Vector2>{{200, 300}, {800, 300}});
    auto sparkle = std::make_shared<ActionParticlesMagic>(path, 3.0f);
    owner->actions.Add(sparkle);
    // The path is 600 pixels long and takes 3 s, so half the time covers 300 and x goes from 200
    // to 500.
    loop.Steps(30, 0.05); // 1.5 s: half way
    camera->Render();
    const Vector2 here = sparkle->GetScreenPos();
    EXPECT_NEAR(here.x, 500.0f, 1.0f);
    const auto lit = glow(here);
    EXPECT_GT(lit.r, 120) << "golden sparkles where the sparkle is";
    EXPECT_GT(lit.r, lit.b);
    // The emitter left this point 1.5 s ago and its particles live 0.8 s, so none that it emitted
    // here remain.
    EXPECT_LT(glow({200, 300}).r, 30) << "the start is long left behind";
    // A spot 300 pixels below the path shows that the glow is not simply spread over the whole
    // picture.
    EXPECT_LT(glow({500, 600}).r, 30);
}

TEST_F(Sparkle, HiddenSparkleStaysHiddenWhileItMoves)
{
    auto sparkle = std::make_shared<ActionParticlesMagic>(Path(), 1.0f);
    // No object exists yet, so only the flag is stored, and the start applies it.
    sparkle->SetParticle(false);
    owner->actions.Add(sparkle);
    EXPECT_FALSE(sparkle->gameObject->activeSelf());
    loop.Step(0.25);
    // Each step sets the active state again from the flag, so moving must not bring the object
    // back.
    EXPECT_FALSE(sparkle->gameObject->activeSelf());
    sparkle->SetParticle(true);
    EXPECT_TRUE(sparkle->drawParticle);
    loop.Step(0.25);
    EXPECT_TRUE(sparkle->gameObject->activeSelf());
}

TEST_F(Sparkle, EndWorkRunsOnceInAParallelGroupAndOnAbort)
{
    auto inGroup = std::make_shared<ActionParticlesMagic>(Path(), 0.25f);
    auto group = std::make_shared<ActionParallel>();
    group->AddAction(inGroup);
    owner->actions.Add(group);
    const auto system = inGroup->gameObject->GetComponent<ParticleSystem>();
    // The steps fall at 0.125, 0.25 and 0.375 s. The second lands on the end and still returns
    // true, and the third runs EndWork and returns false, which completes the group as well.
    loop.Steps(3, 0.125);
    EXPECT_FALSE(system->emissionEnabled()) << "it ends itself where the group does not end it";
    EXPECT_EQ(owner->actions.GetNbAction(), 0);

    auto aborted = std::make_shared<ActionParticlesMagic>(Path(), 5.0f);
    owner->actions.Add(aborted);
    loop.Step(0.125);
    aborted->Abort();
    // Checked before the next frame: the abort itself stops the emission, and the manager drops
    // the action in its following pass.
    EXPECT_FALSE(aborted->gameObject->GetComponent<ParticleSystem>()->emissionEnabled());
    loop.Step(0.125);
    EXPECT_EQ(owner->actions.GetNbAction(), 0);
}

TEST_F(Sparkle, SparklesAliveShareTheirLookAndOneChangedKeepsItToItself)
{
    // Adding the action starts it, so its object and particle system exist by the time they are
    // returned.
    const auto start = [this]() {
        auto sparkle = std::make_shared<ActionParticlesMagic>(Path(), 5.0f);
        owner->actions.Add(sparkle);
        return sparkle->gameObject->GetComponent<ParticleSystem>();
    };
    const auto first = start();
    const auto second = start();
    const auto shared = first->sharedMaterial();
    ASSERT_TRUE(shared);
    EXPECT_EQ(second->sharedMaterial(), shared) << "a draw-on makes no material of its own";
    EXPECT_EQ(shared->shaderName(), "Particles/Additive");
    EXPECT_EQ(shared->GetColor("_TintColor"), Platform::Core::Color(1.0f, 0.8f, 0.3f, 0.5f));
    EXPECT_EQ(shared->mainTexture(), Platform::Render::Texture::Load("Skin/Tobrin/TexturePoudre/PoudredOrSparkle"));

    // Asking for material() instead of sharedMaterial() gives this system a copy of its own, so
    // the blue tint stays out of the shared one.
    second->material()->SetColor("_TintColor", Platform::Core::Color(0.0f, 0.0f, 1.0f, 1.0f));
    EXPECT_NE(second->sharedMaterial(), shared);
    EXPECT_EQ(shared->GetColor("_TintColor"), Platform::Core::Color(1.0f, 0.8f, 0.3f, 0.5f))
        << "the others' look stays";
}

TEST_F(Sparkle, PathWithoutLengthEndsAtOnce)
{
    // Two equal points pass the two-point test but give length 0, so both times are 0. The first
    // step goes straight past the only leg and lands on the end, and the second ends the action,
    // hence two frames.
    auto still = std::make_shared<std::vector<Vector2>>(2, Vector2{300, 300});
    auto sparkle = std::make_shared<ActionParticlesMagic>(still, 2.0f);
    owner->actions.Add(sparkle);
    loop.Step(0.125);
    loop.Step(0.125);
    EXPECT_EQ(owner->actions.GetNbAction(), 0);
    EXPECT_EQ(sparkle->times[1], 0.0f);
}

} // namespace

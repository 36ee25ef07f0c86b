// The world map's decorations on scene objects, stepped frame by frame on the
// virtual clock.

#include "game/scenes/worldmap/decorations/BossScript.h"
#include "game/scenes/worldmap/decorations/CloudScript.h"
#include "game/scenes/worldmap/decorations/FX_WinPoint.h"
#include "game/scenes/worldmap/decorations/HSVEffect.h"
#include "game/scenes/worldmap/decorations/MiniShape.h"
#include "game/scenes/worldmap/decorations/ParallaxItem.h"
#include "game/scenes/worldmap/decorations/ScrollUV.h"
#include "game/scenes/worldmap/decorations/VolcanScript.h"

#include "game/foundation/audio/AudioAmbientManager.h"
#include "game/testing/GameState.h"

#include "platform/core/Time.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/testing/TestLoop.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Mirabon::Zovudedu::Scenes {
namespace {

using Platform::Core::Color;
using Platform::Core::Vector3;
using Platform::Engine::GameObject;
using Weather = HSVEffect::Weather;

// Gives each case its own test loop on top of the base fixture's game state. Components start and
// update when the loop is stepped, so a case sets its objects up first and then steps.
class DecorationTest : public Testing::GameStateTest {
protected:
    void SetUp() override
    {
        GameStateTest::SetUp();
        loop = std::make_unique<Platform::Testing::TestLoop>();
    }
    void TearDown() override
    {
        // The loop goes before the base class tears its state down, in the reverse order of SetUp.
        loop.reset();
        GameStateTest::TearDown();
    }
    // An object drawn with its own material, so that tints can be read back.
    static std::shared_ptr<GameObject> Drawn(const std::string& name)
    {
        auto go = GameObject::Create(name);
        go->AddComponent<Platform::Render::MeshRenderer>()->SetMaterial(
            std::make_shared<Platform::Render::Material>("Unlit/Transparent"));
        return go;
    }
    static Color Tint(const std::shared_ptr<GameObject>& go)
    {
        return go->GetComponent<Platform::Render::MeshRenderer>()->material()->GetColor("_TintColor");
    }
    // The loop's first frame has no length: it starts the components.
    void Until(double seconds, double frame = 0.02)
    {
        // The argument is an absolute time on the clock, not a length to wait. A frame is taken
        // only if it still ends by that time, and the 1e-9 absorbs rounding, so that 1.0 is
        // reached and not missed by one frame of 0.02.
        while (Platform::Core::Time::timeAsDouble() + frame <= seconds + 1e-9) {
            loop->Step(frame);
        }
    }
    std::unique_ptr<Platform::Testing::TestLoop> loop;
};

// [SECTION] Weather colours

TEST_F(DecorationTest, ASkyStartingAtMiddayFadesToClearOverTwoSecondsFromTheOverBrightTint)
{
    // HSVEffect finds the ambience through Instance() while it fills its sequence, so both the
    // manager and its state have to be in place before the first step.
    auto ambience = GameObject::Create("Ambience")->AddComponent<Audio::AudioAmbientManager>();
    ambience->GetAmbientMeteoTimeline().state = Weather::Midday;
    auto sky = Drawn("BG");
    auto effect = sky->AddComponent<HSVEffect>();
    effect->FXType = HSVEffectTarget::BG;
    loop->Step(0.02);
    EXPECT_EQ(effect->builds(), 1);

    Until(1.0);
    const Color half = Tint(sky);
    EXPECT_NEAR(half.a, 64.0f, 1.5f);                          // halfway from 128 to 0
    EXPECT_NEAR(half.r, (128.0f + 128.0f / 255.0f) / 2, 1.5f); // and from 128 to 128/255
    Until(2.1);
    // A second sequence is already running at 2.1 s, but it blends from the reached colour to the
    // same colour, so the tint no longer changes.
    EXPECT_NEAR(Tint(sky).a, 0.0f, 1e-4f);
    EXPECT_NEAR(Tint(sky).r, 128.0f / 255.0f, 1e-4f);
    EXPECT_NEAR(effect->LastTargetColor.a, 0.0f, 1e-6f);
    EXPECT_NEAR(effect->m_Last.h, 128.0f / 255.0f, 1e-6f);
    EXPECT_FLOAT_EQ(effect->m_Last.t, 2.0f);
}

// TargetColor is static and gets everything as arguments, so these cases need no scene. A later
// check has to win over an earlier one.
TEST(HSVEffectTarget, LaterChecksOverrideTheWeather)
{
    const Color previous{0.1f, 0.2f, 0.3f, 0.4f};
    const auto c = [](int r, int g, int b, int a) { return HSVEffect::UseColor(r, g, b, a); };
    struct Case {
        const char* what;
        HSVEffectTarget type;
        int weather;
        std::optional<int> floorsBelowTop;
        bool finished;
        Color want;
    };
    // The finished tower is the strictest row: night and the highest floor both ask for 29, 57,
    // 66, yet the finished game's 149, 163, 163 must come out. In the last two rows no check
    // applies, because 7 and -1 are outside the weather table, so the previous colour comes back
    // untouched.
    const Case cases[] = {
        {"tower at night", HSVEffectTarget::Tower, 4, 3, false, c(29, 57, 66, 128)},
        {"tower in the morning", HSVEffectTarget::Tower, 0, std::nullopt, false, c(180, 167, 179, 128)},
        {"tower on the highest floor", HSVEffectTarget::Tower, 0, 0, false, c(29, 57, 66, 128)},
        {"tower of a finished game", HSVEffectTarget::Tower, 4, 0, true, c(149, 163, 163, 128)},
        {"sky in the evening", HSVEffectTarget::BG, 3, 5, false, c(214, 167, 96, 128)},
        {"sky on the second highest floor", HSVEffectTarget::BG, 1, 1, false, c(128, 128, 128, 128)},
        {"sky of a finished game", HSVEffectTarget::BG, 0, 1, true, c(128, 128, 128, 0)},
        {"rain in the rain", HSVEffectTarget::Rain, 2, 4, false, c(128, 128, 128, 128)},
        {"rain at midday", HSVEffectTarget::Rain, 1, 4, false, c(128, 128, 128, 0)},
        {"rain on the highest floor", HSVEffectTarget::Rain, 2, 0, false, c(128, 128, 128, 0)},
        {"unknown weather keeps the last target", HSVEffectTarget::BG, 7, 4, false, previous},
        {"no ambience keeps the last target", HSVEffectTarget::Rain, -1, std::nullopt, false, previous},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        const Color got = HSVEffect::TargetColor(k.type, k.weather, k.floorsBelowTop, k.finished, previous);
        EXPECT_FLOAT_EQ(got.r, k.want.r);
        EXPECT_FLOAT_EQ(got.g, k.want.g);
        EXPECT_FLOAT_EQ(got.b, k.want.b);
        EXPECT_FLOAT_EQ(got.a, k.want.a);
    }
}

// The tint is read without another step, since FadeInFromBlack writes to the material itself.
// LastTargetColor has to change with it, because the next sequence takes its starting colour from
// there.
TEST_F(DecorationTest, FadingInFromBlackSetsTheTintAtOnceAndStartsTheNextBlendThere)
{
    auto floor = Drawn("Floor");
    auto effect = floor->AddComponent<HSVEffect>();
    loop->Step(0.02);
    effect->FadeInFromBlack();
    EXPECT_FLOAT_EQ(Tint(floor).r, 0.05f);
    EXPECT_FLOAT_EQ(Tint(floor).a, 0.5f);
    EXPECT_FLOAT_EQ(effect->LastTargetColor.a, 0.5f);
}

// [SECTION] Looping sequences

TEST_F(DecorationTest, LoopingDecorationsRebuildOnlyOnceTheirSequenceHasEnded)
{
    // The factory returns the base type, so the same checks run on each decoration. The length is
    // that of one loop in seconds; for the hopping shape it is 4 hops of 0.375 s, or 1.5 s.
    struct Case {
        const char* what;
        std::function<std::shared_ptr<LoopedSequence>(GameObject&)> make;
        double length;
    };
    const Case cases[] = {
        {"boss body",
         [](GameObject& go) {
             auto b = go.AddComponent<BossScript>();
             b->m = BossScript::Effect::Body;
             return b;
         },
         4.0},
        {"boss eye",
         [](GameObject& go) {
             auto b = go.AddComponent<BossScript>();
             b->m = BossScript::Effect::Eye;
             return b;
         },
         13.0},
        {"hopping shape", [](GameObject& go) { return go.AddComponent<MiniShape>(); }, 1.5},
        {"weather tint", [](GameObject& go) { return go.AddComponent<HSVEffect>(); }, 2.0},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        // Until works with absolute times, so each case needs a clock that starts again; otherwise
        // the 1.5 s shape would come after the 13 s eye and never be stepped.
        loop = std::make_unique<Platform::Testing::TestLoop>();
        auto go = Drawn(k.what);
        const auto looper = k.make(*go);
        loop->Step(0.02);
        // This copy of the shared pointer keeps the first sequence alive. A later sequence
        // therefore can't be given the same address and pass for the first one.
        const auto first = looper->sequence();
        // Stopping 0.1 s before the end, and later 0.1 s after it, leaves about five frames of
        // margin on each side of the rebuild.
        Until(k.length - 0.1);
        EXPECT_EQ(looper->builds(), 1);
        EXPECT_EQ(looper->sequence(), first);

        // A second step in the same frame moves nothing.
        const Vector3 before = go->transform().localPosition();
        const Color tint = Tint(go);
        looper->Update();
        EXPECT_EQ(go->transform().localPosition(), before);
        EXPECT_FLOAT_EQ(Tint(go).a, tint.a);
        EXPECT_EQ(looper->builds(), 1);

        Until(k.length + 0.1);
        EXPECT_EQ(looper->builds(), 2);
        EXPECT_NE(looper->sequence(), first);
        go.reset();
        loop.reset();
        // Clears the world so that this decoration does not carry over into the next case. After
        // the last case the loop is left null, which the reset in TearDown accepts.
        Platform::Engine::World::Reset();
    }
}

TEST_F(DecorationTest, TheBossEyeHoldsEachLookBeforeComingBack)
{
    auto eye = GameObject::Create("Eye");
    // The effect is chosen before the first step, because Start builds the sequence during that
    // step.
    eye->AddComponent<BossScript>()->m = BossScript::Effect::Eye;
    loop->Step(0.02);
    // Times after the start with the expected local x.
    const std::pair<double, float> marks[] = {{0.5, 0.1f},  {2.0, 0.2f},    {3.5, 0.1f},   {6.0, 0.0f},
                                              {9.5, -0.1f}, {10.75, -0.2f}, {12.0, -0.1f}, {12.96, 0.0f}};
    // The marks must stay in rising order, since Until can only move the clock forward. They
    // follow the eye to 0.2, back to the middle, on to -0.2 and back again; the marks at 0.1 and
    // -0.1 catch it on the way. The last one, at 12.96, still lies inside the 13 s loop.
    for (const auto& [t, x] : marks) {
        SCOPED_TRACE(t);
        Until(t);
        EXPECT_NEAR(eye->transform().localPosition().x, x, 0.02f); // within a frame
        EXPECT_NEAR(eye->transform().localPosition().y, 0.0f, 1e-6f);
    }
}

// [SECTION] Clouds

TEST(CloudStep, DriftsWrapsAndDisperses)
{
    struct Case {
        const char* what;
        Vector3 position, delta, dispersion;
        float dt;
        Vector3 want;
    };
    // Landing exactly on the edge already wraps: 199 + 1 * 25 * 0.04 = 200, which the shift by 200
    // turns into 400, the remainder into 0 and the shift back into -200. With 0.08 s the cloud
    // would reach 201 and comes out at -199, so the distance past the edge is kept.
    const Case cases[] = {
        {"drifts at 25 units a second", {10, 5, 1}, {1, 0.5f, 0}, {}, 0.2f, {15, 7.5f, 1}},
        {"right past 200 comes back at -200", {199, 0, 0}, {1, 0, 0}, {}, 0.04f, {-200, 0, 0}},
        {"further past 200", {199, 0, 0}, {1, 0, 0}, {}, 0.08f, {-199, 0, 0}},
        {"left past -200 comes back at 200", {-199.5f, 0, 0}, {-1, 0, 0}, {}, 0.04f, {199.5f, 0, 0}},
        {"flees the dispersion point at 15 a second", {0, 0, 0}, {1, 0, 0}, {10, 0, 0}, 1.0f, {-15, 0, 0}},
        {"flees diagonally", {0, 0, 0}, {}, {3, 4, 0}, 1.0f, {-9, -12, 0}},
        {"on the dispersion point it stays", {2, 3, 0}, {1, 0, 0}, {2, 3, 0}, 1.0f, {2, 3, 0}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        // In the diagonal case the point (3, 4) is 5 away, which makes the direction (0.6, 0.8).
        // One second covers 0.1 * 150 = 15 units the opposite way, giving (-9, -12).
        const Vector3 got = CloudScript::Step(k.position, k.delta, k.dispersion, k.dt);
        EXPECT_NEAR(got.x, k.want.x, 1e-3f);
        EXPECT_NEAR(got.y, k.want.y, 1e-3f);
        EXPECT_NEAR(got.z, k.want.z, 1e-3f);
    }
}

TEST_F(DecorationTest, ACloudDriftingRightReappearsOnTheLeft)
{
    auto go = GameObject::Create("Cloud");
    go->transform().SetPosition({190, 40, 0});
    go->AddComponent<CloudScript>()->Delta = {1, 0, 0};
    // This first frame has no length, so the cloud is still at 190 when the loop below begins.
    loop->Step(0.1);
    // Holds the last position seen before the wrap. The low start makes the check fail if the
    // cloud is on the left at the very first step, without having drifted to the edge.
    float highest = -1000.0f;
    // Each step adds 25 * 0.1 = 2.5: 192.5, 195, 197.5, and then 200, which wraps. The fifth step
    // leaves room for rounding that stops the fourth just short of the edge.
    for (int i = 0; i < 5; ++i) {
        loop->Step(0.1);
        const float x = go->transform().position().x;
        if (x < 0.0f) {
            EXPECT_GT(highest, 195.0f);
            // The expected place is the unwrapped position less the full width of 400. For i = 3
            // that is 190 + 10 - 400 = -200.
            EXPECT_NEAR(x, -200.0f + (190.0f + 2.5f * static_cast<float>(i + 1) - 200.0f), 1e-3f);
            EXPECT_FLOAT_EQ(go->transform().position().y, 40.0f);
            return;
        }
        highest = x;
    }
    FAIL() << "the cloud never came back";
}

// [SECTION] Parallax, glow, scrolling and score text

TEST_F(DecorationTest, AParallaxLayerWithCoefficientTwoFollowsHalfTheCameraVerticallyOnly)
{
    auto cam = GameObject::Create("Main Camera");
    // ParallaxItem asks for Camera::main() only once, in Start, so the tagged camera has to exist
    // before the first step.
    cam->SetTag("MainCamera");
    cam->AddComponent<Platform::Render::Camera>();
    cam->transform().SetPosition({0, 10, -10});
    auto layer = GameObject::Create("Layer");
    layer->transform().SetPosition({5, 1, 2});
    layer->AddComponent<ParallaxItem>()->ParallaxCoeff = 2.0f;
    loop->Step(0.02);
    // The first update takes the camera's height of 10 as its reference, so the layer does not
    // move yet.
    EXPECT_EQ(layer->transform().position(), (Vector3{5, 1, 2}));
    cam->transform().SetPosition({7, 14, -10});
    loop->Step(0.02);
    // The camera rose by 4, and 4 / 2 lifts the layer from 1 to 3. Its move of 7 to the side
    // changes nothing.
    EXPECT_EQ(layer->transform().position(), (Vector3{5, 3, 2}));
    cam->transform().SetPosition({-3, 8, -10});
    loop->Step(0.02);
    // The shift is measured from the previous frame's height of 14, not from the first one: (8 -
    // 14) / 2 = -3 takes the layer from 3 to 0.
    EXPECT_EQ(layer->transform().position(), (Vector3{5, 0, 2}));
}

TEST_F(DecorationTest, TheGlowPulsesWithTimeAndTheTextureScrollsUntilToggled)
{
    auto glow = Drawn("Volcan");
    glow->GetComponent<Platform::Render::MeshRenderer>()->material()->SetColor("_TintColor", {0.3f, 0.2f, 0.1f, 1});
    glow->AddComponent<VolcanScript>();
    auto water = Drawn("Water");
    auto scroll = water->AddComponent<ScrollUV>();
    loop->Step(0.02);
    // At a time of pi the cosine is -1, so the alpha is -1 * 0.5 + 0.5 = 0, the darkest point of
    // the pulse.
    Until(3.14159265);
    EXPECT_NEAR(Tint(glow).a, 0.0f, 1e-3f);
    EXPECT_FLOAT_EQ(Tint(glow).r, 0.3f);
    const auto offset = water->GetComponent<Platform::Render::MeshRenderer>()->material()->mainTextureOffset();
    // The offset is written in fixed steps and can trail the clock a little; at a speed of 0.25
    // the tolerance of 0.02 allows for 0.08 s.
    EXPECT_NEAR(offset.x, 0.25f * 3.14f, 0.02f);
    EXPECT_NEAR(offset.y, offset.x, 1e-6f);

    scroll->DoActivateTrigger();
    Until(4.0);
    // Exact equality holds here because FixedUpdate returns before it touches the material while
    // scrolling is off.
    EXPECT_EQ(water->GetComponent<Platform::Render::MeshRenderer>()->material()->mainTextureOffset().x, offset.x);
    scroll->DoActivateTrigger();
    Until(4.5);
    // The offset comes from the absolute time, so it catches up after the pause: 0.25 * 4.5 =
    // 1.125, and not the old offset plus half a second of scrolling.
    EXPECT_NEAR(water->GetComponent<Platform::Render::MeshRenderer>()->material()->mainTextureOffset().x, 0.25f * 4.5f,
                0.02f);
}

TEST_F(DecorationTest, TheScoreTextRisesFadesAndGoes)
{
    loop->Step(0.02);
    // The text appears a second into the game, so a rise or fade measured from time zero instead
    // of TimeStart would miss the values below.
    Until(1.0);
    auto go = GameObject::Create("Score");
    go->transform().SetPosition({1, 2, 0});
    go->AddComponent<Platform::Render::TextMesh>()->SetText("+1");
    auto fx = go->AddComponent<FX_WinPoint>();
    loop->Step(0.02);
    // TimeStart can be read only after the step above, in which Start sets it.
    Until(fx->TimeStart + 1.0);
    // Within a frame of the halfway point.
    EXPECT_NEAR(go->transform().position().y, 2.0f + 1.5f, 0.035f);
    // Halfway through the 2 s the progress is 0.5, so the alpha is 1 - 0.5. One frame of 0.02 s
    // changes it by 0.01, just inside the tolerance.
    EXPECT_NEAR(go->GetComponent<Platform::Render::TextMesh>()->color().a, 0.5f, 0.012f);
    std::weak_ptr<GameObject> watched = go;
    // Gives up the test's own reference, so that it doesn't keep the object alive. The component
    // stays reachable through fx, whose TimeStart is read once more below.
    go.reset();
    Until(fx->TimeStart + 2.1);
    const auto left = watched.lock();
    // The object may be freed already, or still be held somewhere and only marked as destroyed;
    // both count as gone.
    EXPECT_TRUE(!left || left->IsDestroyed());
}

} // namespace
} // namespace Mirabon::Zovudedu::Scenes

/*
 * Drives the emitter by calling Simulate with fixed steps, so the results do not depend on frame
 * time. The fixture supplies an emitter with a rate of 10 per second and a lifetime of 0.5 s,
 * which the tests then adjust. Most checks count particles over time; the last one renders a
 * single motionless particle into a texture and reads pixels back.
 */
#include "platform/render/ParticleSystem.h"

#include "platform/core/Random.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/Material.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Texture.h"

#include "platform/testing/PixelColour.h"

#include <gtest/gtest.h>

using namespace Platform::Render;
using Platform::Core::Color;
using Platform::Core::Color32;
using Platform::Core::Rect;
using Platform::Engine::GameObject;
using Platform::Engine::World;

namespace {

struct Particles : ::testing::Test {
    std::shared_ptr<GameObject> go = GameObject::Create("Sparks");
    std::shared_ptr<ParticleSystem> ps;

    Particles()
    {
        // A fixed seed makes the random directions the same in every run.
        Platform::Core::Random::InitState(7);
        ps = go->AddComponent<ParticleSystem>();
        ps->emissionRate = 10.0f;
        ps->startLifetime = 0.5f;
    }
    ~Particles() override { World::Reset(); }

    void Run(float seconds, float step = 0.01f)
    {
        // Rounds to the nearest step count, since a float quotient just under 99 would otherwise
        // lose a step.
        const int n = static_cast<int>(seconds / step + 0.5f);
        for (int i = 0; i < n; ++i) {
            ps->Simulate(step);
        }
    }
};

TEST_F(Particles, SteadyRateKeepsRateTimesLifetimeAlive)
{
    EXPECT_TRUE(ps->isEmitting()) << "plays on awake";
    Run(2.0f);
    // 10 per second living 0.5 s: five alive, give or take the one being born or dying.
    EXPECT_NEAR(ps->particleCount(), 5, 1);
    for (const auto& p : ps->particles()) {
        EXPECT_LT(p.age, p.lifetime);
        EXPECT_NEAR(p.velocity.magnitude(), ps->startSpeed, 1e-4f);
        EXPECT_EQ(p.velocity.z, 0.0f) << "particles stay in the xy plane";
    }
}

TEST_F(Particles, NonLoopingStopsEmittingAfterItsDurationAndParticlesLiveOut)
{
    ps->loop = false;
    ps->duration = 1.0f;
    ps->Play();
    Run(0.99f);
    EXPECT_TRUE(ps->isEmitting());
    // This brings the play to about 1.01 s, just past the duration.
    Run(0.02f);
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_GT(ps->particleCount(), 0) << "the last ones are still flying";
    EXPECT_TRUE(ps->isPlaying());
    // Longer than the 0.5 s lifetime, so even the last particle born has expired.
    Run(0.6f);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isStopped());
}

TEST_F(Particles, OneDurationEmitsRateTimesDurationEvenWithCoarseSteps)
{
    ps->loop = false;
    ps->duration = 1.0f;
    // No particle dies during the run, so the number alive equals the number spawned.
    ps->startLifetime = 100.0f;
    ps->Play();
    Run(1.5f, 0.3f); // the step across the end only emits up to it
    // Steps start at 0, 0.3, 0.6 and 0.9: the first three owe 3 particles each, the fourth only
    // 0.1 s worth, which is 1, and the fifth nothing.
    EXPECT_EQ(ps->particleCount(), 10);
}

TEST_F(Particles, EmissionSwitchAndStop)
{
    ps->SetEmissionEnabled(false);
    EXPECT_FALSE(ps->isEmitting());
    // While the switch is off, Simulate returns before it advances the play time or the debt, so
    // no burst follows when it is turned on again.
    Run(1.0f);
    EXPECT_EQ(ps->particleCount(), 0);

    ps->SetEmissionEnabled(true);
    Run(1.0f);
    ASSERT_GT(ps->particleCount(), 0);
    ps->Stop();
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_GT(ps->particleCount(), 0) << "a plain stop lets the particles live out";
    ps->Stop(true);
    EXPECT_EQ(ps->particleCount(), 0);

    ps->Emit(3);
    EXPECT_EQ(ps->particleCount(), 3) << "an explicit burst works while stopped";
    ps->maxParticles = 4;
    // Three particles are alive and the cap is 4, so only one of these three is spawned.
    ps->Emit(3);
    EXPECT_EQ(ps->particleCount(), 4);
}

TEST_F(Particles, QuadsAreDrawnAtTheParticlesThroughTheMaterial)
{
    auto target = RenderTexture::Create(64, 64, 0, FilterMode::Point);
    // The camera below clears nothing, so the black background has to be laid down here.
    Graphics::Blit(Texture::Black(), target);
    auto camObject = GameObject::Create("Cam");
    camObject->transform().SetPosition({0, 0, -10});
    auto camera = camObject->AddComponent<Camera>();
    // Half the view height is 32 units on a target 64 pixels high: one unit per pixel, with the
    // world origin at pixel 32.
    camera->SetOrthographicSize(32);
    camera->SetTargetTexture(target);
    camera->SetClearFlags(CameraClearFlags::Nothing);
    camObject->SetActive(false);

    // Ending the timed emission leaves the burst as the only source. The particle has no speed and
    // is never simulated, so it stays at (8, 8) with its full alpha.
    ps->Stop();
    ps->startSpeed = 0.0f;
    ps->startSize = 10.0f;
    ps->startLifetime = 10.0f;
    go->transform().SetPosition({8, 8, 0});
    ps->Emit(1);
    auto mat = std::make_shared<Material>("Unlit/Transparent");
    mat->SetMainTexture(Texture::White());
    ps->SetSharedMaterial(mat);
    camera->Render();

    // World (8, 8) is pixel (40, 40); the quad spans 35..44.
    // A white texture with the default start colour, white.
    EXPECT_TRUE(Platform::Testing::ColourNear(target->GetPixel32(40, 40), {255, 255, 255, 255}, 8));
    // A pixel near the quad's corner shows that the size is applied, not just the position.
    EXPECT_TRUE(Platform::Testing::ColourNear(target->GetPixel32(36, 43), {255, 255, 255, 255}, 8));
    EXPECT_EQ(target->GetPixel32(32, 32).r, 0) << "the origin is outside the quad";
    EXPECT_EQ(target->GetPixel32(47, 40).r, 0);
    RenderTexture::SetActive(nullptr);
}

} // namespace

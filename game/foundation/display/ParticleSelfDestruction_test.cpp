#include "game/foundation/display/ParticleSelfDestruction.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/render/ParticleSystem.h"
#include "platform/testing/TestLoop.h"

#include <gtest/gtest.h>

#include <functional>

using Mirabon::Zovudedu::Display::ParticleSelfDestruction;
using Platform::Engine::GameObject;
using Platform::Render::ParticleSystem;

namespace {

// Quarter-second frames keep the time stamps exact: frame k runs at k / 4 s.
struct SelfDestruction : ::testing::Test {
    static constexpr double kFrame = 0.25;
    Platform::Testing::TestLoop loop;
    std::shared_ptr<GameObject> go = GameObject::Create("Burst");

    // Runs frames until the time stamp reaches the end, calling the hook first;
    // answers the stamp of the frame that removed the object, or -1.
    double RunUntil(double end, const std::function<void(double)>& before = {})
    {
        std::weak_ptr<GameObject> watch = go;
        go.reset();
        for (int k = 0; k * kFrame <= end; ++k) {
            const double t = k * kFrame;
            if (before) {
                before(t);
            }
            loop.Step(kFrame);
            if (watch.expired() || watch.lock()->IsDestroyed()) {
                return t;
            }
        }
        return -1.0;
    }
};

TEST_F(SelfDestruction, RemovedInTheFirstFrameMoreThanTheDelayAfterEmissionStopped)
{
    auto ps = go->AddComponent<ParticleSystem>();
    auto sd = go->AddComponent<ParticleSelfDestruction>();
    // The emission is switched off just before the frame at 5 s.
    const double removed = RunUntil(20.0, [&](double t) {
        if (t == 5.0) {
            ps->Stop();
        }
    });
    EXPECT_EQ(removed, 7.25) << "7 s is exactly 2 s after the stop, not more";
}

TEST_F(SelfDestruction, EmittingAgainDelaysButDoesNotRestartTheTimer)
{
    auto ps = go->AddComponent<ParticleSystem>();
    go->AddComponent<ParticleSelfDestruction>();
    const double removed = RunUntil(20.0, [&](double t) {
        if (t == 5.0) {
            ps->SetEmissionEnabled(false);
        } else if (t == 6.0) {
            ps->SetEmissionEnabled(true);
        } else if (t == 9.0) {
            ps->SetEmissionEnabled(false);
        }
    });
    EXPECT_EQ(removed, 9.0) << "the first frame with the emission off, timed from 5 s";
}

TEST_F(SelfDestruction, AuthoredDelayAndAnObjectWithoutParticles)
{
    auto sd = go->AddComponent<ParticleSelfDestruction>();
    sd->m_durationAfterEmissionStop = 0.5f;
    // Nothing emits: the timer starts in the first frame.
    EXPECT_EQ(RunUntil(5.0), 0.75);
}

TEST_F(SelfDestruction, NonLoopingEffectRemovesItselfAfterItsDuration)
{
    auto ps = go->AddComponent<ParticleSystem>();
    ps->loop = false;
    ps->duration = 1.0f;
    go->AddComponent<ParticleSelfDestruction>();
    const double removed = RunUntil(10.0);
    // Emission ends after 1 s of frame time; the object goes a little over 2 s later.
    EXPECT_GT(removed, 3.0);
    EXPECT_LE(removed, 3.5);
}

} // namespace

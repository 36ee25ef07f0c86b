// One frame of the world map's party: 20 hopping characters, 5 breathing eyes
// on their routes and one thrown character in flight, stepped as the frame loop
// steps them (the fixed step with its 2D bodies, then the frame step); and the
// body step alone, which must allocate nothing: the run fails when it does.

#include "game/scenes/worldmap/party/PartyActors.h"
#include "game/scenes/worldmap/party/PartyGame.h"

#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/engine/BoxCollider2D.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Physics2D.h"
#include "platform/engine/Rigidbody2D.h"
#include "platform/engine/World.h"
#include "platform/render/Camera.h"
#include "platform/screen/Screen.h"

#include "AllocationCounter.h"
#include "HeadlessBench.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using namespace Mirabon::Zovudedu::Scenes;
using Platform::Core::Time;
using Platform::Core::Vector3;
using Platform::Engine::GameObject;
using Platform::Engine::World;

// Used both to advance the clock in Frame() and as the step length in BM_PartyBodyStep, so both
// benchmarks move the bodies by the same time.
constexpr double kFrame = 1.0 / 60.0;
constexpr int kCharacters = 20;
constexpr int kEyes = 5;

// Builds one character with a 3 by 3 box and a kinematic body. The random coefficient and root
// offset are zeroed, and m_ZPos repeats the z of the position given.
std::shared_ptr<BoucingPotatoes> Character(Vector3 at)
{
    auto object = GameObject::Create("Potatoes");
    object->transform().SetPosition(at);
    object->AddComponent<Platform::Engine::BoxCollider2D>()->SetSize({3.0f, 3.0f});
    object->AddComponent<Platform::Engine::Rigidbody2D>()->isKinematic = true;
    auto bp = object->AddComponent<BoucingPotatoes>();
    bp->m_CanFly = true;
    bp->m_RandCoef = 0.0f;
    bp->m_RootDecal = {};
    bp->m_ZPos = at.z;
    return bp;
}

// Builds the party in the constructor and advances it through Frame(). It works on global state
// (world, time, party statics), so only one should exist at a time; the destructor resets these
// for the next benchmark.
struct PartyFrame {
    PartyFrame()
    {
        Platform::Screen::Screen::SetSize(1024, 768);
        // A fixed seed gives each run the same random sequence.
        Platform::Core::Random::InitState(5);
        // The default member values below are already set here, so the objects are created at time
        // 1.0, frame 0.
        Time::SetForTesting(m_Time, m_Time, 0);
        auto cam = GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->transform().SetPosition({0.0f, 0.0f, -10.0f});
        cam->AddComponent<Platform::Render::Camera>()->SetOrthographicSize(35.1f);
        GameObject::Create("PartyGame")->AddComponent<PartyGame>();
        for (int i = 0; i < kCharacters; ++i) {
            // Two rows of ten, 1.5 apart: i = 0 to 9 stand at x = -31.5 to -18, i = 10 to 19 at x
            // = 28.5 to 42. The z grows by 0.001 each, so no two share a depth.
            Character(
                {static_cast<float>(i % 10) * 1.5f - (i < 10 ? 31.5f : -28.5f), 0.0f, static_cast<float>(i) * 0.001f});
        }
        for (int i = 0; i < kEyes; ++i) {
            auto eye = GameObject::Create("Eye" + std::to_string(1 + i % 2));
            // The five eyes start at x = -26, -13, 0, 13 and 26.
            eye->transform().SetPosition({static_cast<float>(i) * 13.0f - 26.0f, 15.0f, 0.0f});
            auto box = eye->AddComponent<Platform::Engine::BoxCollider2D>();
            box->SetSize({6.0f, 6.0f});
            box->SetIsTrigger(true);
            // Round and round for the whole run, as in the boss party; the others rise away.
            auto route = eye->AddComponent<MonsterEyes>();
            route->isDoingJustCircle = true;
            // Offsets of 0, 72, 144, 216 and 288 spread the five eyes evenly over 360.
            route->coeffOffset = 72.0f * static_cast<float>(i);
        }
        // Must be set before the first Frame(), since Relaunch() dereferences it. It starts
        // kinematic like the others, which makes the first Relaunch() throw it.
        thrown = Character({-30.0f, -20.0f, 0.0f});
        // Five frames run before any measuring, so first-frame work stays out of the figures.
        for (int i = 0; i < 5; ++i) {
            Frame();
        }
        PartyGame::isRunning = true;
    }
    ~PartyFrame()
    {
        World::Reset();
        PartyGame::ResetStatics();
        Time::Reset();
    }
    // The thrown one keeps flying below the eyes: back to its start long before it
    // is far enough to go.
    void Relaunch()
    {
        auto body = thrown->GetComponent<Platform::Engine::Rigidbody2D>();
        const Vector3 at = thrown->transform().position();
        // A kinematic body means it isn't in flight, as before the first throw. Otherwise it is
        // thrown again once it leaves the area: if nothing slows it, 20 units a second covers the
        // 70 units from x = -30 to 40 in about 3.5 seconds, or 210 frames.
        if (body->isKinematic || at.y > 0.0f || at.y < -60.0f || at.x > 40.0f) {
            thrown->m_IsFlying = true;
            thrown->m_IsStarted = false;
            body->isKinematic = false;
            body->gravityScale = 1.0f;
            body->velocity = {20.0f, 15.0f};
            thrown->transform().SetPosition({-30.0f, -20.0f, 0.0f});
        }
    }
    void Frame()
    {
        // Time moves on before anything is stepped, so the first frame sees frame number 1.
        // Relaunch() comes before the fixed step, so the thrown body is in flight whenever the
        // bodies are stepped.
        m_Time += kFrame;
        Time::SetForTesting(m_Time, m_Time, ++m_Frame);
        Relaunch();
        World::Instance().FixedStep();
        World::Instance().Update();
        World::Instance().EndOfFrame();
    }

    double m_Time = 1.0;
    int m_Frame = 0;
    std::shared_ptr<BoucingPotatoes> thrown;
};

void BM_PartyFrame(benchmark::State& state)
{
    PartyFrame party;
    // Read after the party is built, so its setup and first five frames aren't counted.
    const long long before = Bench::AllocationCount();
    long long frames = 0;
    for (auto _ : state) {
        party.Frame();
        ++frames;
    }
    // The fallback to 1 avoids dividing by zero if the loop never ran.
    state.counters["allocs/frame"] =
        static_cast<double>(Bench::AllocationCount() - before) / static_cast<double>(frames > 0 ? frames : 1);
    state.counters["bodies"] = static_cast<double>(Platform::Engine::Physics2D::Instance().BodyCount());
    state.counters["triggers"] = static_cast<double>(Platform::Engine::Physics2D::Instance().TriggerCount());
}
BENCHMARK(BM_PartyFrame)->Unit(benchmark::kMicrosecond);

void BM_PartyBodyStep(benchmark::State& state)
{
    PartyFrame party;
    auto& physics = Platform::Engine::Physics2D::Instance();
    const long long before = Bench::AllocationCount();
    long long steps = 0;
    for (auto _ : state) {
        // Frame() isn't used here, so the relaunch is done by hand; without it the thrown body
        // would fly off and stop being typical work. Its cost and any allocation it makes count
        // towards the step.
        party.Relaunch();
        physics.Step(static_cast<float>(kFrame));
        ++steps;
    }
    // Taken before the counter is stored, because adding an entry to the counters can itself
    // allocate and would fail the check below.
    const long long allocations = Bench::AllocationCount() - before;
    state.counters["allocs/step"] = static_cast<double>(allocations) / static_cast<double>(steps > 0 ? steps : 1);
    // Tests the total, not the average: a single allocation in the whole run is enough to fail.
    if (allocations != 0) {
        state.SkipWithError("the body step allocated");
    }
}
BENCHMARK(BM_PartyBodyStep)->Unit(benchmark::kMicrosecond);

} // namespace

// The window has the same size as the screen set in PartyFrame.
int main(int argc, char** argv)
{
    return Bench::RunInHeadlessWindow(argc, argv, 1024, 768);
}

// What a sign-in costs a frame while it waits for its redirect: one task-loop
// update with the sign-in's wait pending, beside the same update with nothing
// pending, with heap allocations per update (none are expected); and the same
// for the per-frame client, whose routine looks for the code once a frame.

#include "AllocationCounter.h"

#include "libs/oauth/OAuthManager.h"
#include "libs/oauth/frame/OAuthManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RoutineRunner.h"
#include "platform/engine/World.h"
#include "platform/async/TaskLoop.h"
#include "platform/os/BrowserUtils.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

using Platform::Async::TaskLoop;

// Stands in for the platform's browser, so starting a sign-in opens no page. Every call does
// nothing, so no redirect comes back from it and the sign-in stays pending while it is measured.
class QuietBrowser : public Platform::Os::IBrowser {
public:
    void OpenURL(const std::string&, bool, bool) override {}
    void Dismiss() override {}
    void ClearBrowsingData() override {}
};

// The count is read after the caller's setup, so only allocations made from here on are reported.
// The total is divided by the iterations: 2,000 allocations over 1,000 updates would show as 2.
void Update(benchmark::State& state)
{
    auto& loop = TaskLoop::Instance();
    const long long before = Bench::AllocationCount();
    for (auto _ : state) {
        loop.Update();
    }
    state.counters["allocations/update"] =
        benchmark::Counter(static_cast<double>(Bench::AllocationCount() - before) / state.iterations());
}

void BM_UpdateWithNothingPending(benchmark::State& state)
{
    TaskLoop::Reset();
    Update(state);
}
BENCHMARK(BM_UpdateWithNothingPending);

void BM_UpdateWhileASignInWaitsForItsRedirect(benchmark::State& state)
{
    // Start from a fresh loop, so a task left by another benchmark isn't measured too. Update()
    // fetches the instance after this.
    TaskLoop::Reset();
    Platform::Os::BrowserUtils::SetPlatformBrowser(std::make_shared<QuietBrowser>());
    Quillet::OAuth::OAuthSettings settings;
    // Both endpoints are on the loopback address, so the benchmark depends on no outside server.
    settings.authorizationEndpoint = "https://127.0.0.1:1/auth";
    settings.tokenEndpoint = "https://127.0.0.1:1/token";
    settings.clientId = "bench";
    settings.redirectUri = "org.zovudedu.bench:/cb";
    Quillet::OAuth::OAuthManager manager(settings);
    // Keeps the task in a local, so its handle outlives the measured loop.
    auto signIn = manager.LoginWithOAuth({}, {});
    Update(state);
    // Ends the wait while manager and signIn are both still in scope.
    TaskLoop::Instance().CancelAll();
    benchmark::DoNotOptimize(signIn.IsCanceled());
}
BENCHMARK(BM_UpdateWhileASignInWaitsForItsRedirect);

// Per-frame counterpart of Update(): BeginFrame and StepUpdate are timed together as one step, and
// the allocations of both are counted.
void RoutineSteps(benchmark::State& state)
{
    auto& runner = Platform::Engine::RoutineRunner::Instance();
    const long long before = Bench::AllocationCount();
    for (auto _ : state) {
        runner.BeginFrame();
        runner.StepUpdate();
    }
    state.counters["allocations/step"] =
        benchmark::Counter(static_cast<double>(Bench::AllocationCount() - before) / state.iterations());
}

void BM_RoutineStepWithNothingRunning(benchmark::State& state)
{
    Platform::Engine::World::Reset();
    RoutineSteps(state);
}
BENCHMARK(BM_RoutineStepWithNothingRunning);

void BM_RoutineStepWhileThePerFrameSignInWaits(benchmark::State& state)
{
    Platform::Engine::World::Reset();
    Platform::Os::BrowserUtils::SetPlatformBrowser(std::make_shared<QuietBrowser>());
    auto manager =
        Platform::Engine::GameObject::Create("DeepLinkReceiver")->AddComponent<HLDN::Backend::OAuth::OAuthManager>();
    HLDN::Backend::OAuth::OAuthSettings settings;
    settings.authorizationEndpoint = "https://127.0.0.1:1/auth";
    settings.clientId = "bench";
    settings.redirectUri = "org.zovudedu.bench:/cb";
    manager->OverrideSettings(settings);
    manager->Authenticate();
    RoutineSteps(state);
    // Had the sign-in ended early, the loop would have timed a runner without its routine and the
    // figure would look too good, so the run is reported as an error instead.
    if (!manager->IsAuthenticating()) {
        state.SkipWithError("the sign-in stopped waiting");
    }
    // Cancel before the reset, while the world that holds the component's object still stands.
    manager->CancelAuthentication();
    Platform::Engine::World::Reset();
}
BENCHMARK(BM_RoutineStepWhileThePerFrameSignInWaits);

} // namespace

BENCHMARK_MAIN();

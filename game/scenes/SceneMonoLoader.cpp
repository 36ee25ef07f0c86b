#include "game/scenes/SceneMonoLoader.h"

#include "libs/transitions/SceneMonoTransitioner.h"

#include "platform/async/AsyncOperationTask.h"
#include "platform/engine/SceneManager.h"

#include <stdexcept>
#include <string>

namespace Mirabon::Riraza::App::ServiceLayers::QuilletFamily {

namespace {

// A routine of its own: the single-scene load destroys this component (and
// perhaps the transitioner) while the routine still runs, so it holds copies.
Platform::Async::Task<> LoadBetweenTransitions(std::weak_ptr<Transitions::SceneMonoTransitioner> transitioner,
                                               std::string scene)
{
    const auto live = [&transitioner] {
        auto t = transitioner.lock();
        return t && !t->IsDestroyed() ? t : nullptr;
    };
    if (auto t = live()) {
        co_await t->Intro({});
    }
    auto load = Platform::Engine::SceneManager::LoadSceneAsync(scene, Platform::Engine::LoadSceneMode::Single);
    if (!load) {
        throw std::runtime_error("SceneMonoLoader: the scene '" + scene + "' cannot be loaded");
    }
    co_await Platform::Async::ToTask(std::move(load));
    if (auto t = live()) {
        co_await t->Outro({});
    }
}

} // namespace

void SceneMonoLoader::Start()
{
    LoadBetweenTransitions(transitioner, sceneField.SceneName()).Forget();
}

} // namespace Mirabon::Riraza::App::ServiceLayers::QuilletFamily

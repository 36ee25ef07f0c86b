/*
 * Builds a transition object for the intro, lets that object's own transitioner do the visible
 * work, and destroys it after the outro. The held component is the only link from one half to the
 * other, and clearing it marks the copy as gone.
 */
#include "libs/transitions/SceneTransitioner.h"

#include "platform/async/AsyncOperationTask.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/World.h"

#include <stdexcept>

namespace Mirabon::Transitions {

using Platform::Async::CancellationToken;
using Platform::Async::Task;
using Platform::Engine::GameObject;
using Platform::Engine::World;

SceneTransitioner::SceneTransitioner(Settings settings) : settings(std::move(settings)) {}

std::shared_ptr<MonoTransitioner> SceneTransitioner::MakeCopy(const Settings& settings)
{
    std::shared_ptr<GameObject> copy;
    // The builder wins when both sources are set; the resource path is then not looked up.
    if (settings._template) {
        copy = GameObject::Create("Transition");
        settings._template(*copy);
    } else {
        copy = Platform::Engine::ObjectTemplates::Instantiate(settings.resourcePath);
        if (!copy) {
            throw std::runtime_error("No transition object at the resource path '" + settings.resourcePath + "'");
        }
    }
    auto found = copy->GetComponentInChildren<MonoTransitioner>(true);
    if (!found) {
        // Nobody would hold a copy without a transitioner, so it is destroyed here before the
        // error leaves.
        World::DestroyImmediate(copy.get());
        throw std::runtime_error("The transition object of '" + settings.resourcePath + "' has no transitioner");
    }
    World::DontDestroyOnLoad(copy.get());
    return found;
}

Task<> SceneTransitioner::Intro(CancellationToken cancellationToken)
{
    transitioner = MakeCopy(settings);
    co_await transitioner->Intro(std::move(cancellationToken));
}

Task<> SceneTransitioner::Outro(CancellationToken cancellationToken)
{
    if (transitioner) {
        // Held here: Dispose may run while the outro plays.
        const auto copy = transitioner;
        co_await copy->Outro(cancellationToken);
    }
    // This step does not depend on a copy: an outro without an intro before it still unloads when
    // asked.
    if (settings.unloadAssets) {
        co_await Platform::Async::ToTask(Platform::Engine::Resources::UnloadUnusedAssets());
    }
    Dispose();
}

void SceneTransitioner::Dispose()
{
    if (transitioner && !transitioner->IsDestroyed() && transitioner->gameObject()) {
        // The transitioner may sit on a child, so destruction starts at the root; otherwise the
        // parent objects would stay behind.
        World::Destroy(transitioner->transform().root()->gameObject());
    }
    transitioner = nullptr;
}

} // namespace Mirabon::Transitions

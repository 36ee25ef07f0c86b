#include "libs/transitions/ScriptableSceneTransitioner.h"

#include "platform/async/AsyncOperationTask.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/World.h"

namespace Mirabon::Transitions {

using Platform::Async::CancellationToken;
using Platform::Async::Task;

Task<> ScriptableSceneTransitioner::Intro(CancellationToken cancellationToken)
{
    sceneTransitioner = SceneTransitioner::MakeCopy(settings);
    copyDestroyed = false;
    const auto copy = sceneTransitioner;
    co_await copy->Intro(std::move(cancellationToken));
}

Task<> ScriptableSceneTransitioner::Outro(CancellationToken cancellationToken)
{
    if (const auto copy = sceneTransitioner) {
        co_await copy->Outro(cancellationToken);
    }
    Dispose();
    if (settings.unloadAssets) {
        co_await Platform::Async::ToTask(Platform::Engine::Resources::UnloadUnusedAssets());
    }
}

void ScriptableSceneTransitioner::Dispose()
{
    // Destruction waits for the end of the frame: a second Dispose before then
    // (the manager's, after the outro's) must not dispose the copy again.
    if (sceneTransitioner && !copyDestroyed && !sceneTransitioner->IsDestroyed() && sceneTransitioner->gameObject()) {
        copyDestroyed = true;
        sceneTransitioner->Dispose();
        Platform::Engine::World::Destroy(sceneTransitioner->transform().root()->gameObject());
    }
}

} // namespace Mirabon::Transitions

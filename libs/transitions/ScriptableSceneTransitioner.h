#pragma once
// A settings asset that is a transitioner: like the scene transitioner, but the
// outro destroys the copy before it releases unreferenced assets, and Dispose
// calls the copy's own Dispose first.

#include "libs/transitions/ITransitioner.h"
#include "libs/transitions/MonoTransitioner.h"
#include "libs/transitions/SceneTransitioner.h"
#include "platform/engine/ScriptableObject.h"

#include <memory>

namespace Mirabon::Transitions {

class ScriptableSceneTransitioner : public Platform::Engine::ScriptableObject, public ITransitioner {
public:
    SceneTransitioner::Settings settings;

    Platform::Async::Task<> Intro(Platform::Async::CancellationToken cancellationToken) override;
    Platform::Async::Task<> Outro(Platform::Async::CancellationToken cancellationToken) override;
    void Dispose() override;

    // The copy made by the last intro; it still names the copy once destroyed.
    const std::shared_ptr<MonoTransitioner>& Transitioner() const { return sceneTransitioner; }

private:
    std::shared_ptr<MonoTransitioner> sceneTransitioner;
    bool copyDestroyed = false;
};

} // namespace Mirabon::Transitions

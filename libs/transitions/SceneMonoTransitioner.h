#pragma once
// A component that forwards to a scene transitioner over its settings, made
// when the component wakes.

#include "libs/transitions/MonoTransitioner.h"
#include "libs/transitions/SceneTransitioner.h"

#include <memory>

namespace Mirabon::Transitions {

class SceneMonoTransitioner : public MonoTransitioner {
public:
    explicit SceneMonoTransitioner(SceneTransitioner::Settings settings = {});

    void Awake() override;
    Platform::Async::Task<> Intro(Platform::Async::CancellationToken cancellationToken) override;
    Platform::Async::Task<> Outro(Platform::Async::CancellationToken cancellationToken) override;
    void Dispose() override;

    const std::shared_ptr<SceneTransitioner>& Transitioner() const { return sceneTransitioner; }

private:
    SceneTransitioner::Settings settings;
    std::shared_ptr<SceneTransitioner> sceneTransitioner;
};

} // namespace Mirabon::Transitions

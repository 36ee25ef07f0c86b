/*
 * Passes calls on to one inner transitioner that Awake builds from the stored settings. Before
 * that, Intro and Outro throw, while Dispose does nothing.
 */
#include "libs/transitions/SceneMonoTransitioner.h"

#include <stdexcept>

namespace Mirabon::Transitions {

using Platform::Async::CancellationToken;
using Platform::Async::Task;

SceneMonoTransitioner::SceneMonoTransitioner(SceneTransitioner::Settings settings) : settings(std::move(settings)) {}

void SceneMonoTransitioner::Awake()
{
    sceneTransitioner = std::make_shared<SceneTransitioner>(settings);
}

Task<> SceneMonoTransitioner::Intro(CancellationToken cancellationToken)
{
    // This method is no coroutine, so the error is thrown straight at the caller and not stored in
    // a returned task.
    if (!sceneTransitioner) {
        throw std::logic_error("The scene transitioner is made when its component wakes");
    }
    return sceneTransitioner->Intro(std::move(cancellationToken));
}

Task<> SceneMonoTransitioner::Outro(CancellationToken cancellationToken)
{
    if (!sceneTransitioner) {
        throw std::logic_error("The scene transitioner is made when its component wakes");
    }
    return sceneTransitioner->Outro(std::move(cancellationToken));
}

void SceneMonoTransitioner::Dispose()
{
    // The inner transitioner itself is kept, so a later Intro can make a new copy.
    if (sceneTransitioner) {
        sceneTransitioner->Dispose();
    }
}

} // namespace Mirabon::Transitions

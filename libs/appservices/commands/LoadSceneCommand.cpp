/*
 * Starts an engine scene load and waits for it as a coroutine, passing progress and cancellation
 * on to the awaited operation.
 */
#include "libs/appservices/commands/LoadSceneCommand.h"

#include "platform/async/AsyncOperationTask.h"

#include <stdexcept>

namespace Mirabon::Commands {

LoadSceneCommand::LoadSceneCommand(std::string scene, Platform::Engine::LoadSceneParameters parameters)
    : scene(std::move(scene)), parameters(parameters)
{
}

Platform::Async::Task<> LoadSceneCommand::Execute(Platform::Async::CancellationToken cancellationToken,
                                                  std::shared_ptr<Platform::Async::IProgress<float>> progress)
{
    // Copied: the task may outlive the command.
    const std::string name = scene;
    // Of the parameters, the load mode alone is passed on.
    auto operation = Platform::Engine::SceneManager::LoadSceneAsync(name, parameters.loadSceneMode);
    if (!operation) {
        // Thrown inside a coroutine, so it fails the returned task and surfaces when the result is
        // taken.
        throw std::runtime_error("Scene '" + name + "' couldn't be loaded because it has not been registered");
    }
    co_await Platform::Async::ToTask(std::move(operation), std::move(progress), std::move(cancellationToken));
}

} // namespace Mirabon::Commands

#pragma once
// A command that loads a scene by name asynchronously.

#include "libs/appservices/commands/ICommand.h"
#include "platform/engine/SceneManager.h"

#include <string>

namespace Mirabon::Commands {

class LoadSceneCommand : public ICommand {
public:
    LoadSceneCommand(std::string scene, Platform::Engine::LoadSceneParameters parameters);

    // Done when the load has finished, with its progress reported to the sink on
    // the way; a cancelled token ends the wait with a cancellation (the engine
    // may still finish the load). A scene the engine cannot load fails the task.
    Platform::Async::Task<> Execute(Platform::Async::CancellationToken cancellationToken,
                                    std::shared_ptr<Platform::Async::IProgress<float>> progress) override;

private:
    std::string scene;
    Platform::Engine::LoadSceneParameters parameters;
};

} // namespace Mirabon::Commands

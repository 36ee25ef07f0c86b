#pragma once
// The asset of a scene-load command. The command is built from the fields when
// the asset is enabled; later changes of the fields do not reach it.

#include "libs/appservices/commands/CommandScriptableObject.h"
#include "libs/appservices/commands/LoadSceneCommand.h"

#include <memory>
#include <string>

namespace Mirabon::Commands {

class LoadSceneCommandScriptableObject : public CommandScriptableObject {
public:
    Platform::Async::Task<> Execute(Platform::Async::CancellationToken cancellationToken,
                                    std::shared_ptr<Platform::Async::IProgress<float>> progress) override;

    // The asset's serialised fields.
    std::string sceneName;
    Platform::Engine::LoadSceneParameters parameters;

protected:
    void OnEnable() override;

private:
    std::shared_ptr<LoadSceneCommand> command;
};

} // namespace Mirabon::Commands

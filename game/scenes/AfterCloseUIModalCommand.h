#pragma once
// The command the family shell runs when the last of its modal screens closes:
// the title's own controls react again.

#include "libs/appservices/commands/CommandScriptableObject.h"

#include <memory>

namespace Mirabon::Zovudedu::Scenes {

class AfterCloseUIModalCommand : public Commands::CommandScriptableObject {
public:
    Platform::Async::Task<> Execute(Platform::Async::CancellationToken cancellationToken,
                                    std::shared_ptr<Platform::Async::IProgress<float>> progress) override;
};

} // namespace Mirabon::Zovudedu::Scenes

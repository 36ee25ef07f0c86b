#pragma once
// Binds the scene's transitioner component in the container, as itself and as
// a transitioner (and so a disposable).

#include "libs/transitions/MonoTransitioner.h"
#include "platform/di/Installer.h"

#include <memory>

namespace Mirabon::Transitions {

class TransitionerMonoInstaller : public Platform::Di::MonoInstaller {
public:
    std::shared_ptr<MonoTransitioner> monoTransitioner;

    void InstallBindings() override;
};

} // namespace Mirabon::Transitions

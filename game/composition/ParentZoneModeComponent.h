#pragma once
// Scene objects that lead to the parent zone, shown when the host layer wants them.

#include "game/scenes/IAppContextServiceLayer.h"

#include "accounts/composition/ModeComponent.h"

#include "platform/di/IInjectable.h"

#include <memory>

namespace Mirabon::Zovudedu::App {

class ParentZoneModeComponent : public AccountServices::ModeComponent, public Platform::Di::IInjectable {
public:
    void InjectFrom(Platform::Di::DiContainer& container) override;
    bool ShouldBeActive() override;

private:
    std::shared_ptr<Scenes::IAppContextServiceLayer> appContextServiceLayer;
};

} // namespace Mirabon::Zovudedu::App

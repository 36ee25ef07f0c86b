/*
 * Pairs a configurable expected layer with an injected layer service, so the mode check can
 * compare the two.
 */
#pragma once
// Scene objects shown only under one host layer.

#include "game/scenes/IAppContextServiceLayer.h"

#include "accounts/composition/ModeComponent.h"

#include "platform/di/IInjectable.h"

#include <memory>

namespace Mirabon::Zovudedu::App {

class ServiceLayerModeComponent : public AccountServices::ModeComponent, public Platform::Di::IInjectable {
public:
    Scenes::ServiceLayer expectedServiceLayer = Scenes::ServiceLayer::Default;

    void InjectFrom(Platform::Di::DiContainer& container) override;
    bool ShouldBeActive() override;

private:
    // Empty until InjectFrom runs; ShouldBeActive answers false while it is empty.
    std::shared_ptr<Scenes::IAppContextServiceLayer> serviceLayer;
};

} // namespace Mirabon::Zovudedu::App

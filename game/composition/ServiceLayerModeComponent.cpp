/*
 * Holds the layer service found at injection and compares its type with expectedServiceLayer on
 * each query; with no service held, the answer is false.
 */
#include "game/composition/ServiceLayerModeComponent.h"

#include "platform/di/DiContainer.h"

namespace Mirabon::Zovudedu::App {

void ServiceLayerModeComponent::InjectFrom(Platform::Di::DiContainer& container)
{
    serviceLayer = container.Resolve<Scenes::IAppContextServiceLayer>();
}

bool ServiceLayerModeComponent::ShouldBeActive()
{
    return serviceLayer && serviceLayer->Type() == expectedServiceLayer;
}

} // namespace Mirabon::Zovudedu::App

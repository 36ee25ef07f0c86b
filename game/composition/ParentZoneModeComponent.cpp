/*
 * Ties the activity of its scene objects to the host layer found at injection; until then the
 * answer is false.
 */
#include "game/composition/ParentZoneModeComponent.h"

#include "platform/di/DiContainer.h"

namespace Mirabon::Zovudedu::App {

void ParentZoneModeComponent::InjectFrom(Platform::Di::DiContainer& container)
{
    appContextServiceLayer = container.Resolve<Scenes::IAppContextServiceLayer>();
}

bool ParentZoneModeComponent::ShouldBeActive()
{
    return appContextServiceLayer && appContextServiceLayer->ShowParentZoneButton();
}

} // namespace Mirabon::Zovudedu::App

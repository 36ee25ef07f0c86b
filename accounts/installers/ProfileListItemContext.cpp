/*
 * Disposes the row's container when its object is destroyed and lets go of it, so a second call
 * does nothing.
 */
#include "accounts/installers/ProfileListItemContext.h"

#include "platform/di/DiContainer.h"

namespace Mirabon::AccountServices::Profiles {

void ProfileListItemContext::OnDestroy()
{
    if (m_Container) {
        m_Container->Dispose();
        m_Container.reset();
    }
}

} // namespace Mirabon::AccountServices::Profiles

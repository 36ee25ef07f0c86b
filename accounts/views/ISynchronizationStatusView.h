#pragma once
// A view that shows how far a profile is in step with the cloud and the back end.

#include "libs/views/IView.h"
#include "profiles/sync/SynchronizationState.h"

namespace Mirabon::AccountServices::Profiles {

class ISynchronizationStatusView : public virtual hldn::ViewSystem::IView {
public:
    virtual Quillet::Synchronization::SynchronizationState State() const = 0;
    virtual void SetState(Quillet::Synchronization::SynchronizationState state) = 0;
};

} // namespace Mirabon::AccountServices::Profiles

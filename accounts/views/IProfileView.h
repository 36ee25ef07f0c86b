#pragma once
// A view that shows one profile. Editor views report their user's choices with
// the view itself; listeners read the record back through Profile.

#include "accounts/views/ProfileViewData.h"
#include "libs/views/IView.h"
#include "platform/core/Event.h"

namespace Mirabon::AccountServices::Profiles {

class IProfileView : public virtual hldn::ViewSystem::IView {
public:
    virtual ProfileViewData Profile() const = 0;
    virtual void SetProfile(const ProfileViewData& profile) = 0;
};

// The listeners of an editor view's events.
using ProfileViewDelegate = Platform::Core::Event<IProfileView&>;

} // namespace Mirabon::AccountServices::Profiles

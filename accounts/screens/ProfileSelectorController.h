#pragma once
// Drives the profile carousel: lists the device's profiles by nickname, keeps
// the manager's current profile among them (the first by nickname when there is
// none), and makes the profile chosen in the carousel the current one. The list
// is rebuilt at start and whenever the signed-in user changes.

#include "accounts/views/ProfileAvatarBundle.h"
#include "accounts/views/ProfileSelectorView.h"
#include "libs/loginaccess/ILoginAccessController.h"
#include "platform/engine/Component.h"
#include "profiles/profiles/IProfileManager.h"

#include <memory>

namespace Mirabon::AccountServices::Profiles {

class ProfileSelectorController : public Platform::Engine::Component {
public:
    std::shared_ptr<HLDN::LoginAccess::ILoginAccessController> loginAccess;
    std::shared_ptr<Quillet::Profiles::IProfileManager> profileManager;
    std::shared_ptr<ProfileAvatarBundle> profileAvatarBundle;
    std::shared_ptr<ProfileSelectorView> profileSelectorView;

    void RefreshCarousel();

    void Start() override;
    void OnDestroy() override;

private:
    void OnProfileSelected(const std::string& id);

    Platform::Core::EventToken m_UserToken = 0;
    Platform::Core::EventToken m_SelectedToken = 0;
    bool m_Listening = false;
};

} // namespace Mirabon::AccountServices::Profiles

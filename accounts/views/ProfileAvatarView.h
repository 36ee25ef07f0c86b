#pragma once
// Shows a profile's avatar picture. Its optional launch button, when someone
// listens, gives the picture a punch of its scale and reports the profile.

#include "accounts/views/IProfileView.h"
#include "libs/views/View.h"
#include "platform/core/Event.h"

#include <memory>

namespace Platform::Ui {
class Button;
class Image;
}

namespace Mirabon::AccountServices::Profiles {

class ProfileAvatarView : public hldn::ViewSystem::View, public IProfileView {
public:
    std::shared_ptr<Platform::Ui::Image> image;
    std::shared_ptr<Platform::Ui::Button> launch; // optional

    Platform::Core::Event<const ProfileViewData&> onLaunched;

    ProfileViewData Profile() const override { return m_Profile; }
    void SetProfile(const ProfileViewData& profile) override;
    void Refresh();
    void Start() override;
    void OnDestroy() override;

private:
    void Launch();
    Platform::Engine::Routine Punch();

    ProfileViewData m_Profile;
    Platform::Core::EventToken m_LaunchToken = 0;
};

} // namespace Mirabon::AccountServices::Profiles

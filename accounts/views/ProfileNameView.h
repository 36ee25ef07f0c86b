#pragma once
// Shows a profile's name in a label.

#include "accounts/views/IProfileView.h"
#include "libs/views/View.h"

#include <memory>

namespace Platform::Ui {
class Label;
}

namespace Mirabon::AccountServices::Profiles {

class ProfileNameView : public hldn::ViewSystem::View, public IProfileView {
public:
    std::shared_ptr<Platform::Ui::Label> text;

    ProfileViewData Profile() const override { return m_Profile; }
    void SetProfile(const ProfileViewData& profile) override;
    void Refresh();
    void Start() override;

private:
    ProfileViewData m_Profile;
};

} // namespace Mirabon::AccountServices::Profiles

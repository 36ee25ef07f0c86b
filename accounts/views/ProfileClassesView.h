#pragma once
// Lists a profile's classes, one row each, in a vertical scroll area whose content
// is sized to the rows and whose scroll bar steps by rows.

#include "accounts/views/GroupView.h"
#include "accounts/views/IProfileView.h"
#include "accounts/views/ViewTemplate.h"
#include "libs/views/View.h"

#include <memory>

namespace Platform::Ui {
class RectTransform;
class Scrollbar;
class VerticalLayoutGroup;
}

namespace Mirabon::AccountServices::Profiles {

class ProfileClassesView : public hldn::ViewSystem::View, public IProfileView {
public:
    std::shared_ptr<Platform::Ui::RectTransform> viewport;
    std::shared_ptr<Platform::Ui::RectTransform> content;
    ViewTemplate<GroupView> classRowTemplate;
    std::shared_ptr<Platform::Ui::Scrollbar> scrollbar;
    std::shared_ptr<Platform::Ui::VerticalLayoutGroup> layout;

    ProfileViewData Profile() const override { return m_Profile; }
    // Refreshes once the view has started.
    void SetProfile(const ProfileViewData& profile) override;
    void Refresh();
    void Start() override;
    bool isAvailable() const { return m_IsAvailable; }

private:
    ProfileViewData m_Profile;
    bool m_IsAvailable = false;
};

} // namespace Mirabon::AccountServices::Profiles

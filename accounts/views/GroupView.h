#pragma once
// A view showing one class by its name. The group it shows is kept, and giving it
// an equal group again draws nothing new.

#include "accounts/views/ProfileViewData.h"
#include "libs/views/View.h"

#include <memory>
#include <optional>

namespace Platform::Ui {
class Label;
class RectTransform;
}

namespace Mirabon::AccountServices::Profiles {

class GroupView : public hldn::ViewSystem::View {
public:
    std::shared_ptr<Platform::Ui::Label> label;

    // Writes the group's name into the label and keeps the group.
    void Refresh(const ProfileViewData::Group& group);
    const std::optional<ProfileViewData::Group>& GroupViewData() const { return m_Group; }
    // Keeps the group; redraws only when it differs from the one shown.
    void SetGroupViewData(const ProfileViewData::Group& group);
    // The view's rectangle, looked up once.
    Platform::Ui::RectTransform* RectTransform();
    // Label redraws so far (tests).
    int Redraws() const { return m_Redraws; }

private:
    std::optional<ProfileViewData::Group> m_Group;
    std::weak_ptr<Platform::Ui::RectTransform> m_Rect;
    int m_Redraws = 0;
};

} // namespace Mirabon::AccountServices::Profiles

#pragma once
// One row of a profile list: avatar, name, class rows, action buttons and an
// optional selection toggle. The row's object is named after its profile's id,
// which is how lists and controllers find it.

#include "accounts/views/GroupView.h"
#include "accounts/views/IProfileView.h"
#include "accounts/views/ProfileListItemActionView.h"
#include "accounts/views/ViewTemplate.h"
#include "libs/views/View.h"
#include "platform/core/Color.h"
#include "platform/core/Event.h"

#include <memory>
#include <string>
#include <vector>

namespace Platform::Ui {
class CanvasGroup;
class Image;
class Label;
class RectTransform;
class Toggle;
}

namespace Mirabon::AccountServices::Profiles {

class ProfileListItemView : public hldn::ViewSystem::View, public IProfileView {
public:
    std::shared_ptr<Platform::Ui::CanvasGroup> canvasGroup;
    std::shared_ptr<Platform::Ui::Image> background;
    std::shared_ptr<Platform::Ui::Image> profileAvatar; // optional
    std::shared_ptr<Platform::Ui::Label> profileName;   // optional
    std::shared_ptr<Platform::Ui::RectTransform> actionContainer;
    std::shared_ptr<Platform::Ui::RectTransform> groupContainer; // optional
    std::shared_ptr<Platform::Ui::Toggle> selection;             // optional
    ViewTemplate<GroupView> groupViewPrefab;

    // The row and the action's name.
    Platform::Core::Event<ProfileListItemView&, const std::string&> onProfileAction;
    // The row and its new selected flag.
    Platform::Core::Event<ProfileListItemView&, bool> onProfileSelectionChanged;

    ProfileViewData Profile() const override { return m_Profile; }
    void SetProfile(const ProfileViewData& profile) override;
    bool Selected() const;
    void SetSelected(bool on);
    bool Interactable() const;
    void SetInteractable(bool on);
    Platform::Core::Color BackgroundColor() const;
    void SetBackgroundColor(Platform::Core::Color c);

    std::vector<std::shared_ptr<ProfileListItemActionView>> Actions() const;
    std::shared_ptr<ProfileListItemActionView> GetAction(const std::string& name) const;
    void AddAction(const std::shared_ptr<ProfileListItemActionView>& action);

    void Start() override;
    void OnDestroy() override;

private:
    void RefreshGroups();

    ProfileViewData m_Profile;
    std::vector<std::pair<std::weak_ptr<ProfileListItemActionView>, Platform::Core::EventToken>> m_ActionTokens;
    Platform::Core::EventToken m_SelectionToken = 0;
};

} // namespace Mirabon::AccountServices::Profiles

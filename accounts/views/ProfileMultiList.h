#pragma once
// Profiles by class: a tab bar with one tab per class and one list that shows the
// profiles of the tab that is on, sorted by name. The master list holds every
// record, at most one per id; a profile in two classes shows under both tabs.
// Profiles without any class show under one tab of their own, "no class".

#include "accounts/views/ProfileListView.h"
#include "accounts/views/ViewTemplate.h"
#include "libs/views/View.h"
#include "platform/core/Event.h"

#include <memory>
#include <string>
#include <vector>

namespace Platform::Ui {
class Toggle;
class ToggleGroup;
}

namespace Mirabon::AccountServices::Profiles {

class ProfileMultiList : public hldn::ViewSystem::View {
public:
    // The tab of the profiles that have no class: its object name and its text.
    static constexpr const char* kNoClassTab = "no class";

    struct Settings {
        // A toggle with a label among its children.
        ViewTemplate<Platform::Ui::Toggle> tabPrefab;
        ProfileListView::Settings listSettings;
    };

    std::shared_ptr<ProfileListView> profileList;
    std::shared_ptr<Platform::Ui::ToggleGroup> toggleGroup;

    Platform::Core::Event<ProfileListItemView&, const std::string&> onProfileAction;
    Platform::Core::Event<ProfileListItemView&> onProfileSelectionChanged;

    const Settings& Setting() const { return m_Settings; }
    // Stores the settings and copies the list's part into the inner list.
    void SetSetting(const Settings& settings);
    void PropagateSettingsToListSubComponent();

    const std::vector<ProfileViewData>& Profiles() const { return m_Profiles; }
    std::vector<std::shared_ptr<ProfileListItemView>> ProfileItems() const;
    // The object name of the first tab that is on; empty when none is.
    std::string CurrentTab() const;
    std::vector<std::shared_ptr<Platform::Ui::Toggle>> Tabs() const;

    void Populate(const std::vector<ProfileViewData>& records);
    void Clear();
    std::shared_ptr<ProfileListItemView> CreateProfileItem(const ProfileViewData& record);
    // Removes the record from the master list and its row when it shows.
    void RemoveProfileItem(const std::string& id);
    bool ContainsProfileItem(const std::string& id) const;
    std::shared_ptr<ProfileListItemView> GetProfileItem(const std::string& id) const;
    bool IsProfileInCurrentTab(const ProfileViewData& record) const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static bool BelongsTo(const ProfileViewData& record, const std::string& tab);
    void RefreshTabs();
    void RefreshShownProfiles();
    void DestroyTab(const std::shared_ptr<Platform::Ui::Toggle>& tab);

    Settings m_Settings;
    std::vector<ProfileViewData> m_Profiles;
    std::vector<std::pair<std::weak_ptr<Platform::Ui::Toggle>, Platform::Core::EventToken>> m_TabTokens;
    Platform::Core::EventToken m_ActionToken = 0;
    Platform::Core::EventToken m_SelectionToken = 0;
    bool m_Listening = false;
};

} // namespace Mirabon::AccountServices::Profiles

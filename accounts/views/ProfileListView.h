#pragma once
// A scrolling list of profile rows, at most one per profile id, laid out as one
// column. Its rows are the list-item views among the direct children of the
// content, in child order. With the empty-list message on, the message fades in
// and the content out while the list is empty, and back when rows come.

#include "accounts/views/ProfileListItemView.h"
#include "accounts/views/ProfileViewArgumentError.h"
#include "accounts/views/ViewTemplate.h"
#include "libs/views/View.h"
#include "platform/core/Event.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Platform::Ui {
class CanvasGroup;
class RectTransform;
class ScrollRect;
}

namespace Mirabon::AccountServices::Profiles {

class ProfileListView : public hldn::ViewSystem::View {
public:
    struct Settings {
        ViewTemplate<ProfileListItemView> profileListItemPrefab;
        bool emptyMessageEnabled = false;
    };

    Settings settings;
    std::shared_ptr<Platform::Ui::ScrollRect> scrollRect;
    std::shared_ptr<Platform::Ui::CanvasGroup> fadeEmptyMessage;
    std::shared_ptr<Platform::Ui::CanvasGroup> fadeContent;
    bool cleanOnAwake = false;
    bool populateOnStart = false;
    std::vector<ProfileViewData> profilesOnStart;

    Platform::Core::Event<ProfileListItemView&, const std::string&> onProfileAction;
    Platform::Core::Event<ProfileListItemView&> onProfileSelectionChanged;

    Platform::Ui::RectTransform* ItemContainer() const;
    std::vector<std::shared_ptr<ProfileListItemView>> ProfileItems() const;
    Settings& Setting() { return settings; }
    bool EmptyMessageEnabled() const { return settings.emptyMessageEnabled; }
    void SetEmptyMessageEnabled(bool on) { settings.emptyMessageEnabled = on; }

    std::shared_ptr<ProfileListItemView> CreateProfileItem(const ProfileViewData& profile);
    void AddProfileItem(const ProfileViewData& profile, const std::shared_ptr<ProfileListItemView>& item);
    bool ContainsProfileItem(const std::string& id) const;
    std::shared_ptr<ProfileListItemView> GetProfileItem(const std::string& id) const;
    void RemoveProfileItem(const ProfileViewData& profile) { RemoveProfileItem(profile.id); }
    void RemoveProfileItem(const std::string& id);
    // Reorders the rows by the key of their records, stable, in the text order of the culture.
    void OrderBy(const std::function<std::string(const ProfileViewData&)>& key);
    void Clear();

    int childCountCache() const { return m_ChildCountCache; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    struct Listening {
        std::weak_ptr<ProfileListItemView> item;
        Platform::Core::EventToken action;
        Platform::Core::EventToken selection;
    };
    void StopListening(const ProfileListItemView* item);
    int ContentChildCount() const;
    Platform::Engine::Routine Fade(std::shared_ptr<Platform::Ui::CanvasGroup> group, float to);

    std::vector<Listening> m_Listening;
    int m_ChildCountCache = -1;
    std::vector<std::shared_ptr<Platform::Engine::Coroutine>> m_Fades;
};

} // namespace Mirabon::AccountServices::Profiles
